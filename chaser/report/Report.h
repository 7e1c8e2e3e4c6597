#pragma once

#include "chaser/GroupTally.h"
#include "chaser/report/AwardLadder.h"
#include "chaser/report/YearFigures.h"
#include "platform/TextSink.h"
#include "statistic/QslSwitches.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// "IOTA directory iota.tbl: 1200 groups, of 2026-03-01".
std::string DirectoryText(const TIotaDirectory& directory);

// The chaser's report for reading: a table per continent and in total, a line per group
// with its claim QSO, and the IOTA fields to check. `kinds` are the switched-on kinds of
// confirmation (TConfirmation bits); `eol` ends each line.
void WriteReport(TTextSink& out, const TGroupTally& groups, std::string_view log, unsigned kinds, std::string_view eol);
// The award's ladder, for reading: each rung with the groups it takes and how many are
// still missing, counted from the groups credited, credited or submitted, and claimable,
// on all bands, HF and VHF/UHF; then the groups worked, confirmed and credited by year.
void WriteProgress(TTextSink& out, const TGroupTally& groups, std::string_view log, unsigned kinds,
                   std::string_view eol);
// The same as CSV: the ladder's rows for each choice of bands, an empty line, the years'.
void WriteProgressCsv(TTextSink& out, const TGroupTally& groups);
// "HF: 3 groups credited, 5 credited or submitted, 9 claimable".
std::string LadderSummary(TBands bands, const TLadderCounts& counts);
// What the per-year figures leave out, for a line under them.
std::string UndatedText(const TYearRow& undated);
// The IOTA fields to check alone, for reading.
void WriteCheckList(TTextSink& out, const TGroupTally& groups, std::string_view eol);

// The groups, and the IOTA fields to check, as CSV (RFC 4180: a header row, fields
// quoted where they must be, CR LF after each row).
void WriteGroupsCsv(TTextSink& out, const TGroupTally& groups);
// Only the groups given, in that order, with their status and claim on `bands` (what the
// Groups window shows).
void WriteGroupsCsv(TTextSink& out, const TGroupTally& groups, const std::vector<const TGroup*>& rows,
                    TBands bands = TBands::All);
void WriteCheckListCsv(TTextSink& out, const TGroupTally& groups);
// Every IOTA field to check of a log, past the tally's CheckListLimit too: the log is read
// again and each row written as it is found, so memory stays bounded.
void WriteCheckListCsv(TTextSink& out, const std::string& log, const TQslSwitches& switches,
                       const TIotaDirectory* directory);

}  // namespace quorel
