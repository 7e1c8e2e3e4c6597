// The Groups window: how it is reached, what it shows after a scan and during one, its
// filters, sorting, a group's QSOs, the fields to check, its export and its settings.

#include "GuiFixture.h"
#include "app/ReportCommand.h"
#include "tests/support/ClaimsRoundTrip.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <map>
#include <sstream>

namespace quorel::test {
namespace {

// Five groups: EU-005 worked twice (claim the card, though LoTW confirmed it later in the
// file), EU-123 by card, NA-001 and AF-004 (by eQSL, not counted at start) needing a
// QSL, OC-001 credited; and a field to check on line 8.
constexpr char kGroupsLog[] =
    "Made by hand <EOH>\r\n"
    "<CALL:4>W1AW<QSO_DATE:8>20190501<TIME_ON:4>1200<BAND:3>20m<MODE:3>SSB<QSL_RCVD:1>Y<IOTA:6>EU-123<EOR>\r\n"
    "<CALL:4>K1AB<QSO_DATE:8>20200101<TIME_ON:4>0800<BAND:3>40m<MODE:2>CW<LOTW_QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n"
    "<CALL:4>K2AB<QSO_DATE:8>20180101<BAND:3>10m<MODE:3>FT8<QSL_RCVD:1>Y<QSLRDATE:8>20180301<IOTA:6>eu-005<EOR>\r\n"
    "<CALL:4>K3AB<BAND:4>160m<MODE:2>CW<IOTA:6>NA-001<EOR>\r\n"
    "<CALL:5>VK2AB<QSL_RCVD:1>Y<CREDIT_GRANTED:4>IOTA<IOTA:6>OC-001<EOR>\r\n"
    "<CALL:4>K4AB<EQSL_QSL_RCVD:1>Y<IOTA:6>AF-004<EOR>\r\n"
    "<CALL:4>K5AB<IOTA:5>EU-05<EOR>\r\n";

// Finds a continent's row in the summary as its place in AllContinents. The ContinentBox has one
// more entry in front, for all continents, so its index is Row(continent) + 1. A value not in the
// list would give the list's size.
int Row(TContinent continent)
{
    return static_cast<int>(std::find(AllContinents.begin(), AllContinents.end(), continent) - AllContinents.begin());
}
// The summary's totals stand below the continents, whose rows run from 0 to 6.
constexpr int kTotalRow = 7;

// Holds what the tests share. The usual order is StartProgram, ScanGroupsLog, then a look at the
// window's tables. Select and WaitForQsos go together, as a group's QSOs arrive some time after
// the selection. ReportCsv runs the command's report on the same log to give the exports something
// to match.
class GroupsWindow : public GuiTest {
protected:
    // The next `count` controls that Tab reaches from `from`.
    static std::vector<QWidget*> TabChain(QWidget& from, std::size_t count)
    {
        std::vector<QWidget*> chain;
        // Stops at count controls or on coming round to the start, whichever is first, so a result
        // shorter than count means the whole ring was walked. Controls that Tab skips or that are
        // hidden within their window are passed over. isVisibleTo judges them as if the window
        // were shown, so it need not be open.
        for (QWidget* at = from.nextInFocusChain(); chain.size() < count && at != &from; at = at->nextInFocusChain())
            if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(at->window()))
                chain.push_back(at);
        return chain;
    }
    // Set by ScanGroupsLog, so it is empty until that has run; ReportCsv and the tests that remove
    // or change the log depend on it.
    std::filesystem::path log;

