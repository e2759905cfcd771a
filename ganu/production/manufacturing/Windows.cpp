#include "ganu/production/manufacturing/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/production/manufacturing/frmMarkg.h"

namespace ganu::production {

void registerWindows() { registerWindow(QStringLiteral("frmMarkg"), [] { return new frmMarkg; }); }

}  // namespace ganu::production
