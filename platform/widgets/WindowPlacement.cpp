#include "platform/widgets/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "platform/services/Twips.h"

namespace platform {

namespace {

QRect availableArea(const QWidget* window) {
  const QScreen* screen = screenOf(window);
  return screen ? screen->availableGeometry() : QRect();
}

QSize frameSize(const QWidget* window) {
  const QMargins m = frameMargins(window);
  return window->size().grownBy(m);
}

// One axis: the frame's start moved as little as needed to end inside [areaStart, areaStart + areaLength); a
// frame longer than the area starts at the area's start.
int keepInside(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// Where placeWindow puts a frame asked for at `p`.
QPoint keptOnScreen(const QWidget* window, QPoint p) {
  // A position on a screen (one kept from an earlier use) stays on that screen.
  const QScreen* at = QGuiApplication::screenAt(p);
  const QRect area = at ? at->availableGeometry() : availableArea(window);
  if (area.isEmpty()) return p;
  const QSize size = frameSize(window);
  return {keepInside(p.x(), size.width(), area.left(), area.width()),
          keepInside(p.y(), size.height(), area.top(), area.height())};
}

using FramePlace = std::function<QPoint(const QWidget*)>;

bool frameKnown(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

constexpr int kSettleTries = 20;  // 50 ms apart: a window manager frames a new window well within a second

// Once the window manager has framed a shown window, moves the frame to its place, if it is not there yet.
void settleFrame(QWidget* window, const FramePlace& where, int triesLeft) {
  QTimer::singleShot(triesLeft == kSettleTries ? 0 : 50, window, [window, where, triesLeft] {
    if (!window->isVisible() || !window->windowHandle()) return;
    if (!frameKnown(window) && triesLeft > 1) {
      settleFrame(window, where, triesLeft - 1);
      return;
    }
    const QPoint target = where(window);
    if (window->frameGeometry().topLeft() != target) window->windowHandle()->setFramePosition(target);
  });
}

// Settles the frame of a window placed before it was shown once the window system has framed it: the place was
// worked out from an estimated frame, and a taller title bar would push the frame's bottom below the screen. The
// window's last placement is the one settled.
class SettleWhenShown : public QObject {
 public:
  static void watch(QWidget* window, FramePlace where) {
    SettleWhenShown* watcher = nullptr;
    for (QObject* child : window->children())
      if (auto* w = dynamic_cast<SettleWhenShown*>(child)) watcher = w;
    if (!watcher) watcher = new SettleWhenShown(window);
    watcher->where_ = std::move(where);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      window->removeEventFilter(this);
      settleFrame(window, where_, kSettleTries);
      deleteLater();
    }
    return false;
  }

 private:
  explicit SettleWhenShown(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  FramePlace where_;
};

// Puts the frame where `where` says. Before the window exists on the window system, a widget's position is its
// frame's, and the window manager is told so when the window is made; once shown and framed, the frame is moved
// to its exact place. A window that exists but whose frame is not known yet (one placed from its own show event,
// before the window manager has framed it) has its client area placed below an estimated title bar, and its frame
// moved to the exact place once it is known: a frame position asked before the window is framed is lost, and the
// title bar would lie above the screen.
void placeFrame(QWidget* window, const FramePlace& where) {
  if (!window->testAttribute(Qt::WA_WState_Created) || !window->windowHandle()) {
    window->move(where(window));
    SettleWhenShown::watch(window, where);
    return;
  }
  if (frameKnown(window)) {
    window->windowHandle()->setFramePosition(where(window));
  } else {
    const QMargins estimate = frameMargins(window);
    window->move(where(window) + QPoint(estimate.left(), estimate.top()));
  }
  // A show in progress may still put the client area where the frame was asked: checked again afterwards.
  settleFrame(window, where, kSettleTries);
}

}  // namespace

QScreen* screenOf(const QWidget* window) {
  if (!window) return QGuiApplication::primaryScreen();
  const QWidget* owner = window;
  if (window->parentWidget())
    owner = window->parentWidget()->window();
  else if (!window->isVisible() && QApplication::activeWindow() && QApplication::activeWindow() != window)
    owner = QApplication::activeWindow();  // a window about to open opens where the user works
  QScreen* screen = owner->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

QMargins frameMargins(const QWidget* window) {
  if (!window || (window->windowFlags() & Qt::FramelessWindowHint)) return {};
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  if (window->isVisible() && frame != client)
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
  const QStyle* style = window->style() ? window->style() : QApplication::style();
  const int border = std::max(1, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window));
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return {border, border + title, border, border};
}

void placeWindow(QWidget* window, QPoint frameTopLeft) {
  if (!window) return;
  placeFrame(window, [frameTopLeft](const QWidget* w) { return keptOnScreen(w, frameTopLeft); });
}

void placeFromScreenCorner(QWidget* window, QPoint offset) {
  const QScreen* screen = screenOf(window);
  placeWindow(window, (screen ? screen->geometry().topLeft() : QPoint()) + offset);
}

void centreAcross(QWidget* window, int frameTop) {
  if (!window) return;
  placeFrame(window, [frameTop](const QWidget* w) {
    const QRect area = availableArea(w);
    return keptOnScreen(w, QPoint(area.left() + (area.width() - frameSize(w).width()) / 2, frameTop));
  });
}

void centreOver(QWidget* window, const QWidget* owner) {
  if (!window || !owner) return;
  const QPointer<const QWidget> ownerWindow = owner->window();
  placeFrame(window, [ownerWindow](const QWidget* w) {
    if (!ownerWindow) return w->frameGeometry().topLeft();
    // Until the window is framed, the owner's frame tells the window system's better than the style's estimate.
    const bool framed = w->isVisible() && frameKnown(w);
    const bool ownerFramed = ownerWindow->isVisible() && frameKnown(ownerWindow);
    const QSize size = w->size().grownBy(framed || !ownerFramed ? frameMargins(w) : frameMargins(ownerWindow));
    const QPoint centre = ownerWindow->frameGeometry().center();
    return keptOnScreen(w, QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2));
  });
}

void CenterForm(QWidget* window) {
  if (!window) return;
  placeFrame(window, [](const QWidget* w) {
    const QRect area = availableArea(w);
    const QSize size = frameSize(w);
    // An oversized frame keeps 80 twips from the edge it overhangs; otherwise the centred frame lies whole on the
    // area.
    const int left = size.width() > area.width() ? twipsToPx(w, 80) : (area.width() - size.width()) / 2;
    const int top = size.height() > area.height() ? twipsToPx(w, 80) : (area.height() - size.height()) / 2;
    return area.topLeft() + QPoint(left, top);
  });
}

void bringWholeOnScreen(QWidget* window) {
  if (!window || !window->isWindow()) return;
  const QRect area = availableArea(window);
  if (area.isEmpty()) return;
  const QPoint at = window->frameGeometry().topLeft();
  const QRect frame(at, frameSize(window));
  if (area.contains(frame)) return;
  placeWindow(window, at);

}

namespace {

// Brings its window whole onto its screen whenever it is shown or grows while shown.
class KeptOnScreen : public QObject {
 public:
  explicit KeptOnScreen(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show ||
        (event->type() == QEvent::Resize && window->isVisible() &&
         static_cast<QResizeEvent*>(event)->size().height() > static_cast<QResizeEvent*>(event)->oldSize().height()))
      bringWholeOnScreen(window);
    return false;
  }
};

}  // namespace

void keepWholeOnScreen(QWidget* window) {
  if (!window) return;
  for (QObject* child : window->children())
    if (dynamic_cast<KeptOnScreen*>(child)) return;
  new KeptOnScreen(window);
}

KeepInFront::~KeepInFront() {
  if (!window_ || !window_->isVisible()) return;
  window_->raise();
  window_->activateWindow();
}

}  // namespace platform
