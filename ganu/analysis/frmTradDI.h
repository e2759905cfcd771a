#pragma once
#include <array>

#include "ganu/analysis/AnalysisWindow.h"
#include "ganu/analysis/TradeDetail.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace ganu::analysis {

// "進銷貨明細查詢": the trade lines of a period grouped by customer, supplier or salesperson with each group's
// returns and subtotal block, and the grand total when no party is chosen. The print hands the grid (column 8
// holds the row markers, the party kind is its property "partyKind") to the print options dialog, whose staging
// fills 列印 / 列印明細, and prints RptTradDI from them.
class frmTradDI : public AnalysisWindow {
  Q_OBJECT

 public:
  explicit frmTradDI(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> Op{};
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Txt1 = nullptr;  // party name
  QLineEdit* Txt2 = nullptr;  // party code: the filter
  QLineEdit* Txt3 = nullptr;  // product name
  QLineEdit* Txt4 = nullptr;  // product code: the filter
  QPushButton* Command1 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QCheckBox* Check1 = nullptr;  // "顯示稅金"
  grid::FlexGrid* fa = nullptr;

  int partyKind() const;
  void RunTradeDetailQuery();
  void print();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InitDetailGrid();
  void kindChanged(int kind);
  void pickParty();

  std::vector<int> widths_;
  bool loaded_ = false;
};

}  // namespace ganu::analysis
