/*
 * Ties the names of the asset windows to functions that create them, so a window is built when its
 * name is opened and not at registration.
 */
#include "ganu/accounting/assets/Windows.h"

#include "ganu/accounting/assets/Assets.h"
#include "ganu/accounting/assets/frmAccFACa.h"
#include "ganu/accounting/assets/frmAccFAsMr.h"
#include "ganu/accounting/assets/frmAccFAss.h"
#include "ganu/accounting/assets/frmAccFAssSET.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::assets {

void registerWindows() {
  RegisterVoucherAssetWriter();
  // The string is the lookup key, so it has to match the name used by the command.
  registerWindow(QStringLiteral("frmAccFAss"), [] { return new frmAccFAss; });
  registerWindow(QStringLiteral("frmAccFAssSET"), [] { return new frmAccFAssSET; });
  registerWindow(QStringLiteral("frmAccFAsMr"), [] { return new frmAccFAsMr; });
  registerWindow(QStringLiteral("frmAccFACa"), [] { return new frmAccFACa; });
}

}  // namespace ganu::assets
