#include "statistic/AdifScan.h"

#include "platform/Ascii.h"
#include "platform/LineCounter.h"
#include "platform/Paths.h"
#include "statistic/Mark.h"
#include "statistic/RecordScanner.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace quorel {

namespace {

// Where "<EOH>" begins in `line`, or npos. `line` is followed by the reader's padding, as
// TMark needs.
std::size_t EndOfHeaderAt(std::string_view line) noexcept
{
    constexpr TMark kEndOfHeader("<EOH>");
    for (auto at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1))
        if (kEndOfHeader.At(line.data() + at, line.size() - at))
            return at;
    return std::string_view::npos;
}

// Whether header text holds the field PROGRAMID with the value LoTW: the report that
// LoTW itself writes. The name and the value in any letter case, a length of up to four
// digits and a type indicator of one character: the whole field then lies within the
// reader's TagSpan, never cut between two parts of a line. `header` is followed by the
// reader's padding.
bool NamesLotwAsProgram(std::string_view header) noexcept
{
    constexpr TMark kProgramId("<PROGRAMID:");
    constexpr TMark kLotw("LOTW");
    for (auto at = header.find('<'); at != std::string_view::npos; at = header.find('<', at + 1)) {
        if (!kProgramId.At(header.data() + at, header.size() - at))
            continue;
        std::size_t i = at + kProgramId.Size();
        std::size_t length = 0;
        const std::size_t digits = i;
        for (; i < header.size() && i < digits + 4 && AsciiDigit(header[i]); ++i)
            length = 10 * length + static_cast<std::size_t>(header[i] - '0');
        if (i == digits)
            continue;
        if (i + 1 < header.size() && header[i] == ':' && header[i + 1] != '>')
            i += 2;
        if (i >= header.size() || header[i] != '>')
            continue;
        ++i;
        if (length == kLotw.Size() && kLotw.At(header.data() + i, header.size() - i))
            return true;
    }
    return false;
}

// The scan proper, for any progress. Its calls of the progress, two for each of millions
// of lines, cost less when the compiler knows its class. Without a tally the records are
// only handed to the sink.
template <class Progress>
TScanOutcome ScanRecords(TTextReader& reader, const TQslSwitches& switches, TIotaTally* tally, Progress& progress,
                         TRecordSink* sink)
{
    // The rest of the line that holds "<EOH>" is still skipped.
    bool headerEnded = false;
    bool lotwReport = false;
    std::int64_t headerLines = 0;
    for (bool lineEnded = false; !(headerEnded && lineEnded) && !reader.Eof();) {
        const TLinePart part = reader.ReadLinePart();
        if (!headerEnded) {
            const std::size_t end = EndOfHeaderAt(part.text);
            lotwReport = lotwReport || NamesLotwAsProgram(part.text.substr(0, end));
            headerEnded = end != std::string_view::npos;
        }
        lineEnded = part.endsLine;
        headerLines += lineEnded;
        progress.ProcessMessages(part.text.size());
    }
    if (!headerEnded)
        return TScanOutcome::NoEndOfHeader;

    progress.SetProgressPosition(0);
    progress.ShowProgress(true);
    TRecordScanner records(switches, tally, lotwReport);
    bool atEnd = reader.Eof();
    if (sink)
        records.Follow(reader, *sink, headerLines + 1);
    while (!atEnd) {
        const TLinePart part = reader.ReadLinePart();
        if (part.endsLine)
            progress.AdvanceProgress();
        progress.ProcessMessages(part.text.size());
        records.Append(part.text, part.endsLine);
        atEnd = reader.Eof();
        if (atEnd) {
            if (!part.endsLine)
                progress.AdvanceProgress();  // the file ended the line
            records.EndOfFile();
        }
    }
    return TScanOutcome::Completed;
}

// The window side of a scan whose line count runs beside it: everything passes on, and
// the progress range follows as soon as the count has it.
class TCountingProgress final : public TScanProgress {
public:
    TCountingProgress(TScanProgress& progress, TBackgroundLineCount& count) : progress_(progress), count_(count) {}

    // Waits for the count if it has not come yet. A file that grew meanwhile has more
    // lines than counted: the position stops at the end of the range.
    void SetRangeNow()
    {
        if (!rangeSet_) {
            rangeSet_ = true;
            last_ = count_.Lines();
            progress_.SetProgressRange(0, last_);
            if (position_ > last_)
                SetProgressPosition(last_);
        }
    }

