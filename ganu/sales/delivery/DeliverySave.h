#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/documents/Invoices.h"
#include "ganu/documents/LinkMarks.h"

// What a delivery note's save writes besides the note, its lines, its stock and its voucher: the uniform invoice,
// the delivery marks on the order and work-order lines it delivers, and the selling prices; and what its delete
// takes back. Everything here writes inside the save's (or delete's) one run, so that a failure anywhere leaves
// every file as it was and a retried save stores once.

namespace ganu {
class SaveRun;
}

namespace ganu::sales::delivery {

// --- Delivery marks (the mark grammar of ganu/documents/LinkMarks.h) -------------------------------------------------------------------------------------------
// A link list is entries of a mark directly followed by a delivery-note number, joined by "," without blanks,
// oldest first. Order lines carry "銷" (full) or "分銷" (partial) in 單號, work-order lines "出貨" or "分出貨" in
// 單號2.

// A grid line that carries a link record (the hidden column), with the quantity it delivers now.
using documents::LinkedLine;

struct MarkResult {
  int orders = 0;      // order lines marked
  int workOrders = 0;  // work-order lines marked
};

// Marks the source line of every linked line in the run, each by the kind of its own record; a source line not
// found is skipped. The run holds the order file (orders) and the work-order file. The save runs it after the
// give-back of the lines deleted during the edit, so that a mark judges the source line as the save leaves it.
MarkResult MarkSourceLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& noteNo,
                           double workOrderFactor);
// The order lines: each gets its mark in 單號 ("銷" when 已交量 with this line's quantity reaches the line's 數量,
// else "分銷") and the quantity added to 已交量. Returns the number marked.
int MarkOrderLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& noteNo);
// The work-order lines: the first line of that work order with the link's product, specification, process kind
// and quantity gets its mark in 單號2 ("出貨" when the link's delivered quantity reaches the line's quantity times
// `factor`, else "分出貨"). Returns the number marked.
int MarkWorkOrderLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& noteNo, double factor);
// The files the marks of these lines write.
std::vector<ConnectionMember> markFiles(const std::vector<LinkedLine>& lines);

// --- Uniform invoice --------------------------------------------------------------------------------------------

enum class InvoiceWay {
  Write = 0,      // write the new invoice
  DeleteOld = 1,  // delete the old invoice with its lines, then write
  VoidOld = 2,    // mark the old invoice void, then write
};

struct InvoiceStep {
  InvoiceWay way = InvoiceWay::Write;
  QString newNo;
  QString oldNo;
};

// The invoice step of a save by its mode (adding or editing), the invoice number in the box and the number
// remembered at edit start. `askOld` is the old-invoice question (1 void, 2 delete, 3 keep, other: no step);
// it is asked only when an edit changed or cleared a remembered number. Nothing: no invoice step.
std::optional<InvoiceStep> ChooseInvoiceStep(bool adding, const QString& newNo, const QString& oldNo,
                                             const std::function<int()>& askOld);

using documents::InvoiceLine;

// What the invoice row and its lines hold, taken from the note before the run.
struct InvoiceContent {
  QString customerCode, customerName, taxId, address;
  QString noteNo, maker;
  double allowance = 0;  // the note's discount and allowance together
  double sales = 0, tax = 0, total = 0;
  qint32 date = 0;
  QString time;          // "HH:MM"
  bool exempt = false;   // 稅別 "免稅", else "應稅"
  std::vector<InvoiceLine> lines;
};

using documents::InvoiceNumberTaken;

// Writes the invoice step in the run (which holds the statement file) through the invoice owner: the old invoice
// deleted (its number stays issued) or voided, then the new one with its lines when its number is not empty; the
// note's own invoice under an unchanged number is written anew. A new number that an invoice has, or had, by then
// raises InvoiceNumberTaken, so that two workstations never issue one number twice.
void WriteInvoiceFromNote(SaveRun& run, const InvoiceStep& step, const InvoiceContent& content);

// Whether a live (not voided) invoice names `noteNo` as its 出貨單號. A deleted note's invoice stays until it is
// voided, so its number is not free for a later note: the invoice would then seem to belong to that note.
bool InvoiceNamesNote(const QString& noteNo);

}  // namespace ganu::sales::delivery
