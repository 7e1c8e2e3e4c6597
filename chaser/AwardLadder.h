#pragma once

#include "chaser/Directory.h"
#include "chaser/GroupTally.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The award's rungs as this table has them, and its date: when the programme changes
// its rules, this table and its date change with them.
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
// submitted, and those claimable besides (confirmed and neither submitted nor credited).
struct TLadderCounts {
    std::size_t credited = 0, submitted = 0, claimable = 0;
};
TLadderCounts LadderCounts(const TGroupTally& groups);

// The groups still missing for a rung: none once it is reached.
inline std::size_t Missing(const TRung& rung, std::size_t count) noexcept
{
    return count >= rung.groups ? 0 : rung.groups - count;
}

}  // namespace quorel
