#pragma once

#include "chaser/GroupTally.h"
#include "forms/ProgressModels.h"
#include "forms/YearChart.h"

#include <QLabel>
#include <QTableView>
#include <QWidget>

namespace quorel {

// The Groups window's Progress tab: the award's ladder on the bands chosen, how far the
// log's groups are from each rung, counted three ways, each with a bar; and the groups by
// year, as a chart and as a table.
class TProgressPage final : public QWidget {
public:
    explicit TProgressPage(QWidget* parent = nullptr);

    // The figures of `groups` on `bands`; none while a scan runs (`groups` null).
    void Show(const TGroupTally* groups, TBands bands);

    QLabel* ProgressLabel;
    QTableView* LadderTable;
    TYearChart* YearChart;
    QTableView* YearTable;
    QLabel* UndatedLabel;

private:
    TLadderModel* ladderModel_;
    TYearTableModel* yearModel_;
};

}  // namespace quorel
