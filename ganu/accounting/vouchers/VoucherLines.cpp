/*
 * Holds the rules for voucher lines: their totals, the defaults of a new line, and the link
 * between a voucher and the fixed assets entered from it. Creating an asset goes through a writer
 * function that other code must install first.
 */
#include "ganu/accounting/vouchers/VoucherLines.h"

#include <QDate>

#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/text/Numbers.h"

namespace ganu::vouchers {

VoucherTotals TotalsOf(const std::vector<VoucherEntry>& lines) {
  double debit = 0;
  double credit = 0;
  for (const VoucherEntry& l : lines) {
    // A line whose side is neither 借 nor 貸 counts in neither total.
    if (l.side == QStringLiteral("借")) debit += l.amount;
    if (l.side == QStringLiteral("貸")) credit += l.amount;
  }
  const int decimals = AccountingDecimals();
  VoucherTotals t;
  t.debit = text::roundHalfAway(debit, decimals);
  t.credit = text::roundHalfAway(credit, decimals);
  // Taken from the rounded totals, so it agrees with the two figures beside it. With no decimals,
  // 100.5 and 100.4 become 101 and 100, a difference of 1, though the raw sums differ by 0.1.
  t.difference = text::roundHalfAway(t.debit - t.credit, decimals);
  return t;
}

void CompleteNewLine(VoucherEntry& line, int row, const VoucherEntry& first) {
  if (row > 1) {
    line.summary = first.summary;
    // Every later row takes the side opposite the first row, not the row above, so rows 2 and 3
    // get the same side. Row 1 keeps its own side and summary.
    line.side = first.side == QStringLiteral("借") ? QStringLiteral("貸") : QStringLiteral("借");
  }
  line.item = row;
}

bool IsAssetAccount(const QString& code) { return code.startsWith(QStringLiteral("14")); }

QString AssetOfferText(const VoucherEntry& line) {
  return line.accountCode + QLatin1Char(' ') + line.accountName + QLatin1Char(' ') +
         QStringLiteral("為固定資產科目，請問是否自動加入固定資產資料庫？");
}

QString AssetOfVoucher(const QString& number) {
  // Several assets may name the same voucher; the lowest rowid decides which one is returned.
  return openConnection(&Session::gConnAcct)
      .scalar(QStringLiteral("SELECT 編號 FROM 固定資產 WHERE 建立傳票 = ? ORDER BY rowid LIMIT 1"), {number})
      .toString();
}

namespace {
AssetRowWriter& assetRowWriter() {
  // Starts empty and is built on first use, so a writer can be installed even during static
  // initialization.
  static AssetRowWriter writer;
  return writer;
}
}  // namespace

void setAssetRowWriter(AssetRowWriter writer) { assetRowWriter() = std::move(writer); }

QString InsertAssetRow(SaveRun& run, const QString& voucherNumber, const VoucherEntry& line, const QDate& today) {
  // Fails before anything is written when no writer is installed.
  if (!assetRowWriter()) throw RuntimeError(5, QStringLiteral("固定資產資料庫無法寫入"));
  return assetRowWriter()(run, voucherNumber, line, today);
}

void CarryAssetLinks(SaveRun& run, const QString& from, const QString& to) {
  if (from == to) return;
  // Moves every asset linked to the old number, not just the one AssetOfVoucher finds. The new
  // number is bound first, as SET precedes WHERE.
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnAcct, QStringLiteral("固定資產")) +
                  QStringLiteral(" SET 建立傳票 = ? WHERE 建立傳票 = ?"),
              {to, from});
}

}  // namespace ganu::vouchers
