#include "chaser/GroupQsos.h"

#include "platform/ByteSource.h"
#include "platform/Paths.h"
#include "platform/TextReader.h"
#include "statistic/AdifScan.h"

namespace quorel {

namespace {

class TGroupQsoSink final : public TRecordSink {
public:
    explicit TGroupQsoSink(std::string_view reference) : reference_(reference) {}

    void RecordScanned(const TScannedRecord& record) override
    {
        if (record.continent && record.reference == reference_)
            qsos.push_back(QsoOf(record, ReadRecordFields(record.text)));
    }

    std::vector<TQso> qsos;

private:
    std::string_view reference_;
};

// A host without windows that ends the reading once it is asked to stop: the scan lets
// its host run after every line.
class TStoppableHost final : public TScanHost {
public:
    explicit TStoppableHost(std::stop_token stop) : stop_(std::move(stop)) {}

    void ShowError(std::string_view) override {}
    void ShowInformation(std::string_view, std::string_view) override {}
    void SetProgressRange(std::int64_t, std::int64_t) override {}
    void SetProgressPosition(std::int64_t) override {}
    void AdvanceProgress() override {}
    void ShowProgress(bool) override {}
    void ProcessMessages(std::size_t) override
    {
        if (stop_.stop_requested())
            throw EReadingStopped();
    }
    void FocusDetails() override {}

private:
    std::stop_token stop_;
};

}  // namespace

std::vector<TQso> ReadGroupQsos(const std::string& sourcePath, std::string_view reference, const TQslFilter& filter,
                                std::stop_token stop)
{
    TGroupQsoSink sink(reference);
    TIotaTally tally;
    TStoppableHost host(std::move(stop));
    TTextReader reader(OpenSourceFile(PathFromNative(sourcePath)));
    ScanAdifText(reader, filter, tally, host, &sink);
    return std::move(sink.qsos);
}

}  // namespace quorel
