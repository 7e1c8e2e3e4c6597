#pragma once

#include "platform/RegularFile.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <thread>

namespace quorel {

class TFileByteSource;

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

// Counts a file's lines on a thread of its own, so that whoever needs the count can do
// other work meanwhile: on two cores, reading a file for its lines and reading it for
// its records then take about as long as the second alone.
class TBackgroundLineCount {
public:
    // Opens the file at once, and throws EFOpenError when it cannot.
    explicit TBackgroundLineCount(const std::filesystem::path& path);
    // Stops the count if it still runs.
    ~TBackgroundLineCount();
    TBackgroundLineCount(const TBackgroundLineCount&) = delete;
    TBackgroundLineCount& operator=(const TBackgroundLineCount&) = delete;

    const TFileStamp& Stamp() const { return stamp_; }
    // Whether Lines would return without waiting.
    bool Ready() const noexcept { return ready_.load(std::memory_order_acquire); }
    // Waits for the count; throws EFOpenError when the file could not be read.
    std::int64_t Lines();

private:
    void Count(std::unique_ptr<TFileByteSource> source) noexcept;

    std::filesystem::path path_;
    TFileStamp stamp_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> ready_{false};
    std::int64_t lines_ = 0;
    bool failed_ = false;
    std::thread thread_;
};

}  // namespace quorel
