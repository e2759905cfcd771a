#pragma once
#include "platform/widgets/DatePickerDialog.h"

namespace ganu::dialogs {

// The date picker "日期輸入 / 選取" over date numbers (yyyymmdd): the caller writes LongToDateStr(SelDate1) back
// into its box when DaYN is 1.
//
// The date is typed into the entry box, picked in the calendar or in the year, month and day lists; in the
// Republic-of-China mode of the system parameters the dialog shows ROC years (the calendar's own title keeps
// Gregorian years, so a caption of ROC years lies over it). The result always comes from the entry box. A text in
// the entry box that is not a date is refused on OK as on Enter, so that a mistyped date never blanks the
// caller's date; an entry box left wholly empty returns 0 (no date).
class frmDate : public platform::DatePickerDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 SelDate1 MEMBER SelDate1)
  Q_PROPERTY(quint8 DaYN MEMBER DaYN)

 public:
  explicit frmDate(QWidget* parent = nullptr);

  QLineEdit* Text1;  // the ROC year caption over the calendar's title
  QLineEdit* Text2;  // the start-date line

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void calendarPicked(const QDate& date) override;
  void pageTurned(int year, int month) override;
  void confirm() override;

 private:
  void load();
  void pickedInList();
  void calendarClicked(bool onDate);
  void enterInEntryBox();

  bool rocMode() const;
  QDate calendarDate() const;
  void showYearCaption();
  void placeYearCaption();
  void setEntryText(const QDate& date);
  void setListsFrom(const QDate& date);
  QString yearText(int year) const;

  bool listsOn_ = false;  // off while the dialog itself fills or sets the three lists
};

}  // namespace ganu::dialogs
