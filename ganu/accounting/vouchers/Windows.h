#pragma once

namespace ganu::vouchers {

// Registers the voucher window and its settings dialog under the names the main window's command opens.
void registerWindows();

}  // namespace ganu::vouchers
