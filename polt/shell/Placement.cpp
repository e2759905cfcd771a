#include "polt/shell/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace polt::shell {

namespace {

// One axis: `start` moved as little as needed to keep `length` inside the area; an area too small keeps its start.
int keptInside(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

void centreOnOwner(QWidget* window, const QWidget* owner) {
  if (!window || !owner) return;
  const QWidget* ownerWindow = owner->window();
  // A window laid out with a fixed size knows it once its layout has run.
  window->adjustSize();
  const QSize size = window->size();
  const QPoint centre = ownerWindow->frameGeometry().center();
  QPoint topLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
  const QScreen* screen = ownerWindow->screen() ? ownerWindow->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    topLeft = {keptInside(topLeft.x(), size.width(), area.left(), area.width()),
               keptInside(topLeft.y(), size.height(), area.top(), area.height())};
  }
  window->move(topLeft);
}

}  // namespace polt::shell
