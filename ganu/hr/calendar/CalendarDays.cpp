/*
 * Reads and writes the settings of single days and works out what a two-week calendar shows:
 * cells, colours, headings and the months to view. A cell is coloured in two steps, makeCell first
 * and colourWeekends over the full fourteen, which must begin on a Monday. The remaining functions
 * are plain date arithmetic without state.
 */
#include "ganu/hr/calendar/CalendarDays.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::calendar {

using attendance::DayClass;
using attendance::DayVariant;

namespace {

// Column names by period, 0 to 3, shared by reading and writing so that both use the same columns.
const QString kStart[4] = {QStringLiteral("上班1"), QStringLiteral("上班2"), QStringLiteral("上班3"), QStringLiteral("上班4")};
const QString kEnd[4] = {QStringLiteral("下班1"), QStringLiteral("下班2"), QStringLiteral("下班3"), QStringLiteral("下班4")};

// Keeps a null apart from an empty text; nullable turns it back into a null when written.
std::optional<QString> optionalText(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toString();
}

QVariant nullable(const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); }

}  // namespace

// No row means the day has no setting of its own, which callers get as nullopt rather than as an
// empty setting.
std::optional<DaySetting> readDaySetting(const QDate& date) {
  const db::Recordset r = openConnection(&Session::gConnPayroll)
                              .query(QStringLiteral("SELECT * FROM 出勤設定 WHERE 日期 = ?"), {attendance::daySettingKey(date)});
  if (r.rowCount() == 0) return std::nullopt;
  DaySetting s;
  s.date = date;
  // Any value but 0 counts as shut down; writeDaySetting stores -1 for it.
  s.shutdown = NzNum(r.value(0, QStringLiteral("停工"))) != 0;
  for (size_t k = 0; k < 4; ++k) {
    s.start[k] = optionalText(r.value(0, kStart[k]));
    s.end[k] = optionalText(r.value(0, kEnd[k]));
  }
  s.note = optionalText(r.value(0, QStringLiteral("備註")));
  return s;
}

void writeDaySetting(const DaySetting& setting) {
  const QString key = attendance::daySettingKey(setting.date);
  NamedValues row{{QStringLiteral("停工"), setting.shutdown ? -1 : 0}};
  for (size_t k = 0; k < 4; ++k) {
    row.push_back({kStart[k], nullable(setting.start[k])});
    row.push_back({kEnd[k], nullable(setting.end[k])});
  }
  // Unlike the periods, a missing note is stored as an empty text and not as null.
  row.push_back({QStringLiteral("備註"), setting.note.value_or(QString())});
  inSaveRun(&Session::gConnPayroll, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnPayroll, QStringLiteral("出勤設定"));
    // The row another computer added since the dialog opened is updated, never doubled.
    if (updateRow(run, table, row, QStringLiteral("日期"), key) == 0) {
      // The key joins the row only for the insert; the update takes it as its condition.
      row.insert(row.begin(), {QStringLiteral("日期"), key});
      insertRow(run, table, row);
    }
  });
}

// One line per period that has a start or an end, numbered by its place: 08:00 to 12:00 in the
// first gives "1.08:00 - 12:00". Empty periods are skipped without renumbering, so a lone third
// period still begins with 3.
QString daySettingText(const DaySetting& setting) {
  QStringList lines;
  for (size_t k = 0; k < 4; ++k) {
    const QString part = setting.start[k].value_or(QString()) + QStringLiteral(" - ") + setting.end[k].value_or(QString());
    if (part != QStringLiteral(" - ")) lines << QString::number(k + 1) + u'.' + part;
  }
  return lines.join(QStringLiteral("\r\n"));
}

// Qt counts Monday as 1 and Sunday as 7: a Wednesday goes back 2 days, a Sunday 6.
QDate mondayOf(const QDate& date) { return date.addDays(1 - date.dayOfWeek()); }

int anchorCell(const QDate& anchor) { return anchor.dayOfWeek() - 1; }

