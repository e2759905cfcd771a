#include "polt/queue/Register.h"

#include <QApplication>
#include <QPointer>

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
      window->show();
      window->Form_Load();
    }
    window->show();
    window->raise();
    window->activateWindow();
  };
  openers[QStringLiteral("Command7")] = [] {
    auto* window = new frmDVR(QApplication::activeWindow());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
    if (!window->Form_Load()) window->close();
  };
}

}  // namespace polt::queue
