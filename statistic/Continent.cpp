#include "statistic/Continent.h"

#include <cstdint>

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

// The continent, by number, of every pair of capital letters; 0 for none. A scan asks
// for the continent of every record with a reference, in no order: a table does not
// guess wrong as a chain of branches does.
constexpr std::array<std::uint8_t, 26 * 26> kByLetters = [] {
    std::array<std::uint8_t, 26 * 26> table{};
    for (std::size_t c = 0; c < kTable.size(); ++c)
        table[static_cast<std::size_t>((kTable[c].code[0] - 'A') * 26 + (kTable[c].code[1] - 'A'))] =
            static_cast<std::uint8_t>(c + 1);
    return table;
}();

const TContinentRow& Row(TContinent c) noexcept
{
    return kTable[ContinentIndex(c)];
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
    if (code.size() != 2)
        return std::nullopt;
    const unsigned first = static_cast<unsigned char>(code[0]) - 'A';
    const unsigned second = static_cast<unsigned char>(code[1]) - 'A';
    if (first >= 26 || second >= 26)
        return std::nullopt;
    if (const std::uint8_t number = kByLetters[first * 26 + second])
        return static_cast<TContinent>(number);
    return std::nullopt;
}

}  // namespace quorel
