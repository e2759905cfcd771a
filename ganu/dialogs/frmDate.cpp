#include "ganu/dialogs/frmDate.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/dialogs/DialogSupport.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::dialogs {

namespace {

// The days a date holds in either calendar (ROC years 1 to 999): the masks have no room for a sign.
const QDate kFirstDate(text::kFirstDateYear, 1, 1);
const QDate kLastDate(text::kLastDateYear, 12, 31);

// The date a year text and the month and day texts of the lists name, or the null date.
QDate dateFromLists(const QString& year, const QString& month, const QString& day) {
  auto digits = [](const QString& s) {
    if (s.isEmpty() || s.size() > 4) return false;
    for (QChar c : s)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
  };
  if (!digits(year) || !digits(month) || !digits(day)) return {};
  return QDate(year.toInt(), month.toInt(), day.toInt());
}

}  // namespace

frmDate::frmDate(QWidget* parent) : DatePickerDialog(parent) {
  MaskEdBox1->installEventFilter(this);
  DTPicker2->setButtonSymbols(QAbstractSpinBox::NoButtons);
  DTPicker2->setFocusPolicy(Qt::NoFocus);
  MonthView1->setStyleSheet(QStringLiteral(
      "QWidget#qt_calendar_navigationbar { background-color: rgb(128, 156, 232); }"
      "QWidget#qt_calendar_navigationbar QToolButton { color: rgb(128, 0, 0); font-weight: bold; }"));

  // The ROC year caption takes the place of the calendar's own year in its title row.
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setFrame(false);
  Text1->setFocusPolicy(Qt::NoFocus);
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setStyleSheet(QStringLiteral(
      "QLineEdit { background-color: rgb(128, 156, 232); color: rgb(128, 0, 0); font-weight: bold; }"));
  if (auto* bar = MonthView1->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
    auto* yearButton = MonthView1->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* barLayout = qobject_cast<QBoxLayout*>(bar->layout());
    if (yearButton && barLayout) {
      Text1->setParent(bar);
      barLayout->insertWidget(barLayout->indexOf(yearButton) + 1, Text1);
    }
  }

  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setReadOnly(true);
  Text2->setFrame(false);
  Text2->setFocusPolicy(Qt::NoFocus);
  Text2->setAlignment(Qt::AlignCenter);
  Text2->setStyleSheet(QStringLiteral("QLineEdit { font-weight: bold; background: transparent; }"));

  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);

  auto* lists = new QHBoxLayout;
  addLists(lists);
  lists->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(entryRow());
  all->addWidget(MonthView1);
  all->addWidget(Text2);
  all->addLayout(lists);
  all->addLayout(buttonRow());

  for (QComboBox* list : {Combo1, Combo2, Combo3})
    connect(list, &QComboBox::activated, this, [this] { pickedInList(); });
}

bool frmDate::rocMode() const { return session().gYMDate != 0; }

QString frmDate::yearText(int year) const { return QString::number(rocMode() ? text::rocYear(year) : year); }

QDate frmDate::calendarDate() const { return MonthView1->selectedDate(); }

void frmDate::showYearCaption() {
  Text1->setText(QStringLiteral("民國 ") + QString::number(text::rocYear(calendarDate())) + QStringLiteral(" 年"));
  placeYearCaption();
}

void frmDate::placeYearCaption() {
  auto* yearButton = MonthView1->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
  const bool roc = rocMode();
  Text1->setVisible(roc);
  if (yearButton) yearButton->setVisible(!roc);
  Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(Text1->text()) + 12);
}

void frmDate::setEntryText(const QDate& date) {
  const QString text = FormatDispDate(date);
  // A date whose ROC year has more digits than the mask holds (two-digit years from ROC 100 on) widens the year.
  QString mask = session().gDateMask;
  const qsizetype yearDigits = text.indexOf(QLatin1Char('/'));
  const qsizetype maskDigits = mask.indexOf(QLatin1Char('/'));
  if (yearDigits > maskDigits && maskDigits >= 0) mask = QString(yearDigits, QLatin1Char('#')) + mask.mid(maskDigits);
  const QString inputMask = DateInputMask(mask);
  if (MaskEdBox1->inputMask() != inputMask) MaskEdBox1->setInputMask(inputMask);
  MaskEdBox1->setText(text);
}

