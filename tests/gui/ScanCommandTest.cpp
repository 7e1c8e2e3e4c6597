#include "GuiFixture.h"
#include "platform/Paths.h"
#include "statistic/AdifScan.h"
#include "tests/support/BreakingSource.h"

#include <fstream>

namespace quorel::test {
namespace {

using TShown = TScriptedDialogs::TShown;

class ScanCommand : public GuiTest {};

TEST_F(ScanCommand, StartShowsTheCountsAsTheyGrowAndReportsReady)
{
    StartProgram();
    SetSource(dir.Write("log.adi", kLog));
    form1->show();
    QStringList totals;
    bool progressShown = true;
    TOnAddition watch(tally, [&](int) {
        totals << form1->Label17->text();
        progressShown = progressShown && form1->ProgressBar1->isVisible();
    });
    form1->Button4->click();

    // The total grows during the scan: the events of each line show the additions before it.
    EXPECT_EQ(totals, QStringList({"0", "1", "2"}));
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(Counts(), kScanned);
    EXPECT_EQ(Items(TContinent::EU), QStringList({"EU-005", "EU-123"}));
    EXPECT_EQ(Items(TContinent::NA), QStringList({"NA-001"}));
    EXPECT_TRUE(form1->ProgressBar1->isHidden());
    EXPECT_EQ(form1->ProgressBar1->maximum(), 7);
    EXPECT_EQ(form1->ProgressBar1->value(), 5);
    EXPECT_EQ(form1->focusWidget(), form1->Button5);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "IOTA statistic is ready!");
    EXPECT_EQ(dialogs.shown[0].caption, "Information");
    EXPECT_EQ(dialogs.shown[0].icon, TMsgIcon::Information);
    EXPECT_TRUE(form1->Button4->isEnabled());

    // Again: the same counts, from zero.
    form1->Button4->click();
    EXPECT_EQ(Counts(), kScanned);
}

TEST_F(ScanCommand, StartReportsWhatStopsIt)
{
    struct TCase {
        const char* what;
        std::string source;  // relative to the test folder; empty for no path
        TShown::TKind kind;
        std::string text;  // "%s" stands for the full path
        bool cleared;      // whether the earlier counts are gone
    };
    const TCase cases[] = {
        {"no path", "", TShown::Error, "No source file set!", false},
        {"missing file", "missing.adi", TShown::Message, "Cannot open file %s.", false},
        {"folder", "folder.adi", TShown::Message, "Cannot open file %s.", false},
        {"no header", "noheader.adi", TShown::Error, "<EOH> not found - no valid ADIF file!", true},
    };
    StartProgram();
    form1->show();
    std::filesystem::create_directory(dir.Path() / "folder.adi");
    dir.Write("noheader.adi", "<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n");
    const auto log = dir.Write("log.adi", kLog);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSource(log);
        form1->Button4->click();
        dialogs.shown.clear();

        const auto path = c.source.empty() ? std::filesystem::path() : dir.Path() / c.source;
        form1->Edit1->setText(c.source.empty() ? "" : QString::fromStdString(path.string()));
        form1->Button4->setFocus();
        form1->Button4->click();
        EXPECT_EQ(form1->focusWidget(), form1->Button4);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        const TShown& box = dialogs.shown[0];
        EXPECT_EQ(box.kind, c.kind);
        std::string text = c.text;
        if (const auto at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, path.string());
        EXPECT_EQ(box.text.toStdString(), text);
        // The scan's own errors come in its error window, the others in the application's box.
        EXPECT_EQ(box.caption, c.kind == TShown::Error ? "Error" : "Quorel");
        EXPECT_EQ(Counts(), c.cleared ? QStringList(8, "0") : kScanned);
        EXPECT_TRUE(form1->ProgressBar1->isHidden());
        EXPECT_TRUE(form1->Button4->isEnabled());
    }
}

TEST_F(ScanCommand, ASwitchChangedDuringAScanAppliesToTheRecordsAfterIt)
{
    StartProgram();
    SetSource(dir.Write("log.adi", kLog));
    // After the first addition the user turns paper QSLs off; the next line's pump runs it.
    TOnAddition watch(tally, [&](int n) {
        if (n == 1)
            Later(form1->CheckBox1, [this] { form1->CheckBox1->click(); });
    });
    form1->Button4->click();
    EXPECT_FALSE(form1->CheckBox1->isChecked());
    EXPECT_EQ(Counts(), QStringList({"0", "0", "0", "1", "1", "0", "0", "2"}));
    EXPECT_EQ(Items(TContinent::EU), QStringList({"EU-123"}));
}

