#pragma once

namespace ganu::finance::banks {

// Registers the bank windows under the names the main window's commands open.
void registerWindows();

}  // namespace ganu::finance::banks