void frmDate::setListsFrom(const QDate& date) {
  listsOn_ = false;
  Combo1->setEditText(yearText(date.year()));
  Combo2->setCurrentIndex(date.month() - 1);
  Combo3->setCurrentIndex(date.day() - 1);
  listsOn_ = true;
}

void frmDate::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) load();
  QDialog::showEvent(event);
}

void frmDate::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeYearCaption();
}

void frmDate::load() {
  const bool roc = rocMode();
  MaskEdBox1->setInputMask(DateInputMask(session().gDateMask));
  MonthView1->setDateRange(kFirstDate, kLastDate);

  const QDate today = platform::clock().today();
  if (!roc) {
    Text2->setText(QStringLiteral("西元 ") + QString::number(SelDate1));
  } else if (SelDate1 != 0) {
    Text2->setText(QStringLiteral("民國 ") + LongToDateStr(SelDate1));
  } else {
    Text2->setText(QStringLiteral("民國 ") + text::rocDateText(today));
  }
  startClock();

  QDate start = today;
  if (SelDate1 != 0) {
    try {
      start = LongToDate(SelDate1);
    } catch (const ConversionError&) {
      start = today;  // not a date number: start on today, as for no date
    }
  }
  start = qBound(MonthView1->minimumDate(), start, MonthView1->maximumDate());
  moveCalendar(start);
  setEntryText(start);
  showYearCaption();

  listsOn_ = false;
  Combo1->clear();
  for (int y = start.year() - 30; y <= start.year() + 20; ++y) Combo1->addItem(yearText(y));
  setListsFrom(start);
  listsOn_ = true;
  DaYN = 0;
  MaskEdBox1->setFocus();
  MaskEdBox1->setCursorPosition(0);
}

void frmDate::pickedInList() {
  if (!listsOn_) return;
  const QString typedYear = Combo1->currentText();
  const QString year = rocMode() ? text::numberText(text::readNumber(typedYear) + text::kRocYearOffset) : typedYear;
  const QDate date = dateFromLists(year, Combo2->currentText(), Combo3->currentText());
  if (!date.isValid() || date < MonthView1->minimumDate() || date > MonthView1->maximumDate()) {
    // Not a date (day 31 of a 30-day month, a year that is no number): everything stays as it was.
    platform::showError(ConversionError::typeMismatch());
    return;
  }
  moveCalendar(date);
  showYearCaption();
  setEntryText(date);
}

void frmDate::calendarClicked(bool onDate) {
  const QDate date = calendarDate();
  showYearCaption();
  setListsFrom(date);
  setEntryText(date);
  if (onDate) Command1->setFocus();
}

void frmDate::calendarPicked(const QDate&) { calendarClicked(true); }

// The calendar's arrows and its month and year menus move to another page; the date follows to the same day of
// the page's month, so that the title, the ROC caption, the lists and the entry box keep showing one date.
void frmDate::pageTurned(int year, int month) {
  const QDate date = dayOnPage(year, month);
  if (!date.isValid()) return;
  moveCalendar(qBound(MonthView1->minimumDate(), date, MonthView1->maximumDate()));
  calendarClicked(false);
}

bool frmDate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MaskEdBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      enterInEntryBox();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDate::enterInEntryBox() {
  if (IsValidDate(MaskEdBox1->displayText())) {
    confirm();
    return;
  }
  refuseDate();
}

void frmDate::confirm() {
  const QString text = MaskEdBox1->displayText();
  const bool blank = MaskEdBox1->text().remove(QLatin1Char('/')).trimmed().isEmpty();
  if (!blank && !IsValidDate(text)) {
    // A mistyped date is refused here as on Enter, instead of handing the caller a 0 that blanks its date.
    enterInEntryBox();
    return;
  }
  take(blank ? 0 : DateStrToLong(text));
}

}  // namespace ganu::dialogs