TEST_F(ScanCommand, StartAndSaveWaitWhileAScanRuns)
{
    StartProgram();
    SetSource(dir.Write("log.adi", kLog));
    bool startEnabled = true, saveEnabled = true;
    TOnAddition watch(tally, [&](int n) {
        startEnabled = startEnabled && form1->Button4->isEnabled();
        saveEnabled = saveEnabled && form2->Button2->isEnabled();
        if (n == 1)
            Later(form1->Button4, [this] { form1->Button4->click(); });
    });
    form1->Button4->click();
    EXPECT_FALSE(startEnabled);
    EXPECT_FALSE(saveEnabled);
    EXPECT_EQ(Counts(), kScanned);
    EXPECT_EQ(dialogs.shown.size(), 1u);  // one scan, one "ready"
    EXPECT_TRUE(form1->Button4->isEnabled());
    EXPECT_TRUE(form2->Button2->isEnabled());
}

// Exit or the close box during a scan: the settings are written at once, the scan runs
// to its end and its box is answered, and only then does the program end.
//   1. The loop runs; Start is clicked at its first turn and the scan begins.
//   2. After the first addition, the user ends the program at the scan's next pump: the
//      settings are written and Terminate is asked for, but the scan goes on.
//   3. After the second addition, the path is changed: too late for the settings.
//   4. The scan ends with "ready"; its box is answered while the program is ending.
//   5. Start's handler returns, and the loop ends.
TEST_F(ScanCommand, EndingDuringAScanWaitsForTheScanAndItsBox)
{
    for (const TCloseBy how : kCloseWays) {
        std::filesystem::remove(dir.Path() / "quorel.ini");
        dialogs.shown.clear();
        StartProgram();
        const auto log = dir.Write("log.adi", kLog);
        SetSource(log);
        Later(form1->Button4, [this] { form1->Button4->click(); });  // 1
        TOnAddition watch(tally, [&](int n) {
            if (n == 1)
                Later(form1, [&] { EndProgram(how); });  // 2
            if (n == 2)
                form1->Edit1->setText("typed after the settings were written");  // 3
        });
        bool endingWhenReady = false;
        dialogs.script.push_back(
            TScriptedDialogs::Answer(TModalResult::Ok, [&] { endingWhenReady = app->Terminated(); }));  // 4
        app->Run();                                                                                     // 5

        EXPECT_TRUE(endingWhenReady);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "IOTA statistic is ready!");
        EXPECT_EQ(Counts(), kScanned);
        app.reset();
        EXPECT_EQ(ReadBytes(dir.Path() / "quorel.ini"), "[Files]\r\nsource=" + log.string() + "\r\n");
    }
}

// A file without a header is read to its end before the scan can say so: the window
// handles its events meanwhile, and a request to end is taken, not lost.
TEST_F(ScanCommand, TheWindowAnswersWhileTheHeaderIsSought)
{
    StartProgram();
    std::string noHeader;
    for (int i = 0; i < 1000; ++i)
        noHeader += "<CALL:4>W1AW <QSL_RCVD:1>Y <IOTA:6>EU-005\r\n";
    SetSource(dir.Write("log.adi", noHeader));
    Later(form1, [this] { form1->close(); });
    form1->Button4->click();
    EXPECT_TRUE(app->Terminated());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "<EOH> not found - no valid ADIF file!");
}

// The engine's texts name files in the program's 8-bit form, as the path box does: a
// folder beyond ASCII reads in the box as it does in the path box.
TEST_F(ScanCommand, ASourceChangedDuringTheScanIsNamedAsTheUserWroteIt)
{
    StartProgram();
    const auto folder = dir.Path() / PathFromNative("caf\xC3\xA9 \xF0\x9F\x93\xBB");  // "café 📻"
    std::filesystem::create_directory(folder);
    const auto log = folder / "log.adi";
    std::ofstream(log, std::ios::binary) << kLog;
    form1->Edit1->setText(FromPath(log));
    TOnAddition watch(tally, [&](int n) {
        if (n == 1)
            std::ofstream(log, std::ios::binary | std::ios::app) << "grown\r\n";
    });
    form1->Button4->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, TShown::Error);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(),
              ("Source file " + FromPath(log) + " changed during the scan - the counts are incomplete!").toStdString());
}

TEST_F(ScanCommand, AReadFailureDuringAScanReachesTheErrorBoxAndKeepsWhatWasAdded)
{
    StartProgram();
    SetSource(dir.Path() / "share.adi");
    // The file's bytes arrive, then the share goes away before the end is seen.
    form1->scan = [](const std::string&, const TQslSwitches& switches, TIotaTally& t, TQtScanHost& host, TRecordSink&) {
        t.Clear();
        TTextReader reader(std::make_unique<TBreakingSource>(kLog));
        ScanAdifText(reader, switches, t, host);
    };
    form1->Button4->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "File access denied.");
    EXPECT_EQ(dialogs.shown[0].caption, "Quorel");
    EXPECT_EQ(Counts(), kScanned);
    EXPECT_TRUE(form1->Button4->isEnabled());
}

}  // namespace
}  // namespace quorel::test
