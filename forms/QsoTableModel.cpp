/*
 * Swaps in new QSOs under a model reset and answers the font role for the claim's row.
 */
#include "forms/QsoTableModel.h"

#include <QFont>

namespace quorel {

void TQsoTableModel::Show(std::vector<TQso> qsos, std::int64_t claimLine)
{
    beginResetModel();
    qsos_ = std::move(qsos);
    claimLine_ = claimLine;
    endResetModel();
}

QVariant TQsoTableModel::data(const QModelIndex& index, int role) const
{
    // The bounds test comes first because IsClaim indexes qsos_ unchecked.
    if (role == Qt::FontRole && index.isValid() && index.row() < rowCount() && IsClaim(index.row())) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return TColumnTableModel::data(index, role);
}

}  // namespace quorel
