#pragma once

#include "chaser/GroupTally.h"
#include "forms/ColumnTableModel.h"

namespace quorel {

// The IOTA fields to check, as the tally keeps them, in the order of the file.
class TCheckListModel final : public TColumnTableModel<TCheckEntry> {
public:
    TCheckListModel(const TGroupTally& groups, QObject* parent)
        : TColumnTableModel(CheckColumns(), parent), groups_(groups)
    {
    }

    // The tally's list now; none while a scan fills it.
    void Reload();
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }

private:
    TCheckEntry RowAt(int row) const override { return groups_.CheckList()[static_cast<std::size_t>(row)]; }

    const TGroupTally& groups_;
    int rows_ = 0;
};

}  // namespace quorel
