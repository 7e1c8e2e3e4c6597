#include "chaser/report/AwardLadder.h"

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

constexpr TRungRule kRules[] = {
    {"Certificate", 100, 1100, 100, true},
    {"Plaque", 750, 1100, 25, false},
    {"Trophy", 1000, 1000, 1, false},
};

template <std::size_t TLadderCounts::*count>
std::string MissingCell(const TRungRow& row, TCellForm form)
{
    const std::size_t missing = Missing(row.rung, row.counts.*count);
    return missing == 0 && form == TCellForm::Reading ? std::string("reached") : std::to_string(missing);
}

// The counts' columns are alike, and wide enough for a bar. Their numbers are the groups
// still missing, which their headers say: a bar fills as they shrink.
constexpr std::string_view kCountSample = "Or submitted: missing";
constexpr TColumn<TRungRow> kLadderColumns[] = {
    {"Award", {}, "award", "Certificate 1000", false, [](const TRungRow& row, TCellForm) { return row.rung.name; }},
    {"Groups",
     {},
     "groups",
     "1000",
     true,
     [](const TRungRow& row, TCellForm) { return std::to_string(row.rung.groups); }},
    {"Credited: missing", {}, "credited_missing", kCountSample, true, MissingCell<&TLadderCounts::credited>},
    {"Or submitted: missing", {}, "submitted_missing", kCountSample, true, MissingCell<&TLadderCounts::submitted>},
    {"Or claimable: missing", {}, "claimable_missing", kCountSample, true, MissingCell<&TLadderCounts::claimable>},
};
constexpr TCountOf kCountOf[std::size(kLadderColumns)] = {nullptr, nullptr, &TLadderCounts::credited,
                                                          &TLadderCounts::submitted, &TLadderCounts::claimable};

}  // namespace

std::span<const TColumn<TRungRow>> LadderColumns() noexcept
{
    return kLadderColumns;
}

TCountOf LadderCountOf(std::size_t column) noexcept
{
    return column < std::size(kCountOf) ? kCountOf[column] : nullptr;
}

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
        // A list of no current group names no Honour Roll: it would be reached with nothing.
        if (numbered > 0)
            ladder.push_back({"Honour Roll", (numbered + 1) / 2});
    }
    std::ranges::stable_sort(ladder, {}, &TRung::groups);
    return ladder;
}

TLadderCounts LadderCounts(const TGroupTally& groups, TBands bands)
{
    TLadderCounts counts;
    for (std::size_t number = 0; number < groups.Size(); ++number) {
        switch (groups.Group(number).Status(bands)) {
        case TGroupStatus::Credited: ++counts.credited; break;
        case TGroupStatus::Submitted: ++counts.submitted; break;
        case TGroupStatus::Confirmed: ++counts.claimable; break;
        case TGroupStatus::Needed:
        case TGroupStatus::NotWorked: break;
        }
    }
    counts.submitted += counts.credited;
    counts.claimable += counts.submitted;
    return counts;
}

}  // namespace quorel
