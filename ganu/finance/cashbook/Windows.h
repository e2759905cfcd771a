#pragma once

namespace ganu::finance::cashbook {

// Registers the cash-book windows under the names the main window's commands open.
void registerWindows();

}  // namespace ganu::finance::cashbook
