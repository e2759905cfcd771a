#pragma once

namespace ganu::companies {

// Registers the company windows under the names the main window's commands open: the company window and its
// settings dialog.
void registerWindows();

}  // namespace ganu::companies
