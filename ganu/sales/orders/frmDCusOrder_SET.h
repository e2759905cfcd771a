#pragma once
#include <array>

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace ganu::sales::orders {

// The customer-order settings "訂貨單設定": the options every document has (keys Trade / Ord...), the hidden
// picture option, what the button "轉製令單" does (OrdToMkg) and the default stock mode (Sys / TradADStOd).
class frmDCusOrder_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDCusOrder_SET(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> Op2{};  // 0 manufacturing orders, 1 the production-control hand-over

 protected:
  void loadOwn() override;
  void saveOwn() override;
};

}  // namespace ganu::sales::orders
