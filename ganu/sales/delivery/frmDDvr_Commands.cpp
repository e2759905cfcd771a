// The delivery note's commands that reach beyond its own rows: the line imports from orders, work orders and outsourced receipts, the
// stock analysis and printing.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>
#include <cmath>

#include "ganu/core/PrintFeed.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {

const QString kNoteKind = QStringLiteral("出貨單");

}  // namespace

void frmDDvr::importOrderLines() {
  importLines(QStringLiteral("frmDDvrOd"), "ALShakeDod", QStringLiteral("訂單轉入"));
}

void frmDDvr::importCustomerLines(const QString& dialogName) {
  // The dialog may also take another customer: it writes the note's customer boxes through the window it is given.
  // The name comes before the number: setting the number lists the lines, and the receipt list filters by name.
  runLineImport(dialogName, "sOpenEntimp",
                {{"sOpenEntimp", 0},
                 {"targetGrid", QVariant::fromValue<QObject*>(fa)},
                 {"targetWindow", QVariant::fromValue<QObject*>(this)},
                 {"customerName", fieldMap()->text(QStringLiteral("廠商名稱"))},
                 {"customer", fieldMap()->text(QStringLiteral("廠商編號"))}});
}

void frmDDvr::importWorkOrderLines() { importCustomerLines(QStringLiteral("frmDDvrFromEw")); }

void frmDDvr::importReceiptLines() { importCustomerLines(QStringLiteral("frmDDvrFromEI")); }

void frmDDvr::analyseStock() {
  const GridLines source = lineMap()->lineSource(notecol::kNewStock);
  AnalyzeStockShortage(source, 2, Comb[kStockModeList]->currentIndex(), 0, QStringLiteral("出"), controller().giveBack());
}

print::reports::TradeDocPrint frmDDvr::notePrint() const {
  print::reports::TradeDocPrint doc = tradePrint(kNoteKind, QStringLiteral("客戶"));
  print::reports::TradeDocHeader& h = doc.header;
  const NoteHeader note = noteHeader();
  h.field7 = note.invoiceNo;
  h.field8 = QString(note.sourceLink).remove(QStringLiteral("訂"));
  h.deliveryAddress = note.deliveryAddress;
  h.consignee = note.consignee;
  return doc;
}

void frmDDvr::PrintDeliveryNote() {
  printTradeDocument(kNoteKind, [this] { return notePrint(); });
}

}  // namespace ganu::sales::delivery
