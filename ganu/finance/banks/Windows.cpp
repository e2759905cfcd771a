#include "ganu/finance/banks/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/banks/frmAccSQ.h"
#include "ganu/finance/banks/frmBankTr.h"
#include "ganu/finance/banks/frmFBEx.h"

namespace ganu::finance::banks {

void registerWindows() {
  registerWindow(QStringLiteral("frmBankTr"), [] { return new frmBankTr; });
  registerWindow(QStringLiteral("frmFBEx"), registerWindow(QStringLiteral("frmAccSQ"), [] { return new frmFBEx; frmAccSQ; });
}

}  // namespace ganu::finance::banks
