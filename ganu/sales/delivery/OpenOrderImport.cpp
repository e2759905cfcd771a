/*
 * Lists what a customer's orders still have open, writes the link record for a line taken into a
 * note, and checks taken quantities against the stored orders. orderLinkRecord and
 * findOverDelivery share one record layout: the check splits the records by line feed and reads
 * the order and line number by position, so both must change together.
 */
#include "ganu/sales/delivery/OpenOrderImport.h"

#include <QStringList>
#include <map>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {


std::vector<OpenOrderLine> ListOpenOrderLines(const QString& customer) {
  db::Connection& orders = openConnection(&Session::gConnSubTrade);
  db::Connection& master = openConnection(&Session::gConnMaster);
  // Orders and products lie in different files, so the stock is looked up line by line below
  // instead of being joined.
  const db::Recordset rows = orders.query(
      QStringLiteral("SELECT h.編號, h.日期, d.品號, d.品名, d.單位, d.數量, d.數量 - IFNULL(d.已交量, 0), d.單價, d.小計, "
                     "h.客戶單號, d.項次 FROM 訂貨單明細 d JOIN 訂貨單 h ON h.編號 = d.編號 "
                     "WHERE h.廠商編號 = ? AND IFNULL(d.數量, 0) - IFNULL(d.已交量, 0) > 0"),
      {customer});
  std::vector<OpenOrderLine> lines;
  for (const auto& r : rows.rows()) {
    // The values fill the struct by position and must follow its field order. The amount starts as
    // the full 小計 and is replaced below: with 10 ordered, 4 open and a price of 5 it becomes 20.
    OpenOrderLine l{NzStr(r[0]), qint32(NzNum(r[1])), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), std::nullopt,
                    NzNum(r[5]), NzNum(r[6]), NzNum(r[7]), NzNum(r[8]), NzStr(r[9]), int(NzNum(r[10]))};
    // The order's tax line is no goods to deliver.
    if (!IsStockCode(l.code)) continue;
    // The amount of what is open on it.
    l.amount = takenAmount(l.open, l.price, l.ordered, l.amount);
    // IFNULL turns an unset stock into 0, so a null result can only mean that no product has the
    // code.
    const QVariant stock = master.scalar(QStringLiteral("SELECT IFNULL(庫存, 0) FROM 產品 WHERE 編號 = ?"), {l.code});
    if (!stock.isNull()) l.stock = stock.toDouble();
    lines.push_back(std::move(l));
  }
  return lines;
}

QString orderLinkRecord(const OpenOrderLine& line, const QString& orderedText, double taken) {
  return QStringList{QStringLiteral("訂單"),         line.orderNo,          line.code,
                     orderedText,                    text::numberText(line.open), text::numberText(taken),
                     line.customerOrderNo,           QString::number(line.lineNo)}
      .join(QLatin1Char('\n'));
}

// With 10 open and 4 already in the note, taking 5 fits (9), but a further 3 from the same line
// makes 12 and is reported with 1 available.
std::optional<OverDelivery> findOverDelivery(const std::vector<TakenLine>& taken,
                                             const std::vector<documents::LinkedLine>& inNote) {
  // What the note being edited takes from each order line already, by its unsaved link records.
  std::map<std::pair<QString, int>, double> claimed;
  for (const documents::LinkedLine& l : inNote) {
    const QStringList f = l.link.split(QLatin1Char('\n'));
    // Links of another kind or with fewer fields claim nothing. What counts is the line's present
    // quantity, not the one written in the record when it was taken.
    if (f.size() < 8 || f[0] != QStringLiteral("訂單")) continue;
    claimed[{text::codeKey(f[1]), text::clampToInt<int>(text::readNumber(f[7]))}] += l.quantity;
  }
  db::Connection& orders = openConnection(&Session::gConnSubTrade);
  for (const TakenLine& t : taken) {
    // The reference adds to the map itself, so later taken lines of the same order line see this
    // one; a line not claimed before starts at 0.
    double& sum = claimed[{text::codeKey(t.orderNo), t.lineNo}];
    sum += t.quantity;
    const double open = NzNum(orders.scalar(
        QStringLiteral("SELECT IFNULL(數量, 0) - IFNULL(已交量, 0) FROM 訂貨單明細 WHERE 編號 = ? AND 項次 = ? LIMIT 1"),
        {t.orderNo, t.lineNo}));
    // The small tolerance keeps rounding in sums of fractions, such as 0.1 + 0.2 against 0.3, from
    // counting as too much.
    if (sum > open + 1e-9) return OverDelivery{t.orderNo, t.lineNo, std::max(0.0, open - (sum - t.quantity))};
  }
  return std::nullopt;
}

}  // namespace ganu::sales::delivery
