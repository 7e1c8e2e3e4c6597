#include "forms/GroupTableModel.h"

#include "chaser/Band.h"
#include "platform/Ascii.h"

#include <algorithm>
#include <tuple>

namespace quorel {

namespace {

// Letters and their case as the find box has them, and what it is compared with.
std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), AsciiUpper);
    return upper;
}

bool Holds(std::string_view value, std::string_view upperText)
{
    return UpperAscii(value).find(upperText) != std::string::npos;
}

const QString kHeaders[kGroupColumns] = {
    QStringLiteral("Reference"), QStringLiteral("Continent"),   QStringLiteral("Status"),     QStringLiteral("QSOs"),
    QStringLiteral("Call"),      QStringLiteral("Date"),        QStringLiteral("Time (UTC)"), QStringLiteral("Band"),
    QStringLiteral("Mode"),      QStringLiteral("Confirmed by")};

}  // namespace

TGroupTableModel::TGroupTableModel(const TGroupTally& groups, QObject* parent)
    : QAbstractTableModel(parent), groups_(groups)
{
}

void TGroupTableModel::Reload()
{
    beginResetModel();
    rows_ = groups_.Sorted();
    endResetModel();
}

void TGroupTableModel::Clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int TGroupTableModel::RowOf(std::string_view reference) const
{
    const TGroup* group = groups_.Find(reference);
    const auto found = std::find(rows_.begin(), rows_.end(), group);
    return group && found != rows_.end() ? static_cast<int>(found - rows_.begin()) : -1;
}

int TGroupTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TGroupTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kGroupColumns);
}

QVariant TGroupTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto column = static_cast<TGroupColumn>(index.column());
    if (role == Qt::TextAlignmentRole && column == TGroupColumn::Qsos)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return LogText(GroupCell(groups_, GroupAt(index.row()), column, false));
}

QVariant TGroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(kGroupColumns))
        return {};
    return kHeaders[section];
}

TGroupFilter::TGroupFilter(TGroupTableModel& source, QObject* parent) : QSortFilterProxyModel(parent), source_(source)
{
    setSourceModel(&source);
}

void TGroupFilter::SetFilter(std::optional<TContinent> continent, TGroupFigure figure, const QString& text)
{
    continent_ = continent;
    figure_ = figure;
    text_ = UpperAscii(text.trimmed().toLatin1().toStdString());
    invalidateFilter();
}

std::vector<const TGroup*> TGroupFilter::Shown() const
{
    std::vector<const TGroup*> shown;
    shown.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(&GroupAt(index(row, 0)));
    return shown;
}

const TGroup& TGroupFilter::GroupAt(const QModelIndex& index) const
{
    return source_.GroupAt(mapToSource(index).row());
}

bool TGroupFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const TGroup& group = source_.GroupAt(sourceRow);
    if ((continent_ && group.Continent() != *continent_) || !HasFigure(group, figure_))
        return false;
    if (text_.empty() || Holds(group.Reference(), text_))
        return true;
    return group.confirmed && Holds(source_.Groups().Claim(group).call.View(), text_);
}

// Compared by what the column shows, without making its text: a log of junk may hold
// hundreds of thousands of groups. Ties keep the references' order.
bool TGroupFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TGroup& a = source_.GroupAt(left.row());
    const TGroup& b = source_.GroupAt(right.row());
    const auto byReference = left.row() < right.row();
    const TGroupTally& groups = source_.Groups();
    // A group without a claim sorts as an empty claim would.
    static const TQso noClaim;
    const TQso& qa = a.confirmed ? groups.Claim(a) : noClaim;
    const TQso& qb = b.confirmed ? groups.Claim(b) : noClaim;
    const auto compare = [&](const auto& x, const auto& y) { return x != y ? x < y : byReference; };
    switch (static_cast<TGroupColumn>(left.column())) {
    case TGroupColumn::Reference: return byReference;
    case TGroupColumn::Continent: return compare(ContinentNumber(a.Continent()), ContinentNumber(b.Continent()));
    case TGroupColumn::Status: return compare(a.Status(), b.Status());
    case TGroupColumn::Qsos: return compare(a.qsos, b.qsos);
    case TGroupColumn::Call: return compare(qa.call.View(), qb.call.View());
    case TGroupColumn::Date:
        return compare(std::tuple(qa.date.View(), qa.time.View()), std::tuple(qb.date.View(), qb.time.View()));
    case TGroupColumn::Time: return compare(qa.time.View(), qb.time.View());
    case TGroupColumn::Band: return compare(BandOrder(qa.band.View()), BandOrder(qb.band.View()));
    case TGroupColumn::Mode: return compare(qa.mode.View(), qb.mode.View());
    case TGroupColumn::ConfirmedBy:
        return compare(std::tuple(ClaimRank(qa.confirmedBy), qa.received),
                       std::tuple(ClaimRank(qb.confirmedBy), qb.received));
    }
    return byReference;
}

}  // namespace quorel
