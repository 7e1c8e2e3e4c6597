#pragma once

#include "chaser/GroupTally.h"
#include "forms/ColumnTableModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QString;

namespace quorel {

// The groups of the last scan as the rows of a table, read from the tally itself (each
// row is a pointer, whatever the log holds): those of a continent or all, with a
// figure, matching a text, sorted by a column with ties in the references' order.
//
// The model filters and sorts its own rows. A change that leaves out or brings back a few
// runs of rows is told to the view run by run; any other, once, as rows made new: a proxy
// model tells the view of every run, which on a log of junk's hundreds of thousands of
// groups kept the window from answering for seconds at each key typed into Find.
class TGroupTableModel final : public TColumnTableModel<TGroupRow> {
public:
    TGroupTableModel(const TGroupTally& groups, QObject* parent);

    // The tally's groups now, filtered and sorted as before; none while a scan fills it.
    void Reload();
    void Clear();
    // `text` matches a reference or the claim's call that holds it, letter case ignored.
    void SetFilter(std::optional<TContinent> continent, TGroupFigure figure, TBands bands, const QString& text);

    const TGroupTally& Groups() const noexcept { return groups_; }
    // The groups shown, in the order shown.
    const std::vector<const TGroup*>& Shown() const noexcept { return rows_; }
    const TGroup& GroupAt(int row) const { return *rows_[static_cast<std::size_t>(row)]; }
    // The row of a group, or of a reference, among those shown; -1 for none.
    int RowOf(const TGroup* group) const;
    int RowOf(std::string_view reference) const { return RowOf(groups_.Find(reference)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    TGroupRow RowAt(int row) const override { return {groups_, GroupAt(row), bands_}; }
    bool Accepts(const TGroup& group) const;
    // The rows to show, from all the groups: filtered, then sorted.
    std::vector<const TGroup*> Arranged() const;
    void Show(std::vector<const TGroup*> rows);
    // Whether the view holds on to a row of the runs (first and last rows).
    bool HoldsOn(const std::vector<std::pair<int, int>>& runs) const;

    const TGroupTally& groups_;
    std::vector<const TGroup*> all_;   // in the order of their references
    std::vector<const TGroup*> rows_;  // shown
    std::optional<TContinent> continent_;
    TGroupFigure figure_ = TGroupFigure::Worked;
    TBands bands_ = TBands::All;
    std::string text_;  // in upper case
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace quorel
