/*
 * Runs the program with scripted dialogs and checks the main window from start to end: where the
 * source path comes from, how it is changed, and when it is written back. The path may arrive from
 * the settings file, Browse, typing, the command line or a drop, and the tests follow it through
 * the edit box to the scan or to the settings. Buttons are clicked directly, and the boxes they
 * raise are recorded for checking. Tests that end the program queue the ending before the event
 * loop starts, because the loop does not return until then.
 */
#include "GuiFixture.h"
#include "platform/Paths.h"
#include "settings/Settings.h"
#include "tests/support/UserConfig.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <fstream>

namespace quorel::test {
namespace {

using TShown = TScriptedDialogs::TShown;

class MainWindow : public GuiTest {};

TEST_F(MainWindow, StartsWithZeroCountsHiddenProgressAndFocusOnStart)
{
    StartProgram();
    EXPECT_EQ(form1->Edit1->text(), "");
    // Seven continents and, last, their total.
    EXPECT_EQ(Counts(), QStringList(8, "0"));
    EXPECT_TRUE(form1->ProgressBar1->isHidden());
    EXPECT_TRUE(form2->isHidden());
    for (const TContinent c : AllContinents)
        EXPECT_TRUE(Items(c).isEmpty());
    form1->show();
    EXPECT_EQ(form1->focusWidget(), form1->Button4);
    EXPECT_EQ(form1->windowTitle(), "Quorel");
    EXPECT_FALSE(form1->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form1->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    // Equal minimum and maximum sizes stop resizing on systems where the Windows-only hint above
    // does nothing.
    EXPECT_EQ(form1->minimumSize(), form1->maximumSize());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindow, ReadsTheSourcePathFromTheSettingsBesideTheExecutable)
{
    struct TCase {
        std::optional<std::string> file;
        QString expected;
    };
    // Section and key names are matched in any letter case. A missing key and an empty value
    // differ: without "source" the box gets "a", while "source=" leaves it empty. The UTF-16 case
    // needs its explicit length of 40 bytes, since its text is full of NULs: 2 for the byte order
    // mark, 32 for the section line, line break and key, and 6 for the two characters of the
    // value.
    const TCase cases[] = {
        {std::nullopt, ""},
        {"[files]\r\nSOURCE=C:\\log.adi\r\n", "C:\\log.adi"},
#ifdef _WIN32
        // Windows' own profile functions read the ANSI code page (1252 in the test runs) or UTF-16.
        {"[Files]\r\nsource=C:\\logs\\\xe9t\xe9.adi\r\n", QString::fromUtf8("C:\\logs\\été.adi")},
        {std::string("\xff\xfe[\0F\0i\0l\0e\0s\0]\0\r\0\n\0s\0o\0u\0r\0c\0e\0=\0\xe9\0\x3d\xd8\xfb\xdc", 40),
         QString::fromUtf8("é\xF0\x9F\x93\xBB")},
#else
        {"[Files]\r\nsource=/home/ham/logs/\xc3\xa9t\xc3\xa9.adi\r\n", QString::fromUtf8("/home/ham/logs/été.adi")},
#endif
        {"[Files]\r\nother=1\r\n", "a"},
        {"[Files]\r\nsource=\r\n", ""},
    };
    for (const auto& c : cases) {
        // Clears away any earlier settings, so that the case without a file really starts without
        // one wherever it stands in the table.
        std::filesystem::remove(dir.Path() / "quorel.ini");
        StartProgram(c.file);
        EXPECT_EQ(form1->Edit1->text(), c.expected) << c.file.value_or("(no file)");
        app.reset();
    }
}

#ifndef _WIN32
// A name that is no UTF-8 (Latin-1, from an older disk) is bytes: the box shows it as it
// can, and the bytes go to the scan and back to the settings file unchanged.
TEST_F(MainWindow, APathThatIsNotUtf8KeepsItsBytes)
{
    const std::string latin1 = NativeFromPath(dir.Path()) + "/caf\xE9.adi";
    ASSERT_TRUE(std::ofstream(latin1) << kLog);
    const std::string settings = "[Files]\r\nsource=" + latin1 + "\r\n";
    StartProgram(settings);
    // E9 opens a three-byte sequence in UTF-8, and the period after it cannot continue one, so the
    // decoder puts U+FFFD there. The byte cannot be regained from that text, so the counts below
    // show that the scan was given the original bytes.
    EXPECT_TRUE(form1->Edit1->text().endsWith(u"caf\uFFFD.adi")) << form1->Edit1->text().toStdString();
    form1->Button4->click();
    EXPECT_EQ(Counts(), kScanned);
    form1->Button3->click();
    EXPECT_EQ(SettingsFile(), settings);

    // Once edited, the box's text is what counts.
    form1->Edit1->setText(QString::fromUtf8("/logs/\xC3\xA9t\xC3\xA9.adi"));
    form1->Button3->click();
    EXPECT_EQ(SettingsFile(), "[Files]\r\nsource=/logs/\xC3\xA9t\xC3\xA9.adi\r\n");
}
#endif

TEST_F(MainWindow, BrowseTakesTheChosenPathAndCancelKeepsTheEditBox)
{
    StartProgram("[Files]\r\nsource=/loaded.adi\r\n");
    dialogs.script.push_back({});  // cancel
    form1->Button1->click();
    EXPECT_EQ(form1->Edit1->text(), "/loaded.adi");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const TFileDialog& setup = dialogs.shown[0].dialog;
    EXPECT_EQ(dialogs.shown[0].kind, TShown::Open);
    EXPECT_EQ(setup.filter, "ADIF files |*.ADI|All files|*.*");
    EXPECT_EQ(setup.filterIndex, 1);
    // The path already in the box does not set the chooser's starting folder.
    EXPECT_EQ(setup.initialDir, "");

    form1->Edit1->setText("typed");
    dialogs.script.push_back({});
    form1->Button1->click();
    EXPECT_EQ(form1->Edit1->text(), "typed");

    dialogs.script.push_back(TScriptedDialogs::Chosen("/logs/my log.adi"));
    form1->Button1->click();
    EXPECT_EQ(form1->Edit1->text(), "/logs/my log.adi");
    // The chooser opens again on the file last chosen.
    dialogs.script.push_back({});
    form1->Button1->click();
    EXPECT_EQ(dialogs.shown.back().dialog.fileName, "/logs/my log.adi");
}

TEST_F(MainWindow, InfoShowsTheAboutText)
{
    StartProgram();
    form1->Button2->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const TShown& box = dialogs.shown[0];
    EXPECT_EQ(box.kind, TShown::Message);
    EXPECT_EQ(box.caption, "About QUOREL...");
    EXPECT_EQ(box.icon, TMsgIcon::Information);
    EXPECT_EQ(box.buttons, TMsgButtons::Ok);
    const QStringList lines = box.text.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "This program can be used to IOTA statistic's generation in Continent division");
    EXPECT_EQ(lines[4], "and EQSL_QSL_RCVD (ADIF version 2.2).");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Version 1.02 - Jul 2008");
}

TEST_F(MainWindow, EnterPressesTheFocusedButtonOnlyAndEscNone)
{
    StartProgram();
    form1->show();
    QTest::keyClick(form1->Button2, Qt::Key_Return);  // Info
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "About QUOREL...");

