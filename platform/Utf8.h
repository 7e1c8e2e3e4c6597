#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorel {

// U+FFFD, what stands for bytes that are no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t c) noexcept
{
    return c >= 0xD800 && c <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t c) noexcept
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t c);

// The code point that starts at `i`, which moves past it; a byte that starts no
// well-formed sequence (overlong, a surrogate, past U+10FFFF, cut short) is U+FFFD and
// moves `i` by one.
char32_t NextCodePoint(std::string_view text, std::size_t& i) noexcept;

// Whether every byte belongs to a well-formed UTF-8 sequence.
bool IsUtf8(std::string_view text) noexcept;

}  // namespace quorel
