#pragma once
#include <QColor>
#include <QString>

namespace ganu::production::manufacturing {

// The text colour of a line of the manufacturing order or the assembly note: the classic sixteen-colour palette
// entry numbered by the position (1-based) of the branch mark "└" in its item text, so a level-2 line is dark
// blue, a level-3 line dark green ...; a line without a mark, or with one beyond position 15, keeps black.
QColor levelColour(const QString& item);

// A number as the lines show it: the shortest text, without grouping or fixed decimals (20, 2.5).
QString plainNumber(double value);

}  // namespace ganu::production::manufacturing
