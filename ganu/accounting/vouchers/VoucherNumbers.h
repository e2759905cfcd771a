#pragma once
#include <QDate>
#include <QString>

// Voucher numbers: eleven characters, the ROC date on which the number was drawn (year in three digits, month,
// day) and a four-digit serial of that day from "0001". The ROC year is used whatever the date display mode.

namespace ganu::vouchers {

// The seven-character prefix of a date: "1141215" for 15 December 2025, "0990301" for 1 March 2010.
QString VoucherPrefix(const QDate& date);
// The date a number was drawn on (its first seven characters); an invalid date when they hold none.
QDate DateOfVoucherNumber(const QString& number);
// The next number for the prefix of `date`, read from the stored vouchers: the greatest number of the prefix
// plus one, "0001" for the first (a gap left by a deleted voucher is not filled).
QString NextVoucherNo(const QDate& date);
// The number a voucher is saved under when the renumber-on-save setting is on: its own number while the date it
// holds is the voucher's date, otherwise the next number of the voucher's date. A voucher without a valid date
// keeps its number.
QString NumberForDate(const QString& number, const QDate& voucherDate);

// The voucher entry settings (AccSet): CkNum "1" renumbers at save; CInputKg other than 0 picks accounts with
// the quick picker. Read as numbers; text that is no number counts as 0.
bool RenumberOnSave();
bool QuickAccountPicker();

}  // namespace ganu::vouchers
