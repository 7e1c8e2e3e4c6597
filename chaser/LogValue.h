#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorel {

// A value of the log as the chaser shows it: whole, as a user copies it onto a claim, up
// to a length that no real value reaches. Only a hostile log's values are cut there, so
// that memory still follows the number of groups; such a value says that it was.
class TLogValue {
public:
    static constexpr std::size_t Limit = 255;

    TLogValue() = default;
    explicit TLogValue(std::string_view text) : text_(text.substr(0, Limit)), tooLong_(text.size() > Limit) {}

    std::string_view View() const noexcept { return text_; }
    bool Empty() const noexcept { return text_.empty(); }
    bool TooLong() const noexcept { return tooLong_; }

private:
    std::string text_;
    bool tooLong_ = false;
};

}  // namespace quorel
