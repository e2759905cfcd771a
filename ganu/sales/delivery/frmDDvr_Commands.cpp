// The delivery note's commands that reach beyond its own rows: the line imports from orders and work orders, the
// stock analysis and printing.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>
#include <cmath>

#include "ganu/core/ErrorText.h"
#include "ganu/core/PrintFeed.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::delivery {

namespace {

const QString kNoteKind = QStringLiteral("出貨單");

// The discount rate as the footer shows it: rounded to the nearest whole number, a half to the even neighbour.
qint16 footerRate(double rate) { return text::clampToInt<qint16>(std::nearbyint(rate)); }

}  // namespace

void frmDDvr::importOrderLines() {
  if (!editing()) return;
  if (Txt[1]->text().isEmpty()) {
    platform::inform(QStringLiteral("請先輸入廠商(客戶)資料！"), QStringLiteral("訂單轉入"));
    return;
  }
  if (fa->Row() < 1 && fa->Rows() > 1) fa->setRow(1);
  const std::unique_ptr<QWidget> dialog = runDialogByName(
      QStringLiteral("frmDDvrOd"),
      {{"ALShakeDod", 0}, {"targetGrid", QVariant::fromValue<QObject*>(fa)}, {"customer", Txt[1]->text()}});
  if (dialog && dialog->property("ALShakeDod").toInt() == 1) RecalcTotals();
}

void frmDDvr::importWorkOrderLines() {
  if (!editing()) return;
  session().gPickCnt = 0;
  if (fa->Row() < 1 && fa->Rows() > 1) fa->setRow(1);
  // The dialog may also take another customer: it writes the note's customer boxes through the window it is given.
  const std::unique_ptr<QWidget> dialog = runDialogByName(
      QStringLiteral("frmDDvrFromEw"), {{"sOpenEntimp", 0},
                                        {"targetGrid", QVariant::fromValue<QObject*>(fa)},
                                        {"targetWindow", QVariant::fromValue<QObject*>(this)},
                                        {"customer", Txt[1]->text()},
                                        {"customerName", Txt[2]->text()}});
  if (dialog && dialog->property("sOpenEntimp").toInt() == 1) RecalcTotals();
}

void frmDDvr::analyseStock() {
  const GridLines source = lineMap()->lineSource(8);
  AnalyzeStockShortage(source, 2, Comb[2]->currentIndex(), 0, QStringLiteral("出"), controller().giveBack());
}

print::reports::TradeDocPrint frmDDvr::notePrint() const {
  const Session& s = session();
  print::reports::TradeDocPrint doc;
  doc.kind = kNoteKind;
  doc.partyLabel = QStringLiteral("客戶");
  doc.partyCode = Txt[1]->text();
  doc.note = Txt7->toPlainText();
  print::reports::TradeDocHeader& h = doc.header;
  h = print::reports::headerFromExchangeBuffer();  // the footer clause, the price flag and the footer font size
  const QString heading = print::printSel().PrHand;
  h.title = heading.isEmpty() ? kNoteKind : heading;
  h.date = MBox_Imp[0]->text();
  h.partyCode = Txt[1]->text();
  h.number = Txt[0]->text();
  h.field7 = Txt[16]->text();
  h.field8 = QString(Txt[3]->text()).remove(QStringLiteral("訂"));
  const QString money = QStringLiteral("#,##") + s.gPriceFmt;
  h.total = grid::formatNumber(text::readNumber(Txt[11]->text()), money);
  h.tax = grid::formatNumber(text::readNumber(Txt[12]->text()), money);
  h.grandTotal = grid::formatNumber(text::readNumber(Txt[13]->text()), money);
  h.salesperson = Txt[5]->text();
  h.clerk = Txt[4]->text();
  h.deliveryDate.clear();
  h.discountText = print::reports::FormatDiscountText(text::readNumber(Txt[8]->text()),
                                                      footerRate(text::readNumber(Txt[9]->text())),
                                                      text::readNumber(Txt[10]->text()));
  h.partyName = Txt[2]->text();
  h.deliveryAddress = Txt[21]->text();
  h.consignee = Txt[22]->text();
  h.paymentTerms.clear();
  return doc;
}

void frmDDvr::PrintDeliveryNote() {
  const KeepInFront front(this);
  records::PrintRequest request;
  request.kind = QStringLiteral("交易單");
  request.documentKind = kNoteKind;
  request.defaultPage = 0;
  if (!records::askPrintOptions(request)) return;
  const Session& s = session();
  const int hidePrices = text::clampToInt<int>(text::readNumber(s.gPickBuf[1]));
  if (!FillPrintTempFromGrid(*fa, s.gPrintMode, hidePrices, kNoteKind)) return;
  print::reports::TradeDocPrint doc = notePrint();
  try {
    doc.lines = print::reports::readPrintFeed();
  } catch (const std::exception& e) {
    showError(e);
    return;
  }
  print::reports::printTradeDocument(doc);
}

}  // namespace ganu::delivery
