#pragma once

// Windows only: the program's 8-bit text is UTF-8 there (platform/Paths.h), while the
// settings file holds what Windows' own profile functions read: the ANSI code page, or
// UTF-16 with its byte order mark.

#include <optional>
#include <string>
#include <string_view>

namespace quorel {

// Whether the bytes begin with the UTF-16 little-endian byte order mark.
bool IsUtf16Text(std::string_view bytes);
// Bytes of UTF-16 little-endian after their byte order mark, as UTF-8.
std::string Utf16TextToUtf8(std::string_view bytes);
// UTF-8 as the byte order mark and UTF-16 little-endian.
std::string Utf8ToUtf16Text(std::string_view text);
// Text in the ANSI code page, as UTF-8.
std::string AnsiToUtf8(std::string_view bytes);
// UTF-8 in the ANSI code page; nothing when the code page cannot hold every character.
std::optional<std::string> Utf8ToAnsi(std::string_view text);

}  // namespace quorel
