#include "ganu/master/product/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/master/product/frmPRTInSize.h"

namespace ganu::product {

void registerWindows() {
  registerWindow(QStringLiteral("frmPRT"), [] { return new frmPRT; });
  registerWindow(QStringLiteral("frmPRTInSize"), [] { return new frmPRTInSize; });
}

}  // namespace ganu::product
