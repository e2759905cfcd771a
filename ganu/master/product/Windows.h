#pragma once

namespace ganu::product {

// Registers the product editor frmPRT (the main window's product commands open it by this name) and its phrase
// dialog frmPRTInSize.
void registerWindows();

}  // namespace ganu::product
