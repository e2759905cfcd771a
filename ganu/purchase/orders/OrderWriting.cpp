#include "ganu/purchase/orders/OrderWriting.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"

namespace ganu::purchaseorders {

QString WriteNewPurchaseOrder(SaveRun& run, const NewOrder& order, const std::vector<NewOrderLine>& lines) {
  const Session& s = session();
  const int length = AutomaticDocNoLength();
  const QString number = GetNextDocNo(QStringLiteral("採購單"), length);
  records::TotalsInput in;
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("採購單明細"));
  int lineNo = 0;
  for (const NewOrderLine& l : lines) {
    const double amount = text::readNumber(records::lineAmount(l.quantity, l.price, s.gPriceFmt));
    in.lineSum += amount;
    run.execute(QStringLiteral("INSERT INTO ") + lineTable +
                    QStringLiteral(" (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次) VALUES (?,?,?,?,?,?,?,?,?)"),
                {number, l.code, l.name, l.stock, l.quantity, l.unit, l.price, amount, ++lineNo});
  }
  in.discountRate = 100;
  in.taxMode = order.taxMode;
  in.taxRate = s.gTaxRateIn;
  in.amountFormat = s.gAmtFmt;
  const records::Totals t = records::RecalcTotals(in);
  const qlonglong date = order.date;
  run.execute(QStringLiteral("INSERT INTO ") + run.table(&Session::gConnSubTrade, QStringLiteral("採購單")) +
                  QStringLiteral(" (編號, 廠商編號, 廠商名稱, 製單員, 單據附註, 匯率, 日期, 請款日期, 計畫日期, 預交日期, 付款方式, "
                                 "幣別, 稅金種類, Nu, 折扣款, 折扣率, 折讓額, 合計, 稅金, 總計, 現款, 應款) VALUES "
                                 "(?,?,?,?,?,1,?,?,?,?,'',?,?,?,?,100,0,?,?,?,0,?)"),
              {number, order.vendorNo, order.vendorName, order.maker, order.note, date, date, date, date, order.currency,
               order.taxMode, length, text::readNumber(t.discount), text::readNumber(t.subtotal),
               text::readNumber(t.tax), text::readNumber(t.total), text::readNumber(t.receivable)});
  return number;
}

}  // namespace ganu::purchaseorders
