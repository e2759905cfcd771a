#pragma once
#include <QString>
#include <vector>

namespace grid {
class FlexGrid;
}

// The open lines of accepted purchase requisitions that a goods receipt can take over, and how the chosen ones
// become receipt lines. A line is open while its mark list (單號) is empty or begins with "分".

namespace ganu::purchase::receipts {

struct OpenReqLine {
  QString supplier;  // 請採單明細.廠商, the supplier's short name
  QString requisition;
  qint32 date = 0;
  QString code, name, specification, use;
  double ordered = 0;
  QString unit;
  double price = 0, amount = 0;
  double delivered = 0;
  QString marks, note;
  double receive = 0;  // the quantity to receive: preset to what is still open
};

// The open requisition lines of the supplier with short name `supplier`, or of every supplier when it is empty.
std::vector<OpenReqLine> ListOpenReqLines(const QString& supplier);

// Writes the chosen lines into the receipt grid from row `row` on (row 1 when the current row is the caption):
// columns 0 to 8 and the link record in column 12 of each row, over what a row held, keeping one blank entry row
// last; the name carries the specification after gSpecMark (`specInName`) or one blank. Rows appended get
// `rowHeight`. The products' stock is read first: a failing read throws before anything is written. Returns the
// row after the last one written.
int WriteReqLinesToReceipt(grid::FlexGrid& receipt, int row, const std::vector<OpenReqLine>& lines, bool specInName,
                           int rowHeight);

}  // namespace ganu::purchase::receipts
