/*
 * Supplies the rows of the ladder and year tables and paints the ladder's share bars. Each Show
 * swaps its data inside a model reset, so attached views drop indexes into the old rows. The
 * ladder model answers ShareRole with a fraction, which the delegate asks for on painting; a cell
 * without one is painted as usual.
 */
#include "forms/ProgressModels.h"

#include <QPainter>

#include <algorithm>

namespace quorel {

namespace {

constexpr int kBarHeight = 4;

}  // namespace

void TLadderModel::Show(std::vector<TRung> ladder, TLadderCounts counts)
{
    beginResetModel();
    ladder_ = std::move(ladder);
    counts_ = counts;
    endResetModel();
}

QVariant TLadderModel::data(const QModelIndex& index, int role) const
{
    if (role != ShareRole)
        return TColumnTableModel::data(index, role);
    const TCountOf count = index.isValid() ? LadderCountOf(static_cast<std::size_t>(index.column())) : nullptr;
    if (!count || index.row() >= rowCount())
        return {};
    const TRung& rung = ladder_[static_cast<std::size_t>(index.row())];
    // An empty rung counts as reached, which also avoids dividing by zero. A count of 50 towards
    // 200 gives 0.25, and 150 towards 100 is held at 1.0.
    return rung.groups == 0 ? 1.0
                            : std::min(1.0, static_cast<double>(counts_.*count) / static_cast<double>(rung.groups));
}

void TShareBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant share = index.data(TLadderModel::ShareRole);
    if (!share.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem above = option;
    above.rect.setBottom(option.rect.bottom() - BarRoom());
    QStyledItemDelegate::paint(painter, above, index);
    // In a cell 30 high from 0, the bottom is 29: the text ends at 23 and the bar fills 24 to 27.
    const QRect track(option.rect.left() + 3, option.rect.bottom() - kBarHeight - 1, option.rect.width() - 6,
                      kBarHeight);
    painter->save();
    painter->fillRect(track, option.palette.color(QPalette::Midlight));
    QRect done = track;
    done.setWidth(static_cast<int>(track.width() * share.toDouble()));
    painter->fillRect(done, option.palette.color(QPalette::Highlight));
    painter->setPen(option.palette.color(QPalette::Mid));
    // A thin pen outlines one pixel beyond the rectangle's width and height, hence the shrinking.
    painter->drawRect(track.adjusted(0, 0, -1, -1));
    painter->restore();
}

int TShareBarDelegate::BarRoom() noexcept
{
    return kBarHeight + 2;
}

void TYearTableModel::Show(std::vector<TYearRow> years)
{
    beginResetModel();
    years_ = std::move(years);
    endResetModel();
}

}  // namespace quorel
