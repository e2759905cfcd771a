/*
 * Drives the yearly plan window: opening a year reads or creates its annual value, builds the
 * month rows and then the week rows, and fills both grids from them. Month edits pass from the
 * grid into months_, through the plan functions and back to the grid, while week edits change
 * weeks_ and gather in editedWeeks_. Nothing edited reaches the database until the store button
 * hands over the months and the gathered weeks. ready_ is down while the code itself redraws or
 * moves in the month grid, so that only the user's cell moves reload the weeks.
 */
#include "polt/reports/frmQuSet.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "polt/core/Session.h"
#include "polt/reports/WindowParts.h"
#include "polt/reports/frmQuSet_ASK.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::reports {

using shell::named;
using shell::programTitle;

// Command1_Click reads SYN and SYearQu as soon as this returns, so a replacement must also finish
// the dialog's answer before returning.
std::function<void(frmQuSet_ASK&)> frmQuSet::showPrompt = [](frmQuSet_ASK& prompt) { prompt.exec(); };

namespace {

const QString kPlanPattern = QStringLiteral("#,###,###,##0");
// The order is the order of the headings in the constructor and of the cells filled in later. The
// editable columns must stay last, because onBeforeEdit admits every column from kMonthQu or
// kWeekQu onward.
enum MonthCol { kYear, kMonth, kHm, kWork, kMonthQu, kMonthDayQu, kHmList };
enum WeekCol { kWYear, kWMonth, kWeek, kSDay, kEDay, kWWork, kWeekQu, kWeekDayQu };

// A value typed into a plan cell: one number (blanks skipped), within 32 bits where the column holds 32 bits. A
// refused text is told and the cell keeps its value.
bool acceptPlanValue(QString& text, bool thirtyTwoBits) {
  const std::optional<double> value = text::readTypedNumber(text);
  if (!value || !std::isfinite(*value)) {
    platform::inform(QStringLiteral("產值只允許輸入數字,請重新輸入!"), QStringLiteral("產值錯誤"));
    return false;
  }
  // The limits themselves are accepted: 2147483647 passes and 2147483648 is refused. The
  // comparison is made on the double, before any conversion to an integer type.
  if (thirtyTwoBits && (*value > std::numeric_limits<qint32>::max() || *value < std::numeric_limits<qint32>::min())) {
    platform::inform(QStringLiteral("產值超出範圍,請重新輸入!"), QStringLiteral("產值錯誤"));
    return false;
  }
  // The text belongs to the cell being edited, so the plain number written here replaces what was
  // typed.
  text = text::numberText(*value);
  return true;
}

// A width of 0 leaves the column's width alone. Column 0 holds the year and is hidden, which is
// why its caption is empty.
void heads(grid::FlexGrid* g, const std::vector<std::pair<const char*, int>>& cols) {
  g->setCols(int(cols.size()));
  for (int c = 0; c < int(cols.size()); ++c) {
    g->setTextMatrix(0, c, QString::fromUtf8(cols[size_t(c)].first));
    if (cols[size_t(c)].second > 0) g->setColWidth(c, cols[size_t(c)].second);
  }
  g->setColHidden(0, true);
}

}  // namespace

