#pragma once

namespace ganu::workorders {

// Registers the contract work-order windows by their names.
void registerWindows();

}  // namespace ganu::workorders
