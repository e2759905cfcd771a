#pragma once

namespace ganu::purchase::orders {

// Registers the purchase order, its settings dialog and its conversion dialog by their form names.
void registerWindows();

}  // namespace ganu::purchase::orders
