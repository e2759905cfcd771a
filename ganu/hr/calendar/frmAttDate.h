#pragma once
#include <QDate>
#include <QWidget>
#include <array>

#include "ganu/hr/attendance/DayRules.h"
#include "ganu/hr/calendar/CalendarDays.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

namespace ganu::calendar {

// The company calendar "出勤日曆編輯": two weeks around an anchor date, each day with its weekday, day number,
// holiday name or shutdown mark, working periods and note, coloured by the day rules. A double-click (or Enter) on a
// day's box opens the per-date dialog; the buttons open the half-year calendar and the working-time parameters
// (editable with the right to function 108 only); the arrows (or Page Up / Page Down) turn two weeks.
class frmAttDate : public QWidget {
  Q_OBJECT

 public:
  explicit frmAttDate(QWidget* parent = nullptr);

  QDateEdit* DTPicker1 = nullptr;
  QPushButton* Command1 = nullptr;  // 半年曆
  QPushButton* Command2 = nullptr;  // 休假日及工時設定
  QPushButton* Command3 = nullptr;  // 離開
  QToolButton* Image1 = nullptr;    // previous two weeks
  QToolButton* Image2 = nullptr;    // next two weeks
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QLabel*, 14> Week{};
  std::array<QLabel*, 14> DayNum{};
  std::array<QLabel*, 14> FSDayTxt{};
  std::array<QLabel*, 14> Lab{};
  std::array<QLabel*, 14> Lab2{};

  // Builds the view around the date; errors are shown and end the build.
  void BuildTwoWeeks(const QDate& date);
  QDate anchorDate() const { return anchor_; }
  const DayCell& cell(int i) const { return cells_[size_t(i)]; }
  // Cell i selected (a click on its box).
  void selectCell(int i);
  // The per-date dialog for cell i, then the cell shown again.
  void editDay(int i);
  void openHalfYear();
  void openParameters();
  void turn(int days);

 protected:
  // The keyboard starts on the anchor's box.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showCell(int i);
  attendance::DayRules rules_;
  QDate anchor_;
  std::array<DayCell, 14> cells_{};
};

}  // namespace ganu::calendar
