/*
 * Copies trade documents between a window's maps and plain structures, and builds the header
 * columns of a purchase document that has no window of its own. The invoiced and scheduled readers
 * run readTradeHeader first and then add their own columns, so a column added there reaches all
 * three. For a new document, newPurchaseHeader joins the supplier data with the figures from
 * purchaseAmounts, which takes tax rate and amount format from the session. Columns are found by
 * name, so the literals have to match the names used in the maps.
 */
#include "ganu/documents/TradeRecord.h"

#include "ganu/core/Session.h"
#include "ganu/records/DocumentTotals.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {

QString text(const records::FieldMap& f, const char* column) { return f.text(QString::fromUtf8(column)); }
// A value that does not convert to a number, such as an empty text, reads as 0 and raises no
// error.
double number(const records::FieldMap& f, const char* column) { return f.value(QString::fromUtf8(column)).toDouble(); }
// Dates are whole numbers in the form yyyymmdd; one such as 20240131 fits well within 32 bits, so
// the narrowing loses nothing.
qint32 date(const records::FieldMap& f, const char* column) {
  return qint32(f.value(QString::fromUtf8(column)).toLongLong());
}

}  // namespace

void readTradeHeader(const records::FieldMap& f, TradeHeader& h) {
  h.number = text(f, "編號");
  h.supplierCode = text(f, "廠商編號");
  h.supplierName = text(f, "廠商名稱");
  h.maker = text(f, "製單員");
  h.salesperson = text(f, "業務員");
  h.department = text(f, "部門");
  h.memo = text(f, "單據附註");
  h.remarks = text(f, "備註");
  h.payment = text(f, "付款方式");
  h.currency = text(f, "幣別");
  h.rate = number(f, "匯率");
  h.discount = number(f, "折扣款");
  h.discountRate = number(f, "折扣率");
  h.allowance = number(f, "折讓額");
  h.subtotal = number(f, "合計");
  h.tax = number(f, "稅金");
  h.total = number(f, "總計");
  h.cash = number(f, "現款");
  h.payable = number(f, "應款");
  h.date = date(f, "日期");
  h.billingDate = date(f, "請款日期");
  h.taxMode = f.value(QStringLiteral("稅金種類")).toInt();
}

void readInvoicedTradeHeader(const records::FieldMap& f, InvoicedTradeHeader& h) {
  readTradeHeader(f, h);
  h.link = text(f, "批轉單號");
  h.invoiceNo = text(f, "發票號碼");
  h.chequeNo = text(f, "支票號碼");
  h.statement = text(f, "對帳單號");
  h.invoiceDate = date(f, "發票日期");
  h.paymentDate = date(f, "付款日期");
  // Any whole number other than 0 counts as true; an empty value reads as 0 and so as false.
  h.voucher = f.value(QStringLiteral("拋轉傳票")).toInt() != 0;
}

void readScheduledTradeHeader(const records::FieldMap& f, ScheduledTradeHeader& h) {
  readTradeHeader(f, h);
  h.customerOrderNo = text(f, "客戶單號");
  h.plannedDate = date(f, "計畫日期");
  h.dueDate = date(f, "預交日期");
}

NamedValues purchaseAmounts(double lineSum, double discountRate, int taxMode) {
  const Session& s = session();
  records::TotalsInput in;
  in.lineSum = lineSum;
  in.discountRate = discountRate;
  in.taxMode = taxMode;
  in.taxRate = s.gTaxRateIn;
  in.amountFormat = s.gAmtFmt;
  // The totals come back as texts in the amount format, and readNumber turns them into numbers
  // again below. The returned columns thus carry the formatted, rounded figures and not the raw
  // results. Only the discount rate is passed through as given.
  const records::Totals t = records::RecalcTotals(in);
  return {{QStringLiteral("折扣款"), text::readNumber(t.discount)},
          {QStringLiteral("折扣率"), discountRate},
          {QStringLiteral("折讓額"), 0.0},
          {QStringLiteral("合計"), text::readNumber(t.subtotal)},
          {QStringLiteral("稅金"), text::readNumber(t.tax)},
          {QStringLiteral("總計"), text::readNumber(t.total)},
          {QStringLiteral("現款"), 0.0},
          {QStringLiteral("應款"), text::readNumber(t.receivable)}};
}

NamedValues newPurchaseHeader(const TradeHeader& h, double lineSum) {
  // One date serves all four date columns. The row holds no 編號, so the number of the new document
  // has to come from elsewhere.
  const qlonglong date = h.date;
  NamedValues row = {{QStringLiteral("廠商編號"), h.supplierCode},
                     {QStringLiteral("廠商名稱"), h.supplierName},
                     {QStringLiteral("製單員"), h.maker},
                     {QStringLiteral("匯率"), 1},
                     {QStringLiteral("日期"), date},
                     {QStringLiteral("請款日期"), date},
                     {QStringLiteral("計畫日期"), date},
                     {QStringLiteral("預交日期"), date},
                     {QStringLiteral("付款方式"), QString()},
                     {QStringLiteral("幣別"), h.currency},
                     {QStringLiteral("稅金種類"), h.taxMode}};
  // A rate of 100 means the full price, hence no discount. The amount columns share no name with
  // those above, so appending them creates no duplicates.
  const NamedValues amounts = purchaseAmounts(lineSum, 100, h.taxMode);
  row.insert(row.end(), amounts.begin(), amounts.end());
  return row;
}

void readTradeLine(const records::LineMap& lines, int row, TradeLine& l) {
  const auto cell = [&](const char* column) { return lines.text(row, QString::fromUtf8(column)); };
  const auto value = [&](const char* column) { return lines.value(row, QString::fromUtf8(column)).toDouble(); };
  // The line number is read as a double like the other figures and then cut to a whole number.
  // This function does not test for a product; readTradeLines skips such rows before calling it.
  l.lineNo = int(value("項次"));
  l.code = cell("品號");
  l.name = cell("品名");
  l.stock = value("庫存");
  l.quantity = value("數量");
  l.unit = cell("單位");
  l.price = value("單價");
  l.amount = value("小計");
  l.marks = cell("單號");
  l.note = cell("明細備註");
}

}  // namespace ganu::documents