frmQuSet::frmQuSet(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmQuSet"));
  setWindowTitle(QStringLiteral("年產值計畫設定"));
  Combo1 = named(new QComboBox(this), QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  const int thisYear = text::rocYear(platform::clock().today());
  // In ROC year 113 the list runs from 103 to 123. The box is editable, so a year outside it can
  // still be typed.
  for (int y = thisYear - 10; y <= thisYear + 10; ++y) Combo1->addItem(QString::number(y));
  Combo1->setEditText(QString::number(thisYear));
  Command1 = named(new QPushButton(QStringLiteral("執     行"), this), QStringLiteral("Command1"));
  Text1 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text1"));
  Text3 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text3"));
  Text3->setReadOnly(true);
  Text3->setToolTip(QStringLiteral("  總出勤天數 "));
  Text2 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text2"));
  Text2->setReadOnly(true);
  Text2->setToolTip(QStringLiteral(" 年產值 / 總出勤天數 "));
  DataGrid1 = named(new grid::FlexGrid(this), QStringLiteral("DataGrid1"));
  DataGrid2 = named(new grid::FlexGrid(this), QStringLiteral("DataGrid2"));
  for (grid::FlexGrid* g : {DataGrid1, DataGrid2}) {
    g->setFixedCols(0);
    g->setRows(1);
    g->setEditable(grid::EditMode::KeyboardMouse);
  }
  heads(DataGrid1, {{"", 0}, {"月份", 650}, {"公休", 650}, {"出勤", 650}, {"月產值*", 1600}, {"日產值*", 1200}, {"公休日設定*", 3200}});
  heads(DataGrid2, {{"", 0}, {"月份", 700}, {"週", 600}, {"始日", 650}, {"終日", 600}, {"出勤", 600}, {"週產值*", 1200}, {"日產值*", 1200}});
  // Columns 4 to 6 of the months and 6 to 7 of the weeks can be edited, the ones whose captions
  // end in an asterisk.
  DataGrid1->onBeforeEdit = [](int, int col) { return col >= kMonthQu; };
  DataGrid2->onBeforeEdit = [](int, int col) { return col >= kWeekQu; };
  // The holiday list is free text and skips the number check. Month values only have to be finite,
  // while week values must also fit 32 bits.
  DataGrid1->onValidateEdit = [](int, int col, QString& text) { return col == kHmList || acceptPlanValue(text, false); };
  DataGrid2->onValidateEdit = [](int, int, QString& text) { return acceptPlanValue(text, true); };
  DataGrid1->onAfterEdit = [this](int row, int col) { monthEdited(row, col); };
  DataGrid2->onAfterEdit = [this](int row, int col) { weekEdited(row, col); };
  DataGrid1->onEnterCell = [this](int, int) {
    if (ready_) showWeeks();
  };
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  Command2 = named(new QPushButton(QStringLiteral("儲存產值資料"), frame), QStringLiteral("Command2"));
  Command4 = named(new QPushButton(QStringLiteral("重新計算月產值"), frame), QStringLiteral("Command4"));
  Command3 = named(new QPushButton(QStringLiteral("重新計算週產值"), frame), QStringLiteral("Command3"));
  auto* buttons = new QVBoxLayout(frame);
  for (QPushButton* b : {Command2, Command4, Command3}) buttons->addWidget(b);
  buttons->addStretch();
  MonthView1 = named(new QCalendarWidget(this), QStringLiteral("MonthView1"));
  MonthView1->setSelectedDate(platform::clock().today());

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("設定"), this));
  top->addWidget(Combo1);
  top->addWidget(new QLabel(QStringLiteral("年度產值計畫"), this));
  top->addWidget(Command1);
  top->addWidget(new QLabel(QStringLiteral("年產值："), this));
  top->addWidget(Text1);
  top->addWidget(Text3);
  top->addWidget(new QLabel(QStringLiteral("天"), this));
  top->addWidget(new QLabel(QStringLiteral("平均日產值："), this));
  top->addWidget(Text2);
  auto* layout = new QGridLayout(this);
  layout->addLayout(top, 0, 0, 1, 2);
  layout->addWidget(DataGrid1, 1, 0);
  layout->addWidget(frame, 1, 1);
  layout->addWidget(DataGrid2, 2, 0);
  layout->addWidget(MonthView1, 2, 1);
  resize(1000, 660);

  for (QPushButton* b : {Command2, Command3, Command4}) b->setEnabled(false);
  // A typed annual value is an edit of the open year: the store takes it.
  connect(Text1, &QLineEdit::textEdited, this, [this] {
    // textEdited comes only from typing, not from setText, so filling the box in Command1_Click
    // does not turn the store button on.
    if (openYear_) Command2->setEnabled(true);
  });
  connect(Command1, &QPushButton::clicked, this, &frmQuSet::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmQuSet::Command2_Click);
  connect(Command4, &QPushButton::clicked, this, &frmQuSet::Command4_Click);
  connect(Command3, &QPushButton::clicked, this, &frmQuSet::Command3_Click);
}

