#pragma once

namespace ganu::product {

// Registers the product editor frmPRT (the main window's product commands open it by this name), its dialogs
// (frmPRTInSize, frmPRTSET, frmPRT_Add2) and the dialogs of the document windows (frmPRT_Add, frmPRTInSize2, which
// is also installed as the specification picker of the line lookups).
void registerWindows();

}  // namespace ganu::product
