/*
 * Puts a customer's delivered lines beside what was invoiced to that customer, so that chosen
 * lines can become an invoice. Deliveries and invoices are read through different connections, so
 * no query joins them: their totals are summed apart and meet in the listing's open figures. The
 * year's figures cover one product across all partners, and the conversion to invoice lines does
 * not touch the database.
 */
#include "ganu/finance/invoices/DeliveryInvoicing.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::invoices {

namespace {

double sumOf(const db::Recordset& r) { return r.isEmpty() ? 0 : text::readNumber(r.value(0, 0)); }

qint32 dateOf(const QVariant& v) { return text::clampToInt<qint32>(text::readNumber(v)); }

}  // namespace

DeliveryListing ListCustomerDeliveries(const QString& customer, qint32 from, qint32 to, const QString& product,
                                       bool withYear) {
  DeliveryListing listing;
  // An empty product switches the ?4 condition off. The order keeps the lines of one delivery
  // together, which the firstOfDelivery test below relies on.
  const db::Recordset r = openConnection(&Session::gConnTrade)
                              .query(QStringLiteral(
                                         "SELECT h.日期, h.編號, h.發票號碼, h.發票日期, d.品號, d.品名, d.單位, d.數量, d.單價, d.小計 "
                                         "FROM 出貨單 h JOIN 出貨單明細 d ON d.編號 = h.編號 "
                                         "WHERE h.日期 BETWEEN ?1 AND ?2 AND h.廠商編號 = ?3 AND (?4 = '' OR d.品號 = ?4) "
                                         "ORDER BY h.日期, h.編號, d.項次"),
                                     {from, to, customer, product});
  QString previous;
  for (int i = 0; i < r.rowCount(); ++i) {
    DeliveryLine l;
    l.date = dateOf(r.value(i, 0));
    l.deliveryNo = NzStr(r.value(i, 1));
    l.invoiceNo = NzStr(r.value(i, 2));
    l.invoiceDate = dateOf(r.value(i, 3));
    l.code = NzStr(r.value(i, 4));
    l.name = NzStr(r.value(i, 5));
    l.unit = NzStr(r.value(i, 6));
    l.quantity = text::readNumber(r.value(i, 7));
    l.price = text::readNumber(r.value(i, 8));
    l.amount = text::readNumber(r.value(i, 9));
    // The i == 0 test marks the first row even when its delivery number is empty and so equals the
    // initial previous.
    l.firstOfDelivery = i == 0 || l.deliveryNo != previous;
    previous = l.deliveryNo;
    listing.deliveredQuantity += l.quantity;
    listing.deliveredAmount += l.amount;
    listing.lines.push_back(std::move(l));
  }
  // Invoices are matched by their own date, not through the listed deliveries, so the open figures
  // turn negative when more was invoiced than delivered in the period.
  const db::Recordset invoiced = openConnection(&Session::gConnStmt)
                                     .query(QStringLiteral(
                                                "SELECT IFNULL(SUM(d.數量), 0), IFNULL(SUM(d.金額), 0) FROM 發票單 h "
                                                "JOIN 發票單明細 d ON d.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2 "
                                                "AND h.廠商編號 = ?3 AND (?4 = '' OR d.品號 = ?4) AND IFNULL(h.作廢, 0) = 0"),
                                            {from, to, customer, product});
  listing.invoicedQuantity = text::readNumber(invoiced.value(0, 0));
  listing.invoicedAmount = text::readNumber(invoiced.value(0, 1));
  // Date numbers are yyyymmdd: 20240115 / 10000 gives 2024. A period running into the next year
  // takes the year it starts in.
  if (withYear && !product.isEmpty()) listing.year = YearFigures(product, from / 10000);
  return listing;
}

YearQuantities YearFigures(const QString& product, int year) {
  const qint32 first = year * 10000 + 101;
  const qint32 last = year * 10000 + 1231;
  db::Connection& trade = openConnection(&Session::gConnTrade);
  // Table names cannot be bound as parameters, so they go into the text, from the literals below.
  // Rows whose 狀況 is 0 or null are left out.
  const auto moved = [&](const char* header, const char* lines) {
    return sumOf(trade.query(QStringLiteral("SELECT IFNULL(SUM(d.數量), 0) FROM %1 h JOIN %2 d ON d.編號 = h.編號 "
                                            "WHERE d.品號 = ? AND h.日期 BETWEEN ? AND ? AND IFNULL(h.狀況, 0) <> 0")
                                 .arg(QString::fromUtf8(header), QString::fromUtf8(lines)),
                             {product, first, last}));
  };
  YearQuantities y;
  y.purchased = moved("進貨單", "進貨單明細") - moved("進退單", "進退單明細");
  y.invoiced = sumOf(openConnection(&Session::gConnStmt)
                         .query(QStringLiteral("SELECT IFNULL(SUM(d.數量), 0) FROM 發票單 h JOIN 發票單明細 d ON d.編號 = h.編號 "
                                               "WHERE d.品號 = ? AND h.日期 BETWEEN ? AND ? AND IFNULL(h.作廢, 0) = 0"),
                                {product, first, last}));
  return y;
}

// Amounts are carried over, not recomputed from price and quantity. Three lines with firstLineNo 4
// are numbered 4, 5 and 6.
std::vector<documents::InvoiceLine> invoiceLinesOf(const std::vector<DeliveryLine>& chosen, int firstLineNo) {
  std::vector<documents::InvoiceLine> lines;
  int n = firstLineNo;
  for (const DeliveryLine& l : chosen)
    lines.push_back({.lineNo = n++, .code = l.code, .name = l.name, .quantity = l.quantity, .unit = l.unit,
                     .price = l.price, .amount = l.amount});
  return lines;
}

}  // namespace ganu::finance::invoices
