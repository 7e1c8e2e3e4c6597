#pragma once

#include "chaser/ScanResults.h"
#include "forms/QtScanHost.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "statistic/IotaTally.h"
#include "statistic/QslSwitches.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace quorel {

// The main window: the source path, the switches, the counts, and the commands.
class TForm1 final : public TForm, private TTallyObserver {
public:
    // Start fills `results`, which must outlive the window.
    TForm1(TApplication& application, TScanResults& results);
    ~TForm1() override;

    // The controls that the handlers use; all of them, the continents' labels too, can
    // be found by their names.
    QLabel* Label8;
    TEdit* Edit1;
    QPushButton* Button1;  // Browse
    QFrame* Panel1;
    QPushButton* Button4;  // Start
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QLabel* Label16;
    QLabel* Label17;
    QPushButton* Button2;  // Info
    QPushButton* Button5;  // Details
    QPushButton* Button3;  // Exit
    QProgressBar* ProgressBar1;
    TFileDialog OpenDialog1;

    // A log named on the command line: the path box takes it, and its scan starts once
    // events run.
    void OpenSource(const std::string& path);

    TQtScanHost& ScanHost() { return *scanHost_; }
    // The source path as the path box holds it now.
    std::string SourcePath() const { return Edit1->Text(); }
    // What Start runs, with the results as its record sink; the tests put a failing
    // source behind it.
    std::function<void(const std::string&, const TQslSwitches&, TIotaTally&, TQtScanHost&, TRecordSink&)> scan;
    // What this window asks of the listing window; both are set where the windows are made.
    std::function<void()> showListing;      // Details
    std::function<void(bool)> scanRunning;  // a scan starts (true) or has ended (false)
    // What the other windows keep in the settings file, written with the source path.
    std::function<void()> writeSettings;

private:
    // The check boxes, read each time the scan asks.
    class TSwitches final : public TQslSwitches {
    public:
        explicit TSwitches(const TForm1& form) : form_(form) {}
        bool Paper() const override { return form_.CheckBox1->isChecked(); }
        bool Lotw() const override { return form_.CheckBox2->isChecked(); }
        bool Eqsl() const override { return form_.CheckBox3->isChecked(); }

    private:
        const TForm1& form_;
    };

    void CreateControls();
    void SetFrame();
    void CreateSourceRow();
    void CreateCountPanel();
    void CreateSwitches();
    void CreateTotalAndCommands();
    void CreateProgressBar();
    void SetTabOrder();
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void FormCloseQuery(bool& canClose) override;
    // A log dropped on the window goes into the path box.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void WriteSettings();
    void SetScanRunning(bool running);
    // The seven counts and the total read "0".
    void ZeroCounts();

    void TallyCleared() override;
    void ReferenceAdded(TContinent continent, std::size_t index, std::string_view reference) override;
    void ShowAdditions();

    TScanResults& results_;
    TIotaTally& tally_;  // the results' own
    TSwitches switches_{*this};
    std::array<QLabel*, 7> countLabels_{};
    // Additions the labels do not show yet, and which continents' counts they changed.
    std::int64_t additionsNotShown_ = 0;
    std::array<bool, 7> countChanged_{};
    std::unique_ptr<TQtScanHost> scanHost_;  // made once its controls exist
};

}  // namespace quorel
