#include "platform/TextWriter.h"

#include "platform/ByteSource.h"
#include "platform/InOutError.h"

#include <cerrno>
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

std::filesystem::path TemporaryBeside(const std::filesystem::path& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    std::filesystem::path name = ".";
    name += target.filename().native();  // native: no conversion of the user's file name
    name += ".tmp" + std::to_string(random() % 1000000000);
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

TTextWriter::TTextWriter(const std::filesystem::path& target) : target_(target)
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

void TTextWriter::WriteLine(std::string_view text)
{
    Write(text);
    Write("\r\n");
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
