#pragma once

namespace ganu::sales::orders {

// Registers the customer-order windows under their names.
void registerWindows();

}  // namespace ganu::sales::orders
