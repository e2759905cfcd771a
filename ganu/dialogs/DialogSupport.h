#pragma once
#include <QRect>
#include <QString>

#include "ganu/core/Twips.h"

class QPlainTextEdit;
class QWidget;

// Small helpers shared by the input and picture dialogs: the phrase box and banker's rounding.

namespace ganu::dialogs {

// A multi-line phrase box of the phrase dialogs: named and placed, no wrapping, both scroll bars, Tab leaves it.
QPlainTextEdit* phraseTextBox(QWidget* parent, const QString& name, const QRect& rect);

// Rounds to the nearest integer, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
long long roundHalfEven(double value);

}  // namespace ganu::dialogs
