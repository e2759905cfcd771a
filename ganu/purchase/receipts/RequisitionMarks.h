#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/documents/LinkMarks.h"

// The goods receipt's marks on the purchase-requisition lines it takes (請採單明細 in the additional-documents
// file): a receipt line imported from a requisition line carries a link record in its hidden column; the save marks
// that line ("進貨" + receipt number when the delivered quantity reaches the ordered one times the completion
// ratio, else "分進貨" + number) and adds the line's quantity to its 已交量. Removed receipt lines take one mark of
// the receipt and their quantity back, when the receipt's settings say so. Everything is written inside the save's
// or delete's run; the questions (the line chooser) are asked before it.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::receipts {

inline const QString kReceiptMark = QStringLiteral("進貨");
inline const QString kRequisitionLink = QStringLiteral("請採");

// The link record of an imported line: "請採", requisition number, product code, specification, use, the line's
// ordered quantity and the delivered quantity including this receipt line, joined by line feeds.
struct RequisitionLink {
  QString requisition, code, specification, use;
  double ordered = 0;
  double delivered = 0;
};
QString requisitionLinkText(const RequisitionLink& link);
// Nothing when the text is no requisition link of seven fields.
std::optional<RequisitionLink> parseRequisitionLink(const QString& text);

// A receipt line that carries a link record, with the quantity it receives now.
using documents::LinkedLine;

// Whether the save marks requisition lines at all: the first linked line holds a requisition link.
bool marksRequisitions(const std::vector<LinkedLine>& lines);
// Inside the run: every linked line's requisition line (the first line of that requisition with the link's product,
// specification, use and ordered quantity) gets its mark and the quantity. Returns the grid rows marked; a
// requisition line no longer found is passed over and its receipt line keeps its link.
std::vector<int> MarkReqLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& receiptNo,
                              double doneRatio);

// What removed receipt lines take back, planned before the run.
struct RequisitionUnmarks {
  QString supplier;  // the receipt supplier's short name: only that supplier's requisition lines are searched
  QString receipt;
  std::vector<documents::SourceLine> lines;  // one mark and the quantity each
  bool empty() const { return lines.empty(); }
};
// The requisition lines that the removed-line entries (品號, 品名, 庫存, 數量, 單位 and the row, each followed by a
// line feed) name: per entry, the lines of the supplier with the product that hold a mark of the receipt; none:
// the entry is passed over; several: the line chooser "frmDvrDelEw" decides.
RequisitionUnmarks planReqUnmarks(const QStringList& entries, const QString& supplierCode, const QString& receiptNo);
// Inside the run: each planned line loses one mark of the receipt and 已交量 falls by the line's quantity; a line
// that no longer holds a mark of the receipt is left alone.
void applyReqUnmarks(SaveRun& run, const RequisitionUnmarks& plan);
// Inside the run of a receipt whose number changed: its marks follow the new number.
void RenameReceiptMarks(SaveRun& run, const QString& from, const QString& to);

}  // namespace ganu::purchase::receipts
