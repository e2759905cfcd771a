#pragma once
#include "ganu/production/notes/StockNoteWindow.h"

namespace ganu::production::notes {

// The window of the stock-in note "入庫單" over its header and line tables.
class frmDInStock : public StockNoteWindow {
  Q_OBJECT

 public:
  explicit frmDInStock(QWidget* parent = nullptr);
};

}  // namespace ganu::production::notes