    // Needs StartProgram first. The click returns after the scan has ended, and ProcessMessages
    // then handles what is still queued, so the tests can check the tables at once.
    void ScanGroupsLog()
    {
        log = dir.Write("station.adi", kGroupsLog);
        SetSource(log);
        form1->Button4->click();
        app->ProcessMessages();
    }
    // A column of the rows a table shows, in their order.
    static QStringList Column(const QAbstractItemView& table, int column = 0)
    {
        // Reads the model the view uses, so sorting and filtering show in the result and the
        // window need not be visible.
        QStringList cells;
        for (int row = 0; row < table.model()->rowCount(); ++row)
            cells << table.model()->index(row, column).data().toString();
        return cells;
    }
    QStringList Shown() { return Column(*groups->GroupTable); }
    QString SummaryCell(int row, int column) { return groups->Summary->item(row, column)->text(); }
    // Lets the QSO pane's reading come back.
    void WaitForQsos(int rows)
    {
        // Waits for a number of rows, not for a group: if the pane already holds that number, the
        // wait ends at once. The callers therefore go to a different count, from none to two or
        // from two to one.
        WaitUntil([&] { return groups->QsoPane->QsoTable->model()->rowCount() == rows; });
    }
    void Select(const QString& reference)
    {
        // indexOf gives -1 for a group that is filtered away. The assertion then leaves this
        // helper before an index is made of it; it does not end the calling test, which goes on
        // with the old selection.
        const int row = static_cast<int>(Shown().indexOf(reference));
        ASSERT_GE(row, 0) << reference.toStdString();
        groups->GroupTable->setCurrentIndex(groups->GroupTable->model()->index(row, 0));
    }
    std::string ReportCsv(bool checkList)
    {
        // The empty braces leave the switches at their defaults, card and LoTW, the same as the
        // window has at start. With them AF-004, confirmed by eQSL, still needs a QSL on both
        // sides.
        TReportRequest request{log.string(), {}, true, checkList, {}};
        std::ostringstream out, err;
        EXPECT_EQ(RunReport(request, out, err), 0);
        return out.str();
    }
};

TEST_F(GroupsWindow, IsReachedByTheListingsButtonAndByChoosingAReference)
{
    StartProgram();
    ScanGroupsLog();
    form1->Button5->click();  // Details
    EXPECT_EQ(form2->Button3->text(), "Groups...");
    EXPECT_EQ(form2->Button3->geometry(), QRect(416, 288, 105, 25));
    // Three steps of Tab from the first button: Button3 comes after Button2 and before the lists,
    // of which AF is the first.
    EXPECT_EQ(TabChain(*form2->Button1, 3),
              std::vector<QWidget*>({form2->Button2, form2->Button3, &List(TContinent::AF)}))
        << "after the listing's own controls";

    form2->Button3->click();
    EXPECT_TRUE(groups->isVisible());
    EXPECT_FALSE(groups->GroupTable->currentIndex().isValid()) << "the button selects nothing";
    groups->hide();

    auto& europe = List(TContinent::EU);
    const QModelIndex eu123 = europe.model()->index(1, 0);
    ASSERT_EQ(eu123.data().toString(), "EU-123");
    // A double-click; then Enter on a list that has the focus.
    europe.setCurrentIndex(eu123);
    europe.doubleClicked(eu123);  // as the view tells of a double-click
    EXPECT_TRUE(groups->isVisible());
    EXPECT_EQ(groups->GroupTable->currentIndex().data().toString(), "EU-123");
    EXPECT_EQ(groups->focusWidget(), groups->GroupTable);

    groups->FindEdit->setText("NA");  // hides EU-005: choosing it shows every group again
    groups->hide();
    // A widget gets the keyboard focus when its window is the active one, so form2 is made active
    // before the list is given the focus.
    QApplication::setActiveWindow(form2);
    europe.setFocus();
    europe.setCurrentIndex(europe.model()->index(0, 0));
    QTest::keyClick(&europe, Qt::Key_Return);
    EXPECT_TRUE(groups->isVisible());
    EXPECT_EQ(groups->GroupTable->currentIndex().data().toString(), "EU-005");
    EXPECT_EQ(Shown().size(), 5);
}

// Each control, tab and button, has a letter of its own to reach it by with Alt.
TEST_F(GroupsWindow, EachMnemonicReachesOneControl)
{
    StartProgram();
    ScanGroupsLog();
    groups->ShowGroup({});
    QStringList texts;
    for (const QAbstractButton* button : groups->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : groups->findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    for (int tab = 0; tab < groups->Tabs->count(); ++tab)
        texts << groups->Tabs->tabText(tab);
    std::map<QChar, QString> seen;
    for (QString text : texts) {
        // Two ampersands show one plain ampersand and give no letter, so they go before the search
        // for a single one.
        text.replace(QStringLiteral("&&"), QString());
        const auto at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size())
            continue;
        // emplace keeps the first text for a letter and returns it when the letter is already
        // taken, so the message can name both controls. Lower case is used because Alt makes no
        // difference between g and G.
        const auto [held, added] = seen.emplace(text[at + 1].toLower(), text);
        EXPECT_TRUE(added) << text.toStdString() << " and " << held->second.toStdString();
    }
    EXPECT_TRUE(groups->CloseButton->text().contains(QLatin1Char('&')));
    EXPECT_GE(seen.size(), 12u);
}

TEST_F(GroupsWindow, TheSummaryCountsAndEachFigureListsItsGroups)
{
    StartProgram();
    ScanGroupsLog();
    EXPECT_EQ(Shown(), QStringList({"AF-004", "EU-005", "EU-123", "NA-001", "OC-001"}));
    EXPECT_EQ(groups->StatusLabel->text(), "IOTA groups of " + FromPath(log) + ", confirmed by card, LoTW");
    EXPECT_EQ(groups->Tabs->tabText(0), "&Groups (5)");
    EXPECT_EQ(groups->Tabs->tabText(1), "Fields &to check (1)");

    struct TCase {
        int row, column;
        QString count;
        QStringList groups;
    };
    // Columns 0 to 4 are worked, confirmed, credited, submitted and still needing a QSL. Of the 5
    // worked in all, 3 are confirmed and 2 need a QSL; the credited OC-001 is inside the 3, so the
    // credited column is not to be added to them.
    const TCase cases[] = {
        {Row(TContinent::EU), 1, "2", {"EU-005", "EU-123"}},
        {Row(TContinent::EU), 4, "0", {}},
        {kTotalRow, 3, "0", {}},  // none submitted
        {Row(TContinent::OC), 2, "1", {"OC-001"}},
        {kTotalRow, 0, "5", {"AF-004", "EU-005", "EU-123", "NA-001", "OC-001"}},
        {kTotalRow, 1, "3", {"EU-005", "EU-123", "OC-001"}},  // a credited group confirmed as well
        {kTotalRow, 4, "2", {"AF-004", "NA-001"}},
    };
    for (const TCase& c : cases) {
        // This text matches no group, so a click that left the text filter standing would show an
        // empty list.
        groups->FindEdit->setText("left from before");
        EXPECT_EQ(SummaryCell(c.row, c.column), c.count) << c.row << "," << c.column;
        groups->Summary->cellClicked(c.row, c.column);
        EXPECT_EQ(Shown(), c.groups) << c.row << "," << c.column;
        EXPECT_EQ(groups->ShownLabel->text(), QString("%1 of 5 groups shown").arg(c.groups.size()));
    }
    // Copy, as in every table: the row of the chosen figure, with its continent.
    groups->Summary->setCurrentCell(Row(TContinent::EU), 1);
    // With this policy Qt builds the context menu from the widget's actions; the first of them is
    // Copy, run here without opening a menu.
    ASSERT_EQ(groups->Summary->contextMenuPolicy(), Qt::ActionsContextMenu);
    groups->Summary->actions().front()->trigger();
    // Europe's worked and confirmed are 2 and its other three figures 0. The Not worked column,
    // hidden without a directory, is not copied.
    EXPECT_EQ(QApplication::clipboard()->text(), "Europe\t2\t2\t0\t0\t0\n");

    // The switches apply at the next Start: eQSL confirms AF-004.
    form1->CheckBox3->setChecked(true);
    form1->Button4->click();
    EXPECT_EQ(SummaryCell(kTotalRow, 1), "4");
    EXPECT_EQ(groups->StatusLabel->text(), "IOTA groups of " + FromPath(log) + ", confirmed by card, LoTW, eQSL");
}

TEST_F(GroupsWindow, FiltersByContinentStatusAndText)
{
    StartProgram();
    ScanGroupsLog();
    struct TCase {
        int continent, figure;
        QString text;
        QStringList groups;
    };
    // The first number picks the continent, with 0 for all and Row + 1 for one; the second picks
    // the status in the order of the summary's columns, with 0 for every worked group. Text
    // matches anywhere in the reference or the claim's call, whatever its case, and blanks around
    // it are dropped: " 001 " finds NA-001 and OC-001.
    const TCase cases[] = {
        {0, 0, "w1", {"EU-123"}},              // the claim's call
        {0, 0, "k2ab", {"EU-005", "OC-001"}},  // VK2AB holds it too
        {0, 0, "eu-1", {"EU-123"}},
        {0, 0, " 001 ", {"NA-001", "OC-001"}},
        {0, 0, "K3AB", {}},  // a call of a group without a claim is not shown
        {Row(TContinent::EU) + 1, 1, "", {"EU-005", "EU-123"}},
        {Row(TContinent::EU) + 1, 1, "123", {"EU-123"}},
        {0, 2, "", {"OC-001"}},
        {0, 3, "", {}},
        {0, 4, "", {"AF-004", "NA-001"}},
    };
    for (const TCase& c : cases) {
        // All three filters are set in each case, so none is left from the case before; the lists
        // that show between these lines are mixed and go unchecked.
        groups->ContinentBox->setCurrentIndex(c.continent);
        groups->FigureBox->setCurrentIndex(c.figure);
        groups->FindEdit->setText(c.text);
        EXPECT_EQ(Shown(), c.groups) << c.text.toStdString();
    }

    // A group filtered away takes its QSOs with it.
    groups->FigureBox->setCurrentIndex(0);
    groups->FindEdit->clear();
    Select("EU-005");
    WaitForQsos(2);
    groups->FindEdit->setText("eu-00");  // still shown: still chosen, its QSOs standing
    EXPECT_EQ(groups->GroupTable->currentIndex().data().toString(), "EU-005");
    EXPECT_EQ(groups->QsoPane->QsoTable->model()->rowCount(), 2);
    groups->FindEdit->setText("eu-");  // the others come back around it, in order
    EXPECT_EQ(Shown(), (QStringList{"EU-005", "EU-123"}));
    EXPECT_EQ(groups->GroupTable->currentIndex().data().toString(), "EU-005");
    groups->FindEdit->setText("no such group");
    EXPECT_EQ(groups->QsoPane->QsoLabel->text(), "Select a group to see its QSOs.");
    EXPECT_EQ(groups->QsoPane->QsoTable->model()->rowCount(), 0);
}

TEST_F(GroupsWindow, SortsByAnyColumnWithTiesInTheReferencesOrder)
{
    StartProgram();
    ScanGroupsLog();
    struct TCase {
        std::string column;
        Qt::SortOrder order;
        QStringList groups;
    };
    // Status sorts by progress, not by its word: credited, confirmed, needing a QSL. An empty date
    // or call sorts before a filled one, while an empty band sorts last. NA-001 has a QSO on 160m
    // but no claim, so its band is empty here. By qsos, EU-005 has 2 and the other four tie at 1.
    const TCase cases[] = {
        {"reference", Qt::DescendingOrder, {"OC-001", "NA-001", "EU-123", "EU-005", "AF-004"}},
        // Ties keep the references' order, also where the column sorts down.
        {"qsos", Qt::DescendingOrder, {"EU-005", "AF-004", "EU-123", "NA-001", "OC-001"}},
        {"status", Qt::AscendingOrder, {"OC-001", "EU-005", "EU-123", "AF-004", "NA-001"}},
        {"status", Qt::DescendingOrder, {"AF-004", "NA-001", "EU-005", "EU-123", "OC-001"}},
        // Bands from the longest wave: 20m before 10m; no band last.
        {"band", Qt::AscendingOrder, {"EU-123", "EU-005", "AF-004", "NA-001", "OC-001"}},
        {"qso_date", Qt::AscendingOrder, {"AF-004", "NA-001", "OC-001", "EU-005", "EU-123"}},
        {"call", Qt::AscendingOrder, {"AF-004", "NA-001", "EU-005", "OC-001", "EU-123"}},
    };
    for (const TCase& c : cases) {
        groups->GroupTable->sortByColumn(ColumnOf(GroupColumns(), c.column), c.order);
        EXPECT_EQ(Shown(), c.groups) << c.column << (c.order == Qt::AscendingOrder ? " up" : " down");
    }
    const QStringList row = [&] {
        groups->GroupTable->sortByColumn(0, Qt::AscendingOrder);
        QStringList cells;
        for (int column = 0; column < groups->GroupTable->model()->columnCount(); ++column)
            cells << groups->GroupTable->model()->index(1, column).data().toString();
        return cells;
    }();
    // The claim is K2AB's QSO, confirmed by card, although K1AB's with LoTW stands earlier in the
    // log. The empty cell is the time, which that record lacks; the card's date comes from
    // QSLRDATE.
    EXPECT_EQ(row, QStringList(
                       {"EU-005", "EU", "confirmed", "2", "K2AB", "2018-01-01", "", "10m", "FT8", "card 2018-03-01"}));
}

TEST_F(GroupsWindow, AGroupsQsosAreReadWithTheClaimMarkedAndCopied)
{
    StartProgram();
    ScanGroupsLog();
    groups->ShowGroup("EU-005");
    WaitForQsos(2);
    QAbstractItemView& qsos = *groups->QsoPane->QsoTable;
    EXPECT_EQ(Column(qsos, 1), QStringList({"3", "4"}));  // lines, in the file's order
    EXPECT_EQ(Column(qsos, 0), QStringList({"", "claim"}));
    EXPECT_TRUE(qsos.model()->index(1, 2).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(groups->QsoPane->QsoLabel->text(), "QSOs of EU-005 (2), the one to claim marked");

    // Select without Clear adds to the selection, so both rows are chosen after the second call.
    qsos.selectionModel()->select(qsos.model()->index(0, 0), QItemSelectionModel::Rows | QItemSelectionModel::Select);
    qsos.selectionModel()->select(qsos.model()->index(1, 0), QItemSelectionModel::Rows | QItemSelectionModel::Select);
    qsos.actions().front()->trigger();  // Copy
    // Each line begins with the claim cell, so the unmarked row starts with a tab. An empty cell
    // keeps its place in this way, which holds the columns in step when the text is pasted.
    EXPECT_EQ(QApplication::clipboard()->text(), "\t3\tK1AB\t2020-01-01\t08:00\t40m\tCW\t\tLoTW\n"
                                                 "claim\t4\tK2AB\t2018-01-01\t\t10m\tFT8\t\tcard 2018-03-01\n");

    // A group without a claim; then a log gone since the scan says so in the pane.
    Select("NA-001");
    WaitForQsos(1);
    EXPECT_EQ(groups->QsoPane->QsoLabel->text(), "QSOs of NA-001 (1)");
    // The pane reads the log anew for the group chosen, so removing the file after NA-001 is shown
    // makes the next choice fail.
    std::filesystem::remove(log);
    Select("EU-123");
    WaitUntil([&] { return groups->QsoPane->QsoLabel->text().contains("Cannot open"); });
    EXPECT_TRUE(groups->QsoPane->QsoLabel->text().startsWith("QSOs of EU-123: Cannot open file"))
        << groups->QsoPane->QsoLabel->text().toStdString();
    EXPECT_EQ(qsos.model()->rowCount(), 0);
    // The one box is the scan's own message.
    EXPECT_TRUE(dialogs.shown.size() == 1) << "no box for the pane";
}

TEST_F(GroupsWindow, TheCheckListTabShowsEveryFieldAndACleanLogSaysSo)
{
    StartProgram();
    ScanGroupsLog();
    QStringList row;
    for (int column = 0; column < groups->CheckTable->model()->columnCount(); ++column)
        row << groups->CheckTable->model()->index(0, column).data().toString();
    EXPECT_EQ(row, QStringList({"8", "K5AB", "", "<IOTA:5>EU-05", "length", "no", "EU-005"}));
    EXPECT_FALSE(groups->LeftOutLabel->isVisibleTo(groups));

    SetSource(dir.Write("clean.adi", kLog));
    form1->Button4->click();
    EXPECT_EQ(groups->Tabs->tabText(1), "Fields &to check (0)");
    EXPECT_EQ(groups->CheckTable->model()->rowCount(), 0);
}

TEST_F(GroupsWindow, WhileAScanRunsItSaysSoInsteadOfShowingFigures)
{
    StartProgram();
    ScanGroupsLog();
    groups->ShowGroup("EU-005");
    std::vector<QString> during;
    // The callback runs within the second scan, from additions to the tally, and takes down what
    // the window shows at that moment. The two calls after that must neither bring back the old
    // figures nor lose the choice: NA-001 has no row yet and is chosen when the rows come.
    TOnAddition onAddition(tally, [&](int) {
        during = {groups->StatusLabel->text(),
                  SummaryCell(kTotalRow, 0),
                  groups->Tabs->tabText(0),
                  QString::number(groups->GroupTable->model()->rowCount()),
                  QString::number(groups->ExportButton->isEnabled()),
                  QString::number(groups->ExportClaimsButton->isEnabled())};
        form2->Button3->click();  // the window may be opened meanwhile
        groups->ShowGroup("NA-001");
    });
    // The figures are there by the time the scan says it is ready.
    QString whileReady;
    // The action runs while the ready box is up, before the click below returns; figures filled in
    // after the box would leave the scanning text here.
    dialogs.script.push_back(
        TScriptedDialogs::Answer(TModalResult::Ok, [&] { whileReady = groups->StatusLabel->text(); }));
    form1->Button4->click();
    EXPECT_TRUE(whileReady.startsWith("IOTA groups of ")) << whileReady.toStdString();
    EXPECT_EQ(during,
              std::vector<QString>({"Scanning " + FromPath(log) + "... the groups follow when the scan has ended.",
                                    "...", "Groups (scanning...)", "0", "0", "0"}));
    EXPECT_EQ(SummaryCell(kTotalRow, 0), "5");
    EXPECT_EQ(groups->GroupTable->currentIndex().data().toString(), "NA-001") << "chosen during the scan";
    EXPECT_TRUE(groups->ExportButton->isEnabled());
}

TEST_F(GroupsWindow, ExportsTheRowsShownAsTheReportsCsv)
{
    StartProgram();
    ScanGroupsLog();
    std::filesystem::create_directory(dir.Path() / "folder.csv");
    struct TCase {
        const char* name;
        std::function<void()> setUp;
        QString suggested;
        std::filesystem::path chosen, written;
        std::function<std::string()> expected;
    };
    // The cases run in this order on one window, each starting from the tab, filter and sorting
    // the one before left. The chosen "europe" has no extension and is written as europe.csv.
    // Sorted by QSOs, EU-123 with 1 stands before EU-005 with 2, so the export must follow the
    // table and not the references. The suggested name joins the log's stem, station, to groups,
    // check or progress, according to the tab.
    const TCase cases[] = {
        {"all groups", [] {}, "station-groups.csv", dir.Path() / "all.csv", dir.Path() / "all.csv",
         [&] { return ReportCsv(false); }},
        {"Europe confirmed, sorted by QSOs",
         [&] {
             groups->Summary->cellClicked(Row(TContinent::EU), 1);
             groups->GroupTable->sortByColumn(ColumnOf(GroupColumns(), "qsos"), Qt::AscendingOrder);
         },
         "station-groups.csv", dir.Path() / "europe", dir.Path() / "europe.csv",
         [] {
             return std::string("reference,continent,status,qsos,call,qso_date,time_on,band,mode,confirmed_by\r\n"
                                "EU-123,EU,confirmed,1,W1AW,20190501,1200,20m,SSB,card\r\n"
                                "EU-005,EU,confirmed,2,K2AB,20180101,,10m,FT8,card\r\n");
         }},
        {"the fields to check", [&] { groups->Tabs->setCurrentIndex(1); }, "station-check.csv",
         dir.Path() / "check.csv", dir.Path() / "check.csv", [&] { return ReportCsv(true); }},
        {"the ladder and the years", [&] { groups->Tabs->setCurrentIndex(2); }, "station-progress.csv",
         dir.Path() / "progress.csv", dir.Path() / "progress.csv",
         [&] {
             TReportRequest request{log.string(), {}, true, false, {}};
             request.progress = true;
             std::ostringstream out, err;
             EXPECT_EQ(RunReport(request, out, err), 0);
             return out.str();
         }},
    };
    for (const TCase& c : cases) {
        c.setUp();
        dialogs.shown.clear();
        dialogs.script = {TScriptedDialogs::Chosen(FromPath(c.chosen))};
        groups->ExportButton->click();
        ASSERT_EQ(dialogs.shown.size(), 2u) << c.name;
        EXPECT_EQ(dialogs.shown[0].dialog.fileName, c.suggested) << c.name;
        EXPECT_EQ(dialogs.shown[0].dialog.initialDir, FromPath(dir.Path())) << c.name;
        EXPECT_EQ(dialogs.shown[0].dialog.filter, "CSV files|*.CSV|All files|*.*");
        EXPECT_EQ(dialogs.shown[1].text, "All data saved!") << c.name;
        EXPECT_EQ(ReadBytes(c.written), c.expected()) << c.name;
    }

    // Replaced after Yes only; a file that cannot be written is a box, and nothing changes.
    const std::string before = ReadBytes(dir.Path() / "check.csv");
    groups->Tabs->setCurrentIndex(0);
    dialogs.shown.clear();
    // The first click uses the first two answers, the file chosen and a Cancel to the question.
    // The second click uses the third answer, the folder, and ends in the error box. That makes
    // four dialogs, 0 to 3.
    dialogs.script = {TScriptedDialogs::Chosen(FromPath(dir.Path() / "check.csv")),
                      TScriptedDialogs::Answer(TModalResult::Cancel),
                      TScriptedDialogs::Chosen(FromPath(dir.Path() / "folder.csv"))};
    groups->ExportButton->click();
    groups->ExportButton->click();
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[1].text, "File exists. Do you want to overwrite it?");
    EXPECT_EQ(dialogs.shown[3].icon, TMsgIcon::Error);
    EXPECT_EQ(ReadBytes(dir.Path() / "check.csv"), before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "folder.csv"));
}

