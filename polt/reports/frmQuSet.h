#pragma once
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "polt/reports/ProductionPlan.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QCalendarWidget;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

class frmQuSet_ASK;

// "年產值計畫設定": opens a ROC year's production-value plan (asking for the annual value of a new year), shows its
// months and the weeks of the month chosen, recalculates them as the user edits and stores them.
class frmQuSet : public QWidget {
  Q_OBJECT

 public:
  explicit frmQuSet(QWidget* parent = nullptr);

  QComboBox* Combo1;
  QPushButton* Command1;
  QLineEdit* Text1;
  QLineEdit* Text3;
  QLineEdit* Text2;
  grid::FlexGrid* DataGrid1;
  QPushButton* Command2;
  QPushButton* Command4;
  QPushButton* Command3;
  grid::FlexGrid* DataGrid2;
  QCalendarWidget* MonthView1;

  void Command1_Click();  // 執行
  void Command2_Click();  // 儲存產值資料
  void Command4_Click();  // 重新計算月產值
  void Command3_Click();  // 重新計算週產值
  // A month or week cell edited by the user (grid column as shown).
  void monthEdited(int row, int col);
  void weekEdited(int row, int col);

  std::optional<int> openYear() const { return openYear_; }

  static std::function<void(frmQuSet_ASK&)> showPrompt;

 private:
  void showMonths();
  void showWeeks();
  void showHeader(const PlanHeader& header);
  void readMonthGrid();
  void failed(const std::exception& e);
  // The annual-value box as one number, or none after telling the user and focusing the box.
  std::optional<double> annualBoxValue();

  std::optional<int> openYear_;
  qint64 planDayQu_ = 0;
  bool ready_ = false;
  std::vector<MonthPlanRow> months_;
  std::vector<WeekPlanRow> weeks_;
  std::vector<WeekPlanRow> editedWeeks_;
};

}  // namespace polt::reports
