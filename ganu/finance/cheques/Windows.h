#pragma once

namespace ganu::finance::cheques {

// Registers the cheque windows under the names the main window's commands and the start-up open.
void registerWindows();

}  // namespace ganu::finance::cheques
