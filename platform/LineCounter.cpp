#include "platform/LineCounter.h"

#include "platform/ByteBlock.h"
#include "platform/ByteSource.h"
#include "platform/Exception.h"
#include "platform/Paths.h"

#include <bit>
#include <memory>

namespace quorel {

void TLineCounter::Feed(std::string_view bytes) noexcept
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (!stopped_ && end - p >= static_cast<std::ptrdiff_t>(TByteBlock::Size)) {
        // NUL, LF and CR are all at most CR: most blocks of a log hold none of them.
        if (const std::uint64_t low = TByteBlock(p).AtMost<'\r'>()) {
            FeedBlock(p, TByteBlock::Size, low);
        } else {
            prevCR_ = false;
            lineOpen_ = true;
        }
        p += TByteBlock::Size;
    }
    if (stopped_ || p == end)
        return;
    // The last bytes, fewer than a block, are sorted one by one.
    const auto left = static_cast<std::size_t>(end - p);
    std::uint64_t low = 0;
    for (std::size_t i = 0; i < left; ++i)
        low |= std::uint64_t(static_cast<unsigned char>(p[i]) <= '\r') << i;
    FeedBlock(p, left, low);
}

// Visits only the bytes of p[0, size) marked in `low`, those up to CR; the others
// cannot end a line.
void TLineCounter::FeedBlock(const char* p, std::size_t size, std::uint64_t low) noexcept
{
    for (; low != 0; low &= low - 1) {
        const int i = std::countr_zero(low);
        const char c = p[i];
        if (c == '\0') {
            stopped_ = true;
            if (i > 0)
                lineOpen_ = p[i - 1] != '\r' && p[i - 1] != '\n';
            return;
        }
        if (c == '\r')
            ++terminators_;
        else if (c == '\n' && !(i > 0 ? p[i - 1] == '\r' : prevCR_))
            ++terminators_;
    }
    const char last = p[size - 1];
    prevCR_ = last == '\r';
    lineOpen_ = last != '\r' && last != '\n';
}

TBackgroundLineCount::TBackgroundLineCount(const std::filesystem::path& path) : path_(path)
{
    std::unique_ptr<TFileByteSource> source = OpenSourceFile(path);
    stamp_ = source->Stamp();
    thread_ = std::thread(&TBackgroundLineCount::Count, this, std::move(source));
}

TBackgroundLineCount::~TBackgroundLineCount()
{
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable())
        thread_.join();
}

// Reads the file to its end or to a NUL, or until asked to stop.
void TBackgroundLineCount::Count(std::unique_ptr<TFileByteSource> source) noexcept
{
    try {
        constexpr std::size_t kPiece = std::size_t(1) << 18;
        const std::unique_ptr<char[]> piece(new char[kPiece]);
        TLineCounter counter;
        while (!counter.Stopped() && !stop_.load(std::memory_order_relaxed)) {
            const std::size_t got = source->Read(piece.get(), kPiece);
            if (got == 0)
                break;
            counter.Feed({piece.get(), got});
        }
        lines_ = counter.Lines();
    } catch (...) {
        failed_ = true;
    }
    ready_.store(true, std::memory_order_release);
}

std::int64_t TBackgroundLineCount::Lines()
{
    if (thread_.joinable())
        thread_.join();
    if (failed_)
        throw EFOpenError(NativeFromPath(path_));
    return lines_;
}

}  // namespace quorel
