#pragma once
#include "ganu/production/notes/StockNoteWindow.h"

namespace ganu::production::notes {

// The window of the requisition note "領料單" over its header and line tables.
class frmDGPrt : public StockNoteWindow {
  Q_OBJECT

 public:
  explicit frmDGPrt(QWidget* parent = nullptr);
};

}  // namespace ganu::production::notes
