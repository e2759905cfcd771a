#pragma once
#include "ganu/production/notes/frmDGPrt_SET.h"

namespace ganu::production::notes {

// The settings dialog of the 驗貨單 window, of the requisition note's design over its own keys.
class frmDFmPrt_SET : public frmDGPrt_SET {
 public:
  explicit frmDFmPrt_SET(QWidget* parent = nullptr) : frmDGPrt_SET(inspectionSettings(), parent) {}
};

}  // namespace ganu::production::notes
