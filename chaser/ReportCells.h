#pragma once

#include "chaser/GroupTally.h"
#include "statistic/QslFilter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The cells of the chaser's tables as the report, its CSV and the Groups window show
// them. For reading (`forCsv` false) dates and times are written out and kinds carry
// their dates; CSV keeps ADIF's forms. Values from the log have their control characters
// shown as "?".

enum class TGroupColumn { Reference, Continent, Status, Qsos, Call, Date, Time, Band, Mode, ConfirmedBy };
inline constexpr std::size_t kGroupColumns = 10;

// A group and its claim, the claim's cells empty for a group without one.
std::string GroupCell(const TGroupTally& groups, const TGroup& group, TGroupColumn column, bool forCsv);
std::vector<std::string> GroupRow(const TGroupTally& groups, const TGroup& group, bool forCsv);

std::vector<std::string> CheckRow(const TCheckEntry& entry, bool forCsv);

std::string_view KindName(TConfirmation kind, bool forCsv);
// The switched-on kinds as TConfirmation bits, and as "card, LoTW" ("nothing" for none).
unsigned KindsOf(const TQslFilter& filter) noexcept;
std::string KindsText(unsigned kinds);
std::string StatusText(TGroupStatus status, bool forCsv);
// "card 2019-06-01, LoTW 2019-05-05" for reading; "card+lotw" for CSV.
std::string ConfirmedBy(const TQso& qso, bool forCsv);
// A value from the log as it may be shown: control characters, which could move a
// terminal's cursor or break a row, become "?".
std::string Shown(std::string_view value);
// YYYYMMDD as YYYY-MM-DD, HHMM[SS] as HH:MM[:SS]; anything else as written.
std::string ShownDate(std::string_view date);
std::string ShownTime(std::string_view time);

}  // namespace quorel
