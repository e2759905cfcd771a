/*
 * Opens the shared stock note window with the requisition note's description and title.
 */
#include "ganu/production/notes/frmDGPrt.h"

namespace ganu::production::notes {

frmDGPrt::frmDGPrt(QWidget* parent) : StockNoteWindow(requisitionNote(), parent) {
  setObjectName(QStringLiteral("frmDGPrt"));
  setWindowTitle(kind().captionStem);
}

}  // namespace ganu::production::notes
