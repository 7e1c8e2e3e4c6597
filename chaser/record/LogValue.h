#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace quorel {

// A value of the log as the chaser shows it: whole, as a user copies it onto a claim, up
// to a length that no real value reaches. Only a hostile log's values are cut there, so
// that memory still follows the number of groups; such a value says that it was.
//
// Every group keeps a QSO of six such values: most are a few bytes and stay inside the
// value's own 16 bytes, a longer one is kept apart.
class TLogValue {
public:
    static constexpr std::size_t Limit = 255;

    TLogValue() noexcept = default;
    explicit TLogValue(std::string_view text) { Assign(text.substr(0, Limit), text.size() > Limit); }
    TLogValue(const TLogValue& other) { Assign(other.View(), other.tooLong_); }
    TLogValue(TLogValue&& other) noexcept
        : size_(std::exchange(other.size_, std::uint8_t(0))), tooLong_(std::exchange(other.tooLong_, false))
    {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    }
    TLogValue& operator=(TLogValue other) noexcept
    {
        std::swap(bytes_, other.bytes_);
        std::swap(size_, other.size_);
        std::swap(tooLong_, other.tooLong_);
        return *this;
    }
    ~TLogValue()
    {
        if (Apart())
            delete[] Held();
    }

    std::string_view View() const noexcept { return {Apart() ? Held() : bytes_, size_}; }
    bool Empty() const noexcept { return size_ == 0; }
    bool TooLong() const noexcept { return tooLong_; }

private:
    static constexpr std::size_t kInside = 14;

    bool Apart() const noexcept { return size_ > kInside; }
    char* Held() const noexcept
    {
        char* held;
        std::memcpy(&held, bytes_, sizeof held);
        return held;
    }
    void Assign(std::string_view text, bool tooLong)
    {
        size_ = static_cast<std::uint8_t>(text.size());
        tooLong_ = tooLong;
        if (!Apart()) {
            std::copy_n(text.data(), text.size(), bytes_);
            return;
        }
        char* held = new char[text.size()];
        std::copy_n(text.data(), text.size(), held);
        std::memcpy(bytes_, &held, sizeof held);
    }

    // The value itself, or where it is kept apart.
    char bytes_[kInside]{};
    std::uint8_t size_ = 0;
    bool tooLong_ = false;
};

static_assert(sizeof(TLogValue) == 16);

}  // namespace quorel
