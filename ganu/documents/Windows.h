#pragma once

namespace ganu::documents {

// Registers the dialogs the document layer offers to every document kind by their window names.
void registerWindows();

}  // namespace ganu::documents
