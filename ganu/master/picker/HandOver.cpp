#include "ganu/master/picker/HandOver.h"

#include <exception>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/master/picker/PickTargets.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::picker {

namespace {

// A pick's figure in a number format. The figures arrive formatted by the picker's list, so this gives the same
// figure; a text that is not a number stays as it is.
QString formatPickFigure(const QString& text, const QString& format) {
  const std::optional<double> value = text::readWholeNumber(text);
  return value ? grid::formatNumber(*value, format) : text;
}

// One pick of the list, with its figures in the session's quantity and price formats.
struct PickLine {
  QString code, name, stock, unit, price;
  QString zeroQty, zeroPrice;
};

PickLine pickLine(const PickKind& kind, int entry) {
  const Session& s = session();
  const PickBuffer& buf = s.gPickBuf;
  PickLine line;
  line.code = buf.at(entry, PickCode);
  line.name = buf.at(entry, PickName);
  line.stock = formatPickFigure(buf.at(entry, PickStock), s.gQtyFmt);
  line.unit = buf.at(entry, PickUnit);
  if (kind.price != PickPrice::None) {
    const int field = kind.price == PickPrice::Selling ? PickSelling : PickCost;
    line.price = formatPickFigure(buf.at(entry, field), s.gPriceFmt);
  }
  line.zeroQty = grid::formatNumber(0, s.gQtyFmt);
  line.zeroPrice = grid::formatNumber(0, s.gPriceFmt);
  return line;
}

// The column of the grid captioned `caption` in its row 0. A grid without one is not the window the kind names:
// the hand-over ends there rather than write a figure into a neighbouring column.
int captionedColumn(const grid::FlexGrid& g, const QString& caption) {
  const int col = g.CaptionedCol(caption);
  if (col < 0) throw grid::GridError(QStringLiteral("沒有標題為 %1 的欄").arg(caption));
  return col;
}

bool holdsSpecMark(const QString& name) {
  const QString& mark = session().gSpecMark;
  return !mark.isEmpty() && name.contains(mark);
}

// Writes the columns of one product line of the kind's layout into row r; columns not listed keep their text.
void writeProductLine(const PickKind& kind, grid::FlexGrid& g, int r, const PickLine& p) {
  auto set = [&](int col, const QString& text) { g.setTextMatrix(r, col, text); };
  set(0, QString::number(r));
  switch (kind.layout) {
    case PickLayout::Stock:
      set(1, p.code), set(2, p.name), set(3, p.stock), set(4, p.zeroQty), set(5, p.unit), set(6, p.price);
      set(7, p.zeroPrice), set(8, p.stock);
      break;
    case PickLayout::Process:
      set(1, p.code), set(2, p.name), set(5, p.zeroQty), set(6, p.unit), set(7, p.price), set(8, p.zeroPrice);
      break;
    case PickLayout::Requisition:
      set(1, p.code);
      if (holdsSpecMark(p.name)) {
        const QStringList parts = p.name.split(session().gSpecMark);
        set(2, parts.at(0)), set(3, parts.at(1));
      } else {
        set(2, p.name);
      }
      set(5, p.zeroQty), set(6, p.unit), set(7, p.price), set(8, p.zeroPrice);
      break;
    case PickLayout::StockOnly:
      set(1, p.code), set(2, p.name), set(3, p.stock), set(4, p.zeroQty), set(5, p.unit);
      break;
    case PickLayout::Inspection:
      set(1, p.code), set(2, p.name), set(3, p.price), set(4, p.zeroQty), set(5, p.unit), set(6, p.zeroQty);
      set(7, p.zeroQty), set(8, p.zeroPrice), set(9, p.zeroQty), set(10, QStringLiteral("合格"));
      break;
    case PickLayout::Invoice:
      set(1, p.code), set(2, p.name), set(3, p.zeroQty), set(4, p.unit), set(5, p.price), set(6, p.zeroPrice);
      break;
    case PickLayout::ExportWithSecondName:
      set(1, QString()), set(2, QStringLiteral("A")), set(3, p.code), set(4, p.name);
      set(5, GetProductForeignName(p.code)), set(6, p.zeroQty), set(7, p.unit), set(8, p.price);
      set(9, p.zeroPrice);
      break;
    case PickLayout::Export:
      // The manufacturing order's grid keeps the export lines' columns, with a hidden 品名2 among them: the
      // figures go under their own captions, and the hidden column keeps what it holds.
      set(1, QString()), set(2, QStringLiteral("A")), set(3, p.code), set(4, p.name);
      set(captionedColumn(g, QStringLiteral("數量")), p.zeroQty);
      set(captionedColumn(g, QStringLiteral("單位")), p.unit);
      set(captionedColumn(g, QStringLiteral("單價")), p.price);
      set(captionedColumn(g, QStringLiteral("小計")), p.zeroPrice);
      break;
    case PickLayout::Bom:
      set(1, p.code), set(2, CutSpecPart(p.name)), set(3, grid::formatNumber(1, session().gQtyFmt));
      set(4, p.price);
      break;
    case PickLayout::TextBoxes:
      break;
  }
}

// Moves the cells of columns 1 to the last of the rows below `row` down by n rows and empties the cells they
// leave; column 0 stays, so every row keeps the line number it shows.
void openRowsBelow(grid::FlexGrid& g, int row, int n) {
  const int oldRows = g.Rows();
  const int cols = g.Cols();
  g.setRows(oldRows + n);
  for (int from = oldRows - 1; from > row; --from) {
    for (int c = 1; c < cols; ++c) g.setTextMatrix(from + n, c, g.TextMatrix(from, c));
  }
  for (int r = row + 1; r <= row + n && r < oldRows; ++r) {
    for (int c = 1; c < cols; ++c) g.setTextMatrix(r, c, QString());
  }
}

void writeTextBoxes(const PickKind& kind) {
  const PickTargets::TextBoxes boxes = pickTargets().textBoxes(kind.startMe);
  // With nothing picked the boxes keep what they hold: slot 100 may be a stale name of an earlier user of the
  // exchange buffer, which would not belong with an empty code.
  if (!boxes.code || session().gPickCnt <= 0) return;
  boxes.code->setText(session().gPickBuf[0]);
  boxes.name->setText(session().gPickBuf[100]);
}

}  // namespace