void frmQuSet::failed(const std::exception& e) {
  // The calculation's own failures in words; a database failure with its number and description.
  const auto* plan = dynamic_cast<const PlanError*>(&e);
  // The pointer form of dynamic_cast gives null for any other exception, which then falls through
  // to the general report.
  if (plan && plan->number() == PlanError::kOverflow)
    platform::inform(QStringLiteral("產值超出範圍,請重新輸入!"), QStringLiteral("產值錯誤"));
  else if (plan && plan->number() == PlanError::kDivisionByZero)
    platform::inform(QStringLiteral("出勤天數為零,無法計算日產值!"), QStringLiteral("產值錯誤"));
  else
    reportFailure(e, programTitle());
  // Callers may have lowered ready_ before the step that threw. With a year open it goes up again,
  // or choosing another month would no longer load its weeks.
  ready_ = openYear_.has_value();
}

// Command2_Click and Command4_Click stop on none before they store or recalculate. monthEdited
// reads the box itself, without a message.
std::optional<double> frmQuSet::annualBoxValue() {
  const std::optional<double> value = text::readTypedNumber(Text1->text());
  if (value && std::isfinite(*value)) return value;
  platform::inform(QStringLiteral("年產值只允許輸入數字,請重新輸入!"), QStringLiteral("年產值錯誤"));
  Text1->setFocus();
  Text1->selectAll();
  return std::nullopt;
}

void frmQuSet::Command1_Click() {
  bool ok = false;
  // An empty text or one such as 113a fails the conversion and, like a year below 1, leaves the
  // window as it was.
  const int year = Combo1->currentText().trimmed().toInt(&ok);
  if (!ok || year < 1) return;
  try {
    auto connection = openDatabase();
    std::optional<double> annual = annualValue(*connection, year);
    if (!annual) {
      frmQuSet_ASK prompt(this);
      showPrompt(prompt);
      // Leaving the prompt without OK ends here, before the year is created or any member changes,
      // so a year opened earlier stays in place.
      if (prompt.SYN != 1) return;
      createYear(*connection, year, prompt.SYearQu);
      annual = prompt.SYearQu;
    }
    Text1->setText(text::numberText(*annual));
    // Down until the end, because selecting a month below would otherwise ask for weeks at a
    // moment when they may not be built yet.
    ready_ = false;
    openYear_ = year;
    // Edits still waiting belong to the year shown before and would otherwise be stored under the
    // new one.
    editedWeeks_.clear();
    const MonthPlan plan = BuildMonthPlan(*connection, year, *annual);
    months_ = plan.rows;
    planDayQu_ = plan.planDayQu;
    Text2->setText(grid::formatNumber(double(planDayQu_), kPlanPattern));
    Text3->setText(QString::number(plan.totalWorkDays));
    showMonths();
    // Needs the months just built, and must come before showWeeks, which reads the weeks back from
    // the database.
    BuildWeekPlan(*connection, year, months_, planDayQu_);
    DataGrid1->select(1, kMonth);
    // Called by hand, since the enter-cell handler does nothing while ready_ is down.
    showWeeks();
    ready_ = true;
    Command2->setEnabled(false);
    Command3->setEnabled(true);
    Command4->setEnabled(true);
  } catch (const std::exception& e) {
    failed(e);
  }
}

