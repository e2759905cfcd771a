/*
 * Writes a new delivery through the caller's run: it draws a number, inserts the lines while
 * adding up their amounts, and inserts the header last because its amounts need that sum. The
 * number ties the lines to the header and goes back to the caller.
 */
#include "ganu/purchase/outsourcing/DeliveryWriting.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

QString WriteNewDelivery(SaveRun& run, const OutsourcedDelivery& delivery) {
  const Session& s = session();
  const int length = AutomaticDocNoLength();
  const QString number = GetNextDocNo(QStringLiteral("委出單"), length);
  double lineSum = 0;
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("委出單明細"));
  int lineNo = 0;
  for (const OutsourcedDeliveryLine& l : delivery.lines) {
    // The amount is rounded through its formatted text before it is summed, so the header agrees
    // with the stored lines. With a two-decimal format, 3 x 0.333 = 0.999 is stored and added as
    // 1.00.
    const double amount = text::readNumber(records::lineAmount(l.quantity, l.price, s.gPriceFmt));
    lineSum += amount;
    insertRow(run, lineTable,
              {{QStringLiteral("編號"), number},
               {QStringLiteral("項次"), ++lineNo},
               {QStringLiteral("品號"), l.code},
               {QStringLiteral("品名"), l.name},
               {QStringLiteral("規格"), l.spec},
               {QStringLiteral("加工種類"), l.process},
               {QStringLiteral("數量"), l.quantity},
               {QStringLiteral("單位"), l.unit},
               {QStringLiteral("單價"), l.price},
               {QStringLiteral("小計"), amount},
               {QStringLiteral("單號"), QString()},
               {QStringLiteral("明細備註"), l.note}});
  }
  const QString none;
  NamedValues row = documents::newPurchaseHeader(delivery, lineSum);
  // These fields start blank whatever the passed record holds, including its link, note and
  // withMaterial. The number is drawn automatically in either case; numberedAutomatically decides
  // only whether Nu keeps its length or 0.
  row.insert(row.end(), {{QStringLiteral("編號"), number},
                         {QStringLiteral("批轉單號"), none},
                         {QStringLiteral("業務員"), none},
                         {QStringLiteral("部門"), none},
                         {QStringLiteral("單據附註"), none},
                         {QStringLiteral("客戶單號"), none},
                         {QStringLiteral("備註"), none},
                         {QStringLiteral("帶料"), 0},
                         {QStringLiteral("Nu"), delivery.numberedAutomatically ? length : 0}});
  insertRow(run, run.table(&Session::gConnSubTrade, QStringLiteral("委出單")), row);
  return number;
}

}  // namespace ganu::purchase::outsourcing
