#pragma once
#include <QString>

namespace polt::shell {

// Gives a new control the name it is known by (tests and the layout checks find controls by it).
template <class W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace polt::shell
