#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ganu/core/VoucherPosting.h"

class QDate;

// The rules of a voucher's lines apart from the grid: the totals and their difference, the completion of a new
// line from the first line, and the fixed assets a voucher's "14" lines create.

namespace ganu {
class SaveRun;
}

namespace ganu::vouchers {

// The debit total (lines whose side is exactly "借"), the credit total ("貸") and debit less credit; a line with
// any other side counts in neither. Each total is rounded to the accounting decimals, as it is shown.
struct VoucherTotals {
  double debit = 0;
  double credit = 0;
  double difference = 0;
};
VoucherTotals TotalsOf(const std::vector<VoucherEntry>& lines);

// A new line entered below the first takes line 1's summary and the other side (line 1 "借": "貸", otherwise
// "借"), whatever the account or the picker gave it; every new line gets its row number as its line number.
void CompleteNewLine(VoucherEntry& line, int row, const VoucherEntry& first);

// Whether a line's account is a fixed-asset account: its code begins with "14".
bool IsAssetAccount(const QString& code);
// The question of the fixed-asset offer for a line.
QString AssetOfferText(const VoucherEntry& line);
// The first fixed asset that voucher `number` created ("" for none).
QString AssetOfVoucher(const QString& number);

// The writer of the fixed asset a "14" line creates, inside the voucher's run, returning the asset's number. The
// fixed-asset register's folder, which owns the asset table, registers it at start-up.
using AssetRowWriter =
    std::function<QString(SaveRun& run, const QString& voucherNumber, const VoucherEntry& line, const QDate& today)>;
void setAssetRowWriter(AssetRowWriter writer);
// Inside the run: a fixed-asset row for the line (type = account name, name = summary, cost = amount, acquired
// today, "提列折舊", "平均法", created by `voucherNumber`) under the next asset number of the current ROC year,
// which is returned; written by the registered writer (none registered fails the run).
QString InsertAssetRow(SaveRun& run, const QString& voucherNumber, const VoucherEntry& line, const QDate& today);
// Inside the run of a voucher renumbered by its save: the asset rows it created name the new number.
void CarryAssetLinks(SaveRun& run, const QString& from, const QString& to);

}  // namespace ganu::vouchers
