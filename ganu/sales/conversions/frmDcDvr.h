#pragma once
#include <array>

#include "ganu/sales/conversions/LineConversionDialog.h"
#include "ganu/sales/delivery/OrderDelivery.h"

namespace ganu::sales::conversions {

// "轉出貨單": the stored customer order (property orderNo) as one delivery note. Lists the order's lines, each
// marked "●" while no delivery took it, lets the user change the quantities to deliver and choose the options,
// and on OK converts the stored order in one run. OldALSake (set before orderNo) 0: a re-conversion, only the
// whole order; 1: only the chosen lines; otherwise both. ALShake: 0 after a conversion, 2 after Cancel, 3 when
// the order changed meanwhile (the caller asks again).
class frmDcDvr : public LineConversionDialog {
  Q_OBJECT
  Q_PROPERTY(int OldALSake MEMBER OldALSake)
  Q_PROPERTY(QString orderNo READ orderNo WRITE setOrderNo)

 public:
  explicit frmDcDvr(QWidget* parent = nullptr);
  ~frmDcDvr() override;

  int OldALSake = 2;
  QString orderNo() const { return orderNo_; }
  // Lists the stored order's lines and opens the choices OldALSake allows.
  void setOrderNo(const QString& number);

  // What the dialog's controls choose now.
  delivery::OrderDeliveryChoice choice() const;
  // OK: converts and closes, or says why not and stays open.
  void convert();

  std::array<QRadioButton*, 2> Op2{};  // 拋轉後同時更新出貨庫存, 僅拋轉單據，不扣庫存
  std::array<QRadioButton*, 2> Op3{};  // 客戶訂單號, 系統訂單號
  QCheckBox* Check3 = nullptr;         // 出貨單明細紀錄訂單號

 protected:
  void storeSettings() override;

 private:
  void quantityEdited(int row);

  QString orderNo_;
  QString earlier_;
  QString customerOrderNo_;
};

}  // namespace ganu::sales::conversions
