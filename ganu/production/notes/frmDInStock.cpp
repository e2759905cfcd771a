/*
 * Opens the shared stock note window with the stock-in note's description and title.
 */
#include "ganu/production/notes/frmDInStock.h"

namespace ganu::production::notes {

frmDInStock::frmDInStock(QWidget* parent) : StockNoteWindow(stockInNote(), parent) {
  setObjectName(QStringLiteral("frmDInStock"));
  setWindowTitle(kind().captionStem);
}

}  // namespace ganu::production::notes
