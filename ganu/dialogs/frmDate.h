#pragma once
#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace ganu::dialogs {

// The date picker "日期輸入 / 選取": the modal dialog with which a window asks for one date. The caller puts the
// date number of its box into SelDate1 (0: none, start on today), shows the dialog modally, and when DaYN is 1
// writes LongToDateStr(SelDate1) back into its box.
//
// The date is typed into the entry box, picked in the calendar or in the year, month and day lists; in the
// Republic-of-China mode of the system parameters the dialog shows ROC years (the calendar's own title keeps
// Gregorian years, so a caption of ROC years lies over it). The result always comes from the entry box. A text in
// the entry box that is not a date is refused on OK as on Enter, so that a mistyped date never blanks the
// caller's date; an entry box left wholly empty returns 0 (no date).
class frmDate : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 SelDate1 MEMBER SelDate1)
  Q_PROPERTY(quint8 DaYN MEMBER DaYN)

 public:
  explicit frmDate(QWidget* parent = nullptr);

  // In: the start date as a date number (yyyymmdd), 0 for today. Out: the date taken on OK; only OK writes it.
  qint32 SelDate1 = 0;
  // 1 when the user confirmed, 0 when cancelled; set to 0 whenever the dialog opens.
  quint8 DaYN = 0;

  QLineEdit* MaskEdBox1;
  QTimeEdit* DTPicker2;
  QCalendarWidget* MonthView1;
  QLineEdit* Text1;  // the ROC year caption over the calendar's title
  QLineEdit* Text2;  // the start-date line
  QComboBox* Combo1;
  QComboBox* Combo2;
  QComboBox* Combo3;
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void pickedInList();
  void calendarClicked(bool onDate);
  void calendarPageChanged(int year, int month);
  void confirm();
  void enterInEntryBox();
  void cancel();

  bool rocMode() const;
  QDate calendarDate() const;
  void setCalendarDate(const QDate& date);
  void showYearCaption();
  void placeYearCaption();
  void setEntryText(const QDate& date);
  void setListsFrom(const QDate& date);
  QString yearText(int year) const;

  bool listsOn_ = false;    // off while the dialog itself fills or sets the three lists
  bool movingPage_ = false; // on while the dialog itself moves the calendar
};

}  // namespace ganu::dialogs
