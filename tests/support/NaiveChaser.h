#pragma once

// A plain model of the chaser's figures, written from the rules rather than for speed:
// cut the bytes into records after the header, read the statistic's reference and marks
// from each record's text, its fields with a regular expression, and decide each group
// and its claim by sorting. It keeps every value whole and every IOTA field of a record;
// the engine cuts values to fixed lengths, which the model applies only when it reports.

#include "tests/support/NaiveScan.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

struct TNaiveGroup {
    std::string reference, continent, status;  // status: credited, submitted, confirmed, needed or not worked
    std::size_t qsos = 0;
    // The claim, empty for a group without one; confirmedBy as "card+lotw".
    std::string call, date, time, band, mode, confirmedBy;
    std::string name = {};  // from the directory
    bool operator==(const TNaiveGroup&) const = default;
};

struct TNaiveCheck {
    std::int64_t line = 0;
    std::string call, date, field, reason;
    bool counted = false;
    std::string probable;
    bool operator==(const TNaiveCheck&) const = default;
};

// A claim's record: from the line its first tag stands on to its end, as the file has it.
struct TNaiveClaim {
    std::string text;
    bool ended = false;  // by "<EOR>", not by the file's end
    std::string head;    // the text as far as a scan reads its fields
};

// What a group's QSOs gave it on each category of bands ("worked+confirmed+credited+
// submitted", in that order, as far as given) and its claim there ("call date time band
// mode confirmedBy", empty for none), and the year of the earliest QSO that gave it each
// status (0 for none with a date).
struct TNaiveProgress {
    std::string hf, vhf;
    std::string hfClaim = {}, vhfClaim = {};
    int workedYear = 0, confirmedYear = 0, creditedYear = 0;
    bool operator==(const TNaiveProgress&) const = default;
};

struct TNaiveFigures {
    std::vector<TNaiveGroup> groups;                      // in the order of references
    std::vector<TNaiveCheck> checks;                      // in the order of the file
    std::map<std::string, TNaiveProgress> progress = {};  // of the log's groups, by reference
};

// The claims of the groups confirmed and neither submitted nor credited, in the order of
// the file, and the line end of the log they are written with.
struct TNaiveClaims {
    std::vector<TNaiveClaim> records;
    std::string lineEnd = "\r\n";
};

// A directory's groups by reference, as a test writes them.
struct TNaiveListed {
    std::string name;
    std::vector<int> dxcc;
    bool deleted = false;
};
using TNaiveDirectory = std::map<std::string, TNaiveListed>;

TNaiveFigures NaiveFigures(std::string_view bytes, TNaiveSwitches switches = {},
                           const TNaiveDirectory* directory = nullptr);
TNaiveClaims NaiveClaims(std::string_view bytes, TNaiveSwitches switches = {});

// The claims written as ADIF after the header: each record, with IOTA added to its
// CREDIT_SUBMITTED when `markSubmitted`, ended by "<EOR>" and the log's line end.
std::string NaiveClaimRecords(const TNaiveClaims& claims, bool markSubmitted);

// For test messages.
void PrintTo(const TNaiveGroup& group, std::ostream* out);
void PrintTo(const TNaiveCheck& check, std::ostream* out);
void PrintTo(const TNaiveProgress& progress, std::ostream* out);

}  // namespace quorel::test
