/*
 * Writes the tally as text for reading and as CSV. Text tables pass through WriteColumns, which
 * turns the chaser's columns into rows of strings, and WriteTable, which measures and pads them;
 * CSV rows are made from the same columns and go through WriteCsvRow. Output goes straight to the
 * sink piece by piece, so a failure midway leaves what was already written. The list of fields to
 * check can come from the tally or, as CSV, from a new reading of the log.
 */
#include "chaser/report/Report.h"

#include "chaser/Csv.h"
#include "chaser/report/AwardLadder.h"
#include "chaser/report/Columns.h"
#include "chaser/report/YearFigures.h"
#include "platform/Utf8.h"
#include "statistic/AdifScan.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorel {

namespace {

using TRow = std::vector<std::string>;

// CSV rows end in CR LF whatever line end the text report is given.
constexpr std::string_view kCsvEnd = "\r\n";

void WriteLine(TTextSink& out, std::string_view line, std::string_view eol)
{
    out.Write(line);
    out.Write(eol);
}

// A directory's names are cut to this many characters for reading: a list's longest real
// name is about 85, and one such name, or a hostile megabyte of one, would otherwise pad
// every row of the table to its width. The CSV keeps them whole.
constexpr std::size_t kNameWidth = 40;

// The defaults describe a left-aligned column measured in bytes, so a layout entry of {} is plain
// text and {true} a number.
struct TTextColumn {
    bool alignRight = false;
    bool utf8 = false;  // a directory's name: its width is its characters', not its bytes', up to kNameWidth
};

// "Åland" is 6 bytes in UTF-8 but 5 characters, and padding by bytes would shift the columns after
// it. The loop ends because NextCodePoint moves i forward. It counts code points, so a combining
// mark counts as a character of its own.
std::size_t Width(std::string_view cell, const TTextColumn& column) noexcept
{
    if (!column.utf8)
        return cell.size();
    std::size_t characters = 0;
    for (std::size_t i = 0; i < cell.size(); ++characters)
        NextCodePoint(cell, i);
    return characters;
}

// A name longer than kNameWidth characters, cut to end in "...".
void FitName(std::string& cell)
{
    if (Width(cell, {false, true}) <= kNameWidth)
        return;
    // 37 characters are kept and three dots added, which makes exactly 40. i is a byte offset that
    // moves by whole characters, so the cut cannot split one. The check above ensures that there
    // are 37 to step over.
    std::size_t i = 0;
    for (std::size_t characters = 0; characters < kNameWidth - 3; ++characters)
        NextCodePoint(cell, i);
    cell.replace(i, std::string::npos, "...");
}

// Columns padded to their widest cell, numbers to the right; the last column unpadded.
// Rows are made twice, once for the widths and once to be written, rather than kept: a
// log of junk may have hundreds of thousands of groups.
template <class MakeRow>
void WriteTable(TTextSink& out, std::size_t rows, MakeRow&& makeRow, const std::vector<TTextColumn>& columns,
                std::string_view eol)
{
    // Both passes take their rows from here, so a name is measured as it will be written. Names
    // are cut before the widths are taken, which is what bounds the width of their column. A row
    // may not have more cells than there are columns, since each cell looks up its column by
    // index.
    const auto fitted = [&](std::size_t r) {
        TRow row = makeRow(r);
        for (std::size_t c = 0; c < row.size(); ++c)
            if (columns[c].utf8)
                FitName(row[c]);
        return row;
    };
    // First pass: the widest cell of each column, the header row included.
    std::vector<std::size_t> widths(columns.size(), 0);
    for (std::size_t r = 0; r < rows; ++r) {
        const TRow row = fitted(r);
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Width(row[c], columns[c]));
    }
    std::string line;
    for (std::size_t r = 0; r < rows; ++r) {
        const TRow row = fitted(r);
        line.clear();
        for (std::size_t c = 0; c < row.size(); ++c) {
            // This is unsigned, so makeRow must give the same row for the same r in both passes: a
            // cell wider the second time would make the padding wrap round to a huge number.
            const std::size_t padding = widths[c] - Width(row[c], columns[c]);
            if (c > 0)
                line += "  ";
            if (columns[c].alignRight)
                line.append(padding, ' ');
            line += row[c];
            if (!columns[c].alignRight && c + 1 < row.size())
                line.append(padding, ' ');
        }
        // Empty cells at the end of a row leave separators and padding behind them, which are
        // removed here. For a row of nothing but blanks find_last_not_of gives npos, and npos + 1
        // is 0, so the whole line is cleared.
        line.erase(line.find_last_not_of(' ') + 1);
        WriteLine(out, line, eol);
    }
}

