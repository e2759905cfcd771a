#pragma once

namespace ganu::purchase::receipts {

// Registers the goods-receipt window, its settings dialog and the requisition import dialog under their names.
void registerWindows();

}  // namespace ganu::purchase::receipts
