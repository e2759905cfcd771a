/*
 * Creates, reads and rewrites monthly attendance sheets, each made of a header row in 出勤 and one
 * row a day in 出勤明細 under the same number. The number itself carries month and employee:
 * sheetNumber builds it, sheetMonth and latestSheetOf take it apart. CreateSheet makes a single
 * sheet and may replace one, while createSheetsForAll adds those still lacking; both lock a sheet
 * before writing and give back just the locks they took. Times are kept as digits without a colon,
 * and the small text functions convert between that form and the one shown or typed.
 */
#include "ganu/hr/attendance/AttendanceSheets.h"

#include <algorithm>

#include "ganu/core/DocTables.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::attendance {

namespace {

// Entries with the same index form one pair of clock times. loadSheetDays and writeSheetDays use
// that index for SheetDay too, so the order here must stay.
const QString kClockIn[4] = {QStringLiteral("上班1"), QStringLiteral("上班2"), QStringLiteral("上班3"), QStringLiteral("上班4")};
const QString kClockOut[4] = {QStringLiteral("下班1"), QStringLiteral("下班2"), QStringLiteral("下班3"), QStringLiteral("下班4")};

int daysOf(const QDate& first) { return first.daysInMonth(); }

// A sheet counts as present by its day rows. A header without days reads as missing, and
// writeEmptySheet clears it before it writes the new one.
bool hasDays(db::Connection& payroll, const QString& number) {
  return payroll.query(QStringLiteral("SELECT 1 FROM 出勤明細 WHERE 編號 = ? LIMIT 1"), {number}).rowCount() > 0;
}

// Deletes the sheet's header and day rows and writes it anew with empty days.
void writeEmptySheet(SaveRun& run, const QString& number, const QString& name, int days) {
  const QString header = run.table(&Session::gConnPayroll, QStringLiteral("出勤"));
  const QString lines = run.table(&Session::gConnPayroll, QStringLiteral("出勤明細"));
  // Deleting first lets one routine serve both a new number, where nothing is found to delete, and
  // a sheet being replaced.
  run.execute(QStringLiteral("DELETE FROM ") + header + QStringLiteral(" WHERE 編號 = ?"), {number});
  run.execute(QStringLiteral("DELETE FROM ") + lines + QStringLiteral(" WHERE 編號 = ?"), {number});
  insertRow(run, header, {{QStringLiteral("編號"), number}, {QStringLiteral("姓名"), name}});
  RowInserter inserter(run, lines);
  for (int d = 1; d <= days; ++d) inserter.insert({{QStringLiteral("編號"), number}, {QStringLiteral("日"), d}});
}

// Gives the first day of the month: 113 and 2 become 2024-02-01, as 113 + 1911 = 2024. Month 13
// makes no valid date, and a year outside 1 to 999 would not fit the three digits that sheetNumber
// gives it.
std::optional<QDate> monthOf(int rocYear, int month) {
  const QDate first(rocYear + 1911, month, 1);
  if (!first.isValid() || rocYear < 1 || rocYear > 999) return std::nullopt;
  return first;
}

}  // namespace

