#include "ganu/export/quotations/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/export/quotations/frmDExQu_SET.h"

namespace ganu::exporting {

void registerQuotationWindows() {
  registerWindow(QStringLiteral("frmDExQu"), [] { return new frmDExQu; });
  registerWindow(QStringLiteral("frmDExQu_SET"), [] { return new frmDExQu_SET; });
}

}  // namespace ganu::exporting
