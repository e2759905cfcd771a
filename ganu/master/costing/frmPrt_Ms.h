#pragma once
#include <QString>
#include <QWidget>
#include <array>

#include "ganu/master/costing/CostAnalysis.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::costing {

// The product cost analysis "加工流程成本分析": the composition tree of one product (the one the explosion handed
// over, or the one picked with "品項") in the process-cost analysis (unit price, quantity, stock and the price of
// every process item on each row's routing) or the material analysis (unit price, subtotal and, on request,
// supplier and remark). Quantities and prices can be edited in the grid, a row's product swapped by a double
// click, a component row stored back into its bill-of-materials line (right button, "儲存本組件資料", under the
// product function's edit right and edit lock), the grid printed, and the cost total handed to the product
// window's processing-cost box. One modeless instance.
class frmPrt_Ms : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int StartKg MEMBER StartKg)

 public:
  explicit frmPrt_Ms(QWidget* parent = nullptr);

  grid::FlexGrid* fa = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Txt1 = nullptr;  // code of the analysed product
  QLineEdit* Txt2 = nullptr;  // its name
  QPushButton* Command4 = nullptr;  // 品項
  std::array<QRadioButton*, 2> Opt{};  // 加工成本分析, 物料組成分析
  QCheckBox* Check1 = nullptr;  // 不顯示無關之加工
  QCheckBox* Check2 = nullptr;  // 顯示廠商及備註
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Command1 = nullptr;  // 設為本工件加工成本
  QPushButton* Cmd_Cancel = nullptr;
  QMenu* nQpopmenu = nullptr;
  QAction* mSave = nullptr;  // 儲存本組件資料
  int StartKg = 0;

  // The explosion's hand-over: the product (or none) shown in the selected analysis, the window brought forward.
  void showProduct(int startKind, const QString& code, const QString& name);
  // The analysis switch: the selected analysis of the product shown, or its empty layout without one.
  void switchAnalysis();
  void SetupCostGrid();
  void SetupMaterialGrid();
  void ShowCostAnalysis();
  void ShowMaterialAnalysis();
  void ShowCostTotals();
  // The cost total: the sum of the component rows' quantity x unit price as the grid now holds them; the
  // product's own row, which shows the processing cost this total replaces, is left out.
  double CostTotal() const { return analysis_.total(); }
  const CostAnalysis& analysis() const { return analysis_; }

  // 品項: another product from the quick pick.
  void pickProduct();
  // Double click: the product of the current row replaced by a pick.
  void swapRowProduct();
  // 儲存本組件資料: the current component row into its bill-of-materials line.
  void storeComponentRow();
  // 設為本工件加工成本: the cost total into the product window's processing-cost box.
  void handOverCost();
  // The print button.
  void print();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void loadSettings();
  bool costShown() const;
  // Column 0 to 5 texts of line i, at grid row r, coloured by level.
  void fillCommonCells(int r, int i);
  // 組量, 單價 and a step's price read a typed text as every number cell reads it: one that is no finite number is
  // answered and the cell keeps what it held.
  // Every cell the user may type into reads as a figure: a text that is no number is kept and counts 0.
  void declareFigureRules();
  void afterEdit(int row, int col);
  int subtotalColumn() const;
  int lineOfRow(int row) const;
  void showSubtotal(int row);
  void fillAnalysis(bool material);

  CostAnalysis analysis_;
  QStringList processNames_;
  std::array<int, 5> costWidths_{3800, 640, 600, 700, 700};
  std::array<int, 8> materialWidths_{4600, 900, 900, 900, 1000, 1100, 1200, 2000};
  bool loaded_ = false;
};

}  // namespace ganu::costing
