/*
 * Feeds a list view from the tally in batches. RowAdded only counts additions and remembers the
 * lowest changed row; ShowAdded, queued once per batch, then raises rows_, the bound that data and
 * rowCount go by.
 */
#include "forms/ReferenceListModel.h"

#include <algorithm>

namespace quorel {

TReferenceListModel::TReferenceListModel(const TIotaTally& tally, TContinent continent, QObject* parent)
    : QAbstractListModel(parent), tally_(tally), continent_(continent)
{
}

int TReferenceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant TReferenceListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_)
        return {};
    // The reference's bytes, one character each: no character set is assumed.
    const std::string_view reference = tally_.Item(continent_, static_cast<std::size_t>(index.row()));
    return QString::fromLatin1(reference.data(), static_cast<qsizetype>(reference.size()));
}

void TReferenceListModel::RowAdded(std::size_t row)
{
    firstChanged_ = std::min(firstChanged_, row);
    // Only the first addition of a batch queues the call; later ones join it.
    if (added_++ == 0)
        QMetaObject::invokeMethod(this, &TReferenceListModel::ShowAdded, Qt::QueuedConnection);
}

void TReferenceListModel::ShowAdded()
{
    if (added_ == 0)
        return;  // cleared meanwhile
    const int shownBefore = rows_;
    beginInsertRows({}, rows_, rows_ + added_ - 1);
    rows_ += added_;
    added_ = 0;
    endInsertRows();
    // With 5 rows shown and additions at 2 and 6, rows 5 and 6 are inserted, and 2 to 4 are
    // refreshed because their entries moved down.
    if (const auto first = static_cast<int>(firstChanged_); first < shownBefore)
        emit dataChanged(index(first), index(shownBefore - 1), {Qt::DisplayRole});
    firstChanged_ = std::numeric_limits<std::size_t>::max();
}

void TReferenceListModel::Clear()
{
    beginResetModel();
    rows_ = added_ = 0;
    firstChanged_ = std::numeric_limits<std::size_t>::max();
    endResetModel();
}

}  // namespace quorel
