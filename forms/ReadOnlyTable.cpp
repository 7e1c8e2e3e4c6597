/*
 * Prepares table views for reading and copying, and carries their column widths in and out.
 * SetUpReadOnlyTable sizes columns from sample texts and ends with AddCopy, whose action runs
 * CopySelectedRows when triggered; WidenColumnsAsInserted applies the same sizing to columns that
 * come later. The sizing goes through the table's current model, so that must be set first.
 */
#include "forms/ReadOnlyTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

#include <algorithm>

namespace quorel {

namespace {

// Room beside a column's text for the cell's margins and the header's sort arrow.
constexpr int kColumnPadding = 20;

// The rows that hold a selected cell, whole, with their headers where the table shows them.
void CopySelectedRows(const QTableView& table)
{
    // The selection lists cells, so a row comes once per selected cell and in no promised order:
    // 5, 5, 2, 2 becomes 2, 5.
    std::vector<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const QAbstractItemModel& model = *table.model();
    QStringList lines;
    for (const int row : rows) {
        QStringList cells;
        if (!table.verticalHeader()->isHidden())
            cells << model.headerData(row, Qt::Vertical).toString();
        for (int c = 0; c < model.columnCount(); ++c)
            if (!table.isColumnHidden(c))
                cells << model.index(row, c).data().toString();
        lines << cells.join(u'\t');
    }
    // With nothing selected the clipboard keeps what it had.
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

}  // namespace

void AddCopy(QTableView& table)
{
    auto* copy = new QAction(QStringLiteral("Copy"), &table);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut fires only while the table itself has the focus, so several tables in one
    // window can each have their own Copy.
    copy->setShortcutContext(Qt::WidgetShortcut);
    table.addAction(copy);
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(copy, &QAction::triggered, &table, [&table] { CopySelectedRows(table); });
}

void SetUpReadOnlyTable(QTableView& table, const QStringList& samples, QAbstractItemView::SelectionMode selection)
{
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    table.horizontalHeader()->setStretchLastSection(true);
    table.horizontalHeader()->setHighlightSections(false);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(selection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setWordWrap(false);
    table.setAlternatingRowColors(true);
    table.setTabKeyNavigation(false);
    for (int c = 0; c < samples.size(); ++c)
        table.setColumnWidth(c, table.fontMetrics().horizontalAdvance(samples[c]) + kColumnPadding);
    AddCopy(table);
}

void WidenColumnsAsInserted(QTableView& table, std::function<QString(int column)> sampleOf)
{
    // The connection is to the model set at this moment; a model set later is not followed. The
    // table as context object ends it when the table goes, so the captured reference is not used
    // after that.
    QObject::connect(table.model(), &QAbstractItemModel::columnsInserted, &table,
                     [&table, sampleOf = std::move(sampleOf)](const QModelIndex&, int first, int last) {
                         for (int c = first; c <= last; ++c)
                             table.setColumnWidth(c,
                                                  table.fontMetrics().horizontalAdvance(sampleOf(c)) + kColumnPadding);
                     });
}

std::vector<int> ColumnWidths(const QTableView& table)
{
    std::vector<int> widths;
    // Counted by the model's column, not by place on screen, so moved columns still get their own
    // widths.
    for (int c = 0; c < table.model()->columnCount(); ++c)
        widths.push_back(table.columnWidth(c));
    return widths;
}

void SetColumnWidths(QTableView& table, const std::vector<int>& widths)
{
    if (widths.size() != static_cast<std::size_t>(table.model()->columnCount()))
        return;
    for (std::size_t c = 0; c < widths.size(); ++c)
        table.setColumnWidth(static_cast<int>(c), widths[c]);
}

}  // namespace quorel
