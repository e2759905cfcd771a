/*
 * Keeps one date in step between a text box, a calendar, a title and the year, month and day
 * lists. A change in the lists or the calendar is carried to the others, while ready_ is held
 * false whenever code fills the lists, so that their signals do not start a second round. Each
 * showing starts again from SelDate1 or today. OK and Enter read the text box alone.
 */
#include "polt/shell/frmDate.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/services/Services.h"
#include "platform/text/RocDates.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"
#include "polt/shell/Named.h"

namespace polt::shell {

namespace {

bool rocMode() { return session().gRocDateMode == 1; }

}  // namespace

frmDate::frmDate(QWidget* parent) : DatePickerDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setModal(true);
  LabelTitle = named(new QLabel(this), QStringLiteral("LabelTitle"));
  LabelTitle->setAlignment(Qt::AlignCenter);
  LabelYear = named(new QLabel(this), QStringLiteral("LabelYear"));
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* lists = new QHBoxLayout;
  lists->addWidget(LabelYear);
  lists->addStretch();
  addLists(lists);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(entryRow());
  layout->addWidget(LabelTitle);
  layout->addWidget(MonthView1);
  layout->addLayout(lists);
  layout->addWidget(line);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (QComboBox* c : {Combo1, Combo2, Combo3})
    connect(c, &QComboBox::currentIndexChanged, this, &frmDate::listChanged);
  connect(MaskEdBox1, &QLineEdit::returnPressed, this, &frmDate::Command1_Click);
}

void frmDate::showEvent(QShowEvent* event) {
  // Loading before the base class handles the event makes each opening start from the SelDate1 the
  // caller has just set, not from the lists as they were left last time.
  load();
  QDialog::showEvent(event);
}

int frmDate::listYear(int gregorianYear) const { return rocMode() ? text::rocYear(gregorianYear) : gregorianYear; }

void frmDate::load() {
  // Clearing and refilling Combo1 changes its index and so calls listChanged, which would
  // overwrite the date box with a half-set date if ready_ were still true.
  ready_ = false;
  DaYN = 0;
  const QDateTime now = platform::clock().now();
  const QDate today = now.date();
  // The box takes the year with two digits before 2011 and three from then on.
  platform::limitTyping(MaskEdBox1, today.year() >= 2011 ? 9 : 8);
  LabelYear->setText(QStringLiteral("民國 ") + QString::number(text::rocYear(today)));
  startClock();
  QDate start = today;
  // A SelDate1 of 0 means no date yet. A number that reads as no valid date falls back to today in
  // the same way.
  if (SelDate1 != 0) {
    const QDate picked = readRocText(RocNumToText(SelDate1)).value_or(QDate());
    if (picked.isValid()) start = picked;
  }
  Combo1->clear();
  // Forty-one years, today's in the middle: in 2024 the list runs from 2004 to 2044, or from 93 to
  // 133 in ROC mode.
  for (int y = today.year() - 20; y <= today.year() + 20; ++y) Combo1->addItem(QString::number(listYear(y)));
  MonthView1->setSelectedDate(start);
  MonthView1->setCurrentPage(start.year(), start.month());
  setDateBox(start);
  setTitle(start.year(), start.month());
  selectInLists(start, true);
  ready_ = true;
}

void frmDate::setTitle(int year, int month) {
  LabelTitle->setText((rocMode() ? QStringLiteral("民國 ") : QStringLiteral("西元 ")) + QString::number(listYear(year)) +
                      QStringLiteral(" 年 ") + QString::number(month) + QStringLiteral(" 月"));
}

void frmDate::setDateBox(const QDate& date) { platform::showValue(MaskEdBox1, DateToRocText(date)); }

void frmDate::selectInLists(const QDate& date, bool withDay) {
  // The earlier value is put back at the end instead of true, so that the call from load() does
  // not lift its guard before load() has finished.
  const bool wasReady = ready_;
  ready_ = false;
  // A year the list cannot show (more than twenty years away) leaves the list without a choice.
  Combo1->setCurrentIndex(Combo1->findText(QString::number(listYear(date.year()))));
  Combo2->setCurrentIndex(date.month() - 1);
  // pageTurned passes false, so the day list keeps its choice even where the date shown has
  // another day.
  if (withDay) Combo3->setCurrentIndex(date.day() - 1);
  ready_ = wasReady;
}

void frmDate::listChanged() {
  // Returns while code is filling the lists, and also when the year list has no choice, since
  // there is then no year to build a date from.
  if (!ready_ || Combo1->currentIndex() < 0) return;
  const int listed = Combo1->currentText().toInt();
  const int year = rocMode() ? text::gregorianYearOfRoc(listed) : listed;
  const int month = Combo2->currentIndex() + 1;
  // A day the month does not have (31 in a 30-day month, 29 February of a common year) takes the month's last.
  const int day = std::min(Combo3->currentIndex() + 1, QDate(year, month, 1).daysInMonth());
  const QDate date(year, month, day);
  moveCalendar(date);
  setTitle(year, month);
  setDateBox(date);
}

void frmDate::calendarPicked(const QDate& date) {
  setTitle(date.year(), date.month());
  selectInLists(date, true);
  setDateBox(date);
  // With the focus on the OK button, the picked day can be confirmed from the keyboard at once.
  Command1->setFocus();
}

void frmDate::pageTurned(int year, int month) {
  if (!ready_) return;
  const QDate date = dayOnPage(year, month);
  MonthView1->setSelectedDate(date);
  setTitle(year, month);
  selectInLists(date, false);
  setDateBox(date);
}

void frmDate::Command1_Click() {
  const QString text = MaskEdBox1->text();
  const std::optional<QDate> date = readRocText(text);
  // Where readRocText finds no date, isEmptyDateBox tells an empty box, taken as 0, from a
  // mistyped one, which is refused and never reaches take().
  if (!date && !isEmptyDateBox(text)) {
    refuseDate();
    return;
  }
  take(date ? DateToRocNum(*date) : 0);
}

void frmDate::Command2_Click() { reject(); }

}  // namespace polt::shell
