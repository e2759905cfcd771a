#pragma once

namespace ganu::production::manufacturing {
// Registers the manufacturing order and the assembly note windows by their names.
void registerWindows();
}  // namespace ganu::production::manufacturing
