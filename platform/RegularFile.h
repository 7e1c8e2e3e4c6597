#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace quorel {

// What tells one state of a file from another: which file it is, how long, and when it
// was last written. A file replaced, cut short, grown or rewritten gets another stamp.
struct TFileStamp {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // in the system's own units

    bool operator==(const TFileStamp&) const = default;
};

// Opens a regular file, or a link to one, for reading, and stamps it. Anything else (a
// folder, a FIFO, a device, a socket) is refused with errno set, and even the open
// cannot wait on it: what was opened is checked, not the name beforehand, so a file
// swapped for a FIFO in between is refused as well. Nothing on failure.
std::FILE* OpenRegularFile(const std::filesystem::path& path, TFileStamp& stamp);

// The stamp of the regular file a path names now; nothing when there is none.
std::optional<TFileStamp> StampOf(const std::filesystem::path& path);

}  // namespace quorel
