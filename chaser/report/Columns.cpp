/*
 * Defines the columns of the chaser's tables as data: an entry pairs its headings with lambdas
 * that make a cell's text and, for most group columns, order two rows. Callers take a span of
 * columns and run these functions over their rows. Sorting works on two levels: sortKey packs what
 * it can into 64 bits, and compare settles the ties which that number leaves open. Both must order
 * rows alike, or the result would depend on which one was asked. The group columns read through
 * TGroupRow, which looks up the claim and the directory's entry on demand.
 */
#include "chaser/report/Columns.h"

#include "chaser/record/Band.h"

#include <algorithm>
#include <compare>
#include <tuple>

namespace quorel {

namespace {

// Reduces any three-way comparison to -1, 0 or 1, the form TColumn::compare returns. Text views
// compare byte by byte as unsigned values, which is what lets Packed's numbers agree with them.
// Doubles that cannot be ordered would come out as 0.
template <class T>
int Compare(const T& a, const T& b)
{
    const auto order = a <=> b;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The first `bytes` of a text, as a number that orders as the texts do.
std::uint64_t Packed(std::string_view text, std::size_t bytes)
{
    // The first byte ends up highest, so it weighs most, and a text that is too short is filled
    // with zero bytes: "AB" packed to 4 bytes is 0x41420000. The cast keeps bytes above 0x7F from
    // turning negative. More than 8 bytes would push the first ones out of the number.
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        packed = packed << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return packed;
}

// A text's first seven bytes and its length: the whole of a text of up to seven bytes.
TSortKey TextKey(std::string_view text)
{
    // The length in the low byte tells "A" from "A" followed by a zero byte, which pack alike.
    // "W1AW" gives 0x5731415700000004 and is whole. A text of more than seven bytes gets 8 there,
    // so it sorts after the seven-byte text it begins with, and is marked not whole, so that equal
    // keys go on to compare.
    return {Packed(text, 7) << 8 | std::min<std::size_t>(text.size(), 8), text.size() <= 7};
}

// For columns whose compare looks at nothing but this number: equal keys are then equal rows, and
// compare need not be asked.
TSortKey NumberKey(std::uint64_t number)
{
    return {number, true};
}

// The CSV keeps the date as the log writes it, while reading gets ShownDate's form. A value marked
// TooLong goes to Shown in either form, so that its View is not laid out as if it were a date.
std::string Date(const TLogValue& date, TCellForm form)
{
    return form == TCellForm::Csv || date.TooLong() ? Shown(date) : ShownDate(date.View());
}

// The same choice as Date makes, with ShownTime for reading.
std::string Time(const TLogValue& time, TCellForm form)
{
    return form == TCellForm::Csv || time.TooLong() ? Shown(time) : ShownTime(time.View());
}

using TGroupColumn = TColumn<TGroupRow>;
// The order here is the order shown, and GroupColumns relies on Continent being second when it
// puts the name in. Designated initialisers must follow the order of TColumn's members. Reference
// has neither compare nor sortKey, because the groups already come in its order.
constexpr TGroupColumn kGroupColumns[] = {
    {.header = "Reference",
     .csvName = "reference",
     .sample = "Reference WW",
     .cell = [](const TGroupRow& row, TCellForm) { return Shown(row.group.Reference()); }},
    {.header = "Continent",
     .csvName = "continent",
     .sample = "Continent",
     .cell = [](const TGroupRow& row, TCellForm) { return std::string(ContinentCode(row.group.Continent())); },
     .compare =
         [](const TGroupRow& a, const TGroupRow& b) {
             // Continents are ordered by their index, not by the code shown in the cell; the key
             // uses the same index.
             return Compare(ContinentIndex(a.group.Continent()), ContinentIndex(b.group.Continent()));
         },
     .sortKey = [](const TGroupRow& row) { return NumberKey(ContinentIndex(row.group.Continent())); }},
    {.header = "Status",
     .csvName = "status",
     .sample = "QSL needed",
     .cell = [](const TGroupRow& row, TCellForm form) { return StatusText(row.Status(), form); },
     .compare = [](const TGroupRow& a, const TGroupRow& b) { return Compare(a.Status(), b.Status()); },
     .sortKey = [](const TGroupRow& row) { return NumberKey(static_cast<std::uint64_t>(row.Status())); }},
    {.header = "QSOs",
     .csvName = "qsos",
     .sample = "QSOs",
     .alignRight = true,
     .cell = [](const TGroupRow& row, TCellForm) { return std::to_string(row.group.qsos); },
     .compare = [](const TGroupRow& a, const TGroupRow& b) { return Compare(a.group.qsos, b.group.qsos); },
     .sortKey = [](const TGroupRow& row) { return NumberKey(row.group.qsos); }},
    {.header = "Call",
     .csvName = "call",
     .sample = "WW9WWW/P",
     .cell = [](const TGroupRow& row, TCellForm) { return Shown(row.Claim().call); },
     .compare = [](const TGroupRow& a,
                   const TGroupRow& b) { return Compare(a.Claim().call.View(), b.Claim().call.View()); },
     .sortKey = [](const TGroupRow& row) { return TextKey(row.Claim().call.View()); }},
    {.header = "Date",
     .csvName = "qso_date",
     .sample = "2026-12-31",
     .cell = [](const TGroupRow& row, TCellForm form) { return Date(row.Claim().date, form); },
     .compare =
         [](const TGroupRow& a, const TGroupRow& b) {
             // Sorting by date goes on to the time, so QSOs of one day stand in the order they
             // were made. The Time column compares the time alone.
             return Compare(std::tuple(a.Claim().date.View(), a.Claim().time.View()),
                            std::tuple(b.Claim().date.View(), b.Claim().time.View()));
         },
     .sortKey =
         [](const TGroupRow& row) {
             // The date whole where it is at most eight bytes, and the time where there is one to compare.
             const TQso& claim = row.Claim();
             // Eight bytes hold a date such as "20190601" completely, which leaves no room for a
             // length as in TextKey. A date with a zero byte in it could therefore pack like a
             // shorter one, and is not called whole. Neither is a date with a time beside it,
             // since the time is not in the number: two claims of the same day then go to compare.
             const std::string_view date = claim.date.View();
             return TSortKey{Packed(date, 8),
                             claim.time.Empty() && date.size() <= 8 && date.find('\0') == std::string_view::npos};
         }},
    {.header = "Time",
     .windowHeader = "Time (UTC)",
     .csvName = "time_on",
     .sample = "Time (UTC)",
     .cell = [](const TGroupRow& row, TCellForm form) { return Time(row.Claim().time, form); },
     .compare = [](const TGroupRow& a,
                   const TGroupRow& b) { return Compare(a.Claim().time.View(), b.Claim().time.View()); },
     .sortKey = [](const TGroupRow& row) { return TextKey(row.Claim().time.View()); }},
    {.header = "Band",
     .csvName = "band",
     .sample = "1.25cm",
     .cell = [](const TGroupRow& row, TCellForm) { return Shown(row.Claim().band); },
     .compare =
         [](const TGroupRow& a, const TGroupRow& b) {
             // Ordered by BandOrder rather than as text, where "10m" would stand before "6m". The
             // key takes the same number.
             return Compare(BandOrder(a.Claim().band.View()), BandOrder(b.Claim().band.View()));
         },
     .sortKey = [](const TGroupRow& row) { return NumberKey(BandOrder(row.Claim().band.View())); }},
    {.header = "Mode",
     .csvName = "mode",
     .sample = "MFSK16",
     .cell = [](const TGroupRow& row, TCellForm) { return Shown(row.Claim().mode); },
     .compare = [](const TGroupRow& a,
                   const TGroupRow& b) { return Compare(a.Claim().mode.View(), b.Claim().mode.View()); },
     .sortKey = [](const TGroupRow& row) { return TextKey(row.Claim().mode.View()); }},
    {.header = "Confirmed by",
     .csvName = "confirmed_by",
     .sample = "card 2019-06-01, LoTW 2019-05-05",
     .cell = [](const TGroupRow& row, TCellForm form) { return ConfirmedBy(row.Claim(), form); },
     .compare =
         [](const TGroupRow& a, const TGroupRow& b) {
             // The rank decides first, and the received values break ties in their order in the
             // array. The text of the cell plays no part.
             return Compare(std::tuple(ClaimRank(a.Claim().confirmedBy), a.Claim().received),
                            std::tuple(ClaimRank(b.Claim().confirmedBy), b.Claim().received));
         },
     .sortKey =
         [](const TGroupRow& row) {
             const TQso& claim = row.Claim();
             // The rank fills the upper 32 bits and received[0] the lower: rank 2 with received[0]
             // of 5 gives 8589934597. received[0] has to stay below 2^32, or it would spill into
             // the rank. The key is whole when the other two values are 0; otherwise equal keys
             // leave them to compare.
             return TSortKey{std::uint64_t(ClaimRank(claim.confirmedBy)) << 32 | claim.received[0],
                             claim.received[1] == 0 && claim.received[2] == 0};
         }},
};

// The directory's name of a group, empty where it lists none.
std::string_view NameOf(const TGroupRow& row) noexcept
{
    // The view points into the directory's entry, so it is good for as long as the directory is.
    const TListedGroup* listed = row.Listed();
    return listed ? std::string_view(listed->name) : std::string_view();
}

// Kept apart from kGroupColumns because it is shown only when there is a directory. Names sort by
// their bytes, not by the rules of a language.
const TGroupColumn kNameColumn{
    .header = "Name",
    .csvName = "name",
    .sample = "Isla Inventada Group and Cays",
    .cell = [](const TGroupRow& row, TCellForm) { return std::string(NameOf(row)); },
    .compare = [](const TGroupRow& a, const TGroupRow& b) { return Compare(NameOf(a), NameOf(b)); },
    .sortKey = [](const TGroupRow& row) { return TextKey(NameOf(row)); },
    .utf8 = true};

// A group without a share sorts after every share, so that the rarest come first.
double CreditedOrder(const TGroupRow& row) noexcept
{
    // 1000 lies above any percentage, so groups the directory does not list, and those listed with
    // an empty share, end up together behind a share of 100.
    const TListedGroup* listed = row.Listed();
    return listed && !listed->creditedPercent.Empty() ? listed->creditedValue : 1000.0;
}

// The cell shows the share as the directory writes it, while sorting uses its value. The key
// counts thousandths, with 0.5 added so that the cast rounds to the nearest: 12.345 becomes 12345,
// and a group without a share 1000000.
const TGroupColumn kCreditedColumn{
    .header = "Credited %",
    .csvName = "credited_percent",
    .sample = "Credited %",
    .alignRight = true,
    .cell = [](const TGroupRow& row,
               TCellForm) { return row.Listed() ? std::string(row.Listed()->creditedPercent.View()) : std::string(); },
    .compare = [](const TGroupRow& a, const TGroupRow& b) { return Compare(CreditedOrder(a), CreditedOrder(b)); },
    .sortKey =
        [](const TGroupRow& row) {
            // Shares have at most seven characters: thousandths tell every two apart.
            return NumberKey(static_cast<std::uint64_t>(CreditedOrder(row) * 1000.0 + 0.5));
        }};

// These columns have no csvName, compare or sortKey: the table has no CSV, and its rows stay in
// the order they are given.
constexpr TColumn<TQsoRow> kQsoColumns[] = {
    {.header = "Claim",
     .sample = "Claim",
     .cell = [](const TQsoRow& row, TCellForm) { return std::string(row.claim ? "claim" : ""); }},
    {.header = "Line",
     .sample = "1000000",
     .alignRight = true,
     .cell = [](const TQsoRow& row, TCellForm) { return std::to_string(row.qso.line); }},
    {.header = "Call", .sample = "WW9WWW/P", .cell = [](const TQsoRow& row, TCellForm) { return Shown(row.qso.call); }},
    {.header = "Date",
     .sample = "2026-12-31",
     .cell = [](const TQsoRow& row, TCellForm form) { return Date(row.qso.date, form); }},
    {.header = "Time",
     .windowHeader = "Time (UTC)",
     .sample = "Time (UTC)",
     .cell = [](const TQsoRow& row, TCellForm form) { return Time(row.qso.time, form); }},
    {.header = "Band", .sample = "1.25cm", .cell = [](const TQsoRow& row, TCellForm) { return Shown(row.qso.band); }},
    {.header = "Mode", .sample = "MFSK16", .cell = [](const TQsoRow& row, TCellForm) { return Shown(row.qso.mode); }},
    {.header = "Station",
     .sample = "WW9WWW/P",
     .cell = [](const TQsoRow& row, TCellForm) { return Shown(row.qso.stationCallsign); }},
    {.header = "Confirmed by",
     .sample = "card 2019-06-01, LoTW 2019-05-05",
     .cell = [](const TQsoRow& row, TCellForm form) { return ConfirmedBy(row.qso, form); }},
};

// Used for the text report and for the CSV, where the date alone changes with the form. No column
// has a compare, so the entries keep their own order.
constexpr TColumn<TCheckEntry> kCheckColumns[] = {
    {.header = "Line",
     .csvName = "line",
     .sample = "1000000",
     .alignRight = true,
     .cell = [](const TCheckEntry& e, TCellForm) { return std::to_string(e.line); }},
    {.header = "Call",
     .csvName = "call",
     .sample = "WW9WWW/P",
     .cell = [](const TCheckEntry& e, TCellForm) { return Shown(e.call); }},
    {.header = "Date",
     .csvName = "qso_date",
     .sample = "2026-12-31",
     .cell = [](const TCheckEntry& e, TCellForm form) { return Date(e.date, form); }},
    {.header = "Field",
     .csvName = "field",
     .sample = "<IOTA:7:S>EU-0050",
     .cell = [](const TCheckEntry& e, TCellForm) { return Shown(e.field.View()); }},
    {.header = "Reason",
     .csvName = "reason",
     .sample = "record too long",
     .cell = [](const TCheckEntry& e, TCellForm) { return std::string(ProblemText(e.problem)); }},
    {.header = "Counted",
     .csvName = "counted",
     .sample = "Counted",
     .cell = [](const TCheckEntry& e, TCellForm) { return std::string(e.counted ? "yes" : "no"); }},
    {.header = "Probable",
     .csvName = "probable",
     .sample = "Probable",
     .cell = [](const TCheckEntry& e, TCellForm) { return std::string(e.probable.View()); }},
};

}  // namespace

// One empty QSO, made on first use, stands in for every missing claim, so the reference returned
// is valid either way and the cells need no null check. It is shared by all rows and must stay
// unchanged.
const TQso& TGroupRow::Claim() const noexcept
{
    static const TQso kNoClaim;
    const TQso* claim = groups.ClaimOn(group, bands);
    return claim ? *claim : kNoClaim;
}

// Nothing is remembered between calls: comparing two names searches the directory twice, and
// Credited % may search it more than once for a row.
const TListedGroup* TGroupRow::Listed() const noexcept
{
    return groups.Directory() ? groups.Directory()->Find(group.Reference()) : nullptr;
}

// The spans refer to static storage, so callers may keep them. The longer lists are built once, on
// the first call, whatever directory is given. A column's index depends on the directory: Status
// is at 2 without one and at 3 with one, so look a column up with ColumnOf.
std::span<const TColumn<TGroupRow>> GroupColumns(const TIotaDirectory* directory)
{
    static const std::vector<TGroupColumn> kNamed = [] {
        std::vector<TGroupColumn> columns(std::begin(kGroupColumns), std::end(kGroupColumns));
        // Position 2 is just behind Reference and Continent; a column put before them in
        // kGroupColumns would move the name's place.
        columns.insert(columns.begin() + 2, kNameColumn);
        return columns;
    }();
    static const std::vector<TGroupColumn> kNamedAndRare = [] {
        std::vector<TGroupColumn> columns = kNamed;
        columns.push_back(kCreditedColumn);
        return columns;
    }();
    if (!directory)
        return kGroupColumns;
    // Both choices are vectors of the same type, so the expression names one of the statics and
    // the span does not point to a temporary copy.
    return directory->GivesCreditedPercent() ? kNamedAndRare : kNamed;
}

std::span<const TColumn<TQsoRow>> QsoColumns() noexcept
{
    return kQsoColumns;
}

std::span<const TColumn<TCheckEntry>> CheckColumns() noexcept
{
    return kCheckColumns;
}

}  // namespace quorel
