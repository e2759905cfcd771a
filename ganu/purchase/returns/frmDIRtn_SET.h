#pragma once

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;

namespace ganu::purchase::returns {

// The purchase-return settings "進退單設定": the options every document has (keys Trade / IRtn...), the receipt
// history price, the sketches and the default of the stock box (Sys / ADStkIRn).
class frmDIRtn_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDIRtn_SET(QWidget* parent = nullptr);

  QCheckBox* Check11 = nullptr;  // 品項輸入自動取得[進貨單]歷史交易單價
  QCheckBox* Check1 = nullptr;   // 顯示簡圖
  QCheckBox* Check9 = nullptr;   // 進退單與庫存關連預設值

 protected:
  void loadOwn() override;
  void saveOwn() override;
};

}  // namespace ganu::purchase::returns
