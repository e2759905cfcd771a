#pragma once
// Whether a box shows its text from the first character, as the program puts a value into it.
#include <QCoreApplication>
#include <QLineEdit>

namespace ganu::test {

// The first character at the box's left edge once the box is drawn (a box scrolls its text to keep the caret in
// view only as it draws), and for a text wider than the box the caret before that character, where the view stays
// as the box is drawn again. What the box does on the focus it was just given is done first.
inline bool showsFromStart(QLineEdit* box) {
  QCoreApplication::processEvents();
  box->grab();
  const int middle = box->height() / 2;
  const bool firstShown = box->cursorPositionAt(QPoint(1, middle)) == 0;
  const bool wholeShown = box->cursorPositionAt(QPoint(box->width() - 2, middle)) == box->text().size();
  return firstShown && (wholeShown || box->cursorPosition() == 0);
}

}  // namespace ganu::test
