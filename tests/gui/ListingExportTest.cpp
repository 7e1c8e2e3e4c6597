/*
 * Drives the save button of the listing window through scripted dialogs, then checks both the
 * boxes that came up and the bytes on disk. A test starts the program, may set a source path and
 * scan it, queues the user's answers in dialogs.script, and calls Save. What the program showed is
 * read back from dialogs.shown, where the file chooser comes first and any question, error or
 * success message follows. Answers must therefore be queued before Save, and old boxes cleared
 * wherever a test counts or indexes them after earlier activity.
 */
#include "GuiFixture.h"

namespace quorel::test {
namespace {

using TShown = TScriptedDialogs::TShown;

// The listing of kLog, eQSL not counted as at start-up.
constexpr char kListing[] = "\r\n\r\n\r\nEU-005\r\nEU-123\r\n\r\nNA-001\r\n\r\n\r\n\r\n";

// GoogleTest builds a new fixture for every test, so no folder, script or tally carries over from
// one test to the next.
class ListingExport : public GuiTest {
protected:
    void Save() { form2->Button2->click(); }

    // Uses EXPECT rather than ASSERT, so one wrong box reports all its differing fields at once.
    static void ExpectBox(const TShown& shown, const QString& text, const QString& caption, TMsgIcon icon,
                          TMsgButtons buttons)
    {
        EXPECT_EQ(shown.kind, TShown::Message);
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.caption, caption);
        EXPECT_EQ(shown.icon, icon);
        EXPECT_EQ(shown.buttons, buttons);
    }
    static void ExpectSaved(const TShown& shown)
    {
        ExpectBox(shown, "All data saved!", "Information", TMsgIcon::Information, TMsgButtons::Ok);
    }
    static void ExpectOverwriteQuestion(const TShown& shown)
    {
        ExpectBox(shown, "File exists. Do you want to overwrite it?", "Warning", TMsgIcon::Warning,
                  TMsgButtons::YesNoCancel);
    }
};

// Only the last extension of the source's file name is replaced: station.log.adi gives
// station.log.txt, and the dot in the folder my.logs plays no part. An empty source still yields
// the bare suffix .txt and an empty folder.
TEST_F(ListingExport, TheChooserSuggestsTheSourceNameAsTextInTheSourceFolder)
{
    StartProgram();
    struct TCase {
        std::filesystem::path source;
        QString name;
        std::filesystem::path folder;
    };
    // The logs folders are never created, so the suggestion has to come from the path's text
    // alone, without the source having to exist.
    const TCase cases[] = {
        {dir.Path() / "logs" / "mylog.adi", "mylog.txt", dir.Path() / "logs"},
        {dir.Path() / "logs" / "mylog", "mylog.txt", dir.Path() / "logs"},
        {dir.Path() / "my.logs" / "station.log.adi", "station.log.txt", dir.Path() / "my.logs"},
        {"mylog.adi", "mylog.txt", ""},
        {"", ".txt", ""},
    };
    for (const TCase& c : cases) {
        dialogs.shown.clear();
        SetSource(c.source);
        Save();  // the script is empty: the chooser is cancelled
        // Stops the test here if no box came up, since indexing an empty list below would be
        // undefined.
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.source;
        const TShown& chooser = dialogs.shown[0];
        EXPECT_EQ(chooser.kind, TShown::Save);
        EXPECT_EQ(chooser.dialog.fileName, c.name) << c.source;
        EXPECT_EQ(chooser.dialog.initialDir, FromPath(c.folder)) << c.source;
        EXPECT_EQ(chooser.dialog.filter, "Text files|*.TXT|All files|*.*");
        EXPECT_EQ(chooser.dialog.filterIndex, 1);
    }
    // The count of zero also requires that starting without settings and editing the source leave
    // no file in this folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 0)
        << "a cancelled chooser writes nothing";
}

TEST_F(ListingExport, WritesTheListsAndReportsIt)
{
    StartProgram();
    SetSource(dir.Write("log.adi", kLog));
    // The save follows with no wait, so the click has to complete the scan before it returns.
    form1->Button4->click();
    // Drops whatever the scan showed, so that index 0 is the chooser and index 1 the message.
    dialogs.shown.clear();
    dialogs.script.push_back(TScriptedDialogs::Chosen(FromPath(dir.Path() / "iota.txt")));
    Save();
    EXPECT_EQ(ReadBytes(dir.Path() / "iota.txt"), kListing);
    // Each reference takes six characters plus CR LF, and each of the seven lists ends with an
    // empty line of two bytes: 8 * 3 + 14 = 38.
    EXPECT_EQ(ReadBytes(dir.Path() / "iota.txt").size(), 8 * tally.Total() + 14);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    ExpectSaved(dialogs.shown[1]);
}

// Saving empty lists is not refused: each contributes just its closing CR LF, 14 bytes in all.
TEST_F(ListingExport, BeforeAnyScanTheFileHoldsSevenEmptyLines)
{
    StartProgram();
    dialogs.script.push_back(TScriptedDialogs::Chosen(FromPath(dir.Path() / "empty.txt")));
    Save();
    EXPECT_EQ(ReadBytes(dir.Path() / "empty.txt"), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    ExpectSaved(dialogs.shown[1]);
}

// The search for a dot covers the whole path, so the first case also relies on the temporary
// folder's own path having none.
TEST_F(ListingExport, ANameWithoutAnyDotGetsTxt)
{
    StartProgram();
    std::filesystem::create_directory(dir.Path() / "ham.logs");
    const std::pair<std::filesystem::path, std::filesystem::path> cases[] = {
        {dir.Path() / "report", dir.Path() / "report.txt"},
        {dir.Path() / "report.csv", dir.Path() / "report.csv"},
        // A dot in a folder's name counts too.
        {dir.Path() / "ham.logs" / "report", dir.Path() / "ham.logs" / "report"},
    };
    for (const auto& [typed, written] : cases) {
        // None of the written files exists beforehand, so a single answer per save is enough and
        // no overwrite question uses up the next one.
        dialogs.script.push_back(TScriptedDialogs::Chosen(FromPath(typed)));
        Save();
        EXPECT_EQ(ReadBytes(written), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << typed;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ham.logs" / "report.txt"));
}

TEST_F(ListingExport, AnExistingFileIsReplacedOnlyAfterYes)
{
    StartProgram();
    SetSource(dir.Write("log.adi", kLog));
    form1->Button4->click();
    // Longer than the 38 bytes of the new listing, so a file overwritten without being truncated
    // would keep a visible tail.
    const std::string old = "last year's listing, longer than the new one ...........\r\n";
    const auto target = dir.Write("old.txt", old);
    // Chooses the old file and gives `result` to the question; returns every box shown.
    const auto saveOver = [&](TModalResult result) {
        dialogs.shown.clear();
        // Assigning replaces the whole script, so no unused answer from an earlier call can leak
        // into this one.
        dialogs.script = {TScriptedDialogs::Chosen(FromPath(target)), TScriptedDialogs::Answer(result)};
        Save();
        // Returns a copy, so afterNo and afterCancel stay intact when the next call clears the
        // list.
        return dialogs.shown;
    };

    // No: the chooser opens again with the suggested name, not the refused one (and is cancelled).
    const auto afterNo = saveOver(TModalResult::No);
    ASSERT_EQ(afterNo.size(), 3u);  // the chooser, the question, the chooser again
    ExpectOverwriteQuestion(afterNo[1]);
    EXPECT_EQ(afterNo[2].kind, TShown::Save);
    EXPECT_EQ(afterNo[2].dialog.fileName, "log.txt");
    EXPECT_EQ(afterNo[2].dialog.initialDir, FromPath(dir.Path()));
    EXPECT_EQ(ReadBytes(target), old);

    const auto afterCancel = saveOver(TModalResult::Cancel);
    ASSERT_EQ(afterCancel.size(), 2u);  // nothing after the question
    ExpectOverwriteQuestion(afterCancel[1]);
    EXPECT_EQ(ReadBytes(target), old);

    // Yes has to come last, because the two refusals before it compare the target with its old
    // content.
    const auto afterYes = saveOver(TModalResult::Yes);
    ASSERT_EQ(afterYes.size(), 3u);  // the chooser, the question, "All data saved!"
    ExpectOverwriteQuestion(afterYes[1]);
    ExpectSaved(afterYes[2]);
    EXPECT_EQ(ReadBytes(target), kListing);
}

// For a .txt source the suggested name is the log itself, so the question is what stands between
// an accepted suggestion and the loss of the log. No scan has run here, and a save would leave
// only seven empty lines.
TEST_F(ListingExport, ASourceNamedTxtIsOfferedForOverwriting)
{
    StartProgram();
    const auto source = dir.Write("mylog.txt", kLog);
    SetSource(source);
    // The user accepts the suggestion as it stands.
    dialogs.script = {TScriptedDialogs::Chosen(FromPath(source)), TScriptedDialogs::Answer(TModalResult::Cancel)};
    Save();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].dialog.fileName, "mylog.txt");
    ExpectOverwriteQuestion(dialogs.shown[1]);
    EXPECT_EQ(ReadBytes(source), kLog);
}

TEST_F(ListingExport, FailuresReachTheErrorBoxAndNothingIsReportedSaved)
{
    StartProgram();
    std::filesystem::create_directory(dir.Path() / "folder.txt");
    const std::pair<std::filesystem::path, QString> cases[] = {
        // A folder is not an existing file: no question, and it cannot be written.
        {dir.Path() / "folder.txt", "File access denied."},
        {dir.Path() / "missing" / "iota.txt", "Invalid filename."},
    };
    for (const auto& [target, text] : cases) {
        dialogs.shown.clear();
        dialogs.script.push_back(TScriptedDialogs::Chosen(FromPath(target)));
        Save();
        // Exactly two boxes, the chooser and the error, which rules out a success message after
        // the failure.
        ASSERT_EQ(dialogs.shown.size(), 2u) << target;
        EXPECT_EQ(dialogs.shown[1].text, text);
        EXPECT_EQ(dialogs.shown[1].caption, "Quorel");
        EXPECT_EQ(dialogs.shown[1].icon, TMsgIcon::Error);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "folder.txt"));
    // The save must not create a missing parent folder on the way to failing.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

}  // namespace
}  // namespace quorel::test
