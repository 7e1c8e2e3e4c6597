#pragma once

#include "chaser/Qso.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace quorel {

// A group's QSOs as a table, in the order of the file, its claim marked by text (and in
// bold) so that it reads without colour.
class TQsoTableModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // `claimLine` is the claim's line; 0 when the group has none.
    void Show(std::vector<TQso> qsos, std::int64_t claimLine);
    void Clear() { Show({}, 0); }
    bool IsClaim(int row) const { return claimLine_ != 0 && qsos_[static_cast<std::size_t>(row)].line == claimLine_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TQso> qsos_;
    std::int64_t claimLine_ = 0;
};

}  // namespace quorel