// A table of the chaser's columns, its header first.
template <class Row, class RowAt>
void WriteColumns(TTextSink& out, std::span<const TColumn<Row>> columns, std::size_t rows, RowAt&& rowAt,
                  std::string_view eol)
{
    // The layout takes its entries in the order of the columns, because WriteTable matches cells
    // to it by index.
    std::vector<TTextColumn> layout;
    for (const TColumn<Row>& column : columns)
        layout.push_back({column.alignRight, column.utf8});
    const TRow header = Headers(columns, TCellForm::Reading);
    // Row 0 is the header and row r is the caller's row r - 1, hence rows + 1. rowAt is called
    // twice for each row and may return a temporary, since Cells has made its strings before that
    // is gone.
    WriteTable(
        out, rows + 1,
        [&](std::size_t r) { return r == 0 ? header : Cells(columns, rowAt(r - 1), TCellForm::Reading); }, layout, eol);
}

// notWorked has to match the header and layout given to WriteTable: a sixth cell without its
// layout entry would be looked up past the end.
TRow CountsRow(std::string name, const TGroupCounts& counts, bool notWorked)
{
    TRow row{std::move(name), std::to_string(counts.worked), std::to_string(counts.confirmed),
             std::to_string(counts.credited), std::to_string(counts.needed)};
    if (notWorked)
        row.push_back(std::to_string(counts.notWorked));
    return row;
}

// Line ends and other control characters in a value are shown as "?".
void WriteCsvRow(TTextSink& out, const TRow& row)
{
    // Every value passes through Shown first, headers and directory names included, so no value
    // can break its row over two lines. The row is then put together with its line end and written
    // in one call.
    TRow shown;
    shown.reserve(row.size());
    for (const std::string& value : row)
        shown.push_back(Shown(value));
    out.Write(CsvLine(shown) += kCsvEnd);
}

}  // namespace

// The count of entries passed over and the date are left out when there are none, so the shortest
// form is the file and its number of groups.
std::string DirectoryText(const TIotaDirectory& directory)
{
    return "IOTA directory " + Shown(directory.file) + ": " + Counted(directory.Size(), "group") +
           (directory.passedOver == 0
                ? std::string()
                : ", " + Counted(directory.passedOver, "entry", "entries") + " without a reference passed over") +
           (directory.date.empty() ? std::string() : ", of " + directory.date);
}

void WriteProgress(TTextSink& out, const TGroupTally& groups, std::string_view log, unsigned kinds,
                   std::string_view eol)
{
    WriteLine(out, "IOTA award progress of " + Shown(log) + ", confirmed by " + KindsText(kinds), eol);
    if (groups.Directory())
        WriteLine(out, DirectoryText(*groups.Directory()), eol);
    WriteLine(out, "Awards as the programme's rules stood on " + std::string(kAwardRulesDate) + ": check its own.",
              eol);
    // The rungs are the same for every choice of bands, so they are made once; the counts are
    // taken anew for each choice. The directory may be null here.
    const std::vector<TRung> ladder = AwardLadder(groups.Directory());
    for (const TBands bands : BandChoices) {
        out.Write(eol);
        const TLadderCounts counts = LadderCounts(groups, bands);
        WriteLine(out, LadderSummary(bands, counts) + "; groups still missing for each award:", eol);
        WriteColumns(
            out, LadderColumns(), ladder.size(),
            [&](std::size_t r) {
                return TRungRow{ladder[r], counts};
            },
            eol);
    }
    out.Write(eol);
    const TYearFigures years = YearFigures(groups);
    // Without a dated QSO there is no table to write, and the text ends with this line.
    if (years.years.empty()) {
        WriteLine(out, "Groups by year: no QSO with a date.", eol);
        return;
    }
    WriteLine(out, "Groups by the end of each year, each from the date of the QSO that first gave it the status:", eol);
    // The lambda's return type is spelled out because a deduced one would copy each year's row.
    WriteColumns(
        out, YearColumns(), years.years.size(), [&](std::size_t r) -> const TYearRow& { return years.years[r]; }, eol);
    if (years.HasUndated())
        WriteLine(out, UndatedText(years.undated), eol);
}

