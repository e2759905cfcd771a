#include "ganu/finance/banks/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/banks/frmAccSQ.h"
#include "ganu/finance/banks/frmBankTr.h"

namespace ganu::finance::banks {

void registerWindows() {
  registerWindow(QStringLiteral("frmBankTr"), [] { return new frmBankTr; });
  registerWindow(QStringLiteral("frmAccSQ"), [] { return new frmAccSQ; });
}

}  // namespace ganu::finance::banks
