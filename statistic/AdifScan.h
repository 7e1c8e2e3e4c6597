#pragma once

#include "platform/TextReader.h"
#include "statistic/IotaTally.h"
#include "statistic/QslFilter.h"
#include "statistic/RecordSink.h"
#include "statistic/ScanHost.h"

#include <string>

namespace quorel {

inline constexpr std::string_view kNoSourceFile = "No source file set!";
inline constexpr std::string_view kNoEndOfHeader = "<EOH> not found - no valid ADIF file!";
inline constexpr std::string_view kStatisticReady = "IOTA statistic is ready!";

// The error when the source was written to, cut short or replaced while it was read.
std::string SourceChangedText(std::string_view sourcePath);

// The Start command: counts the source file's lines for the progress range (beside the
// scan, on a thread of its own), clears the tally and fills it from the file's
// confirmed records, then reports that it is ready. A `sink` is told of every record with
// an IOTA field on the way.
// Failures of the file itself are thrown (EFOpenError, EInOutError).
void ScanAdifFile(const std::string& sourcePath, const TQslFilter& filter, TIotaTally& tally, TScanHost& host,
                  TRecordSink* sink = nullptr);

enum class TScanOutcome { Completed, NoEndOfHeader };

// Skips the header and scans the records of an open text, advancing the progress once
// per record line and offering to pump events after every line or part of one.
TScanOutcome ScanAdifText(TTextReader& reader, const TQslFilter& filter, TIotaTally& tally, TScanHost& host,
                          TRecordSink* sink = nullptr);

}  // namespace quorel
