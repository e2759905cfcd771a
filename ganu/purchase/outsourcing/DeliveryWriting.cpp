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
  records::TotalsInput in;
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("委出單明細"));
  int lineNo = 0;
  for (const OutsourcedDeliveryLine& l : delivery.lines) {
    const double amount = text::readNumber(records::lineAmount(l.quantity, l.price, s.gPriceFmt));
    in.lineSum += amount;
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
  in.discountRate = 100;
  in.taxMode = delivery.taxMode;
  in.taxRate = s.gTaxRateIn;
  in.amountFormat = s.gAmtFmt;
  const records::Totals t = records::RecalcTotals(in);
  const qlonglong date = delivery.date;
  const QString none;
  insertRow(run, run.table(&Session::gConnSubTrade, QStringLiteral("委出單")),
            {{QStringLiteral("編號"), number},
             {QStringLiteral("廠商編號"), delivery.supplierCode},
             {QStringLiteral("廠商名稱"), delivery.supplierName},
             {QStringLiteral("批轉單號"), none},
             {QStringLiteral("製單員"), delivery.maker},
             {QStringLiteral("業務員"), none},
             {QStringLiteral("部門"), none},
             {QStringLiteral("單據附註"), none},
             {QStringLiteral("折扣款"), text::readNumber(t.discount)},
             {QStringLiteral("折扣率"), 100},
             {QStringLiteral("折讓額"), 0},
             {QStringLiteral("合計"), text::readNumber(t.subtotal)},
             {QStringLiteral("稅金"), text::readNumber(t.tax)},
             {QStringLiteral("總計"), text::readNumber(t.total)},
             {QStringLiteral("現款"), 0},
             {QStringLiteral("應款"), text::readNumber(t.receivable)},
             {QStringLiteral("客戶單號"), none},
             {QStringLiteral("備註"), none},
             {QStringLiteral("匯率"), 1},
             {QStringLiteral("日期"), date},
             {QStringLiteral("請款日期"), date},
             {QStringLiteral("計畫日期"), date},
             {QStringLiteral("預交日期"), date},
             {QStringLiteral("付款方式"), none},
             {QStringLiteral("幣別"), delivery.currency},
             {QStringLiteral("帶料"), 0},
             {QStringLiteral("稅金種類"), delivery.taxMode},
             {QStringLiteral("Nu"), delivery.numberedAutomatically ? length : 0}});
  return number;
}

}  // namespace ganu::purchase::outsourcing
