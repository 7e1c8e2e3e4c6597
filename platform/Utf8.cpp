/*
 * Converts between code points and UTF-8 bytes. NextCodePoint is the one decoder: it picks length
 * and smallest allowed value from the lead byte, gathers six bits from each later byte, then
 * checks the result. IsUtf8 runs it over a whole text and tells failures by how far the index
 * moved.
 */
#include "platform/Utf8.h"

namespace quorel {

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t NextCodePoint(std::string_view text, std::size_t& i) noexcept
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // Needs i below text.size(): the lead byte is read before any length check.
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;  // a shorter form would do below this: overlong
    if (lead < 0x80)
        return ++i, lead;
    // C0 and C1 could only start overlong forms, and F5 and up only values past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, c = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, c = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, c = lead & 0x07, least = 0x10000;
    if (length == 0 || i + length > text.size())
        return ++i, kReplacementCharacter;
    for (std::size_t k = 1; k < length; ++k) {
        // Moving by one lets the offending byte be tried as a start: E2 41 42 gives U+FFFD, then A
        // and B.
        if ((byte(i + k) & 0xC0) != 0x80)
            return ++i, kReplacementCharacter;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // E0 80 80 fails here as 0 is below 0x800, and ED A0 80 as the surrogate D800.
    if (c < least || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
        return ++i, kReplacementCharacter;
    i += length;
    return c;
}

bool IsUtf8(std::string_view text) noexcept
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        // A U+FFFD written in the text takes three bytes; one that stands for a bad byte, one.
        if (NextCodePoint(text, i) == kReplacementCharacter && i - at == 1)
            return false;
    }
    return true;
}

}  // namespace quorel
