#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace quorel {

// Where text is written, a piece at a time: a file replaced whole (TTextWriter), a
// stream, or a string. What writes never needs to hold the whole text.
class TTextSink {
public:
    virtual void Write(std::string_view text) = 0;

protected:
    ~TTextSink() = default;
};

// Text on a stream, such as standard output; the stream keeps its own failure state.
class TStreamSink final : public TTextSink {
public:
    explicit TStreamSink(std::ostream& out) : out_(out) {}
    void Write(std::string_view text) override { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }

private:
    std::ostream& out_;
};

// Text gathered in a string.
class TStringSink final : public TTextSink {
public:
    explicit TStringSink(std::string& text) : text_(text) {}
    void Write(std::string_view text) override { text_ += text; }

private:
    std::string& text_;
};

}  // namespace quorel
