#pragma once
#include <QLineEdit>
#include <QString>
#include <stdexcept>

#include "ganu/records/FieldMap.h"

namespace ganu::test {

// A document window's header text box by the column it shows, as its field map holds it; a column the map does
// not hold, or one shown in another kind of box, fails the test at once.
template <class Window>
QLineEdit* box(const Window& window, const char* column) {
  auto* found = qobject_cast<QLineEdit*>(window.fieldMap()->control(QString::fromUtf8(column)));
  if (!found) throw std::logic_error(std::string("no text box for ") + column);
  return found;
}

}  // namespace ganu::test
