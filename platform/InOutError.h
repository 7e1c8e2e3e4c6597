#pragma once

#include "platform/Exception.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace quorel {

// Failure codes of the text files: Windows error codes, or the run-time library's own.
namespace io_code {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidParameter = 87;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidInput = 106;
}  // namespace io_code

// The user-facing text of a code: "File not found", ..., or "I/O error <code>".
std::string InOutErrorText(int code);

// The code of the same meaning as a C library errno. `path` is the file the failing call
// named; it tells a missing file from a missing folder.
int InOutCodeFromErrno(int err, const std::filesystem::path& path);

// The same for a std::error_code, as std::filesystem reports: on Windows its system
// codes are already the codes wanted.
int InOutCodeFromErrorCode(const std::error_code& error, const std::filesystem::path& path);

class EInOutError : public Exception {
public:
    explicit EInOutError(int code) : Exception(InOutErrorText(code)), code_(code) {}
    int ErrorCode() const noexcept { return code_; }

    // Reads errno, so call it right after the failing call.
    static EInOutError FromErrno(const std::filesystem::path& path);

private:
    int code_;
};

}  // namespace quorel