TEST_F(GroupsWindow, ExportsTheClaimsAsTheLogHoldsThem)
{
    StartProgram();
    ScanGroupsLog();
    // EU-123 and EU-005 are confirmed, OC-001 credited: two claims, in the log's order.
    EXPECT_EQ(groups->ExportClaimsButton->text(), "Export c&laims (2)...");
    // The two records are byte for byte as kGroupsLog has them, eu-005 in small letters included,
    // because an ADIF export must carry the log's own text and not the window's form of it.
    const std::string w1aw =
        "<CALL:4>W1AW<QSO_DATE:8>20190501<TIME_ON:4>1200<BAND:3>20m<MODE:3>SSB<QSL_RCVD:1>Y<IOTA:6>EU-123<EOR>\r\n";
    const std::string k2ab = "<CALL:4>K2AB<QSO_DATE:8>20180101<BAND:3>10m<MODE:3>FT8<QSL_RCVD:1>Y<QSLRDATE:8>20180301<"
                             "IOTA:6>eu-005<EOR>\r\n";
    struct TCase {
        const char* name;
        bool marked;
        TScriptedDialogs::TAnswer chosen;
        std::filesystem::path written;
        std::string expected;  // ADIF: its records
    };
    // The marked case puts CREDIT_SUBMITTED in front of each record and leaves the rest alone. In
    // the last case the chooser's type is 2, counted from 1, so CSV, and station-claims.adi
    // becomes station-claims.csv. The .adi file from the first case exists by then, and as no
    // overwrite question comes, the name must change before the question is decided.
    const TCase cases[] = {
        {"ADIF, as suggested", false, TScriptedDialogs::Chosen(FromPath(dir.Path() / "station-claims.adi")),
         dir.Path() / "station-claims.adi", w1aw + k2ab},
        {"marked as submitted", true, TScriptedDialogs::Chosen(FromPath(dir.Path() / "marked")),
         dir.Path() / "marked.adi", "<CREDIT_SUBMITTED:4>IOTA" + w1aw + "<CREDIT_SUBMITTED:4>IOTA" + k2ab},
        {"CSV by the chooser's type: the suggested name follows it", false,
         TScriptedDialogs::Chosen(FromPath(dir.Path() / "station-claims.adi"), 2), dir.Path() / "station-claims.csv",
         "reference,continent,status,qsos,call,qso_date,time_on,band,mode,confirmed_by\r\n"
         "EU-123,EU,confirmed,1,W1AW,20190501,1200,20m,SSB,card\r\n"
         "EU-005,EU,confirmed,2,K2AB,20180101,,10m,FT8,card\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        groups->MarkSubmittedBox->setChecked(c.marked);
        dialogs.shown.clear();
        dialogs.script = {c.chosen};
        groups->ExportClaimsButton->click();
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].dialog.title, "Export claims");
        EXPECT_EQ(dialogs.shown[0].dialog.fileName, "station-claims.adi");
        EXPECT_EQ(dialogs.shown[0].dialog.initialDir, FromPath(dir.Path()));
        EXPECT_EQ(dialogs.shown[0].dialog.filter, "ADIF files|*.ADI|CSV files|*.CSV|All files|*.*");
        EXPECT_EQ(dialogs.shown[1].text, "All data saved!");
        const std::string bytes = ReadBytes(c.written);
        // A CSV has to match as a whole; of an ADIF file the records are compared, as ClaimRecords
        // gives them.
        if (c.written.extension() == ".csv")
            EXPECT_EQ(bytes, c.expected);
        else
            EXPECT_EQ(ClaimRecords(bytes, "\r\n"), c.expected);
    }

    // The log itself is never written, even after Yes; a log changed since its scan is
    // refused with the window's text, and no file is left.
    const std::string logBytes = ReadBytes(log);
    dialogs.shown.clear();
    dialogs.script = {TScriptedDialogs::Chosen(FromPath(log)), TScriptedDialogs::Answer(TModalResult::Yes)};
    groups->ExportClaimsButton->click();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].icon, TMsgIcon::Error);
    EXPECT_EQ(dialogs.shown[2].text, "The claims cannot replace the log they come from: choose another file.");
    EXPECT_EQ(ReadBytes(log), logBytes);

    dir.Write("station.adi", logBytes + "<CALL:4>K6AB<IOTA:6>SA-001<QSL_RCVD:1>Y<EOR>\r\n");
    dialogs.shown.clear();
    dialogs.script = {TScriptedDialogs::Chosen(FromPath(dir.Path() / "late.adi"))};
    groups->ExportClaimsButton->click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text,
              "Source file " + FromPath(log) + " changed since the scan - scan it again to export its claims!");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "late.adi"));
}

