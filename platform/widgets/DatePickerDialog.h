#pragma once
#include <QDate>
#include <QDialog>

class QBoxLayout;
class QCalendarWidget;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace platform {

// The date picker "日期輸入 / 選取" of both programs: the modal dialog with which a window asks for one date. The
// caller puts the date number of its box into SelDate1 (0: none, start on today), shows the dialog modally, and
// when DaYN is 1 writes SelDate1 back into its box in its own date form.
//
// This holds what every picker has: the date box and the clock, the calendar, the year, month and day lists and
// the two buttons, and the calendar rules: a turned page keeps the day (the last day of a shorter month), a
// double click takes the date at once. Each program's picker adds its own captions, its date form and how its
// lists answer.
class DatePickerDialog : public QDialog {
  Q_OBJECT

 public:
  // In: the start date number, 0 for today. Out: the date taken on OK; only OK writes it.
  qint32 SelDate1 = 0;
  // 1 when the user confirmed, 0 when cancelled; set to 0 whenever the dialog opens.
  quint8 DaYN = 0;

  QLabel* Label1;  // "日期："
  QLineEdit* MaskEdBox1;
  QLabel* Label2;  // "時間："
  QTimeEdit* DTPicker2;
  QCalendarWidget* MonthView1;
  QComboBox* Combo1;  // years
  QComboBox* Combo2;  // months 01 to 12
  QComboBox* Combo3;  // days 01 to 31
  QPushButton* Command1;
  QPushButton* Command2;

  void reject() override;

 protected:
  explicit DatePickerDialog(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

  // The date box and the clock in one row.
  QHBoxLayout* entryRow();
  // The three lists, each followed by its unit 年, 月, 日, added to a row.
  void addLists(QBoxLayout* row);
  // OK and Cancel at the right of a row.
  QHBoxLayout* buttonRow();

  // Shows the date in the calendar, its page turned to the date's month, without answering as to a turned page.
  void moveCalendar(const QDate& date);
  // The date the calendar takes when its page is turned to a month: the selected day, or the month's last.
  QDate dayOnPage(int year, int month) const;
  // Sets the clock to now.
  void startClock();
  // The box of a date that names no day; the date box takes the focus.
  void refuseDate();
  // Takes a date number: writes SelDate1, sets DaYN to 1 and closes.
  void take(qint32 dateNumber);

  // A date clicked in the calendar.
  virtual void calendarPicked(const QDate& date) = 0;
  // The calendar's page turned by the user (arrows, month and year menus).
  virtual void pageTurned(int year, int month) = 0;
  // OK.
  virtual void confirm() = 0;

  static QString twoDigits(int n);

 private:
  bool movingPage_ = false;  // on while the dialog itself moves the calendar
};

}  // namespace platform
