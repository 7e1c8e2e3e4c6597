#pragma once

// The settings file's text and the program's. The program's 8-bit text is UTF-8 on
// Windows (platform/Paths.h) and the system's own bytes elsewhere; a settings file on
// Windows holds what Windows' own profile functions read: the ANSI code page, or UTF-16
// with its byte order mark.

#include "platform/ByteSource.h"
#include "platform/TextSink.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorel {

// Whether the bytes begin with the UTF-16 little-endian byte order mark.
bool IsUtf16Text(std::string_view bytes);

// A UTF-16 little-endian file read as UTF-8, a block at a time, so that memory does not
// follow the file's size: its byte order mark is skipped, a lone surrogate becomes
// U+FFFD, and an odd last byte is dropped.
class TUtf16TextSource final : public TByteSource {
public:
    explicit TUtf16TextSource(std::unique_ptr<TByteSource> raw) : raw_(std::move(raw)) {}
    std::size_t Read(char* dest, std::size_t size) override;

private:
    void Decode();

    std::unique_ptr<TByteSource> raw_;
    std::string utf8_;  // decoded; handed out from taken_ on
    std::size_t taken_ = 0;
    std::string carry_;  // what ended a block without a whole character
    bool started_ = false;
    bool ended_ = false;
};

// UTF-8 written as a UTF-16 little-endian file: the byte order mark first, then each
// piece as it comes. A character cut between two pieces waits for its rest; bytes that
// are not UTF-8 become U+FFFD.
class TUtf16TextSink final : public TTextSink {
public:
    explicit TUtf16TextSink(TTextSink& out);
    void Write(std::string_view utf8) override;
    // What still waits for its rest is no whole character: U+FFFD.
    void Finish();

private:
    TTextSink& out_;
    std::string carry_;
};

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
