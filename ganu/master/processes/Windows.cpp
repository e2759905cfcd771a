/*
 * Ties the name frmProItem to a function that creates a new process-item window.
 */
#include "ganu/master/processes/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/processes/frmProItem.h"

namespace ganu::processes {

void registerWindows() { registerWindow(QStringLiteral("frmProItem"), [] { return new frmProItem; }); }

}  // namespace ganu::processes
