// The sample logs of other programs, scanned through the window: what the window shows
// must be what the engine found, count for count and entry for entry.

#include "GuiFixture.h"
#include "app/ReportCommand.h"
#include "statistic/AdifScan.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TallyItems.h"

#include <sstream>

namespace quorel::test {
namespace {

// Adds nothing to GuiTest; it gives the corpus tests a suite name of their own.
class CorpusWindow : public GuiTest {};

const std::filesystem::path kSamples = QUOREL_SAMPLES_DIR;

TEST_F(CorpusWindow, EverySampleLogShowsTheEnginesCounts)
{
    // A missing folder skips the test, while a folder without an .adi file fails it at the count
    // of logs below.
    if (!std::filesystem::is_directory(kSamples))
        GTEST_SKIP() << "sample logs not found at " << kSamples << ": the corpus is not checked";
    StartProgram();
    form1->ScanHost().SetPumpInterval(std::chrono::milliseconds(10));
    int logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".adi")
            continue;
        ++logs;
        TIotaTally expected;
        TRecordingHost host;
        // The expected result: the engine scans the file directly into a tally and a host of the
        // test's own, apart from the window's. The host is passed twice, by reference and by
        // pointer, so one object serves both parameters.
        ScanAdifFile(entry.path().string(), TFixedQslSwitches{}, expected, host, &host);

        SetSource(entry.path());
        form1->Button4->click();
        const std::string name = entry.path().filename().string();
        QStringList counts;
        for (const TContinent c : AllContinents) {
            counts << QString::number(expected.Count(c));
            QStringList items;
            for (const std::string& item : test::Items(expected, c))
                items << QString::fromLatin1(item);
            EXPECT_EQ(Items(c), items) << name;
        }
        // The total goes last, after one count for each continent in the order of AllContinents,
        // because Counts() is compared as one list.
        counts << QString::number(expected.Total());
        EXPECT_EQ(Counts(), counts) << name;
        ASSERT_FALSE(dialogs.shown.empty());
        // A scan whose last recorded event is "focus" must end with the ready message; any other
        // last event, or none, must end with the one about the missing header.
        EXPECT_EQ(dialogs.shown.back().text.toStdString(), host.events.size() > 0 && host.events.back() == "focus"
                                                               ? "IOTA statistic is ready!"
                                                               : "<EOH> not found - no valid ADIF file!")
            << name;
    }
    EXPECT_GT(logs, 0);
}

// What the Groups window exports of a log is what `quorel --report --csv` writes for the
// same switches.
TEST_F(CorpusWindow, EverySampleLogsGroupsExportAsTheReport)
{
    if (!std::filesystem::is_directory(kSamples))
        GTEST_SKIP() << "sample logs not found at " << kSamples << ": the corpus is not checked";
    StartProgram();
    form1->ScanHost().SetPumpInterval(std::chrono::milliseconds(10));
    const std::filesystem::path exported = dir.Path() / "groups.csv";
    int logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".adi")
            continue;
        ++logs;
        // Card and LoTW, then these with eQSL, then eQSL alone. The cast gives the single flag the
        // type of the combined ones, since a braced list in a for loop needs one element type.
        for (const unsigned kinds : {kByCard | kByLotw, kByCard | kByLotw | kByEqsl, unsigned(kByEqsl)}) {
            const std::string name = entry.path().filename().string() + " kinds " + std::to_string(kinds);
            TReportRequest request{entry.path().string(), {}, true, false, {}};
            request.switches = {(kinds & kByCard) != 0, (kinds & kByLotw) != 0, (kinds & kByEqsl) != 0};
            std::ostringstream report, errors;
            // A log the report refuses (no header) leaves the window without groups.
            if (RunReport(request, report, errors) != 0)
                report << "reference,continent,status,qsos,call,qso_date,time_on,band,mode,confirmed_by\r\n";

            // The boxes are set before Start, because a scan goes by the switches that hold when
            // it begins.
            form1->CheckBox1->setChecked(request.switches.paper);
            form1->CheckBox2->setChecked(request.switches.lotw);
            form1->CheckBox3->setChecked(request.switches.eqsl);
            SetSource(entry.path());
            form1->Button4->click();
            // Without the last round's file there is no overwrite question, so one scripted answer
            // is enough, and a failed export cannot pass on old bytes.
            std::filesystem::remove(exported);
            dialogs.script = {TScriptedDialogs::Chosen(FromPath(exported))};
            groups->ExportButton->click();
            EXPECT_EQ(ReadBytes(exported), report.str()) << name;
        }
    }
    EXPECT_GT(logs, 0);
}

}  // namespace
}  // namespace quorel::test
