#pragma once

namespace ganu::stock {

// Registers the stock windows by their names.
void registerWindows();

}  // namespace ganu::stock
