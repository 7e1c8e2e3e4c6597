#include "forms/Unit1.h"

#include "forms/ControlNames.h"
#include "platform/qt/NativeText.h"
#include "settings/Settings.h"
#include "statistic/AdifScan.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace quorel {

namespace {

const char* const kAbout = "This program can be used to IOTA statistic's generation in Continent division\n"
                           "from ADIF file saved from Logger32 or any other logging software.\n"
                           "Save all your log to the ADIF file and use it as a Source file.\n"
                           "Valid ADIF fields for confirmed QSOs are: QSL_RCVD, LOTW_QSL_RCVD\n"
                           "and EQSL_QSL_RCVD (ADIF version 2.2).\n"
                           "\n"
                           "Version 1.02 - Jul 2008";

void SetBold(QWidget& control)
{
    QFont font = control.font();
    font.setBold(true);
    control.setFont(font);
}

// The one local file that a drag carries; empty when it carries anything else.
QString DraggedFile(const QMimeData* data)
{
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).isFile() ? QDir::toNativeSeparators(path) : QString();
}

QPushButton* Button(QPushButton* button, const char* text)
{
    button->setText(QString::fromLatin1(text));
    // Enter presses the focused button, and only that one: no button is the default.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

TForm1::TForm1(TApplication& application, TScanResults& results)
    : TForm(application), results_(results), tally_(results.Tally())
{
    CreateControls();
    scanHost_ = std::make_unique<TQtScanHost>(application, *ProgressBar1, *Button5);
    scan = [](const std::string& path, const TQslSwitches& switches, TIotaTally& tally, TQtScanHost& host,
              TRecordSink& sink) { ScanAdifFile(path, switches, tally, host, &host, &sink); };
    for (const TContinent c : AllContinents)
        countLabels_[ContinentIndex(c)] = &FindControl<QLabel>(CountLabelName(c));
    tally_.AddObserver(*this);

    OnClick(Button1, &TForm1::Button1Click);
    OnClick(Button2, &TForm1::Button2Click);
    OnClick(Button3, &TForm1::Button3Click);
    OnClick(Button4, &TForm1::Button4Click);
    OnClick(Button5, &TForm1::Button5Click);
    Application().Guard([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    tally_.RemoveObserver(*this);
}

void TForm1::CreateControls()
{
    SetFrame();
    CreateSourceRow();
    CreateCountPanel();
    CreateSwitches();
    CreateTotalAndCommands();
    CreateProgressBar();
    SetTabOrder();
}

// A fixed-size window that can be minimized but not maximized, with a single border that
// does not offer to resize it (Qt gives other windows on Windows a sizing border).
void TForm1::SetFrame()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(440, 219);
    move(345, 234);
    setAcceptDrops(true);
}

// The source path, and Browse with its chooser.
void TForm1::CreateSourceRow()
{
    Label8 = Make<QLabel>(this, "Label8", 24, 8, 80, 13);
    SetCaption(*Label8, QStringLiteral("Source ADIF file:"));
    Edit1 = Make<TEdit>(this, "Edit1", 24, 24, 297, 21);
    Edit1->setAccessibleName(QStringLiteral("Source ADIF file"));
    Button1 = Button(Make<QPushButton>(this, "Button1", 344, 24, 75, 25), "Browse");
    OpenDialog1.filter = QStringLiteral("ADIF files |*.ADI|All files|*.*");
    OpenDialog1.filterIndex = 1;
}

// Each continent's code above its count.
void TForm1::CreateCountPanel()
{
    Panel1 = Make<QFrame>(this, "Panel1", 24, 64, 297, 49);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const int countLefts[] = {16, 56, 96, 136, 176, 216, 259};
    for (const TContinent c : AllContinents) {
        const int n = ContinentNumber(c);
        auto* codeLabel = Make<QLabel>(Panel1, ContinentLabelName(c), 16 + 40 * (n - 1), 12, 18, 13);
        SetBold(*codeLabel);
        SetCaption(*codeLabel, QString::fromLatin1(ContinentCode(c)));
        auto* countLabel = Make<QLabel>(Panel1, CountLabelName(c), countLefts[n - 1], 28, 38, 13);
        countLabel->setAccessibleName(QString::fromLatin1(ContinentName(c)) + QStringLiteral(" count"));
    }
}

// Start beside the kinds of confirmation it counts.
void TForm1::CreateSwitches()
{
    Button4 = Button(Make<QPushButton>(this, "Button4", 344, 64, 75, 97), "Start");
    GroupBox1 = Make<QGroupBox>(this, "GroupBox1", 24, 120, 297, 41, QStringLiteral("Valid QSLs"));
    GroupBox1->setToolTip(QStringLiteral("LoTW and eQSL filter for Logger32 only"));
    CheckBox1 = Make<QCheckBox>(GroupBox1, "CheckBox1", 8, 16, 81, 17, QStringLiteral("QSL (paper)"));
    CheckBox2 = Make<QCheckBox>(GroupBox1, "CheckBox2", 112, 16, 97, 17, QStringLiteral("LoTW"));
    CheckBox3 = Make<QCheckBox>(GroupBox1, "CheckBox3", 208, 16, 73, 17, QStringLiteral("eQSL"));
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
}

// The total in bold navy, then Info, Details and Exit.
void TForm1::CreateTotalAndCommands()
{
    Label16 = Make<QLabel>(this, "Label16", 24, 176, 33, 13);
    SetCaption(*Label16, QStringLiteral("Total:  "));
    Label17 = Make<QLabel>(this, "Label17", 64, 176, 46, 13);
    SetBold(*Label17);
    QPalette navy = Label17->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label17->setPalette(navy);
    Label17->setAccessibleName(QStringLiteral("Total"));

    Button2 = Button(Make<QPushButton>(this, "Button2", 152, 176, 75, 25), "Info");
    Button5 = Button(Make<QPushButton>(this, "Button5", 248, 176, 75, 25), "Details");
    Button3 = Button(Make<QPushButton>(this, "Button3", 344, 176, 75, 25), "Exit");
}

// A thin bar along the bottom edge, shown while a scan runs.
void TForm1::CreateProgressBar()
{
    ProgressBar1 = Make<QProgressBar>(this, "ProgressBar1", 0, 207, 440, 12);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(QStringLiteral("Scan progress"));
}

// Start, Browse, Details, Info, Exit, the path, then the switches; Start has the focus.
void TForm1::SetTabOrder()
{
    QWidget* const order[] = {Button4, Button1, Button5, Button2, Button3, Edit1, CheckBox1, CheckBox2, CheckBox3};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    Button4->setFocus();
}

void TForm1::FormCreate()
{
    ZeroCounts();
    ProgressBar1->hide();
    Edit1->SetText(ReadSourcePath(Application().ExeName()));
}

void TForm1::OpenSource(const std::string& path)
{
    Edit1->SetText(path);
    QMetaObject::invokeMethod(Button4, &QPushButton::click, Qt::QueuedConnection);
}

// Browse
void TForm1::Button1Click()
{
    if (Application().Dialogs().OpenFile(OpenDialog1))
        Edit1->setText(OpenDialog1.fileName);
}

// Info
void TForm1::Button2Click()
{
    Application().MessageBox(QString::fromLatin1(kAbout), QStringLiteral("About QUOREL..."), TMsgIcon::Information,
                             TMsgButtons::Ok);
}

// Exit
void TForm1::Button3Click()
{
    // The program ends even when the settings cannot be written; the failure is still shown.
    struct TTerminateAnyway {
        TApplication& application;
        ~TTerminateAnyway() { application.Terminate(); }
    } terminate{Application()};
    WriteSettings();
}

// Start
void TForm1::Button4Click()
{
    // A second scan inside this one would clear the tally under it, and an export would
    // write a half-made listing: both wait until this scan is done.
    const bool startHadFocus = focusWidget() == Button4;
    SetScanRunning(true);
    struct TReenable {
        TForm1& form;
        bool giveFocusBack;
        QWidget* focusWhileDisabled;
        ~TReenable()
        {
            form.results_.ScanEnded(form.switches_);
            form.SetScanRunning(false);
            // Disabling Start pushed the focus on to Browse; when the scan ends without
            // moving it to Details, Enter should start again, not browse.
            if (giveFocusBack && form.focusWidget() == focusWhileDisabled)
                form.Button4->setFocus();
        }
    } reenable{*this, startHadFocus, focusWidget()};
    scanHost_->BeginScan();
    const std::string source = Edit1->Text();
    results_.BeginScan(source);
    scan(source, switches_, tally_, *scanHost_, results_);
}

// Details
void TForm1::Button5Click()
{
    if (showListing)
        showListing();
}

void TForm1::FormCloseQuery(bool& canClose)
{
    canClose = true;
    WriteSettings();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString file = DraggedFile(event->mimeData());
    if (file.isEmpty())
        return;
    Edit1->setText(file);
    event->acceptProposedAction();
}

void TForm1::WriteSettings()
{
    WriteSourcePath(Application().ExeName(), Edit1->Text());
    if (writeSettings)
        writeSettings();
}

void TForm1::SetScanRunning(bool running)
{
    Button4->setEnabled(!running);
    if (scanRunning)
        scanRunning(running);
}

void TForm1::TallyCleared()
{
    additionsNotShown_ = 0;
    countChanged_.fill(false);
    ZeroCounts();
}

void TForm1::ZeroCounts()
{
    for (QLabel* label : countLabels_)
        SetCaption(*label, QStringLiteral("0"));
    SetCaption(*Label17, QStringLiteral("0"));
}

// Setting a label's text measures it again, which costs more than reading a reference:
// the labels catch up when the scan next lets events run, which is also when they are
// painted, once for all the additions since.
void TForm1::ReferenceAdded(TContinent continent, std::size_t, std::string_view)
{
    countChanged_[ContinentIndex(continent)] = true;
    if (additionsNotShown_++ == 0)
        QMetaObject::invokeMethod(this, &TForm1::ShowAdditions, Qt::QueuedConnection);
}

void TForm1::ShowAdditions()
{
    for (const TContinent c : AllContinents) {
        const auto i = ContinentIndex(c);
        if (countChanged_[i])
            SetCaption(*countLabels_[i], QString::number(tally_.Count(c)));
    }
    countChanged_.fill(false);
    // The total counts additions: read back and increased, not summed from the lists.
    if (additionsNotShown_ > 0)
        SetCaption(*Label17, QString::number(Label17->text().toLongLong() + additionsNotShown_));
    additionsNotShown_ = 0;
}

}  // namespace quorel
