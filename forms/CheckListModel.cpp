/*
 * Sets the row count from the tally's check list, or to zero, within model resets.
 */
#include "forms/CheckListModel.h"

namespace quorel {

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

}  // namespace quorel
