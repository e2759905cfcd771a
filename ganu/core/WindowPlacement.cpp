#include "ganu/core/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ganu {

void CenterForm(QWidget* window) {
  if (!window) return;
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = window->frameGeometry().size();
  // 80 twips at the screen's resolution (1440 twips per inch).
  const int edgeX = int(std::lround(80.0 * screen->logicalDotsPerInchX() / 1440.0));
  const int edgeY = int(std::lround(80.0 * screen->logicalDotsPerInchY() / 1440.0));
  int left = (area.width() - size.width()) / 2;
  int top = (area.height() - size.height()) / 2;
  if (left < 0) left = edgeX;
  if (top < 0) top = edgeY;
  window->move(area.x() + left, area.y() + top);
}

}  // namespace ganu
