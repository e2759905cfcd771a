/*
 * Holds the rules of the cash book's pages and lines without touching a window. A page's number
 * begins with its month key, and the day checks read the month from there, each building on the
 * one before: JournalPageMonth, JournalLineDay, JournalDayToStore, CheckJournalDays. The line
 * arithmetic works on plain figures and stores nothing. LoadJournalPage reads a header and its
 * lines from the tables its JournalKind names.
 */
#include "ganu/finance/cashbook/CashJournal.h"

#include <cmath>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/db/Connection.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::cashbook {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const JournalKind& receiptJournal() {
  static const JournalKind kind{QStringLiteral("frmAcDayRm"), QStringLiteral("日常帳收款管理"),
                                QStringLiteral("日常帳收款"),  QStringLiteral("日常帳收款明細"),
                                82,                            QStringLiteral("總額合："),
                                10320};
  return kind;
}

const JournalKind& paymentJournal() {
  static const JournalKind kind{QStringLiteral("frmAcDayPm"), QStringLiteral("日常帳付款管理"),
                                QStringLiteral("日常帳付款"),  QStringLiteral("日常帳付款明細"),
                                83,                            QStringLiteral("總計合："),
                                10200};
  return kind;
}

QString JournalMonthKey(const QDate& date) { return RocYm(date); }

QString NextJournalNumber(const JournalKind& kind, const QDate& today) {
  return GetNextDailyAcNo(kind.table, JournalMonthKey(today));
}

// One piece at 110.5 with a rate of 0.05 gives a tax of 5.525, rounded to 6, and a total of
// 116.025, rounded to 116.
LineFigures TaxedAtRate(double quantity, double price, double taxRate) {
  const double amount = quantity * price;
  LineFigures f;
  f.quantity = quantity;
  f.price = price;
  f.tax = text::roundHalfAway(amount * taxRate);
  f.total = text::roundHalfAway(amount * (1 + taxRate));
  return f;
}

// The same line with a typed tax of 6 comes to 111 + 6 = 117, because here the amount is rounded
// before the tax is added.
double TotalWithTypedTax(double quantity, double price, double tax) {
  return text::roundHalfAway(quantity * price) + tax;
}

// Has no lower limit; a negative day is stopped by DayStorable.
bool DayWithinMonth(double day) { return day <= 31; }

bool DayStorable(double day) { return day >= 0 && day <= 255 && day == std::floor(day); }

QDate JournalPageMonth(const QString& pageNumber) {
  const QString key = pageNumber.left(5);
  bool yearOk = false, monthOk = false;
  const int rocYear = key.left(3).toInt(&yearOk);
  const int month = key.mid(3, 2).toInt(&monthOk);
  if (key.size() != 5 || !yearOk || !monthOk || rocYear < 1) return {};
  // "11305001" gives year 113 + 1911 = 2024 and month 5, so 1 May 2024.
  return QDate(rocYear + 1911, month, 1);  // invalid for a month outside 1 to 12
}

std::optional<int> JournalLineDay(const QString& typed, const QString& pageNumber) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool plain = false;
  const int day = text.toInt(&plain);
  // A plain number is returned without an upper limit, so "45" gives 45; JournalDayToStore sets
  // the limits.
  if (plain && day >= 0) return day;
  const QStringList pieces = text.split(QLatin1Char('/'));
  const QDate month = JournalPageMonth(pageNumber);
  if (pieces.size() < 2 || pieces.size() > 3 || !month.isValid()) return std::nullopt;
  // A month and day takes the year of the page, written as dates are shown.
  const QString whole =
      pieces.size() == 3 ? text : FormatYearMonth(month).section(QLatin1Char('/'), 0, 0) + QLatin1Char('/') + text;
  const qint32 date = DateStrToLong(whole);
  // The date is a number of the form yyyymmdd: 20261218 / 100 is 202612, which must equal the
  // page's year and month, and the remainder 18 is the day.
  if (date == 0 || date / 100 != month.year() * 100 + month.month()) return std::nullopt;
  return date % 100;
}

std::optional<int> JournalDayToStore(const QString& typed, const QString& pageNumber) {
  const std::optional<int> day = JournalLineDay(typed, pageNumber);
  // The text must be the day itself: "12/18" and "018" both read as 18 but are refused, since
  // neither is written "18".
  if (!day || QString::number(*day) != typed.trimmed() || !DayWithinMonth(*day) || !DayStorable(*day))
    return std::nullopt;
  return day;
}

// A cell holding only spaces is not empty here and is refused.
void CheckJournalDays(const std::vector<QString>& typedDays, const QString& pageNumber) {
  for (const QString& typed : typedDays)
    if (!typed.isEmpty() && !JournalDayToStore(typed, pageNumber))
      throw RecordHeld(kDayRefused, kDayRefusedTitle);
}

JournalTotals SumLines(const std::vector<LineFigures>& lines) {
  JournalTotals t;
  for (const LineFigures& l : lines) {
    t.subtotal += l.quantity * l.price;
    t.tax += l.tax;
    t.total += l.total;
  }
  return t;
}

JournalPage LoadJournalPage(const JournalKind& kind, const QString& number) {
  db::Connection& db = openConnection(&Session::gConnAcct);
  JournalPage page;
  const db::Recordset head = db.query(QStringLiteral("SELECT 編號, 備註, 小計合, 稅金合, 總計合 FROM ") +
                                          db::quoteId(kind.table) + QStringLiteral(" WHERE 編號 = ?"),
                                      {number});
  if (head.isEmpty()) return page;
  page.number = head.value(0, 0).toString();
  page.note = head.value(0, 1).toString();
  // The totals are the stored ones, not summed again from the lines.
  page.totals = {text::readNumber(head.value(0, 2)), text::readNumber(head.value(0, 3)),
                 text::readNumber(head.value(0, 4))};
  const db::Recordset lines = db.query(
      QStringLiteral("SELECT 項次, 日期, 品項, 數量, 單價, 稅金, 總計, 發票號碼, 附註, 借方, 貸方 FROM ") +
          db::quoteId(kind.lineTable) + QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
      {number});
  for (int r = 0; r < lines.rowCount(); ++r) {
    const auto number = [&](int c) { return text::readNumber(lines.value(r, c)); };
    const auto text = [&](int c) { return lines.value(r, c).toString(); };
    // Cells are taken by position, so the SELECT list, these indexes and the members of
    // JournalLine must change together.
    page.lines.push_back({int(number(0)), int(number(1)), text(2), {number(3), number(4), number(5), number(6)}, text(7),
                          text(8), text(9), text(10)});
  }
  return page;
}

}  // namespace ganu::finance::cashbook
