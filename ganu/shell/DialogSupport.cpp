/*
 * Turns twips into pixels and back at a widget's logical DPI, sets up the phrase dialogs' text box
 * and rounds halves to even. Both conversions take their DPI from one helper, so they agree for
 * the same widget.
 */
#include "ganu/shell/DialogSupport.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <cmath>

#include "ganu/shell/MainLayout.h"
#include "ganu/shell/WindowParts.h"

namespace ganu::shell {

namespace {
// Without a widget the conversions work at 96 DPI, where 96 pixels make 1440 twips.
double dpiOf(const QWidget* widget) { return widget ? widget->logicalDpiY() : 96.0; }
}  // namespace

int twipsToPx(const QWidget* widget, double twips) { return twipsToPixels(twips, dpiOf(widget)); }

double pxToTwips(const QWidget* widget, int pixels) { return pixels * double(kTwipsPerInch) / dpiOf(widget); }

QRect twipsRect(const QWidget* widget, int left, int top, int width, int height) {
  return QRect(twipsToPx(widget, left), twipsToPx(widget, top), twipsToPx(widget, width),
               twipsToPx(widget, height));
}

QPlainTextEdit* phraseTextBox(QWidget* parent, const QString& name, const QRect& rect) {
  auto* box = placeChild<QPlainTextEdit>(parent, name, rect);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setTabChangesFocus(true);
  return box;
}

// nearbyint follows the current floating-point rounding mode, which is half to even unless the
// program changes it.
long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace ganu::shell