    void SetProgressRange(std::int64_t min, std::int64_t max) override { progress_.SetProgressRange(min, max); }
    void SetProgressPosition(std::int64_t position) override
    {
        position_ = position;
        progress_.SetProgressPosition(position);
    }
    void AdvanceProgress() override
    {
        if (rangeSet_ && position_ >= last_)
            return;
        ++position_;
        progress_.AdvanceProgress();
    }
    void ShowProgress(bool visible) override { progress_.ShowProgress(visible); }
    void ProcessMessages(std::size_t bytes) override
    {
        if (!rangeSet_ && count_.Ready())
            SetRangeNow();
        progress_.ProcessMessages(bytes);
    }

private:
    TScanProgress& progress_;
    TBackgroundLineCount& count_;
    bool rangeSet_ = false;
    std::int64_t last_ = 0;  // the range's end, once set
    std::int64_t position_ = 0;
};

// Progress that nobody is shown: the scan's calls of it cost nothing.
struct TNoProgress {
    void SetProgressPosition(std::int64_t) {}
    void AdvanceProgress() {}
    void ShowProgress(bool) {}
    void ProcessMessages(std::size_t) {}
};

// Ends a reading soon after a stop is requested: the scan offers to pump after every line.
struct TStopOnRequest : TNoProgress {
    std::stop_token stop;
    void ProcessMessages(std::size_t) const
    {
        if (stop.stop_requested())
            throw EReadingStopped();
    }
};

}  // namespace

TScanOutcome ScanAdifText(TTextReader& reader, const TQslSwitches& switches, TIotaTally& tally, TScanProgress& progress,
                          TRecordSink* sink)
{
    return ScanRecords(reader, switches, &tally, progress, sink);
}

std::string SourceChangedText(std::string_view sourcePath)
{
    return "Source file " + std::string(sourcePath) + " changed during the scan - the counts are incomplete!";
}

void ScanAdifFile(const std::string& sourcePath, const TQslSwitches& switches, TIotaTally& tally, TScanHost& host,
                  TScanProgress* progress, TRecordSink* sink)
{
    if (sourcePath.empty()) {
        host.ShowError(kNoSourceFile);
        return;
    }
    const std::filesystem::path path = PathFromNative(sourcePath);
    // The count only sets the progress range: the scan does not wait for it. Until it
    // comes, the range is empty, which a bar shows as busy. Without a bar to set, the
    // file is read once.
    std::optional<TBackgroundLineCount> count;
    std::optional<TCountingProgress> counting;
    if (progress) {
        count.emplace(path);
        counting.emplace(*progress, *count);
        progress->SetProgressRange(0, 0);
    }
    const auto showProgress = [&](bool visible) {
        if (progress)
            progress->ShowProgress(visible);
    };
    tally.Clear();
    if (sink)
        sink->ScanStarted();

    TScanOutcome outcome;
    bool changed;
    TFileStamp stamp;
    try {
        // Opened as the count opened it: a file swapped for a FIFO or a device in between
        // fails the same way.
        auto source = OpenSourceFile(path);
        stamp = count ? count->Stamp() : source->Stamp();
        changed = source->Stamp() != stamp;
        if (sink)
            sink->LogOpened(stamp);
        TTextReader reader(std::move(source));
        if (counting) {
            outcome = ScanRecords(reader, switches, &tally, *counting, sink);
            if (outcome == TScanOutcome::Completed)
                counting->SetRangeNow();
        } else {
            TNoProgress none;
            outcome = ScanRecords(reader, switches, &tally, none, sink);
        }
    } catch (...) {
        // The scan is abandoned; an indicator left standing would suggest it goes on.
        showProgress(false);
        throw;
    }
    if (sink)
        sink->ScanEnded(switches);
    // A logger may write to the file, or a copy replace it, while it is read: what was
    // read is then neither the old file nor the new one.
    if (changed || StampOf(path) != stamp) {
        showProgress(false);
        host.ShowError(SourceChangedText(sourcePath));
        return;
    }
    if (outcome == TScanOutcome::NoEndOfHeader) {
        host.ShowError(kNoEndOfHeader);
        return;
    }
    showProgress(false);
    host.ShowInformation(kStatisticReady, "Information");
    host.FocusDetails();
}

void ReadRecords(const std::string& sourcePath, const TQslSwitches& switches, TRecordSink& sink, std::stop_token stop)
{
    TTextReader reader(OpenSourceFile(PathFromNative(sourcePath)));
    TStopOnRequest stopping;
    stopping.stop = std::move(stop);
    ScanRecords(reader, switches, nullptr, stopping, &sink);
}

}  // namespace quorel
