/*
 * Builds the controls of the date picker and routes their signals to the hooks a derived picker
 * implements. Calendar clicks reach calendarPicked, page turns by the user reach pageTurned, and
 * the OK button reaches confirm. The dialog ends either through take, which stores the date number
 * and accepts, or through reject, which clears DaYN. The constructor creates no layout, so a
 * derived class places the controls with entryRow, addLists and buttonRow.
 */
#include "platform/widgets/DatePickerDialog.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "platform/services/Services.h"
#include "platform/text/RocDates.h"

namespace platform {

DatePickerDialog::DatePickerDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
  setObjectName(QStringLiteral("frmDate"));
  setWindowTitle(QStringLiteral("日期輸入 / 選取"));
  auto named = [](auto* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
  };
  Label1 = named(new QLabel(QStringLiteral("日期："), this), "Label1");
  MaskEdBox1 = named(new QLineEdit(this), "MaskEdBox1");
  Label2 = named(new QLabel(QStringLiteral("時間："), this), "Label2");
  DTPicker2 = named(new QTimeEdit(this), "DTPicker2");
  DTPicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  DTPicker2->setReadOnly(true);
  MonthView1 = named(new QCalendarWidget(this), "MonthView1");
  MonthView1->setToolTip(QStringLiteral("請點選兩下直接選取日期,一下再按確定"));
  MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  Combo1 = named(new QComboBox(this), "Combo1");
  Combo2 = named(new QComboBox(this), "Combo2");
  Combo3 = named(new QComboBox(this), "Combo3");
  // An item's index is one less than its number: index 2 is "03". Combo1 gets no items here, and
  // Combo3 holds 31 days whatever the month, so the lists together can name a day that does not
  // exist.
  for (int m = 1; m <= 12; ++m) Combo2->addItem(twoDigits(m));
  for (int d = 1; d <= 31; ++d) Combo3->addItem(twoDigits(d));
  Command1 = named(new QPushButton(QStringLiteral("確    定 (&Y)"), this), "Command1");
  Command2 = named(new QPushButton(QStringLiteral("取    消 (&C)"), this), "Command2");
  // Enter belongs to the date box and the calendar; it never presses a button by itself.
  for (QPushButton* b : {Command1, Command2}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  connect(MonthView1, &QCalendarWidget::clicked, this, [this](const QDate& date) { calendarPicked(date); });
  // Enter on a day activates it without a click, so the date is handed over here as well before it
  // is confirmed.
  connect(MonthView1, &QCalendarWidget::activated, this, [this](const QDate& date) {
    calendarPicked(date);
    confirm();
  });
  connect(MonthView1, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    if (!movingPage_) pageTurned(year, month);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Command2, &QPushButton::clicked, this, &DatePickerDialog::reject);
}

QHBoxLayout* DatePickerDialog::entryRow() {
  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(MaskEdBox1);
  row->addSpacing(12);
  row->addWidget(Label2);
  row->addWidget(DTPicker2);
  return row;
}

void DatePickerDialog::addLists(QBoxLayout* row) {
  const std::pair<QComboBox*, QString> lists[] = {
      {Combo1, QStringLiteral("年")}, {Combo2, QStringLiteral("月")}, {Combo3, QStringLiteral("日")}};
  for (const auto& [list, unit] : lists) {
    row->addWidget(list);
    // These labels are created on each call, unlike the other controls, so a second call would add
    // a second set.
    row->addWidget(new QLabel(unit, this));
  }
}

QHBoxLayout* DatePickerDialog::buttonRow() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(Command1);
  row->addWidget(Command2);
  return row;
}

void DatePickerDialog::moveCalendar(const QDate& date) {
  // Raised before both calls, because selecting a date in another month already turns the page and
  // emits currentPageChanged at once. Without it the dialog would answer its own move as if the
  // user had turned the page.
  movingPage_ = true;
  MonthView1->setSelectedDate(date);
  // Selecting the date that is already selected changes nothing, so the page is also set directly
  // in case the user had turned it away.
  MonthView1->setCurrentPage(date.year(), date.month());
  movingPage_ = false;
}

QDate DatePickerDialog::dayOnPage(int year, int month) const {
  const QDate first(year, month, 1);
  if (!first.isValid()) return {};
  // The day is capped before the date is built: with the 31st selected, February 2023 gives
  // min(31, 28), the 28th, where the 31st would make an invalid date.
  return QDate(year, month, std::min(MonthView1->selectedDate().day(), first.daysInMonth()));
}

// Sets the time once per call; nothing here keeps it running.
void DatePickerDialog::startClock() { DTPicker2->setTime(clock().now().time()); }

void DatePickerDialog::refuseDate() {
  prompter().message(text::kDateRefusedText, text::kDateRefusedTitle, Icon::Information, Buttons::Ok);
  MaskEdBox1->setFocus();
}

void DatePickerDialog::take(qint32 dateNumber) {
  // Both results are written before accept() closes the dialog, so they are in place when the
  // caller resumes.
  SelDate1 = dateNumber;
  DaYN = 1;
  accept();
}

// Escape and the window's close button also arrive here, not just Command2. SelDate1 keeps the
// value it had.
void DatePickerDialog::reject() {
  DaYN = 0;
  QDialog::reject();
}

QString DatePickerDialog::twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace platform
