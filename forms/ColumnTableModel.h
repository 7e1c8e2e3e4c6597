#pragma once

#include "chaser/report/Columns.h"
#include "platform/qt/NativeText.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <algorithm>

#include <span>
#include <vector>

namespace quorel {

// A table of the chaser's rows in the window, its columns as their list has them:
// headers, alignment and cells come from there, the rows from the model that derives.
template <class Row>
class TColumnTableModel : public QAbstractTableModel {
public:
    TColumnTableModel(std::span<const TColumn<Row>> columns, QObject* parent)
        : QAbstractTableModel(parent), columns_(columns.begin(), columns.end())
    {
        // The views ask for them at every layout and paint.
        for (const TColumn<Row>& column : columns_)
            headers_ << LogText(column.WindowHeader());
    }

    std::span<const TColumn<Row>> Columns() const noexcept { return columns_; }

    // Shows the columns of `wanted`, those it shares with the columns shown (by header)
    // kept in their places: the view keeps their widths.
    void ChangeColumns(std::span<const TColumn<Row>> wanted)
    {
        const auto has = [](std::span<const TColumn<Row>> columns, const TColumn<Row>& column) {
            return std::any_of(columns.begin(), columns.end(),
                               [&](const TColumn<Row>& c) { return c.header == column.header; });
        };
        for (int c = columnCount() - 1; c >= 0; --c) {
            if (has(wanted, columns_[static_cast<std::size_t>(c)]))
                continue;
            beginRemoveColumns({}, c, c);
            columns_.erase(columns_.begin() + c);
            headers_.removeAt(c);
            endRemoveColumns();
        }
        for (std::size_t c = 0; c < wanted.size(); ++c) {
            if (c < columns_.size() && columns_[c].header == wanted[c].header)
                continue;
            const int at = static_cast<int>(c);
            beginInsertColumns({}, at, at);
            columns_.insert(columns_.begin() + at, wanted[c]);
            headers_.insert(at, LogText(wanted[c].WindowHeader()));
            endInsertColumns();
        }
    }
    // The widest text of each column, for their first widths.
    QStringList Samples() const
    {
        QStringList samples;
        for (const TColumn<Row>& column : columns_)
            samples << LogText(column.sample);
        return samples;
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        const TColumn<Row>& column = columns_[static_cast<std::size_t>(index.column())];
        if (role == Qt::TextAlignmentRole && column.alignRight)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const std::string cell = column.cell(RowAt(index.row()), TCellForm::Reading);
        return column.utf8 ? Utf8Text(cell) : LogText(cell);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
            return {};
        return headers_[section];
    }

protected:
    // The row at `row`, below rowCount().
    virtual Row RowAt(int row) const = 0;

private:
    std::vector<TColumn<Row>> columns_;
    QStringList headers_;
};

}  // namespace quorel
