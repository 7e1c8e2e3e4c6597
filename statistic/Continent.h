#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quorel {

// The seven IOTA continents. Their numbers name the per-continent controls of both
// windows and fix the order of the listing file.
enum class TContinent : int { AF = 1, AN, AS, EU, NA, OC, SA };

inline constexpr std::array<TContinent, 7> AllContinents{TContinent::AF, TContinent::AN, TContinent::AS, TContinent::EU,
                                                         TContinent::NA, TContinent::OC, TContinent::SA};

constexpr int ContinentNumber(TContinent c) noexcept
{
    return static_cast<int>(c);
}

// Where a continent stands in AllContinents, and in every array kept per continent.
constexpr std::size_t ContinentIndex(TContinent c) noexcept
{
    return static_cast<std::size_t>(ContinentNumber(c) - 1);
}

// "AF", "AN", ...
std::string_view ContinentCode(TContinent c) noexcept;
// "Africa", "Antarctica", ...
std::string_view ContinentName(TContinent c) noexcept;

// The continent whose code equals `code` exactly, letter case included.
std::optional<TContinent> ContinentFromCode(std::string_view code) noexcept;

}  // namespace quorel