// Puts two tables in one file, the ladder and then the years, with an empty line between them.
// Each has its own header and number of columns, so a program reading it has to split the file at
// that line.
void WriteProgressCsv(TTextSink& out, const TGroupTally& groups)
{
    const std::vector<TRung> ladder = AwardLadder(groups.Directory());
    TRow header = Headers(LadderColumns(), TCellForm::Csv);
    // The ladder's columns do not know the bands, so a column for them is put in front here and
    // filled in front of each row below. The two insertions belong together.
    header.insert(header.begin(), "bands");
    WriteCsvRow(out, header);
    for (const TBands bands : BandChoices) {
        const TLadderCounts counts = LadderCounts(groups, bands);
        for (const TRung& rung : ladder) {
            TRow row = Cells(LadderColumns(), TRungRow{rung, counts}, TCellForm::Csv);
            row.insert(row.begin(), std::string(BandsCsvName(bands)));
            WriteCsvRow(out, row);
        }
    }
    out.Write(kCsvEnd);
    const TYearFigures years = YearFigures(groups);
    WriteCsvRow(out, Headers(YearColumns(), TCellForm::Csv));
    for (const TYearRow& row : years.years)
        WriteCsvRow(out, Cells(YearColumns(), row, TCellForm::Csv));
    if (years.HasUndated()) {
        TRow row = Cells(YearColumns(), years.undated, TCellForm::Csv);
        // The undated counts use the years' columns, with this word in place of the first cell, so
        // that the row has as many cells as the others.
        row.front() = "undated";
        WriteCsvRow(out, row);
    }
}

// counts.submitted is printed as "credited or submitted" without a sum being made here, so it has
// to include the credited groups already.
std::string LadderSummary(TBands bands, const TLadderCounts& counts)
{
    return std::string(BandsName(bands)) + ": " + Counted(counts.credited, "group") + " credited, " +
           std::to_string(counts.submitted) + " credited or submitted, " + std::to_string(counts.claimable) +
           " claimable";
}

std::string UndatedText(const TYearRow& undated)
{
    return "Without a date, so in no year: " + std::to_string(undated.worked) + " worked, " +
           std::to_string(undated.confirmed) + " confirmed, " + std::to_string(undated.credited) + " credited.";
}

void WriteReport(TTextSink& out, const TGroupTally& groups, std::string_view log, unsigned kinds, std::string_view eol)
{
    WriteLine(out, "IOTA groups of " + Shown(log) + ", confirmed by " + KindsText(kinds), eol);
    const TIotaDirectory* directory = groups.Directory();
    if (directory)
        WriteLine(out, DirectoryText(*directory), eol);
    out.Write(eol);
    TRow countsHeader{"Continent", "Worked", "Confirmed", "Credited", "QSL needed"};
    // The continent is aligned left and the counts right. The header and the layout must grow
    // together, as they do below when a directory makes "Not worked" known.
    std::vector<TTextColumn> layout{{}, {true}, {true}, {true}, {true}};
    if (directory) {
        countsHeader.push_back("Not worked");
        layout.push_back({true});
    }
    // One row for each continent, plus the header and the total: row 0 is the header, row r up to
    // the number of continents is AllContinents[r - 1], and the last is the total.
    WriteTable(
        out, AllContinents.size() + 2,
        [&](std::size_t r) {
            if (r == 0)
                return countsHeader;
            if (r <= AllContinents.size())
                return CountsRow(std::string(ContinentName(AllContinents[r - 1])), groups.Counts(AllContinents[r - 1]),
                                 directory);
            return CountsRow("Total", groups.Total(), directory);
        },
        layout, eol);
    out.Write(eol);

    // Holds pointers to the tally's groups in the order they are to be shown. The rows made from
    // them leave the bands at their default, so status and claim are those on all bands.
    const std::vector<const TGroup*> sorted = groups.Sorted();
    if (sorted.empty())
        WriteLine(out, "No IOTA group worked.", eol);
    else
        WriteColumns(
            out, GroupColumns(groups.Directory()), sorted.size(),
            [&](std::size_t r) {
                return TGroupRow{groups, *sorted[r]};
            },
            eol);
    out.Write(eol);
    WriteCheckList(out, groups, eol);
}

