#pragma once
#include <QDialog>
#include <array>

#include "ganu/sales/quotations/RouteCost.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::sales::quotations {

// The processing-cost calculator "產品加工製程計算" of a quotation line: every process item as a step, the
// product's route ticked and filled, the cost per unit and of the quoted quantity, the new price with the profit
// rate (Trade / DQuoteSSP), taking that price into the line (Cmd_Ok) and writing cost, price and route back into
// the product master (Command1), which needs the product function's rights.
class frmDQuoteTP : public QDialog {
  Q_OBJECT

 public:
  explicit frmDQuoteTP(QWidget* parent = nullptr);
  ~frmDQuoteTP() override;

  // Set before load().
  QString sPrteNu;       // product code
  QString sPrteNa;       // product name
  double sPrteQs = 0;    // in: the quoted quantity; out with sYn 1: the new price
  bool sSetPr = false;   // the price may be taken into the line
  int sYn = 0;           // 1: take the new price

  // Sets the members and loads.
  void start(const QString& code, const QString& name, double quantity, bool mayTakePrice);
  // Fills the window from the members and the databases (a failure shows "number description" titled "錯誤"
  // and leaves what was filled so far).
  void load();
  // RecalcRouteCost over the grid and the quoted quantity.
  void recalculate();
  // 回存產品資料: the question, then the product (and, with Yes, its route) in one run.
  void writeBack();
  bool newProduct() const { return !figures_.exists; }

  QLineEdit* codeBox = nullptr;      // Txt(0) 品號
  QLineEdit* nameBox = nullptr;      // Txt(1) 品名
  QLineEdit* quantityBox = nullptr;  // Txt(2) 報價數量
  // Txt2(0) to Txt2(5): the product's figures before and after the calculation.
  QLineEdit* oldPriceBox = nullptr;
  QLineEdit* oldProcessingCostBox = nullptr;
  QLineEdit* oldTotalCostBox = nullptr;
  QLineEdit* newPriceBox = nullptr;
  QLineEdit* newProcessingCostBox = nullptr;
  QLineEdit* newTotalCostBox = nullptr;
  QLineEdit* Txt3 = nullptr;         // profit rate in percent
  grid::FlexGrid* fa = nullptr;
  QPushButton* Command1 = nullptr;   // 回存產品資料
  QPushButton* Cmd_Ok = nullptr;     // 設定新售價為本產品報價
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupRouteGrid();
  void showSteps(const std::vector<RouteStep>& steps);
  std::vector<RouteStep> steps() const;
  void cellEdited(int row, int col);
  void pickSupplier();
  int totalsRow() const;

  ProductFigures figures_;  // as read, then as the last write-back left them
  QLabel* rateLabel_ = nullptr;
  QLabel* percentLabel_ = nullptr;
};

// The calculator as the quotation window opens it: modal over `parent`; the new price when the user took it.
std::optional<double> runProcessingCostCalculator(QWidget* parent, const QString& code, const QString& name,
                                                  double quantity, bool mayTakePrice);

}  // namespace ganu::sales::quotations
