#include "statistic/Continent.h"

namespace quorel {

namespace {

struct TContinentRow {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<TContinentRow, 7> kTable{{
    {"AF", "Africa"},
    {"AN", "Antarctica"},
    {"AS", "Asia"},
    {"EU", "Europe"},
    {"NA", "North America"},
    {"OC", "Oceania"},
    {"SA", "South America"},
}};

const TContinentRow& Row(TContinent c) noexcept
{
    return kTable[static_cast<std::size_t>(ContinentNumber(c) - 1)];
}

}  // namespace

std::string_view ContinentCode(TContinent c) noexcept
{
    return Row(c).code;
}
std::string_view ContinentName(TContinent c) noexcept
{
    return Row(c).name;
}

std::optional<TContinent> ContinentFromCode(std::string_view code) noexcept
{
    // A scan asks this for every record with a reference: one switch, not seven compares.
    if (code.size() != 2)
        return std::nullopt;
    switch (static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1])) {
    case 'A' << 8 | 'F': return TContinent::AF;
    case 'A' << 8 | 'N': return TContinent::AN;
    case 'A' << 8 | 'S': return TContinent::AS;
    case 'E' << 8 | 'U': return TContinent::EU;
    case 'N' << 8 | 'A': return TContinent::NA;
    case 'O' << 8 | 'C': return TContinent::OC;
    case 'S' << 8 | 'A': return TContinent::SA;
    default: return std::nullopt;
    }
}

}  // namespace quorel
