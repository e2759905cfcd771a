#pragma once
#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "ganu/stock/Shortage.h"
#include "ganu/stock/StockReports.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::stock {

// The shortage analysis "不足量分析": from the menu (StartKg 0) every product below its safety stock, handed over by
// the stock shortage table (StartKg 1) the products of the exchange buffer; each netted against its open customer
// and purchase orders, with the quantity to order, which the user may change. The ticked rows print, become one
// purchase order (with the purchase-order add right) or open the outsourcing conversion.
class frmPRTNoQsp : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int StartKg MEMBER StartKg)

 public:
  explicit frmPRTNoQsp(QWidget* parent = nullptr);

  int StartKg = 0;

  grid::FlexGrid* fa = nullptr;
  QPushButton* Command2 = nullptr;  // 全選
  QPushButton* Command3 = nullptr;  // 全不選
  QPushButton* Command4 = nullptr;  // 拋轉採購
  QPushButton* Command1 = nullptr;  // 拋轉委外
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Cmd_Quit = nullptr;

  enum Col { ColTick, ColPrt, ColStock, ColSafe, ColBelow, ColCusOrd, ColBuyOrd, ColInMake, ColShort, ColToQty, ColState, ColMkOrd, ColCount };

  // The vendor of the purchase order: (code, name), both empty when the user cancelled. The vendor prompt by
  // default; tests set their own.
  std::function<std::pair<QString, QString>(QWidget* parent)> vendorPrompt;
  // Opens the outsourcing conversion over the ticked rows (the modal frmPRTNoQspToEd by default).
  std::function<void(const std::vector<ShortagePick>& picks, QWidget* parent)> outsourcingDialog;

  // The analysis, once: the grid laid out and listed. Runs when the window first shows.
  void load();
  void selectAll(bool ticked);
  // The ticked rows as the conversions take them.
  std::vector<ShortagePick> tickedRows() const;
  std::vector<PrintRow> printRows() const;
  void printList();
  void convertToPurchaseOrder();
  void convertToDeliveries();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutGrid(const std::vector<int>& widths);
  void addRow(const ShortageRow& r);
  void saveWidths();
  bool loaded_ = false;
  bool closed_ = false;
};

}  // namespace ganu::stock
