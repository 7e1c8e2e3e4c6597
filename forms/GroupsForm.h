#pragma once

#include "chaser/ScanResults.h"
#include "forms/CheckListModel.h"
#include "forms/DirectoryPanel.h"
#include "forms/GroupTableModel.h"
#include "forms/ProgressPage.h"
#include "forms/QsoPane.h"
#include "platform/qt/Form.h"

#include <QCheckBox>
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
// to claim, a group's QSOs, the IOTA fields to check, and their export. It shows the
// scan's results once the scan has ended, and says so while one runs.
class TGroupsForm final : public TForm, private TScanObserver {
public:
    // `results` must outlive the window, which only reads them.
    TGroupsForm(TApplication& application, TScanResults& results);
    ~TGroupsForm() override;

    // Shows the window, with the group of `reference` selected when it has one.
    void ShowGroup(const std::string& reference);
    // The window's size and columns, once it has been shown.
    void WriteSettings();

    QLabel* StatusLabel;
    QTableWidget* Summary;
    TDirectoryPanel* DirectoryPanel;
    QComboBox* ContinentBox;
    QComboBox* FigureBox;
    QComboBox* BandsBox;
    QLineEdit* FindEdit;
    QLabel* ShownLabel;
    QTabWidget* Tabs;
    QTableView* GroupTable;
    TQsoPane* QsoPane;
    QTableView* CheckTable;
    QLabel* LeftOutLabel;
    TProgressPage* ProgressPage;
    QPushButton* ExportButton;
    QCheckBox* MarkSubmittedBox;
    QPushButton* ExportClaimsButton;
    QPushButton* CloseButton;
    TFileDialog SaveDialog;
    TFileDialog ClaimsDialog;

private:
    void CreateControls();
    QWidget* CreateFilters();
    QWidget* CreateGroupsTab();
    QWidget* CreateCheckTab();
    TBands Bands() const;
    void FillProgress();
    void ReadSettings();
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QSize WithinScreen(QSize size) const;

    void Fill();
    void FillSummary();
    void ShowCounts();
    void ApplyFilter();
    void SetFilters(int continentItem, int figureItem);
    void SummaryCellChosen(int row, int column);
    void SelectReference(const std::string& reference);
    void GroupChosen(const QModelIndex& current);
    void ExportClick();
    void ExportClaimsClick();
    void ShowNotWorkedChoice();

    void ScanBegun() override;
    void ScanEnded() override;

    TScanResults& results_;
    const TGroupTally& groups_;  // the results' own
    TGroupTableModel* groupModel_;
    TCheckListModel* checkModel_;

    bool shownOnce_ = false;        // its size is worth keeping
    std::string pendingReference_;  // to select once the scan has ended
    const TGroup* chosenBeforeReset_ = nullptr;
    bool rowsChanging_ = false;  // the group table's rows are being made anew
};

}  // namespace quorel
