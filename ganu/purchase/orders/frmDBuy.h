#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "ganu/documents/SalesDocumentWindow.h"
#include "ganu/documents/SettingValues.h"
#include "ganu/purchase/orders/OrderToReceipt.h"
#include "ganu/purchase/orders/PurchaseOrder.h"

class QPushButton;

namespace ganu::purchase::orders {

// The purchase order "採購管理" over 採購單 and 採購單明細: what the company ordered from a supplier. The header
// names the supplier, the buyer and the expected delivery date; the lines carry what goods receipts have taken of
// them (已交量, 單號). An order moves no stock and posts no voucher; "轉進貨單" turns the stored order, whole or in
// part, into a goods receipt.
class frmDBuy : public documents::SalesDocumentWindow {
  Q_OBJECT

 public:
  // Grid columns by what they hold: the trade document's first nine, then the order's own.
  enum Column {
    kLineNo = 0, kCode = 1, kName = 2, kStock = 3, kQuantity = 4, kUnit = 5, kPrice = 6, kAmount = 7, kNewStock = 8,
    kDelivered = 9, kDueDate = 10, kMarks = 11, kNote = 12
  };

  explicit frmDBuy(QWidget* parent = nullptr);
  ~frmDBuy() override;
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;
  // The order as the window shows it: its header fields and the lines that have a product.
  PurchaseOrder purchaseOrder() const;

  // Lays the grid out anew, empty.
  void ResetLineGrid();
  const documents::TradeWindowSettings& settings() const { return settings_; }

  // 轉進貨單: asks about earlier conversions, gathers the choice through the conversion dialog and converts the
  // stored order in one run; the order on display then shows what the run wrote.
  void convertToReceipt();
  // 產品分析: the shortage analysis of the lines on display, always shown, only the traded products.
  void analyseStock();
  // The print key: the print options, the print feed from the lines, the order's style.
  void PrintOrder();

  // The conversion dialog over the order's stored lines; nothing when cancelled. Replaced in tests.
  std::function<std::optional<ReceiptChoice>(QWidget* parent, const ConversionStart& start)> conversionDialog;

  QPushButton* Command2 = nullptr;  // 轉進貨單
  QPushButton* Command3 = nullptr;  // 產品分析

 protected:
  bool numbersAutomatically() const override { return settings_.autoNumber; }
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override { PrintOrder(); }
  void reloadSettings() override;

  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;

 private:
  // The window's own after-edit rule: the delivered quantity in the price format.
  bool afterOwnEdit(int row, int col);

  documents::TradeWindowSettings settings_;
};

}  // namespace ganu::purchase::orders
