#include "polt/queue/Register.h"

#include <QApplication>
#include <QPointer>

#include "platform/widgets/WindowOpening.h"
#include "polt/queue/frmDVR.h"
#include "polt/queue/frmMRP_Work.h"
#include "polt/shell/ShellHooks.h"

namespace polt::queue {

void registerWindows() {
  auto& openers = shell::shellHooks().openers;
  openers[QStringLiteral("Command6")] = [] {
    // One editor: pressing the button again brings it to the front.
    static QPointer<frmMRP_Work> window;
    if (!window) {
      window = new frmMRP_Work(QApplication::activeWindow());
      window->setAttribute(Qt::WA_DeleteOnClose);
      window->Form_Load();
    }
    if (platform::openingFailed(*window)) return;  // said, and it is going
    window->show();
    window->raise();
    window->activateWindow();
  };
  openers[QStringLiteral("Command7")] = [] {
    auto* window = new frmDVR(QApplication::activeWindow());
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Read before it shows: a window with nothing to list, or whose reading failed, never comes on screen.
    if (!window->Form_Load()) {
      window->close();
      return;
    }
    window->showMaximized();
  };
}

}  // namespace polt::queue
