#include "ganu/core/DocNumbering.h"
#include "platform/errors/ErrorText.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "ganu/core/Databases.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu {

namespace {

using db::quoteId;

// The value of the leading digits of a serial; no digits read as 0. A run of digits too long for the type keeps
// the value of the digits read so far instead of overflowing.
qint64 serialValue(QStringView serial) {
  qint64 value = 0;
  for (QChar c : serial) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    if (value > (std::numeric_limits<qint64>::max() - 9) / 10) break;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

// A serial padded with zeros to a width of 1 to 9; any other width leaves it unpadded. Never cut.
QString padded(qint64 serial, int width) {
  const QString digits = QString::number(serial);
  if (width < 1 || width > 9) return digits;
  return digits.rightJustified(width, QLatin1Char('0'));
}

QString lastChars(const QString& text, int count) { return count <= 0 ? QString() : text.right(count); }

// The greatest 編號 of a table under an optional condition, or no value.
std::optional<QString> greatestNumber(db::Connection& db, const QString& table, const QString& condition = {},
                                      const db::Params& params = {}) {
  QString sql = QStringLiteral("SELECT 編號 FROM ") + quoteId(table);
  if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
  sql += QStringLiteral(" ORDER BY 編號 DESC LIMIT 1");
  const QVariant top = db.scalar(sql, params);
  if (top.isNull()) return std::nullopt;
  return top.toString();
}

QString nextDocNo(const QString& table, int nu, const QString& prefix, int width, const DocNoTaken& alsoTaken) {
  db::Connection& db = docTableDb(table);
  const auto greatest = greatestNumber(db, table, QStringLiteral("Nu = ?"), {nu});
  // No number of this length tag yet, or one under another prefix (the first document of a new day): serial 1.
  qint64 serial = 1;
  if (greatest && greatest->size() == prefix.size() + std::max(width, 0) &&
      text::codesEqual(QStringView(*greatest).left(prefix.size()), prefix))
    serial = serialValue(lastChars(*greatest, width)) + 1;
  // The sequence reads only its own length tag, so a number typed by hand, or made under another width, may hold
  // the next one: every taken number is passed over, also past the serial's width.
  db::Statement stored = db.prepare(QStringLiteral("SELECT 1 FROM ") + quoteId(table) + QStringLiteral(" WHERE 編號 = ? LIMIT 1"));
  const auto taken = [&](const QString& number) {
    stored.reset();
    stored.bind(1, number);
    return stored.step() || (alsoTaken && alsoTaken(number));
  };
  QString number = prefix + padded(serial, width);
  while (taken(number)) number = prefix + padded(++serial, width);
  return number;
}

// Continues from the greatest number that begins with the prefix.
QString nextUnderPrefix(ConnectionMember member, const QString& table, const QString& prefix, int width) {
  const auto greatest = greatestNumber(openConnection(member), table, QStringLiteral("編號 LIKE ? ESCAPE '\\'"),
                                       {LikeStartsWithPattern(prefix)});
  if (greatest) return prefix + padded(serialValue(lastChars(*greatest, width)) + 1, width);
  return prefix + padded(1, width);
}

// Continues from the greatest number of the whole table only when it carries today's prefix.
QString nextAfterToday(const std::optional<QString>& greatest, int width) {
  const QString prefix = RocYmd(platform::clock().today());
  if (greatest && greatest->left(7) == prefix)
    return prefix + padded(serialValue(lastChars(*greatest, width)) + 1, width);
  return prefix + padded(1, width);
}

QString nextOfToday(ConnectionMember member, const QString& table, int width) {
  return nextAfterToday(greatestNumber(openConnection(member), table), width);
}

QString nextCode(ConnectionMember member, const QString& table, const QString& prefix, int width,
                 bool sameLengthOnly) {
  QString next;
  // A file another workstation holds past the busy wait is the caller's to say, once: a new record whose number
  // could not be read is not begun.
  platform::readSayingFailures([&] {
    QString condition = QStringLiteral("編號 LIKE ? ESCAPE '\\'");
    db::Params params{LikeStartsWithPattern(prefix)};
    if (sameLengthOnly) {
      condition += QStringLiteral(" AND length(編號) = ?");
      params.push_back(prefix.size() + width);
    }
    const auto greatest = greatestNumber(openConnection(member), table, condition, params);
    if (!greatest) {
      next = prefix + padded(1, width);
      return;
    }
    const QString serial = greatest->mid(prefix.size());
    next = prefix + padded(serial.isEmpty() ? 1 : serialValue(serial) + 1, width);
  }, [](const std::exception& e) {
    if (!dynamic_cast<const db::Error*>(&e)) throw;  // none of the database's: the caller's
    platform::showError(e);
  });
  return next;
}

}  // namespace

int AutomaticDocNoLength() {
  const Session& s = session();
  return int(s.gDocNoPrefix.size()) + text::clampToInt<int>(text::roundHalfAway(text::readNumber(s.gDocNoDigits)));
}

QString GetNextDocNo(const QString& table, int nu, const DocNoTaken& alsoTaken) {
  const Session& s = session();
  const int digits = text::clampToInt<int>(text::roundHalfAway(text::readNumber(s.gDocNoDigits)));
  return nextDocNo(table, nu, s.gDocNoPrefix, digits, alsoTaken);
}

QString GetNextDocNoWithPrefix(const QString& table, const QString& prefix, int width) {
  return nextDocNo(table, static_cast<int>(prefix.size()) + width, prefix, width, {});
}

QString RocYear(const QDate& date) {
  return text::rocYearText(date, 3);
}

QString RocYm(const QDate& date) {
  return RocYear(date) + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
}

QString RocYmd(const QDate& date) {
  return RocYm(date) + QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString GetNextVoucherNo(const QString&, const QString& prefix) {
  return nextUnderPrefix(&Session::gConnAcct, QStringLiteral("傳票"), prefix, 4);
}

namespace {

// The next number under a prefix whose serials compare as numbers, so that a day past 9999 documents still counts
// on from the highest one (10000, 10001 ...) rather than from the greatest text.
// `scalar` runs the query on the connection (or in the run) the caller reads through; `table` comes quoted.
template <typename Scalar>
QString nextNumericUnder(Scalar&& scalar, const QString& table, const QString& prefix, int width) {
  const QVariant top = scalar(QStringLiteral("SELECT MAX(CAST(substr(編號, ?) AS INTEGER)) FROM ") + table +
                                  QStringLiteral(" WHERE 編號 LIKE ? ESCAPE '\\'"),
                              db::Params{qint64(prefix.size()) + 1, LikeStartsWithPattern(prefix)});
  return prefix + padded(top.isNull() ? 1 : top.toLongLong() + 1, width);
}

QString nextNumericUnderPrefix(ConnectionMember member, const QString& table, const QString& prefix, int width) {
  db::Connection& db = openConnection(member);
  return nextNumericUnder([&](const QString& sql, const db::Params& params) { return db.scalar(sql, params); }, table,
                          prefix, width);
}

}  // namespace

QString GetNextWorkOrderNo(const QString&, const QString& prefix) {
  return nextNumericUnderPrefix(&Session::gConnProd, QStringLiteral("製令單"), prefix, 4);
}

QString GetNextAssemblyNo(const QString&, const QString& prefix) {
  return nextNumericUnderPrefix(&Session::gConnTrade, QStringLiteral("組拆單"), prefix, 4);
}

QString GetNextDailyAcNo(const QString& table, const QString& prefix) {
  // Compared as numbers: a month's thousandth journal page (serial 1000) is followed by 1001, not by 1000 again.
  return nextNumericUnderPrefix(&Session::gConnAcct, quoteId(table), prefix, 3);
}

QString GetNextAddlDocNo(const QString& table, const QString& prefix) {
  // Compared as numbers: a day's thousandth note (serial 1000) is followed by 1001, not by 1000 again.
  return nextNumericUnderPrefix(&Session::gConnAddDoc, quoteId(table), prefix, 3);
}

QString GetNextYearSerialNo(const QString& table, const QString& yyy) {
  const QString thisYear = RocYear(platform::clock().today());
  const auto greatest = greatestNumber(openConnection(&Session::gConnAcct), table,
                                       QStringLiteral("substr(編號, 1, 3) = ?"), {yyy});
  // The serial runs to 99999, as far as its five digits reach.
  if (greatest && greatest->startsWith(thisYear))
    return greatest->left(3) + padded(serialValue(lastChars(*greatest, 5)) + 1, 5);
  return thisYear + padded(1, 5);
}

QString GetNextOdDocNo(const QString& table) { return nextOfToday(&Session::gConnSubTrade, table, 3); }

QString GetNextOtDocNo(const QString& table) { return nextOfToday(&Session::gConnOther, table, 3); }

// Bank rows, cheques and transfers are drawn by many writers a day: the day's serials compare as numbers, so the
// thousandth of a day (11301151000, which sorts below 1130115999 as text) is followed by 11301151001.
QString GetNextCkDocNo(const QString& table) {
  return nextNumericUnderPrefix(&Session::gConnStmt, quoteId(table), RocYmd(platform::clock().today()), 3);
}

QString GetNextCkDocNoInRun(SaveRun& run, const QString& table) {
  return nextNumericUnder([&](const QString& sql, const db::Params& params) { return run.scalar(sql, params); },
                          run.table(&Session::gConnStmt, table), RocYmd(platform::clock().today()), 3);
}

QString GetNextOutsourceChangeNo() {
  return nextOfToday(&Session::gConnSubTrade, QStringLiteral("委入製程異動"), 4);
}

QString GetNextCode(const QString& table, const QString& prefix, int width) {
  return nextCode(&Session::gConnMaster, table, prefix, width, true);
}

QString GetNextCodeA(const QString& table, const QString& prefix, int width) {
  return nextCode(&Session::gConnCompany, table, prefix, width, false);
}

}  // namespace ganu
