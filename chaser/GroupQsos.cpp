#include "chaser/GroupQsos.h"

#include "platform/ByteSource.h"
#include "platform/Paths.h"
#include "platform/TextReader.h"
#include "statistic/AdifScan.h"
#include "statistic/ConsoleScanHost.h"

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

}  // namespace

std::vector<TQso> ReadGroupQsos(const std::string& sourcePath, std::string_view reference, const TQslFilter& filter)
{
    TGroupQsoSink sink(reference);
    TIotaTally tally;
    TConsoleScanHost host;
    TTextReader reader(OpenSourceFile(PathFromNative(sourcePath)));
    ScanAdifText(reader, filter, tally, host, &sink);
    return std::move(sink.qsos);
}

}  // namespace quorel
