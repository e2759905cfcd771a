#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "ganu/purchase/returns/PurchaseReturn.h"

namespace grid {
class FlexGrid;
}

// The goods-receipt lines a purchase return can send back, and how the chosen ones become return lines. The
// receipts are only read: a receipt line can go into any number of returns.

namespace ganu::purchase::returns {

struct ReceiptLine {
  QString receipt;  // 進貨單.編號
  qint32 date = 0;
  QString code, name;
  std::optional<double> stock;  // the product's stock now; none when per-line stock is off or no such product
  double received = 0;
  QString unit;
  double price = 0, amount = 0;
  QString link;  // the receipt line's own 單號
  QString lineNo;
};

// The lines of the supplier's receipts dated from `from` to `to` (both included), newest receipt first, then by
// receipt number and line number; with a filter, only receipts whose number holds it anywhere, taken literally.
std::vector<ReceiptLine> ListReceiptLines(const QString& supplier, qint32 from, qint32 to, const QString& filter);

// The return grid's row count that 16-bit line counters allow.
inline constexpr int kMaxReturnRows = 32767;

// Writes the lines into the return's grid from row `row` on (row 1 for the caption row), replacing columns 0 to 9
// of the rows they land on (the line numbers are the rows', the note stays) and keeping one blank row after the last line. All or nothing: when
// the grid would grow past kMaxReturnRows it throws before anything is written. Returns the row after the last.
int WriteReturnedLines(grid::FlexGrid& grid, int row, const std::vector<PurchaseReturnLine>& lines);

}  // namespace ganu::purchase::returns
