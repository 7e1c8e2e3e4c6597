#include "forms/CheckListModel.h"

#include "chaser/ReportCells.h"
#include "forms/GroupTableModel.h"

namespace quorel {

namespace {

const QString kHeaders[] = {QStringLiteral("Line"),    QStringLiteral("Call"),   QStringLiteral("Date"),
                            QStringLiteral("Field"),   QStringLiteral("Reason"), QStringLiteral("Counted"),
                            QStringLiteral("Probable")};

}  // namespace

void TCheckListModel::Reload()
{
    beginResetModel();
    rows_ = static_cast<int>(groups_.CheckList().size());
    endResetModel();
}

void TCheckListModel::Clear()
{
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

int TCheckListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int TCheckListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::size(kHeaders));
}

QVariant TCheckListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const TCheckEntry& entry = groups_.CheckList()[static_cast<std::size_t>(index.row())];
    return LogText(CheckRow(entry, false)[static_cast<std::size_t>(index.column())]);
}

QVariant TCheckListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return kHeaders[section];
}

}  // namespace quorel