// OC-001 is credited, EU-123 and EU-005 are confirmed: 1 credited, 3 claimable; on HF
// (OC-001 has no band) none credited and 2 claimable. EU-005 was first worked and
// confirmed in 2018, EU-123 in 2019; the others have no date.
TEST_F(GroupsWindow, ShowsTheAwardLadderAndTheYearsOnTheBandsChosen)
{
    StartProgram();
    ScanGroupsLog();
    groups->ShowGroup({});
    groups->Tabs->setCurrentIndex(2);
    EXPECT_EQ(groups->Tabs->tabText(2), "&Progress");
    EXPECT_TRUE(groups->ProgressPage->ProgressLabel->text().startsWith(
        "All bands: 1 group credited, 1 credited or submitted, 3 claimable.\n"));
    const QAbstractItemModel& ladder = *groups->ProgressPage->LadderTable->model();
    ASSERT_EQ(ladder.rowCount(), 27);
    const auto firstRung = [&] {
        QStringList cells;
        for (int c = 0; c < ladder.columnCount(); ++c)
            cells << ladder.index(0, c).data().toString();
        return cells;
    };
    // The certificate needs 100 groups. Missing are 100 - 1 = 99 by credits, 99 again with
    // submitted ones added, and 100 - 3 = 97 by claimable ones.
    EXPECT_EQ(firstRung(), (QStringList{"Certificate 100", "100", "99", "99", "97"}));
    // 3 claimable of 100 is a share of 0.03. The column with the number needed has no share, so
    // its data is invalid.
    EXPECT_DOUBLE_EQ(ladder.index(0, 4).data(TLadderModel::ShareRole).toDouble(), 0.03);
    EXPECT_FALSE(ladder.index(0, 1).data(TLadderModel::ShareRole).isValid());
    EXPECT_EQ(Column(*groups->ProgressPage->YearTable), (QStringList{"2018", "2019"}));
    // These are running totals, not yearly ones: EU-005 makes 1 in 2018 and EU-123 makes it 2 in
    // 2019, for worked and for confirmed alike. The third figure is 0 in both years.
    EXPECT_EQ((QStringList{Column(*groups->ProgressPage->YearTable, 1).join(' '),
                           Column(*groups->ProgressPage->YearTable, 2).join(' '),
                           Column(*groups->ProgressPage->YearTable, 3).join(' ')}),
              (QStringList{"1 2", "1 2", "0 0"}));
    EXPECT_EQ(groups->ProgressPage->YearChart->Years().size(), 2u);
    EXPECT_FALSE(groups->ProgressPage->UndatedLabel->isHidden());
    EXPECT_TRUE(groups->ProgressPage->UndatedLabel->text().startsWith("Without a date, so in no year: 3 worked, "));

    // HF: the summary, the groups listed and the ladder follow the bands chosen.
    groups->BandsBox->setCurrentIndex(1);
    EXPECT_TRUE(groups->ProgressPage->ProgressLabel->text().startsWith(
        "HF: 0 groups credited, 0 credited or submitted, 2 claimable."));
    // Without OC-001 the credited count falls to 0 and the claimable one to 2: 100 - 0 = 100 and
    // 100 - 2 = 98.
    EXPECT_EQ(firstRung(), (QStringList{"Certificate 100", "100", "100", "100", "98"}));
    // EU-005 on 40m and 10m, EU-123 on 20m and NA-001 on 160m remain; AF-004 and OC-001 name no
    // band and drop out.
    EXPECT_EQ(SummaryCell(kTotalRow, 0), "3");
    EXPECT_EQ(Shown(), (QStringList{"EU-005", "EU-123", "NA-001"}));
    groups->Summary->cellClicked(kTotalRow, 1);  // confirmed on HF
    EXPECT_EQ(Shown(), (QStringList{"EU-005", "EU-123"}));

    // While a scan runs the ladder is empty, and it comes back with the figures.
    int rowsDuring = -1;
    TOnAddition onAddition(tally, [&](int) { rowsDuring = ladder.rowCount(); });
    dialogs.script.push_back(TScriptedDialogs::Answer(TModalResult::Ok));
    form1->Button4->click();
    EXPECT_EQ(rowsDuring, 0);
    EXPECT_EQ(ladder.rowCount(), 27);
}

