#include "ganu/core/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ganu/core/Twips.h"

namespace ganu {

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

// Moves the frame's top-left corner to `p`. Before the window exists on the window system, a widget's position
// is its frame's; afterwards the window is asked for the frame position, so that a frame the window manager
// has not yet reported is still counted.
void moveFrameTo(QWidget* window, QPoint p) {
  if (window->testAttribute(Qt::WA_WState_Created) && window->windowHandle())
    window->windowHandle()->setFramePosition(p);
  else
    window->move(p);
}

}  // namespace

QScreen* screenOf(const QWidget* window) {
  if (!window) return QGuiApplication::primaryScreen();
  const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : window;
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
  const QRect area = availableArea(window);
  if (area.isEmpty()) {
    moveFrameTo(window, frameTopLeft);
    return;
  }
  const QSize size = frameSize(window);
  moveFrameTo(window, QPoint(keepInside(frameTopLeft.x(), size.width(), area.left(), area.width()),
                             keepInside(frameTopLeft.y(), size.height(), area.top(), area.height())));
}

void centreAcross(QWidget* window, int frameTop) {
  if (!window) return;
  const QRect area = availableArea(window);
  placeWindow(window, QPoint(area.left() + (area.width() - frameSize(window).width()) / 2, frameTop));
}

void CenterForm(QWidget* window) {
  if (!window) return;
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  const int left = size.width() > area.width() ? twipsToPx(window, 80) : (area.width() - size.width()) / 2;
  const int top = size.height() > area.height() ? twipsToPx(window, 80) : (area.height() - size.height()) / 2;
  // An oversized frame keeps its 80 twips from the edge: placed directly, as the clamp would put it at the edge.
  const QPoint p(area.left() + left, area.top() + top);
  if (size.width() > area.width() || size.height() > area.height())
    moveFrameTo(window, p);
  else
    placeWindow(window, p);
}

}  // namespace ganu
