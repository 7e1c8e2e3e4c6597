/*
 * Turns the text of a group list, either a bar-separated table or CSV, into groups of a directory.
 * The two probes judge a text by its first line alone, and the readers then go through the whole
 * of it. Both readers pass their cells to ListedGroup, add the group it returns, and otherwise
 * count the line or row in passedOver unless it is blank. ReadCsvDirectory expects text that
 * LooksLikeCsv accepts, since it reads the header before its handler for broken CSV begins.
 */
#include "chaser/directory/DirectoryText.h"

#include "chaser/Csv.h"
#include "chaser/directory/DirectoryEntry.h"
#include "chaser/record/RecordFields.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace quorel {

namespace {

// Lists are written with CR LF, LF or CR alone: each ends a line.
std::string_view FirstLine(std::string_view text) noexcept
{
    // Without a line end find_first_of gives npos, and substr then takes the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

// Splits a line of the table at its bars.
std::array<std::string_view, 2> ReferenceAndName(std::string_view line) noexcept
{
    const std::size_t bar = line.find('|');
    // A line without a bar is all reference, with an empty name.
    if (bar == std::string_view::npos)
        return {line, {}};
    const std::string_view rest = line.substr(bar + 1);
    // "EU-005|Name|G|G0" gives "EU-005" and "Name"; whatever follows a second bar is dropped.
    return {line.substr(0, bar), rest.substr(0, rest.find('|'))};
}

char SeparatorOf(std::string_view header) noexcept
{
    // A comma anywhere in the header wins over semicolons, and a header with neither is read with
    // commas.
    return header.find(',') == std::string_view::npos && header.find(';') != std::string_view::npos ? ';' : ',';
}

// The place of each wanted column in the header, or -1.
struct TCsvColumns {
    int reference = -1, name = -1, dxcc = -1, status = -1, creditedPercent = -1;
};

TCsvColumns ColumnsOf(const std::vector<std::string_view>& header)
{
    TCsvColumns columns;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string_view name = Trimmed(header[c]);
        int* column = NameIs(name, "REFERENCE")          ? &columns.reference
                      : NameIs(name, "NAME")             ? &columns.name
                      : NameIs(name, "DXCC")             ? &columns.dxcc
                      : NameIs(name, "STATUS")           ? &columns.status
                      : NameIs(name, "CREDITED_PERCENT") ? &columns.creditedPercent
                                                         : nullptr;
        // Where two columns bear the same name, the first one counts.
        if (column && *column < 0)
            *column = static_cast<int>(c);
    }
    return columns;
}

// The columns its first line names.
TCsvColumns HeaderColumns(std::string_view text)
{
    // Only the first line goes to the reader, so an open quote in it cannot run on through the
    // rest of the text.
    const std::string_view line = FirstLine(text);
    TCsvReader reader(line, SeparatorOf(line));
    std::vector<std::string_view> header;
    try {
        reader.Next(header);
    } catch (const EBrokenCsv&) {
        header.clear();  // a quote the first line leaves open: no header of names
    }
    return ColumnsOf(header);
}

}  // namespace

bool LooksLikeTable(std::string_view text) noexcept
{
    const std::string_view line = FirstLine(text);
    // The bar is required as well, so a lone reference does not pass for a table.
    return line.find('|') != std::string_view::npos && ListedReference(ReferenceAndName(line)[0]).has_value();
}

void ReadTableDirectory(std::string_view text, TIotaDirectory& directory, bool latin1)
{
    for (std::size_t at = 0; at < text.size();) {
        // The last line may lack an end: npos becomes the text's size.
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        const std::string_view line = text.substr(at, end - at);
        const auto [reference, name] = ReferenceAndName(line);
        // The three empty cells are the DXCC, status and credited percent, which a table line is
        // not read for.
        if (auto group = ListedGroup({reference, name, {}, {}, {}, latin1}))
            directory.Add(std::move(*group));
        else
            directory.passedOver += !Trimmed(line).empty();
        // Steps over one byte only, so CR LF leaves an empty line between its two bytes; being
        // blank, it is not counted as passed over.
        at = end + 1;
    }
}

bool LooksLikeCsv(std::string_view text)
{
    const TCsvColumns columns = HeaderColumns(text);
    return columns.reference >= 0 && columns.name >= 0;
}

void ReadCsvDirectory(std::string_view text, TIotaDirectory& directory, bool latin1)
{
    TCsvReader reader(text, SeparatorOf(FirstLine(text)));
    std::vector<std::string_view> row;
    reader.Next(row);
    const TCsvColumns columns = ColumnsOf(row);
    const auto cell = [&](int column) -> std::string_view {
        // A column the header lacks, or a row too short to reach it, gives an empty cell.
        return column >= 0 && static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)]
                                                                            : std::string_view();
    };
    try {
        while (reader.Next(row)) {
            // A row of several cells that yields no group is counted even when all are empty; a
            // single blank cell is not.
            if (auto group = ListedGroup({cell(columns.reference), cell(columns.name), cell(columns.dxcc),
                                          cell(columns.status), cell(columns.creditedPercent), latin1}))
                directory.Add(std::move(*group));
            else
                directory.passedOver += row.size() > 1 || !Trimmed(row.front()).empty();
        }
    } catch (const EBrokenCsv& broken) {
        const std::string_view before = text.substr(0, broken.at);
        std::size_t line = 1;
        for (std::size_t i = 0; i < before.size(); ++i)
            line += before[i] == '\n' || (before[i] == '\r' && (i + 1 == before.size() || before[i + 1] != '\n'));
        // Groups from the rows before the break are already in the directory when this is thrown.
        throw EDirectoryError(directory.file + " is not an IOTA directory: its CSV breaks off at line " +
                              std::to_string(line) + ", where a quoted field is never closed.");
    }
}

}  // namespace quorel
