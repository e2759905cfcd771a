#pragma once
#include <array>

#include "ganu/analysis/AnalysisWindow.h"
#include "ganu/analysis/GrossProfit.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace ganu::analysis {

// "進銷貨毛利統計": the gross profit of a period by customer or by salesperson, with its totals row and each
// group's share of the total margin; prints RptImDvSm.
class frmImDvSm : public AnalysisWindow {
  Q_OBJECT

 public:
  explicit frmImDvSm(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> Op{};
  QLineEdit* Txt1 = nullptr;  // customer code
  QLineEdit* Txt2 = nullptr;  // salesperson
  QPushButton* Cmd_FSQ1 = nullptr;
  QPushButton* Cmd_FSQ2 = nullptr;
  QCheckBox* Check1 = nullptr;  // "金額計算包含稅金"
  QLabel* Label2 = nullptr;
  grid::FlexGrid* fa = nullptr;
  QPushButton* Cmd_Cancel = nullptr;  // closes

  void RunGrossProfit();
  void print();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InitResultGrid();
  std::vector<int> widths_;
};

}  // namespace ganu::analysis
