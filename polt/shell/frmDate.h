#pragma once
#include "platform/widgets/DatePickerDialog.h"

class QLabel;

namespace polt::shell {

// The date picker "日期輸入 / 選取" over ROC date numbers: the caller writes RocNumToText(SelDate1) into its box
// when DaYN is 1. The date box's text is what the picker returns; a text that names no date is refused on OK as on
// Enter, so that a mistyped date never blanks the caller's box. A wholly empty box returns 0.
class frmDate : public platform::DatePickerDialog {
  Q_OBJECT

 public:
  explicit frmDate(QWidget* parent = nullptr);

  QLabel* LabelTitle;  // "民國 yyy 年 m 月" of the month the calendar shows
  QLabel* LabelYear;   // the current ROC year

  void Command1_Click();
  void Command2_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void calendarPicked(const QDate& date) override;
  void pageTurned(int year, int month) override;
  void confirm() override { Command1_Click(); }

 private:
  void load();
  void listChanged();
  void setTitle(int year, int month);
  void setDateBox(const QDate& date);
  void selectInLists(const QDate& date, bool withDay);
  int listYear(int gregorianYear) const;

  bool ready_ = false;
};

}  // namespace polt::shell
