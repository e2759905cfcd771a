#pragma once

namespace ganu::costing {

// Registers the product cost analysis with the program, as the window the bill-of-materials explosion opens.
void registerWindows();

}  // namespace ganu::costing
