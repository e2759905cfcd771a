#pragma once
// The diary calendar's notes (table 行事曆 of the other-tables file) and the day marks it shows: a fortnight of
// fourteen days from a Monday, the company holidays (特定假日) and the weekly-rest rule (Reg "週休設定").
// 日期 holds the day, the line's time of day and, in its seconds, the line's number within the day, so lines of
// one day never share a key; a day with more than 59 lines carries the further count after a decimal point.
#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ganu::admin::settings {

struct DiaryLine {
  QString time;  // "HH:MM" in the time format; empty in the general format
  QString note;
};

// The weekday caption of box k: "星期一" .. "星期日" for 0 to 6 and again for 7 to 13.
QString weekdayCaption(int box);

// The Monday of the week that holds `date`, and the box (0 Monday .. 6 Sunday) of `date` in it.
QDate fortnightStart(const QDate& date);
int baseBox(const QDate& date);

// The stored lines of the day, in the order they were saved.
std::vector<DiaryLine> loadDayNotes(const QDate& day);

using Fortnight = std::array<std::vector<DiaryLine>, 14>;

// A line the save cannot store: its day and line (from 1) and why.
class DiaryLineError : public std::runtime_error {
 public:
  DiaryLineError(const QDate& day, int line, const QString& reason);
  QDate day;
  int line;
  QString reason;
};

// Replaces the notes of the fourteen days from `monday` by the boxes' lines in one run: a line whose first
// column is empty (the note in the general format, the time in the time format) is left out; the general format
// stamps each line with `now`'s hours and minutes. Every line is checked before anything is written: a time that
// is no "HH:MM" throws DiaryLineError and nothing changes.
void saveFortnight(const QDate& monday, const Fortnight& boxes, bool timeFormat, const QTime& now);

// The time of a time-format line as the after-edit rule leaves it: empty gives `now`; hours above 23 become 23 and
// minutes above 59 become 59; nothing when the text has no ":".
std::optional<QString> heldTime(const QString& typed, const QTime& now);

// The holidays ("MM/DD" and name, in 日期 order) and the weekly-rest rule (0 to 5; nothing when Reg has no row).
struct DiaryMarks {
  std::vector<std::pair<QString, QString>> holidays;
  std::optional<int> weeklyRest;
  // The first holiday of the date's "MM/DD", or empty.
  QString holidayOf(const QDate& date) const;
};
DiaryMarks loadDiaryMarks();

enum class DayColour { Unchanged, Off, Half, Working };  // red, blue, black
// The weekly-rest colour of a Saturday or Sunday under the rule; Unchanged for other days and other rules.
DayColour weeklyRestColour(int rule, const QDate& date);

// The heading of a week column: "民國 " Y-1911 " 年(" Y ")  " month "月  第 " week " 週", with Y the base date's
// year, the month of `monthOf` and the week number of `weekOf` counted in Sunday-to-Saturday weeks from the week
// of 1 January of Y.
QString weekHeading(const QDate& base, const QDate& monthOf, const QDate& weekOf);

}  // namespace ganu::admin::settings
