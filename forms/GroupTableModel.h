#pragma once

#include "chaser/GroupTally.h"
#include "chaser/ReportCells.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// A value from the log as the windows show it: byte for byte, as the listing shows
// references.
inline QString LogText(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The groups of the last scan as the rows of a table, in the order of their references,
// read from the tally itself: each row is a pointer, whatever the log holds.
class TGroupTableModel final : public QAbstractTableModel {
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
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TGroupTally& groups_;
    std::vector<const TGroup*> rows_;
};

// The groups shown: of a continent or all, with a figure, matching a text; sorted by a
// column, ties in the references' order.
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
