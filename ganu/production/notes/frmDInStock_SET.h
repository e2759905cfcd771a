#pragma once
#include "ganu/production/notes/frmDGPrt_SET.h"

namespace ganu::production::notes {

// The settings dialog of the 入庫單 window, of the requisition note's design over its own keys.
class frmDInStock_SET : public frmDGPrt_SET {
 public:
  explicit frmDInStock_SET(QWidget* parent = nullptr) : frmDGPrt_SET(stockInSettings(), parent) {}
};

}  // namespace ganu::production::notes
