#pragma once

namespace ganu::assets {

// Registers the asset register, its asset-type dialog, the depreciation run and the property catalogue under the
// names the main window's commands open, and the writer of the assets that voucher lines create.
void registerWindows();

}  // namespace ganu::assets
