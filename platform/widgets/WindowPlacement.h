#pragma once
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QScreen;

namespace platform {

// Windows are placed by their frame (title bar and borders included), as positions are given, and kept whole on
// the available area of the screen they belong to (without the desktop's panels). Placing the client area at a
// frame position would put the title bar above the screen, out of reach. The one placement of both programs.

// The screen a window belongs to: that of the window it belongs to (its parent's window); for a window of its own
// not shown yet, that of the active window; else its own.
QScreen* screenOf(const QWidget* window);

// The frame the window system draws around a window: the real one once the window is shown in it, until then
// an estimate from the style's title bar and border.
QMargins frameMargins(const QWidget* window);

// Places a top-level window with its frame's top-left corner at `frameTopLeft` (desktop coordinates), moved as
// little as needed to keep the whole frame on the available area of the screen that holds that point (of the
// window's screen when no screen does). A frame wider (taller) than that area starts at its left (top) edge.
void placeWindow(QWidget* window, QPoint frameTopLeft);

// Places a window's frame `offset` (pixels) from the top-left corner of its screen, kept whole on its free area:
// the windows whose place is given from the screen's corner in twips.
void placeFromScreenCorner(QWidget* window, QPoint offset);

// Centres a window's frame over the frame of `owner`'s window, kept whole on the available area of the screen
// there: a window opens over the window it was opened from.
void centreOver(QWidget* window, const QWidget* owner);

// Centres a window's frame across its screen with the frame's top at `frameTop`.
void centreAcross(QWidget* window, int frameTop);

// Moves a window whose frame does not lie whole on the available area of its screen as little as needed to lie
// whole there (placeWindow from where its frame stands); a window already whole there is left where it is.
void bringWholeOnScreen(QWidget* window);

// From now on the window is kept whole on its screen: each time it is shown, and each time it grows while shown
// (a frame or a list shown), wherever the window system or the program put it (bringWholeOnScreen).
void keepWholeOnScreen(QWidget* window);

// Centres a window on its screen. A window wider (taller) than the screen is placed 80 twips from the screen's
// left (top) edge instead, so that its title bar and left edge stay reachable.
void CenterForm(QWidget* window);

// While it lives, a command of `window` runs; when it ends, `window` is brought back in front and made the active
// window, so that the window that asked stays in front after the dialogs the command opened (a print's preview
// or file chooser), whichever window the window system activated when they closed.
class KeepInFront {
 public:
  explicit KeepInFront(QWidget* window) : window_(window) {}
  ~KeepInFront();
  KeepInFront(const KeepInFront&) = delete;
  KeepInFront& operator=(const KeepInFront&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace platform
