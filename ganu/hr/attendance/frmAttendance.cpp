/*
 * Shows one month's sheet in a grid, lets its times be edited there and writes them back. The grid
 * itself holds the edits: ShowSheet fills it from the stored days, and daysShown reads it back
 * when writeDetails saves. Row 0 is the heading and the last row the totals, so the loops over
 * days and the edit check leave out both ends. prepareWindow loads the day rules that ShowSheet
 * colours by, so it belongs before the first record shown. New sheets are written by a dialog, and
 * the window then opens the first of them for editing.
 */
#include "ganu/hr/attendance/frmAttendance.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyle>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/hr/attendance/frmAttendanceNew.h"
#include "ganu/master/staff/frmStufSET.h"
#include "ganu/master/staff/frmStufSel.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::attendance {

namespace {

records::RecordParameters attendanceWindow() {
  records::RecordParameters p;
  p.functionItem = kAttendanceItem;
  p.functionName = QStringLiteral("出勤紀錄");
  p.title = QStringLiteral("出勤紀錄管理");
  p.database = &Session::gConnPayroll;
  p.headerTable = QStringLiteral("出勤");
  p.detailTables = {QStringLiteral("出勤明細")};  // a deleted sheet takes its days
  p.emptyDeleteText = QStringLiteral("出勤資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除本筆出勤資料嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 8400;
  return p;
}

// Entries stand in the order of frmAttendance::Col, since buildForm uses the column number as the
// index; a column added to the enum needs its entry at the same place. Widths are in twips. The
// two columns titled 時數 differ by position: the first belongs to the leave type, the second to the
// absence type.
const struct {
  const char* title;
  int width;
} kSheetColumns[frmAttendance::ColCount] = {
    {"", 280},      {"日", 320},    {"星期", 520},  {"上班1", 700}, {"下班1", 700},   {"上班2", 700},
    {"下班2", 700}, {"上班3", 700}, {"下班3", 700}, {"上班4", 700}, {"下班4", 700},   {"加班", 800},
    {"請假別", 800}, {"時數", 700}, {"曠職別", 800}, {"時數", 700},
};

// The eight clock columns and overtime are contiguous in the enum, so one range covers them; the
// leave and absence hours stand apart because a type column precedes each. Moving an enum value
// into or out of that range changes which cells are checked as times.
bool isTimeColumn(int col) {
  return (col >= frmAttendance::ColIn1 && col <= frmAttendance::ColOvertime) || col == frmAttendance::ColLeaveHours ||
         col == frmAttendance::ColAbsenceHours;
}

// These columns hold an amount of time rather than a time of day: they are parsed differently when
// typed, and they are the ones SumSheetTotals adds up.
bool isDurationColumn(int col) {
  return col == frmAttendance::ColOvertime || col == frmAttendance::ColLeaveHours || col == frmAttendance::ColAbsenceHours;
}

}  // namespace

frmAttendance::frmAttendance(QWidget* parent) : RecordWindow(attendanceWindow(), parent) {
  setObjectName(QStringLiteral("frmAttendance"));
  setWindowTitle(QStringLiteral("出勤紀錄管理"));
}

void frmAttendance::buildForm() {
  placeChild<QLabel>(this, QStringLiteral("LabPRT0"), twips(120, 900, 1200, 300), QStringLiteral("出勤單號："));
  QLineEdit* number = sheetNumber = placeChild<QLineEdit>(this, QStringLiteral("Txt0"), twips(1320, 870, 2400, 330));
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), twips(4080, 900, 1200, 300), QStringLiteral("員工姓名："));
  QLineEdit* name = employeeName = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), twips(5280, 870, 2400, 330));
  platform::limitTyping(name, 30);
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), twips(120, 1380, 11820, 6600));
  fa->setCols(ColCount);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  // Only the heading row exists at first; the totals row comes with the first call of
  // SetupSheetGrid.
  fa->setRows(1);
  for (int c = 0; c < ColCount; ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(kSheetColumns[c].title));
    fa->setColWidth(c, kSheetColumns[c].width);
    fa->setColAlignment(c, c <= ColWeekday ? grid::Align::Center : grid::Align::Left);
  }
  // The day column as designed is too narrow for two digits in the screen font ("1…" for 10 to 31): it takes
  // the width of "31" and the cell's margins, never less than designed.
  const int margin = fa->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, fa) + 1;
  fa->setColWidth(ColDay, std::max(kSheetColumns[ColDay].width,
                                   fa->pixelsToTwips(fa->fontMetrics().horizontalAdvance(QStringLiteral("31")) + 2 * margin + 2)));
  fa->setColComboList(ColLeave, QStringLiteral("事假|病假|公假|特休|婚假|陪產|喪假|"));
  fa->setColComboList(ColAbsence, QStringLiteral("遲到|早退|曠職|"));
  fa->setEditable(grid::EditMode::None);
  // Days are editable from the first clock-in onwards. A sheet of 30 days has 32 rows, so rows 1
  // to 30 pass and row 31, the totals, is refused along with the day and weekday columns.
  fa->onBeforeEdit = [this](int row, int col) { return row >= 1 && row < fa->Rows() - 1 && col > ColWeekday; };
  // A time is read as a time and shown "hh:mm"; one that is none (25:99) is refused with a word, never stored.
  fa->onValidateEdit = [](int, int col, QString& text) {
    if (!isTimeColumn(col)) return true;
    const std::optional<QString> stored = typedSheetTime(text, isDurationColumn(col));
    if (!stored) {
      platform::inform(QStringLiteral("時間錯誤，請重新輸入！"), QStringLiteral("錯誤"));
      return false;
    }
    // An emptied cell is valid and stays empty; it is kept away from clockText, whose result is
    // dereferenced here.
    text = stored->isEmpty() ? QString() : *clockText(*stored);
    return true;
  };
  // Clock times don't enter the totals, so an edit there needs no new sum.
  fa->onAfterEdit = [this](int, int col) {
    if (isDurationColumn(col)) SumSheetTotals();
  };

  records::FieldStyle style;
  style.selectOnFocus = true;
  auto* fields = new records::FieldMap(this, style);
  fields->add(records::Field(QStringLiteral("編號"), number));
  fields->add(records::Field(QStringLiteral("姓名"), name));
  setFieldMap(fields);
  setTabOrder(number, name);
  setTabOrder(name, fa);
}