    // A default button would betray itself here: Start without a path shows an error box, and the
    // number of recorded boxes would pass 1.
    for (QWidget* w : {static_cast<QWidget*>(form1->Edit1), static_cast<QWidget*>(form1->CheckBox1)}) {
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Escape);
    }
    QTest::keyClick(form1->Button4, Qt::Key_Escape);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(form1->CheckBox1->isChecked());
}

TEST_F(MainWindow, TabVisitsTheControlsInTheirOrder)
{
    StartProgram();
    const QWidget* expected[] = {form1->Button4, form1->Button1,   form1->Button5,   form1->Button2,   form1->Button3,
                                 form1->Edit1,   form1->CheckBox1, form1->CheckBox2, form1->CheckBox3, form1->Button4};
    const QWidget* at = form1->Button4;
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        at = at->nextInFocusChain();
        // The focus chain also holds widgets that Tab passes over, such as labels, so these are
        // skipped before comparing. The chain is a ring, which is why the expected order ends with
        // Button4 again.
        while (at->focusPolicy() == Qt::NoFocus || !(at->focusPolicy() & Qt::TabFocus))
            at = at->nextInFocusChain();
        EXPECT_EQ(at, expected[i]) << "step " << i << ": " << at->objectName().toStdString();
    }
}

// Exit and the close box both write the settings once and end the loop.
TEST_F(MainWindow, ExitAndCloseWriteTheSettingsOnceAndEnd)
{
    for (const TCloseBy how : kCloseWays) {
        const bool byCloseBox = how == TCloseBy::CloseBox;
        std::filesystem::remove(dir.Path() / "quorel.ini");
        StartProgram();
        form1->Edit1->setText(byCloseBox ? "" : "C:\\logs\\mylog.adi");
        Later(form1, [this, how] { EndProgram(how); });
        app->Run();
        EXPECT_TRUE(app->Terminated());
        // Read while the program object still exists, which shows that the ending wrote the file
        // and not the teardown.
        const std::string written = SettingsFile();
        EXPECT_EQ(written, byCloseBox ? "[Files]\r\nsource=\r\n" : "[Files]\r\nsource=C:\\logs\\mylog.adi\r\n");
        // Had the teardown written again, this text would appear in the file.
        form1->Edit1->setText("changed later");
        app.reset();  // the windows go; nothing writes again
        EXPECT_EQ(ReadBytes(dir.Path() / "quorel.ini"), written);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(MainWindow, UnwritableSettingsAreReportedAndTheProgramStillEnds)
{
    // Neither the program's folder nor the user's (under a file) can take the settings.
    const TUserConfigFolder config(dir.Write("config", "a file"));
    for (const TCloseBy how : kCloseWays) {
        dialogs.shown.clear();
        StartProgram(std::nullopt, dir.Path() / "missing folder");
        Later(form1, [this, how] { EndProgram(how); });
        app->Run();
        EXPECT_TRUE(app->Terminated());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Quorel");
        EXPECT_EQ(dialogs.shown[0].icon, TMsgIcon::Error);
        // The box names the user's folder, not the program's, so the failure of both places is
        // reported once, with the path of the user's one.
        const auto ini = dir.Path() / "config" / "Quorel" / "quorel.ini";
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Unable to write to " + ini.string() + ".");
        app.reset();
    }
}

TEST_F(MainWindow, ALogFromTheCommandLineTakesThePathBoxAndIsScanned)
{
    StartProgram("[Files]\r\nsource=/remembered.adi\r\n");
    const auto log = dir.Write("opened.adi", kLog);
    form1->OpenSource(NativeFromPath(log));
    EXPECT_EQ(form1->Edit1->Text(), NativeFromPath(log));
    EXPECT_EQ(Counts(), kScanned);  // the scan ran once events did
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "IOTA statistic is ready!");
}

TEST_F(MainWindow, ADroppedLogTakesThePathBoxAndAnythingElseIsRefused)
{
    StartProgram();
    const auto log = dir.Write("dropped.adi", kLog);
    const auto other = dir.Write("other.adi", kLog);
    std::filesystem::create_directory(dir.Path() / "folder");
    struct TCase {
        const char* what;
        QList<QUrl> urls;
        bool taken;
    };
    // Only a single existing local file is taken; in the other cases neither the drag nor the drop
    // may change anything.
    const TCase cases[] = {
        {"no file", {}, false},
        {"two files", {QUrl::fromLocalFile(FromPath(log)), QUrl::fromLocalFile(FromPath(other))}, false},
        {"a folder", {QUrl::fromLocalFile(FromPath(dir.Path() / "folder"))}, false},
        {"a missing file", {QUrl::fromLocalFile(FromPath(dir.Path() / "gone.adi"))}, false},
        {"a web address", {QUrl(QStringLiteral("https://example.org/log.adi"))}, false},
        {"one log", {QUrl::fromLocalFile(FromPath(log))}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form1->Edit1->setText(QStringLiteral("before"));
        QMimeData data;
        data.setUrls(c.urls);
        // Text travels with the URLs in each case, so a window that fell back on it would be
        // caught by the box no longer reading "before".
        data.setText(QStringLiteral("some text"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form1, &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken);
        // Qt normally delivers a drop only after the drag was accepted; sending it regardless
        // makes the drop handler prove its own check.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form1, &drop);
        EXPECT_EQ(form1->Edit1->text(), c.taken ? QDir::toNativeSeparators(FromPath(log)) : QStringLiteral("before"));
    }
    // Unlike a log from the command line, a dropped one only fills the path box: a finished scan
    // would have left its "ready" box here.
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace quorel::test
