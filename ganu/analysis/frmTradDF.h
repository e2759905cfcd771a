#pragma once
#include <array>

#include "ganu/analysis/AnalysisWindow.h"
#include "ganu/analysis/StockMovement.h"
#include "platform/report/Report.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace ganu::analysis {

// "產品物料異動查詢": the products of one category with their stock at the start of a period, four kinds of
// movement in it, the stock at its end and now; materials or traded products. Prints RptTradDF from the grid.
class frmTradDF : public AnalysisWindow {
  Q_OBJECT

 public:
  explicit frmTradDF(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> Op{};
  QComboBox* Combo1 = nullptr;  // materials' category
  QComboBox* Combo2 = nullptr;  // traded products' category
  grid::FlexGrid* fa = nullptr;

  void runQuery();
  void print();
  // The printout of what the grid shows, under the print options' settings: every row, or only the rows with
  // movement (in the four columns or the other movement); the name or the code.
  report::Report movementPrint() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutFor(bool materials);
  std::vector<int> materialWidths_, tradedWidths_;
};

}  // namespace ganu::analysis
