#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "ganu/hr/payroll/Payslips.h"
#include "ganu/records/RecordWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::payroll {

using records::RecordMode;

// The payslip window "薪資結算管理" (function item 103): one payslip at a time on the record-window base, its
// earnings in the grid fa and its deductions in fa2. Payslips are made only by the payroll run, which New opens;
// an edit corrects the header and the amounts, the totals following the grids, and the save writes the header and
// replaces the lines in one run, marking the payslip as edited by hand.
class frmSalary : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmSalary(QWidget* parent = nullptr);

  // The run dialog New shows: its UseType ("" when nothing was written). Tests put a scripted run in its place.
  using RunDialog = std::function<QString(QWidget* parent)>;
  static RunDialog setRunDialog(RunDialog dialog);

  std::array<QLineEdit*, 9> Txt{};  // 編號, 姓名, 年資, 上班天數, 特休假, 應領合計, 應扣合計, 實領金額, 備註
  QLineEdit* MBox_Imp0 = nullptr;   // 日期
  QPushButton* Cmd_Date0 = nullptr;
  grid::FlexGrid* fa = nullptr;   // earnings
  grid::FlexGrid* fa2 = nullptr;  // deductions

  // The two lists as the grids hold them (an amount read as typed, "30,000" as 30000; no number as 0).
  std::vector<PayAmount> earnings() const;
  std::vector<PayAmount> deductions() const;
  // The three totals from the grids into their boxes.
  void recomputeTotals();

 protected:
  void buildForm() override;
  void prepareWindow() override;
  void clearForm() override;
  void showRecord() override;
  void applyModeEditability(RecordMode mode) override;
  QWidget* firstBoxToFill() const override;
  bool validateSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  bool startNew() override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void initGrids();
  // The grids share the width and fill the height above the status bar.
  void layoutGrids();
  void loadLines(const QString& number);
  void amountEdited(grid::FlexGrid* grid, int row, int col);
};

}  // namespace ganu::payroll
