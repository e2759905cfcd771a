#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "ganu/purchase/orders/OrderToReceipt.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::purchaseorders {

// The conversion dialog "採購轉進貨單" of the purchase order: the stored order's product lines, each marked "●" for
// conversion, the choice of the whole order or chosen lines, whether the receipt takes its goods into stock, and
// where each line's stock comes from. It gathers the choice; the order window converts. An order converted whole
// before is converted whole again; a line a receipt has taken (its 單據 filled) is never marked. The column widths
// and the two stock boxes are remembered (Trade / DcImpLWs, DcImpSt, DcImpSt2).
class frmDBuyDcImp : public QDialog {
  Q_OBJECT

 public:
  frmDBuyDcImp(const ConversionStart& start, QWidget* parent = nullptr);
  ~frmDBuyDcImp() override;

  // What OK chose.
  ReceiptChoice choice() const;
  // A click on a listed row: toggles its mark (a row a receipt took is never marked).
  void toggleRow(int row);
  // 整批拋轉: every line not yet taken is marked.
  void chooseWhole();
  // "檢視目前庫存": each listed product's stock now and the stock after the receipt.
  void showStock();
  void accept() override;

  grid::FlexGrid* fa = nullptr;
  std::array<QRadioButton*, 2> Op1{};  // 整批拋轉, 選擇性拋轉
  std::array<QRadioButton*, 2> Op2{};  // 拋轉後同時更新出貨庫存, 僅拋轉單據，不扣庫存
  QCheckBox* Check1 = nullptr;         // 拋轉前先更新庫存
  QCheckBox* Check2 = nullptr;         // 拋轉前同時更新訂單庫存
  QPushButton* Command2 = nullptr;     // 檢視目前庫存
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void done(int result) override;

 private:
  // The stored order's product lines, each marked unless a receipt took it.
  void loadLines(const QString& orderNo);
  int markedCount() const;
  void showCount(int count);
  bool taken(int row) const;

  std::vector<int> lineNos_;  // the order's 項次 of each listed row
  bool wholeAgain_;           // the order was converted whole before: only the whole order again
};

}  // namespace ganu::purchaseorders
