#pragma once

namespace ganu::attendance {

// Registers the attendance windows under the names the main window's commands open.
void registerWindows();

}  // namespace ganu::attendance
