#pragma once
#include "ganu/documents/DocumentSettingsDialog.h"

namespace ganu::purchase::orders {

// The purchase-order settings "採購單設定": numbering, the lines' row height, font size and width mode (keys
// Trade / Buy...), and the picture option kept hidden, stored again as it stands. An order moves no stock: there
// is no stock frame.
class frmDBuy_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDBuy_SET(QWidget* parent = nullptr);
};

}  // namespace ganu::purchase::orders