// Writes the entries the tally kept, then how many more it left out, so that a shortened list is
// not taken for the whole.
void WriteCheckList(TTextSink& out, const TGroupTally& groups, std::string_view eol)
{
    if (groups.CheckList().empty()) {
        WriteLine(out, "IOTA fields to check: none.", eol);
        return;
    }
    WriteLine(out, "IOTA fields to check", eol);
    WriteColumns(
        out, CheckColumns(), groups.CheckList().size(),
        [&](std::size_t r) -> const TCheckEntry& { return groups.CheckList()[r]; }, eol);
    if (groups.CheckListLeftOut() > 0)
        WriteLine(out, "... and " + std::to_string(groups.CheckListLeftOut()) + " more, not listed.", eol);
}

// Writes all the tally's groups in its sorted order, through the overload below.
void WriteGroupsCsv(TTextSink& out, const TGroupTally& groups)
{
    WriteGroupsCsv(out, groups, groups.Sorted());
}

// The rows are written in the caller's order, which may be a selection or sorted by another
// column. Each pointer must be to a group of this tally, not null, as its claim is looked up
// there; bands decides the status and claim shown.
void WriteGroupsCsv(TTextSink& out, const TGroupTally& groups, const std::vector<const TGroup*>& rows, TBands bands)
{
    const auto columns = GroupColumns(groups.Directory());
    WriteCsvRow(out, Headers(columns, TCellForm::Csv));
    for (const TGroup* group : rows)
        WriteCsvRow(out, Cells(columns, TGroupRow{groups, *group, bands}, TCellForm::Csv));
}

namespace {

// Turns records into CSV rows while the log is being read and keeps none of them, so memory does
// not grow with the number of entries. It holds a reference to the sink and a pointer to the
// directory, and both must outlive the reading.
class TCheckCsvWriter final : public TRecordSink {
public:
    TCheckCsvWriter(TTextSink& out, const TIotaDirectory* directory) : out_(out), directory_(directory) {}

    void RecordScanned(const TScannedRecord& record) override
    {
        // The callback runs once for each entry CheckRecord reports, so one record can give
        // several rows or none.
        CheckRecord(record, ReadRecordFields(record.text), directory_, [this](const TCheckEntry& entry) {
            WriteCsvRow(out_, Cells(CheckColumns(), entry, TCellForm::Csv));
        });
    }

private:
    TTextSink& out_;
    const TIotaDirectory* directory_;
};

}  // namespace

// Writes the entries the tally kept; the number left out is not mentioned in the CSV.
void WriteCheckListCsv(TTextSink& out, const TGroupTally& groups)
{
    WriteCsvRow(out, Headers(CheckColumns(), TCellForm::Csv));
    for (const TCheckEntry& entry : groups.CheckList())
        WriteCsvRow(out, Cells(CheckColumns(), entry, TCellForm::Csv));
}

// Reads the log again instead of using a tally, so its rows are not held to the entries a tally
// keeps. The header goes out before reading starts: a log with nothing to check still gives a
// header, and if ReadRecords throws, the header and the rows so far are already written.
void WriteCheckListCsv(TTextSink& out, const std::string& log, const TQslSwitches& switches,
                       const TIotaDirectory* directory)
{
    WriteCsvRow(out, Headers(CheckColumns(), TCellForm::Csv));
    TCheckCsvWriter writer(out, directory);
    ReadRecords(log, switches, writer);
}

}  // namespace quorel
