/*
 * Ties each maintenance window's name to a function that creates it, so that the window registry
 * can open it by that name.
 */
#include "ganu/admin/maintenance/Windows.h"

#include "ganu/admin/maintenance/frmBackUpMdb.h"
#include "ganu/admin/maintenance/frmCMdb.h"
#include "ganu/admin/maintenance/frmDelAllMdb.h"
#include "ganu/admin/maintenance/frmGetBMdb.h"
#include "ganu/admin/maintenance/frmMailFile.h"
#include "ganu/admin/maintenance/frmSET_DelMdb.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::admin::maintenance {

void registerWindows() {
  // Nothing is built at registration: a window comes into being when its function is called, a new
  // one without a parent each time.
  registerWindow(QStringLiteral("frmBackUpMdb"), [] { return new frmBackUpMdb; });
  registerWindow(QStringLiteral("frmGetBMdb"), [] { return new frmGetBMdb; });
  registerWindow(QStringLiteral("frmSET_DelMdb"), [] { return new frmSET_DelMdb; });
  registerWindow(QStringLiteral("frmDelAllMdb"), [] { return new frmDelAllMdb; });
  registerWindow(QStringLiteral("frmMailFile"), [] { return new frmMailFile; });
  registerWindow(QStringLiteral("frmCMdb"), [] { return new frmCMdb; });
}

}  // namespace ganu::admin::maintenance
