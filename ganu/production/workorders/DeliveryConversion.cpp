/*
 * Copies a stored work order into a new delivery: header first, then its lines, then the stock
 * movement if material goes along. The caller first asks for the deliveries already linked to the
 * work order and hands that list back with the conversion. The conversion reads the list again
 * inside its save run and goes on only if both are equal. Work order, number, rows and stock all
 * pass through that one run, so they stand or fall together.
 */
#include "ganu/production/workorders/DeliveryConversion.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/LineSource.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/production/workorders/WorkOrders.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "platform/text/Numbers.h"

namespace ganu::production::workorders {

namespace {

const QString kLink = QStringLiteral("託");
const QString kDeliveries = QStringLiteral("委出單");

// Expects the delivery number as the first column and keeps the order of the rows, which matters
// because the lists are compared position by position.
QStringList linkedDeliveries(const db::Recordset& rows) {
  QStringList numbers;
  for (const auto& r : rows.rows()) numbers << NzStr(r[0]);
  return numbers;
}

// Shared by the query before the question and the one inside the run. Both need the same ORDER BY,
// or two equal sets of deliveries could compare as different. The leading blank separates the
// clause from the table name put before it.
const QString kLinkedSql = QStringLiteral(" WHERE 批轉單號 = ? ORDER BY 編號");

}  // namespace

QStringList deliveriesOfWorkOrder(const QString& workOrderNo) {
  return linkedDeliveries(openConnection(&Session::gConnSubTrade)
                              .query(QStringLiteral("SELECT 編號 FROM 委出單") + kLinkedSql, {QString(kLink + workOrderNo)}));
}

QString ConvertWorkOrderToDelivery(const QString& workOrderNo, const QString& vendorNo, const QString& vendorName,
                                   const QStringList& seen) {
  return inSaveRun(&Session::gConnSubTrade, {&Session::gConnAddDoc, &Session::gConnMaster}, [&](SaveRun& run) {
    const QString deliveries = run.table(&Session::gConnSubTrade, kDeliveries);
    const QString link = kLink + workOrderNo;
    // This comes before a number is taken or a row written. If the caller saw no delivery and D1
    // has been made since, the lists are {D1} and {} and the run stops. If the caller saw {D1} and
    // it is still the only one, a second delivery is made.
    if (linkedDeliveries(run.query(QStringLiteral("SELECT 編號 FROM ") + deliveries + kLinkedSql, {link})) != seen)
      throw purchase::outsourcing::ConvertedMeanwhile();
    // Read through the run after the check, so the copied figures are the stored ones and not
    // those of an open window. A work order deleted meanwhile ends here, before a number is taken.
    const std::optional<WorkOrder> order = readWorkOrder(run, workOrderNo);
    if (!order) throw RuntimeError(3021, QStringLiteral("託工單 ") + workOrderNo + QStringLiteral(" 已不存在"));
    const WorkOrder& o = *order;

    const int length = AutomaticDocNoLength();
    const QString number = GetNextDocNo(kDeliveries, length);
    NamedValues row = takenOverColumns(o);
    row.insert(row.end(), {{QStringLiteral("編號"), number},
                           {QStringLiteral("廠商編號"), vendorNo},
                           {QStringLiteral("廠商名稱"), vendorName},
                           {QStringLiteral("批轉單號"), link},
                           {QStringLiteral("折扣款"), storedValue(o.discount)},
                           {QStringLiteral("折讓額"), storedValue(o.allowance)},
                           {QStringLiteral("合計"), storedValue(o.subtotal)},
                           {QStringLiteral("稅金"), storedValue(o.tax)},
                           {QStringLiteral("總計"), storedValue(o.total)},
                           {QStringLiteral("現款"), storedValue(o.cash)},
                           {QStringLiteral("應款"), storedValue(o.receivable)},
                           {QStringLiteral("客戶單號"), storedText(o.customerOrderNo)},
                           {QStringLiteral("Nu"), length}});
    insertRow(run, deliveries, row);

    // Every line with a product code, the tax line too, in line order; 規格 and 加工種類 without outer blanks.
    const QString deliveryLines = run.table(&Session::gConnSubTrade, QStringLiteral("委出單明細"));
    // Collects the inserted lines for the stock posting below. A line skipped for want of a
    // product code enters neither the delivery nor this list.
    PlainLines moved;
    for (const WorkOrderLine& l : o.lines) {
      if (l.code.isEmpty()) continue;
      insertRow(run, deliveryLines,
                {{QStringLiteral("編號"), number},
                 {QStringLiteral("項次"), l.lineNo},
                 {QStringLiteral("品號"), l.code},
                 {QStringLiteral("品名"), storedText(l.name)},
                 {QStringLiteral("規格"), l.spec.trimmed()},
                 {QStringLiteral("加工種類"), l.process.trimmed()},
                 {QStringLiteral("數量"), l.quantity},
                 {QStringLiteral("單位"), storedText(l.unit)},
                 {QStringLiteral("單價"), l.price},
                 {QStringLiteral("小計"), l.amount},
                 {QStringLiteral("已交量"), l.delivered},
                 {QStringLiteral("預交日"), storedValue(l.due)},
                 {QStringLiteral("明細備註"), storedText(l.note)}});
      moved.lines.push_back({l.code, l.name, 0, l.quantity, l.unit});
    }
    // With material the delivery has taken it out of stock, as its window does when it stores such a delivery
    // (in the table's default stock mode, the lines' own products), so that its edit and delete give it back.
    if (o.withMaterial) PostGridStock(moved, Sign::Minus, kDeliveries, 0, number).write(run);
    return number;
  });
}

}  // namespace ganu::production::workorders
