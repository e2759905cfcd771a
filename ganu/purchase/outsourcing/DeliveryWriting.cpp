#include "ganu/purchase/outsourcing/DeliveryWriting.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"

namespace ganu::outsourcing {

QString WriteNewDelivery(SaveRun& run, const NewDelivery& delivery, const std::vector<NewDeliveryLine>& lines) {
  const Session& s = session();
  const int length = AutomaticDocNoLength();
  const QString number = GetNextDocNo(QStringLiteral("委出單"), length);
  records::TotalsInput in;
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("委出單明細"));
  int lineNo = 0;
  for (const NewDeliveryLine& l : lines) {
    const double amount = text::readNumber(records::lineAmount(l.quantity, l.price, s.gPriceFmt));
    in.lineSum += amount;
    run.execute(QStringLiteral("INSERT INTO ") + lineTable +
                    QStringLiteral(" (編號, 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 單號, 明細備註) "
                                   "VALUES (?,?,?,?,?,?,?,?,?,?,'',?)"),
                {number, ++lineNo, l.code, l.name, l.spec, l.process, l.quantity, l.unit, l.price, amount, l.note});
  }
  in.discountRate = 100;
  in.taxMode = delivery.taxMode;
  in.taxRate = s.gTaxRateIn;
  in.amountFormat = s.gAmtFmt;
  const records::Totals t = records::RecalcTotals(in);
  const qlonglong date = delivery.date;
  run.execute(QStringLiteral("INSERT INTO ") + run.table(&Session::gConnSubTrade, QStringLiteral("委出單")) +
                  QStringLiteral(" (編號, 廠商編號, 廠商名稱, 批轉單號, 製單員, 業務員, 部門, 單據附註, 折扣款, 折扣率, 折讓額, "
                                 "合計, 稅金, 總計, 現款, 應款, 客戶單號, 備註, 匯率, 日期, 請款日期, 計畫日期, 預交日期, "
                                 "付款方式, 幣別, 帶料, 稅金種類, Nu) VALUES "
                                 "(?,?,?,'',?,'','','',?,100,0,?,?,?,0,?,'','',1,?,?,?,?,'',?,0,?,?)"),
              {number, delivery.vendorNo, delivery.vendorName, delivery.maker, text::readNumber(t.discount),
               text::readNumber(t.subtotal), text::readNumber(t.tax), text::readNumber(t.total),
               text::readNumber(t.receivable), date, date, date, date, delivery.currency, delivery.taxMode,
               delivery.numberedAutomatically ? length : 0});
  return number;
}

}  // namespace ganu::outsourcing
