#pragma once

#include "platform/Ascii.h"
#include "statistic/Continent.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quorel {

// How many places there are for well-formed references: a thousand per continent.
inline constexpr std::size_t kReferencePlaces = AllContinents.size() * 1000;

// A well-formed reference's place among all of them (upper case XX-DDD), or none: tables
// kept by place find a group without a search. `continent` is the one its code names,
// as the statistic read it.
inline std::optional<std::size_t> ReferencePlace(std::string_view reference, TContinent continent) noexcept
{
    if (reference.size() != 6 || reference[2] != '-')
        return std::nullopt;
    std::size_t number = 0;
    for (const char digit : reference.substr(3)) {
        if (!AsciiDigit(digit))
            return std::nullopt;
        number = 10 * number + static_cast<std::size_t>(digit - '0');
    }
    return ContinentIndex(continent) * 1000 + number;
}

inline std::optional<std::size_t> ReferencePlace(std::string_view reference) noexcept
{
    const auto continent = ContinentFromCode(reference.substr(0, std::min<std::size_t>(2, reference.size())));
    return continent ? ReferencePlace(reference, *continent) : std::nullopt;
}

}  // namespace quorel
