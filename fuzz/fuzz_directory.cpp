// Reads arbitrary bytes as an IOTA directory in each of its forms (JSON, a CSV, a table),
// and a directory that reads is used for a scan: a crash, a hang or a failure that is not
// the directory's own refusal counts as a finding.

#include "chaser/GroupTally.h"
#include "chaser/directory/Directory.h"
#include "platform/Exception.h"
#include "statistic/AdifScan.h"
#include "tests/support/RecordingHost.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorel;
    if (size == 0)
        return 0;
    // The first byte picks the name the file is read by: its form is told by content,
    // the name only breaks ties.
    static const char* const kNames[] = {"list.json", "list.csv", "iota.tbl", "list.txt"};
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const TIotaDirectory directory = ParseDirectory(bytes, kNames[data[0] % 4]);
        TGroupTally groups;
        groups.UseDirectory(&directory);
        const std::string log = "<EOH>\n<CALL:2>K1<IOTA:6>EU-005<QSL_RCVD:1>Y<DXCC:3>223<EOR>\n"
                                "<CALL:2>K2<IOTA:6>OC-001<EOR>\n";
        TTextReader reader(std::make_unique<TMemoryByteSource>(log));
        TIotaTally tally;
        test::TRecordingHost host;
        ScanAdifText(reader, TFixedQslSwitches(), tally, host, &groups);
        groups.ScanEnded(TFixedQslSwitches());
        if (groups.Size() < 2)
            std::abort();  // the log's own groups are always there
    } catch (const Exception&) {
        // A refusal with the user's text is the answer to a file that is no directory.
    }
    return 0;
}
