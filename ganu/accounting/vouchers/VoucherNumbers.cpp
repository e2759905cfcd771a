/*
 * Draws voucher numbers from dates and reads the date back out of a number, which lets
 * NumberForDate tell whether a number still matches its voucher's date; two entry settings are
 * read here as numbers too.
 */
#include "ganu/accounting/vouchers/VoucherNumbers.h"

#include "ganu/core/DocNumbering.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::vouchers {

QString VoucherPrefix(const QDate& date) { return RocYmd(date); }

QDate DateOfVoucherNumber(const QString& number) {
  if (number.size() < 7) return {};
  // The bound of 127 keeps out full-width and other non-ASCII digits, which isDigit alone would
  // accept: "1141215" passes, the same digits typed full-width give an invalid date.
  for (int i = 0; i < 7; ++i)
    if (!number[i].isDigit() || number[i].unicode() > 127) return {};
  return text::rocDate(number.left(3).toInt(), number.mid(3, 2).toInt(), number.mid(5, 2).toInt());
}

QString NextVoucherNo(const QDate& date) { return GetNextVoucherNo(QStringLiteral("傳票"), VoucherPrefix(date)); }

QString NumberForDate(const QString& number, const QDate& voucherDate) {
  if (!voucherDate.isValid() || DateOfVoucherNumber(number) == voucherDate) return number;
  return NextVoucherNo(voucherDate);
}

namespace {
double setting(const char* key) {
  return ::text::readNumber(platform::GetSetting(QStringLiteral("AccSet"), QString::fromUtf8(key), QStringLiteral("0")));
}
}  // namespace

bool RenumberOnSave() { return setting("CkNum") == 1; }
bool QuickAccountPicker() { return setting("CInputKg") != 0; }

}  // namespace ganu::vouchers
