/*
 * Reads a customer's delivered lines for import into a sales return and checks that quantities
 * taken from them do not exceed what was delivered. Both functions query the trade database
 * directly and keep no state between calls. The stock figure comes from the master database
 * through a second connection.
 */
#include "ganu/sales/returns/DeliveryImport.h"

#include <map>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/text/CodeKey.h"

namespace ganu::sales::returns {

std::vector<DeliveredLine> ListDeliveredLines(const QString& customer, qint32 from, qint32 to,
                                              const QString& numberPart, bool withStock) {
  db::Connection& trade = openConnection(&Session::gConnTrade);
  // The order must match the question marks in the statement: the two dates, the customer, then
  // the optional number pattern appended below.
  db::Params params = {from, to, customer};
  QString filter;
  if (!numberPart.isEmpty()) {
    filter = QStringLiteral(" AND h.編號 LIKE ? ESCAPE '\\'");
    params.push_back(LikeContainsPattern(numberPart));
  }
  const db::Recordset rows = trade.query(
      QStringLiteral("SELECT h.編號, h.日期, d.品號, d.品名, d.單位, d.數量, d.單價, d.小計, d.單號, d.項次 "
                     "FROM 出貨單明細 d JOIN 出貨單 h ON h.編號 = d.編號 "
                     "WHERE h.日期 BETWEEN ? AND ? AND h.廠商編號 = ?") +
          filter + QStringLiteral(" ORDER BY h.日期 DESC, h.編號, d.項次"),
      params);
  std::vector<DeliveredLine> lines;
  for (const auto& r : rows.rows()) {
    // The indexes follow the SELECT list, so a column added there shifts them. The stock is left
    // empty between unit and quantity.
    DeliveredLine l{NzStr(r[0]), qint32(NzNum(r[1])), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), std::nullopt,
                    NzNum(r[5]), NzNum(r[6]), NzNum(r[7]), NzStr(r[8]), int(NzNum(r[9]))};
    if (withStock) {
      const QVariant stock = openConnection(&Session::gConnMaster)
                                 .scalar(QStringLiteral("SELECT IFNULL(庫存, 0) FROM 產品 WHERE 編號 = ?"), {l.code});
      // A product with a null 庫存 counts as 0 through IFNULL, whereas an unknown code yields null
      // and leaves the stock empty.
      if (!stock.isNull()) l.stock = stock.toDouble();
    }
    lines.push_back(std::move(l));
  }
  return lines;
}

// Adds up claims per delivery and product while walking through the taken lines. Example: 10
// delivered, 4 in stored returns, 3 in this return, and two lines of 2 taken. The first gives 9
// and passes; the second gives 11 and is reported with 9 already returned.
std::optional<OverReturn> findOverReturn(const std::vector<ReturnedQuantity>& taken,
                                         const std::vector<ReturnedQuantity>& inReturn, const QString& returnNo) {
  db::Connection& trade = openConnection(&Session::gConnTrade);
  using Key = std::pair<QString, QString>;
  const auto key = [](const ReturnedQuantity& q) { return Key{text::codeKey(q.deliveryNo), text::codeKey(q.code)}; };
  std::map<Key, double> claimed;
  for (const ReturnedQuantity& q : inReturn) claimed[key(q)] += q.quantity;
  std::map<Key, double> stored;
  for (const ReturnedQuantity& t : taken) {
    const Key k = key(t);
    // Stored returns are summed once per key. The return being edited is excluded, because its
    // lines already count through inReturn.
    if (!stored.count(k))
      stored[k] = NzNum(trade.scalar(QStringLiteral("SELECT IFNULL(SUM(數量), 0) FROM 銷退單明細 WHERE 單號 = ? AND 品號 = ? "
                                                    "AND 編號 <> ?"),
                                     {t.deliveryNo, t.code, returnNo}));
    const double before = stored[k] + claimed[k];
    claimed[k] += t.quantity;
    const double delivered = NzNum(trade.scalar(
        QStringLiteral("SELECT IFNULL(SUM(數量), 0) FROM 出貨單明細 WHERE 編號 = ? AND 品號 = ?"), {t.deliveryNo, t.code}));
    // The small margin absorbs binary rounding: 0.1 + 0.2 comes out slightly above 0.3 and would
    // otherwise be refused.
    if (before + t.quantity > delivered + 1e-9) return OverReturn{t.deliveryNo, t.code, delivered, before};
  }
  return std::nullopt;
}

}  // namespace ganu::sales::returns
