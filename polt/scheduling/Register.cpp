#include "polt/scheduling/Register.h"

#include <QApplication>
#include <QPointer>

#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmWork.h"
#include "polt/shell/ShellHooks.h"

namespace polt::scheduling {

void registerWindows() {
  auto& openers = shell::shellHooks().openers;
  openers[QStringLiteral("Command4")] = [] {
    // One schedule window: pressing the button again brings it to the front without listing again.
    static QPointer<frmMRP> window;
    if (!window) {
      window = new frmMRP(QApplication::activeWindow());
      window->setAttribute(Qt::WA_DeleteOnClose);
      window->showMaximized();
      window->Form_Load();
    }
    window->show();
    window->raise();
    window->activateWindow();
  };
  openers[QStringLiteral("Command5")] = [] {
    auto* terminal = new frmWork(QApplication::activeWindow());
    terminal->setAttribute(Qt::WA_DeleteOnClose);
    terminal->Form_Load();
    terminal->showMaximized();
  };
}

}  // namespace polt::scheduling
