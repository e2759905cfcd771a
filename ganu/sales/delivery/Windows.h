#pragma once

namespace ganu::sales::delivery {

// Registers the delivery-note window, its settings dialog, the shortage dialog and the two line choosers under
// their names, and the shortage dialog as the one the saves ask.
void registerWindows();

}  // namespace ganu::sales::delivery
