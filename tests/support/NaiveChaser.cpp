/*
 * Works out a log's award figures, and the claims file they lead to, by plain copies, regular
 * expressions and maps, as a model to hold the engine's results against. Figures does the reading:
 * it cuts the bytes at the end mark, passes the header, splits the rest at <EOR> and takes each
 * record with an IOTA tag through the checks, progress, group status and best claim. After the
 * last record it turns its maps into rows. NaiveFigures and NaiveClaims are two ways into that
 * pass, and NaiveClaimRecords writes out what NaiveClaims found.
 */
#include "tests/support/NaiveChaser.h"

#include "chaser/record/Band.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <tuple>

namespace quorel::test {

namespace {

// Changes ASCII letters only and keeps the length, so an offset found in the upper-case copy also
// holds in the original text. The code below relies on that for record bounds and tag positions.
std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    return s;
}

// The mark must already be in upper case, since only the text is converted.
std::size_t FindNoCase(const std::string& text, const std::string& upperMark, std::size_t from = 0)
{
    return Upper(text).find(upperMark, from);
}

// Keeps a field both as read and as written. The length stays text because "06" and "6" are judged
// differently, and `at` is the offset of the "<" within the record. A value that runs past the
// record is held cut short.
struct TField {
    std::string name;  // upper case
    std::string lengthText;
    bool typed = false;
    std::string value, written;
    std::size_t at = 0;
};

std::vector<TField> Fields(const std::string& record)
{
    static const std::regex kTag("<([^<>:]+):([0-9]+)(:[^<>]*)?>");
    std::vector<TField> fields;
    std::smatch match;
    // The search resumes behind each value, so what looks like a tag inside one is not a field:
    // <COMMENT:9><CALL:2>x yields COMMENT alone. Tags without a length, such as <EOR>, do not
    // match.
    for (auto from = record.cbegin(); std::regex_search(from, record.cend(), match, kTag);) {
        TField field;
        field.name = Upper(match[1]);
        field.lengthText = match[2];
        field.typed = match[3].matched;
        field.at = static_cast<std::size_t>(match[0].first - record.cbegin());
        const std::size_t valueAt = field.at + static_cast<std::size_t>(match.length(0));
        std::size_t length = 0;
        // Capping at the record's size after each digit keeps a long row of digits from
        // overflowing. In a record of 100 bytes, "99999" goes 9, 99, 100, 100, 100.
        for (const char digit : field.lengthText)
            length = std::min<std::size_t>(length * 10 + static_cast<std::size_t>(digit - '0'), record.size());
        field.value = record.substr(valueAt, length);
        field.written = record.substr(field.at, valueAt + field.value.size() - field.at);
        fields.push_back(field);
        from = record.cbegin() + static_cast<std::ptrdiff_t>(valueAt + field.value.size());
    }
    return fields;
}

std::string Trim(std::string text)
{
    // For text of blanks alone the first erase empties it; the second then finds npos, and npos +
    // 1 is 0, which is a valid place to erase from.
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

// The value of the first field of a name, without blanks around it.
std::string First(const std::vector<TField>& fields, const std::string& name)
{
    // The first field of the name decides even when its value is blank; later ones are not
    // consulted.
    for (const TField& field : fields)
        if (field.name == name)
            return Trim(field.value);
    return {};
}

const std::vector<std::string> kCodes{"AF", "AN", "AS", "EU", "NA", "OC", "SA"};

bool IsContinent(const std::string& code)
{
    return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

// Suggests the reference a miswritten value most likely meant: "eu 5" gives "EU-005" and "EU-0012"
// gives "EU-012". An unknown continent or the number 0 gives nothing. At most three digits reach
// the conversion, so stoi stays in range.
std::string Probable(const std::string& value)
{
    static const std::regex kPlain("^ *([A-Za-z]{2})[- ]*0*([0-9]{1,3}) *$");
    std::smatch match;
    if (!std::regex_match(value, match, kPlain) || !IsContinent(Upper(match[1])) || std::stoi(match[2]) == 0)
        return {};
    return Upper(match[1]) + "-" + std::string(3 - match.length(2), '0') + std::string(match[2]);
}

// Returns the first reason that applies, or an empty text for a well-formed field, so the order of
// the tests decides what is reported. <IOTA:6:S>EU-005 is listed for its type indicator, and a
// length written "06" counts as a wrong length.
std::string Reason(const TField& field)
{
    static const std::regex kWellFormed("^[A-Za-z]{2}-[0-9]{3}$");
    if (field.typed)
        return "type indicator";
    if (field.lengthText != "6" || field.value.size() != 6)
        return "length";
    if (!IsContinent(Upper(field.value.substr(0, 2))))
        return "no continent";
    return std::regex_match(field.value, kWellFormed) ? "" : "not a number";
}

// Looks for IOTA as a whole entry of a comma-separated list, leaving out what follows a colon:
// "DXCC:card, iota:lotw" holds it, "IOTA2" does not.
bool NamesIota(const std::string& credits)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = credits.find(',', start);
        std::string credit = credits.substr(start, comma - start);
        credit = credit.substr(0, credit.find(':'));
        if (Upper(Trim(credit)) == "IOTA")
            return true;
        if (comma == std::string::npos)
            return false;
        start = comma + 1;
    }
}

// The award's category of a QSO: "hf" below 30 MHz, "vhf" from there; by its BAND where
// that is one of ADIF's bands, else by its FREQ; empty when neither tells.
std::string Category(const std::string& band, const std::string& freq)
{
    static const std::vector<std::string> kHf{"2190M", "630M", "560M", "160M", "80M", "60M", "40M",
                                              "30M",   "20M",  "17M",  "15M",  "12M", "10M"};
    static const std::vector<std::string> kVhf{"8M",   "6M",   "5M",    "4M",  "2M",  "1.25M", "70CM",
                                               "33CM", "23CM", "13CM",  "9CM", "6CM", "3CM",   "1.25CM",
                                               "6MM",  "4MM",  "2.5MM", "2MM", "1MM", "SUBMM"};
    const std::string upper = Upper(band);
    if (std::count(kHf.begin(), kHf.end(), upper))
        return "hf";
    if (std::count(kVhf.begin(), kVhf.end(), upper))
        return "vhf";
    // Takes a leading number with a point or a comma and ignores what follows, so "14,074 MHz"
    // reads as 14.074. The "0" put in front lets ".5" be converted. Exactly 30 is "vhf", and 0
    // tells nothing.
    static const std::regex kNumber(" *([0-9]+([.,][0-9]*)?|[.,][0-9]+).*");
    std::smatch match;
    if (!std::regex_match(freq, match, kNumber))
        return {};
    std::string number = match[1];
    std::replace(number.begin(), number.end(), ',', '.');
    const double megahertz = std::stod("0" + number);
    return megahertz <= 0 ? "" : megahertz < 30 ? "hf" : "vhf";
}

// Eight digits naming a day that exists, from 1930 on.
bool IsDate(const std::string& date)
{
    static const std::regex kDate("[0-9]{8}");
    if (!std::regex_match(date, kDate))
        return false;
    const int year = std::stoi(date.substr(0, 4)), month = std::stoi(date.substr(4, 2)),
              day = std::stoi(date.substr(6, 2));
    // February has 29 here, and the leap year test below takes the day back in other years:
    // 20240229 passes, 20230229 does not.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return year >= 1930 && month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1] &&
           (month != 2 || day <= 28 || leap);
}

// 0 stands for an unknown year, which the earliest-year comparison in Figures passes over.
int Year(const std::string& date)
{
    return IsDate(date) ? std::stoi(date.substr(0, 4)) : 0;
}

struct TRecord {
    std::string text;
    std::int64_t line = 0;       // of its first byte
    std::size_t fileOffset = 0;  // of its first byte
};

// The line of a byte offset: 1 plus the line ends before it.
class TLines {
public:
    explicit TLines(std::string_view bytes)
    {
        // A CR LF pair counts once, at its LF, while a lone CR or LF counts by itself. In "a\r\nb"
        // the one line end is at offset 2.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
                ends_.push_back(i);
    }
    std::int64_t Of(std::size_t offset) const
    {
        // An offset on a line end still belongs to the line it closes, because lower_bound counts
        // the ends strictly before it.
        return 1 + (std::lower_bound(ends_.begin(), ends_.end(), offset) - ends_.begin());
    }

private:
    std::vector<std::size_t> ends_;
};

// The confirmed QSO held for a group or for one of its categories. A lower rank is preferred: 0
// for a card, 1 for LoTW, 2 for eQSL. The order is the record's index, which breaks ties and later
// finds the record again.
struct TClaim {
    int rank = 0;
    std::string date, time;
    std::size_t order = 0;
    std::string call, band, mode, confirmedBy;
};

// A scan holds a record's first 64 KiB: fields past them are not read, and the record is
// listed for it.
constexpr std::size_t kHeld = 65536;
// What is kept of a value that is shown: the whole of any real one.
constexpr std::size_t kShown = 255;

std::string Cut(const std::string& text, std::size_t size)
{
    return text.substr(0, size);
}

// The figures, and the claims when `claimsOut` is given.
TNaiveFigures Figures(std::string_view bytes, TNaiveSwitches switches, const TNaiveDirectory* directory,
                      TNaiveClaims* claimsOut)
{
    TNaiveFigures figures;
    // Nothing from the first 0x1A byte on is read; without one, find returns npos and the whole
    // log is kept.
    bytes = bytes.substr(0, bytes.find('\x1a'));
    const std::string all(bytes);
    // The header: up to the end of the first line that holds <EOH>.
    const std::size_t eoh = FindNoCase(all, "<EOH>");
    if (eoh == std::string::npos) {
        // No record is read; a directory's groups are all not worked.
        for (const auto& [reference, listed] : directory ? *directory : TNaiveDirectory())
            if (!listed.deleted)
                figures.groups.push_back(
                    {reference, reference.substr(0, 2), "not worked", 0, "", "", "", "", "", "", listed.name});
        return figures;
    }
    // The header takes the rest of the line <EOH> stands on, with its line end, so a tag after
    // <EOH> on that line belongs to no record.
    std::size_t start = all.find_first_of("\r\n", eoh);
    start = start == std::string::npos ? all.size() : start + (all.compare(start, 2, "\r\n") == 0 ? 2 : 1);
    bool lotwReport = false;
    for (const std::string& line : NaiveLines(all.substr(0, start))) {
        const std::string upper = Upper(line);
        const std::size_t end = upper.find("<EOH>");
        // Matches the program name LoTW in one header line ahead of <EOH>, with up to three zeros
        // before its length and an optional one-character type. The flag then changes how QSL_RCVD
        // is read in every record.
        static const std::regex kLotw("<PROGRAMID:0{0,3}4(:[^>])?>LOTW");
        lotwReport = lotwReport || std::regex_search(upper.substr(0, end), kLotw);
    }

    const TLines lines(bytes);
    std::vector<TRecord> records;
    const std::string upperAll = Upper(all);
    // Splits at each <EOR>, even one inside a value. Text after the last <EOR> forms a final
    // record without an end mark, and a log with nothing after its header still gives one empty
    // record.
    for (std::size_t from = start; from < all.size() || records.empty();) {
        const std::size_t end = upperAll.find("<EOR>", from);
        const std::size_t to = end == std::string::npos ? all.size() : end + 5;
        // A record begins right behind the previous <EOR>, so it usually starts with that line's
        // end; the claims drop this part further down.
        records.push_back({all.substr(from, to - from), lines.Of(from), from});
        from = to;
        if (end == std::string::npos)
            break;
    }

    std::map<std::string, TNaiveGroup> groups;
    std::map<std::string, TClaim> claims;
    std::map<std::pair<std::string, std::string>, TClaim> categoryClaims;  // by reference and category
    for (std::size_t order = 0; order < records.size(); ++order) {
        const TRecord& record = records[order];
        const std::string upper = Upper(record.text);
        if (upper.find("<IOTA:") == std::string::npos)
            continue;
        // Only the held part is split into fields, while the tag searches in `upper` cover the
        // whole record. A tag found there can therefore have no field of its own.
        const std::vector<TField> fields = Fields(Cut(record.text, kHeld));
        // The statistic's reading: the six characters after the first <IOTA:6>, a line end
        // read as one space, but the one that ends the file: no line follows it.
        const std::size_t mark = upper.find("<IOTA:6>");
        std::string reference;
        if (mark != std::string::npos) {
            std::string rest = upper.substr(mark + 8);
            if (record.fileOffset + record.text.size() == all.size()) {
                if (rest.ends_with("\r\n"))
                    rest.erase(rest.size() - 2);
                else if (rest.ends_with('\r') || rest.ends_with('\n'))
                    rest.pop_back();
            }
            // The reference comes from the upper-case text and is not checked beyond its
            // continent: a line end after "EU-" with 005 on the next line reads as "EU- 00" and is
            // counted as a group of that name.
            reference = std::regex_replace(rest, std::regex("\r\n|\r|\n"), " ").substr(0, 6);
        }
        const bool worked = mark != std::string::npos && IsContinent(reference.substr(0, 2));

        if (record.text.size() > kHeld)
            figures.checks.push_back({lines.Of(record.fileOffset + record.text.find('<')),
                                      Cut(First(fields, "CALL"), kShown), Cut(First(fields, "QSO_DATE"), kShown), "",
                                      "record too long", worked, ""});
        // Each malformed IOTA field gets its own entry, but only the one at `mark`, whose
        // characters were read as the reference, can be listed as counted.
        for (const TField& field : fields) {
            if (field.name != "IOTA")
                continue;
            const std::string reason = Reason(field);
            if (reason.empty())
                continue;
            figures.checks.push_back({lines.Of(record.fileOffset + field.at), Cut(First(fields, "CALL"), kShown),
                                      Cut(First(fields, "QSO_DATE"), kShown), Cut(field.written, 40), reason,
                                      worked && field.at == mark, Probable(field.value)});
        }
        if (!worked)
            continue;
        // What the directory finds wrong with a well-formed reference.
        static const std::regex kWellFormed("[A-Z]{2}-[0-9]{3}"), kEntity("[0-9]{1,6}");
        // Six digits at most keep stoi in range. A missing or zero DXCC raises no question, nor
        // does a group listed without entities.
        if (directory && std::regex_match(reference, kWellFormed)) {
            const auto listed = directory->find(reference);
            const std::string dxcc = First(fields, "DXCC");
            std::string reason;
            if (listed == directory->end())
                reason = "unknown reference";
            else if (listed->second.deleted)
                reason = "deleted group";
            else if (!listed->second.dxcc.empty() && std::regex_match(dxcc, kEntity) && std::stoi(dxcc) != 0 &&
                     std::count(listed->second.dxcc.begin(), listed->second.dxcc.end(), std::stoi(dxcc)) == 0)
                reason = "other DXCC entity";
            // No field is found when the tag lies inside another field's value or past the held
            // part; the entry then shows an empty field.
            const auto counted =
                std::find_if(fields.begin(), fields.end(), [&](const TField& f) { return f.at == mark; });
            if (!reason.empty())
                figures.checks.push_back({lines.Of(record.fileOffset + mark), Cut(First(fields, "CALL"), kShown),
                                          Cut(First(fields, "QSO_DATE"), kShown),
                                          counted == fields.end() ? "" : Cut(counted->written, 40), reason, true, ""});
        }

        const auto has = [&](const char* m) { return upper.find(m) != std::string::npos; };
        // In a LoTW report QSL_RCVD speaks for LoTW, so it counts there and not as a card. The "<"
        // in each mark keeps <EQSL_QSL_RCVD from matching as <QSL_RCVD.
        const bool card = !lotwReport && switches.paper && has("<QSL_RCVD:1>Y");
        const bool lotw = switches.lotw && (has("<LOTW_QSL_RCVD:1>Y") || (lotwReport && has("<QSL_RCVD:1>Y")));
        const bool eqsl = switches.eqsl && has("<EQSL_QSL_RCVD:1>Y");
        {
            TNaiveProgress& progress = figures.progress[reference];
            const std::string category = Category(First(fields, "BAND"), First(fields, "FREQ"));
            const int year = Year(First(fields, "QSO_DATE"));
            const auto give = [&](const std::string& mark, int* earliest) {
                // Years are taken before the category is looked at, so a QSO on an unknown band
                // still counts for them although it gives no mark.
                if (earliest && year != 0 && (*earliest == 0 || year < *earliest))
                    *earliest = year;
                std::string* marks = category == "hf" ? &progress.hf : category == "vhf" ? &progress.vhf : nullptr;
                if (!marks)
                    return;
                std::string ordered;
                // The marks are rebuilt in a fixed order, whichever QSO brought them:
                // "worked+credited" given "confirmed" becomes "worked+confirmed+credited", and a
                // repeated mark changes nothing.
                for (const std::string kind : {"worked", "confirmed", "credited", "submitted"})
                    if (kind == mark || marks->find(kind) != std::string::npos)
                        ordered += (ordered.empty() ? "" : "+") + kind;
                *marks = ordered;
            };
            give("worked", &progress.workedYear);
            if (card || lotw || eqsl)
                give("confirmed", &progress.confirmedYear);
            if (NamesIota(First(fields, "CREDIT_GRANTED")))
                give("credited", &progress.creditedYear);
            if (NamesIota(First(fields, "CREDIT_SUBMITTED")))
                give("submitted", nullptr);
        }
        TNaiveGroup& group = groups[reference];
        group.reference = reference;
        group.continent = reference.substr(0, 2);
        ++group.qsos;
        // A status gives way only to one that ranks before it.
        const auto raise = [&group](const std::string& to) {
            // Earlier entries win. The empty status of a new group comes last, so any status
            // replaces it, and a later confirmation cannot undo "credited" or "submitted".
            static const std::vector<std::string> kRanked{"credited", "submitted", "confirmed", ""};
            const auto rank = [](const std::string& s) { return std::find(kRanked.begin(), kRanked.end(), s); };
            if (rank(to) < rank(group.status))
                group.status = to;
        };
        if (NamesIota(First(fields, "CREDIT_GRANTED")))
            raise("credited");
        if (NamesIota(First(fields, "CREDIT_SUBMITTED")))
            raise("submitted");
        // Without a confirmation there is no claim, but credit fields have already had their
        // effect on the status.
        if (!(card || lotw || eqsl))
            continue;
        raise("confirmed");
        TClaim claim;
        claim.rank = card ? 0 : lotw ? 1 : 2;
        claim.date = First(fields, "QSO_DATE");
        claim.time = First(fields, "TIME_ON");
        claim.order = order;
        claim.call = First(fields, "CALL");
        const std::string band = First(fields, "BAND");
        claim.band = band.empty() ? std::string(BandOfFrequency(First(fields, "FREQ"))) : band;
        // The submode is the more exact name: MFSK with the submode FT4 is shown as FT4.
        const std::string submode = First(fields, "SUBMODE");
        claim.mode = submode.empty() ? First(fields, "MODE") : submode;
        claim.confirmedBy = std::string(card ? "card+" : "") + (lotw ? "lotw+" : "") + (eqsl ? "eqsl+" : "");
        // Safe to shorten, since the test above let only records with at least one confirmation
        // through.
        claim.confirmedBy.pop_back();
        // Dates that are not eight digits, and times that are not digits, order as missing.
        const auto key = [](const TClaim& c) {
            static const std::regex kTime("[0-9]*");
            // Orders by kind of proof, then dated before undated, then date, time and place in the
            // log. Times are filled to six digits, so "1234" compares as "123400" and a missing
            // time as midnight. The record index makes every key different, so the choice never
            // rests on a tie.
            const bool dated = IsDate(c.date);
            return std::make_tuple(c.rank, !dated, dated ? c.date : "",
                                   ((std::regex_match(c.time, kTime) ? c.time : "") + "000000").substr(0, 6), c.order);
        };
        const auto held = claims.find(reference);
        if (held == claims.end() || key(claim) < key(held->second))
            claims[reference] = claim;
        // Each category keeps its own best claim, which may be another QSO than the group's. A QSO
        // without a category can still be the group's claim.
        const std::string category = Category(First(fields, "BAND"), First(fields, "FREQ"));
        if (category.empty())
            continue;
        const auto heldOnBands = categoryClaims.find({reference, category});
        if (heldOnBands == categoryClaims.end() || key(claim) < key(heldOnBands->second))
            categoryClaims[{reference, category}] = claim;
    }
    for (const auto& [on, claim] : categoryClaims)
        (on.second == "hf" ? figures.progress[on.first].hfClaim : figures.progress[on.first].vhfClaim) =
            Cut(claim.call, kShown) + " " + Cut(claim.date, kShown) + " " + Cut(claim.time, kShown) + " " +
            Cut(claim.band, kShown) + " " + Cut(claim.mode, kShown) + " " + claim.confirmedBy;
    std::vector<std::size_t> claimed;
    for (auto& [reference, group] : groups) {
        if (group.status.empty())
            group.status = "needed";
        // Groups already credited or submitted are left out, as are those still needed. A
        // confirmed status is set just before its claim is stored, so at() finds one.
        if (group.status == "confirmed" && claimsOut)
            claimed.push_back(claims.at(reference).order);
        // The claim is shown for credited and submitted groups as well, wherever a confirmed QSO
        // was found.
        if (const auto claim = claims.find(reference); claim != claims.end()) {
            group.call = Cut(claim->second.call, kShown);
            group.date = Cut(claim->second.date, kShown);
            group.time = Cut(claim->second.time, kShown);
            group.band = Cut(claim->second.band, kShown);
            group.mode = Cut(claim->second.mode, kShown);
            group.confirmedBy = claim->second.confirmedBy;
        }
        if (directory && directory->contains(reference))
            group.name = directory->at(reference).name;
        figures.groups.push_back(group);
    }
    // Record indexes ascend with the file, so sorting puts the claims in the log's order instead
    // of by reference.
    std::sort(claimed.begin(), claimed.end());
    for (std::size_t i = 0; i < claimed.size(); ++i) {
        const std::string& text = records[claimed[i]].text;
        if (i == 0) {
            static const std::regex kLineEnd("\r\n|\r|\n");
            std::smatch match;
            const std::string held = Cut(text, kHeld);
            const std::size_t at = records[claimed[i]].fileOffset;
            // The two bytes before the record serve when it has no line end of its own; two are
            // needed to tell CR LF from a lone LF. If neither place has one, the default of
            // `lineEnd` stands.
            const std::string before = all.substr(at - std::min<std::size_t>(at, 2), std::min<std::size_t>(at, 2));
            static const std::regex kEnding("(\r\n|\r|\n)$");
            if (std::regex_search(held, match, kLineEnd) || std::regex_search(before, match, kEnding))
                claimsOut->lineEnd = match[1].matched ? match[1] : match[0];
        }
        // The record's own lines start at the line of its first tag.
        const std::size_t tag = text.find('<');
        // A tag at offset 0 has nothing before it, and tag - 1 would wrap round to the largest
        // offset.
        const std::size_t lineEnd = tag == 0 ? std::string::npos : text.find_last_of("\r\n", tag - 1);
        const std::size_t own = lineEnd == std::string::npos ? 0 : lineEnd + 1;
        // The head is the part of the same text that lies within the held bytes. Both start at
        // `own`, so an offset in one holds in the other; the min keeps substr from throwing when
        // `own` lies past the held part.
        claimsOut->records.push_back({text.substr(own), Upper(text).ends_with("<EOR>"),
                                      Cut(text, kHeld).substr(std::min(own, Cut(text, kHeld).size()))});
    }
    if (directory) {
        // Unworked groups are appended after the worked ones, hence the sort that follows. A
        // deleted group appears only if it was worked.
        for (const auto& [reference, listed] : *directory)
            if (!listed.deleted && !groups.contains(reference))
                figures.groups.push_back(
                    {reference, reference.substr(0, 2), "not worked", 0, "", "", "", "", "", "", listed.name});
        std::sort(figures.groups.begin(), figures.groups.end(),
                  [](const TNaiveGroup& a, const TNaiveGroup& b) { return a.reference < b.reference; });
    }
    return figures;
}

}  // namespace

