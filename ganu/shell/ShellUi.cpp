/*
 * Connects the session's functions and the command map to the concrete windows. installShellUi
 * fills in the functions, so that a job such as TakeOpeningStockSnapshot can show progress without
 * knowing frmDaly. The list of open windows is gathered afresh at each call, and the register
 * functions store a factory under each window name.
 */
#include "ganu/shell/ShellUi.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "ganu/core/Session.h"
#include "ganu/shell/CommandMap.h"
#include "ganu/shell/frmDaly.h"
#include "ganu/shell/frmLogIn.h"
#include "ganu/shell/frmMain.h"
#include "ganu/shell/frmMainPro.h"
#include "ganu/shell/frmPassWord.h"
#include "ganu/shell/frmPromulgate.h"
#include "ganu/shell/frmReg.h"
#include "ganu/shell/frmUserRec.h"

namespace ganu::shell {

namespace {

// Leaves out popups, tooltips and splash screens, which are top-level widgets too.
bool isOrdinaryWindow(const QWidget* w) {
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::Sheet:
    case Qt::Drawer: return true;
    default: return false;
  }
}

std::vector<OpenWindow> openWindows() {
  std::vector<OpenWindow> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !isOrdinaryWindow(w)) continue;
    if (windowsKeptOpen().contains(w->objectName()) || w->objectName() == QLatin1String("frmDaly")) continue;
    // An open re-login is the way back to work, not one of the windows it closes.
    if (w->objectName() == QLatin1String("frmLogIn")) continue;
    // Closing one window may destroy another in the list. The guard turns null then, and the entry
    // answers true, as a window that is gone needs no closing.
    QPointer<QWidget> guard(w);
    OpenWindow open{w->windowTitle(), [guard] { return !guard || guard->close(); }};
    if (dynamic_cast<ClosingQuestion*>(w)) {
      open.askToClose = [guard] { return !guard || dynamic_cast<ClosingQuestion*>(guard.data())->askToClose(); };
      open.keepOpen = [guard] {
        if (guard) dynamic_cast<ClosingQuestion*>(guard.data())->keepOpen();
      };
    }
    windows.push_back(std::move(open));
  }
  return windows;
}

void setBusyCursor(bool on) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (on) {
    // Qt stacks override cursors. At most one is pushed here and switching off pops them all, so
    // calls do not nest: after on, on, off the pointer is normal again.
    if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

}  // namespace

const QStringList& windowsKeptOpen() {
  static const QStringList names = {QStringLiteral("frmMain"), QStringLiteral("frmBackUpMdb"),
                                    QStringLiteral("frmGetBMdb")};
  return names;
}

void installShellUi(Session& s) {
  frmLogIn::setStartMain([] { frmMain::start(); });
  s.ui.otherWindows = openWindows;
  // The caller owns the window, which is already open when handed over; TakeOpeningStockSnapshot
  // takes it away with reset().
  s.ui.openProgress = []() -> std::unique_ptr<ProgressWindow> {
    auto window = std::make_unique<frmDaly>();
    window->open();
    return window;
  };
  s.services.setBusyCursor = setBusyCursor;
}

void registerShellWindows() {
  registerWindow(QStringLiteral("frmReg"), [] { return new frmReg; });
}

void registerWindows() {
  registerShellWindows();
  registerWindow(QStringLiteral("frmPassWord"), [] { return new frmPassWord; });
  registerWindow(QStringLiteral("frmUserRec"), [] { return new frmUserRec; });
  registerWindow(QStringLiteral("frmPromulgate"), [] { return new frmPromulgate; });
  // ShowBulletinPopup looks for this very name and shows nothing while it is not registered.
  registerWindow(QStringLiteral("frmMainPro"), [] { return new frmMainPro; });
}

}  // namespace ganu::shell
