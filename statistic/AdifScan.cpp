#include "statistic/AdifScan.h"

#include "platform/LineCounter.h"
#include "platform/Paths.h"
#include "statistic/Mark.h"
#include "statistic/RecordScanner.h"

#include <filesystem>
#include <memory>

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
    // The rest of the line that holds "<EOH>" is still header.
    bool headerEnded = false;
    for (bool lineEnded = false; !(headerEnded && lineEnded) && !reader.Eof();) {
        const TLinePart part = reader.ReadLinePart();
        headerEnded = headerEnded || ContainsEndOfHeader(part.text);
        lineEnded = part.endsLine;
        host.ProcessMessages(part.text.size());
    }
    if (!headerEnded)
        return TScanOutcome::NoEndOfHeader;

    host.SetProgressPosition(0);
    host.ShowProgress(true);
    TRecordScanner records(filter, tally);
    for (bool atEnd = reader.Eof(); !atEnd;) {
        const TLinePart part = reader.ReadLinePart();
        if (part.endsLine)
            host.AdvanceProgress();
        host.ProcessMessages(part.text.size());
        records.Append(part);
        atEnd = reader.Eof();
        if (atEnd) {
            if (!part.endsLine)
                host.AdvanceProgress();  // the file ended the line
            records.EndOfFile();
        }
    }
    return TScanOutcome::Completed;
}

std::string SourceChangedText(std::string_view sourcePath)
{
    return "Source file " + std::string(sourcePath) + " changed during the scan - the counts are incomplete!";
}

void ScanAdifFile(const std::string& sourcePath, const TQslFilter& filter, TIotaTally& tally, TScanHost& host)
{
    if (sourcePath.empty()) {
        host.ShowError(kNoSourceFile);
        return;
    }
    const std::filesystem::path path = PathFromNative(sourcePath);
    const TLineCount counted = CountFileLines(path, [&host](std::size_t bytes) { host.ProcessMessages(bytes); });
    host.SetProgressRange(0, counted.lines);
    tally.Clear();

    TScanOutcome outcome;
    bool changed;
    try {
        auto source = std::make_unique<TFileByteSource>(path);
        changed = source->Stamp() != counted.stamp;
        TTextReader reader(std::move(source));
        outcome = ScanAdifText(reader, filter, tally, host);
    } catch (...) {
        // The scan is abandoned; an indicator left standing would suggest it goes on.
        host.ShowProgress(false);
        throw;
    }
    // A logger may write to the file, or a copy replace it, while it is read: what was
    // read is then neither the old file nor the new one.
    if (changed || StampOf(path) != counted.stamp) {
        host.ShowProgress(false);
        host.ShowError(SourceChangedText(sourcePath));
        return;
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
