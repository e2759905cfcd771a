#pragma once

class QWidget;

namespace polt::shell {

// Places a window that is about to open over the middle of the window it belongs to (`owner`'s window), its frame
// (title bar and borders included) kept whole on the free area of the owner's screen, and placed again by its real
// frame once the window system has framed it. Windows of the program open where the user works, not wherever the
// window system would put a window of its own. Dialogs with a parent are centred so by Qt itself.
void centreOnOwner(QWidget* window, const QWidget* owner);

}  // namespace polt::shell
