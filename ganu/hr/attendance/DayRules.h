#pragma once
#include <QColor>
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Connection.h"

// The day rules of the company's calendar: the weekly rest scheme (Reg 週休設定), the yearly holidays (特定假日) and
// the shutdown days (出勤設定.停工). Plain functions over plain values, so that the attendance sheets, the company
// calendar, the payroll run and the diary calendar classify a date the same way.

namespace ganu::attendance {

// What kind of day a date is.
enum class DayClass { Workday, HalfDay, RestDay, Holiday, Shutdown };

// The sheet variant marks the attendance sheets; the calendar variant colours the weekend cells of the calendars.
// They differ only for the alternate-Saturday schemes 1 and 2.
enum class DayVariant { Sheet, Calendar };

// What a window loads once: the holiday list as one text ("MM/DD 名稱，" per row of 特定假日 in 日期 order) and the
// weekly rest scheme (0 to 5; another stored number is kept as it is).
struct DayRules {
  QString holidayList;
  int scheme = 0;
};

// Reads 特定假日 and 週休設定 from the other-tables file. The scheme keeps `previous`'s when Reg has no 週休設定
// row; an empty value reads as 0.
DayRules LoadDayRules(db::Connection& other, const DayRules& previous = {});
// The same through the session's other-tables connection.
DayRules LoadDayRules(const DayRules& previous = {});

// The week of the month (weeks run Sunday to Saturday; the week of the 1st is week 1).
int weekOfMonth(const QDate& date);
// True in the second and fourth week of the month: on a Saturday, the month's second and fourth Saturday.
bool IsAlternateSaturday(const QDate& date);

// The class the weekly table gives a date (Monday to Friday are workdays under every scheme).
DayClass weeklyClass(int scheme, const QDate& date, DayVariant variant);

// The name of the holiday on the date's month and day: the text after the first "MM/DD " of the list up to the
// next "，"; nothing when the list does not hold the date.
std::optional<QString> holidayName(const QString& holidayList, const QDate& date);

// Whether 出勤設定 marks the date as a shutdown day (read from the payroll file, one row).
bool isShutdownDay(db::Connection& payroll, const QDate& date);

// The sheet variant: shutdown, then holiday, then the weekly table, else workday.
DayClass classifyDay(const DayRules& rules, const QDate& date, bool shutdown);
// The same reading the shutdown of the date through the session's payroll connection.
DayClass ClassifyDay(const DayRules& rules, const QDate& date);

// The mark of a class: red for rest days and holidays, blue for half days, the grey of disabled text for shutdown
// days; an invalid colour (no mark, the default black text) for workdays.
QColor dayMark(DayClass dayClass);

// The key of 出勤設定.日期 for a date ("YYYY-MM-DD 00:00:00").
QString daySettingKey(const QDate& date);

}  // namespace ganu::attendance
