#pragma once

namespace ganu::staff {

// Registers the staff windows under the names the main window's commands open: the employee window, the
// department editor, the two target windows, and the employee picker.
void registerWindows();

}  // namespace ganu::staff