void frmQuSet::showMonths() {
  // Row 0 is the heading, so months_[0] stands in row 1. The other methods rely on the same shift
  // of one.
  DataGrid1->setRows(int(months_.size()) + 1);
  for (size_t i = 0; i < months_.size(); ++i) {
    const MonthPlanRow& m = months_[i];
    const int r = int(i) + 1;
    DataGrid1->setTextMatrix(r, kYear, QString::number(m.year));
    DataGrid1->setTextMatrix(r, kMonth, m.month);
    DataGrid1->setTextMatrix(r, kHm, QString::number(m.hmDays));
    DataGrid1->setTextMatrix(r, kWork, QString::number(m.workDays));
    DataGrid1->setTextMatrix(r, kMonthQu, grid::formatNumber(m.monthQu, kPlanPattern));
    DataGrid1->setTextMatrix(r, kMonthDayQu, grid::formatNumber(m.dayQu, kPlanPattern));
    DataGrid1->setTextMatrix(r, kHmList, m.hmList);
  }
}

// Reads the weeks of the month in the current row afresh from the database. Without an open year,
// on the heading row or after a failure, weeks_ stays empty and only the heading remains.
void frmQuSet::showWeeks() {
  const int r = DataGrid1->Row();
  weeks_.clear();
  if (openYear_ && r >= 1 && r <= int(months_.size())) {
    try {
      weeks_ = weekRowsOf(*openDatabase(), *openYear_, months_[size_t(r - 1)].month);
    } catch (const std::exception& e) {
      reportFailure(e, programTitle());
    }
  }
  // The waiting edits go together with the rows they were made in, so editedWeeks_ only ever holds
  // weeks of the month on show.
  editedWeeks_.clear();
  DataGrid2->setRows(int(weeks_.size()) + 1);
  for (size_t i = 0; i < weeks_.size(); ++i) {
    const WeekPlanRow& w = weeks_[i];
    const int row = int(i) + 1;
    // Listed in the order of WeekCol, since the loop uses the index as the column.
    const QString cells[] = {QString::number(w.year), w.month, QString::number(w.week), QString::number(w.sDay),
                             QString::number(w.eDay), QString::number(w.workDays),
                             grid::formatNumber(double(w.weekQu), kPlanPattern), grid::formatNumber(double(w.dayQu), kPlanPattern)};
    for (int c = 0; c < 8; ++c) DataGrid2->setTextMatrix(row, c, cells[c]);
  }
}

void frmQuSet::showHeader(const PlanHeader& header) {
  Text2->setText(grid::formatNumber(header.averageDayQu, kPlanPattern));
  Text3->setText(QString::number(header.totalWorkDays));
}

// Only the three editable columns are taken back; days and month names in months_ keep their
// calculated values. The grid must be showing these same months.
void frmQuSet::readMonthGrid() {
  for (size_t i = 0; i < months_.size(); ++i) {
    const int r = int(i) + 1;
    months_[i].monthQu = DataGrid1->ValueMatrix(r, kMonthQu);
    months_[i].dayQu = DataGrid1->ValueMatrix(r, kMonthDayQu);
    months_[i].hmList = DataGrid1->TextMatrix(r, kHmList);
  }
}

void frmQuSet::monthEdited(int row, int col) {
  if (row < 1 || row > int(months_.size())) return;
  Command2->setEnabled(true);
  ready_ = false;
  readMonthGrid();
  // Tells the calculation which of the month's figures the user fixed, so that the others follow
  // from it.
  const MonthColumn column = col == kMonthQu ? MonthColumn::MonthQu : col == kMonthDayQu ? MonthColumn::DayQu : MonthColumn::HmList;
  const std::optional<double> annual = text::readTypedNumber(Text1->text());
  try {
    // An annual box that holds no finite number counts as 0 here, without interrupting the cell
    // edit.
    showHeader(ApplyMonthEdit(size_t(row - 1), column, months_, annual && std::isfinite(*annual) ? *annual : 0));
  } catch (const std::exception& e) {
    // Redrawn on failure too, so that the grid and months_ agree again.
    showMonths();
    failed(e);
    return;
  }
  showMonths();
  // Returns to the edited cell while ready_ is still down; a reload of the weeks here would empty
  // editedWeeks_.
  DataGrid1->select(row, col);
  ready_ = true;
}

