#include "polt/scheduling/Register.h"

#include <QApplication>
#include <QPointer>

#include "platform/widgets/WindowOpening.h"
#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmMRP_SQL.h"
#include "polt/scheduling/frmWork.h"
#include "polt/shell/ShellHooks.h"

namespace polt::scheduling {

void registerWindows() {
  auto& openers = shell::shellHooks().openers;
  frmMRP::askQuery = [](QWidget* owner) -> std::optional<JobQuery> {
    frmMRP_SQL dialog(owner);
    if (platform::openingFailed(dialog)) return std::nullopt;
    frmMRP::showDialog(dialog);
    if (dialog.mYn != 1) return std::nullopt;
    return dialog.query;
  };
  openers[QStringLiteral("Command4")] = [] {
    // The query first; one schedule window: pressing the button again brings it to the front without listing
    // the new query.
    const std::optional<JobQuery> query = frmMRP::askQuery(QApplication::activeWindow());
    if (!query) return;
    static QPointer<frmMRP> window;
    if (!window) {
      window = new frmMRP(QApplication::activeWindow());
      window->setAttribute(Qt::WA_DeleteOnClose);
      window->Form_Load(query);
      if (platform::openingFailed(*window)) return;  // said, and it is going
      window->showMaximized();
    }
    window->show();
    window->raise();
    window->activateWindow();
  };
  openers[QStringLiteral("Command5")] = [] {
    auto* terminal = new frmWork(QApplication::activeWindow());
    terminal->setAttribute(Qt::WA_DeleteOnClose);
    terminal->Form_Load();
    if (platform::openingFailed(*terminal)) return;  // said, and it is going
    terminal->showMaximized();
  };
}

}  // namespace polt::scheduling
