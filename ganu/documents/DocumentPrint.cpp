// The print key of a trade document: the print options, the print feed from the line grid, the header values and
// the document's print style.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

#include "ganu/core/PrintFeed.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {

// The discount rate as the footer shows it: rounded to the nearest whole number, a half to the even neighbour.
qint16 footerRate(double rate) { return text::clampToInt<qint16>(std::nearbyint(rate)); }

}  // namespace

// Fills the print from the window's boxes as they stand, typed but unsaved text included. Amounts
// go through readNumber and are then formatted again, so how they were typed does not reach the
// paper.
print::reports::TradeDocPrint DocumentWindow::tradePrint(const QString& kind, const QString& partyLabel) const {
  const Session& s = session();
  const std::span<QLineEdit*> txt = txt_;
  print::reports::TradeDocPrint doc;
  doc.kind = kind;
  doc.partyLabel = partyLabel;
  doc.partyCode = txt[1]->text();
  doc.note = Txt7->toPlainText();
  print::reports::TradeDocHeader& head = doc.header;
  // Replaces the whole header, so it has to come before the assignments below; placed after them
  // it would wipe the title, the number and the totals.
  head = print::reports::headerFromExchangeBuffer();  // the footer clause, the price flag and the footer font size
  // A heading from the print options wins over the document kind; an empty one falls back to the
  // kind.
  const QString heading = print::printSel().PrHand;
  head.title = heading.isEmpty() ? kind : heading;
  head.date = MBox_Imp[0]->text();
  head.partyCode = txt[1]->text();
  head.number = txt[0]->text();
  // With a price format of "0.00" this makes "#,##0.00", which groups the thousands of the three
  // totals.
  const QString money = QStringLiteral("#,##") + s.gPriceFmt;
  head.total = grid::formatNumber(text::readNumber(txt[11]->text()), money);
  head.tax = grid::formatNumber(text::readNumber(txt[12]->text()), money);
  head.grandTotal = grid::formatNumber(text::readNumber(txt[13]->text()), money);
  head.salesperson = txt[5]->text();
  head.clerk = txt[4]->text();
  head.deliveryDate.clear();
  // The rate passes through footerRate first: 12.5 goes in as 12 and 13.5 as 14.
  head.discountText = print::reports::FormatDiscountText(text::readNumber(txt[8]->text()),
                                                         footerRate(text::readNumber(txt[9]->text())),
                                                         text::readNumber(txt[10]->text()));
  head.partyName = txt[2]->text();
  head.paymentTerms.clear();
  return doc;
}

print::reports::TradeDocPrint DocumentWindow::tradePrintWithInvoice(const QString& kind,
                                                                  const QString& partyLabel) const {
  print::reports::TradeDocPrint doc = tradePrint(kind, partyLabel);
  // A window may have fewer boxes than index 16, or a null at an index; both print as empty text.
  const auto text = [this](size_t box) { return box < txt_.size() && txt_[box] ? txt_[box]->text() : QString(); };
  doc.header.field7 = text(16);
  doc.header.field8 = text(3);
  return doc;
}

void DocumentWindow::printTradeDocument(const QString& kind, const std::function<print::reports::TradeDocPrint()>& build,
                                        grid::FlexGrid* markedLines, std::function<bool()> printedInstead) {
  PrintSteps steps;
  steps.markedLines = markedLines;
  steps.printedInstead = std::move(printedInstead);
  // A function, not a value: printDocument calls it after the options have been asked, so a mode
  // chosen there counts.
  steps.feedMode = [] { return session().gPrintMode; };
  steps.build = build;
  steps.output = [](const print::reports::TradeDocPrint& doc) { print::reports::printTradeDocument(doc); };
  printDocument(kind, steps);
}

void DocumentWindow::printDocument(const QString& kind, const PrintSteps& steps) {
  const platform::KeepInFront front(this);
  records::PrintRequest request;
  request.kind = QStringLiteral("交易單");
  request.documentKind = kind;
  request.defaultPage = steps.defaultPage;
  request.lines = steps.markedLines;
  if (!records::askPrintOptions(request)) return;
  // A true result means the window has printed in its own way, which ends the run before the feed
  // is touched.
  if (steps.printedInstead && steps.printedInstead()) return;
  const Session& s = session();
  const int hidePrices = text::clampToInt<int>(text::readNumber(s.gPickBuf[1]));
  // The feed has to be filled here before readPrintFeed reads it back below; a false result ends
  // the print.
  if (!FillPrintTempFromGrid(documentLines()->grid(), steps.feedMode(), hidePrices, kind)) return;
  print::reports::TradeDocPrint doc = steps.build();
  try {
    doc.lines = print::reports::readPrintFeed();
  } catch (const std::exception& e) {
    // A feed that cannot be read is shown as an error and nothing is sent to the output.
    platform::showError(e);
    return;
  }
  steps.output(doc);
}

}  // namespace ganu::documents
