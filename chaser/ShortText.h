#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorel {

// A field's value cut to N bytes and kept in place, so that what holds it has a fixed size
// however long the log's values are.
template <std::size_t N>
class TShortText {
    static_assert(N < 256);

public:
    TShortText() = default;
    explicit TShortText(std::string_view text) : size_(static_cast<std::uint8_t>(std::min(N, text.size())))
    {
        std::copy_n(text.data(), size_, bytes_.data());
    }

    std::string_view View() const noexcept { return {bytes_.data(), size_}; }
    bool Empty() const noexcept { return size_ == 0; }

private:
    std::array<char, N> bytes_{};
    std::uint8_t size_ = 0;
};

}  // namespace quorel
