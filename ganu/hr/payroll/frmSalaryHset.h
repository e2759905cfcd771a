#pragma once
#include "ganu/hr/payroll/SetupTables.h"
#include "ganu/hr/payroll/TableGrids.h"

namespace ganu::payroll {

// The annual-leave table "特休假設定": the bands of years of service with their days of annual leave in one grid,
// saved by replacing 特休假, 項次 renumbered in grid order. Opened modally from the working-time parameters.
class frmSalaryHset : public TableGridWindow {
  Q_OBJECT

 public:
  explicit frmSalaryHset(QWidget* parent = nullptr);

  QPushButton* Cmd_Save;
  QPushButton* Cmd_Cancel;
  QLabel* Label1;

  std::vector<LeaveBand> rowsOnScreen() const;
  void cellEdited(int row, int col);
  bool save();
};

}  // namespace ganu::payroll
