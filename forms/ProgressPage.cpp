#include "forms/ProgressPage.h"

#include "chaser/report/AwardLadder.h"
#include "chaser/report/Report.h"
#include "chaser/report/YearFigures.h"
#include "forms/ReadOnlyTable.h"
#include "platform/qt/NativeText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

namespace quorel {

TProgressPage::TProgressPage(QWidget* parent)
    : QWidget(parent), ladderModel_(new TLadderModel(this)), yearModel_(new TYearTableModel(this))
{
    ProgressLabel = new QLabel(this);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    // Two lines, not wrapped: a label that wraps asks for the height of its width, and the
    // page would take it from the summary above.
    ProgressLabel->setTextFormat(Qt::PlainText);
    // A long line is cut rather than widening the window.
    ProgressLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LadderTable = new QTableView;
    LadderTable->setObjectName(QStringLiteral("LadderTable"));
    LadderTable->setAccessibleName(QStringLiteral("Awards and the groups still missing for each"));
    LadderTable->setModel(ladderModel_);
    LadderTable->setItemDelegate(new TShareBarDelegate(LadderTable));
    SetUpReadOnlyTable(*LadderTable, ladderModel_->Samples(), QAbstractItemView::ExtendedSelection);
    LadderTable->verticalHeader()->setDefaultSectionSize(LadderTable->verticalHeader()->defaultSectionSize() +
                                                         TShareBarDelegate::BarRoom());
    // The three bars alike, and as wide as the page lets them: no grey beside the ladder.
    LadderTable->horizontalHeader()->setStretchLastSection(false);
    for (int bar = 2; bar < ladderModel_->columnCount(); ++bar)
        LadderTable->horizontalHeader()->setSectionResizeMode(bar, QHeaderView::Stretch);

    YearChart = new TYearChart;
    YearChart->setObjectName(QStringLiteral("YearChart"));
    YearTable = new QTableView;
    YearTable->setObjectName(QStringLiteral("YearTable"));
    YearTable->setAccessibleName(
        QStringLiteral("Groups worked, confirmed and credited by the end of each year, on all bands"));
    YearTable->setToolTip(QStringLiteral("On all bands, each group from the QSO that first gave it the status"));
    YearChart->setToolTip(YearTable->toolTip());
    YearTable->setModel(yearModel_);
    SetUpReadOnlyTable(*YearTable, yearModel_->Samples(), QAbstractItemView::ExtendedSelection);
    UndatedLabel = new QLabel;
    UndatedLabel->setObjectName(QStringLiteral("UndatedLabel"));
    UndatedLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // The ladder and the years share the page as the user drags them; neither asks for
    // more height than the groups' page does, so the summary above stays whole.
    auto* years = new QWidget;
    auto* chartAndTable = new QHBoxLayout;
    chartAndTable->addWidget(YearChart, 3);
    chartAndTable->addWidget(YearTable, 2);
    auto* yearsLayout = new QVBoxLayout(years);
    yearsLayout->setContentsMargins(0, 0, 0, 0);
    yearsLayout->addLayout(chartAndTable, 1);
    yearsLayout->addWidget(UndatedLabel);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("ProgressSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(LadderTable);
    splitter->addWidget(years);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    for (QTableView* table : {LadderTable, YearTable})
        table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                                2 * table->verticalHeader()->defaultSectionSize());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressLabel);
    layout->addWidget(splitter, 1);
}

void TProgressPage::Show(const TGroupTally* groups, TBands bands)
{
    if (!groups) {
        ladderModel_->Show({}, {});
        yearModel_->Show({});
        YearChart->Show({});
        ProgressLabel->setText(QString());
        UndatedLabel->hide();
        return;
    }
    const TLadderCounts counts = LadderCounts(*groups, bands);
    ladderModel_->Show(AwardLadder(groups->Directory()), counts);
    ProgressLabel->setText(
        LogText(LadderSummary(bands, counts)) +
        QStringLiteral(".\nAwards as the programme's rules stood on %1: check its own.").arg(LogText(kAwardRulesDate)));
    TYearFigures years = YearFigures(*groups);
    UndatedLabel->setText(LogText(UndatedText(years.undated)));
    UndatedLabel->setVisible(years.HasUndated());
    YearChart->Show(years.years);
    yearModel_->Show(std::move(years.years));
}

}  // namespace quorel
