#include "statistic/AdifScan.h"

#include "platform/LineCounter.h"
#include "platform/Paths.h"
#include "statistic/Mark.h"
#include "statistic/RecordScanner.h"

#include <filesystem>

namespace quorel {

namespace {

// `line` is followed by the reader's padding, as TMark needs.
bool ContainsEndOfHeader(std::string_view line) noexcept
{
    constexpr TMark kEndOfHeader("<EOH>");
    for (auto at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1))
        if (kEndOfHeader.At(line.data() + at, line.size() - at))
            return true;
    return false;
}

}  // namespace

TScanOutcome ScanAdifText(TTextReader& reader, const TQslFilter& filter, TIotaTally& tally, TScanHost& host)
{
    bool headerEnded = false;
    do
        headerEnded = ContainsEndOfHeader(reader.ReadLine());
    while (!headerEnded && !reader.Eof());
    if (!headerEnded)
        return TScanOutcome::NoEndOfHeader;

    host.SetProgressPosition(0);
    host.ShowProgress(true);
    TRecordScanner records(filter, tally);
    for (bool atEnd = reader.Eof(); !atEnd;) {
        const std::string_view line = reader.ReadLine();
        host.AdvanceProgress();
        host.ProcessMessages();
        records.AppendLine(line);
        atEnd = reader.Eof();
        if (atEnd)
            records.EndOfFile();
    }
    return TScanOutcome::Completed;
}

void ScanAdifFile(const std::string& sourcePath, const TQslFilter& filter, TIotaTally& tally, TScanHost& host)
{
    if (sourcePath.empty()) {
        host.ShowError(kNoSourceFile);
        return;
    }
    const std::filesystem::path path = PathFromNative(sourcePath);
    const std::int64_t lines = CountFileLines(path);
    host.SetProgressRange(0, lines);
    tally.Clear();

    TScanOutcome outcome;
    try {
        TTextReader reader = TTextReader::OpenFile(path);
        outcome = ScanAdifText(reader, filter, tally, host);
    } catch (...) {
        // The scan is abandoned; an indicator left standing would suggest it goes on.
        host.ShowProgress(false);
        throw;
    }
    if (outcome == TScanOutcome::NoEndOfHeader) {
        host.ShowError(kNoEndOfHeader);
        return;
    }
    host.ShowProgress(false);
    host.ShowInformation(kStatisticReady, "Information");
    host.FocusDetails();
}

}  // namespace quorel
