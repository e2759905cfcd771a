#pragma once
#include <QString>
#include <array>
#include <vector>

#include "ganu/core/Rights.h"
#include "ganu/hr/payroll/InsuranceShares.h"
#include "ganu/hr/payroll/SetupTables.h"
#include "ganu/hr/payroll/TableGrids.h"
#include "platform/report/Report.h"

class QLineEdit;

namespace ganu::payroll {

// The insurance bracket windows, one design for both tables: the brackets in one grid, the premium rates of Reg
// above it (shown only), "重新計算" deriving every share column from the insured amount and the rates, "存        檔"
// replacing the table, printing, "設定" opening the rate page. In picker mode (pMode 1, from the employee window) the
// pick button gives the current row's insured amount in KmAmount and the save is hidden. Each button checks the
// rights of the window's own function item (112 health, 113 labour).
class BracketWindow : public TableGridWindow {
  Q_OBJECT
  Q_PROPERTY(int pMode MEMBER pMode)
  Q_PROPERTY(double KmAmount MEMBER KmAmount)

 public:
  int pMode = 0;
  double KmAmount = 0;

  std::vector<QLineEdit*> Txt_Sa;  // the rates in the order of the rate table
  QPushButton* Command1;     // 存檔
  QPushButton* Cmd_RestCnt;  // 重新計算
  QPushButton* Command2;     // 設定
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;
  QPushButton* Cmd_Sel;

  BracketKind kind() const { return kind_; }
  // The rates as the rate fields show them.
  HealthRates healthRates() const;
  LabourRates labourRates() const;
  // Reads the rates of Reg into the rate fields.
  void loadRates();
  // Every data row's share columns from its insured amount and the rates shown.
  void recalculate();
  std::vector<BracketRow> rowsOnScreen() const;
  bool save();
  void print();
  void settings();
  void pick();
  void cellEdited(int row, int col);

 protected:
  BracketWindow(BracketKind kind, QWidget* parent);
  void showEvent(QShowEvent* event) override;

 private:
  bool allowed(const QString& key) const;
  // The grade of the health table and every column from the insured amount on are stored as numbers.
  bool storedAsNumber(int col) const;
  // A figure cell's number; a text that is no number counts 0 (and is stored so) while the cell keeps it as typed.
  double figure(int row, int col) const;
  BracketKind kind_;
  WindowRights rights_;
};

class frmSaFList : public BracketWindow {
  Q_OBJECT
 public:
  explicit frmSaFList(QWidget* parent = nullptr) : BracketWindow(BracketKind::Health, parent) {}
};

class frmSaFWist : public BracketWindow {
  Q_OBJECT
 public:
  explicit frmSaFWist(QWidget* parent = nullptr) : BracketWindow(BracketKind::Labour, parent) {}
};

// The printout RptSaFList of the rows as the grid shows them.
report::Report RptSaFList(BracketKind kind, const std::vector<std::vector<QString>>& shownRows);

}  // namespace ganu::payroll
