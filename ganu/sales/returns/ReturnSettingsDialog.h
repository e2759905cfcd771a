#pragma once
#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;
class QGroupBox;

namespace ganu::sales::returns {

struct ReturnKind;

// The settings dialog of a return window (frmDDRtn_SET "銷退單設定", frmDBRtn_SET "不堪品退貨管理設定"): the options
// every document has under the kind's Trade keys, and the kind's own: the sales return's picture option, typed
// units, history price and default stock box (Sys / ADStkDRn); the defective-goods return only its picture
// option, in a hidden frame, so that the stored value is written back as it is. No default stock mode.
class ReturnSettingsDialog : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  ReturnSettingsDialog(const ReturnKind& kind, QWidget* parent = nullptr);

  QGroupBox* Frame5 = nullptr;   // "其他"
  QCheckBox* Check1 = nullptr;   // 顯示簡圖
  QCheckBox* Check2 = nullptr;   // 單位由使用者輸入 (sales return only)
  QCheckBox* Check11 = nullptr;  // 歷史交易單價 (sales return only)
  QCheckBox* Check9 = nullptr;   // 銷退單與庫存關連預設值 (sales return only)
};

}  // namespace ganu::sales::returns
