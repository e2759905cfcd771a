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
  records::TotalsInput in;
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("採購單明細"));
  int lineNo = 0;
  for (const PurchaseOrderLine& l : order.lines) {
    const double amount = text::readNumber(records::lineAmount(l.quantity, l.price, s.gPriceFmt));
    in.lineSum += amount;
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
  in.discountRate = 100;
  in.taxMode = order.taxMode;
  in.taxRate = s.gTaxRateIn;
  in.amountFormat = s.gAmtFmt;
  const records::Totals t = records::RecalcTotals(in);
  const qlonglong date = order.date;
  insertRow(run, run.table(&Session::gConnSubTrade, QStringLiteral("採購單")),
            {{QStringLiteral("編號"), number},
             {QStringLiteral("廠商編號"), order.supplierCode},
             {QStringLiteral("廠商名稱"), order.supplierName},
             {QStringLiteral("製單員"), order.maker},
             {QStringLiteral("單據附註"), order.memo},
             {QStringLiteral("匯率"), 1},
             {QStringLiteral("日期"), date},
             {QStringLiteral("請款日期"), date},
             {QStringLiteral("計畫日期"), date},
             {QStringLiteral("預交日期"), date},
             {QStringLiteral("付款方式"), QString()},
             {QStringLiteral("幣別"), order.currency},
             {QStringLiteral("稅金種類"), order.taxMode},
             {QStringLiteral("Nu"), length},
             {QStringLiteral("折扣款"), text::readNumber(t.discount)},
             {QStringLiteral("折扣率"), 100},
             {QStringLiteral("折讓額"), 0},
             {QStringLiteral("合計"), text::readNumber(t.subtotal)},
             {QStringLiteral("稅金"), text::readNumber(t.tax)},
             {QStringLiteral("總計"), text::readNumber(t.total)},
             {QStringLiteral("現款"), 0},
             {QStringLiteral("應款"), text::readNumber(t.receivable)}});
  return number;
}

}  // namespace ganu::purchase::orders
