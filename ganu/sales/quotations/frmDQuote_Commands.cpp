// The quotation's commands beyond its own rows: printing (the A4 quotation or a document style), the composition
// and stock analyses and the processing-cost calculator.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Session.h"
#include "ganu/print/reports/QuoteReport.h"
#include "ganu/sales/quotations/QuoteStock.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/orders/QuoteConversion.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "ganu/sales/quotations/frmDQuoteTP.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::quotations {

namespace {

// The document kind under which both quotePrint and printDocument handle the quotation, so the
// built document and its print run go by the same name.
const QString kQuoteKind = QStringLiteral("報價單");
constexpr int kNewStockColumn = 8;

// The line the current grid row holds, or nothing (with the message of `title`) on the caption row or a row
// without a code.
bool lineChosen(const records::LineMap& lines, const QString& text, const QString& title) {
  const int row = lines.grid().Row();
  // The row test stands first so that the caption row, row 0, is refused before any 品號 is looked
  // up for it.
  if (row >= 1 && !lines.text(row, QStringLiteral("品號")).isEmpty()) return true;
  platform::inform(text, title);
  return false;
}

}  // namespace

// Collects the header as text, by field name, from the window's field map, which must already
// exist because it is dereferenced unchecked. quotePrint takes its terms from here and
// convertToOrder the numbers of the orders already made.
QuoteHeader frmDQuote::quoteHeader() const {
  const records::FieldMap& f = *fieldMap();
  QuoteHeader h;
  h.number = f.text(QStringLiteral("編號"));
  h.customerCode = f.text(QStringLiteral("廠商編號"));
  h.customerName = f.text(QStringLiteral("廠商名稱"));
  h.madeOrders = f.text(QStringLiteral("批轉單號"));
  h.customerOrderNo = f.text(QStringLiteral("客戶單號"));
  h.validity = f.text(QStringLiteral("有效期限"));
  h.priceTerms = f.text(QStringLiteral("價格條件"));
  h.payment = f.text(QStringLiteral("付款方式"));
  h.promisedDate = f.text(QStringLiteral("預交日期"));
  h.remark = f.text(QStringLiteral("備註"));
  return h;
}

// Starts from the document tradePrint builds for every trade print and then overrides only what a
// quotation words differently. The overrides must therefore come after that call.
print::reports::TradeDocPrint frmDQuote::quotePrint() const {
  print::reports::TradeDocPrint doc = tradePrint(kQuoteKind, QStringLiteral("客戶"));
  print::reports::TradeDocHeader& h = doc.header;
  const QuoteHeader quote = quoteHeader();
  h.field7 = quote.validity;
  h.field8 = quote.promisedDate;
  // A setting of 0 blanks the total, the tax and the grand total together; the default 1 leaves
  // them as tradePrint filled them.
  if (documents::wholeSetting(QStringLiteral("PrintSet"), "Prt71t1", "1") == 0) h.total = h.tax = h.grandTotal = QString();
  h.paymentTerms = quote.payment;
  // Price terms share the payment line: a payment of "月結" with terms "含稅" prints as "月結 /
  // 價格條件：含稅". Empty terms add nothing, not even the label.
  if (!quote.priceTerms.isEmpty()) h.paymentTerms += QStringLiteral(" / 價格條件：") + quote.priceTerms;
  return doc;
}

// Hands printDocument three callbacks that work through the session's gQuSmLines: feedMode sets it
// and output reads it to choose the printer routine. A nonzero value means the A4 quotation.
void frmDQuote::PrintQuote() {
  Session& s = session();
  // The A4 quotation's lines a page count only while this print runs.
  struct LinesPerPageReset {
    // Being a destructor, this also runs when printDocument returns early or throws, so the count
    // cannot leak into a later print of another document.
    ~LinesPerPageReset() { session().gQuSmLines = 0; }
  } reset;
  PrintSteps steps;
  steps.defaultPage = 2;
  steps.feedMode = [&s] {
    // Cleared before the setting is tested, so that the early return below leaves 0 and output
    // takes the ordinary trade document.
    s.gQuSmLines = 0;
    if (documents::wholeSetting(QStringLiteral("PrintSet"), "Prt71", "0") != 1) return s.gPrintMode;
    s.gQuSmLines = text::clampToInt<qint16>(documents::wholeSetting(QStringLiteral("Settings"), "QuSmLines", "14"));
    return 4;  // the A4 quotation's feed
  };
  steps.build = [this] { return quotePrint(); };
  steps.output = [&s](const print::reports::TradeDocPrint& doc) {
    // Relies on feedMode having run earlier in the same print, since only there is the count set.
    if (s.gQuSmLines != 0) print::reports::printQuotationDocument(doc);
    else print::reports::printTradeDocument(doc);
  };
  printDocument(kQuoteKind, steps);
}

