#pragma once

namespace ganu::print {

// Registers the print options dialog: as the dialog the record windows ask for their print options, and under
// its name for the main window's printer setup.
void registerWindows();

}  // namespace ganu::print
