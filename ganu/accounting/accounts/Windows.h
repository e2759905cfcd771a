#pragma once

namespace ganu::accounts {

// Registers the chart-of-accounts window and the quick account picker under the names the main window's command
// and other windows open.
void registerWindows();

}  // namespace ganu::accounts
