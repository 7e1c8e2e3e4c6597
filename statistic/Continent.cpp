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
    for (const TContinent c : AllContinents)
        if (Row(c).code == code)
            return c;
    return std::nullopt;
}

}  // namespace quorel
