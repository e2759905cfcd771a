/*
 * Passes item 77, its caption and the window name to the shared opener.
 */
#include "ganu/finance/cheques/BankEntriesOpener.h"

#include "ganu/core/WindowRegistry.h"

namespace ganu::finance::cheques {

void OpenBankEntries() { openFunctionWindow(77, QStringLiteral("銀行收支"), QStringLiteral("frmFBkPR")); }

}  // namespace ganu::finance::cheques
