#pragma once

#include "chaser/GroupTally.h"
#include "platform/Exception.h"
#include "platform/TextSink.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The programme takes one QSO per group, and a group only once: the claims are the claim
// QSOs of the groups confirmed and neither submitted nor credited.

// The log is no longer the file its scan read: the claims' places in it do not hold.
class ELogChanged : public Exception {
public:
    explicit ELogChanged(const std::string& log)
        : Exception("Source file " + log + " changed since the scan - scan it again to export its claims!")
    {
    }
};

// The claims would be written over the log they come from, which is never written.
class EClaimsOverLog : public Exception {
public:
    EClaimsOverLog() : Exception("The claims cannot replace the log they come from: choose another file.") {}
};

// The groups to claim, in the order their claims stand in the log.
std::vector<const TGroup*> ClaimGroups(const TGroupTally& groups);

struct TClaimsOptions {
    // Adds IOTA to each record's CREDIT_SUBMITTED, so that the log these records are
    // imported back into shows their groups as submitted.
    bool markSubmitted = false;
    std::string_view version;  // the program's, for the header
    std::chrono::system_clock::time_point created;
};

// What was written of the claims: how many records, and the lines of those whose last
// field's length had to be cut to the record's end (CutLengthToRecordEnd), which the user
// is told of.
struct TClaimsWritten {
    std::size_t records = 0;
    std::vector<std::int64_t> linesCut;
};

// What the user is told of the records whose length was cut, naming their lines.
std::string LengthsCutText(const TClaimsWritten& written);

// The claims as an ADIF file: a header of the program's own, then each claim's record as
// the log holds it (every byte from the line its first tag stands on to its "<EOR>", which
// one the file ended is given), in the log's order, each followed by the log's line end;
// a last field whose length runs past the record's end cut to it, so that a reader that
// honours lengths reads the fields the scan read.
// Marked as submitted, a record's CREDIT_SUBMITTED gains IOTA, or a new field stands
// before its first tag, where a scan reads it however long the record is. The records are
// read again from `log`, so a record longer than the scan kept is copied whole; a log no
// longer as its scan found it (by its stamp, and each record by the hash of the bytes the
// scan held) throws ELogChanged, with part of the claims written: a caller that promises
// whole or nothing writes them somewhere else first. Failures to read the log are thrown
// as the scan's are.
TClaimsWritten WriteClaimsAdif(TTextSink& out, const TGroupTally& groups, const std::string& log,
                               const TClaimsOptions& options);
// The same from the bytes the scan read (of a log in memory).
TClaimsWritten WriteClaimsAdifFromMemory(TTextSink& out, const TGroupTally& groups, std::string_view log,
                                         const TClaimsOptions& options);

// The claims saved to `file`, replaced whole or not at all: as the groups' CSV rows when
// its name ends in ".csv", else as ADIF. Throws EClaimsOverLog when `file` is the log.
TClaimsWritten SaveClaims(const std::filesystem::path& file, const TGroupTally& groups, const std::string& log,
                          const TClaimsOptions& options);

// IOTA added to the first CREDIT_SUBMITTED field of a record's text among the fields
// in its first `within` bytes, its length written anew; false, and the text unchanged,
// when they hold no such field whole.
bool AddIotaToSubmitted(std::string& record, std::size_t within = std::string::npos);

// "YYYYMMDD HHMMSS" in UTC, as ADIF writes a time stamp.
std::string AdifTimestamp(std::chrono::system_clock::time_point time);

}  // namespace quorel
