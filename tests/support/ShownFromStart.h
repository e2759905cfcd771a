#pragma once
// Whether a box shows its text from the first character, as the program puts a value into it.
#include <QCoreApplication>
#include <QLineEdit>

namespace ganu::test {

// The caret before the first character, and that character inside the box once the box is drawn (a box scrolls
// its text to keep the caret in view only as it draws). What the box does on the focus it was just given (a
// selection of its text) is done first.
inline bool showsFromStart(QLineEdit* box) {
  QCoreApplication::processEvents();
  box->grab();
  const int caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  return box->cursorPosition() == 0 && caret >= 0 && caret < box->width();
}

}  // namespace ganu::test
