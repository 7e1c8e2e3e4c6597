#pragma once

#include "platform/Exception.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quorel {

// The settings file could not be written; the code is the I/O code of the cause.
class EIniFileException : public Exception {
public:
    EIniFileException(const std::string& text, int code) : Exception(text), code_(code) {}
    int ErrorCode() const noexcept { return code_; }

private:
    int code_;
};

// An INI file read and written one value at a time through the profile functions.
class TIniFile {
public:
    explicit TIniFile(std::filesystem::path file) : file_(std::move(file)) {}

    // At most 2047 characters; `defaultValue` when the entry is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // Throws EIniFileException "Unable to write to <file>" when the file cannot be written.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

private:
    std::filesystem::path file_;
};

}  // namespace quorel
