#pragma once

namespace ganu::orders {

// Registers the customer-order windows under their names.
void registerWindows();

}  // namespace ganu::orders
