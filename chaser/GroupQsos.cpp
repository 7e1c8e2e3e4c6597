/*
 * Picks one group's QSOs out of a log: ReadRecords runs a sink over the records, and it reads the
 * fields of those alone whose reference matches.
 */
#include "chaser/GroupQsos.h"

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
    // A view: the caller's text must last until ReadGroupQsos returns.
    std::string_view reference_;
};

}  // namespace

std::vector<TQso> ReadGroupQsos(const std::string& sourcePath, std::string_view reference, const TQslSwitches& switches,
                                std::stop_token stop)
{
    TGroupQsoSink sink(reference);
    ReadRecords(sourcePath, switches, sink, std::move(stop));
    return std::move(sink.qsos);
}

}  // namespace quorel
