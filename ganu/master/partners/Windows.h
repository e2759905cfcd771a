#pragma once

namespace ganu::partners {

// Registers the customer and supplier editors, their settings dialogs and the two name pickers under their
// window names, so that the main window's commands open them.
void registerWindows();

}  // namespace ganu::partners
