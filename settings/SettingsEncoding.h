#pragma once

// The settings file's text and the program's. The program's 8-bit text is UTF-8 on
// Windows (platform/Paths.h) and the system's own bytes elsewhere; a settings file on
// Windows holds what Windows' own profile functions read: the ANSI code page, or UTF-16
// with its byte order mark.

#include <optional>
#include <string>
#include <string_view>

namespace quorel {

// Whether the bytes begin with the UTF-16 little-endian byte order mark.
bool IsUtf16Text(std::string_view bytes);
// Bytes of UTF-16 little-endian after their byte order mark, as UTF-8; a lone surrogate
// becomes U+FFFD, and an odd last byte is dropped.
std::string Utf16TextToUtf8(std::string_view bytes);
// UTF-8 as the byte order mark and UTF-16 little-endian; bytes that are not UTF-8
// become U+FFFD.
std::string Utf8ToUtf16Text(std::string_view text);

// Whether a settings file in UTF-16 is read as such: where Windows' profile functions
// write it.
bool SettingsReadUtf16();
// 8-bit text of the settings file as the program's: from the ANSI code page on Windows,
// the same bytes elsewhere.
std::string SettingsToProgramText(std::string_view bytes);
// The program's text as the settings file's 8-bit text; nothing when the ANSI code page
// cannot hold every character.
std::optional<std::string> ProgramToSettingsText(std::string_view text);

}  // namespace quorel
