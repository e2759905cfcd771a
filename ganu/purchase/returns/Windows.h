#pragma once

namespace ganu::purchase::returns {

// Registers the purchase-return windows under their names.
void registerWindows();

}  // namespace ganu::purchase::returns