void frmAttendance::prepareWindow() {
  setWindowTitle(QStringLiteral("出勤紀錄管理") + QStringLiteral(" [") + session().gUserName + QStringLiteral("]"));
  rules_ = LoadDayRules(rules_);
}

// Resizes the grid for a sheet and wipes everything below the heading. The colours must go as well
// as the texts, because the same rows are used again for the next month, whose weekends fall on
// other days. With 0 days two rows remain, the heading and an empty totals row.
void frmAttendance::SetupSheetGrid(int days) {
  fa->setRows(days + 2);  // headings, the days, the totals
  for (int r = 1; r < fa->Rows(); ++r)
    for (int c = 0; c < ColCount; ++c) {
      fa->setTextMatrix(r, c, QString());
      fa->setCellForeColor(r, c, QColor());
    }
}

void frmAttendance::clearForm() {
  RecordWindow::clearForm();
  // The grid is null until buildForm has run, hence the check.
  if (fa) SetupSheetGrid(0);
}

void frmAttendance::showRecord() {
  // The base goes first: ShowSheet takes the sheet's number from the field map, which must already
  // hold the new record.
  RecordWindow::showRecord();
  ShowSheet();
}

// Rebuilds the grid from the stored days of the sheet whose number is in the field map. Redrawing
// is off while it is filled, so any way out added in between must switch it on again.
void frmAttendance::ShowSheet() {
  const QString number = fieldMap()->text(QStringLiteral("編號"));
  const std::vector<SheetDay> days = loadSheetDays(number);
  const std::optional<QDate> first = sheetMonth(number);
  fa->setRedraw(false);
  SetupSheetGrid(int(days.size()));
  for (size_t i = 0; i < days.size(); ++i) {
    const int r = int(i) + 1;
    const SheetDay& d = days[i];
    fa->setTextMatrix(r, ColDay, QString::number(d.day));
    if (first) {
      // The date comes from the position in the list, not from d.day: entry 0 is the first of the
      // month, entry 14 the 15th. The list must therefore run from day 1 in order without gaps. If
      // the number gives no month, weekday and colour stay blank.
      const QDate date = first->addDays(qint64(i));
      fa->setTextMatrix(r, ColWeekday, WeekdayName(date));
      const QColor mark = dayMark(ClassifyDay(rules_, date));
      fa->setCellForeColor(r, ColDay, mark);
      fa->setCellForeColor(r, ColWeekday, mark);
    }
    // In and out alternate exactly as the columns do from ColIn1 to ColOvertime, so the column's
    // distance from ColIn1 is the index: ColIn2 is 2 and ColOvertime is 8.
    const QString times[] = {d.clockIn[0], d.clockOut[0], d.clockIn[1], d.clockOut[1], d.clockIn[2],
                             d.clockOut[2], d.clockIn[3], d.clockOut[3], d.overtime};
    for (int c = ColIn1; c <= ColOvertime; ++c) fa->setTextMatrix(r, c, clockText(times[c - ColIn1]).value_or(QString()));
    fa->setTextMatrix(r, ColLeave, d.leaveType);
    fa->setTextMatrix(r, ColLeaveHours, clockText(d.leaveHours).value_or(QString()));
    fa->setTextMatrix(r, ColAbsence, d.absenceType);
    fa->setTextMatrix(r, ColAbsenceHours, clockText(d.absenceHours).value_or(QString()));
  }
  if (!days.empty()) SumSheetTotals();
  fa->setRedraw(true);
}

