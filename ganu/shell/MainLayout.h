#pragma once
#include <QRect>
#include <vector>

#include "platform/services/Twips.h"

// The main window's geometry in twips: nine module panels, their hot-spots (the click areas over the buttons drawn
// on the panel pictures) and the ten panel-selector buttons. The panel pictures keep their size in pixels, while
// the hot-spots and the selector are placed in twips; multiplying their design rectangles (twips at 96 pixels per
// inch) by the pixels-per-inch factor keeps them on the drawn buttons at any screen setting.

namespace ganu::shell {

constexpr int kPanelWidthTwips = 12000;   // the 800-pixel panel picture at 96 pixels per inch
constexpr int kPanelHeightTwips = 9030;
constexpr int kSelectorWidthTwips = 1455;
constexpr int kSelectorHeightTwips = 1335;
constexpr int kSelectorCount = 10;

// The design rectangle of a hot-spot (twips at 96 pixels per inch); buttons 1 to n of panel 1 to 9, the last one
// being exit. The panel artwork draws each button under its rectangle.
QRect hotSpotDesignRect(int panel, int button);

struct MainLayout {
  std::vector<QRect> panels;                 // Picture4(0) .. Picture4(8)
  std::vector<std::vector<QRect>> hotSpots;  // per panel, buttons 1 to n
  std::vector<QRect> selectors;              // Command4(0) .. Command4(9)
};

// The layout at the pixels-per-inch factor f (gDpiFactor): panels 12000 wide and 9030 x f high (the first panel's
// width also multiplied by f), hot-spots multiplied by f, selector buttons 1455 x 1335 multiplied by f in two
// columns of five at the panel's edges (tops 360 + 1440 x i and the 240-twip margins unscaled).
MainLayout layOutMainWindow(double f);

}  // namespace ganu::shell
