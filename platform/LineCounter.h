#pragma once

#include "platform/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace quorel {

// Counts lines as a whole-file string list would hold them: CR LF ends a line once,
// CR or LF alone ends one (so LF CR ends two), a NUL ends the counting, a last line
// without terminator counts, and a terminator at the very end adds no empty line.
// Bytes arrive in pieces, so no file is ever held whole.
class TLineCounter {
public:
    void Feed(std::string_view bytes) noexcept;
    std::int64_t Lines() const noexcept { return terminators_ + (lineOpen_ ? 1 : 0); }
    // True once a NUL was seen: nothing more counts.
    bool Stopped() const noexcept { return stopped_; }

private:
    void FeedBlock(const char* bytes, std::size_t size, std::uint64_t low) noexcept;

    std::int64_t terminators_ = 0;
    bool prevCR_ = false;
    bool lineOpen_ = false;  // bytes seen since the last terminator
    bool stopped_ = false;
};

struct TLineCount {
    std::int64_t lines;
    TFileStamp stamp;  // of the file as it was opened
};

// Counts a file's lines, calling `betweenPieces` with the size of each piece read.
// Throws EFOpenError when the file cannot be read.
TLineCount CountFileLines(const std::filesystem::path& path,
                          const std::function<void(std::size_t)>& betweenPieces = nullptr);

}  // namespace quorel
