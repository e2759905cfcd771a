#pragma once
#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace polt::shell {

// The date picker "日期輸入 / 選取". The caller puts the ROC date number of its box into SelDate1 (0: none, start
// on today), shows the picker modally, and when DaYN is 1 writes RocNumToText(SelDate1) into its box. The date
// box's text is what the picker returns; a text that names no date is refused on OK as on Enter, so that a
// mistyped date never blanks the caller's box. A wholly empty box returns 0.
class frmDate : public QDialog {
  Q_OBJECT

 public:
  explicit frmDate(QWidget* parent = nullptr);

  qint32 SelDate1 = 0;
  quint8 DaYN = 0;

  QLabel* Label1;
  QLineEdit* MaskEdBox1;
  QLabel* Label2;
  QTimeEdit* DTPicker2;
  QLabel* LabelTitle;  // "民國 yyy 年 m 月" of the month the calendar shows
  QCalendarWidget* MonthView1;
  QLabel* LabelYear;   // the current ROC year
  QComboBox* Combo1;   // years
  QComboBox* Combo2;   // months
  QComboBox* Combo3;   // days
  QPushButton* Command1;
  QPushButton* Command2;

  void Command1_Click();
  void Command2_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void load();
  void listChanged();
  void calendarClicked(const QDate& date);
  void pageChanged(int year, int month);
  void enterInDateBox();
  void setTitle(int year, int month);
  void setDateBox(const QDate& date);
  void selectInLists(const QDate& date, bool withDay);
  int listYear(int gregorianYear) const;

  bool ready_ = false;
};

}  // namespace polt::shell
