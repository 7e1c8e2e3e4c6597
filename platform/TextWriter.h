#pragma once

#include "platform/TextSink.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace quorel {

// Writes a text file so that the old file stays whole until the new one is complete:
// the bytes go to a temporary file in the same folder, which Commit flushes to disk and
// renames over the target. Without Commit, or when it fails, the temporary file is
// removed and the target is untouched. A target that is a symbolic link stays one: the
// file it leads to is replaced. Failures throw EInOutError.
class TTextWriter final : public TTextSink {
public:
    explicit TTextWriter(const std::filesystem::path& target);
    ~TTextWriter();
    TTextWriter(const TTextWriter&) = delete;
    TTextWriter& operator=(const TTextWriter&) = delete;

    void Write(std::string_view text) override;
    void Commit();

private:
    // Closes and removes the temporary file, then throws the failure.
    [[noreturn]] void Fail(int code);
    void Discard() noexcept;
    int ErrnoCode() const;

    std::filesystem::path target_;
    std::filesystem::path temporary_;  // empty once removed or renamed
    std::FILE* file_ = nullptr;
    std::optional<std::filesystem::perms> permissions_;  // of the file replaced
};

// The file a chain of symbolic links ends at, whether or not it exists; the path itself
// when it is no link. Throws EInOutError for a loop of links.
std::filesystem::path FollowLinks(std::filesystem::path path);

}  // namespace quorel
