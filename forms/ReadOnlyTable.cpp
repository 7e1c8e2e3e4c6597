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

void CopySelectedRows(const QTableView& table)
{
    QModelIndexList rows = table.selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& row : rows) {
        QStringList cells;
        for (int c = 0; c < table.model()->columnCount(); ++c)
            cells << table.model()->index(row.row(), c).data().toString();
        lines << cells.join(u'\t');
    }
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

}  // namespace

void SetUpReadOnlyTable(QTableView& table, std::span<const char* const> samples,
                        QAbstractItemView::SelectionMode selection)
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
    for (std::size_t c = 0; c < samples.size(); ++c)
        table.setColumnWidth(static_cast<int>(c),
                             table.fontMetrics().horizontalAdvance(QString::fromLatin1(samples[c])) + kColumnPadding);

    auto* copy = new QAction(QStringLiteral("Copy"), &table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    table.addAction(copy);
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(copy, &QAction::triggered, &table, [&table] { CopySelectedRows(table); });
}

std::vector<int> ColumnWidths(const QTableView& table)
{
    std::vector<int> widths;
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
