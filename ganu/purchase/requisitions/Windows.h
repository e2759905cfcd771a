#pragma once

namespace ganu::requisitions {

// Registers the requisition windows under their names.
void registerWindows();

}  // namespace ganu::requisitions
