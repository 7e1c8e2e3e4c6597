/*
 * Opens regular files for reading and reduces a file's identity, length and last write time to a
 * stamp that can be compared later. OpenRegularFile takes the stamp from the descriptor it has
 * just opened, so stamp and stream describe the same file even if the path changes meanwhile.
 * StampOf looks the path up afresh: on Windows by opening and closing the file, elsewhere by stat
 * alone.
 */
#include "platform/RegularFile.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorel {

namespace {

#ifndef _WIN32
TFileStamp StampFromStatus(const struct stat& status)
{
#ifdef __APPLE__
    const struct timespec& modified = status.st_mtimespec;
#else
    const struct timespec& modified = status.st_mtim;
#endif
    // Whole seconds and the nanosecond rest join in one count: 2 s and 5 ns give 2000000005.
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(modified.tv_sec) * 1000000000 + modified.tv_nsec};
}
#endif

}  // namespace

std::FILE* OpenRegularFile(const std::filesystem::path& path, TFileStamp& stamp)
{
#ifdef _WIN32
    const int fd = _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return nullptr;
    // Opening a console or a pipe does not wait; reading it would.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        _close(fd);
        errno = EACCES;
        return nullptr;
    }
    stamp.device = info.dwVolumeSerialNumber;
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined; high 1 and low 2
    // give 0x100000002.
    stamp.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = static_cast<std::int64_t>((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    stamp.modified = static_cast<std::int64_t>((std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                               info.ftLastWriteTime.dwLowDateTime);
    std::FILE* file = _fdopen(fd, "rb");
    // Once _fdopen succeeds the stream owns the descriptor, and fclose closes both; only on
    // failure is it still ours to close.
    if (!file)
        _close(fd);
    return file;
#else
    // Without O_NONBLOCK, opening a FIFO waits for a writer for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status;
    int err = 0;
    if (fstat(fd, &status) != 0)
        err = errno;
    else if (!S_ISREG(status.st_mode))
        err = S_ISDIR(status.st_mode) ? EISDIR : EACCES;
    // The code waits in err because close may overwrite errno.
    if (err != 0) {
        close(fd);
        errno = err;
        return nullptr;
    }
    stamp = StampFromStatus(status);
    // A regular file never waits anyway; the flag goes so reads behave as they always do.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    if (!file)
        close(fd);
    return file;
#endif
}

std::optional<TFileStamp> StampOf(const std::filesystem::path& path)
{
#ifdef _WIN32
    TFileStamp stamp;
    std::FILE* file = OpenRegularFile(path, stamp);
    if (!file)
        return std::nullopt;
    std::fclose(file);
    return stamp;
#else
    struct stat status;
    // stat follows links and needs no read permission on the file itself, so a file that cannot be
    // opened still gets a stamp here.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return StampFromStatus(status);
#endif
}

}  // namespace quorel
