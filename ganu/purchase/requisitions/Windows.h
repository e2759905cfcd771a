#pragma once

namespace ganu::purchase::requisitions {

// Registers the requisition windows under their names.
void registerWindows();

}  // namespace ganu::purchase::requisitions
