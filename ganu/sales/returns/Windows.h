#pragma once

namespace ganu::sales::returns {

// Registers the return windows under their names: the sales return frmDDRtn and the defective-goods return
// frmDBRtn with their settings dialogs.
void registerWindows();

}  // namespace ganu::sales::returns
