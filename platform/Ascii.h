#pragma once

// Letter case is changed for ASCII letters only, whatever the process locale says:
// std::toupper would turn 'i' into something else under Turkish rules.

namespace quorel {

constexpr char AsciiUpper(char c) noexcept
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

}  // namespace quorel
