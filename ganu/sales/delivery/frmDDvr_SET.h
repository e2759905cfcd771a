#pragma once
#include <array>

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::sales::delivery {

// The delivery-note settings "出貨單設定": every option of the delivery-note window with its stored key. OK saves
// and closes, 套用 (CmdKs) saves and stays open, Cancel closes without saving what was not saved yet.
class frmDDvr_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDDvr_SET(QWidget* parent = nullptr);

  std::array<QCheckBox*, 13> Check{};      // Check1 .. Check12 (index 0 unused)
  QLineEdit* UDnTxt1;                      // delivered-quantity factor
  QToolButton* UDn1Up;                     // the factor's up-down pair: never below 1
  QToolButton* UDn1Down;
  QLineEdit* Text2;                        // heading of the extra column

 protected:
  void loadOwn() override;
  void saveOwn() override;
  void stockModeChosen() override;
};

}  // namespace ganu::sales::delivery
