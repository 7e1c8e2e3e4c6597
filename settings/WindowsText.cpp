/*
 * Converts whole strings between UTF-8, the ANSI code page and UTF-16 bytes, with a wide string as
 * the middle step. ToWide and FromWide wrap the Windows calls, and the other conversions chain
 * them or pack and unpack the bytes themselves. No state is kept. IsUtf16Text has to be asked
 * before Utf16TextToUtf8, which removes the byte order mark without looking for it.
 */
#include "settings/WindowsText.h"

#include <windows.h>

namespace quorel {

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";

std::wstring ToWide(UINT codePage, std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    // Called without a buffer, the function returns the length needed; the second call fills a
    // string of that size.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// `lossless`, when given, learns whether every character had its own place in the code page.
std::string FromWide(UINT codePage, std::wstring_view wide, bool* lossless = nullptr)
{
    // This return leaves `*lossless` untouched, so the caller must set it beforehand, as
    // Utf8ToAnsi does with true.
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    // UTF-8 holds every character and takes no "default character" arguments.
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = codePage == CP_UTF8 ? nullptr : &usedDefault;
    std::string bytes(
        static_cast<std::size_t>(WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        usedDefaultOut);
    if (lossless)
        *lossless = !usedDefault;
    return bytes;
}

}  // namespace

bool IsUtf16Text(std::string_view bytes)
{
    return bytes.starts_with(kUtf16Mark);
}

std::string Utf16TextToUtf8(std::string_view bytes)
{
    bytes.remove_prefix(kUtf16Mark.size());
    // The division drops an odd last byte.
    std::wstring wide(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return FromWide(CP_UTF8, wide);
}

std::string Utf8ToUtf16Text(std::string_view text)
{
    const std::wstring wide = ToWide(CP_UTF8, text);
    std::string bytes(kUtf16Mark);
    bytes.reserve(kUtf16Mark.size() + 2 * wide.size());
    // On Windows a wchar_t is one UTF-16 unit and `wide` already holds surrogate pairs, so writing
    // each unit low byte first is enough: U+20AC becomes AC 20.
    for (const wchar_t c : wide) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

std::string AnsiToUtf8(std::string_view bytes)
{
    return FromWide(CP_UTF8, ToWide(GetACP(), bytes));
}

std::optional<std::string> Utf8ToAnsi(std::string_view text)
{
    bool lossless = true;
    // GetACP gives the code page's real number, where CP_ACP would only stand for it. FromWide can
    // thus tell when the ANSI code page is itself UTF-8 and leave out the arguments that UTF-8
    // does not allow.
    std::string bytes = FromWide(GetACP(), ToWide(CP_UTF8, text), &lossless);
    if (!lossless)
        return std::nullopt;
    return bytes;
}

}  // namespace quorel
