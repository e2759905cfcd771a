#pragma once

namespace ganu::purchasereturns {

// Registers the purchase-return windows under their names.
void registerWindows();

}  // namespace ganu::purchasereturns
