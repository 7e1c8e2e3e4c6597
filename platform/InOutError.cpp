/*
 * Translates errno values and std::error_code into the numeric codes that EInOutError carries, and
 * those codes into text. FromErrno ties the steps together: it takes errno, maps it with the help
 * of the path, and the constructor looks up the message. Codes without a text of their own show as
 * a number.
 */
#include "platform/InOutError.h"

#include <cerrno>
#include <system_error>

namespace quorel {

std::string InOutErrorText(int code)
{
    switch (code) {
    case io_code::FileNotFound: return "File not found";
    case io_code::PathNotFound: return "Invalid filename";
    case io_code::TooManyOpenFiles: return "Too many open files";
    case io_code::AccessDenied: return "File access denied";
    case io_code::ReadBeyondEnd: return "Read beyond end of file";
    case io_code::DiskFull: return "Disk full";
    case io_code::InvalidInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}

namespace {

// A bare file name has no parent path and counts as having its folder. A folder that cannot be
// examined counts as missing, since is_directory then returns false.
bool FolderMissing(const std::filesystem::path& path)
{
    const auto folder = path.parent_path();
    if (folder.empty())
        return false;
    std::error_code ec;
    return !std::filesystem::is_directory(folder, ec);
}

// Windows codes without a name in the run-time library's table.
constexpr int kWinFileExists = 80;
constexpr int kWinSharingViolation = 32;
constexpr int kWinFilenameTooLong = 206;
constexpr int kWinFileTooLarge = 223;
constexpr int kWinIoDevice = 1117;
// Bit 29 marks a code as not the system's own, so an errno without a Windows twin can
// never be read as a Windows code that means something else (EIO is 5, "access denied").
constexpr int kNotASystemCode = 1 << 29;

}  // namespace

int InOutCodeFromErrno(int err, const std::filesystem::path& path)
{
    switch (err) {
    // If "logs" does not exist, "logs/a.txt" gives 3, while a missing "a.txt" gives 2.
    case ENOENT: return FolderMissing(path) ? io_code::PathNotFound : io_code::FileNotFound;
    case ENOTDIR: return io_code::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return io_code::AccessDenied;
    case EMFILE:
    case ENFILE: return io_code::TooManyOpenFiles;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return io_code::DiskFull;
    case EINVAL: return io_code::InvalidParameter;
    case EEXIST: return kWinFileExists;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return kWinSharingViolation;
    case ENAMETOOLONG: return kWinFilenameTooLong;
    case EFBIG: return kWinFileTooLarge;
    case EIO: return kWinIoDevice;
    // An errno of 110, if not listed above, becomes 536870912 + 110 = 536871022, so the original
    // number can be recovered by clearing bit 29.
    default: return kNotASystemCode | err;
    }
}

int InOutCodeFromErrorCode(const std::error_code& error, const std::filesystem::path& path)
{
#ifdef _WIN32
    // Error codes of other categories, such as the generic one, hold errno values and still need
    // the table.
    if (error.category() == std::system_category())
        return error.value();
#endif
    return InOutCodeFromErrno(error.value(), path);
}

EInOutError EInOutError::FromErrno(const std::filesystem::path& path)
{
    // errno is saved first because the folder check during the mapping may change it.
    const int err = errno;
    return EInOutError(InOutCodeFromErrno(err, path));
}

}  // namespace quorel