TNaiveFigures NaiveFigures(std::string_view bytes, TNaiveSwitches switches, const TNaiveDirectory* directory)
{
    return Figures(bytes, switches, directory, nullptr);
}

TNaiveClaims NaiveClaims(std::string_view bytes, TNaiveSwitches switches)
{
    TNaiveClaims claims;
    // The directory adds names, checks and unworked groups but has no say in the claims, so none
    // is passed.
    Figures(bytes, switches, nullptr, &claims);
    return claims;
}

// Writes each claim's record as the log has it, changing a last length that runs too far and, when
// marking, the submitted credit.
std::string NaiveClaimRecords(const TNaiveClaims& claims, bool markSubmitted)
{
    std::string written;
    for (const TNaiveClaim& claim : claims.records) {
        std::string text = claim.text + (claim.ended ? "" : "<EOR>");
        std::string head = claim.head;
        // A last field whose length runs past the record's end is cut to it, in the head too.
        if (const std::vector<TField> fields = Fields(text); !fields.empty()) {
            const TField& last = fields.back();
            const std::size_t valueAt = last.at + last.written.size() - last.value.size();
            // The text now ends in <EOR> in every case, and 5 is that mark's length. In
            // <CALL:9>K1AB<EOR> the value starts at 8 and must end at 12, so the 9 becomes 4.
            const std::size_t end = text.size() - 5;
            const std::size_t lengthAt = last.at + 1 + last.name.size() + 1;
            // More than nine digits count as too long without being converted, which keeps stoul
            // from overflowing.
            if (valueAt <= end && (last.lengthText.size() > 9 || std::stoul(last.lengthText) > end - valueAt)) {
                text.replace(lengthAt, last.lengthText.size(), std::to_string(end - valueAt));
                // The head gets the same change when it reaches that far, so that its offsets
                // still fit the text.
                if (lengthAt + last.lengthText.size() <= head.size())
                    head.replace(lengthAt, last.lengthText.size(), std::to_string(end - valueAt));
            }
        }
        bool marked = false;
        if (markSubmitted) {
            for (const TField& field : Fields(head)) {
                if (field.name != "CREDIT_SUBMITTED")
                    continue;
                // The list is extended only if its value is complete within the head:
                // <CREDIT_SUBMITTED:4>DXCC becomes <CREDIT_SUBMITTED:9>DXCC,IOTA. A type indicator
                // is carried over, and a blank value is replaced by IOTA.
                if (field.lengthText.size() < 9 && field.value.size() == std::stoul(field.lengthText)) {
                    const std::string value = Trim(field.value).empty() ? "IOTA" : field.value + ",IOTA";
                    const std::string tag = field.written.substr(0, field.written.size() - field.value.size());
                    const std::size_t colon = tag.find(':');
                    const std::size_t typeColon = tag.find(':', colon + 1);
                    const std::string type =
                        typeColon == std::string::npos ? "" : tag.substr(typeColon, tag.size() - 1 - typeColon);
                    text.replace(field.at, field.written.size(),
                                 tag.substr(0, colon + 1) + std::to_string(value.size()) + type + ">" + value);
                    marked = true;
                }
                // Only the first field of this name is considered, as First would read it.
                break;
            }
        }
        // With no list to extend, a new field goes in front of the first tag, ahead of any
        // CREDIT_SUBMITTED that could not be used, so a reader that takes the first one finds
        // IOTA.
        if (markSubmitted && !marked)
            text.insert(std::min(text.find('<'), text.size()), "<CREDIT_SUBMITTED:4>IOTA");
        written += text + claims.lineEnd;
    }
    return written;
}

// GoogleTest finds PrintTo by argument-dependent lookup and uses it in failure messages, so these
// functions must stay in the namespace of their types.
void PrintTo(const TNaiveGroup& g, std::ostream* out)
{
    *out << g.reference << " " << g.continent << " " << g.status << " " << g.qsos << " [" << g.call << " " << g.date
         << " " << g.time << " " << g.band << " " << g.mode << " " << g.confirmedBy << "] " << g.name;
}

void PrintTo(const TNaiveCheck& c, std::ostream* out)
{
    *out << c.line << " [" << c.call << " " << c.date << "] " << c.field << " " << c.reason
         << (c.counted ? " counted " : " not counted ") << c.probable;
}

void PrintTo(const TNaiveProgress& p, std::ostream* out)
{
    *out << "HF [" << p.hf << "] claim [" << p.hfClaim << "] VHF [" << p.vhf << "] claim [" << p.vhfClaim << "] years "
         << p.workedYear << " " << p.confirmedYear << " " << p.creditedYear;
}

}  // namespace quorel::test
