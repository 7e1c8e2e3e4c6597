#pragma once

#include "platform/Exception.h"
#include "platform/TextReader.h"
#include "statistic/IotaTally.h"
#include "statistic/QslSwitches.h"
#include "statistic/RecordSink.h"
#include "statistic/ScanHost.h"

#include <stop_token>
#include <string>

namespace quorel {

inline constexpr std::string_view kNoSourceFile = "No source file set!";
inline constexpr std::string_view kNoEndOfHeader = "<EOH> not found - no valid ADIF file!";
inline constexpr std::string_view kStatisticReady = "IOTA statistic is ready!";

// The error when the source was written to, cut short or replaced while it was read.
std::string SourceChangedText(std::string_view sourcePath);

// The Start command: clears the tally and fills it from the source file's confirmed
// records, then reports on `host` that it is ready. With a `progress`, the file's lines
// are counted for its range (beside the scan, on a thread of its own) and it is told of
// each line; without one the file is read once. A `sink` is told that the scan starts
// and of every record with an IOTA field on the way.
// Failures of the file itself are thrown (EFOpenError, EInOutError).
void ScanAdifFile(const std::string& sourcePath, const TQslSwitches& switches, TIotaTally& tally, TScanHost& host,
                  TScanProgress* progress = nullptr, TRecordSink* sink = nullptr);

enum class TScanOutcome { Completed, NoEndOfHeader };

// Skips the header and scans the records of an open text, advancing the progress once
// per record line and offering to pump events after every line or part of one.
TScanOutcome ScanAdifText(TTextReader& reader, const TQslSwitches& switches, TIotaTally& tally, TScanProgress& progress,
                          TRecordSink* sink = nullptr);

class EReadingStopped : public Exception {
public:
    EReadingStopped() : Exception("The reading was stopped") {}
};

// Reads the source file's records again for `sink` alone, with no tally and no window:
// a file without a header has none. Failures of the file are thrown as the scan throws
// them; once `stop` is requested the reading ends soon after, throwing EReadingStopped.
void ReadRecords(const std::string& sourcePath, const TQslSwitches& switches, TRecordSink& sink,
                 std::stop_token stop = {});

}  // namespace quorel
