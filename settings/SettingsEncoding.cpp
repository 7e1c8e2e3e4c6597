/*
 * Converts settings text between the file's encoding and the program's. UTF-16 goes through as a
 * stream: TUtf16TextSource is pulled for UTF-8 and decodes raw blocks on demand, while
 * TUtf16TextSink is pushed UTF-8 and passes UTF-16 bytes on. Both hold a character cut at a block
 * or piece boundary in carry_ until the next call, so a sink needs Finish after its last Write or
 * that tail is lost. The 8-bit text is converted whole, through the ANSI code page on Windows and
 * unchanged elsewhere.
 */
#include "settings/SettingsEncoding.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorel {

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The low half is consumed here by ++i. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (IsHighSurrogate(c) || IsLowSurrogate(c))
            c = kReplacementCharacter;
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // NextCodePoint moves `i` on, which is why the loop header has no step.
        const char32_t c = NextCodePoint(text, i);
        // Beyond 16 bits a character needs a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
        // upper bits give D83D and lower ten bits DE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

// UTF-8 as UTF-16 little-endian bytes.
std::string ToUtf16Bytes(std::string_view text)
{
    std::string bytes;
    bytes.reserve(2 * text.size());
    for (const char16_t c : Utf8ToUtf16(text)) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

}  // namespace

bool IsUtf16Text(std::string_view bytes)
{
    return bytes.starts_with(kUtf16Mark);
}

std::size_t TUtf16TextSource::Read(char* dest, std::size_t size)
{
    // One Decode may yield no text while the file goes on, as when a block holds just the byte
    // order mark. Returning 0 then would look like the end of the file, so it loops.
    while (taken_ == utf8_.size() && !ended_)
        Decode();
    const std::size_t n = std::min(size, utf8_.size() - taken_);
    std::memcpy(dest, utf8_.data() + taken_, n);
    taken_ += n;
    return n;
}

// Decodes the next block of the file, keeping back what begins a character that the
// next block ends.
void TUtf16TextSource::Decode()
{
    constexpr std::size_t kBlock = std::size_t(1) << 16;
    std::string bytes = std::move(carry_);
    carry_.clear();
    const std::size_t start = bytes.size();
    bytes.resize(start + kBlock);
    // Reads behind the bytes carried over, then cuts the buffer to what really came.
    bytes.resize(start + raw_->Read(bytes.data() + start, kBlock));
    // Only a read of nothing marks the end; what was carried is then decoded in this last pass.
    ended_ = bytes.size() == start;
    if (!started_) {
        // A first read of one byte cannot show whether the mark is there, so it waits for more.
        if (bytes.size() < kUtf16Mark.size() && !ended_) {
            carry_ = std::move(bytes);
            return;
        }
        started_ = true;
        if (IsUtf16Text(bytes))
            bytes.erase(0, kUtf16Mark.size());
    }
    std::u16string units(bytes.size() / 2, u'\0');
    // The casts to unsigned char prevent sign extension: bytes 3D D8 must give D83D, whatever the
    // sign of char.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    // Up to three bytes are kept back: an odd byte, and before it a high surrogate whose low half
    // is still to come. At the end of the file neither waits: the odd byte is dropped and the
    // surrogate becomes U+FFFD.
    if (!ended_) {
        const bool pairCut = !units.empty() && IsHighSurrogate(units.back());
        if (pairCut)
            units.pop_back();
        carry_ = bytes.substr(2 * units.size());
    }
    utf8_ = Utf16ToUtf8(units);
    taken_ = 0;
}

// The mark goes out at once, so a file without any text still has it. `out` is held by reference
// and must outlive the sink.
TUtf16TextSink::TUtf16TextSink(TTextSink& out) : out_(out)
{
    out_.Write(kUtf16Mark);
}

void TUtf16TextSink::Write(std::string_view utf8)
{
    std::string text = std::move(carry_);
    carry_.clear();
    text.append(utf8);
    // A lead byte among the last three whose sequence runs past the end waits.
    std::size_t whole = text.size();
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        // A continuation byte does not tell the length of its sequence; look further back for the
        // lead byte.
        if ((byte & 0xC0) == 0x80)
            continue;
        // With E2 82 at the end, `back` is 2 at E2 and the length is 3, so both bytes wait for the
        // third. Three steps back are enough, as the longest sequence has four bytes.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            whole = text.size() - back;
        break;
    }
    carry_ = text.substr(whole);
    text.resize(whole);
    out_.Write(ToUtf16Bytes(text));
}

void TUtf16TextSink::Finish()
{
    out_.Write(ToUtf16Bytes(carry_));
    carry_.clear();
}

bool SettingsReadUtf16()
{
#ifdef _WIN32
    return true;
#else
    return false;  // no profile function writes one there: its bytes are taken as they are
#endif
}

std::string SettingsToProgramText(std::string_view bytes)
{
#ifdef _WIN32
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    std::u16string wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0)),
                        u'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(wide.data()),
                        static_cast<int>(wide.size()));
    return Utf16ToUtf8(wide);
#else
    return std::string(bytes);
#endif
}

std::optional<std::string> ProgramToSettingsText(std::string_view text)
{
#ifdef _WIN32
    const std::u16string wide = Utf8ToUtf16(text);
    if (wide.empty())
        return std::string();
    const auto* chars = reinterpret_cast<const wchar_t*>(wide.data());
    const int size = static_cast<int>(wide.size());
    // The first call only measures and the second fills. WC_NO_BEST_FIT_CHARS keeps Windows from
    // putting a look-alike in place of a character the code page lacks, a change that usedDefault
    // would not report.
    std::string bytes(static_cast<std::size_t>(
                          WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, chars, size, nullptr, 0, nullptr, nullptr)),
                      '\0');
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, chars, size, bytes.data(), static_cast<int>(bytes.size()),
                        nullptr, &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return bytes;
#else
    return std::string(text);
#endif
}

}  // namespace quorel
