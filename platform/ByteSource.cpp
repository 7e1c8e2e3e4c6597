/*
 * Reads bytes in order from a file or from memory, both reporting the end as 0. The file reader
 * opens in its constructor, closes in its destructor and reports failures as EInOutError;
 * OpenSourceFile swaps that for EFOpenError when the open fails.
 */
#include "platform/ByteSource.h"

#include "platform/InOutError.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace quorel {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode)
{
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

std::unique_ptr<TFileByteSource> OpenSourceFile(const std::filesystem::path& path)
{
    try {
        return std::make_unique<TFileByteSource>(path);
    } catch (const Exception&) {
        throw EFOpenError(NativeFromPath(path));
    }
}

TFileByteSource::TFileByteSource(const std::filesystem::path& path) : path_(path), file_(OpenRegularFile(path, stamp_))
{
    // Throwing here skips the destructor, so fclose never gets a null file.
    if (!file_)
        throw EInOutError::FromErrno(path_);
    // The reader asks for large blocks; a second buffer in stdio would only copy them again.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

TFileByteSource::~TFileByteSource()
{
    std::fclose(file_);
}

std::size_t TFileByteSource::Read(char* dest, std::size_t size)
{
    errno = 0;
    const std::size_t got = std::fread(dest, 1, size, file_);
    // A short count alone is just the end of the file; ferror tells a failed read from it.
    if (got < size && std::ferror(file_)) {
        if (errno == 0)
            errno = EIO;
        throw EInOutError::FromErrno(path_);
    }
    return got;
}

void TFileByteSource::Seek(std::uint64_t offset)
{
    errno = 0;
#ifdef _WIN32
    // The range check comes before the cast, which could turn a huge offset negative. An offset of
    // 2^63 skips the seek, leaves errno at 0 and is reported as EINVAL.
    const bool moved = offset <= INT64_MAX && _fseeki64(file_, static_cast<__int64>(offset), SEEK_SET) == 0;
#else
    const bool moved = offset <= INT64_MAX && fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
    if (!moved) {
        if (errno == 0)
            errno = EINVAL;
        throw EInOutError::FromErrno(path_);
    }
}

std::size_t TMemoryByteSource::Read(char* dest, std::size_t size)
{
    const std::size_t n = std::min(size, bytes_.size());
    if (n != 0)
        std::memcpy(dest, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
}

}  // namespace quorel
