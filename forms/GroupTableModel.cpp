#include "forms/GroupTableModel.h"

#include "platform/Ascii.h"

#include <algorithm>

namespace quorel {

namespace {

// Letters and their case as the find box has them, and what it is compared with.
std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), AsciiUpper);
    return upper;
}

bool Holds(std::string_view value, std::string_view upperText)
{
    return UpperAscii(value).find(upperText) != std::string::npos;
}

}  // namespace

TGroupTableModel::TGroupTableModel(const TGroupTally& groups, QObject* parent)
    : TColumnTableModel(GroupColumns(), parent), groups_(groups)
{
}

void TGroupTableModel::Reload()
{
    beginResetModel();
    rows_ = groups_.Sorted();
    endResetModel();
}

void TGroupTableModel::Clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int TGroupTableModel::RowOf(std::string_view reference) const
{
    const TGroup* group = groups_.Find(reference);
    const auto found = std::find(rows_.begin(), rows_.end(), group);
    return group && found != rows_.end() ? static_cast<int>(found - rows_.begin()) : -1;
}

int TGroupTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

TGroupFilter::TGroupFilter(TGroupTableModel& source, QObject* parent) : QSortFilterProxyModel(parent), source_(source)
{
    setSourceModel(&source);
}

void TGroupFilter::SetFilter(std::optional<TContinent> continent, TGroupFigure figure, const QString& text)
{
    continent_ = continent;
    figure_ = figure;
    text_ = UpperAscii(text.trimmed().toLatin1().toStdString());
    invalidateFilter();
}

std::vector<const TGroup*> TGroupFilter::Shown() const
{
    std::vector<const TGroup*> shown;
    shown.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(&GroupAt(index(row, 0)));
    return shown;
}

const TGroup& TGroupFilter::GroupAt(const QModelIndex& index) const
{
    return source_.GroupAt(mapToSource(index).row());
}

bool TGroupFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const TGroup& group = source_.GroupAt(sourceRow);
    if ((continent_ && group.Continent() != *continent_) || !HasFigure(group, figure_))
        return false;
    if (text_.empty() || Holds(group.Reference(), text_))
        return true;
    return group.confirmed && Holds(source_.Groups().Claim(group).call.View(), text_);
}

// Compared by what the column shows, without making its text: a log of junk may hold
// hundreds of thousands of groups. Ties keep the references' order, also where the column
// sorts down.
bool TGroupFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto& columns = source_.Columns();
    const auto column = static_cast<std::size_t>(left.column());
    const int order = column < columns.size()
                          ? columns[column].compare({source_.Groups(), source_.GroupAt(left.row())},
                                                    {source_.Groups(), source_.GroupAt(right.row())})
                          : 0;
    if (order != 0)
        return order < 0;
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

}  // namespace quorel
