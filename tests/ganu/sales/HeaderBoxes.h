#pragma once
#include <QLineEdit>
#include <QString>
#include <stdexcept>
#include <string>

#include "ganu/records/FieldMap.h"

namespace ganu::test {

// A document window's header box by the column it shows, as its field map holds it (a text box unless named
// otherwise: QCheckBox, QComboBox); a column the map does not hold, or one shown in another kind of box, fails
// the test at once.
template <class Box = QLineEdit, class Window>
Box* box(const Window& window, const char* column) {
  auto* found = qobject_cast<Box*>(window.fieldMap()->control(QString::fromUtf8(column)));
  if (!found) throw std::logic_error(std::string("no such box for ") + column);
  return found;
}

}  // namespace ganu::test