TEST_F(GroupsWindow, KeyboardNamesAndClosing)
{
    StartProgram();
    ScanGroupsLog();
    groups->ShowGroup({});
    // Tab from the groups, where the window opens, round every control; each has a name
    // a screen reader says (a button its text).
    QApplication::setActiveWindow(groups);
    // Fifteen are asked for and fourteen expected: the walk must come back to the table before a
    // fifteenth is found, so an extra control in the ring fails the comparison.
    const std::vector<QWidget*> chain = TabChain(*groups->GroupTable, 15);  // ends back at the groups
    EXPECT_EQ(QApplication::focusWidget(), groups->GroupTable);
    EXPECT_EQ(chain,
              std::vector<QWidget*>({groups->QsoPane->QsoTable, groups->ExportButton, groups->MarkSubmittedBox,
                                     groups->ExportClaimsButton, groups->CloseButton, groups->Summary,
                                     groups->ContinentBox, groups->FigureBox, groups->BandsBox, groups->FindEdit,
                                     groups->DirectoryPanel->DirectoryButton, groups->DirectoryPanel->NoDirectoryButton,
                                     groups->Tabs, groups->Tabs->findChild<QTabBar*>()}));
    // A button speaks by its text and the tab bar by its tabs, so these two kinds may lack an
    // accessible name; the tables, the boxes to choose from and the edit may not.
    for (QWidget* control : chain)
        EXPECT_FALSE(control->accessibleName().isEmpty() && !qobject_cast<QAbstractButton*>(control) &&
                     !qobject_cast<QTabBar*>(control))
            << control->objectName().toStdString();

    // From AF-004 in the first row, Down leads to EU-005 in the second.
    QTest::keyClick(groups->GroupTable, Qt::Key_Down);  // the first group took the focus with the table
    EXPECT_EQ(groups->GroupTable->currentIndex().data().toString(), "EU-005");
    QTest::keyClick(groups->GroupTable, Qt::Key_Escape);
    EXPECT_FALSE(groups->isVisible());
}

