#include "polt/shell/DatePicker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

#include "platform/services/Services.h"
#include "platform/text/RocDates.h"
#include "polt/core/RocDates.h"

namespace polt::shell {

namespace {

const QString kShown = QStringLiteral("yyyy/MM/dd");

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
