/*
 * Builds the window that shows a scan's IOTA groups: a summary per continent, filters, the
 * directory's panel and tabs for groups, fields to check and progress. The window observes the
 * scan results, and Fill brings everything in line with them when a scan begins or ends or the
 * directory changes. The controls are the state of the filters: ApplyFilter reads them and hands
 * them to the group model, whose current row decides what the QSO pane shows. The bands chosen
 * reach further, to the summary and the progress page as well.
 */
#include "forms/GroupsForm.h"

#include "app/Version.h"
#include "chaser/report/Claims.h"
#include "chaser/report/Report.h"
#include "chaser/report/ReportCells.h"
#include "forms/ReadOnlyTable.h"
#include "forms/SaveChooser.h"
#include "platform/Paths.h"
#include "platform/TextWriter.h"
#include "platform/qt/NativeText.h"
#include "settings/Settings.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

namespace quorel {

namespace {

// The position in this list is also the summary's column, the Status filter's item and the index
// into AllGroupFigures, so the two lists have to keep the same order.
const QString kFigureNames[] = {QStringLiteral("Worked"),     QStringLiteral("Confirmed"),
                                QStringLiteral("Credited"),   QStringLiteral("Submitted"),
                                QStringLiteral("QSL needed"), QStringLiteral("Not worked")};
constexpr int kNotWorkedFigure = 5;  // shown only with a directory

}  // namespace

TGroupsForm::TGroupsForm(TApplication& application, TScanResults& results)
    : TForm(application), results_(results), groups_(results.Groups()),
      groupModel_(new TGroupTableModel(groups_, this)), checkModel_(new TCheckListModel(groups_, this))
{
    // The controls come before the observing and the filling: ScanBegun and ScanEnded go through
    // Fill, which writes to the labels, tables and buttons. The settings come before Fill, so that
    // the first filling already follows the remembered directory's having been tried.
    CreateControls();
    results_.AddObserver(*this);
    Application().Guard([this] {
        ReadSettings();
        Fill();
    });
}

TGroupsForm::~TGroupsForm()
{
    // The results are held by reference and go on without the window; left in their list, it would
    // be called after its end.
    results_.RemoveObserver(*this);
}

void TGroupsForm::CreateControls()
{
    setObjectName(QStringLiteral("GroupsForm"));
    setWindowTitle(QStringLiteral("IOTA groups"));
    setWindowFlags(Qt::Window);
    resize(1280, 800);

    StatusLabel = new QLabel(this);
    // The line names the log's file, and a file name may hold characters that Qt would otherwise
    // take for markup.
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setTextFormat(Qt::PlainText);
    StatusLabel->setWordWrap(true);

    // One row per continent and a last one for the total. FillSummary and SummaryCellChosen take a
    // row at or past AllContinents.size() as the total, so the 8 has to stay one more than that
    // size.
    Summary = new QTableWidget(8, static_cast<int>(std::size(kFigureNames)), this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setAccessibleName(QStringLiteral("Groups per continent: click a figure to list its groups"));
    Summary->setToolTip(QStringLiteral("Click a figure to list its groups"));
    QStringList rows;
    for (const TContinent c : AllContinents)
        rows << QString::fromLatin1(ContinentName(c));
    rows << QStringLiteral("Total");
    Summary->setVerticalHeaderLabels(rows);
    Summary->setHorizontalHeaderLabels(QStringList(std::begin(kFigureNames), std::end(kFigureNames)));
    Summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Summary->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control instead of walking through the cells; the arrow keys still
    // move among them.
    Summary->setTabKeyNavigation(false);
    Summary->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Summary->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Summary->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With no scroll bars the table has to be as large as its cells, which AdjustToContents sees
    // to; a row or column past the edge would have no bar to reach it by.
    Summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Summary->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    AddCopy(*Summary);
    // Clicked serves the mouse and activated the keyboard. Where the platform's style activates on
    // a single click both run, and the second sets the same filters again.
    const auto summaryCellChosen = [this](int row, int column) {
        Application().Guard([&] { SummaryCellChosen(row, column); });
    };
    connect(Summary, &QTableWidget::cellClicked, this, summaryCellChosen);
    connect(Summary, &QTableWidget::cellActivated, this, summaryCellChosen);

    // Tab follows the order in which the controls join the window: the summary, the
    // filters, the directory, the tabs and their tables, the buttons.
    QWidget* filters = CreateFilters();
    // A change of directory can change columns, figures and filter choices, so it takes a whole
    // Fill. The checks coming in touch only the list of fields and its counts, and the group
    // chosen with its QSOs is left as it stands.
    DirectoryPanel = new TDirectoryPanel(
        Application(), results_, [this] { Fill(); },
        [this] {
            checkModel_->Reload();
            ShowCounts();
        },
        this);
    DirectoryPanel->setObjectName(QStringLiteral("DirectoryPanel"));
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setAccessibleName(QStringLiteral("Groups, fields to check and award progress"));
    // The first two titles carry counts, so they are left empty here for ShowCounts to write. The
    // places are fixed: ShowCounts, SummaryCellChosen and ExportClick go by 0 for the groups, 1
    // for the fields to check and anything else for the progress.
    Tabs->addTab(CreateGroupsTab(), QString());
    Tabs->addTab(CreateCheckTab(), QString());
    ProgressPage = new TProgressPage;
    ProgressPage->setObjectName(QStringLiteral("ProgressPage"));
    Tabs->addTab(ProgressPage, QStringLiteral("&Progress"));

    ExportButton = new QPushButton(QStringLiteral("&Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    ExportButton->setToolTip(QStringLiteral("Save the rows shown as a CSV file"));
    MarkSubmittedBox = new QCheckBox(QStringLiteral("&Mark as submitted"), this);
    MarkSubmittedBox->setObjectName(QStringLiteral("MarkSubmittedBox"));
    MarkSubmittedBox->setToolTip(QStringLiteral("Add IOTA to each exported QSO's CREDIT_SUBMITTED, so that your log "
                                                "shows the groups as submitted once you import the file into it"));
    ExportClaimsButton = new QPushButton(this);
    ExportClaimsButton->setObjectName(QStringLiteral("ExportClaimsButton"));
    ExportClaimsButton->setToolTip(QStringLiteral("Save the QSO to claim of each group confirmed and neither "
                                                  "submitted nor credited, as the log holds it, in an ADIF file"));
    ClaimsDialog.title = QStringLiteral("Export claims");
    CloseButton = new QPushButton(QStringLiteral("Cl&ose"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* button : {ExportButton, ExportClaimsButton, CloseButton})
        button->setAutoDefault(true);
    OnClick(ExportButton, &TGroupsForm::ExportClick);
    OnClick(ExportClaimsButton, &TGroupsForm::ExportClaimsClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(Summary, 0, Qt::AlignTop);
    top->addWidget(filters, 0, Qt::AlignTop);
    top->addSpacing(fontMetrics().averageCharWidth() * 2);
    // The only stretch in this row: width to spare goes to the directory's line, while the summary
    // and the filters keep their own size.
    top->addWidget(DirectoryPanel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ExportButton);
    buttons->addSpacing(fontMetrics().averageCharWidth() * 2);
    buttons->addWidget(MarkSubmittedBox);
    buttons->addWidget(ExportClaimsButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatusLabel);
    layout->addLayout(top);
    layout->addWidget(Tabs, 1);
    layout->addLayout(buttons);
}

QWidget* TGroupsForm::CreateFilters()
{
    auto* filters = new QWidget(this);
    ContinentBox = new QComboBox(filters);
    ContinentBox->setObjectName(QStringLiteral("ContinentBox"));
    ContinentBox->setAccessibleName(QStringLiteral("Continent"));
    ContinentBox->addItem(QStringLiteral("All continents"));
    for (const TContinent c : AllContinents)
        ContinentBox->addItem(QString::fromLatin1(ContinentName(c)));
    FigureBox = new QComboBox(filters);
    FigureBox->setObjectName(QStringLiteral("FigureBox"));
    FigureBox->setAccessibleName(QStringLiteral("Status"));
    // Only the first five figures go in here; ShowNotWorkedChoice adds the sixth, and takes it out
    // again, as a directory comes and goes.
    for (int figure = 0; figure < kNotWorkedFigure; ++figure)
        FigureBox->addItem(figure == 0 ? QStringLiteral("All worked") : kFigureNames[figure]);
    BandsBox = new QComboBox(filters);
    BandsBox->setObjectName(QStringLiteral("BandsBox"));
    BandsBox->setAccessibleName(QStringLiteral("Bands"));
    BandsBox->setToolTip(QStringLiteral("The award counts HF (below 30 MHz) and VHF/UHF apart"));
    // The items follow BandChoices one for one, since Bands() uses the current item as an index
    // into it.
    for (const TBands bands : BandChoices)
        BandsBox->addItem(LogText(BandsName(bands)));
    FindEdit = new QLineEdit(filters);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setAccessibleName(QStringLiteral("Find a reference or a call"));
    FindEdit->setPlaceholderText(QStringLiteral("reference or call"));
    FindEdit->setClearButtonEnabled(true);
    ShownLabel = new QLabel(filters);
    ShownLabel->setObjectName(QStringLiteral("ShownLabel"));

    auto* form = new QFormLayout(filters);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("&Continent:"), ContinentBox);
    form->addRow(QStringLiteral("&Status:"), FigureBox);
    form->addRow(QStringLiteral("&Bands:"), BandsBox);
    form->addRow(QStringLiteral("&Find:"), FindEdit);
    form->addRow(ShownLabel);
    // Connected only after the boxes are filled: the first addItem moves a box's current index
    // from -1 to 0 and signals it, and ApplyFilter would then reach for controls, such as the
    // tabs, that do not exist yet.
    const auto applyFilter = [this] { Application().Guard([this] { ApplyFilter(); }); };
    connect(ContinentBox, &QComboBox::currentIndexChanged, this, applyFilter);
    connect(FigureBox, &QComboBox::currentIndexChanged, this, applyFilter);
    connect(FindEdit, &QLineEdit::textChanged, this, applyFilter);
    // The bands chosen hold for the summary, the groups listed and the award's ladder.
    connect(BandsBox, &QComboBox::currentIndexChanged, this, [this] {
        // GroupChosen comes last, as the filter may have moved or dropped the current row. It has
        // to be called outright: when the same row stays current the table signals nothing, and
        // the pane would keep the claim of the former bands.
        Application().Guard([this] {
            FillSummary();
            ApplyFilter();
            FillProgress();
            GroupChosen(GroupTable->currentIndex());  // its claim on these bands
        });
    });
    return filters;
}

// A tab's page is made whole before it joins the window, so that its controls come in the
// Tab order where the page does.
QWidget* TGroupsForm::CreateGroupsTab()
{
    auto* splitter = new QSplitter(Qt::Vertical);
    GroupTable = new QTableView(splitter);
    GroupTable->setObjectName(QStringLiteral("GroupTable"));
    GroupTable->setAccessibleName(QStringLiteral("IOTA groups"));
    GroupTable->setModel(groupModel_);
    SetUpReadOnlyTable(*GroupTable, groupModel_->Samples(), QAbstractItemView::SingleSelection);
    WidenColumnsAsInserted(*GroupTable, [this](int column) { return groupModel_->Samples().value(column); });
    GroupTable->setSortingEnabled(true);
    // Turning sorting on sorts at once by whatever the header's indicator says. This sets it to
    // the first column, ascending, which is the order the model starts with.
    GroupTable->sortByColumn(0, Qt::AscendingOrder);
    // The selection model is the one setModel made, so this has to follow setModel; another model
    // set later would bring another selection model, without this connection.
    connect(GroupTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Application().Guard([&] { GroupChosen(current); }); });
    // A filter or an order makes the rows new: the group chosen stays chosen, its QSOs
    // standing, as long as it is shown. Connected after the view, which clears its
    // current row first.
    connect(groupModel_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex current = GroupTable->currentIndex();
        // Taken while the old rows still stand. From the reset on, the pointer is only compared
        // with those of the new rows, in RowOf, and not followed.
        chosenBeforeReset_ = current.isValid() ? &groupModel_->GroupAt(current.row()) : nullptr;
        rowsChanging_ = true;
    });
    connect(groupModel_, &QAbstractItemModel::modelReset, this, [this] {
        const int row = groupModel_->RowOf(chosenBeforeReset_);
        // Made current while rowsChanging_ is still set, so that GroupChosen ignores it and the
        // QSOs are not read again. A group going from row 12 to row 3 is thus just marked in its
        // new place. One no longer shown gives -1: the flag is dropped first, and the GroupChosen
        // call after it then gets through to empty the pane.
        if (row >= 0)
            GroupTable->setCurrentIndex(groupModel_->index(row, 0));
        rowsChanging_ = false;
        if (row < 0 && chosenBeforeReset_)
            Application().Guard([this] { GroupChosen({}); });
    });

    QsoPane = new TQsoPane(Application(), results_, splitter);
    QsoPane->setObjectName(QStringLiteral("QsoPane"));
    splitter->setObjectName(QStringLiteral("GroupSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(GroupTable);
    splitter->addWidget(QsoPane);
    // Height to spare is shared three parts to the groups and two to their QSOs.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    return splitter;
}

QWidget* TGroupsForm::CreateCheckTab()
{
    auto* tab = new QWidget;
    CheckTable = new QTableView(tab);
    CheckTable->setObjectName(QStringLiteral("CheckTable"));
    CheckTable->setAccessibleName(QStringLiteral("IOTA fields to check"));
    CheckTable->setModel(checkModel_);
    SetUpReadOnlyTable(*CheckTable, checkModel_->Samples(), QAbstractItemView::ExtendedSelection);
    // Stands for the fields the tally counted but did not list; ShowCounts writes it, and hides it
    // when there are none.
    LeftOutLabel = new QLabel(tab);
    LeftOutLabel->setObjectName(QStringLiteral("LeftOutLabel"));

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(CheckTable, 1);
    layout->addWidget(LeftOutLabel);
    return tab;
}

TBands TGroupsForm::Bands() const
{
    // A box without a current item gives -1, which would index far outside the array; it counts as
    // the first choice.
    return BandChoices[static_cast<std::size_t>(std::max(0, BandsBox->currentIndex()))];
}

void TGroupsForm::FillProgress()
{
    // While a scan runs the page gets a null pointer in place of the tally, so that it shows no
    // figures half gathered.
    ProgressPage->Show(results_.Scanning() ? nullptr : &groups_, Bands());
}

void TGroupsForm::ReadSettings()
{
    const TGroupsWindowSettings settings = ReadGroupsWindowSettings(Application().ExeName());
    DirectoryPanel->UseRemembered(settings.directory);
    // A width of zero or less leaves the size that CreateControls gave.
    if (settings.width > 0)
        resize(WithinScreen({settings.width, settings.height}));
    SetColumnWidths(*GroupTable, settings.groupColumns);
    SetColumnWidths(*QsoPane->QsoTable, settings.qsoColumns);
    SetColumnWidths(*CheckTable, settings.checkColumns);
}

void TGroupsForm::WriteSettings()
{
    if (!shownOnce_)
        return;  // the settings file stays as it was for those who never open the window
    WriteGroupsWindowSettings(Application().ExeName(),
                              {width(), height(), ColumnWidths(*GroupTable), ColumnWidths(*QsoPane->QsoTable),
                               ColumnWidths(*CheckTable), DirectoryPanel->File()});
}

// A size kept from a larger screen, or written by hand, would make a window that reaches
// past this one's edges, or one so large that drawing it takes seconds.
QSize TGroupsForm::WithinScreen(QSize size) const
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    // Each side is cut on its own: 3000 by 700 on a screen with 1920 by 1040 available becomes
    // 1920 by 700. Without a screen the size passes unchanged.
    return shownOn ? size.boundedTo(shownOn->availableGeometry().size()) : size;
}

// Esc closes the window as a dialog's does: a key its controls leave, so that an open
// drop-down list or a cell being edited takes it first.
void TGroupsForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        TForm::keyPressEvent(event);
}

void TGroupsForm::showEvent(QShowEvent* event)
{
    // Asked again at each showing, since the window may have been sized for another screen by
    // then, and the size set in CreateControls has not been held against any.
    if (const QSize within = WithinScreen(size()); within != size())
        resize(within);
    shownOnce_ = true;
    TForm::showEvent(event);
}

void TGroupsForm::ScanBegun()
{
    // The panel hears of the scan before Fill, which ends by having it show its line. Fill goes by
    // results_.Scanning(), so that has to be true already for the tables to be emptied.
    DirectoryPanel->ScanBegun();
    Fill();
}

void TGroupsForm::ScanEnded()
{
    Fill();
    // Only after Fill are there rows to select from. The exchange empties the member, so that a
    // reference asked for during one scan is not selected again after the next.
    if (!pendingReference_.empty())
        SelectReference(std::exchange(pendingReference_, {}));
}

// The figures gathered, or while a scan runs none, with the state said in words.
void TGroupsForm::Fill()
{
    // A reading under way belongs to the rows about to go, so it is stopped before the models
    // change.
    QsoPane->Stop();
    const bool scanning = results_.Scanning();
    if (scanning) {
        groupModel_->Clear();
        checkModel_->Clear();
        StatusLabel->setText(QStringLiteral("Scanning ") + FromNative8Bit(results_.ScanningLog()) +
                             QStringLiteral("... the groups follow when the scan has ended."));
        // Emptying the model does not clear the pane by itself, as GroupChosen returns early
        // during a scan; its text is taken away here.
        QsoPane->Say(QString());
    } else {
        groupModel_->Reload();
        checkModel_->Reload();
        StatusLabel->setText(results_.Log().empty()
                                 ? QStringLiteral("No log scanned yet: press Start in the main window.")
                                 : QStringLiteral("IOTA groups of ") + FromNative8Bit(results_.Log()) +
                                       QStringLiteral(", confirmed by ") +
                                       LogText(KindsText(KindsOf(results_.Switches()))));
        QsoPane->Say(QStringLiteral("Select a group to see its QSOs."));
    }
    ExportButton->setEnabled(!scanning && !results_.Log().empty());
    // Counted as none during a scan, which also keeps the button off until the groups are
    // complete.
    const std::size_t claims = scanning ? 0 : ClaimGroups(groups_).size();
    ExportClaimsButton->setText(QStringLiteral("Export c&laims (%1)...").arg(claims));
    ExportClaimsButton->setEnabled(claims > 0);
    FillSummary();
    FillProgress();
    ShowCounts();
    ShowNotWorkedChoice();
    DirectoryPanel->Show(scanning);
}

void TGroupsForm::FillSummary()
{
    for (int row = 0; row < Summary->rowCount(); ++row) {
        // The rows past the continents take the total, which is asked of the tally and not added
        // up from the rows above.
        const TGroupCounts counts = row < static_cast<int>(AllContinents.size())
                                        ? groups_.Counts(AllContinents[static_cast<std::size_t>(row)], Bands())
                                        : groups_.Total(Bands());
        for (int column = 0; column < Summary->columnCount(); ++column) {
            const QString text = results_.Scanning()
                                     ? QStringLiteral("...")
                                     : QString::number(counts.Of(AllGroupFigures[static_cast<std::size_t>(column)]));
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table owns its items and deletes the one replaced, so filling it again and again
            // leaves none behind.
            Summary->setItem(row, column, item);
        }
    }
}

// How many groups and fields there are, in the tabs' titles and under the filters.
void TGroupsForm::ShowCounts()
{
    if (results_.Scanning()) {
        Tabs->setTabText(0, QStringLiteral("Groups (scanning...)"));
        Tabs->setTabText(1, QStringLiteral("Fields to check (scanning...)"));
        ShownLabel->setText(QString());
        LeftOutLabel->hide();
        return;
    }
    // The title counts the fields left out of the list too: with 1000 listed and 250 left out it
    // says 1250, and the label under the table accounts for the other 250.
    const std::size_t fields = groups_.CheckList().size() + groups_.CheckListLeftOut();
    // Reached only when no scan runs, so during one the column stays hidden or shown as it was.
    Summary->setColumnHidden(kNotWorkedFigure, !groups_.Directory());
    Tabs->setTabText(0, QStringLiteral("&Groups (%1)").arg(groups_.Size()));
    Tabs->setTabText(1, QStringLiteral("Fields &to check (%1)").arg(fields));
    ShownLabel->setText(
        QStringLiteral("%1 of %2 shown").arg(groupModel_->rowCount()).arg(LogText(Counted(groups_.Size(), "group"))));
    LeftOutLabel->setText(QStringLiteral("... and %1 more, not listed.").arg(groups_.CheckListLeftOut()));
    LeftOutLabel->setVisible(groups_.CheckListLeftOut() > 0);
}

void TGroupsForm::ApplyFilter()
{
    // Item 0 is all continents, so the others lie one past their place in AllContinents: item 3 is
    // AllContinents[2].
    const int continent = ContinentBox->currentIndex();
    groupModel_->SetFilter(
        continent > 0 ? std::optional(AllContinents[static_cast<std::size_t>(continent - 1)]) : std::nullopt,
        AllGroupFigures[static_cast<std::size_t>(std::max(0, FigureBox->currentIndex()))], Bands(), FindEdit->text());
    ShowCounts();
}

// The continent and the figure chosen, Find emptied, and the rows filtered once.
void TGroupsForm::SetFilters(int continentItem, int figureItem)
{
    // Unblocked, each of the three changes would signal and filter the rows by a mix of old and
    // new choices, up to three times over. The blockers hold only the controls' signals; the model
    // still tells its view.
    const QSignalBlocker continentBlocker(ContinentBox), figureBlocker(FigureBox), findBlocker(FindEdit);
    ContinentBox->setCurrentIndex(continentItem);
    FigureBox->setCurrentIndex(figureItem);
    FindEdit->clear();
    ApplyFilter();
}

// A figure of the summary lists exactly the groups it counts.
void TGroupsForm::SummaryCellChosen(int row, int column)
{
    // Row 2 becomes item 3 of the continents, as item 0 is all of them, and the total's row
    // becomes 0. The column serves as the Status item unchanged. The sixth column is hidden
    // without a directory, which is also when the filter lacks that item.
    SetFilters(row < static_cast<int>(AllContinents.size()) ? row + 1 : 0, column);
    Tabs->setCurrentIndex(0);
}

void TGroupsForm::ShowGroup(const std::string& reference)
{
    show();
    raise();
    activateWindow();
    GroupTable->setFocus();
    if (reference.empty())
        return;
    // During a scan the table is empty, so the reference waits for ScanEnded; a later one asked
    // for meanwhile takes its place. An empty reference only brings the window to the front.
    if (results_.Scanning())
        pendingReference_ = reference;
    else
        SelectReference(reference);
}

void TGroupsForm::SelectReference(const std::string& reference)
{
    int row = groupModel_->RowOf(reference);
    if (row < 0 && groups_.Find(reference)) {  // filtered out: every group is shown again
        SetFilters(0, 0);
        // Looked up anew, since the filters just set have changed the rows.
        row = groupModel_->RowOf(reference);
    }
    // A reference still not among the rows changes nothing: the tab, the filters and the group
    // chosen stay.
    if (row < 0)
        return;
    const QModelIndex shown = groupModel_->index(row, 0);
    Tabs->setCurrentIndex(0);
    // Making the row current is what fills the QSO pane, by way of GroupChosen.
    GroupTable->setCurrentIndex(shown);
    GroupTable->scrollTo(shown);
    GroupTable->setFocus();
}

void TGroupsForm::GroupChosen(const QModelIndex& current)
{
    if (rowsChanging_)
        return;
    // Stopped before the checks below, so that a reading for the former group ends even where
    // nothing new is shown.
    QsoPane->Stop();
    if (results_.Scanning() || results_.Log().empty())
        return;
    if (current.isValid())
        QsoPane->Show(groupModel_->GroupAt(current.row()), Bands());
    else  // filtered away, or none chosen yet
        QsoPane->Say(QStringLiteral("Select a group to see its QSOs."));
}

// Export...: the groups shown, or the fields to check, as CSV.
void TGroupsForm::ExportClick()
{
    // What the tab shows: the groups listed, the fields to check, or the ladder and years.
    const int tab = Tabs->currentIndex();
    // The extension goes and the ending is added to the name itself, as += puts in no separator:
    // mylog.adi gives mylog-groups.csv in the log's own folder.
    std::filesystem::path suggested = PathFromNative(results_.Log()).replace_extension();
    suggested += tab == 0 ? "-groups.csv" : tab == 1 ? "-check.csv" : "-progress.csv";
    // The tab is kept by value from the moment of the click, so the suggested name and what is
    // written agree. Commit comes last, and a write that throws does not reach it.
    SaveWithChooser(Application(), SaveDialog,
                    {suggested, QStringLiteral("CSV files|*.CSV|All files|*.*"), QStringLiteral(".csv"),
                     [this, tab](const std::filesystem::path& file) {
                         TTextWriter writer(file);
                         if (tab == 0)
                             WriteGroupsCsv(writer, groups_, groupModel_->Shown(), Bands());
                         else if (tab == 1)
                             WriteCheckListCsv(writer, groups_);
                         else
                             WriteProgressCsv(writer, groups_);
                         writer.Commit();
                     }});
}

// Export claims...: the QSO to claim of each group to submit, as the log holds it: ADIF,
// or CSV by the chooser's type.
void TGroupsForm::ExportClaimsClick()
{
    std::filesystem::path suggested = PathFromNative(results_.Log()).replace_extension();
    suggested += "-claims.adi";
    // The box's state and the time are taken before the chooser opens, so they are those of the
    // click.
    const TClaimsOptions options{MarkSubmittedBox->isChecked(), kVersion, std::chrono::system_clock::now()};
    TClaimsWritten written;
    // The writing holds `written` and `options` by reference and the result is read right after,
    // so SaveWithChooser has to be done with it on return. If nothing was saved, `written` stays
    // as made above.
    SaveWithChooser(
        Application(), ClaimsDialog,
        {suggested, QStringLiteral("ADIF files|*.ADI|CSV files|*.CSV|All files|*.*"), QStringLiteral(".adi"),
         [&](const std::filesystem::path& file) { written = SaveClaims(file, groups_, results_.Log(), options); }});
    if (!written.linesCut.empty())
        Application().MessageBox(QString::fromStdString(LengthsCutText(written)), QStringLiteral("Export claims"),
                                 TMsgIcon::Warning, TMsgButtons::Ok);
}

// The Status filter's choice of the groups not worked, which only a directory has.
void TGroupsForm::ShowNotWorkedChoice()
{
    // The item count tells whether the choice is there, five without it and six with it, so that
    // Fill can call this each time without adding it twice.
    if (groups_.Directory() && FigureBox->count() == kNotWorkedFigure) {
        FigureBox->addItem(kFigureNames[kNotWorkedFigure]);
    } else if (!groups_.Directory() && FigureBox->count() > kNotWorkedFigure) {
        // Moved off the item before it goes: the change signals ApplyFilter, which lists all the
        // worked groups again. Otherwise Qt would choose another current item itself.
        if (FigureBox->currentIndex() == kNotWorkedFigure)
            FigureBox->setCurrentIndex(0);
        FigureBox->removeItem(kNotWorkedFigure);
    }
}

}  // namespace quorel
