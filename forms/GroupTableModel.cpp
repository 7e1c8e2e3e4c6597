#include "forms/GroupTableModel.h"

#include "platform/Ascii.h"

#include <QString>

#include <algorithm>

namespace quorel {

namespace {

// Whether `value` holds `upperText`, ASCII letter case ignored.
bool Holds(std::string_view value, std::string_view upperText)
{
    return std::search(value.begin(), value.end(), upperText.begin(), upperText.end(),
                       [](char a, char b) { return AsciiUpper(a) == b; }) != value.end();
}

}  // namespace

TGroupTableModel::TGroupTableModel(const TGroupTally& groups, QObject* parent)
    : TColumnTableModel(GroupColumns(), parent), groups_(groups)
{
}

void TGroupTableModel::Reload()
{
    beginResetModel();
    all_ = groups_.Sorted();
    rows_ = Arranged();
    endResetModel();
}

void TGroupTableModel::Clear()
{
    beginResetModel();
    all_.clear();
    rows_.clear();
    endResetModel();
}

void TGroupTableModel::SetFilter(std::optional<TContinent> continent, TGroupFigure figure, const QString& text)
{
    continent_ = continent;
    figure_ = figure;
    text_ = text.trimmed().toLatin1().toStdString();
    std::transform(text_.begin(), text_.end(), text_.begin(), AsciiUpper);
    Show(Arranged());
}

void TGroupTableModel::sort(int column, Qt::SortOrder order)
{
    // The view asks again for the order it already has (QTableView::sortByColumn does).
    if (column < 0 || column >= columnCount() || (column == sortColumn_ && order == sortOrder_))
        return;
    sortColumn_ = column;
    sortOrder_ = order;
    Show(Arranged());
}

// The same rows need not be made anew: a letter typed into Find often keeps them all.
void TGroupTableModel::Show(std::vector<const TGroup*> rows)
{
    if (rows == rows_)
        return;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TGroupTableModel::RowOf(const TGroup* group) const
{
    const auto found = std::find(rows_.begin(), rows_.end(), group);
    return group && found != rows_.end() ? static_cast<int>(found - rows_.begin()) : -1;
}

int TGroupTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

bool TGroupTableModel::Accepts(const TGroup& group) const
{
    if ((continent_ && group.Continent() != *continent_) || !HasFigure(group, figure_))
        return false;
    if (text_.empty() || Holds(group.Reference(), text_))
        return true;
    return group.confirmed && Holds(groups_.Claim(group).call.View(), text_);
}

// Compared by what the column shows, without making its text. The rows come in the
// references' order and the sort is stable, so ties keep that order either way.
std::vector<const TGroup*> TGroupTableModel::Arranged() const
{
    std::vector<const TGroup*> rows;
    std::copy_if(all_.begin(), all_.end(), std::back_inserter(rows),
                 [this](const TGroup* group) { return Accepts(*group); });
    const TColumn<TGroupRow>& column = Columns()[static_cast<std::size_t>(sortColumn_)];
    const bool up = sortOrder_ == Qt::AscendingOrder;
    if (!column.compare) {  // the references' own order
        if (!up)
            std::reverse(rows.begin(), rows.end());
        return rows;
    }
    struct TKeyed {
        TSortKey key;
        const TGroup* group;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(rows.size());
    for (const TGroup* group : rows)
        keyed.push_back({column.sortKey({groups_, *group}), group});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const TKeyed& a, const TKeyed& b) {
        const int order = a.key.value != b.key.value   ? (a.key.value < b.key.value ? -1 : 1)
                          : a.key.whole && b.key.whole ? 0
                                                       : column.compare({groups_, *a.group}, {groups_, *b.group});
        return up ? order < 0 : order > 0;
    });
    std::transform(keyed.begin(), keyed.end(), rows.begin(), [](const TKeyed& k) { return k.group; });
    return rows;
}

}  // namespace quorel
