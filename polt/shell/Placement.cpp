#include "polt/shell/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/widgets/WindowPlacement.h"

namespace polt::shell {

namespace {

// Keeps each window of the application whole on its screen (platform::keepWholeOnScreen) from its first showing:
// a widget is polished just before it is first shown. Menus, dropped-down lists and tips place themselves.
class WindowsKeptOnScreen : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Polish) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    const Qt::WindowType kind = window->windowType();
    if (kind == Qt::Window || kind == Qt::Dialog) platform::keepWholeOnScreen(window);
    return false;
  }
};

}  // namespace

void centreOnOwner(QWidget* window, const QWidget* owner) {
  if (!window || !owner) return;
  // A window laid out with a fixed size knows it once its layout has run.
  window->adjustSize();
  platform::centreOver(window, owner);
}

void keepWindowsOnScreen() {
  static WindowsKeptOnScreen* filter = nullptr;
  if (filter || !qApp) return;
  filter = new WindowsKeptOnScreen;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace polt::shell
