#pragma once

namespace ganu::sales::conversions {

// Registers the conversion and import dialogs under their names: the order and quotation windows and the delivery
// and return windows open them by name.
void registerWindows();

}  // namespace ganu::sales::conversions