QString CutSpecPart(const QString& name) {
  if (!holdsSpecMark(name)) return name;
  return name.left(name.indexOf(session().gSpecMark));
}

int InsertDetailLines(grid::FlexGrid& grid, const QString& productNo, int productRow, bool secondName) {
  const db::Recordset details = openConnection(&Session::gConnMaster)
                                    .query(QStringLiteral("SELECT 詳規, 外語詳規, 項次 FROM 產品詳規 WHERE 編號 = ? "
                                                          "ORDER BY 項次"),
                                           {productNo});
  const int n = details.rowCount();
  if (n == 0) return 0;
  openRowsBelow(grid, productRow, n);
  for (int k = 1; k <= n; ++k) {
    const int r = productRow + k;
    grid.setTextMatrix(r, detailcol::kLineNo, QString::number(r));
    grid.setTextMatrix(r, detailcol::kMark, QStringLiteral("H"));
    grid.setTextMatrix(r, detailcol::kText, NzStr(details.value(k - 1, 0)));
    if (secondName) grid.setTextMatrix(r, detailcol::kSecondText, NzStr(details.value(k - 1, 1)));
  }
  return n;
}

void writePicksIntoGrid(const PickKind& kind, grid::FlexGrid& grid) {
  const Session& s = session();
  if (grid.Row() < grid.FixedRows()) {
    // A grid without a line has no current row to start from; it gets its first line.
    grid.setRows(grid.FixedRows() + 1);
    grid.setRow(grid.FixedRows());
  }
  const int start = grid.Row();
  int r = start;
  for (int i = 0; i < s.gPickCnt; ++i) {
    const PickLine line = pickLine(kind, i);
    writeProductLine(kind, grid, r, line);
    if (isExportLayout(kind.layout)) {
      r += InsertDetailLines(grid, line.code, r, kind.layout == PickLayout::ExportWithSecondName);
    }
    if (grid.Rows() == r + 1) {
      grid.setRows(r + 2);
      // A zero height would hide the new line; a window that set none leaves the grid's default.
      if (kind.layout != PickLayout::Bom && s.gPickRowHeight > 0) grid.setRowHeight(r + 1, s.gPickRowHeight);
    }
    ++r;
  }
  grid.setRow(start);
  grid.setCol(kind.endCol);
  // The user goes on typing in the lines: their window takes the keyboard back from the closing picker, whichever
  // window the window system would activate next.
  if (grid.window()->isVisible()) grid.window()->activateWindow();
  grid.setFocus();
}

void HandOverPicks(const QString& kind) {
  const PickKind* found = findPickKind(kind);
  if (!found) return;
  try {
    if (found->layout == PickLayout::TextBoxes) {
      writeTextBoxes(*found);
    } else if (grid::FlexGrid* target = pickTargets().grid(kind)) {
      writePicksIntoGrid(*found, *target);
    }
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

}  // namespace ganu::picker
