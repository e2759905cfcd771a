#pragma once

class QWidget;

namespace polt::shell {

// Places a window that is about to open over the middle of the window it belongs to (`owner`'s window), its frame
// (title bar and borders included) kept whole on the free area of the owner's screen (platform::placeWindow).
// Windows of the program open where the user works, not wherever the window system would put a window of its own.
// Dialogs with a parent are centred so by Qt itself.
void centreOnOwner(QWidget* window, const QWidget* owner);

// Keeps every window of the program whole on its screen from now on: each window, the panel and the dialogs
// included, is brought whole onto the free area of its screen when it is shown and when it grows while shown,
// wherever the window system cascaded it (platform::bringWholeOnScreen). Installed once for the application.
void keepWindowsOnScreen();

}  // namespace polt::shell
