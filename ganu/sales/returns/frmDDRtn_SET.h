#pragma once
#include "ganu/sales/returns/ReturnSettingsDialog.h"

namespace ganu::sales::returns {

// The settings dialog of the sales return window, under its own name.
class frmDDRtn_SET : public ReturnSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDDRtn_SET(QWidget* parent = nullptr);
};

}  // namespace ganu::sales::returns
