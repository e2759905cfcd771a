#pragma once

namespace ganu::queries {

// Registers the query dialogs, their column settings, the quick pick, the print column chooser and the two
// label choosers under their names. A query dialog opened
// by its name opens the record window of the row its go-to chooses.
void registerWindows();

}  // namespace ganu::queries
