#pragma once

namespace ganu::partners {

// Registers the customer and supplier editors, their settings dialogs, the two name pickers, the postal-code
// window and the trading-frequency analysis under their window names, so that the main window's commands and
// the address boxes of other windows open them.
void registerWindows();

}  // namespace ganu::partners
