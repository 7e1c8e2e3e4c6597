#include "forms/QsoTableModel.h"

#include "chaser/ReportCells.h"
#include "forms/GroupTableModel.h"

#include <QFont>

namespace quorel {

namespace {

enum class TQsoColumn { Claim, Line, Call, Date, Time, Band, Mode, Station, ConfirmedBy, Count };

const QString kHeaders[] = {QStringLiteral("Claim"), QStringLiteral("Line"),       QStringLiteral("Call"),
                            QStringLiteral("Date"),  QStringLiteral("Time (UTC)"), QStringLiteral("Band"),
                            QStringLiteral("Mode"),  QStringLiteral("Station"),    QStringLiteral("Confirmed by")};

}  // namespace

void TQsoTableModel::Show(std::vector<TQso> qsos, std::int64_t claimLine)
{
    beginResetModel();
    qsos_ = std::move(qsos);
    claimLine_ = claimLine;
    endResetModel();
}

int TQsoTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(qsos_.size());
}

int TQsoTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(TQsoColumn::Count);
}

QVariant TQsoTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TQso& qso = qsos_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<TQsoColumn>(index.column());
    if (role == Qt::FontRole && IsClaim(index.row())) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::TextAlignmentRole && column == TQsoColumn::Line)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case TQsoColumn::Claim: return IsClaim(index.row()) ? QStringLiteral("claim") : QString();
    case TQsoColumn::Line: return QString::number(qso.line);
    case TQsoColumn::Call: return LogText(Shown(qso.call.View()));
    case TQsoColumn::Date: return LogText(ShownDate(qso.date.View()));
    case TQsoColumn::Time: return LogText(ShownTime(qso.time.View()));
    case TQsoColumn::Band: return LogText(Shown(qso.band.View()));
    case TQsoColumn::Mode: return LogText(Shown(qso.mode.View()));
    case TQsoColumn::Station: return LogText(Shown(qso.stationCallsign.View()));
    case TQsoColumn::ConfirmedBy: return LogText(ConfirmedBy(qso, false));
    case TQsoColumn::Count: break;
    }
    return {};
}

QVariant TQsoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return kHeaders[section];
}

}  // namespace quorel
