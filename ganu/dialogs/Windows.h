#pragma once

namespace ganu::dialogs {

// Registers the windows of this folder that the main window's commands open by name.
void registerWindows();

}  // namespace ganu::dialogs
