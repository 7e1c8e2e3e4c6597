/*
 * Turns groups, their claims and check entries into the text of table cells, in a form for reading
 * or, with forCsv, for CSV. GroupRow asks GroupCell for each column in turn, while CheckRow builds
 * its cells itself. Both lean on the same small formatters, which keep no state between calls.
 */
#include "chaser/ReportCells.h"

#include "platform/Ascii.h"

#include <algorithm>

namespace quorel {

// Each control byte becomes one '?', so a line end within a value cannot break a row. Bytes from
// 0x80 up pass unchanged; the cast to unsigned keeps them from comparing as negative.
std::string Shown(std::string_view value)
{
    std::string shown(value);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return shown;
}

std::string ShownDate(std::string_view date)
{
    // Only the form is tested, not the calendar: 20240131 gives 2024-01-31, and 20241399 would
    // give 2024-13-99.
    if (date.size() != 8 || !std::all_of(date.begin(), date.end(), AsciiDigit))
        return Shown(date);
    return std::string(date.substr(0, 4)) + "-" + std::string(date.substr(4, 2)) + "-" + std::string(date.substr(6));
}

std::string ShownTime(std::string_view time)
{
    if ((time.size() != 4 && time.size() != 6) || !std::all_of(time.begin(), time.end(), AsciiDigit))
        return Shown(time);
    std::string shown = std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2, 2));
    if (time.size() == 6)
        shown += ":" + std::string(time.substr(4));
    return shown;
}

std::string_view KindName(TConfirmation kind, bool forCsv)
{
    switch (kind) {
    case kByCard: return "card";
    case kByLotw: return forCsv ? "lotw" : "LoTW";
    case kByEqsl: return forCsv ? "eqsl" : "eQSL";
    }
    // Reached when `kind` is not exactly one of the three bits, so callers pass one kind at a
    // time.
    return {};
}

unsigned KindsOf(const TQslFilter& filter) noexcept
{
    return (filter.Paper() ? kByCard : 0u) | (filter.Lotw() ? kByLotw : 0u) | (filter.Eqsl() ? kByEqsl : 0u);
}

std::string KindsText(unsigned kinds)
{
    std::string text;
    for (const TConfirmation kind : kConfirmations) {
        if ((kinds & kind) == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += KindName(kind, false);
    }
    return text.empty() ? std::string("nothing") : text;
}

std::string StatusText(TGroupStatus status, bool forCsv)
{
    switch (status) {
    case TGroupStatus::Credited: return "credited";
    case TGroupStatus::Confirmed: return "confirmed";
    case TGroupStatus::Needed: return forCsv ? "needed" : "QSL needed";
    }
    return {};
}

std::string ConfirmedBy(const TQso& qso, bool forCsv)
{
    std::string text;
    // `k` indexes both arrays, so `received` must keep the order of kConfirmations.
    for (std::size_t k = 0; k < kConfirmations.size(); ++k) {
        if ((qso.confirmedBy & kConfirmations[k]) == 0)
            continue;
        // The plus keeps commas out of the CSV cell: "card+lotw".
        if (!text.empty())
            text += forCsv ? "+" : ", ";
        text += KindName(kConfirmations[k], forCsv);
        // A date of 0 means none was given. Otherwise the number turns back into its digits:
        // 20240131 gives "LoTW 2024-01-31".
        if (!forCsv && qso.received[k] != 0)
            text += " " + ShownDate(std::to_string(qso.received[k]));
    }
    return text;
}

std::string GroupCell(const TGroupTally& groups, const TGroup& group, TGroupColumn column, bool forCsv)
{
    switch (column) {
    case TGroupColumn::Reference: return Shown(group.Reference());
    case TGroupColumn::Continent: return std::string(ContinentCode(group.Continent()));
    case TGroupColumn::Status: return StatusText(group.Status(), forCsv);
    case TGroupColumn::Qsos: return std::to_string(group.qsos);
    default: break;
    }
    // Claim looks up by number without checking the status, so unconfirmed groups must leave here
    // with an empty cell.
    if (!group.confirmed)
        return {};
    const TQso& claim = groups.Claim(group);
    switch (column) {
    case TGroupColumn::Call: return Shown(claim.call.View());
    case TGroupColumn::Date: return forCsv ? Shown(claim.date.View()) : ShownDate(claim.date.View());
    case TGroupColumn::Time: return forCsv ? Shown(claim.time.View()) : ShownTime(claim.time.View());
    case TGroupColumn::Band: return Shown(claim.band.View());
    case TGroupColumn::Mode: return Shown(claim.mode.View());
    case TGroupColumn::ConfirmedBy: return ConfirmedBy(claim, forCsv);
    default: return {};
    }
}

std::vector<std::string> GroupRow(const TGroupTally& groups, const TGroup& group, bool forCsv)
{
    std::vector<std::string> row;
    row.reserve(kGroupColumns);
    // The cast needs the enumerators of TGroupColumn to run from 0 without gaps, in the order of
    // the columns.
    for (std::size_t c = 0; c < kGroupColumns; ++c)
        row.push_back(GroupCell(groups, group, static_cast<TGroupColumn>(c), forCsv));
    return row;
}

std::vector<std::string> CheckRow(const TCheckEntry& entry, bool forCsv)
{
    // Cells are known by position alone, so their order here is the order of the columns.
    return {std::to_string(entry.line),
            Shown(entry.call.View()),
            forCsv ? Shown(entry.date.View()) : ShownDate(entry.date.View()),
            Shown(entry.field.View()),
            std::string(ProblemText(entry.problem)),
            entry.counted ? "yes" : "no",
            std::string(entry.probable.View())};
}

}  // namespace quorel
