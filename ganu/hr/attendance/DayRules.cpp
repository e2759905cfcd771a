/*
 * Sorts a date into a day class by asking in turn for a shutdown, a listed holiday and the weekly
 * rest scheme; the first that applies decides. The holiday list and the scheme travel in a
 * DayRules value loaded beforehand, while a shutdown is looked up in the payroll file for the
 * single date. The functions keep no state of their own between calls.
 */
#include "ganu/hr/attendance/DayRules.h"

#include <QApplication>
#include <QPalette>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"

namespace ganu::attendance {

DayRules LoadDayRules(db::Connection& other, const DayRules& previous) {
  DayRules rules = previous;
  // Starts the copied list afresh, so that loading again does not append to the earlier holidays.
  rules.holidayList.clear();
  const db::Recordset holidays = other.query(QStringLiteral("SELECT 日期, 名稱 FROM 特定假日 ORDER BY 日期"));
  for (int r = 0; r < holidays.rowCount(); ++r)
    rules.holidayList += NzStr(holidays.value(r, 0)) + u' ' + NzStr(holidays.value(r, 1)) + QStringLiteral("，");
  const db::Recordset scheme =
      other.query(QStringLiteral("SELECT 數值 FROM Reg WHERE 名稱 = ? ORDER BY rowid LIMIT 1"), {QStringLiteral("週休設定")});
  if (scheme.rowCount() > 0) rules.scheme = int(NzNum(scheme.value(0, 0)));
  return rules;
}

DayRules LoadDayRules(const DayRules& previous) {
  return LoadDayRules(openConnection(&Session::gConnOther), previous);
}

int weekOfMonth(const QDate& date) {
  // The 1st is in week 1; every Sunday after it, up to the date, starts the next week.
  const QDate first(date.year(), date.month(), 1);
  int week = 1;
  // Starts at the 2nd, so a 1st that is a Sunday is not counted twice: 1 September 2024 is a
  // Sunday, which leaves Saturday the 7th in week 1 and the 14th in week 2.
  for (QDate d = first.addDays(1); d <= date; d = d.addDays(1))
    if (d.dayOfWeek() == Qt::Sunday) ++week;
  return week;
}

bool IsAlternateSaturday(const QDate& date) {
  const int week = weekOfMonth(date);
  return week == 2 || week == 4;
}

DayClass weeklyClass(int scheme, const QDate& date, DayVariant variant) {
  const int day = date.dayOfWeek();
  // Scheme 5 and numbers outside 0 to 5 make Sunday a workday.
  if (day == Qt::Sunday) return scheme >= 0 && scheme <= 4 ? DayClass::RestDay : DayClass::Workday;
  if (day != Qt::Saturday) return DayClass::Workday;
  const bool alternate = IsAlternateSaturday(date);
  switch (scheme) {
    case 0:
      return DayClass::RestDay;
    case 1:
      if (variant == DayVariant::Sheet) return alternate ? DayClass::HalfDay : DayClass::Workday;
      return alternate ? DayClass::RestDay : DayClass::HalfDay;
    case 2:
      if (variant == DayVariant::Sheet) return DayClass::Workday;
      return alternate ? DayClass::RestDay : DayClass::Workday;
    case 3:
      return DayClass::HalfDay;
    default:
      return DayClass::Workday;
  }
}

std::optional<QString> holidayName(const QString& holidayList, const QDate& date) {
  const QString key = date.toString(QStringLiteral("MM/dd"));
  const qsizetype at = holidayList.indexOf(key);
  if (at < 0) return std::nullopt;
  // The key and the space after it take six characters. In "01/01 元旦，10/10 國慶日，" the key 10/10 is
  // found at 9, so the name runs from 15 to the separator at 18.
  const qsizetype start = at + 6;
  qsizetype end = holidayList.indexOf(QStringLiteral("，"), at);
  if (end < 0) end = holidayList.size();
  // A listed date without a name gives an empty string, not nullopt, so classifyDay still counts
  // it as a holiday.
  if (start >= end) return QString();
  return holidayList.mid(start, end - start);
}

QString daySettingKey(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }

bool isShutdownDay(db::Connection& payroll, const QDate& date) {
  const db::Recordset r = payroll.query(QStringLiteral("SELECT 停工 FROM 出勤設定 WHERE 日期 = ?"), {daySettingKey(date)});
  return r.rowCount() > 0 && NzNum(r.value(0, 0)) != 0;
}

DayClass classifyDay(const DayRules& rules, const QDate& date, bool shutdown) {
  if (shutdown) return DayClass::Shutdown;
  if (holidayName(rules.holidayList, date)) return DayClass::Holiday;
  return weeklyClass(rules.scheme, date, DayVariant::Sheet);
}

// Costs one query per call; classifyDay takes a shutdown flag the caller already has.
DayClass ClassifyDay(const DayRules& rules, const QDate& date) {
  return classifyDay(rules, date, isShutdownDay(openConnection(&Session::gConnPayroll), date));
}

QColor dayMark(DayClass dayClass) {
  switch (dayClass) {
    case DayClass::Shutdown:
      return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    case DayClass::Holiday:
    case DayClass::RestDay:
      return QColor(255, 0, 0);
    case DayClass::HalfDay:
      return QColor(0, 0, 255);
    case DayClass::Workday:
      break;
  }
  return QColor();
}

}  // namespace ganu::attendance
