#include "platform/TextReader.h"

#include <algorithm>
#include <cstring>

namespace quorel {

TTextReader::TTextReader(std::unique_ptr<TByteSource> source, std::size_t blockSize, std::size_t longestPart)
    : source_(std::move(source)), buffer_(new char[blockSize + Padding]), capacity_(blockSize),
      longestPart_(std::max(longestPart, 2 * TagSpan))
{
    std::memset(buffer_.get(), 0, Padding);
}

// Moves the unread bytes to the front and reads more after them, growing the buffer
// when one part fills it. False when the source has nothing more.
bool TTextReader::Fill()
{
    if (sourceDone_)
        return false;
    finderValid_ = false;
    if (holdAt_ != kNoHold && pos_ - holdAt_ > HoldLimit) {
        held_.assign(buffer_.get() + holdAt_, HoldLimit);
        held_.append(Padding, '\0');
        holdCut_ = true;
        holdAt_ = kNoHold;
    }
    // The held text moves to the front with the unread bytes.
    const std::size_t keep = holdAt_ != kNoHold ? holdAt_ : pos_;
    if (keep > 0) {
        std::memmove(buffer_.get(), buffer_.get() + keep, end_ - keep);
        base_ += keep;
        end_ -= keep;
        pos_ -= keep;
        clearTo_ = clearTo_ > keep ? clearTo_ - keep : 0;
        if (holdAt_ != kNoHold)
            holdAt_ = 0;
    }
    if (end_ == capacity_) {
        const std::size_t grown = capacity_ * 2;
        std::unique_ptr<char[]> bigger(new char[grown + Padding]);
        std::memcpy(bigger.get(), buffer_.get(), end_);
        std::memset(bigger.get() + end_, 0, Padding);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    }
    const std::size_t got = source_->Read(buffer_.get() + end_, capacity_ - end_);
    if (got == 0) {
        sourceDone_ = true;
        return false;
    }
    end_ += got;
    // Callers look a little past the bytes read; those bytes must hold defined values.
    std::memset(buffer_.get() + end_, 0, Padding);
    return true;
}

bool TTextReader::SettleEof()
{
    for (;;) {
        if (pos_ == end_ && !Fill())
            return true;
        if (skipLF_) {
            skipLF_ = false;
            pos_ += buffer_[pos_] == LF;
            continue;
        }
        return buffer_[pos_] == CtrlZ;
    }
}

TLinePart TTextReader::ReadAcrossBuffers()
{
    for (;;) {
        char* const base = buffer_.get();
        if (!finderValid_) {
            finder_ = TByteFinder<TLineEnds>(base + std::max(pos_, clearTo_), base + end_);
            finderValid_ = true;
        }
        if (const char* hit = finder_.Next(); hit != base + end_)
            return {CutLine(hit), true};
        clearTo_ = end_;
        if (end_ - pos_ >= longestPart_)
            return CutPart();
        if (!Fill()) {
            const std::string_view line(buffer_.get() + pos_, end_ - pos_);
            pos_ = end_;
            return {line, true};
        }
    }
}

// Hands out the unread bytes, which hold no line end, as a part of their line: all of
// them, or up to the last "<" among the final TagSpan, which starts the next part.
TLinePart TTextReader::CutPart()
{
    const std::string_view unread(buffer_.get() + pos_, end_ - pos_);
    const std::size_t tail = unread.size() - TagSpan;  // never 0: a part is at least twice as long
    const std::size_t tag = unread.substr(tail).rfind('<');
    const std::size_t cut = tag == std::string_view::npos ? unread.size() : tail + tag;
    pos_ += cut;
    return {unread.substr(0, cut), false};
}

}  // namespace quorel
