#include "platform/widgets/ShownValue.h"

#include <QLineEdit>

namespace platform {

namespace {

// Whether the user is in the box with the keyboard, able to type: the focus of its window on it (an inactive
// window's box keeps its focus for the user's return), and the box open.
bool typedIn(const QLineEdit* box) { return !box->isReadOnly() && box->window()->focusWidget() == box; }

}  // namespace

void showValue(QLineEdit* box, const QString& value) {
  if (box->text() != value) box->setText(value);
  if (!typedIn(box)) box->setCursorPosition(0);
}

}  // namespace platform
