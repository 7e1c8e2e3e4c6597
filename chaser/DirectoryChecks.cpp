/*
 * Reads a log's records against a directory and gathers those it finds a problem in.
 * ReadDirectoryChecks feeds the records to a sink, which finds the reference's place, looks the
 * group up there and keeps an entry per problem up to the limit, counting the rest.
 */
#include "chaser/DirectoryChecks.h"

#include "chaser/ReferencePlace.h"
#include "statistic/AdifScan.h"

namespace quorel {

namespace {

class TDirectoryCheckSink final : public TRecordSink {
public:
    TDirectoryCheckSink(const TIotaDirectory& directory, std::size_t limit) : directory_(directory), limit_(limit) {}

    void RecordScanned(const TScannedRecord& record) override
    {
        const auto place = record.continent ? ReferencePlace(record.reference, *record.continent) : std::nullopt;
        if (!place)
            return;
        const TListedGroup* listed = directory_.AtPlace(*place);
        // A record's fields are read only where they may tell something.
        std::optional<TRecordFields> fields;
        if (listed && !listed->dxcc.empty())
            fields = ReadRecordFields(record.text);
        // A group the directory lacks is passed on as null, with no entity, for ListedProblem to
        // judge.
        const auto problem = ListedProblem(listed, fields ? std::string_view(fields->dxcc) : std::string_view());
        if (!problem)
            return;
        // With a limit of 2, five problems leave two entries and leftOut at 3.
        if (checks.entries.size() == limit_)
            ++checks.leftOut;
        else
            checks.entries.push_back(ListedEntry(record, fields ? *fields : ReadRecordFields(record.text), *problem));
    }

    TDirectoryChecks checks;

private:
    const TIotaDirectory& directory_;
    std::size_t limit_;
};

}  // namespace

TDirectoryChecks ReadDirectoryChecks(const std::string& sourcePath, const TQslFilter& filter,
                                     const TIotaDirectory& directory, std::size_t limit, std::stop_token stop)
{
    TDirectoryCheckSink sink(directory, limit);
    ReadRecords(sourcePath, filter, sink, std::move(stop));
    return std::move(sink.checks);
}

}  // namespace quorel
