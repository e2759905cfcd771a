#pragma once

class QWidget;

namespace ganu {

// Centres a window on its screen. A window wider (taller) than the screen is placed 80 twips from the screen's
// left (top) edge instead, so that its title bar and left edge stay reachable.
void CenterForm(QWidget* window);

}  // namespace ganu
