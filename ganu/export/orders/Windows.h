#pragma once

namespace ganu::exporting::orders {

// Registers the export order's and the manufacturing order's windows under their names.
void registerOrderWindows();

}  // namespace ganu::exporting::orders
