#pragma once

namespace ganu::analysis {

// Registers the trade-analysis windows: frmTradHs, frmImDvSm, frmTradDI and frmTradDF.
void registerWindows();

}  // namespace ganu::analysis