// Adds up the cells as shown, unsaved edits included, and so serves both after loading and after
// an edit.
void frmAttendance::SumSheetTotals() {
  const int totals = fa->Rows() - 1;
  // With the heading alone there is no totals row, and writing to row 0 would overwrite the column
  // titles.
  if (totals < 1) return;
  for (const int col : {int(ColOvertime), int(ColLeaveHours), int(ColAbsenceHours)}) {
    QStringList cells;
    for (int r = 1; r < totals; ++r) cells << fa->TextMatrix(r, col);
    fa->setTextMatrix(totals, col, sumDurations(cells));
  }
}

// The reverse of ShowSheet: cells go back through storedTime into the stored form. The weekday
// isn't read, as it is derived from the date, and the totals row is left out so that it isn't
// saved as a day.
std::vector<SheetDay> frmAttendance::daysShown() const {
  std::vector<SheetDay> days;
  for (int r = 1; r < fa->Rows() - 1; ++r) {
    SheetDay d;
    d.day = fa->TextMatrix(r, ColDay).toInt();
    for (size_t k = 0; k < 4; ++k) {
      // Each period takes two columns, so period k starts 2k after the first: k = 2 gives ColIn3
      // and ColOut3.
      d.clockIn[k] = storedTime(fa->TextMatrix(r, ColIn1 + int(k) * 2));
      d.clockOut[k] = storedTime(fa->TextMatrix(r, ColOut1 + int(k) * 2));
    }
    d.overtime = storedTime(fa->TextMatrix(r, ColOvertime));
    d.leaveType = fa->TextMatrix(r, ColLeave);
    d.leaveHours = storedTime(fa->TextMatrix(r, ColLeaveHours));
    d.absenceType = fa->TextMatrix(r, ColAbsence);
    d.absenceHours = storedTime(fa->TextMatrix(r, ColAbsenceHours));
    days.push_back(d);
  }
  return days;
}

// Stops at the first empty field, number before name, and puts the cursor there; false means the
// sheet isn't ready to save.
bool frmAttendance::validateSave() {
  if (fieldMap()->text(QStringLiteral("編號")).isEmpty()) {
    platform::inform(QStringLiteral("單號空白,請重新輸入!"), QStringLiteral("編號空白"));
    fieldMap()->box(QStringLiteral("編號"))->setFocus();
    return false;
  }
  if (fieldMap()->text(QStringLiteral("姓名")).isEmpty()) {
    platform::inform(QStringLiteral("名稱空白,請重新輸入!"), QStringLiteral("名稱空白"));
    fieldMap()->box(QStringLiteral("姓名"))->setFocus();
    return false;
  }
  return true;
}

