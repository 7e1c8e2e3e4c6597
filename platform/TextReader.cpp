#include "platform/TextReader.h"

#include <algorithm>
#include <cstring>

namespace quorel {

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CtrlZ = '\x1a';
} // namespace

TTextReader::TTextReader(std::unique_ptr<TByteSource> source, std::size_t blockSize)
    : source_(std::move(source)),
      buffer_(new char[blockSize + Padding]()),
      capacity_(blockSize)
{
}

TTextReader TTextReader::OpenFile(const std::filesystem::path& path)
{
    return TTextReader(std::make_unique<TFileByteSource>(path));
}

// Moves the unread bytes to the front and reads more after them, growing the buffer
// when one line fills it. False when the source has nothing more.
bool TTextReader::Fill()
{
    if (sourceDone_ || !source_)
        return false;
    finderValid_ = false;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
        end_ -= pos_;
        clearTo_ = clearTo_ > pos_ ? clearTo_ - pos_ : 0;
        pos_ = 0;
    }
    if (end_ == capacity_) {
        const std::size_t grown = capacity_ * 2;
        std::unique_ptr<char[]> bigger(new char[grown + Padding]());
        std::memcpy(bigger.get(), buffer_.get(), end_);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    }
    const std::size_t got = source_->Read(buffer_.get() + end_, capacity_ - end_);
    if (got == 0) {
        sourceDone_ = true;
        return false;
    }
    end_ += got;
    return true;
}

bool TTextReader::Eof()
{
    for (;;) {
        if (ctrlZ_)
            return true;
        if (pos_ == end_ && !Fill())
            return true;
        if (pos_ == end_)
            continue;
        if (skipLF_) {
            skipLF_ = false;
            if (buffer_[pos_] == LF) {
                ++pos_;
                continue;
            }
        }
        ctrlZ_ = buffer_[pos_] == CtrlZ;
        return ctrlZ_;
    }
}

std::string_view TTextReader::ReadLine()
{
    if (Eof())
        return {};
    for (;;) {
        char* const base = buffer_.get();
        if (finderValid_) {
            finder_.SkipTo(base + pos_);
        } else {
            finder_ = TByteFinder<TLineEnds>(base + std::max(pos_, clearTo_), base + end_);
            finderValid_ = true;
        }
        const char* hit = finder_.Next();
        if (hit != base + end_) {
            const auto stop = static_cast<std::size_t>(hit - base);
            const std::string_view line(base + pos_, stop - pos_);
            if (*hit == CtrlZ) {
                pos_ = stop;
                ctrlZ_ = true;
            } else {
                pos_ = stop + 1;
                if (*hit == CR) {
                    if (pos_ < end_)
                        pos_ += buffer_[pos_] == LF;
                    else
                        skipLF_ = true;
                }
            }
            return line;
        }
        clearTo_ = end_;
        if (!Fill()) {
            const std::string_view line(buffer_.get() + pos_, end_ - pos_);
            pos_ = end_;
            return line;
        }
    }
}

} // namespace quorel
