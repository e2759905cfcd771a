#pragma once
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

namespace ganu {

// A control of a window made, named and placed in one step: new W(args..., parent), its object name (the name
// the window gives the control) and its place in pixels.
template <class W, class... Args>
W* placeChild(QWidget* parent, const QString& name, const QRect& geometry, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setObjectName(name);
  w->setGeometry(geometry);
  return w;
}

// Esc (without modifiers) that no control of the window took closes the window as its close box does: its own
// close handling runs and may still ask or refuse. Installed once on a top-level window.
void closeOnEscape(QWidget* window);

}  // namespace ganu
