#pragma once
#include <QStringList>

class QWidget;

// Checks of a shown window's look, shared by the window layout tests of both programs.

namespace ganu::test {

// Every visible caption or label of the window whose text does not fit its control (or lies under another
// control), every grid column caption wider than its column, and the grid cells cut while their grid leaves room
// unused; one description each.
QStringList clippedTexts(const QWidget* window);
// Every visible control of a tab page or a frame (group box) that does not lie whole inside that page or frame (a
// row of boxes cut by the page's bottom edge); one description each.
QStringList cutByTheirPage(const QWidget* window);
// Empty when the window's frame lies whole on the available area of its screen; otherwise a description.
QString outsideScreen(const QWidget* window);
// Puts the window low on its screen (as a desktop cascades it below the windows open there), shows it, and gives
// it two seconds to lie whole on the available area: empty when it does, otherwise a description.
QString outsideScreenWhenPutLow(QWidget* window);

}  // namespace ganu::test
