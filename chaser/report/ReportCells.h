#pragma once

#include "chaser/GroupTally.h"
#include "chaser/record/LogValue.h"
#include "statistic/QslSwitches.h"

#include <string>
#include <string_view>

namespace quorel {

// How a cell of the chaser's tables is written: for reading (the report and the Groups
// window: dates and times written out, kinds with their dates) or for CSV (ADIF's forms).
// Values from the log have their control characters shown as "?" in both.
enum class TCellForm { Reading, Csv };

// "1 group", "2 groups"; `many` where the plural is not `one` and "s".
std::string Counted(std::size_t count, std::string_view one, std::string_view many = {});

std::string_view KindName(TConfirmation kind, TCellForm form);
// The switched-on kinds as TConfirmation bits, and as "card, LoTW" ("nothing" for none).
unsigned KindsOf(const TQslSwitches& switches) noexcept;
std::string KindsText(unsigned kinds);
std::string StatusText(TGroupStatus status, TCellForm form);
// "card 2019-06-01, LoTW 2019-05-05" for reading; "card+lotw" for CSV.
std::string ConfirmedBy(const TQso& qso, TCellForm form);
// A value from the log as it may be shown: control characters, which could move a
// terminal's cursor or break a row, become "?".
std::string Shown(std::string_view value);
// The same, followed by " [too long]" where the log's value was longer than is kept.
std::string Shown(const TLogValue& value);
// YYYYMMDD as YYYY-MM-DD, HHMM[SS] as HH:MM[:SS]; anything else as written.
std::string ShownDate(std::string_view date);
std::string ShownTime(std::string_view time);

}  // namespace quorel