void frmAttendance::writeDetails(SaveRun& run) {
  writeSheetDays(run, fieldMap()->text(QStringLiteral("編號")), daysShown());
}

void frmAttendance::applyModeEditability(RecordMode mode) {
  // The base sets the boxes for the mode first; locking the number afterwards keeps it locked
  // whatever the mode.
  RecordWindow::applyModeEditability(mode);
  // A sheet's number is its month and employee: it is made by the creation dialog and never typed.
  fieldMap()->lock(fieldMap()->box(QStringLiteral("編號")));
  // This switches editing for the whole grid; in the modes other than Browse, onBeforeEdit still
  // decides cell by cell.
  fa->setEditable(mode == RecordMode::Browse ? grid::EditMode::None : grid::EditMode::KeyboardMouse);
}

// Returns false on both paths: the dialog has already written the sheet, which is opened through
// the Edit key as a stored record and not begun as a blank one.
bool frmAttendance::startNew() {
  frmAttendanceNew dialog(this);
  dialog.exec();
  // A choice can be confirmed and still write nothing, so the list of created numbers is checked
  // as well as the choice.
  if (dialog.useType().isEmpty() || dialog.created().isEmpty()) return false;
  // The sheet made (the first of a run over every employee) is shown and edited at once, under its lock.
  showStoredRecord(dialog.created().first());
  // Editing begins only if the window really shows the new sheet; otherwise the key would put
  // whatever record is current into edit.
  if (text::codesEqual(currentKey(), dialog.created().first())) recordController().runKey(records::keys::Edit);
  return false;
}

void frmAttendance::editStarted() {
  // More than two rows means at least one day between heading and totals.
  if (fa->Rows() > 2) fa->select(1, ColIn1);
}

// A sheet's typing is its days' times: an edit starts on the first day's clock-in.
QWidget* frmAttendance::firstBoxToEdit() const { return fa->Rows() > 2 ? fa : RecordWindow::firstBoxToEdit(); }

// Asks for an employee through the registered search window if there is one, else through the
// staff picker, and turns the employee into a sheet number. Nothing chosen and an employee without
// a sheet both end as nullopt.
std::optional<QString> frmAttendance::chooseRecordToFind() {
  QString code;
  if (isWindowRegistered(QStringLiteral("frmCusFind"))) {
    const std::unique_ptr<QWidget> find =
        runDialogByName(QStringLiteral("frmCusFind"), {{"STy", QStringLiteral("員工")}, {"SetTy", QStringLiteral("StufFind2")}});
    code = find ? find->property("ToPrtNo").toString() : QString();
  } else if (const std::optional<staff::PickedStaff> picked = staff::pickEmployee(this)) {
    code = picked->number;
  }
  if (code.isEmpty()) return std::nullopt;
  // The query gives an employee: the latest month's sheet of that employee.
  const QString number = latestSheetOf(code);
  if (number.isEmpty()) return std::nullopt;
  return number;
}

void frmAttendance::runSettings() {
  staff::frmStufSET dialog(this);
  dialog.exec();
}

void frmAttendance::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  // A resize can arrive before buildForm has made the grid.
  if (!fa) return;
  const int minWidth = twipsToPx(300);
  const int minHeight = twipsToPx(1900);
  const QSize inner = event->size();
  // Below these limits the grid keeps its last size. They lie above the margins taken off, so the
  // result stays positive: at the smallest, 300 - 220 leaves 80 twips of width and 1900 - 1800
  // leaves 100 of height.
  if (inner.width() >= minWidth && inner.height() >= minHeight)
    fa->resize(inner.width() - twipsToPx(220), inner.height() - twipsToPx(1800));
}

}  // namespace ganu::attendance
