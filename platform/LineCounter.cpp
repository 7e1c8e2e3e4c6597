#include "platform/LineCounter.h"

#include "platform/ByteBlock.h"
#include "platform/ByteSource.h"
#include "platform/Exception.h"

#include <bit>
#include <memory>

namespace quorel {

void TLineCounter::Feed(std::string_view bytes) noexcept
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (!stopped_ && end - p >= static_cast<std::ptrdiff_t>(TByteBlock::Size)) {
        const TByteBlock block(p);
        std::uint64_t valid = ~std::uint64_t(0);
        if (const std::uint64_t nul = block.AnyOf<'\0'>()) {
            valid = (std::uint64_t(1) << std::countr_zero(nul)) - 1;
            stopped_ = true;
        }
        const std::uint64_t cr = block.AnyOf<'\r'>() & valid;
        const std::uint64_t lf = block.AnyOf<'\n'>() & valid;
        const std::uint64_t lfAfterCr = lf & ((cr << 1) | std::uint64_t(prevCR_));
        terminators_ += std::popcount(cr) + std::popcount(lf & ~lfAfterCr);
        if (valid != 0) {
            const int last = 63 - std::countl_zero(valid);
            const std::uint64_t lastBit = std::uint64_t(1) << last;
            prevCR_ = (cr & lastBit) != 0;
            lineOpen_ = ((cr | lf) & lastBit) == 0;
        }
        p += TByteBlock::Size;
    }
    if (!stopped_)
        FeedTail({p, static_cast<std::size_t>(end - p)});
}

void TLineCounter::FeedTail(std::string_view bytes) noexcept
{
    for (const char c : bytes) {
        if (c == '\0') {
            stopped_ = true;
            return;
        }
        if (c == '\r' || (c == '\n' && !prevCR_))
            ++terminators_;
        prevCR_ = c == '\r';
        lineOpen_ = c != '\r' && c != '\n';
    }
}

std::int64_t CountFileLines(const std::filesystem::path& path)
{
    try {
        TFileByteSource source(path);
        constexpr std::size_t kChunk = std::size_t(1) << 20;
        const std::unique_ptr<char[]> chunk(new char[kChunk]);
        TLineCounter counter;
        while (!counter.Stopped()) {
            const std::size_t got = source.Read(chunk.get(), kChunk);
            if (got == 0)
                break;
            counter.Feed({chunk.get(), got});
        }
        return counter.Lines();
    } catch (const Exception&) {
        throw EFOpenError(path.string());
    }
}

} // namespace quorel
