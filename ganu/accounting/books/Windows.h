#pragma once

namespace ganu::books {

// Registers the seven book windows under the names the main window's accounting commands open.
void registerWindows();

}  // namespace ganu::books
