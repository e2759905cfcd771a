/*
 * Hands the window registry two window names, each with a factory that makes a new window at every
 * call.
 */
#include "ganu/finance/writeoffs/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/writeoffs/frmFCkMb.h"
#include "ganu/finance/writeoffs/frmFPRSQ.h"

namespace ganu::finance::writeoffs {

void registerWindows() {
  registerWindow(QStringLiteral("frmFCkMb"), [] { return new frmFCkMb; });
  registerWindow(QStringLiteral("frmFPRSQ"), [] { return new frmFPRSQ; });
}

}  // namespace ganu::finance::writeoffs
