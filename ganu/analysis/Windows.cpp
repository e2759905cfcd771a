/*
 * Hands the window registry a name and a factory for each of four analysis windows; a factory
 * creates a new window on each call, and the name is the key it is registered under.
 */
#include "ganu/analysis/Windows.h"

#include "ganu/analysis/frmImDvSm.h"
#include "ganu/analysis/frmTradDF.h"
#include "ganu/analysis/frmTradDI.h"
#include "ganu/analysis/frmTradHs.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::analysis {

void registerWindows() {
  registerWindow(QStringLiteral("frmTradHs"), [] { return new frmTradHs; });
  registerWindow(QStringLiteral("frmImDvSm"), [] { return new frmImDvSm; });
  registerWindow(QStringLiteral("frmTradDI"), [] { return new frmTradDI; });
  registerWindow(QStringLiteral("frmTradDF"), [] { return new frmTradDF; });
}

}  // namespace ganu::analysis
