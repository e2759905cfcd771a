#pragma once
#include <QRect>
#include <QString>
#include <cmath>
#include <concepts>

#include "platform/services/Twips.h"
#include "platform/text/Numbers.h"

class QPlainTextEdit;
class QWidget;

// Small helpers shared by the input and picture dialogs: the phrase box, kept window sizes and banker's rounding.

namespace ganu::dialogs {

// The section of the user's settings where the dialogs keep their window sizes and choices.
inline const QString kSettingsSection = QStringLiteral("Settings");

// A multi-line phrase box of the phrase dialogs: named and placed, no wrapping, both scroll bars, Tab leaves it.
QPlainTextEdit* phraseTextBox(QWidget* parent, const QString& name, const QRect& rect);

// A size or position in twips that a window keeps in the user's settings (kSettingsSection); a text that is no
// number reads 0, one beyond the range of int reads as its nearest end.
int twipsSetting(const QString& key, const QString& defaultValue);

// Rounds to the nearest whole number of type Int, a half to the even neighbour (2.5 gives 2, 3.5 gives 4). A value
// beyond Int's range gives its nearest limit and NaN gives 0, so that any typed number converts safely.
template <std::integral Int = long long>
Int roundHalfEven(double value) {
  return text::clampToInt<Int>(std::nearbyint(value));
}

}  // namespace ganu::dialogs
