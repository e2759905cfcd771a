#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "ganu/hr/payroll/PayrollRun.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::payroll {

// The payroll run dialog "薪資紀錄新增": the month, the run of the month, the pay kinds, the period's days and
// every active employee or one. OK asks every question first (an existing payslip of the one employee; payslips
// of the run edited in the payslip window, which No keeps), then writes the run whole or not at all. `UseType`
// tells the caller whether payslips were written: "" for none, "@全體員工" after a run for all, else the month
// prefix, "-" and the employee's code.
class frmSalaryNew : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString UseType MEMBER UseType)

 public:
  explicit frmSalaryNew(QWidget* parent = nullptr);

  QString UseType;

  QComboBox* Combo1;  // ROC year
  QComboBox* Combo2;  // month
  QLineEdit* TxtN0;   // run of the month
  std::array<QToolButton*, 2> UpDoN0{};  // up, down
  std::array<QCheckBox*, 4> Chk{};
  QComboBox* Combo3;  // 本旬月曆天數
  QComboBox* Combo4;  // 公司上班天數
  QComboBox* Combo5;  // 本旬開始日期
  QComboBox* Combo6;  // 本旬結束日期
  std::array<QRadioButton*, 2> Op1{};  // [0] one employee, [1] all
  QLineEdit* Text1;
  QPushButton* Cmd_User;
  QLabel* Label4;
  QProgressBar* PrBar;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  // The day lists for the month shown: the month's days, its last day as the end day; the start day kept.
  void SetPeriodDays();
  // The run box's buttons: up past 99 gives 01, down stops at 01.
  void stepRun(int step);
  // The employee picker into the code box and the name label.
  void pickEmployee();
  // OK: the run as the boxes ask for it.
  void runPayroll();
  // What the boxes ask for.
  RunRequest request() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void optionChanged();
};

}  // namespace ganu::payroll
