#pragma once
#include <array>
#include <memory>

#include "ganu/analysis/AnalysisWindow.h"
#include "ganu/analysis/ProductHistory.h"

class QLabel;
class QTabWidget;

namespace ganu::picker {
class PickTargetRegistration;
}

namespace ganu::analysis {

// "交易歷史查詢": one product's (or every product's) trade lines of a period in three tabs: sales and purchases
// together (fa), sales (fa2) and purchases (fa4), each with running totals, party subtotals and a quantity total.
// Opened with a product (InPrtNu, InPrtNa set before it first shows) it runs the query at once; the product last
// handed to it stays readable after it closes (lastHistoryProduct), for the trade detail query.
class frmTradHs : public AnalysisWindow {
  Q_OBJECT
  Q_PROPERTY(QString InPrtNu READ inPrtNu WRITE setInPrtNu)
  Q_PROPERTY(QString InPrtNa READ inPrtNa WRITE setInPrtNa)

 public:
  explicit frmTradHs(QWidget* parent = nullptr);
  ~frmTradHs() override;

  QString inPrtNu() const;
  QString inPrtNa() const;
  void setInPrtNu(const QString& code);
  void setInPrtNa(const QString& name);

  QLineEdit* Txt1 = nullptr;  // party name
  QLineEdit* Txt2 = nullptr;  // party code: the filter
  QLineEdit* Txt3 = nullptr;  // product name
  QLineEdit* Txt4 = nullptr;  // product code: the filter
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;  // customer
  QPushButton* Command2 = nullptr;  // supplier
  QPushButton* Command3 = nullptr;  // no party
  QPushButton* Command4 = nullptr;  // product
  QPushButton* Command5 = nullptr;  // no product
  QTabWidget* SSTab1 = nullptr;
  grid::FlexGrid* fa = nullptr;
  grid::FlexGrid* fa2 = nullptr;
  grid::FlexGrid* fa4 = nullptr;

  // True when the query ran to its end.
  bool RunHistoryQuery();
  void print();
  // The side of the party in Txt2: the picker it came from.
  PartySide partySide() const { return side_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InitHistoryGrid(grid::FlexGrid* g);
  void pickParty(PartySide side);
  grid::FlexGrid* visibleGrid() const;

  std::vector<int> widths_;
  PartySide side_ = PartySide::None;
  bool loaded_ = false;
  std::unique_ptr<picker::PickTargetRegistration> productTarget_;
};

// The product (code, name) last handed to the trade history window, kept after it closes; empty after the main
// menu opened it.
std::pair<QString, QString> lastHistoryProduct();
void setHistoryProduct(const QString& code, const QString& name);

}  // namespace ganu::analysis
