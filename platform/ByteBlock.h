#pragma once

// Classifies 64 bytes at a time, so that searches for a few marker bytes run at
// memory speed. SSE2 is part of every x86-64 processor; elsewhere a plain loop does
// the same work (compilers vectorise it reasonably well).

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define QUOREL_BYTEBLOCK_SSE2 1
#include <emmintrin.h>
#endif

namespace quorel {

class TByteBlock {
public:
    static constexpr std::size_t Size = 64;

    // Reads exactly Size bytes from p.
    explicit TByteBlock(const char* p) noexcept
    {
#ifdef QUOREL_BYTEBLOCK_SSE2
        for (int i = 0; i < 4; ++i)
            v_[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
#else
        p_ = p;
#endif
    }

    // Bit i is set when byte i equals one of Cs.
    template <char... Cs>
    std::uint64_t AnyOf() const noexcept
    {
#ifdef QUOREL_BYTEBLOCK_SSE2
        std::uint64_t mask = 0;
        for (int i = 0; i < 4; ++i) {
            __m128i hits = _mm_setzero_si128();
            ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v_[i], _mm_set1_epi8(Cs)))), ...);
            mask |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(hits))) << (16 * i);
        }
        return mask;
#else
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < Size; ++i)
            mask |= std::uint64_t(((p_[i] == Cs) || ...)) << i;
        return mask;
#endif
    }

    // Bit i is set when byte i, unsigned, is at most `Limit`: one comparison finds every
    // control character, a superset that callers narrow down.
    template <unsigned char Limit>
    std::uint64_t AtMost() const noexcept
    {
#ifdef QUOREL_BYTEBLOCK_SSE2
        const __m128i limit = _mm_set1_epi8(static_cast<char>(Limit));
        std::uint64_t mask = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v_[i], limit), v_[i]);
            mask |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(low))) << (16 * i);
        }
        return mask;
#else
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < Size; ++i)
            mask |= std::uint64_t(static_cast<unsigned char>(p_[i]) <= Limit) << i;
        return mask;
#endif
    }

private:
#ifdef QUOREL_BYTEBLOCK_SSE2
    __m128i v_[4];
#else
    const char* p_;
#endif
};

// Walks the positions in [begin, end) that hold a byte of class C, in order. C gives
// Candidates(block), a cheap superset as a bit mask, and Is(byte), the exact test.
// The range must be followed by at least TByteBlock::Size - 1 readable bytes.
template <typename C>
class TByteFinder {
public:
    TByteFinder() noexcept = default;
    TByteFinder(const char* begin, const char* end) noexcept : base_(begin), end_(end) { Load(); }

    // The next matching position, or end when none is left.
    const char* Next() noexcept
    {
        for (;;) {
            while (mask_ == 0) {
                base_ += TByteBlock::Size;
                if (base_ >= end_)
                    return end_;
                Load();
            }
            const char* hit = base_ + std::countr_zero(mask_);
            mask_ &= mask_ - 1;
            if (C::Is(*hit))
                return hit;
        }
    }

    // Forgets the positions before `from`, which must not lie before earlier results.
    void SkipTo(const char* from) noexcept
    {
        const auto offset = static_cast<std::size_t>(from - base_);
        if (offset >= TByteBlock::Size) {
            base_ = from;
            Load();
        } else {
            mask_ &= ~std::uint64_t(0) << offset;
        }
    }

private:
    void Load() noexcept
    {
        if (base_ >= end_) {
            mask_ = 0;
            return;
        }
        mask_ = C::Candidates(TByteBlock(base_));
        const auto left = static_cast<std::size_t>(end_ - base_);
        if (left < TByteBlock::Size)
            mask_ &= (std::uint64_t(1) << left) - 1;
    }

    const char* base_ = nullptr;
    const char* end_ = nullptr;
    std::uint64_t mask_ = 0;
};

}  // namespace quorel
