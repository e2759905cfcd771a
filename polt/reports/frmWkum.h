#pragma once
#include <QWidget>

#include "polt/shell/DatePicker.h"

class QLabel;
class QProgressBar;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "現場單位現況": for one day, per shop unit, the open jobs with their quantity, amount and lateness, the day's
// output against the plan's target and the workers at work. Reads only.
class frmWkum : public QWidget {
  Q_OBJECT

 public:
  explicit frmWkum(QWidget* parent = nullptr);

  QLabel* Label1;
  shell::DatePicker* DTPicker1;
  QPushButton* Command1;
  QPushButton* Command3;
  QProgressBar* ProgressBar1;
  grid::FlexGrid* MSHFlexGrid1;
  grid::FlexGrid* MSHFlexGrid2;

  void Command1_Click();

 private:
  void InitUnitGrids();
  void ShadeUnitRows();
};

}  // namespace polt::reports
