#pragma once
#include <memory>

#include "ganu/core/Pickers.h"

namespace ganu::picker {

// The product picker as the lookups of the document lines open it: its kind is frmPRTList's StartMe, and a
// filtered opening sets OtherSQL and shows the picker.
std::shared_ptr<ProductPicker> productPickerWindow();

// Registers the product picker and its price history window under their names, and installs the picker as the
// one the product lookups of the document lines open.
void registerWindows();

}  // namespace ganu::picker
