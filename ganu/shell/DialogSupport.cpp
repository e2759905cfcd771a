#include "ganu/shell/DialogSupport.h"

#include <QWidget>
#include <cmath>


namespace ganu::shell {

namespace {
constexpr double kTwipsPerInch = 1440.0;
double dpiOf(const QWidget* widget) { return widget ? widget->logicalDpiY() : 96.0; }
}  // namespace

int twipsToPx(const QWidget* widget, double twips) {
  return int(std::lround(twips * dpiOf(widget) / kTwipsPerInch));
}

double pxToTwips(const QWidget* widget, int pixels) { return pixels * kTwipsPerInch / dpiOf(widget); }

QRect twipsRect(const QWidget* widget, int left, int top, int width, int height) {
  return QRect(twipsToPx(widget, left), twipsToPx(widget, top), twipsToPx(widget, width),
               twipsToPx(widget, height));
}

long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace ganu::shell
