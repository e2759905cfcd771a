#include "ganu/finance/statements/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/statements/frmFCkNew.h"

namespace ganu::finance::statements {

void registerWindows() {
  registerWindow(QStringLiteral("frmFCkNew"), [] { return new frmFCkNew; });
}

}  // namespace ganu::finance::statements