// Runs the calculator on the chosen line and, if it hands back a price, writes price and amount
// into that line. editing() decides whether the calculator may offer its price at all.
void frmDQuote::calculateProcessingCost() {
  const records::LineMap& lines = *lineMap();
  if (!lineChosen(lines, QStringLiteral("請選擇要計算之產品項！"), QStringLiteral("產品加工計算"))) return;
  // Read once before the calculator opens, so the result goes to the line whose code and quantity
  // were handed over.
  const int row = fa->Row();
  // A costCalculator set on the window replaces the modal dialog; both take the same arguments.
  const auto calculator = costCalculator ? costCalculator : runProcessingCostCalculator;
  const double quantity = lines.value(row, QStringLiteral("數量")).toDouble();
  const std::optional<double> newPrice = calculator(this, lines.text(row, QStringLiteral("品號")),
                                                    lines.text(row, QStringLiteral("品名")), quantity, editing());
  if (!newPrice) return;
  const QString priceFormat = session().gPriceFmt;
  lines.setText(row, QStringLiteral("單價"), grid::formatNumber(*newPrice, priceFormat));
  // The amount comes from the unrounded price. With a two-decimal format, 3 pieces at 1.236 show a
  // price of 1.24 and an amount of 3.71, not 3.72.
  lines.setText(row, QStringLiteral("小計"), grid::formatNumber(quantity * *newPrice, priceFormat));
  RecalcTotals();
}

void frmDQuote::analyseComposition() {
  const records::LineMap& lines = *lineMap();
  if (!lineChosen(lines, QStringLiteral("請選擇要分析之產品項！"), QStringLiteral("產品組成分析"))) return;
  // The last argument is fixed at 1 and does not follow the line's 數量.
  ExplodeBom(lines.text(fa->Row(), QStringLiteral("品號")), lines.text(fa->Row(), QStringLiteral("品名")), 1);
}

// Needs no chosen row, unlike the composition analysis, because it passes on a source made from
// the whole line map.
void frmDQuote::analyseStock() {
  AnalyzeQuotationStock(lineMap()->lineSource(kNewStockColumn));
  TxtFind->setFocus();
}

// Passes three gates in turn before the dialog opens: consent when orders were already made, the
// right to write orders, and the lock on the quotation. Each refusal leaves the quotation as it
// is.
void frmDQuote::convertToOrder() {
  const QString quoteNo = currentKey();
  if (quoteNo.isEmpty()) return;
  const QString made = quoteHeader().madeOrders;
  // Only a quotation with order numbers in 批轉單號 asks first. They are parted by semicolons, so
  // "A1;A2" is listed on two lines, and any answer but Ok ends here.
  if (!made.isEmpty() &&
      platform::prompter().message(QStringLiteral("本報價單已拋轉過訂單：\r\n") + QString(made).replace(QLatin1Char(';'), QStringLiteral("\r\n")),
                                   QStringLiteral("已拋轉訂單"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok) {
    TxtFind->setFocus();
    return;
  }
  if (documents::mayWriteTargets(orders::kOrderFunction, QStringLiteral("訂貨單"), false)) {
    // The quotation's mark is written with the order: no other computer may be editing it meanwhile.
    documents::ConversionLocks locks;
    // The locks object is declared outside this condition so that it lives on through the dialog
    // and the reload below.
    if (locks.take(orders::kQuoteFunction, quoteNo)) {
      const std::unique_ptr<QWidget> dialog =
          runDialogByName(QStringLiteral("frmDQuoteCD"), {{"CDType", QStringLiteral("訂貨單")}, {"quoteNo", quoteNo}});
      // The quotation is read again so that the window shows the mark written with the order. A
      // missing ALShake property also reads as 0 and reloads; a nonzero one skips it.
      if (dialog && dialog->property("ALShake").toInt() == 0) showStoredRecord(quoteNo);
    }
  }
  TxtFind->setFocus();
}

}  // namespace ganu::sales::quotations
