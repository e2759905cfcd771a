#pragma once
#include <array>

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;
class QRadioButton;

namespace ganu::production::workorders {

// The work-order settings "託工單設定": the options every document has (keys Trade / Ewk...), the sketch, the typed
// unit, the 委外 default of a new work order (DefEwkToEi), the second-unit column and whether it holds a number or
// a text, the processing price, and the kind of processing (EwkType, stored only).
class frmDEwk_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDEwk_SET(QWidget* parent = nullptr);

  QCheckBox* Check2 = nullptr;  // 單位由使用者輸入
  QCheckBox* Check3 = nullptr;  // 委外預設值
  QCheckBox* Check4 = nullptr;  // 使用已交量單位
  QCheckBox* Check5 = nullptr;  // 自動顯示加工單價
  std::array<QRadioButton*, 2> Op3{};  // 使用數值計算, 使用文字存入

 protected:
  void loadOwn() override;
  void saveOwn() override;
};

}  // namespace ganu::production::workorders
