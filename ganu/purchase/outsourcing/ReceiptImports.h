#pragma once
#include <QString>
#include <vector>

namespace grid {
class FlexGrid;
}

// What the outsourced receipt's two line imports read and write: the open lines of contract work orders (託工單明細
// in the additional-documents file, the work order's box "委外" ticked, no full receipt mark yet) and of outsourced
// deliveries to one processor (委出單明細, less received back than sent), and the receipt lines they become, each
// with its link record for the save to mark the source line. Nothing here writes a file.

namespace ganu::purchase::outsourcing {

// A source line as the import lists it.
struct ImportSource {
  QString partyCode;  // the document's 廠商編號
  QString partyName;  // the name shown: the customer's short name, else the document's 廠商名稱, else "不詳"
  QString storedName; // the document's own 廠商名稱
  QString document;
  qint64 date = 0;
  QString code, name, specification, process;
  double quantity = 0;
  QString unit;
  double price = 0, amount = 0;
  double delivered = 0;  // 已交量: completed (work order) or received back (delivery)
  qint64 due = 0;
  QString marks, note;
  int lineNo = 0;
  double received = 0;  // a work-order line: what earlier receipts brought in
};

// The work-order lines still open for receipts, by customer code and work order; each with what the receipts its
// marks name already brought in.
std::vector<ImportSource> ListOpenWorkOrderLines();
// The lines of the deliveries to `processor` (an empty code: the deliveries without one) not yet fully received,
// by delivery and line number.
std::vector<ImportSource> ListOpenDeliveryLines(const QString& processor);

// What the receipts named in `marks` ("委入" / "委入分" + number, comma separated) brought in for one work-order
// line: their lines of that product, specification, process, quantity and remark (the customer name).
double SumReceivedForWorkOrderLine(const QString& marks, const QString& code, const QString& specification,
                                   const QString& process, double quantity, const QString& customerName);

// A line to write into the receipt's grid: the cells by receipt column (0 and 12 never written) and the link.
struct ReceiptRow {
  std::vector<std::pair<int, QString>> cells;
};
// Writes the rows from `row` down (row 1 when it is the caption row), one empty row always left at the grid's end;
// rows at and below it are overwritten in the columns each row names. Returns the row after the last one written.
int WriteReceiptRows(grid::FlexGrid& receipt, int row, const std::vector<ReceiptRow>& rows);

}  // namespace ganu::purchase::outsourcing
