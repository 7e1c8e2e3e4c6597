#pragma once

#include "chaser/GroupTally.h"
#include "chaser/directory/Directory.h"
#include "chaser/report/Columns.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The award's rungs as this table has them, from the IOTA programme's published rules
// for its certificates, plaques, trophy and Honour Roll as they stood on this date: when
// the programme changes its rules, this table and its date change with them.
inline constexpr std::string_view kAwardRulesDate = "2026-12-17";

struct TRung {
    std::string name;  // "Certificate 100", "Plaque", "Plaque 775", "Trophy", "Honour Roll"
    std::size_t groups = 0;
};

// The rungs in the order of the groups they take: certificates at 100, 200 ... 1100, the
// plaque at 750 and its steps of 25, the trophy at 1000; with a directory, the Honour
// Roll at half of its numbered groups (provisional and deleted groups left out).
std::vector<TRung> AwardLadder(const TIotaDirectory* directory);

// The groups that count towards a rung, three ways: those credited, those credited or
// submitted, and those claimable besides (confirmed and neither submitted nor credited);
// on all bands or on a category's, as the award counts HF and VHF/UHF apart.
struct TLadderCounts {
    std::size_t credited = 0, submitted = 0, claimable = 0;
};
TLadderCounts LadderCounts(const TGroupTally& groups, TBands bands = TBands::All);

// The groups still missing for a rung: none once it is reached.
inline std::size_t Missing(const TRung& rung, std::size_t count) noexcept
{
    return count >= rung.groups ? 0 : rung.groups - count;
}

// A rung as its table shows it, with the counts it is measured by.
struct TRungRow {
    const TRung& rung;
    const TLadderCounts& counts;
};

// The ladder's columns, the same in the report, its CSV and the window: the rung, the
// groups it takes, and for each count the groups still missing ("reached" for none, 0 in
// the CSV).
std::span<const TColumn<TRungRow>> LadderColumns() noexcept;
// Which count a column of LadderColumns measures by, or null for the rung's own columns.
using TCountOf = std::size_t TLadderCounts::*;
TCountOf LadderCountOf(std::size_t column) noexcept;

}  // namespace quorel
