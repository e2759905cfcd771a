#include "ganu/purchase/outsourcing/ReceiptWriting.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"

namespace ganu::outsourcing {

namespace {

QString receiptTable(SaveRun& run, const char* name) { return run.table(&Session::gConnSubTrade, QString::fromUtf8(name)); }

}  // namespace

void RemoveReceipt(SaveRun& run, const QString& number) {
  RepostStoredDocStock(number, Sign::Minus, QStringLiteral("委入單")).write(run);
  run.execute(QStringLiteral("DELETE FROM ") + receiptTable(run, "委入單明細") + QStringLiteral(" WHERE 編號 = ?"), {number});
  run.execute(QStringLiteral("DELETE FROM ") + receiptTable(run, "委入單") + QStringLiteral(" WHERE 編號 = ?"), {number});
}

void AppendReceiptLines(SaveRun& run, const QString& number, const std::vector<ReceiptLine>& lines, StockPlan* stock) {
  const QString table = receiptTable(run, "委入單明細");
  int lineNo = text::clampToInt<int>(
      NzNum(run.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number})));
  for (const ReceiptLine& l : lines) {
    run.execute(QStringLiteral("INSERT INTO ") + table +
                    QStringLiteral(" (編號, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, 預交日, 明細備註, 項次) "
                                   "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {number, l.code, l.name, l.spec, l.process, l.quantity, l.unit, l.price, l.amount, l.delivered,
                 qlonglong(l.due), l.note, ++lineNo});
    if (stock) PostLineStock(*stock, Sign::Plus, l.quantity, QStringLiteral("委入單"), l.code, l.name);
  }
}

void RewriteReceiptTotals(SaveRun& run, const QString& number) {
  const QString receipts = receiptTable(run, "委入單");
  const db::Recordset header = run.query(
      QStringLiteral("SELECT 折扣率, 折讓額, 現款, 稅金種類 FROM ") + receipts + QStringLiteral(" WHERE 編號 = ?"), {number});
  if (header.isEmpty()) return;
  records::TotalsInput in;
  in.lineSum = NzNum(run.scalar(QStringLiteral("SELECT TOTAL(小計) FROM ") + receiptTable(run, "委入單明細") +
                                    QStringLiteral(" WHERE 編號 = ?"),
                                {number}));
  in.discountRate = NzNum(header.value(0, 0));
  in.allowance = NzNum(header.value(0, 1));
  in.cash = NzNum(header.value(0, 2));
  in.taxMode = text::clampToInt<int>(NzNum(header.value(0, 3)));
  in.taxRate = session().gTaxRateIn;
  in.amountFormat = session().gAmtFmt;
  const records::Totals t = records::RecalcTotals(in);
  run.execute(QStringLiteral("UPDATE ") + receipts +
                  QStringLiteral(" SET 折扣款 = ?, 合計 = ?, 稅金 = ?, 總計 = ?, 應款 = ? WHERE 編號 = ?"),
              {text::readNumber(t.discount), text::readNumber(t.subtotal), text::readNumber(t.tax),
               text::readNumber(t.total), text::readNumber(t.receivable), number});
}

}  // namespace ganu::outsourcing
