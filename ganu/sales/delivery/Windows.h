#pragma once

namespace ganu::delivery {

// Registers the delivery-note window and its settings dialog under their names.
void registerWindows();

}  // namespace ganu::delivery
