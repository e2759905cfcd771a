#pragma once
#include <QRect>
#include <QString>
#include <exception>

class QWidget;

// Small helpers shared by the input and picture dialogs: twips to pixels, banker's rounding, and the error box
// that shows a failure's number and description.

namespace ganu::shell {

// Twips (1440 per inch) to pixels at the widget's logical pixels per inch, and back.
int twipsToPx(const QWidget* widget, double twips);
double pxToTwips(const QWidget* widget, int pixels);
QRect twipsRect(const QWidget* widget, int left, int top, int width, int height);

// Rounds to the nearest integer, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
long long roundHalfEven(double value);

// The number and description of a failure: database errors, conversion errors, grid errors keep their own; any
// other failure reads as 5 with its message.
struct FailureText {
  int number = 0;
  QString description;
};
FailureText failureOf(const std::exception& e);

// Shows "number" + separator + "description" titled "錯誤" with the information icon.
void showFailure(const FailureText& failure, const QString& separator = QStringLiteral(" "));
void showFailure(const std::exception& e, const QString& separator = QStringLiteral(" "));

}  // namespace ganu::shell
