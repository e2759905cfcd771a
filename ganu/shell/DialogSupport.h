#pragma once
#include <QRect>
#include <QString>

class QPlainTextEdit;
class QWidget;

// Small helpers shared by the input and picture dialogs: twips to pixels and banker's rounding.

namespace ganu::shell {

// Twips (1440 per inch) to pixels at the widget's logical pixels per inch, and back.
int twipsToPx(const QWidget* widget, double twips);
double pxToTwips(const QWidget* widget, int pixels);
QRect twipsRect(const QWidget* widget, int left, int top, int width, int height);

// A multi-line phrase box of the phrase dialogs: named and placed, no wrapping, both scroll bars, Tab leaves it.
QPlainTextEdit* phraseTextBox(QWidget* parent, const QString& name, const QRect& rect);

// Rounds to the nearest integer, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
long long roundHalfEven(double value);

}  // namespace ganu::shell
