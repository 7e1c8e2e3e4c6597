#pragma once

#include "chaser/CheckList.h"
#include "chaser/GroupTally.h"
#include "chaser/report/ReportCells.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

struct TSortKey {
    std::uint64_t value = 0;
    bool whole = true;
};

// A column of one of the chaser's tables, as the report, its CSV and the Groups window
// all show it: adding a column is one entry in its table's list, with its cell.
template <class Row>
struct TColumn {
    std::string_view header;        // the report's, and the window's unless it has its own
    std::string_view windowHeader;  // where the window says more ("Time (UTC)"), or empty
    std::string_view csvName;       // empty for a table without a CSV
    std::string_view sample;        // the widest text it usually shows: the window's first width
    bool alignRight = false;        // numbers
    std::string (*cell)(const Row&, TCellForm) = nullptr;
    // Orders two rows by what the column shows, without making its text (a log of junk
    // may hold hundreds of thousands of groups): below 0, 0 or above. Null where the rows'
    // own order is the column's (the groups come in the references' order).
    int (*compare)(const Row&, const Row&) = nullptr;
    // A number that orders rows as `compare` does where two numbers differ: sorting
    // hundreds of thousands of rows compares these, kept side by side, and asks `compare`
    // only where they are equal and one of them is not the whole of what it compares.
    TSortKey (*sortKey)(const Row&) = nullptr;
    bool utf8 = false;  // its cells are UTF-8 (a directory's names), not the log's bytes

    std::string_view WindowHeader() const noexcept { return windowHeader.empty() ? header : windowHeader; }
};

// A group of the tally, with its status and claim on the bands chosen.
struct TGroupRow {
    const TGroupTally& groups;
    const TGroup& group;
    TBands bands = TBands::All;

    TGroupStatus Status() const noexcept { return group.Status(bands); }
    // The claim QSO, or an empty one (whose cells are all empty) for a group without one.
    const TQso& Claim() const noexcept;
    // The group as the tally's directory lists it, or null.
    const TListedGroup* Listed() const noexcept;
};

// A QSO of a group, and whether it is the group's claim.
struct TQsoRow {
    const TQso& qso;
    bool claim = false;
};

// The groups' columns: with a directory, its names too (after the continent), and where it
// gives them, the shares of chasers credited (last).
std::span<const TColumn<TGroupRow>> GroupColumns(const TIotaDirectory* directory = nullptr);
std::span<const TColumn<TQsoRow>> QsoColumns() noexcept;
std::span<const TColumn<TCheckEntry>> CheckColumns() noexcept;

// A row's cells, column by column.
template <class Row>
std::vector<std::string> Cells(std::span<const TColumn<Row>> columns, const Row& row, TCellForm form)
{
    std::vector<std::string> cells;
    cells.reserve(columns.size());
    for (const TColumn<Row>& column : columns)
        cells.push_back(column.cell(row, form));
    return cells;
}

// The headers of a table, for the report or for its CSV.
template <class Row>
std::vector<std::string> Headers(std::span<const TColumn<Row>> columns, TCellForm form)
{
    std::vector<std::string> headers;
    for (const TColumn<Row>& column : columns)
        headers.emplace_back(form == TCellForm::Csv ? column.csvName : column.header);
    return headers;
}

// The place of the column with that CSV name, or -1.
template <class Row>
int ColumnOf(std::span<const TColumn<Row>> columns, std::string_view csvName) noexcept
{
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].csvName == csvName)
            return static_cast<int>(c);
    return -1;
}

}  // namespace quorel
