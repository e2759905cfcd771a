/*
 * Converts by one formula, twips * dpi / 1440, rounded to the nearest pixel: at 96 dpi, 15 twips
 * make one pixel.
 */
#include "platform/services/Twips.h"

#include <QWidget>
#include <cmath>

namespace platform {

namespace {
double dpiOf(const QWidget* widget) { return widget ? widget->logicalDpiY() : 96.0; }
}  // namespace

int twipsToPixels(double twips, double logicalDpi) { return int(std::lround(twips * logicalDpi / kTwipsPerInch)); }

// Converts the edges and takes the size between them, so rectangles that touch in twips also touch
// in pixels. At 96 dpi, left 7 and width 16 give edges 0 and 2, a width of 2.
QRect twipsToPixels(const QRect& r, double logicalDpi) {
  const int x = twipsToPixels(r.left(), logicalDpi);
  const int y = twipsToPixels(r.top(), logicalDpi);
  return QRect(x, y, twipsToPixels(r.left() + r.width(), logicalDpi) - x,
               twipsToPixels(r.top() + r.height(), logicalDpi) - y);
}

int twipsToPx(const QWidget* widget, double twips) { return twipsToPixels(twips, dpiOf(widget)); }

double pxToTwips(const QWidget* widget, int pixels) { return pixels * double(kTwipsPerInch) / dpiOf(widget); }

// Rounds the size by itself, whatever the position: the same 16 twips are 1 pixel wide here.
QRect twipsRect(const QWidget* widget, int left, int top, int width, int height) {
  return QRect(twipsToPx(widget, left), twipsToPx(widget, top), twipsToPx(widget, width),
               twipsToPx(widget, height));
}

}  // namespace platform
