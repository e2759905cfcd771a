#include "polt/shell/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace polt::shell {

namespace {

// One axis: `start` moved as little as needed to keep `length` inside the area; an area too small keeps its start.
int keptInside(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The frame the window system draws around a shown window, if it has drawn one.
QMargins drawnFrame(const QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  if (!window->isVisible() || frame == client) return {};
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The frame a window gets: its own once drawn; before that the owner's (the same window system frames both), or
// an estimate from the style's title bar and border.
QMargins frameOf(const QWidget* window, const QWidget* ownerWindow) {
  const QMargins own = drawnFrame(window);
  if (!own.isNull()) return own;
  const QMargins owners = drawnFrame(ownerWindow);
  if (!owners.isNull()) return owners;
  const QStyle* style = window->style() ? window->style() : QApplication::style();
  const int border = std::max(1, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window));
  return {border, border + style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), border, border};
}

// Where the window's frame goes: centred over the owner's frame, kept whole on the free area of the owner's screen.
QPoint frameTopLeft(const QWidget* window, const QWidget* ownerWindow) {
  const QSize frame = window->size().grownBy(frameOf(window, ownerWindow));
  const QPoint centre = ownerWindow->frameGeometry().center();
  QPoint topLeft(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2);
  const QScreen* screen = ownerWindow->screen() ? ownerWindow->screen() : QGuiApplication::primaryScreen();
  if (!screen) return topLeft;
  const QRect area = screen->availableGeometry();
  return {keptInside(topLeft.x(), frame.width(), area.left(), area.width()),
          keptInside(topLeft.y(), frame.height(), area.top(), area.height())};
}

constexpr int kSettleTries = 20;  // 50 ms apart: a window manager frames a new window well within a second

// Once the window system has framed the shown window, its frame is placed again by its real size.
void settle(QWidget* window, QPointer<const QWidget> ownerWindow, int triesLeft) {
  QTimer::singleShot(triesLeft == kSettleTries ? 0 : 50, window, [window, ownerWindow, triesLeft] {
    if (!ownerWindow || !window->isVisible() || !window->windowHandle()) return;
    if (drawnFrame(window).isNull() && triesLeft > 1) {
      settle(window, ownerWindow, triesLeft - 1);
      return;
    }
    const QPoint target = frameTopLeft(window, ownerWindow);
    if (window->frameGeometry().topLeft() != target) window->windowHandle()->setFramePosition(target);
  });
}

// Settles the frame of a window once it is shown.
class SettleWhenShown : public QObject {
 public:
  SettleWhenShown(QWidget* window, const QWidget* ownerWindow) : QObject(window), owner_(ownerWindow) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      window->removeEventFilter(this);
      settle(window, owner_, kSettleTries);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<const QWidget> owner_;
};

}  // namespace

void centreOnOwner(QWidget* window, const QWidget* owner) {
  if (!window || !owner) return;
  const QWidget* ownerWindow = owner->window();
  // A window laid out with a fixed size knows it once its layout has run.
  window->adjustSize();
  // Before the window exists on the window system its position is its frame's; a shown one moves by its frame.
  const QPoint topLeft = frameTopLeft(window, ownerWindow);
  if (window->isVisible() && window->windowHandle()) {
    window->windowHandle()->setFramePosition(topLeft);
    return;
  }
  window->move(topLeft);
  new SettleWhenShown(window, ownerWindow);
}

}  // namespace polt::shell
