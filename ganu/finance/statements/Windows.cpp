/*
 * Ties window names to factories; the receivable and payable registers are one class, frmFCkRac,
 * told apart by the StatementKind given to its constructor.
 */
#include "ganu/finance/statements/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/statements/frmFCkNew.h"
#include "ganu/finance/statements/frmFCkRac.h"

namespace ganu::finance::statements {

void registerWindows() {
  registerWindow(QStringLiteral("frmFCkNew"), [] { return new frmFCkNew; });
  registerWindow(QStringLiteral("frmFCkRac"), [] { return new frmFCkRac(StatementKind::Receivable); });
  registerWindow(QStringLiteral("frmFCkPac"), [] { return new frmFCkRac(StatementKind::Payable); });
}

}  // namespace ganu::finance::statements
