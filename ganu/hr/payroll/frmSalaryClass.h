#pragma once
#include "ganu/core/Rights.h"
#include "ganu/hr/payroll/SetupTables.h"
#include "ganu/hr/payroll/TableGrids.h"

namespace ganu::payroll {

// The salary items "薪資科目設定" (function item 107): every item of 薪資科目 in one grid (code, name, category,
// taxable, formula), the deductions' rows in dark blue; the save replaces the table, under the function's edit right.
class frmSalaryClass : public TableGridWindow {
  Q_OBJECT

 public:
  explicit frmSalaryClass(QWidget* parent = nullptr);

  QPushButton* Cmd_Save;
  QPushButton* Cmd_Cancel;
  QLabel* Label1;

  std::vector<SalaryItem> rowsOnScreen() const;
  void cellEdited(int row, int col);
  bool save();

 private:
  WindowRights rights_;
};

}  // namespace ganu::payroll
