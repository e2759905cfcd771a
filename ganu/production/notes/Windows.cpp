/*
 * Binds each window name to a lambda that builds that window, so code that knows only the text can
 * open it. Every factory creates its window without a parent and keeps no pointer to it, and the
 * name is the same text as the class name.
 */
#include "ganu/production/notes/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDFmPrt_SET.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/notes/frmDGPrt_SET.h"
#include "ganu/production/notes/frmDInStock.h"
#include "ganu/production/notes/frmDInStock_SET.h"

namespace ganu::production::notes {

void registerWindows() {
  registerWindow(QStringLiteral("frmDGPrt"), [] { return new frmDGPrt; });
  registerWindow(QStringLiteral("frmDInStock"), [] { return new frmDInStock; });
  registerWindow(QStringLiteral("frmDFmPrt"), [] { return new frmDFmPrt; });
  registerWindow(QStringLiteral("frmDGPrt_SET"), [] { return new frmDGPrt_SET; });
  registerWindow(QStringLiteral("frmDInStock_SET"), [] { return new frmDInStock_SET; });
  registerWindow(QStringLiteral("frmDFmPrt_SET"), [] { return new frmDFmPrt_SET; });
}

}  // namespace ganu::production::notes
