// The library's two pointer pictures, drawn at load: two black arrowheads pointing at each other across the hot
// spot, each flanked by a blue-shaded triangle; 103 has them from the left and the right (a vertical bar), 104 the
// same figure turned upright (a horizontal bar).
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "tarvo2/Tarvo.h"

namespace tarvo2 {

namespace {

constexpr int kCursorSize = 32;
constexpr int kHotSpot = 15;

// The left half of the figure, pointing right at the hot spot; the right half is its mirror image.
void drawHalf(QPainter& painter) {
  QPainterPath shade;
  shade.moveTo(2, 8);
  shade.lineTo(12, kHotSpot);
  shade.lineTo(2, 22);
  shade.closeSubpath();
  QLinearGradient gradient(2, 8, 12, 22);
  gradient.setColorAt(0, QColor(160, 200, 255));
  gradient.setColorAt(1, QColor(0, 64, 160));
  painter.fillPath(shade, gradient);
  QPainterPath head;
  head.moveTo(8, 11);
  head.lineTo(13, kHotSpot);
  head.lineTo(8, 19);
  head.closeSubpath();
  painter.fillPath(head, Qt::black);
}

QPixmap splitPointerPicture(bool upright) {
  QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (upright) {
    painter.translate(kHotSpot, kHotSpot);
    painter.rotate(90);
    painter.translate(-kHotSpot, -kHotSpot);
  }
  drawHalf(painter);
  // The mirror half, reflected about the hot spot's column.
  painter.translate(2 * kHotSpot, 0);
  painter.scale(-1, 1);
  drawHalf(painter);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace

QCursor LoadCursorResource(int id) {
  switch (id) {
    case 103: return QCursor(splitPointerPicture(false), kHotSpot, kHotSpot);
    case 104: return QCursor(splitPointerPicture(true), kHotSpot, kHotSpot);
    default: return QCursor();
  }
}

}  // namespace tarvo2
