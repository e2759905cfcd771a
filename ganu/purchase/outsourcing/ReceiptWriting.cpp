/*
 * Removes a stored outsourced receipt, appends lines to it and recomputes its amounts, all through
 * the SaveRun the caller passes in, so these writes belong to the caller's run. A receipt is one
 * row in 委入單 and its lines in 委入單明細, joined by 編號. Appending leaves the header amounts as they
 * were, and the totals are read back from the stored lines, so RewriteReceiptTotals has to come
 * after the last AppendReceiptLines.
 */
#include "ganu/purchase/outsourcing/ReceiptWriting.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

QString receiptTable(SaveRun& run, const char* name) { return run.table(&Session::gConnSubTrade, QString::fromUtf8(name)); }

}  // namespace

void RemoveReceipt(SaveRun& run, const QString& number) {
  // Comes before the deletes: the reversal works from the stored receipt, which is gone once its
  // rows are deleted.
  RepostStoredDocStock(number, Sign::Minus, QStringLiteral("委入單")).write(run);
  run.execute(QStringLiteral("DELETE FROM ") + receiptTable(run, "委入單明細") + QStringLiteral(" WHERE 編號 = ?"), {number});
  run.execute(QStringLiteral("DELETE FROM ") + receiptTable(run, "委入單") + QStringLiteral(" WHERE 編號 = ?"), {number});
}

void AppendReceiptLines(SaveRun& run, const QString& number, const std::vector<ReceiptLine>& lines, StockPlan* stock) {
  const QString table = receiptTable(run, "委入單明細");
  // The stored line count serves as the last 項次, so three stored lines make the first appended one
  // number 4. This relies on the stored lines being numbered from 1 without gaps.
  int lineNo = text::clampToInt<int>(
      NzNum(run.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number})));
  for (const ReceiptLine& l : lines) {
    insertRow(run, table,
              {{QStringLiteral("編號"), number},
               {QStringLiteral("品號"), l.code},
               {QStringLiteral("品名"), l.name},
               {QStringLiteral("規格"), l.spec},
               {QStringLiteral("加工種類"), l.process},
               {QStringLiteral("數量"), l.quantity},
               {QStringLiteral("單位"), l.unit},
               {QStringLiteral("單價"), l.price},
               {QStringLiteral("小計"), l.amount},
               {QStringLiteral("已交量"), l.delivered},
               {QStringLiteral("預交日"), qlonglong(l.due)},
               {QStringLiteral("明細備註"), l.note},
               {QStringLiteral("項次"), ++lineNo}});
    // The goods are only gathered in the plan here; writing it is left to the caller, and a null
    // plan leaves stock alone.
    if (stock) PostLineStock(*stock, Sign::Plus, l.quantity, QStringLiteral("委入單"), l.code, l.name);
  }
}

void RewriteReceiptTotals(SaveRun& run, const QString& number) {
  const QString receipts = receiptTable(run, "委入單");
  const db::Recordset header = run.query(
      QStringLiteral("SELECT 折扣率, 折讓額, 現款, 稅金種類 FROM ") + receipts + QStringLiteral(" WHERE 編號 = ?"), {number});
  // No such receipt: nothing is computed or written.
  if (header.isEmpty()) return;
  records::TotalsInput in;
  // TOTAL gives 0 for a receipt without lines, where SUM would give null.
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

}  // namespace ganu::purchase::outsourcing
