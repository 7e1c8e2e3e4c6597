/*
 * Lets the user choose or drop an IOTA directory, and shows which one is in use. Remembered,
 * chosen and dropped directories all go through Use, which hands the directory to the scan
 * results, calls changed_ and, where the tally still has checks pending, has checkReader_ read the
 * log again. When that read is done, its findings are added to the results, checked_ is called and
 * the line is renewed. Use does not touch the line or the buttons itself; Show does.
 */
#include "forms/DirectoryPanel.h"

#include "chaser/directory/DirectoryChecks.h"
#include "chaser/report/Report.h"
#include "platform/Paths.h"
#include "platform/qt/NativeText.h"

#include <QVBoxLayout>

namespace quorel {

TDirectoryPanel::TDirectoryPanel(TApplication& application, TScanResults& results, std::function<void()> changed,
                                 std::function<void()> checked, QWidget* parent)
    : QWidget(parent), application_(application), results_(results), changed_(std::move(changed)),
      checked_(std::move(checked)), checkReader_(*this)
{
    DirectoryLabel = new QLabel(this);
    DirectoryLabel->setObjectName(QStringLiteral("DirectoryLabel"));
    // The line holds text from files and error messages, which Qt could otherwise take for rich
    // text.
    DirectoryLabel->setTextFormat(Qt::PlainText);
    DirectoryLabel->setWordWrap(true);
    DirectoryButton = new QPushButton(QStringLiteral("&Directory..."), this);
    DirectoryButton->setObjectName(QStringLiteral("DirectoryButton"));
    DirectoryButton->setToolTip(
        QStringLiteral("Choose an IOTA directory you have, for the groups' names and those never worked"));
    NoDirectoryButton = new QPushButton(QStringLiteral("&No directory"), this);
    NoDirectoryButton->setObjectName(QStringLiteral("NoDirectoryButton"));
    NoDirectoryButton->setToolTip(QStringLiteral("Stop using the IOTA directory"));
    for (QPushButton* button : {DirectoryButton, NoDirectoryButton})
        button->setAutoDefault(true);
    connect(DirectoryButton, &QPushButton::clicked, this, [this] { application_.Guard([this] { DirectoryClick(); }); });
    connect(NoDirectoryButton, &QPushButton::clicked, this,
            [this] { application_.Guard([this] { NoDirectoryClick(); }); });
    DirectoryDialog.filter = QStringLiteral("IOTA directories|*.JSON;*.TBL;*.CSV|JSON lists|*.JSON|Tables|*.TBL|"
                                            "CSV files|*.CSV|All files|*.*");
    DirectoryDialog.filterIndex = 1;
    DirectoryDialog.title = QStringLiteral("Choose an IOTA directory");

    // The buttons under each other: the window stays as narrow as the summary and the
    // filters let it be.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DirectoryLabel);
    layout->addWidget(DirectoryButton, 0, Qt::AlignLeft);
    layout->addWidget(NoDirectoryButton, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

// Unlike DirectoryClick, this catches a refused directory and keeps its message for the line. The
// file's name is kept as well, so the user can still drop it with the No directory button. An
// empty name means that there is no directory to read.
void TDirectoryPanel::UseRemembered(const std::string& file)
{
    std::shared_ptr<const TIotaDirectory> directory;
    std::string problem;
    if (!file.empty()) {
        try {
            directory = std::make_shared<const TIotaDirectory>(ReadDirectory(file));
        } catch (const EDirectoryError& e) {
            problem = e.what();
        }
    }
    Use(file, std::move(directory), std::move(problem));
}

void TDirectoryPanel::ScanBegun()
{
    // A second reading begun before this scan is given up, and an earlier failure no longer
    // applies.
    checkReader_.Stop();
    checkProblem_.clear();
}

void TDirectoryPanel::Show(bool scanning)
{
    DirectoryButton->setEnabled(!scanning);
    // The file's name decides, not a loaded directory, so a file that could not be read can be
    // dropped too.
    NoDirectoryButton->setEnabled(!scanning && !file_.empty());
    ShowLine();
}

// Directory...: a list the user has, recognised by what it holds.
void TDirectoryPanel::DirectoryClick()
{
    // A list is often kept beside the log: the chooser opens there until one is chosen.
    if (!file_.empty())
        DirectoryDialog.fileName = FromNative8Bit(file_);
    else if (!results_.Log().empty())
        DirectoryDialog.initialDir = FromPath(PathFromNative(results_.Log()).parent_path());
    if (!application_.Dialogs().OpenFile(DirectoryDialog))
        return;
    // A file that is no directory changes nothing: the one in use stays, in the settings
    // too, and the refusal leaves as an error box.
    const std::string file = ToNative8Bit(DirectoryDialog.fileName);
    // ReadDirectory runs while the arguments are made, so if it throws, Use has not yet stopped
    // the reader or replaced anything.
    Use(file, std::make_shared<const TIotaDirectory>(ReadDirectory(file)), {});
}

void TDirectoryPanel::NoDirectoryClick()
{
    Use({}, nullptr, {});
    // Show disables the button just clicked once there is no file, so the focus moves to the one
    // that stays usable.
    DirectoryButton->setFocus();
}

void TDirectoryPanel::Use(const std::string& file, std::shared_ptr<const TIotaDirectory> directory, std::string problem)
{
    // A reading still under way compares the log with the directory about to be replaced.
    checkReader_.Stop();
    checkProblem_.clear();
    file_ = file;
    problem_ = std::move(problem);
    results_.UseDirectory(std::move(directory));
    // The file, the problem and the results are already set here, so a Show called from changed_
    // sees the new state.
    changed_();
    if (results_.Groups().DirectoryChecksPending())
        CheckAgainstDirectory();
}

// The log was scanned before the directory came: its records are read again for what the
// directory finds wrong, and the check list gains it when done.
void TDirectoryPanel::CheckAgainstDirectory()
{
    // The first function reads the log and returns a second one, which hands over what was found.
    // Both hold the shared directory, which keeps it alive even if the user chooses another
    // meanwhile.
    checkReader_.Read(
        [this, log = results_.Log(), kinds = results_.Switches(),
         directory = results_.SharedDirectory()](std::stop_token stop) -> std::function<void()> {
            auto checks = ReadDirectoryChecks(log, kinds, *directory, TGroupTally::CheckListLimit, std::move(stop));
            return [this, directory, checks = std::move(checks)]() mutable {
                application_.Guard([&] {
                    // The directory is passed along to tell which one the checks were made
                    // against. If the results turn them down, neither the owner nor the line is
                    // told.
                    if (!results_.AddDirectoryChecks(directory.get(), std::move(checks)))
                        return;
                    checked_();
                    ShowLine();
                });
            };
        },
        [this](const std::string& failure) {
            // The checks stay pending after a failure; this text is what lets ShowLine tell a
            // failed reading from one still running.
            checkProblem_ = failure;
            ShowLine();
        });
}

void TDirectoryPanel::ShowLine()
{
    // A directory in use comes first, then the reason a remembered one could not be read, and last
    // the invitation to choose one.
    const TGroupTally& groups = results_.Groups();
    QString text;
    if (const TIotaDirectory* directory = groups.Directory()) {
        text = FromNative8Bit(DirectoryText(*directory)) + QStringLiteral(".");
        if (groups.DirectoryChecksPending() && checkProblem_.empty())
            text += QStringLiteral(" Checking the log's references against it...");
        else if (groups.DirectoryChecksPending())
            text += QStringLiteral(" The log could not be read again to check it (") + FromNative8Bit(checkProblem_) +
                    QStringLiteral("); it is checked at the next Start.");
    } else if (!problem_.empty()) {
        text = FromNative8Bit(problem_) + QStringLiteral(" The groups are shown without a directory.");
    } else {
        text = QStringLiteral("No IOTA directory: choose a list of groups you have for their names and the groups "
                              "never worked.");
    }
    DirectoryLabel->setText(text);
}

}  // namespace quorel