// Later steps win: a holiday sets name and red, then a shutdown replaces both, while the periods
// and note of the setting are shown either way.
DayCell makeCell(const attendance::DayRules& rules, const QDate& date, const QDate& today,
                 const std::optional<DaySetting>& setting) {
  DayCell cell;
  cell.date = date;
  cell.today = date == today;
  cell.colour = QColor(0, 0, 0);
  if (const std::optional<QString> name = attendance::holidayName(rules.holidayList, date)) {
    cell.mark = *name;
    cell.colour = QColor(255, 0, 0);
  }
  if (setting) {
    cell.periods = daySettingText(*setting);
    cell.note = setting->note.value_or(QString());
    if (setting->shutdown) {
      cell.mark = QStringLiteral(" 停工");
      cell.colour = attendance::dayMark(DayClass::Shutdown);
    }
  }
  return cell;
}

void colourWeekends(const attendance::DayRules& rules, std::array<DayCell, 14>& cells) {
  // Saturday and Sunday of both weeks, counted from a Monday at cell 0. The weekly scheme replaces
  // the colour makeCell gave; a scheme outside 0 to 5 leaves it.
  for (const size_t i : {size_t(5), size_t(6), size_t(12), size_t(13)}) {
    DayCell& cell = cells[i];
    if (rules.scheme >= 0 && rules.scheme <= 5) {
      const DayClass c = attendance::weeklyClass(rules.scheme, cell.date, DayVariant::Calendar);
      cell.colour = c == DayClass::RestDay ? QColor(255, 0, 0) : c == DayClass::HalfDay ? QColor(0, 0, 255) : QColor(0, 0, 0);
    }
    // The shutdown is recognised by its mark, leading space included, so this text must match the
    // one in makeCell.
    if (cell.mark == QStringLiteral(" 停工")) cell.colour = attendance::dayMark(DayClass::Shutdown);
  }
}

// Weeks begin on Sunday, and week 1 is the one holding 1 January. For 2024 it starts on 31
// December 2023, so 8 January, whose Sunday is the 7th, lies 7 days on and gives week 2. A date in
// the week before week 1 gives 0.
int yearWeek(const QDate& x, int year) {
  const QDate jan1(year, 1, 1);
  const QDate firstSunday = jan1.addDays(-(jan1.dayOfWeek() % 7));
  const QDate sunday = x.addDays(-(x.dayOfWeek() % 7));
  const qint64 days = firstSunday.daysTo(sunday);
  return 1 + int(days >= 0 ? days / 7 : -((-days + 6) / 7));
}

namespace {

QString heading(int year, int month, int week) {
  return QStringLiteral("民國 %1 年(%2)  %3月  第 %4 週").arg(year - 1911).arg(year).arg(month).arg(week);
}

}  // namespace

QString leftHeading(const QDate& anchor) {
  const QDate monday = mondayOf(anchor);
  return heading(anchor.year(), monday.month(), yearWeek(monday, anchor.year()));
}

// The month is that of the second week's Sunday, whereas the left heading takes its Monday's. For
// 24 January 2024 the second week runs from 29 January to 4 February, so the right heading says
// month 2, week 5.
QString rightHeading(const QDate& anchor) {
  const QDate monday = mondayOf(anchor).addDays(7);
  return heading(anchor.year(), monday.addDays(6).month(), yearWeek(monday, anchor.year()));
}

std::array<QDate, 6> halfYearViews(const QDate& date) { return lineUpViews(2, date); }

// View k is the selected date itself, the others lie whole months before and after; with k = 2
// that is two before and three after. Each is counted from the selected date, so a day cut short
// by one month returns in the next: from 31 January 2024 come 29 February and 31 March.
std::array<QDate, 6> lineUpViews(int k, const QDate& selected) {
  std::array<QDate, 6> views;
  for (int j = 0; j < 6; ++j) views[size_t(j)] = selected.addMonths(j - k);
  return views;
}

}  // namespace ganu::calendar
