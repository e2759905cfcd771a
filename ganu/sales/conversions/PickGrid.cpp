#include "ganu/sales/conversions/PickGrid.h"

#include <QColor>

#include "ganu/documents/DocumentWindow.h"
#include "platform/grid/NumberFormat.h"

namespace ganu::conversions {

void layoutPickGrid(grid::FlexGrid& fa, const std::vector<PickColumn>& columns,
                    const documents::ColumnWidthSetting& widths, const QString& appended) {
  fa.Clear();
  fa.setCols(int(columns.size()) + 1);
  fa.setRows(1);
  fa.setFixedRows(1);
  fa.setFixedCols(0);
  fa.setRowHeight(0, 300);
  fa.setTextMatrix(0, 0, QString());
  fa.setColWidth(0, 320);
  fa.setColAlignment(0, grid::Align::Center);
  const QList<int> stored = documents::readColumnWidths(widths, appended);
  for (int c = 1; c <= int(columns.size()); ++c) {
    const PickColumn& column = columns[size_t(c - 1)];
    fa.setTextMatrix(0, c, column.caption);
    fa.setColAlignment(c, column.align);
    fa.setColDataType(c, column.type);
    fa.setColWidth(c, stored.value(c - 1, 900));
    fa.setColHidden(c, false);
  }
}

void savePickWidths(const grid::FlexGrid& fa, const documents::ColumnWidthSetting& widths) {
  QList<int> list;
  for (int c = 1; c <= widths.count && c < fa.Cols(); ++c) list << fa.ColWidth(c);
  documents::saveColumnWidths(widths, list);
}

void paintMarks(grid::FlexGrid& fa) { fa.setColForeColor(0, QColor(255, 0, 0)); }

void paintEditable(grid::FlexGrid& fa, int from, int to) {
  for (int r = 1; r < fa.Rows(); ++r)
    for (int c = from; c <= to; ++c) fa.setCellForeColor(r, c, QColor(0, 0, 192));
}

int markedRows(const grid::FlexGrid& fa) {
  int count = 0;
  for (int r = 1; r < fa.Rows(); ++r) count += fa.TextMatrix(r, 0) == kMark ? 1 : 0;
  return count;
}

bool toggleMark(grid::FlexGrid& fa, int row) {
  if (row < 1 || row >= fa.Rows()) return false;
  fa.setTextMatrix(row, 0, fa.TextMatrix(row, 0).isEmpty() ? kMark : QString());
  return true;
}

double rewriteNumber(grid::FlexGrid& fa, int row, int col, const QString& format) {
  const double value = fa.ValueMatrix(row, col);
  fa.setTextMatrix(row, col, grid::formatNumber(value, format));
  return value;
}

}  // namespace ganu::conversions
