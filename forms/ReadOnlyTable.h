#pragma once

#include <QTableView>

#include <functional>
#include <vector>

namespace quorel {

// A table of rows to read and copy: picked a row at a time, no cell edited, Tab moving on
// to the next control, each column as wide as its sample text (with room for the sort
// arrow), and Copy.
void SetUpReadOnlyTable(QTableView& table, const QStringList& samples, QAbstractItemView::SelectionMode selection);
// Columns that the model inserts later (a directory's) are as wide as their samples too.
void WidenColumnsAsInserted(QTableView& table, std::function<QString(int column)> sampleOf);
// Copy (Ctrl+C, or the right mouse button) puts the rows of the selected cells on the
// clipboard, a tab between cells.
void AddCopy(QTableView& table);

// The columns' widths as the user left them, and set again; widths of another number of
// columns (an earlier version of the window) are ignored.
std::vector<int> ColumnWidths(const QTableView& table);
void SetColumnWidths(QTableView& table, const std::vector<int>& widths);

}  // namespace quorel
