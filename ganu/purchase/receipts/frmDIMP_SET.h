#pragma once
#include <array>

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;

namespace ganu::purchase::receipts {

// The goods-receipt settings "進貨單設定": numbering, the line grid, the stock mode and link of a new receipt, and
// the receipt's own options (pictures, unit conversion, specification in imported names, requisition unmarking,
// history prices, the cost write-back), each under its stored key.
class frmDIMP_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDIMP_SET(QWidget* parent = nullptr);

  std::array<QCheckBox*, 13> Check{};  // Check1, 2, 3, 8, 9, 11, 12 (the others unused)

 protected:
  void loadOwn() override;
  void saveOwn() override;
};

}  // namespace ganu::purchase::receipts
