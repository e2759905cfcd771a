#pragma once
#include <QRect>

class QWidget;

// The one conversion between twips (1440 per inch), in which window geometry is given, and pixels at a screen's
// logical pixels per inch.

namespace platform {

constexpr int kTwipsPerInch = 1440;

int twipsToPixels(double twips, double logicalDpi);
QRect twipsToPixels(const QRect& twips, double logicalDpi);

// The same at the widget's logical pixels per inch (96 without a widget), and back.
int twipsToPx(const QWidget* widget, double twips);
double pxToTwips(const QWidget* widget, int pixels);
QRect twipsRect(const QWidget* widget, int left, int top, int width, int height);

}  // namespace platform
