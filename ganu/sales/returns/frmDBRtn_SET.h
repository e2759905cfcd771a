#pragma once
#include "ganu/sales/returns/ReturnSettingsDialog.h"

namespace ganu::sales::returns {

// The settings dialog of the defective-goods return window, under its own name.
class frmDBRtn_SET : public ReturnSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDBRtn_SET(QWidget* parent = nullptr);
};

}  // namespace ganu::sales::returns
