/*
 * Builds the award's rungs from a table of series and counts a tally's groups against them. The
 * rungs are sorted after all are made, so the table's order matters only between equals. The
 * counts start out separate and are then made cumulative.
 */
#include "chaser/AwardLadder.h"

#include <algorithm>

namespace quorel {

namespace {

// A rung, or a series of them from `first` to `last` in steps of `step`, each named with
// its number after the first where `numberFirst` is false.
struct TRungRule {
    std::string_view name;
    std::size_t first, last, step;
    bool numberFirst;
};

// `last` is included: 11 certificates, 15 plaques and one trophy. A `step` of 0 would never end
// the loop.
constexpr TRungRule kRules[] = {
    {"Certificate", 100, 1100, 100, true},
    {"Plaque", 750, 1100, 25, false},
    {"Trophy", 1000, 1000, 1, false},
};

}  // namespace

std::vector<TRung> AwardLadder(const TIotaDirectory* directory)
{
    std::vector<TRung> ladder;
    for (const TRungRule& rule : kRules)
        for (std::size_t groups = rule.first; groups <= rule.last; groups += rule.step)
            ladder.push_back(
                {std::string(rule.name) +
                     (groups == rule.first && !rule.numberFirst ? std::string() : " " + std::to_string(groups)),
                 groups});
    if (directory) {
        const auto numbered = static_cast<std::size_t>(std::ranges::count_if(
            directory->Groups(), [](const TListedGroup& group) { return group.status == TListedStatus::Current; }));
        // Half rounded up: 1,121 groups give 561.
        ladder.push_back({"Honour Roll", (numbered + 1) / 2});
    }
    // Stable, so at 1000 the certificate stays before the plaque and the trophy.
    std::ranges::stable_sort(ladder, {}, &TRung::groups);
    return ladder;
}

TLadderCounts LadderCounts(const TGroupTally& groups)
{
    TLadderCounts counts;
    for (const TGroup* group : groups.Sorted()) {
        switch (group->Status()) {
        case TGroupStatus::Credited: ++counts.credited; break;
        case TGroupStatus::Submitted: ++counts.submitted; break;
        case TGroupStatus::Confirmed: ++counts.claimable; break;
        case TGroupStatus::Needed:
        case TGroupStatus::NotWorked: break;
        }
    }
    // `submitted` must be completed first: 3 credited, 2 submitted and 4 confirmed become 3, 5 and
    // 9.
    counts.submitted += counts.credited;
    counts.claimable += counts.submitted;
    return counts;
}

}  // namespace quorel
