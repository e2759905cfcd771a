#include "ganu/finance/banks/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/banks/frmBankTr.h"
#include "ganu/finance/banks/frmFBEx.h"

namespace ganu::finance::banks {

void registerWindows() {
  registerWindow(QStringLiteral("frmBankTr"), [] { return new frmBankTr; });
  registerWindow(QStringLiteral("frmFBEx"), [] { return new frmFBEx; });
}

}  // namespace ganu::finance::banks
