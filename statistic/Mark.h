#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorel {

// A fixed sequence such as "<QSL_RCVD:1>Y", compared with text in any ASCII letter case
// eight bytes at a time. At a letter of the sequence, setting bit 0x20 of the text's byte
// gives the lower-case letter only for that letter's two cases; elsewhere bytes must be
// equal. Sequences are at most 24 bytes.
class TMark {
public:
    consteval explicit TMark(std::string_view upper) : size_(upper.size())
    {
        // Words at 0, 8, ...; a shorter sequence reads one word and ignores its tail, a
        // longer one ends with a word that overlaps the one before.
        words_ = size_ <= 8 ? 1 : (size_ + 7) / 8;
        for (std::size_t w = 0; w < words_; ++w) {
            offset_[w] = size_ <= 8 ? 0 : std::min(8 * w, size_ - 8);
            std::array<char, 8> pattern{}, fold{}, keep{};
            for (std::size_t i = 0; i < 8 && offset_[w] + i < size_; ++i) {
                const char c = upper[offset_[w] + i];
                const bool letter = c >= 'A' && c <= 'Z';
                fold[i] = letter ? 0x20 : 0;
                pattern[i] = static_cast<char>(c | fold[i]);
                keep[i] = static_cast<char>(0xff);
            }
            pattern_[w] = std::bit_cast<std::uint64_t>(pattern);
            fold_[w] = std::bit_cast<std::uint64_t>(fold);
            keep_[w] = std::bit_cast<std::uint64_t>(keep);
        }
    }

    constexpr std::size_t Size() const noexcept { return size_; }

    // Whether the text at p starts with the sequence. `available` bytes belong to the
    // text, and at least 8 bytes from p are readable.
    bool At(const char* p, std::size_t available) const noexcept
    {
        if (available < size_)
            return false;
        for (std::size_t w = 0; w < words_; ++w) {
            std::uint64_t word;
            std::memcpy(&word, p + offset_[w], sizeof word);
            if (((word | fold_[w]) & keep_[w]) != pattern_[w])
                return false;
        }
        return true;
    }

private:
    std::size_t size_;
    std::size_t words_ = 0;
    std::array<std::size_t, 3> offset_{};
    std::array<std::uint64_t, 3> pattern_{}, fold_{}, keep_{};
};

}  // namespace quorel
