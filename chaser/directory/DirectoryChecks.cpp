/*
 * Reads a log again by handing ReadRecords a sink, which checks each record against one directory
 * and gathers the findings up to a limit.
 */
#include "chaser/directory/DirectoryChecks.h"

#include "statistic/AdifScan.h"

namespace quorel {

namespace {

class TDirectoryCheckSink final : public TRecordSink {
public:
    TDirectoryCheckSink(const TIotaDirectory& directory, std::size_t limit) : directory_(directory), limit_(limit) {}

    // The scan's own check of a record, of which only what the directory finds is kept.
    void RecordScanned(const TScannedRecord& record) override
    {
        CheckRecord(record, ReadRecordFields(record.text), &directory_, [this](const TCheckEntry& entry) {
            if (!IsListedProblem(entry.problem))
                return;
            // With a limit of 2, five findings keep the first two and leave leftOut at 3; other
            // problems have returned above and use up none of it.
            if (checks.entries.size() == limit_)
                ++checks.leftOut;
            else
                checks.entries.push_back(entry);
        });
    }

    TDirectoryChecks checks;

private:
    const TIotaDirectory& directory_;
    std::size_t limit_;
};

}  // namespace

TDirectoryChecks ReadDirectoryChecks(const std::string& sourcePath, const TQslSwitches& switches,
                                     const TIotaDirectory& directory, std::size_t limit, std::stop_token stop)
{
    TDirectoryCheckSink sink(directory, limit);
    ReadRecords(sourcePath, switches, sink, std::move(stop));
    // A throw from ReadRecords skips this, and the entries gathered so far go with the sink.
    return std::move(sink.checks);
}

}  // namespace quorel
