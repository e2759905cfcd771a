#include "ganu/sales/delivery/OrderDelivery.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/records/DocumentTotals.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {

const QString kNoteMark = QStringLiteral("銷");

QString noteOfLink(QString link) { return link.remove(kNoteMark); }

// The links with which a note made from the order names it in its 批轉單號: by the order's number, or by the
// customer's order number when the order has one.
QStringList orderLinks(const QString& orderNo, const QString& customerOrderNo) {
  QStringList links{QStringLiteral("訂S") + orderNo};
  if (!customerOrderNo.isEmpty()) links << QStringLiteral("訂C") + customerOrderNo;
  return links;
}

// The note the order's 批轉單號 names as its earlier conversion: "" when that number now belongs to a note that does
// not name the order (the order's note was deleted and a later note drew its number), which is not the order's
// to replace: the order then counts as never converted.
template <class Target>
QString ownEarlierNote(const QString& linkBox, const QString& orderNo, const QString& customerOrderNo, Target target) {
  const QString note = noteOfLink(linkBox);
  if (target(note, orderLinks(orderNo, customerOrderNo)) == documents::EarlierTarget::Foreign) return {};
  return note;
}

using OrderLine = StoredOrderLine;

const QString kLineQuery = QStringLiteral("SELECT 項次, 品號, 品名, 單位, 明細備註, 單號, 庫存, 數量, 單價, 小計 FROM %1 "
                                          "WHERE 編號 = ? ORDER BY 項次, rowid");

std::vector<OrderLine> linesOf(const db::Recordset& rows) {
  std::vector<OrderLine> lines;
  for (const auto& r : rows.rows())
    lines.push_back({int(NzNum(r[0])), NzStr(r[1]), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), NzStr(r[5]), NzNum(r[6]),
                     NzNum(r[7]), NzNum(r[8]), NzNum(r[9])});
  return lines;
}

