#pragma once
#include <array>

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;
class QRadioButton;

namespace ganu::purchase::outsourcing {

// The outsourced-delivery settings "委外出貨設定": the options every document has (keys Trade / EntDvr...), the
// sketch, unit, note-phrase and processing-price options, the kind of outsourcing (EntDvrType, stored only), the
// default stock mode (Sys / TradADStED) and the shortage warning (Sys / TradADMsgED), usable unless only the
// products move.
class frmDEntDvr_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDEntDvr_SET(QWidget* parent = nullptr);

  QCheckBox* Check1 = nullptr;  // 顯示簡圖
  QCheckBox* Check2 = nullptr;  // 單位由使用者輸入
  QCheckBox* Check3 = nullptr;  // 備註使用專用片語
  QCheckBox* Check5 = nullptr;  // 自動顯示加工單價
  QCheckBox* Check7 = nullptr;  // the shortage warning

 protected:
  void loadOwn() override;
  void saveOwn() override;
  void stockModeChosen() override;
};

}  // namespace ganu::purchase::outsourcing
