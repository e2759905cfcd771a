#include "polt/shell/DatePicker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "platform/services/Services.h"
#include "platform/text/RocDates.h"
#include "polt/core/RocDates.h"

namespace polt::shell {

namespace {

const QString kShown = QStringLiteral("yyyy/MM/dd");

enum class DatePart { Year, Month, Day };

// The part of a date text the caret stands in: by the "/" before it in a date text ("2026/0|2/28" is the month), by
// the digits before it in a date number ("202602|28" is the month too).
DatePart datePartAt(const QString& text, int caret) {
  const QStringView before = QStringView(text).left(caret);
  if (text.contains(QLatin1Char('/'))) {
    const qsizetype slashes = before.count(QLatin1Char('/'));
    return slashes == 0 ? DatePart::Year : slashes == 1 ? DatePart::Month : DatePart::Day;
  }
  const auto digits = std::count_if(before.begin(), before.end(), [](QChar c) { return c.isDigit(); });
  return digits <= 4 ? DatePart::Year : digits <= 6 ? DatePart::Month : DatePart::Day;
}

// One step moves the whole date, so that the day stays a day of the month (31 January and a month up is the last day
// of February), and never past the years both programs take.
QDate steppedDate(const QDate& date, DatePart part, int steps) {
  const QDate moved = part == DatePart::Year    ? date.addYears(steps)
                      : part == DatePart::Month ? date.addMonths(steps)
                                                : date.addDays(steps);
  return std::clamp(moved, QDate(text::kFirstDateYear, 1, 1), QDate(text::kLastDateYear, 12, 31));
}

// The caret kept in its part of the shown text yyyy/MM/dd: the part's start to its end.
int caretInPart(DatePart part, int caret) {
  switch (part) {
    case DatePart::Year:
      return std::clamp(caret, 0, 4);
    case DatePart::Month:
      return std::clamp(caret, 5, 7);
    case DatePart::Day:
      break;
  }
  return std::clamp(caret, 8, 10);
}

}  // namespace

DatePicker::DatePicker(const QDate& date, QWidget* parent) : QWidget(parent) {
  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("DateText"));
  button_ = new QToolButton(this);
  button_->setObjectName(QStringLiteral("DateDrop"));
  button_->setArrowType(Qt::DownArrow);
  button_->setFocusPolicy(Qt::NoFocus);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(box_);
  row->addWidget(button_);
  setFocusProxy(box_);
  box_->installEventFilter(this);
  connect(button_, &QToolButton::clicked, this, &DatePicker::dropCalendar);
  // From the keyboard, as a date box's calendar drops: F4 or Alt+Down; Enter in the calendar takes its day.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down)})
    connect(new QShortcut(keys, box_, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, this,
            &DatePicker::dropCalendar);
  setDate(date);
}

QDate DatePicker::date() const {
  return text::readDateText(box_->text(), text::Calendar::Gregorian).value_or(QDate());
}

void DatePicker::setDate(const QDate& date) { box_->setText(date.isValid() ? date.toString(kShown) : QString()); }

std::optional<QDate> DatePicker::checkedDate() {
  const QDate read = date();
  if (read.isValid()) return read;
  tellUnreadableDate();
  box_->setFocus();
  box_->selectAll();
  return std::nullopt;
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      stepAtCaret(key->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DatePicker::stepAtCaret(int steps) {
  const QDate shown = date();
  if (!shown.isValid()) return;
  const int caret = box_->cursorPosition();
  const DatePart part = datePartAt(box_->text(), caret);
  setDate(steppedDate(shown, part, steps));
  box_->setCursorPosition(caretInPart(part, caret));
}

void DatePicker::dropCalendar() {
  if (!calendar_) {
    calendar_ = new QCalendarWidget(this);
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setDateRange(QDate(text::kFirstDateYear, 1, 1), QDate(text::kLastDateYear, 12, 31));
    const auto take = [this](const QDate& picked) {
      setDate(picked);
      calendar_->hide();
      box_->setFocus();
    };
    connect(calendar_, &QCalendarWidget::clicked, this, take);
    connect(calendar_, &QCalendarWidget::activated, this, take);
  }
  const QDate shown = date();
  calendar_->setSelectedDate(shown.isValid() ? shown : platform::clock().today());
  calendar_->move(mapToGlobal(QPoint(0, height())));
  calendar_->show();
  calendar_->setFocus();
}

bool datesRead(std::initializer_list<DatePicker*> pickers) {
  for (DatePicker* picker : pickers)
    if (!picker->checkedDate()) return false;
  return true;
}

}  // namespace polt::shell
