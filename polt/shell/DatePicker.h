#pragma once
#include <QDate>
#include <QWidget>
#include <initializer_list>
#include <optional>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace polt::shell {

// The date picker of the production windows: a box showing its date as yyyy/MM/dd and a button that drops a
// calendar below it. What is typed into the box stays as typed and is read by the one date reader of both
// programs, so that a day that does not exist ("2026/02/30") is refused where it is read, never taken as another.
// Up and Down step the part of the date the caret stands in, year, month or day, by one.
class DatePicker : public QWidget {
  Q_OBJECT

 public:
  explicit DatePicker(const QDate& date = QDate(), QWidget* parent = nullptr);

  // The date the box's text names (yyyy/MM/dd or the date number in digits); the null date when it names none.
  QDate date() const;
  void setDate(const QDate& date);
  // The date, or, when the box names none, the message "日期格式錯誤，請重新輸入!" and the box's text selected for
  // typing again.
  std::optional<QDate> checkedDate();

  QLineEdit* lineEdit() const { return box_; }
  QToolButton* calendarButton() const { return button_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void dropCalendar();
  // Steps the part of the box's date under the caret by `steps` and leaves the caret in that part; a box that names
  // no date is left as typed.
  void stepAtCaret(int steps);

  QLineEdit* box_;
  QToolButton* button_;
  QCalendarWidget* calendar_ = nullptr;
};

// Whether every picker's box names a date; the first that names none is answered as checkedDate answers it.
bool datesRead(std::initializer_list<DatePicker*> pickers);

}  // namespace polt::shell