void frmQuSet::weekEdited(int row, int col) {
  if (row < 1 || row > int(weeks_.size())) return;
  Command2->setEnabled(true);
  WeekPlanRow& w = weeks_[size_t(row - 1)];
  // The conversion cuts any fraction toward zero, so 1250.7 counts as 1250.
  w.weekQu = qint64(DataGrid2->ValueMatrix(row, kWeekQu));
  w.dayQu = qint64(DataGrid2->ValueMatrix(row, kWeekDayQu));
  try {
    ApplyWeekEdit(w, col == kWeekQu ? WeekColumn::WeekQu : WeekColumn::DayQu);
  } catch (const std::exception& e) {
    failed(e);
    return;
  }
  DataGrid2->setTextMatrix(row, kWeekQu, grid::formatNumber(double(w.weekQu), kPlanPattern));
  DataGrid2->setTextMatrix(row, kWeekDayQu, grid::formatNumber(double(w.dayQu), kPlanPattern));
  // Keeps one entry for each week, the latest: editing week 3 twice leaves only the second result
  // to be stored.
  editedWeeks_.erase(std::remove_if(editedWeeks_.begin(), editedWeeks_.end(),
                                    [&](const WeekPlanRow& e) { return e.week == w.week; }),
                     editedWeeks_.end());
  editedWeeks_.push_back(w);
}

void frmQuSet::Command2_Click() {
  if (!openYear_) return;
  const std::optional<double> annual = annualBoxValue();
  if (!annual) return;
  try {
    readMonthGrid();
    ready_ = false;
    // Passes every month but only the edited weeks. The list is emptied after success alone, so a
    // failed store can be tried again with the same edits.
    storePlan(*openDatabase(), *openYear_, *annual, months_, editedWeeks_);
    editedWeeks_.clear();
    ready_ = true;
  } catch (const std::exception& e) {
    failed(e);
    return;
  }
  Command3->setEnabled(true);
  platform::inform(QStringLiteral("產值資料更新完成!"), QStringLiteral("更新完成"));
}

void frmQuSet::Command4_Click() {
  if (!openYear_) return;
  const std::optional<double> annual = annualBoxValue();
  if (!annual) return;
  ready_ = false;
  // Remembered before showMonths refills the grid, so the same month can be selected afterwards.
  const int row = DataGrid1->Row();
  readMonthGrid();
  try {
    showHeader(SpreadAnnualValue(*annual, months_));
  } catch (const std::exception& e) {
    showMonths();
    failed(e);
    return;
  }
  showMonths();
  DataGrid1->select(row, kMonth);
  Command2->setEnabled(true);
  // Weeks cannot be rebuilt from the newly spread months until these are stored, when
  // Command2_Click turns the button on again, or a year is opened.
  Command3->setEnabled(false);
  ready_ = true;
}

void frmQuSet::Command3_Click() {
  if (!openYear_) return;
  ready_ = false;
  const int row = DataGrid1->Row();
  readMonthGrid();
  platform::inform(QStringLiteral("請按 <確定> 後系統自動變更週產值!"), QStringLiteral("變更週產值"));
  try {
    // The old weeks go only with the new ones: a failure keeps the weeks stored before.
    RebuildWeekPlan(*openDatabase(), *openYear_, months_, planDayQu_);
  } catch (const std::exception& e) {
    failed(e);
    return;
  }
  // The move itself loads nothing while ready_ is down; showWeeks then reads the rebuilt weeks
  // once.
  DataGrid1->select(row, kMonth);
  showWeeks();
  ready_ = true;
}

}  // namespace polt::reports