std::vector<OrderLine> orderLines(SaveRun& run, const QString& orderNo) {
  return linesOf(run.query(kLineQuery.arg(run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細"))), {orderNo}));
}

// The note's line of an order line: the stored amount while the quantity is the ordered one, else the delivery
// window's quantity x price.
NoteLine noteLine(const OrderLine& l, double quantity, double stock, const QString& link) {
  NoteLine n;
  n.code = l.code;
  n.name = l.name;
  n.unit = l.unit;
  n.stock = stock;
  n.quantity = quantity;
  n.price = l.price;
  n.amount = takenAmount(quantity, l.price, l.quantity, l.amount);
  n.link = link;
  n.note = l.note;
  return n;
}

}  // namespace

std::vector<StoredOrderLine> storedOrderLines(const QString& orderNo) {
  return linesOf(openConnection(&Session::gConnSubTrade).query(kLineQuery.arg(QStringLiteral("訂貨單明細")), {orderNo}));
}

OrderDeliveryState orderDeliveryState(const QString& orderNo) {
  db::Connection& db = openConnection(&Session::gConnSubTrade);
  OrderDeliveryState state;
  const db::Recordset header =
      db.query(QStringLiteral("SELECT 批轉單號, 客戶單號 FROM 訂貨單 WHERE 編號 = ?"), {orderNo});
  if (header.isEmpty()) return state;
  state.stored = true;
  state.customerOrderNo = NzStr(header.value(0, 1));
  state.linkBox = NzStr(header.value(0, 0));
  state.earlier = ownEarlierNote(state.linkBox, orderNo, state.customerOrderNo,
                                 [](const QString& note, const QStringList& links) {
                                   return documents::earlierTarget(&Session::gConnTrade, kNoteTable,
                                                                   QStringLiteral("批轉單號"), note, links);
                                 });
  if (state.earlier.isEmpty()) state.linkBox.clear();
  const db::Recordset lines = db.query(
      QStringLiteral("SELECT IFNULL(單號, '') FROM 訂貨單明細 WHERE 編號 = ? ORDER BY 項次, rowid"), {orderNo});
  state.lines = int(lines.rows().size());
  for (const auto& r : lines.rows()) {
    const QString link = NzStr(r[0]);
    if (!link.isEmpty() && !state.lineLinks.contains(link)) state.lineLinks << link;
  }
  return state;
}

QString ConvertOrderToDelivery(const QString& orderNo, const QString& earlier, const OrderDeliveryChoice& choice) {
  std::vector<ConnectionMember> files = noteFiles();
  files.push_back(&Session::gConnSubTrade);
  return inSaveRun(&Session::gConnTrade, files, [&](SaveRun& run) {
    const QString orders = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單"));
    const db::Recordset header =
        run.query(QStringLiteral("SELECT * FROM ") + orders + QStringLiteral(" WHERE 編號 = ?"), {orderNo});
    if (header.isEmpty()) throw RuntimeError(3021, QStringLiteral("訂貨單 ") + orderNo + QStringLiteral(" 已不存在"));
    const auto value = [&](const char* column) { return header.value(0, QString::fromUtf8(column)); };
    // Checked again under the run's write lock: a second press, or another workstation, converts only once.
    const QString stored = ownEarlierNote(NzStr(value("批轉單號")), orderNo, NzStr(value("客戶單號")),
                                          [&](const QString& note, const QStringList& links) {
                                            return documents::earlierTarget(run, &Session::gConnTrade, kNoteTable,
                                                                            QStringLiteral("批轉單號"), note, links);
                                          });
    if (!text::codesEqual(stored, earlier)) throw ConvertedMeanwhile();
    const std::vector<OrderLine> lines = orderLines(run, orderNo);
    for (const OrderLine& l : lines)
      if (!l.marks.isEmpty()) throw ConvertedMeanwhile();

    const QString orderLinesTable = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細"));
    QString number = earlier;
    if (!earlier.isEmpty()) RemoveStoredNote(run, earlier);
    else number = NextNoteNumber();
    const QString reference = choice.customerOrderNo ? NzStr(value("客戶單號")) : orderNo;
    NoteContent note;
    NoteHeader& h = note.header;
    h = headerTakenFrom(header);
    h.customerCode = NzStr(value("廠商編號"));
    h.customerName = NzStr(value("廠商名稱"));
    h.sourceLink = (choice.customerOrderNo ? QStringLiteral("訂C") : QStringLiteral("訂S")) + reference;
    h.stockMode = int(NzNum(value("Ts")));
    note.takeStock = choice.takeStock;

    const QString link = choice.lineLinks ? QStringLiteral("訂") + reference : QString();
    for (const OrderLine& l : lines) {
      // Only the product lines are delivered; the tax line and lines without a product keep what they hold.
      if (!IsStockCode(l.code)) continue;
      const auto chosen = choice.quantities.find(l.lineNo);
      if (chosen == choice.quantities.end()) {
        // What a product line had delivered came from the earlier whole note alone (no line carries a mark of
        // another), which is removed or no longer stored.
        run.execute(QStringLiteral("UPDATE ") + orderLinesTable +
                        QStringLiteral(" SET 已交量 = 0 WHERE 編號 = ? AND 項次 = ?"),
                    {orderNo, l.lineNo});
        continue;
      }
      double stock = l.stock;
      if (choice.freshStock) {
        stock = NzNum(run.scalar(QStringLiteral("SELECT 庫存 FROM ") + run.table(&Session::gConnMaster, QStringLiteral("產品")) +
                                     QStringLiteral(" WHERE 編號 = ?"),
                                 {l.code}));
      }
      note.lines.push_back(noteLine(l, chosen->second, stock, link));
      const bool orderTakesStock = choice.freshStock && choice.freshStockToOrder;
      run.execute(QStringLiteral("UPDATE ") + orderLinesTable + QStringLiteral(" SET 已交量 = ?") +
                      (orderTakesStock ? QStringLiteral(", 庫存 = ?") : QString()) +
                      QStringLiteral(" WHERE 編號 = ? AND 項次 = ?"),
                  orderTakesStock ? db::Params{chosen->second, stock, orderNo, l.lineNo}
                                  : db::Params{chosen->second, orderNo, l.lineNo});
    }
    WriteNote(run, number, note);
    run.execute(QStringLiteral("UPDATE ") + orders + QStringLiteral(" SET 批轉單號 = ? WHERE 編號 = ?"),
                {QString(kNoteMark + number), orderNo});
    return number;
  });
}

}  // namespace ganu::sales::delivery
