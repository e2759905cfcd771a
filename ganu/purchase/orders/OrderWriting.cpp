/*
 * Stores a new purchase order inside a run that the caller has opened: it draws a number, inserts
 * the lines while summing them, then inserts the header and returns the number.
 */
#include "ganu/purchase/orders/OrderWriting.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::orders {

QString WriteNewPurchaseOrder(SaveRun& run, const PurchaseOrder& order) {
  const Session& s = session();
  const int length = AutomaticDocNoLength();
  const QString number = GetNextDocNo(QStringLiteral("採購單"), length);
  double lineSum = 0;
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("採購單明細"));
  // Lines are renumbered 1, 2, 3 in list order; a number already carried by the order's line is
  // ignored.
  int lineNo = 0;
  for (const PurchaseOrderLine& l : order.lines) {
    // The amount is worked out afresh under the session's price format, not taken from the line.
    // The same value is stored and summed, so the header's total agrees with its lines.
    const double amount = text::readNumber(records::lineAmount(l.quantity, l.price, s.gPriceFmt));
    lineSum += amount;
    insertRow(run, lineTable,
              {{QStringLiteral("編號"), number},
               {QStringLiteral("品號"), l.code},
               {QStringLiteral("品名"), l.name},
               {QStringLiteral("庫存"), l.stock},
               {QStringLiteral("數量"), l.quantity},
               {QStringLiteral("單位"), l.unit},
               {QStringLiteral("單價"), l.price},
               {QStringLiteral("小計"), amount},
               {QStringLiteral("項次"), ++lineNo}});
  }
  // Comes after the loop because the header needs the finished sum, which is 0 for an order
  // without lines.
  NamedValues row = documents::newPurchaseHeader(order, lineSum);
  row.insert(row.end(), {{QStringLiteral("編號"), number},
                         {QStringLiteral("單據附註"), order.memo},
                         {QStringLiteral("Nu"), length}});
  insertRow(run, run.table(&Session::gConnSubTrade, QStringLiteral("採購單")), row);
  return number;
}

}  // namespace ganu::purchase::orders
