#pragma once

#include "chaser/Columns.h"
#include "platform/qt/NativeText.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <span>

namespace quorel {

// A table of the chaser's rows in the window, its columns as their list has them:
// headers, alignment and cells come from there, the rows from the model that derives.
template <class Row>
class TColumnTableModel : public QAbstractTableModel {
public:
    TColumnTableModel(std::span<const TColumn<Row>> columns, QObject* parent)
        : QAbstractTableModel(parent), columns_(columns)
    {
        // The views ask for them at every layout and paint.
        for (const TColumn<Row>& column : columns_)
            headers_ << LogText(column.WindowHeader());
    }

    std::span<const TColumn<Row>> Columns() const noexcept { return columns_; }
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
        return LogText(column.cell(RowAt(index.row()), TCellForm::Reading));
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
    std::span<const TColumn<Row>> columns_;
    QStringList headers_;
};

}  // namespace quorel
