#pragma once

#include "chaser/GroupTally.h"

#include <QAbstractTableModel>

namespace quorel {

// The IOTA fields to check, as the tally keeps them, in the order of the file.
class TCheckListModel final : public QAbstractTableModel {
public:
    TCheckListModel(const TGroupTally& groups, QObject* parent) : QAbstractTableModel(parent), groups_(groups) {}

    // The tally's list now; none while a scan fills it.
    void Reload();
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TGroupTally& groups_;
    int rows_ = 0;
};

}  // namespace quorel
