#pragma once

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;

namespace ganu::purchase::requisitions {

// The requisition settings "請採單設定": the options every document has (keys Trade / DCmp...), and in the frame
// "其他" the supplier picked by short name (DCmpFacNa), the sketches (DCmpShowPic) and units typed by hand
// (DCmpAUnit). A requisition moves no stock: there is no stock-mode frame.
class frmDCmp_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDCmp_SET(QWidget* parent = nullptr);

  // Check1 顯示簡圖 is the base's.
  QCheckBox* Check2 = nullptr;  // 單位由使用者輸入
  QCheckBox* Check3 = nullptr;  // 廠商使用點選簡稱方式輸入
};

}  // namespace ganu::purchase::requisitions
