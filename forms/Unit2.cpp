/*
 * Builds the listing window: seven one-column tables, one for each continent, each fed by its own
 * list model over the shared tally. The window observes the tally, so a clear or an added
 * reference goes on to the models, while the count labels move from 0 only when ShowWithCounts
 * copies the counts in. The constructor creates the controls first, because the models and button
 * handlers are attached to them afterwards. Groups... and a chosen row leave through the
 * showGroups callback, and Save to file through a file dialog.
 */
#include "forms/Unit2.h"

#include "forms/ControlNames.h"
#include "forms/SaveChooser.h"
#include "platform/Paths.h"
#include "statistic/Listing.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableView>

namespace quorel {

namespace {

struct TPlace {
    int left, top;
};

// Indexed by ContinentIndex, like the two tables below: four columns 128 pixels apart, then three
// more 200 pixels lower. The place left free at the lower right takes the buttons.
constexpr TPlace kListPlaces[] = {{16, 24}, {144, 24}, {272, 24}, {400, 24}, {16, 224}, {144, 224}, {272, 224}};
constexpr TPlace kNamePlaces[] = {{16, 8}, {144, 8}, {272, 8}, {400, 8}, {16, 208}, {144, 208}, {272, 208}};
// Each count stands 96 pixels right of its name, 16 + 96 = 112 for the first, so it sits over the
// right end of a list 120 wide.
constexpr TPlace kCountPlaces[] = {{112, 8}, {240, 8}, {368, 8}, {496, 8}, {112, 208}, {240, 208}, {368, 208}};

}  // namespace

TForm2::TForm2(TApplication& application, TIotaTally& tally, std::function<std::string()> sourcePath)
    : TForm(application), tally_(tally), sourcePath_(std::move(sourcePath))
{
    CreateControls();
    for (const TContinent c : AllContinents) {
        auto& list = FindControl<QTableView>(ListName(c));
        lists_[ContinentIndex(c)] = new TReferenceListModel(tally_, c, &list);
        list.setModel(lists_[ContinentIndex(c)]);
    }
    // Registered only once every model stands, since TallyCleared and ReferenceAdded use the
    // entries of lists_ without a null check.
    tally_.AddObserver(*this);
    OnClick(Button1, &TForm2::Button1Click);
    OnClick(Button2, &TForm2::Button2Click);
    OnClick(Button3, &TForm2::Button3Click);
    Application().Guard([this] { FormCreate(); });
}

TForm2::~TForm2()
{
    // Pairs with AddObserver: a tally that lives on would otherwise call into a destroyed window.
    tally_.RemoveObserver(*this);
}

void TForm2::CreateControls()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("IOTA listing"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Outer size 545 x 438 with the classic frame (4 pixels each side, a 19-pixel title bar).
    resize(537, 411);
    move(271, 136);

    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    QFont bold = font();
    bold.setBold(true);

    // The lists take places 0 to 6 by continent index and the buttons 7 to 9, so a further
    // continent or button needs a larger array.
    QWidget* tabOrder[10];
    for (const TContinent c : AllContinents) {
        const std::size_t i = ContinentIndex(c);
        const QString name = QString::fromLatin1(ContinentName(c));
        auto* nameLabel = Make<QLabel>(this, ContinentLabelName(c), kNamePlaces[i].left, kNamePlaces[i].top, 0, 13);
        SetCaption(*nameLabel, name);
        auto* countLabel = Make<QLabel>(this, CountLabelName(c), kCountPlaces[i].left, kCountPlaces[i].top, 0, 13);
        countLabel->setFont(bold);
        countLabel->setPalette(navy);
        countLabel->setAccessibleName(name + QStringLiteral(" count"));
        SetCaption(*countLabel, QStringLiteral("0"));
        // A one-column table rather than a list view: a list view lays out every row
        // again after each insertion, a table's rows of one fixed height cost nothing.
        auto* list = Make<QTableView>(this, ListName(c), kListPlaces[i].left, kListPlaces[i].top, 120, 170);
        list->horizontalHeader()->hide();
        list->horizontalHeader()->setStretchLastSection(true);
        list->verticalHeader()->hide();
        list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        list->verticalHeader()->setMinimumSectionSize(13);  // the rows the lists were drawn for
        list->verticalHeader()->setDefaultSectionSize(13);
        list->setShowGrid(false);
        list->setWordWrap(false);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setTabKeyNavigation(false);  // Tab goes on to the next control; arrows move within
        list->setAccessibleName(name);
        // A reference chosen by a double-click, or by Enter, opens its group.
        const auto chosen = [this, list] { Application().Guard([&] { ReferenceChosen(list->currentIndex()); }); };
        connect(list, &QAbstractItemView::doubleClicked, this, chosen);
        // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto* enter = new QShortcut(QKeySequence(key), list);
            // Limits the key to the list that has the focus. With Qt's default window-wide context
            // the same two keys would be claimed by all the lists at once, and an ambiguous
            // shortcut does not emit activated.
            enter->setContext(Qt::WidgetShortcut);
            connect(enter, &QShortcut::activated, this, chosen);
        }
        tabOrder[i] = list;
    }
    Button3 = Make<QPushButton>(this, QStringLiteral("Button3"), 416, 288, 105, 25, QStringLiteral("Groups..."));
    Button2 = Make<QPushButton>(this, QStringLiteral("Button2"), 416, 328, 105, 25, QStringLiteral("Save to file"));
    Button1 = Make<QPushButton>(this, QStringLiteral("Button1"), 416, 368, 107, 25, QStringLiteral("Exit"));
    for (QPushButton* button : {Button1, Button2, Button3})
        button->setAutoDefault(true);  // Enter presses the focused button; none is the default
    // Tab goes through the buttons from the bottom up: Exit, Save to file, Groups...
    tabOrder[7] = Button1;
    tabOrder[8] = Button2;
    tabOrder[9] = Button3;
    // Each call puts the second widget after the first, so the pairs are linked in order from the
    // front of the chain.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// Called from the constructor once lists_ is filled. It empties the models and leaves the labels
// at the 0 they were created with.
void TForm2::FormCreate()
{
    for (TReferenceListModel* list : lists_)
        list->Clear();
}

// The counts are copied before the window is shown, so it does not come up with those of an
// earlier call. They are a snapshot: references added later reach the lists but not the labels
// until the next call. Raising and activating matter when the window is already open behind
// another.
void TForm2::ShowWithCounts()
{
    CopyCounts();
    show();
    raise();
    activateWindow();
}

void TForm2::CopyCounts()
{
    for (const TContinent c : AllContinents)
        SetCaption(FindControl<QLabel>(CountLabelName(c)), QString::number(tally_.Count(c)));
}

// Exit
void TForm2::Button1Click()
{
    close();
}

// Save to file
void TForm2::Button2Click()
{
    // The path is asked for at each click, so the suggestion follows the log that is current then.
    const std::filesystem::path source = PathFromNative(sourcePath_());
    // A log at logs/my.adi suggests logs/my.txt. The extension is replaced on a copy, as
    // replace_extension changes the path it is called on. The listing is written from the tally as
    // it stands when the callback runs.
    SaveWithChooser(Application(), SaveDialog1,
                    {std::filesystem::path(source).replace_extension(".txt"),
                     QStringLiteral("Text files|*.TXT|All files|*.*"), QStringLiteral(".txt"),
                     [this](const std::filesystem::path& file) { WriteListing(file, tally_); }});
}

// Groups...
void TForm2::Button3Click()
{
    // Calling an empty std::function throws, hence the test. The empty reference stands for no
    // group to select.
    if (showGroups)
        showGroups({});
}

// A list without a current row gives an invalid index, so Enter in an empty list does nothing. The
// row's displayed text is itself the reference handed on.
void TForm2::ReferenceChosen(const QModelIndex& index)
{
    if (index.isValid() && showGroups)
        showGroups(index.data().toString().toLatin1().toStdString());
}

void TForm2::TallyCleared()
{
    for (TReferenceListModel* list : lists_)
        list->Clear();
}

// The index is a row within this continent's list, not a place in the whole tally. The text goes
// unused, as the model is told only which row came.
void TForm2::ReferenceAdded(TContinent continent, std::size_t index, std::string_view)
{
    lists_[ContinentIndex(continent)]->RowAdded(index);
}

}  // namespace quorel
