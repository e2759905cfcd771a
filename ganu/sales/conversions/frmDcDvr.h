#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "ganu/sales/delivery/OrderDelivery.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::conversions {

// "轉出貨單": the stored customer order (property orderNo) as one delivery note. Lists the order's lines, each
// marked "●" while no delivery took it, lets the user change the quantities to deliver and choose the options,
// and on OK converts the stored order in one run. OldALSake (set before orderNo) 0: a re-conversion, only the
// whole order; 1: only the chosen lines; otherwise both. ALShake: 0 after a conversion, 2 after Cancel, 3 when
// the order changed meanwhile (the caller asks again); the close box leaves it as it was.
class frmDcDvr : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int OldALSake MEMBER OldALSake)
  Q_PROPERTY(int ALShake MEMBER ALShake)
  Q_PROPERTY(QString orderNo READ orderNo WRITE setOrderNo)

 public:
  explicit frmDcDvr(QWidget* parent = nullptr);
  ~frmDcDvr() override;

  int OldALSake = 2;
  int ALShake = 0;
  QString orderNo() const { return orderNo_; }
  // Lists the stored order's lines and opens the choices OldALSake allows.
  void setOrderNo(const QString& number);

  // What the dialog's controls choose now.
  delivery::OrderDeliveryChoice choice() const;
  // "檢視目前庫存": the stock of every listed product, and the stock after the delivery.
  void showCurrentStock();
  // OK: converts and closes, or says why not and stays open.
  void convert();

  grid::FlexGrid* fa = nullptr;
  std::array<QRadioButton*, 2> Op1{};  // 整批拋轉, 選擇性拋轉
  std::array<QRadioButton*, 2> Op2{};  // 拋轉後同時更新出貨庫存, 僅拋轉單據，不扣庫存
  std::array<QRadioButton*, 2> Op3{};  // 客戶訂單號, 系統訂單號
  QCheckBox* Check1 = nullptr;         // 拋轉前先更新庫存
  QCheckBox* Check2 = nullptr;         // 拋轉前同時更新訂單庫存
  QCheckBox* Check3 = nullptr;         // 出貨單明細紀錄訂單號
  QPushButton* Command2 = nullptr;     // 檢視目前庫存
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void layoutGrid();
  void markAll();
  void quantityEdited(int row);
  void freshStockToggled();
  void saveSettings();

  QString orderNo_;
  QString earlier_;
  QString customerOrderNo_;
  std::vector<int> lineNos_;  // the order line's 項次 of each grid row (0: an empty row)
  bool saved_ = false;
};

}  // namespace ganu::conversions
