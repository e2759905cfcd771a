#pragma once
#include <QString>
#include <array>
#include <functional>

#include "ganu/documents/SalesDocumentWindow.h"
#include "ganu/sales/orders/CustomerOrder.h"
#include "ganu/sales/orders/OrderSettings.h"
#include "ganu/sales/orders/ProductionHandOver.h"

class QCheckBox;
class QPushButton;

namespace ganu::sales::orders {

// The customer order "訂貨管理" over 訂貨單 and 訂貨單明細: the trade-document header with the customer's order
// number, the planned and promised dates and the partial-delivery box, the line grid of fourteen columns, the
// totals with the purchase tax rate, and the order's own commands: the conversion into manufacturing orders and
// the stock analysis. An order moves no stock and posts no voucher.
class frmDCusOrder : public documents::SalesDocumentWindow {
  Q_OBJECT

 public:
  explicit frmDCusOrder(QWidget* parent = nullptr);
  ~frmDCusOrder() override;
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;

  // Lays the grid out anew, empty.
  void ResetLineGrid();
  const OrderSettings& settings() const { return settings_; }
  // The production-control hand-over of the order on display: HandOverToProduction unless a test replaces it.
  std::function<void(QWidget* parent, const QString& orderNo)> handOverToProduction;
  // Hands the stored order over to the production program's database and shows its lines' new marks.
  void HandOverToProduction();

  // 轉製令單: manufacturing orders from the stored order, or the hand-over as OrdToMkg says.
  void convertToWorkOrders();
  // 批轉出貨: the stored order as one delivery note through frmDcDvr, after the checks and the re-conversion
  // question; the order is shown again as the conversion stored it.
  void convertToDelivery();
  // 產品分析: the shortage analysis of the lines on display, shown always, the order untouched.
  void analyseStock();
  // The order on display, read through the field map.
  OrderHeader orderHeader() const;
  // The print key: the print options, the print feed from the lines, the order's style.
  void PrintOrder();

  std::array<QCheckBox*, 1> Chk{};   // 分批交
  static constexpr size_t kPartialFlag = 0;
  // The stock mode Ts in Comb(2); the promised date 預交日期 in MBox_Imp(3).
  static constexpr size_t kStockModeList = 2, kPromisedDateBox = 3;
  QPushButton* Command1 = nullptr;   // 轉製令單
  QPushButton* Command2 = nullptr;   // 批轉出貨
  QPushButton* Command3 = nullptr;   // 產品分析

 protected:
  bool numbersAutomatically() const override { return settings_.autoNumber; }

  // Modes and the other keys.
  void prepareNewRecord() override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override { PrintOrder(); }
  void reloadSettings() override;

  // The form: the fields and the header's own Enter steps, then the pages and the lines.
  void mapFields() override;
  void wireHeader() override;
  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;

 private:
  static constexpr int kUnit = 5;
  static constexpr int kNewStock = 8;
  static constexpr int kDelivered = 9;  // 已交量
  static constexpr int kDueDate = 10;   // 預交日, with its date button
  static constexpr int kLink = 11;      // 單號
  static constexpr int kShownMark = 12; // 製程(令): the mark, or the shop-floor progress
  static constexpr int kLineNote = 13;  // 明細備註
  // The hidden grid column that keeps a line's stored mark (製程) while kShownMark may show its progress instead.
  static constexpr int kStoredMark = 14;
  // The shown-mark column of a loaded line: the shop-floor progress of a handed-over line when OrdToMkg is 1, else the mark
  // that the hidden column keeps for saving.
  void showProductionColumn(int row);

  OrderSettings settings_;
  std::unique_ptr<ProductionProgress> progress_;  // of the lines' current showing
  records::FieldMap* fields_ = nullptr;
  QLineEdit* linkBox_ = nullptr;      // 批轉單號
};

}  // namespace ganu::sales::orders
