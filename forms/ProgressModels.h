#pragma once

#include "chaser/report/AwardLadder.h"
#include "chaser/report/YearFigures.h"
#include "forms/ColumnTableModel.h"

#include <QStyledItemDelegate>

#include <vector>

namespace quorel {

// The award's ladder as a table: each rung, and for each count how far it has come,
// given as a share (ShareRole) for the bar drawn under the number.
class TLadderModel final : public TColumnTableModel<TRungRow> {
public:
    static constexpr int ShareRole = Qt::UserRole;

    explicit TLadderModel(QObject* parent) : TColumnTableModel(LadderColumns(), parent) {}

    void Show(std::vector<TRung> ladder, TLadderCounts counts);

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(ladder_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    TRungRow RowAt(int row) const override { return {ladder_[static_cast<std::size_t>(row)], counts_}; }

    std::vector<TRung> ladder_;
    TLadderCounts counts_;
};

// Draws a cell's text, and under it, where the cell has a share, a bar that far along.
// The bar is painted here rather than by the style's progress bar, which some styles
// animate without end.
class TShareBarDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The height a row needs below its text for the bar.
    static int BarRoom() noexcept;
};

// The groups worked, confirmed and credited by the end of each year, as a table.
class TYearTableModel final : public TColumnTableModel<TYearRow> {
public:
    explicit TYearTableModel(QObject* parent) : TColumnTableModel(YearColumns(), parent) {}

    void Show(std::vector<TYearRow> years);

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(years_.size());
    }

private:
    TYearRow RowAt(int row) const override { return years_[static_cast<std::size_t>(row)]; }

    std::vector<TYearRow> years_;
};

}  // namespace quorel
