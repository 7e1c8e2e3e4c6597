#pragma once

#include "chaser/record/Qso.h"
#include "forms/ColumnTableModel.h"

#include <cstdint>
#include <vector>

namespace quorel {

// A group's QSOs as a table, in the order of the file, its claim marked by text (and in
// bold) so that it reads without colour.
class TQsoTableModel final : public TColumnTableModel<TQsoRow> {
public:
    explicit TQsoTableModel(QObject* parent) : TColumnTableModel(QsoColumns(), parent) {}

    // `claimLine` is the claim's line; 0 when the group has none.
    void Show(std::vector<TQso> qsos, std::int64_t claimLine);
    void Clear() { Show({}, 0); }
    bool IsClaim(int row) const { return claimLine_ != 0 && qsos_[static_cast<std::size_t>(row)].line == claimLine_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(qsos_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    TQsoRow RowAt(int row) const override { return {qsos_[static_cast<std::size_t>(row)], IsClaim(row)}; }

    std::vector<TQso> qsos_;
    std::int64_t claimLine_ = 0;
};

}  // namespace quorel
