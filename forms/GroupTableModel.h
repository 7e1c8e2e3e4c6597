#pragma once

#include "chaser/GroupTally.h"
#include "forms/ColumnTableModel.h"

#include <QSortFilterProxyModel>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The groups of the last scan as the rows of a table, in the order of their references,
// read from the tally itself: each row is a pointer, whatever the log holds.
class TGroupTableModel final : public TColumnTableModel<TGroupRow> {
public:
    TGroupTableModel(const TGroupTally& groups, QObject* parent);

    // The tally's groups now; none while a scan fills it.
    void Reload();
    void Clear();

    const TGroupTally& Groups() const noexcept { return groups_; }
    const TGroup& GroupAt(int row) const { return *rows_[static_cast<std::size_t>(row)]; }
    // The row of a reference, or -1.
    int RowOf(std::string_view reference) const;

    int rowCount(const QModelIndex& parent = {}) const override;

private:
    TGroupRow RowAt(int row) const override { return {groups_, GroupAt(row)}; }

    const TGroupTally& groups_;
    std::vector<const TGroup*> rows_;
};

// The groups shown: of a continent or all, with a figure, matching a text; sorted by a
// column, ties in the references' order whichever way the column sorts.
class TGroupFilter final : public QSortFilterProxyModel {
public:
    TGroupFilter(TGroupTableModel& source, QObject* parent);

    // `text` matches a reference or the claim's call that holds it, letter case ignored.
    void SetFilter(std::optional<TContinent> continent, TGroupFigure figure, const QString& text);
    // The groups shown, in the order shown.
    std::vector<const TGroup*> Shown() const;
    const TGroup& GroupAt(const QModelIndex& index) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TGroupTableModel& source_;
    std::optional<TContinent> continent_;
    TGroupFigure figure_ = TGroupFigure::Worked;
    std::string text_;  // in upper case
};

}  // namespace quorel
