#include "forms/GroupTableModel.h"

#include "platform/Ascii.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <utility>

namespace quorel {

namespace {

// Whether `value` holds `upperText`, ASCII letter case ignored.
bool Holds(std::string_view value, std::string_view upperText)
{
    return std::search(value.begin(), value.end(), upperText.begin(), upperText.end(),
                       [](char a, char b) { return AsciiUpper(a) == b; }) != value.end();
}

}  // namespace

TGroupTableModel::TGroupTableModel(const TGroupTally& groups, QObject* parent)
    : TColumnTableModel(GroupColumns(), parent), groups_(groups)
{
}

void TGroupTableModel::Reload()
{
    // A directory brings columns of its own; the order stays by the column sorted, or by
    // the references when that column has gone.
    const std::string_view sortedBy = Columns()[static_cast<std::size_t>(sortColumn_)].header;
    ChangeColumns(GroupColumns(groups_.Directory()));
    const auto columns = Columns();
    const auto sorted = std::find_if(columns.begin(), columns.end(),
                                     [&](const TColumn<TGroupRow>& column) { return column.header == sortedBy; });
    if (sorted == columns.end()) {
        sortColumn_ = 0;
        sortOrder_ = Qt::AscendingOrder;
    } else {
        sortColumn_ = static_cast<int>(sorted - columns.begin());
    }
    beginResetModel();
    all_ = groups_.Sorted();
    rows_ = Arranged();
    endResetModel();
}

void TGroupTableModel::Clear()
{
    beginResetModel();
    all_.clear();
    rows_.clear();
    endResetModel();
}

void TGroupTableModel::SetFilter(std::optional<TContinent> continent, TGroupFigure figure, TBands bands,
                                 const QString& text)
{
    const bool bandsChanged = bands != bands_;
    continent_ = continent;
    figure_ = figure;
    bands_ = bands;
    text_ = text.trimmed().toLatin1().toStdString();
    std::transform(text_.begin(), text_.end(), text_.begin(), AsciiUpper);
    Show(Arranged());
    // The rows that stay show their status and claim on the bands now chosen.
    if (bandsChanged && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TGroupTableModel::sort(int column, Qt::SortOrder order)
{
    // The view asks again for the order it already has (QTableView::sortByColumn does).
    if (column < 0 || column >= columnCount() || (column == sortColumn_ && order == sortOrder_))
        return;
    sortColumn_ = column;
    sortOrder_ = order;
    Show(Arranged());
}

namespace {

// Where `fewer` lacks runs of `more`'s rows, as first and last rows of `more`: nothing
// when `fewer` is not `more` with rows left out, or when it lacks so many runs that telling
// the view of each would cost more than one reset.
std::optional<std::vector<std::pair<int, int>>> MissingRuns(const std::vector<const TGroup*>& more,
                                                            const std::vector<const TGroup*>& fewer)
{
    constexpr std::size_t kMostRuns = 16;
    std::vector<std::pair<int, int>> runs;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < more.size(); ++i) {
        if (kept < fewer.size() && more[i] == fewer[kept]) {
            ++kept;
        } else if (!runs.empty() && runs.back().second + 1 == static_cast<int>(i)) {
            runs.back().second = static_cast<int>(i);
        } else if (runs.size() < kMostRuns) {
            runs.emplace_back(static_cast<int>(i), static_cast<int>(i));
        } else {
            return std::nullopt;
        }
    }
    if (kept != fewer.size())
        return std::nullopt;
    return runs;
}

}  // namespace

// A letter typed into Find, or taken back, mostly leaves out or brings back a few runs of
// rows: the view is told of just those, which costs it less than a reset and keeps its
// place. The same rows are not shown anew at all. A row the view holds on to (the group
// chosen) that goes takes a reset, after which the window decides what stays chosen.
void TGroupTableModel::Show(std::vector<const TGroup*> rows)
{
    if (rows == rows_)
        return;
    if (rows.size() < rows_.size()) {
        if (const auto runs = MissingRuns(rows_, rows); runs && !HoldsOn(*runs)) {
            for (auto run = runs->rbegin(); run != runs->rend(); ++run) {
                beginRemoveRows({}, run->first, run->second);
                rows_.erase(rows_.begin() + run->first, rows_.begin() + run->second + 1);
                endRemoveRows();
            }
            return;
        }
    } else if (const auto runs = MissingRuns(rows, rows_)) {
        for (const auto& [first, last] : *runs) {
            beginInsertRows({}, first, last);
            rows_.insert(rows_.begin() + first, rows.begin() + first, rows.begin() + last + 1);
            endInsertRows();
        }
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

bool TGroupTableModel::HoldsOn(const std::vector<std::pair<int, int>>& runs) const
{
    const QModelIndexList held = persistentIndexList();
    return std::any_of(held.begin(), held.end(), [&](const QModelIndex& index) {
        return std::any_of(runs.begin(), runs.end(),
                           [&](const auto& run) { return index.row() >= run.first && index.row() <= run.second; });
    });
}

int TGroupTableModel::RowOf(const TGroup* group) const
{
    const auto found = std::find(rows_.begin(), rows_.end(), group);
    return group && found != rows_.end() ? static_cast<int>(found - rows_.begin()) : -1;
}

int TGroupTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

bool TGroupTableModel::Accepts(const TGroup& group) const
{
    if ((continent_ && group.Continent() != *continent_) || !HasFigure(group, figure_, bands_))
        return false;
    if (text_.empty() || Holds(group.Reference(), text_))
        return true;
    return Holds(TGroupRow{groups_, group, bands_}.Claim().call.View(), text_);
}

// Compared by what the column shows, without making its text. The rows come in the
// references' order and the sort is stable, so ties keep that order either way.
std::vector<const TGroup*> TGroupTableModel::Arranged() const
{
    std::vector<const TGroup*> rows;
    std::copy_if(all_.begin(), all_.end(), std::back_inserter(rows),
                 [this](const TGroup* group) { return Accepts(*group); });
    const TColumn<TGroupRow>& column = Columns()[static_cast<std::size_t>(sortColumn_)];
    const bool up = sortOrder_ == Qt::AscendingOrder;
    if (!column.compare) {  // the references' own order
        if (!up)
            std::reverse(rows.begin(), rows.end());
        return rows;
    }
    struct TKeyed {
        TSortKey key;
        const TGroup* group;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(rows.size());
    for (const TGroup* group : rows)
        keyed.push_back({column.sortKey({groups_, *group, bands_}), group});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const TKeyed& a, const TKeyed& b) {
        const int order = a.key.value != b.key.value ? (a.key.value < b.key.value ? -1 : 1)
                          : a.key.whole && b.key.whole
                              ? 0
                              : column.compare({groups_, *a.group, bands_}, {groups_, *b.group, bands_});
        return up ? order < 0 : order > 0;
    });
    std::transform(keyed.begin(), keyed.end(), rows.begin(), [](const TKeyed& k) { return k.group; });
    return rows;
}

}  // namespace quorel
