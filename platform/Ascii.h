#pragma once

// ASCII letters and digits, whatever the process locale says: std::toupper would turn
// 'i' into something else under Turkish rules, and std::isdigit may take other digits.

namespace quorel {

constexpr char AsciiUpper(char c) noexcept
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

constexpr bool AsciiDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

}  // namespace quorel
