#pragma once

namespace ganu::production::notes {

// Registers the requisition, stock-in and inspection note windows and their settings dialogs by name.
void registerWindows();

}  // namespace ganu::production::notes
