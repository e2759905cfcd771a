#pragma once

namespace ganu::queries {

// Registers the query dialogs, their column settings and the quick pick under their names. A query dialog opened
// by its name opens the record window of the row its go-to chooses.
void registerWindows();

}  // namespace ganu::queries
