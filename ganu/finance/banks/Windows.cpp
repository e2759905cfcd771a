#include "ganu/finance/banks/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/banks/frmAccSQ.h"
#include "ganu/finance/banks/frmBankName.h"
#include "ganu/finance/banks/frmBankTr.h"
#include "ganu/finance/banks/frmFBEx.h"
#include "ganu/finance/banks/frmFBkPR.h"

namespace ganu::finance::banks {

void registerWindows() {
  registerWindow(QStringLiteral("frmBankTr"), [] { return new frmBankTr; });
  registerWindow(QStringLiteral("frmFBEx"), [] { return new frmFBEx; });
  registerWindow(QStringLiteral("frmAccSQ"), [] { return new frmAccSQ; });
  registerWindow(QStringLiteral("frmFBkPR"), [] { return new frmFBkPR; });
  // The main window opens the names as their editor; the pickers make instances of their own (PickBankName).
  registerWindow(QStringLiteral("frmBankName"), [] { return new frmBankName; });
}

}  // namespace ganu::finance::banks
