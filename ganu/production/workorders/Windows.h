#pragma once

namespace ganu::production::workorders {

// Registers the contract work-order windows by their names.
void registerWindows();

}  // namespace ganu::production::workorders
