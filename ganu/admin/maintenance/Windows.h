#pragma once

namespace ganu::admin::maintenance {

// Registers the maintenance windows under their names.
void registerWindows();

}  // namespace ganu::admin::maintenance
