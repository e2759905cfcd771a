#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The monthly attendance sheets: a header row of 出勤 and one row of 出勤明細 per day of the month, in the payroll
// file. A sheet's number is the ROC year (three digits), the month (two), "-" and the employee code, so its first
// five characters give its month.

namespace ganu {
class SaveRun;
}

namespace ganu::attendance {

constexpr int kAttendanceItem = 101;  // the function of the attendance window and of its sheets' edit locks

// One day row of a sheet, times and durations as stored (four digits, or empty).
struct SheetDay {
  int day = 0;                     // 日
  std::array<QString, 4> clockIn;  // 上班1 .. 上班4
  std::array<QString, 4> clockOut; // 下班1 .. 下班4
  QString overtime;                // 加班
  QString leaveType;               // 請假別
  QString leaveHours;              // 時數1
  QString absenceType;             // 曠職別
  QString absenceHours;            // 時數2
};

QString sheetNumber(int rocYear, int month, const QString& employeeCode);
// The first day of the sheet's month; nothing when the number does not begin with a month.
std::optional<QDate> sheetMonth(const QString& number);

// A stored time as the grid shows it: a colon before the last two characters ("0830" -> "08:30", "830" ->
// "8:30"); "" for ""; nothing for a text of one character.
std::optional<QString> clockText(const QString& stored);
// What the grid's text stores: every colon removed.
QString storedTime(const QString& shown);
// A time typed into the sheet, as the four digits stored ("0830"): "8:30", "08:30", "830", "0830", or hours alone
// ("8", "2" for a duration of two hours); "" for an empty text. A clock time runs from 00:00 to 23:59, a duration
// (overtime, leave, absence) of one day from 00:00 to 24:00; minutes stop at 59. Nothing for any other text
// ("25:99", "2x", a duration "83").
std::optional<QString> typedSheetTime(const QString& typed, bool duration);
// The total of durations "hh:mm" (colon or not): hours and minutes, the minutes carried into hours, written
// "h:mm" ("01:30" twice -> "3:00"). Empty cells count nothing.
QString sumDurations(const QStringList& cells);
// A duration cell ("0130", "01:30") in minutes: the last two digits are minutes, those before them hours; a cell
// of one or two digits is minutes alone, an empty one 0.
int durationMinutes(const QString& cell);

// The day rows of a sheet in 日 order.
std::vector<SheetDay> loadSheetDays(const QString& number);
// Replaces the sheet's day rows inside the run (the payroll file is the run's).
void writeSheetDays(SaveRun& run, const QString& number, const std::vector<SheetDay>& days);

// How a creation ended.
enum class Created { Written, Kept, Failed };

// Creates (or, after the question, re-creates) the sheet of one employee and month: the header and an empty day
// row for every day, in one run, under the sheet's edit lock. An existing sheet with day rows asks
// "出勤紀錄：<number>已存在，請問是否刪除重新建立？" first; No keeps it. A sheet another computer is editing is
// refused with the lock's message; a failure is shown ("number text", "錯誤") with nothing written.
Created CreateSheet(int rocYear, int month, const QString& employeeCode, const QString& name);

// The sheets of every employee employed in the month (no leaving date before its first day, no starting date after
// its last), in code order, in one run: sheets that already have day rows are kept as they are (they may hold
// what was typed), and a sheet another computer is editing is skipped. Returns the numbers written, in code order;
// a failure is shown and writes nothing.
QStringList createSheetsForAll(int rocYear, int month);

// The sheet of an employee the find dialog picked: the latest month's sheet of that code ("" when none).
QString latestSheetOf(const QString& employeeCode);

}  // namespace ganu::attendance