// 113, 2 and A01 give 11302-A01. The padding matters, because sheetMonth and latestSheetOf cut the
// number at fixed places.
QString sheetNumber(int rocYear, int month, const QString& employeeCode) {
  return QStringLiteral("%1%2-").arg(rocYear, 3, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')) + employeeCode;
}

// Reads the first five characters and checks nothing after them, so 11302-A01 and 11302 both give
// February 2024. Letters in those places or a month such as 13 give nothing.
std::optional<QDate> sheetMonth(const QString& number) {
  if (number.size() < 5) return std::nullopt;
  bool yearOk = false;
  bool monthOk = false;
  const int year = number.left(3).toInt(&yearOk);
  const int month = number.mid(3, 2).toInt(&monthOk);
  if (!yearOk || !monthOk) return std::nullopt;
  return monthOf(year, month);
}

// Cuts from the right, so the hours may have one digit: 0830 becomes 08:30 and 830 becomes 8:30.
// An empty text stays empty, while a single character gives nullopt, which lets a caller tell no
// time from an unreadable one.
std::optional<QString> clockText(const QString& stored) {
  if (stored.isEmpty()) return QString();
  if (stored.size() < 2) return std::nullopt;
  return stored.left(stored.size() - 2) + u':' + stored.right(2);
}

// Takes out the colon and does no padding: 08:30 gives 0830, but 8:30 gives 830.
QString storedTime(const QString& shown) {
  QString text = shown;
  return text.remove(u':');
}

// Brings typed text to four digits: 8 becomes 0800, 830 and 8:30 become 0830. After a colon two
// minute digits are required, so 8:5 is refused. An empty entry is valid and returns an empty
// text; nullopt means refused.
std::optional<QString> typedSheetTime(const QString& typed, bool duration) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return QString();
  QString hours, minutes;
  if (text.contains(u':')) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 2 || parts[1].size() != 2) return std::nullopt;
    hours = parts[0];
    minutes = parts[1];
  } else if (text.size() <= 2) {
    hours = text;  // hours alone
    minutes = QStringLiteral("00");
  } else {
    hours = text.left(text.size() - 2);
    minutes = text.right(2);
  }
  // Tests for plain digits, because toInt alone would also accept a sign, as in -5.
  const auto digits = [](const QString& t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  };
  if (hours.size() > 2 || !digits(hours) || !digits(minutes)) return std::nullopt;
  // A clock time ends at 23:59, but a duration may be 24:00 exactly: 24 * 60 + 0 = 1440 is not
  // over the limit, 24:01 is.
  const int h = hours.toInt(), m = minutes.toInt();
  // A day's duration is a day at most.
  if (m > 59 || (duration ? h * 60 + m > 24 * 60 : h > 23)) return std::nullopt;
  return QStringLiteral("%1%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

// Takes either form: 1:30 and 0130 both give 1 * 60 + 30 = 90. Up to two digits are read as
// minutes; typedSheetTime returns no text that short except the empty one, which counts as 0, as
// does text that is no number.
int durationMinutes(const QString& cell) {
  const QString digits = storedTime(cell).trimmed();
  if (digits.size() <= 2) return digits.toInt();
  return digits.left(digits.size() - 2).toInt() * 60 + digits.right(2).toInt();
}

// Sums in minutes and splits at the end, so that minutes carry over: 0130 and 0045 make 135, shown
// as 2:15. The hours are not capped at 24, and an empty list gives 0:00.
QString sumDurations(const QStringList& cells) {
  int minutes = 0;
  for (const QString& cell : cells) minutes += durationMinutes(cell);
  return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The days come in ascending order, and a number without day rows gives an empty vector.
std::vector<SheetDay> loadSheetDays(const QString& number) {
  const db::Recordset rows = openConnection(&Session::gConnPayroll)
                                 .query(QStringLiteral("SELECT * FROM 出勤明細 WHERE 編號 = ? ORDER BY 日"), {number});
  std::vector<SheetDay> days;
  days.reserve(size_t(rows.rowCount()));
  for (int r = 0; r < rows.rowCount(); ++r) {
    SheetDay day;
    day.day = int(NzNum(rows.value(r, QStringLiteral("日"))));
    for (size_t k = 0; k < 4; ++k) {
      day.clockIn[k] = NzStr(rows.value(r, kClockIn[k]));
      day.clockOut[k] = NzStr(rows.value(r, kClockOut[k]));
    }
    day.overtime = NzStr(rows.value(r, QStringLiteral("加班")));
    day.leaveType = NzStr(rows.value(r, QStringLiteral("請假別")));
    day.leaveHours = NzStr(rows.value(r, QStringLiteral("時數1")));
    day.absenceType = NzStr(rows.value(r, QStringLiteral("曠職別")));
    day.absenceHours = NzStr(rows.value(r, QStringLiteral("時數2")));
    days.push_back(day);
  }
  return days;
}

// Replaces the day rows as a whole, so the caller must pass every day that is to remain; the
// header is not touched. A column added to the sheet belongs both here and in loadSheetDays, since
// the delete drops whatever is not written back.
void writeSheetDays(SaveRun& run, const QString& number, const std::vector<SheetDay>& days) {
  const QString lines = run.table(&Session::gConnPayroll, QStringLiteral("出勤明細"));
  run.execute(QStringLiteral("DELETE FROM ") + lines + QStringLiteral(" WHERE 編號 = ?"), {number});
  RowInserter inserter(run, lines);
  for (const SheetDay& day : days) {
    NamedValues row{{QStringLiteral("編號"), number}, {QStringLiteral("日"), day.day}};
    for (size_t k = 0; k < 4; ++k) {
      row.push_back({kClockIn[k], day.clockIn[k]});
      row.push_back({kClockOut[k], day.clockOut[k]});
    }
    row.push_back({QStringLiteral("加班"), day.overtime});
    row.push_back({QStringLiteral("請假別"), day.leaveType});
    row.push_back({QStringLiteral("時數1"), day.leaveHours});
    row.push_back({QStringLiteral("曠職別"), day.absenceType});
    row.push_back({QStringLiteral("時數2"), day.absenceHours});
    inserter.insert(row);
  }
}

// Kept means that the user declined to replace an existing sheet. Failed covers a wrong month, a
// lock that was not obtained and an error, which is shown here and not passed on.
Created CreateSheet(int rocYear, int month, const QString& employeeCode, const QString& name) {
  const std::optional<QDate> first = monthOf(rocYear, month);
  if (!first) {
    platform::inform(QStringLiteral("年月錯誤，請重新輸入!"), QStringLiteral("日期錯誤"));
    return Created::Failed;
  }
  const QString number = sheetNumber(rocYear, month, employeeCode);
  try {
    if (hasDays(openConnection(&Session::gConnPayroll), number) &&
        platform::prompter().message(QStringLiteral("出勤紀錄：") + number + QStringLiteral("已存在，請問是否刪除重新建立？"),
                                     QStringLiteral("出勤紀錄已存在"), platform::Icon::Information,
                                     platform::Buttons::YesNo) != platform::Answer::Yes)
      return Created::Kept;
    // A sheet being edited on another computer is not replaced under it.
    const bool heldBefore = HoldsDocLock(kAttendanceItem, number);
    // A lock that was held before the call stays held afterwards; just one taken here is released,
    // after success and after failure alike.
    if (!AcquireDocLock(kAttendanceItem, number)) return Created::Failed;
    try {
      inSaveRun(&Session::gConnPayroll, {}, [&](SaveRun& run) { writeEmptySheet(run, number, name, daysOf(*first)); });
    } catch (...) {
      // Released before the error travels on, so the sheet is not kept locked while the message
      // waits for the user.
      if (!heldBefore) ReleaseDocLock(kAttendanceItem, number);
      throw;
    }
    if (!heldBefore) ReleaseDocLock(kAttendanceItem, number);
    return Created::Written;
  } catch (const std::exception& e) {
    platform::showError(e);
    return Created::Failed;
  }
}

// Never replaces a sheet: one that has days is skipped without a question, and so is one whose
// lock cannot be had. The result lists the numbers written and is empty after an error.
QStringList createSheetsForAll(int rocYear, int month) {
  const std::optional<QDate> first = monthOf(rocYear, month);
  if (!first) {
    platform::inform(QStringLiteral("年月錯誤，請重新輸入!"), QStringLiteral("日期錯誤"));
    return {};
  }
  // Dates are compared as whole numbers of year, month and day. February 2024 runs from 20240201
  // to 20240201 + 29 - 1 = 20240229.
  const qint32 firstDay = first->year() * 10000 + first->month() * 100 + 1;
  const qint32 lastDay = firstDay + daysOf(*first) - 1;
  QStringList written;
  std::vector<std::pair<int, QString>> locked;  // the locks this run took, given back at its end
  try {
    // Picks the staff whose employment touches the month: left on its first day or later, joined
    // on its last day or earlier. A leaving or joining date of 0 or null sets no limit.
    const db::Recordset staff = openConnection(&Session::gConnMaster)
                                    .query(QStringLiteral("SELECT 編號, 姓名 FROM 員工 WHERE (IFNULL(離職日, 0) = 0 OR 離職日 >= ?) "
                                                          "AND (IFNULL(到職日, 0) = 0 OR 到職日 <= ?) ORDER BY 編號"),
                                           {firstDay, lastDay});
    db::Connection& payroll = openConnection(&Session::gConnPayroll);
    std::vector<std::pair<QString, QString>> toWrite;
    for (int r = 0; r < staff.rowCount(); ++r) {
      const QString number = sheetNumber(rocYear, month, NzStr(staff.value(r, 0)));
      if (hasDays(payroll, number)) continue;
      // A lock already held is used but not entered in locked, so the release at the end leaves it
      // alone.
      if (!HoldsDocLock(kAttendanceItem, number)) {
        if (!AcquireDocLock(kAttendanceItem, number)) continue;
        locked.emplace_back(kAttendanceItem, number);
      }
      toWrite.emplace_back(number, NzStr(staff.value(r, 1)));
    }
    inSaveRun(&Session::gConnPayroll, {}, [&](SaveRun& run) {
      for (const auto& [number, name] : toWrite) writeEmptySheet(run, number, name, daysOf(*first));
    });
    for (const auto& sheet : toWrite) written << sheet.first;
  } catch (const std::exception& e) {
    platform::showError(e);
    written.clear();
  }
  // Reached after success and after an error, because the catch block above does not return.
  ReleaseDocLocksShown(locked);
  return written;
}

// In 11302-A01 position 6 is the dash, so the comparison is with -A01 and code A01 does not find
// A011; upper and lower case are treated alike. The first five digits have a fixed width, so
// sorting them as text puts the latest month first. An employee without a sheet gives an empty
// text.
QString latestSheetOf(const QString& employeeCode) {
  if (employeeCode.isEmpty()) return {};
  const db::Recordset r = openConnection(&Session::gConnPayroll)
                              .query(QStringLiteral("SELECT 編號 FROM 出勤 WHERE substr(編號, 6) = ? COLLATE NOCASE ORDER BY substr(編號, 1, 5) DESC LIMIT 1"),
                                     {QString(QStringLiteral("-") + employeeCode)});
  return r.rowCount() > 0 ? NzStr(r.value(0, 0)) : QString();
}

}  // namespace ganu::attendance
