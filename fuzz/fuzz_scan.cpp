// Scans arbitrary bytes as a source log and checks the engine against the plain models of
// the scan and of the chaser's figures, so that a crash, a hang, a wrong reference or a
// wrong group all count as findings.

#include "chaser/GroupTally.h"
#include "chaser/directory/Directory.h"
#include "platform/LineCounter.h"
#include "statistic/AdifScan.h"
#include "tests/support/EngineFigures.h"
#include "tests/support/NaiveChaser.h"
#include "tests/support/NaiveScan.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TallyItems.h"

#include <cstdlib>
#include <string_view>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorel;
    if (size == 0)
        return 0;
    // The first byte picks the switches and the reader's buffer and part sizes, so that
    // buffer edges and cuts of long lines fall everywhere.
    const unsigned control = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    TLineCounter counter;
    counter.Feed(bytes);
    Check(counter.Lines() == static_cast<std::int64_t>(test::NaiveLineCount(bytes)));

    const TFixedQslSwitches switches((control & 1) != 0, (control & 2) != 0, (control & 4) != 0);
    TTextReader reader(std::make_unique<TMemoryByteSource>(bytes), 1 + (control >> 3), 64 + (control >> 3) * 3);
    TIotaTally tally;
    TGroupTally groups;
    // Every other input with a directory: EU-005 in two entities, OC-001 in any, the rest
    // unknown.
    static const TIotaDirectory directory =
        ParseDirectory("reference,name,dxcc\nEU-005,Invented,\"903,901\"\nOC-001,Made Up,\n", "list.csv");
    static const test::TNaiveDirectory naiveDirectory = {{"EU-005", {"Invented", {901, 903}, false}},
                                                         {"OC-001", {"Made Up", {}, false}}};
    const bool listed = size % 2 == 0;
    if (listed)
        groups.UseDirectory(&directory);
    test::TRecordingHost host;
    host.position = 0;
    const TScanOutcome outcome = ScanAdifText(reader, switches, tally, host, &groups);

    const auto expected = test::NaiveScan(bytes, {switches.paper, switches.lotw, switches.eqsl});
    Check((outcome == TScanOutcome::Completed) == expected.headerFound);
    Check(host.position == static_cast<std::int64_t>(expected.recordLines));
    for (const TContinent c : AllContinents) {
        const auto& want = expected.references[ContinentIndex(c)];
        Check(quorel::test::Items(tally, c) == std::vector<std::string>(want.begin(), want.end()));
        Check(groups.Counts(c).confirmed == tally.Count(c));
    }
    groups.ScanEnded(switches);
    const test::TNaiveFigures figures = test::FiguresOf(groups);
    const test::TNaiveFigures model =
        test::NaiveFigures(bytes, {switches.paper, switches.lotw, switches.eqsl}, listed ? &naiveDirectory : nullptr);
    Check(figures.groups == model.groups);
    Check(figures.checks == model.checks);
    return 0;
}
