#pragma once

namespace ganu::returns {

// Registers the purchase-return windows under their names.
void registerWindows();

}  // namespace ganu::returns
