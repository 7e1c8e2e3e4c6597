#pragma once

#include "chaser/GroupTally.h"
#include "forms/CheckListModel.h"
#include "forms/GroupQsoReader.h"
#include "forms/GroupTableModel.h"
#include "forms/QsoTableModel.h"
#include "platform/qt/Form.h"
#include "statistic/IotaTally.h"
#include "statistic/QslFilter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <cstdint>
#include <string>

namespace quorel {

// The chaser's window: every IOTA group of the last scan with what it needs and the QSO
// to claim, a group's QSOs, the IOTA fields to check, and their export. It fills from
// the groups the scan gathers beside the statistic, once the scan has ended.
class TGroupsForm final : public TForm, private TTallyObserver {
public:
    TGroupsForm(TApplication& application, TIotaTally& tally);
    ~TGroupsForm() override;

    // What the main window's scan feeds.
    TRecordSink& Sink() noexcept { return groups_; }
    const TGroupTally& Groups() const noexcept { return groups_; }

    // A scan of `log` begins: until it ends the window says so and shows no figures.
    void ScanStarted(const std::string& log);
    // The scan has ended, however it ended: the window shows what it gathered, confirmed
    // by `kinds`, the switches as they are now.
    void ScanEnded(const TFixedQslFilter& kinds);
    // Shows the window, with the group of `reference` selected when it has one.
    void ShowGroup(const std::string& reference);
    // The window's size and columns, once it has been shown.
    void WriteSettings();

    QLabel* StatusLabel;
    QTableWidget* Summary;
    QComboBox* ContinentBox;
    QComboBox* FigureBox;
    QLineEdit* FindEdit;
    QLabel* ShownLabel;
    QTabWidget* Tabs;
    QTableView* GroupTable;
    QLabel* QsoLabel;
    QTableView* QsoTable;
    QTableView* CheckTable;
    QLabel* LeftOutLabel;
    QPushButton* ExportButton;
    QPushButton* CloseButton;
    TFileDialog SaveDialog;

private:
    void CreateControls();
    QWidget* CreateFilters();
    QWidget* CreateGroupsTab();
    QWidget* CreateCheckTab();
    void ReadSettings();
    void showEvent(QShowEvent* event) override;

    void Fill();
    void FillSummary();
    void ShowCounts();
    void ApplyFilter();
    void SetFilters(int continentItem, int figureItem);
    void SummaryCellChosen(int row, int column);
    void SelectReference(const std::string& reference);
    void GroupChosen(const QModelIndex& current);
    void QsosRead(TGroupQsoReading reading);
    void ExportClick();

    void TallyCleared() override;
    void ReferenceAdded(TContinent, std::size_t, std::string_view) override {}

    TIotaTally& tally_;
    TGroupTally groups_;
    TGroupTableModel* groupModel_;
    TGroupFilter* filter_;
    TQsoTableModel* qsoModel_;
    TCheckListModel* checkModel_;
    TGroupQsoReader reader_;

    bool scanning_ = false;
    bool cleared_ = false;          // the tally was cleared by the scan running
    bool shownOnce_ = false;        // its size is worth keeping
    std::string startedLog_;        // of the scan running
    std::string log_;               // of the groups shown
    TFixedQslFilter kinds_;         // that confirm them
    std::string pendingReference_;  // to select once the scan has ended
    std::uint64_t qsoRequest_ = 0;  // the reading whose answer the QSO pane waits for
    std::int64_t claimLine_ = 0;    // of the group whose QSOs are read
};

}  // namespace quorel
