#pragma once

// Classifies 64 bytes at a time, so that searches for a few marker bytes run at
// memory speed. SSE2 is part of every x86-64 processor; elsewhere the same work is done
// eight bytes at a time in 64-bit words.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// QUOREL_PORTABLE_BYTEBLOCK forces the plain loop, so that it is built and tested here too.
#if !defined(QUOREL_PORTABLE_BYTEBLOCK) &&                                                                             \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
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
        return Gather([](std::uint64_t word) { return (EqualBytes(word, Cs) | ...); });
#endif
    }

    // Bit i is set when byte i is one of the lower-case ASCII letters Cs in either case.
    template <char... Cs>
    std::uint64_t AnyLetterOf() const noexcept
    {
        static_assert(((Cs >= 'a' && Cs <= 'z') && ...));
#ifdef QUOREL_BYTEBLOCK_SSE2
        // Setting bit 0x20 turns an upper-case letter into its lower case, and no other
        // byte into a lower-case letter.
        const __m128i fold = _mm_set1_epi8(0x20);
        std::uint64_t mask = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i folded = _mm_or_si128(v_[i], fold);
            __m128i hits = _mm_setzero_si128();
            ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(folded, _mm_set1_epi8(Cs)))), ...);
            mask |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(hits))) << (16 * i);
        }
        return mask;
#else
        return Gather([](std::uint64_t word) { return (EqualBytes(word | (kOnes * 0x20), Cs) | ...); });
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
        static_assert(Limit < 0x80);
        return Gather([](std::uint64_t word) {
            // A byte is at most Limit when its high bit is clear and adding 0x7f - Limit
            // to its low seven bits does not carry into the high bit.
            const std::uint64_t low = (word & kLow7) + kOnes * (0x7f - Limit);
            return ~(low | word) & kHigh;
        });
#endif
    }

private:
#ifdef QUOREL_BYTEBLOCK_SSE2
    __m128i v_[4];
#else
    // Eight bytes at a time in a 64-bit word: the high bit of each byte of a test's
    // result says whether that byte passed.
    static constexpr std::uint64_t kOnes = 0x0101010101010101u;
    static constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu;
    static constexpr std::uint64_t kHigh = 0x8080808080808080u;

    static std::uint64_t EqualBytes(std::uint64_t word, char c) noexcept
    {
        const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
        return ~(((x & kLow7) + kLow7) | x) & kHigh;  // the zero bytes of x
    }

    // Applies a test to the block's eight words and packs the results, byte i of the
    // block into bit i.
    template <typename Test>
    std::uint64_t Gather(Test test) const noexcept
    {
        std::uint64_t mask = 0;
        for (std::size_t w = 0; w < Size / 8; ++w) {
            std::uint64_t word;
            std::memcpy(&word, p_ + 8 * w, sizeof word);
            if constexpr (std::endian::native == std::endian::big)
                word = ByteSwap(word);
            mask |= ((test(word) * 0x0002040810204081u) >> 56) << (8 * w);
        }
        return mask;
    }

    static std::uint64_t ByteSwap(std::uint64_t x) noexcept
    {
        std::uint64_t r = 0;
        for (int i = 0; i < 8; ++i, x >>= 8)
            r = (r << 8) | (x & 0xff);
        return r;
    }

    const char* p_;
#endif
};

// Walks the positions in [begin, end) that hold a byte of class C, in order. C gives
// Of(block), the block's bytes of the class as a bit mask.
// The range must be followed by at least TByteBlock::Size - 1 readable bytes.
template <typename C>
class TByteFinder {
public:
    TByteFinder() noexcept = default;
    TByteFinder(const char* begin, const char* end) noexcept : base_(begin), end_(end) { Load(); }

    // The next matching position, or end when none is left.
    const char* Next() noexcept
    {
        while (mask_ == 0) {
            base_ += TByteBlock::Size;
            if (base_ >= end_)
                return end_;
            Load();
        }
        const char* hit = base_ + std::countr_zero(mask_);
        mask_ &= mask_ - 1;
        return hit;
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
        mask_ = C::Of(TByteBlock(base_));
        const auto left = static_cast<std::size_t>(end_ - base_);
        if (left < TByteBlock::Size)
            mask_ &= (std::uint64_t(1) << left) - 1;
    }

    const char* base_ = nullptr;
    const char* end_ = nullptr;
    std::uint64_t mask_ = 0;
};

}  // namespace quorel
