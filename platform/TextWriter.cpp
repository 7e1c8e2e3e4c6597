#include "platform/TextWriter.h"

#include "platform/ByteSource.h"
#include "platform/InOutError.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quorel {

namespace {

// A name of its own length: a target whose name is near the system's limit still has
// room for a temporary file beside it.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    thread_local std::mt19937_64 random{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".quorel-%08x.tmp", static_cast<unsigned>(random()));
    return target.parent_path() / name;
}

bool FlushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

}  // namespace

std::filesystem::path FollowLinks(std::filesystem::path path)
{
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec))
            return path;
        const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (ec)
            return path;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    errno = ELOOP;
    throw EInOutError::FromErrno(path);
}

// The file the links lead to is replaced, and the links stay as the user made them.
TTextWriter::TTextWriter(const std::filesystem::path& target) : target_(FollowLinks(target))
{
    // Only a plain file can be replaced: a folder is refused as Windows refuses it, and a
    // device or pipe must not be renamed away.
    std::error_code ec;
    const auto status = std::filesystem::status(target_, ec);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) {
            errno = std::filesystem::is_directory(status) ? EISDIR : EACCES;
            throw EInOutError::FromErrno(target_);
        }
        // A rename may replace a read-only file (POSIX always does, wine too); refuse it as
        // writing it would be.
#ifdef _WIN32
        // The read-only attribute is the only write permission Windows reports.
        if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
            errno = EACCES;
            throw EInOutError::FromErrno(target_);
        }
#else
        if (access(target_.c_str(), W_OK) != 0)
            throw EInOutError::FromErrno(target_);
#endif
        permissions_ = status.permissions();
    }
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
        temporary_ = TemporaryBeside(target_);
        file_ = OpenFile(temporary_, "wbx");
        if (!file_ && errno != EEXIST)
            throw EInOutError::FromErrno(target_);
    }
    if (!file_)
        throw EInOutError::FromErrno(target_);
}

TTextWriter::~TTextWriter()
{
    Discard();
}

void TTextWriter::Discard() noexcept
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

void TTextWriter::Fail(int code)
{
    Discard();
    throw EInOutError(code);
}

int TTextWriter::ErrnoCode() const
{
    return InOutCodeFromErrno(errno != 0 ? errno : EIO, target_);
}

void TTextWriter::Write(std::string_view text)
{
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        Fail(ErrnoCode());
}

void TTextWriter::Commit()
{
    errno = 0;
    if (!FlushToDisk(file_))
        Fail(ErrnoCode());
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0)
        Fail(ErrnoCode());
    if (permissions_) {
        std::error_code ignored;  // the file's mode is worth keeping, not worth failing for
        std::filesystem::permissions(temporary_, *permissions_, ignored);
    }
    std::error_code ec;
    std::filesystem::rename(temporary_, target_, ec);
    if (ec)
        Fail(InOutCodeFromErrorCode(ec, target_));
    temporary_.clear();  // it is the target now
}

}  // namespace quorel
