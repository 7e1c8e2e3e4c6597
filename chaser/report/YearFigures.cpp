/*
 * Counts the groups worked, confirmed and credited by the end of each year, and supplies the
 * columns that print these figures. YearFigures first counts each group in the year it gained a
 * status, then walks the years in order and adds the counts up.
 */
#include "chaser/report/YearFigures.h"

#include <algorithm>
#include <map>
#include <string>

namespace quorel {

namespace {

template <std::size_t TYearRow::*count>
std::string CountCell(const TYearRow& row, TCellForm)
{
    return std::to_string(row.*count);
}

constexpr TColumn<TYearRow> kYearColumns[] = {
    {"Year", {}, "year", "2026", false, [](const TYearRow& row, TCellForm) { return std::to_string(row.year); }},
    {"Worked", {}, "worked", "Confirmed", true, CountCell<&TYearRow::worked>},
    {"Confirmed", {}, "confirmed", "Confirmed", true, CountCell<&TYearRow::confirmed>},
    {"Credited", {}, "credited", "Confirmed", true, CountCell<&TYearRow::credited>},
};

}  // namespace

TYearFigures YearFigures(const TGroupTally& groups)
{
    TYearFigures figures;
    std::map<int, TYearRow> firsts;  // the groups that first had each status in a year
    // The member pointer picks the figure to raise. Year 0 means undated, and a year met for the
    // first time starts from a zeroed row.
    const auto add = [&](std::uint16_t year, std::size_t TYearRow::*figure) {
        TYearRow& row = year == 0 ? figures.undated : firsts[year];
        ++(row.*figure);
    };
    for (std::size_t number = 0; number < groups.Size(); ++number) {
        const TGroup& group = groups.Group(number);
        if (group.qsos == 0)
            continue;
        add(group.workedYear, &TYearRow::worked);
        if (group.confirmed)
            add(group.confirmedYear, &TYearRow::confirmed);
        if (group.credited)
            add(group.creditedYear, &TYearRow::credited);
    }
    // The loop below needs a first and a last year.
    if (firsts.empty())
        return figures;
    TYearRow total;
    // A year without new groups repeats the total, leaving no gap: one group first worked in 2019
    // and two in 2021 give 1, 1 and 3.
    for (int year = firsts.begin()->first; year <= firsts.rbegin()->first; ++year) {
        if (const auto first = firsts.find(year); first != firsts.end()) {
            total.worked += first->second.worked;
            total.confirmed += first->second.confirmed;
            total.credited += first->second.credited;
        }
        total.year = year;
        figures.years.push_back(total);
    }
    return figures;
}

std::span<const TColumn<TYearRow>> YearColumns() noexcept
{
    return kYearColumns;
}

}  // namespace quorel
