#pragma once

#include "platform/ByteBlock.h"
#include "platform/ByteSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quorel {

// One line, or a piece of a long one.
struct TLinePart {
    std::string_view text;
    bool endsLine;  // false: the line goes on in the next part (or ends with the file)
};

// Reads 8-bit text line by line. A line ends at CR, LF or the pair CR LF; a Ctrl-Z
// ends the file, and nothing after it is ever read.
//
// A line longer than `longestPart` comes in parts, so memory does not follow the length
// of a line: a megabyte-long line of junk costs what a short one does. A part never ends
// in the last TagSpan bytes after a "<": every tag of a log (each begins with "<" and
// holds no other) shorter than that lies whole in one part.
//
// A caller may also hold on to the text as it stands in the file, line ends included,
// from a place of its choice (a record's start) to a later one: up to HoldLimit bytes of
// it are kept, so that holding costs no more memory than a long line does.
class TTextReader {
public:
    // Every line handed out is followed by at least this many readable bytes, so a
    // caller may classify it a TByteBlock at a time.
    static constexpr std::size_t Padding = TByteBlock::Size;
    static constexpr std::size_t TagSpan = 32;
    static constexpr std::size_t HoldLimit = std::size_t(1) << 16;

    explicit TTextReader(std::unique_ptr<TByteSource> source, std::size_t blockSize = std::size_t(1) << 18,
                         std::size_t longestPart = std::size_t(1) << 20);

    // True once the next character is a Ctrl-Z or no character remains.
    bool Eof()
    {
        if (pos_ < end_ && !skipLF_)
            return buffer_[pos_] == CtrlZ;
        return SettleEof();
    }

    // The next line, or the next part of a long one, without its terminator; an empty
    // line at the end of the file. The view stays valid until the next call of
    // ReadLinePart or Eof.
    TLinePart ReadLinePart()
    {
        if (Eof())
            return {{}, true};
        if (finderValid_) {
            finder_.SkipTo(buffer_.get() + pos_);
            if (const char* hit = finder_.Next(); hit != buffer_.get() + end_)
                return {CutLine(hit), true};
        }
        return ReadAcrossBuffers();
    }

    // Holds the text from `from` on: a place in the part last handed out, or its end.
    void HoldFrom(const char* from) noexcept
    {
        holdAt_ = static_cast<std::size_t>(from - buffer_.get());
        holdOffset_ = base_ + holdAt_;
        holdCut_ = false;
    }
    // Holds the text from the next byte to be handed out on.
    void HoldFromHere() noexcept { HoldFrom(buffer_.get() + pos_); }
    // Where the held text starts in the source, counted in bytes from its first, and how
    // long it is up to `to`, past HoldLimit too:
    // what a caller needs to read it again whole, and to know it longer than HeldUpTo.
    std::uint64_t HeldOffset() const noexcept { return holdOffset_; }
    std::uint64_t HeldSizeUpTo(const char* to) const noexcept
    {
        return base_ + static_cast<std::size_t>(to - buffer_.get()) - holdOffset_;
    }
    // The text held, up to `to` (a place in the part last handed out, or its end): whole,
    // or its first HoldLimit bytes when there was more. Like a line, it is followed by
    // Padding readable bytes. Valid until the next call of ReadLinePart or Eof. Empty
    // when nothing is held.
    std::string_view HeldUpTo(const char* to) const noexcept
    {
        if (holdCut_)
            return std::string_view(held_).substr(0, HoldLimit);
        if (holdAt_ == kNoHold)
            return {};
        const std::string_view text(buffer_.get() + holdAt_, static_cast<std::size_t>(to - buffer_.get()) - holdAt_);
        return text.substr(0, HoldLimit);
    }
    // The end of what has been handed out so far, as a place for HeldUpTo and HeldSizeUpTo.
    const char* HandedOutEnd() const noexcept { return buffer_.get() + pos_; }

private:
    static constexpr std::size_t kNoHold = static_cast<std::size_t>(-1);

    // The bytes that end a line, found exactly: a file of NUL bytes or tabs must not
    // stop the search at each of them.
    struct TLineEnds {
        static std::uint64_t Of(const TByteBlock& block) noexcept { return block.AnyOf<CR, LF, CtrlZ>(); }
    };

    static constexpr char CR = '\r';
    static constexpr char LF = '\n';
    static constexpr char CtrlZ = '\x1a';

    bool Fill();
    bool SettleEof();
    TLinePart ReadAcrossBuffers();
    TLinePart CutPart();

    // The line from pos_ up to the line end at `hit`; pos_ moves past the terminator.
    std::string_view CutLine(const char* hit)
    {
        const char* const start = buffer_.get() + pos_;
        const std::string_view line(start, static_cast<std::size_t>(hit - start));
        pos_ += line.size();
        if (*hit == CtrlZ)
            return line;  // pos_ stays on the Ctrl-Z: the text has ended
        ++pos_;
        if (*hit == CR) {
            if (pos_ < end_)
                pos_ += buffer_[pos_] == LF;
            else
                skipLF_ = true;
        }
        return line;
    }

    std::unique_ptr<TByteSource> source_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t longestPart_;
    std::size_t pos_ = 0;  // next unread byte
    std::size_t end_ = 0;  // end of the bytes read so far
    bool sourceDone_ = false;
    bool skipLF_ = false;           // the last line ended in a CR at the end of the buffer
    std::size_t clearTo_ = 0;       // [pos_, clearTo_) is known to hold no line end
    std::size_t holdAt_ = kNoHold;  // where the held text starts in the buffer
    std::uint64_t holdOffset_ = 0;  // and in the source
    std::uint64_t base_ = 0;        // where the buffer's first byte stands in the source
    bool holdCut_ = false;          // the held text grew past HoldLimit: its start is in held_
    std::string held_;              // and Padding bytes after it
    // Kept from line to line, so that short lines share the classification of a block.
    TByteFinder<TLineEnds> finder_;
    bool finderValid_ = false;
};

}  // namespace quorel
