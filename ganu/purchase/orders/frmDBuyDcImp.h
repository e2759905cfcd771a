#pragma once
#include <vector>

#include "ganu/documents/ConversionDialog.h"
#include "ganu/purchase/orders/OrderToReceipt.h"

class QCheckBox;

namespace ganu::purchase::orders {

// The conversion dialog "採購轉進貨單" of the purchase order: the stored order's product lines, each marked "●" for
// conversion, the whole order or chosen lines, whether the receipt takes its goods into stock, and where each
// line's stock comes from. An order converted whole before is converted whole again; a line a receipt has taken
// (its 單據 filled) is never marked. The column widths and the two stock boxes are remembered (Trade / DcImpLWs,
// DcImpSt, DcImpSt2).
class frmDBuyDcImp : public documents::ConversionDialog {
  Q_OBJECT

 public:
  // List columns by what they hold; 單據 shows the receipts that took a line.
  enum Column { kCode = 1, kStock = 3, kQuantity = 4, kNewStock = 8, kTaken = 9 };

  explicit frmDBuyDcImp(const ConversionStart& start, QWidget* parent = nullptr);
  ~frmDBuyDcImp() override;

  // What OK chose.
  ReceiptChoice choice() const;
  // "檢視目前庫存": each listed product's stock now and the stock after the receipt.
  void showStock();

  QCheckBox* Check1 = nullptr;  // 拋轉前先更新庫存
  QCheckBox* Check2 = nullptr;  // 拋轉前同時更新訂單庫存

 protected:
  void storeSettings() override;

 private:
  // The stored order's product lines, each marked unless a receipt took it.
  void loadLines(const QString& orderNo);

  std::vector<int> lineNos_;  // the order's 項次 of each listed row
};

}  // namespace ganu::purchase::orders