TEST_F(GroupsWindow, ItsSizeAndColumnsAreKeptOnceItWasOpened)
{
    StartProgram("[Files]\r\nsource=a.adi\r\n");
    EndProgram(TCloseBy::ExitButton);
    EXPECT_EQ(SettingsFile(), "[Files]\r\nsource=a.adi\r\n") << "never opened: nothing of it is written";

    // The program's objects outlive EndProgram until app.reset(), so the window can be opened now
    // and the program ended a second time.
    groups->ShowGroup({});
    groups->resize(700, 500);
    groups->GroupTable->setColumnWidth(0, 91);
    EndProgram(TCloseBy::CloseBox);
    const std::string kept = SettingsFile();
    EXPECT_TRUE(kept.starts_with("[Files]\r\nsource=a.adi\r\n\r\n[Groups]\r\nsize=700,500\r\ncolumns=91,")) << kept;

    // The old program must be gone before a new one starts; StartProgram without a text goes on
    // with the settings file the first one left.
    app.reset();
    StartProgram();
    EXPECT_EQ(groups->size(), QSize(700, 500));
    EXPECT_EQ(groups->GroupTable->columnWidth(0), 91);

    // A size larger than the screen, as from another screen or by hand, stays within it,
    // and so does what is written back.
    app.reset();
    StartProgram("[Groups]\r\nsize=100000,100000\r\n");
    // boundedTo takes the smaller width and the smaller height of two sizes, so it gives the
    // window's own size back when that fits the screen in both. The check is made again after
    // showing, when the window's size could still change.
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_TRUE(available.boundedTo(groups->size()) == groups->size()) << groups->width();
    groups->ShowGroup({});
    EXPECT_TRUE(available.boundedTo(groups->size()) == groups->size()) << groups->width();
    EndProgram(TCloseBy::ExitButton);
    EXPECT_NE(SettingsFile().find("size=" + std::to_string(groups->width()) + "," + std::to_string(groups->height())),
              std::string::npos);
}

