#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/documents/LinkMarks.h"

// The outsourced receipt's links to the lines it takes: contract work-order lines (託工單明細 in the
// additional-documents file, marked in 單號1) and outsourced-delivery lines (委出單明細, marked in 單號, their
// 已交量 counting what receipts brought in). An imported receipt line carries a link record in the grid's hidden
// column; the save marks its source line. Lines removed in an edit, and every line of a deleted receipt, take one
// mark of the receipt back (and, on a delivery line, their quantity) as the receipt's settings say. A receipt made
// in one piece from a delivery gives that delivery its quantities back when it is deleted. Everything is written
// inside the save's or delete's run; the questions are asked before it.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::outsourcing {

// Work-order lines: "委入" + receipt number, "委入分" + number for a part. Delivery lines: "委" and "分委".
inline const documents::MarkForms kWorkOrderMark{QStringLiteral("委入"), QStringLiteral("委入分")};
// Spelled out: built from kPartialMark it could be made before that is, wherever the two start in another order.
inline const documents::MarkForms kDeliveryMark{QStringLiteral("委"), QStringLiteral("分委")};
// The mark of the delivery notes made of a receipt: "出貨" + the note's number, in its 批轉來源 after a whole
// conversion, in a line's 單號 otherwise.
inline const QString kNoteMark = QStringLiteral("出貨");

// The link record of an imported line: its kind ("託工" or "委出"), the source document and line number, the
// product, specification and process, the source line's quantity and the quantity received in total with this
// receipt line.
struct SourceLink {
  enum class Kind { WorkOrder, Delivery };
  Kind kind = Kind::WorkOrder;
  QString document;
  int lineNo = 0;
  QString code, specification, process;
  double ordered = 0;
  double received = 0;
};
QString sourceLinkText(const SourceLink& link);
// Nothing when the text is no link record.
std::optional<SourceLink> parseSourceLink(const QString& text);

// The rows a save marked, by kind.
struct MarkedRows {
  std::vector<int> workOrders;
  std::vector<int> deliveries;
  bool empty() const { return workOrders.empty() && deliveries.empty(); }
};
// Inside the run: every linked line's source line (that document's line of that number) gets its mark, full when
// the received total reaches the work-order quantity times `fullShare` (a delivery line: its whole quantity); a
// delivery line's 已交量 grows by the receipt line's quantity. A source line no longer found is passed over and its
// receipt line keeps its record.
MarkedRows MarkSourceLines(SaveRun& run, const std::vector<documents::LinkedLine>& lines, const QString& receiptNo,
                           double fullShare);

// A receipt line removed: its product, name, specification, process, quantity, unit and row.
struct RemovedLine {
  QString code, name, specification, process;
  double quantity = 0;
  QString unit;
  int row = 0;
};
// What removed lines take back, planned before the run.
struct SourceUnmarks {
  QString receipt;
  std::vector<documents::SourceLine> workOrderLines;  // one mark each
  std::vector<documents::SourceLine> deliveryLines;   // one mark and the quantity each
  bool empty() const { return workOrderLines.empty() && deliveryLines.empty(); }
};
// The source lines the removed lines name. A work-order line: the first one of the product, specification,
// process and quantity that holds a mark of the receipt. A delivery line: those of the supplier with the product,
// specification and process, holding a mark of the receipt and at least the removed quantity as delivered (a
// line the receipt took less from, or a line of another source, is no candidate); several are put to the chooser
// "frmDEntImpDelEd". Nothing when the user declined
// the chooser: the save or delete stops.
std::optional<SourceUnmarks> planSourceUnmarks(const std::vector<RemovedLine>& removed, bool workOrders,
                                               bool deliveries, const QString& supplierCode, const QString& receiptNo);
// Inside the run: each planned line loses one mark of the receipt, a delivery line its quantity too; a line that no
// longer holds a mark of the receipt is left alone.
void applySourceUnmarks(SaveRun& run, const SourceUnmarks& plan);
// Inside the run of a receipt whose number changed in an edit: its marks on work-order and delivery lines, and the
// links of a work order or a delivery converted whole into it, follow the new number.
void RenameReceiptLinks(SaveRun& run, const QString& from, const QString& to);

// Inside the delete's run of a receipt made in one piece from a delivery (its 批轉來源 "委" + delivery number):
// each of the receipt's lines takes its quantity back from the delivery's line of the same product, specification
// and process, in line order (never below 0), and the delivery's 批轉單號 is emptied while it names this receipt.
// Quantities other receipts brought in stay. Any other 批轉來源 does nothing.
void GiveBackConvertedDelivery(SaveRun& run, const QString& source, const QString& receiptNo,
                               const std::vector<RemovedLine>& lines);

// The link of the delivery a stored receipt was made from in one piece ("委" + delivery number), read before its
// delete: its 批轉來源 when that names a delivery; else, when a conversion into delivery notes has since written
// "出貨" + note there, the delivery whose 批轉單號 still names this receipt; "" for a receipt made otherwise.
QString deliveryMadeInto(const QString& source, const QString& receiptNo);

}  // namespace ganu::purchase::outsourcing