// An invented directory for the five groups of kGroupsLog and two more: EU-123 deleted,
// AF-901 never worked, EU-902 deleted and never worked (left out), shares for some.
constexpr char kDirectory[] = "reference,name,status,credited_percent\r\n"
                              "EU-005,Isla \xC3\x89jemplo,,40.5\r\n"
                              "EU-123,Gone Rock,deleted,\r\n"
                              "NA-001,Invented Keys,,2.25\r\n"
                              "OC-001,Made-up Atoll,,\r\n"
                              "AF-004,Pretend Islets,,75\r\n"
                              "AF-901,Never Worked Cays,,0.5\r\n"
                              "EU-902,Deleted Never Worked,deleted,\r\n";

TEST_F(GroupsWindow, ADirectoryNamesGroupsAddsThoseNeverWorkedAndIsKept)
{
    const auto list = dir.Write("iota.csv", kDirectory);
    StartProgram();
    ScanGroupsLog();
    groups->ShowGroup({});
    EXPECT_TRUE(groups->DirectoryPanel->DirectoryLabel->text().startsWith("No IOTA directory"))
        << groups->DirectoryPanel->DirectoryLabel->text().toStdString();
    EXPECT_TRUE(groups->Summary->isColumnHidden(5));
    EXPECT_EQ(groups->FigureBox->count(), 5);

    dialogs.script.push_back(TScriptedDialogs::Chosen(FromPath(list)));
    groups->DirectoryPanel->DirectoryButton->click();
    ASSERT_EQ(dialogs.shown.back().kind, TScriptedDialogs::TShown::Open);
    EXPECT_TRUE(dialogs.shown.back().dialog.filter.contains("*.JSON;*.TBL;*.CSV"));
    EXPECT_EQ(dialogs.shown.back().dialog.initialDir, FromPath(dir.Path()));  // the log's folder
    // The 7 counts deleted groups too: the five of the log, AF-901 and EU-902.
    EXPECT_TRUE(groups->DirectoryPanel->DirectoryLabel->text().startsWith("IOTA directory " + FromPath(list) +
                                                                          ": 7 groups, of "))
        << groups->DirectoryPanel->DirectoryLabel->text().toStdString();
    // The log, scanned before, is read again for what the directory finds wrong.
    EXPECT_TRUE(groups->DirectoryPanel->DirectoryLabel->text().contains("Checking the log's references against it..."));
    // The rereading goes on after the click has returned, so the check list is compared once the
    // note about it is gone.
    WaitUntil([&] { return !groups->DirectoryPanel->DirectoryLabel->text().contains("Checking"); });
    // Column 4 holds the problem. EU-123 passed as a good field in the first scan and becomes a
    // "deleted group" through the directory. The column is kept, to be compared with what a full
    // scan gives further down.
    const QStringList checkedAfter = Column(*groups->CheckTable, 4);
    EXPECT_TRUE(checkedAfter.contains("deleted group")) << checkedAfter.join(",").toStdString();
    const auto& columns = groups->GroupTable->model();
    // Positions change with a directory: Name takes column 2, where the status is without one, and
    // the share comes last.
    EXPECT_EQ(columns->headerData(2, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(columns->headerData(columns->columnCount() - 1, Qt::Horizontal).toString(), "Credited %");
    // The directory's Name column comes as wide as a long name, not at Qt's default width.
    EXPECT_GT(groups->GroupTable->columnWidth(2),
              groups->GroupTable->fontMetrics().horizontalAdvance("Isla Inventada Group and Cays"));
    // All worked: the log's groups, named.
    EXPECT_EQ(Shown(), QStringList({"AF-004", "EU-005", "EU-123", "NA-001", "OC-001"}));
    EXPECT_EQ(Column(*groups->GroupTable, 2), QStringList({"Pretend Islets", QString::fromUtf8("Isla \xC3\x89jemplo"),
                                                           "Gone Rock", "Invented Keys", "Made-up Atoll"}));
    // The six are the five worked and AF-901. EU-902 is deleted and was never worked, so it is
    // counted in the directory's 7 but not here.
    EXPECT_EQ(groups->ShownLabel->text(), "5 of 6 groups shown");

    // The summary's Not worked lists the groups never worked, as the Status filter does.
    EXPECT_FALSE(groups->Summary->isColumnHidden(5));
    EXPECT_EQ(SummaryCell(Row(TContinent::AF), 5), "1");
    EXPECT_EQ(SummaryCell(kTotalRow, 5), "1");
    EXPECT_EQ(SummaryCell(kTotalRow, 0), "5");
    groups->Summary->cellClicked(kTotalRow, 5);
    EXPECT_EQ(Shown(), QStringList({"AF-901"}));
    EXPECT_EQ(groups->FigureBox->currentText(), "Not worked");
    Select("AF-901");
    EXPECT_EQ(groups->QsoPane->QsoLabel->text(), "AF-901 Never Worked Cays: not worked.");

    // Sorted by rarity, the rarest first; groups without a share last.
    groups->FigureBox->setCurrentIndex(0);
    // Shares sort as numbers: 2.25, 40.5, 75. EU-123 and OC-001 have none and follow in the order
    // of their references. AF-901 with 0.5 would lead, but filter 0 shows the worked groups.
    groups->GroupTable->sortByColumn(columns->columnCount() - 1, Qt::AscendingOrder);
    EXPECT_EQ(Shown(), QStringList({"NA-001", "EU-005", "AF-004", "EU-123", "OC-001"}));
    Select("EU-005");
    WaitUntil([&] {
        return groups->QsoPane->QsoLabel->text().startsWith(
            QString::fromUtf8("QSOs of EU-005 Isla \xC3\x89jemplo (2)"));
    });

    // A file that is no directory is refused in a box and changes nothing.
    const auto broken = dir.Write("broken.json", "[{\"refno\":\"EU-9");
    dialogs.script.push_back(TScriptedDialogs::Chosen(FromPath(broken)));
    const QString line = groups->DirectoryPanel->DirectoryLabel->text();
    groups->DirectoryPanel->DirectoryButton->click();
    ASSERT_EQ(dialogs.shown.back().kind, TScriptedDialogs::TShown::Message);
    EXPECT_EQ(dialogs.shown.back().icon, TMsgIcon::Error);
    EXPECT_TRUE(dialogs.shown.back().text.contains("its JSON breaks off")) << dialogs.shown.back().text.toStdString();
    EXPECT_EQ(groups->DirectoryPanel->DirectoryLabel->text(), line);
    EXPECT_EQ(Column(*groups->GroupTable, 2).size(), 5);

    // The next Start checks the log against it as it scans: the same list.
    form1->Button4->click();
    EXPECT_EQ(Column(*groups->CheckTable, 4), checkedAfter);
    EXPECT_EQ(groups->DirectoryPanel->DirectoryLabel->text().indexOf("Checking"), -1);

    // Kept for the next run, and read at its start; a list gone since is said in the line.
    EndProgram(TCloseBy::CloseBox);
    EXPECT_NE(SettingsFile().find("directory=" + list.string()), std::string::npos);
    app.reset();
    StartProgram();
    EXPECT_TRUE(groups->DirectoryPanel->DirectoryLabel->text().startsWith("IOTA directory "));
    // The program is closed before the list is removed, so the next start is the first to miss it.
    // The number of dialogs so far is kept, so that a new one at that start would be noticed.
    app.reset();
    std::filesystem::remove(list);
    const std::size_t boxes = dialogs.shown.size();
    StartProgram();
    EXPECT_EQ(dialogs.shown.size(), boxes) << "no box at start";
    EXPECT_TRUE(groups->DirectoryPanel->DirectoryLabel->text().startsWith("The IOTA directory " + FromPath(list) +
                                                                          " cannot be read"))
        << groups->DirectoryPanel->DirectoryLabel->text().toStdString();
    ScanGroupsLog();
    // With no directory to read, the table is back to ten columns and the filter to five entries.
    EXPECT_EQ(groups->GroupTable->model()->columnCount(), 10);
    EXPECT_EQ(groups->FigureBox->count(), 5);

    // No directory: the key is emptied.
    groups->DirectoryPanel->NoDirectoryButton->click();
    EXPECT_TRUE(groups->DirectoryPanel->DirectoryLabel->text().startsWith("No IOTA directory"));
    // Opens the window in this run, since one never opened leaves its settings unwritten, as
    // ItsSizeAndColumnsAreKeptOnceItWasOpened shows.
    groups->ShowGroup({});
    EndProgram(TCloseBy::CloseBox);
    EXPECT_NE(SettingsFile().find("directory=\r\n"), std::string::npos);
}

TEST_F(GroupsWindow, ALogGoneSinceItsScanIsSaidWhenADirectoryComes)
{
    const auto list = dir.Write("iota.csv", kDirectory);
    StartProgram();
    ScanGroupsLog();
    std::filesystem::remove(log);
    dialogs.script.push_back(TScriptedDialogs::Chosen(FromPath(list)));
    groups->DirectoryPanel->DirectoryButton->click();
    WaitUntil([&] { return !groups->DirectoryPanel->DirectoryLabel->text().contains("Checking"); });
    EXPECT_TRUE(groups->DirectoryPanel->DirectoryLabel->text().contains(
        "The log could not be read again to check it (Cannot open "))
        << groups->DirectoryPanel->DirectoryLabel->text().toStdString();
    // Finding a deleted group takes a second reading of the log's fields, which has failed, so
    // EU-123 is not reported.
    EXPECT_EQ(Column(*groups->CheckTable, 4).indexOf("deleted group"), -1);
    EXPECT_EQ(SummaryCell(kTotalRow, 5), "1") << "the groups not worked come all the same";
    // Without the directory, a filter on the groups not worked goes with it.
    groups->FigureBox->setCurrentIndex(5);
    EXPECT_EQ(Shown(), QStringList({"AF-901"}));
    groups->DirectoryPanel->NoDirectoryButton->click();
    // The sixth entry goes while it is the one chosen. The filter falls back to entry 0, so the
    // worked groups are listed again and the table is not left empty.
    EXPECT_EQ(groups->FigureBox->count(), 5);
    EXPECT_EQ(groups->FigureBox->currentIndex(), 0);
    EXPECT_EQ(Shown(), QStringList({"AF-004", "EU-005", "EU-123", "NA-001", "OC-001"}));
    groups->ShowGroup({});
    EndProgram(TCloseBy::CloseBox);
}

}  // namespace
}  // namespace quorel::test
