#pragma once
#include <QRect>
#include <QStyle>
#include <QString>
#include <QWidget>
#include <array>
#include <utility>

class QLineEdit;
class QPushButton;
class QToolButton;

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

// A command button that shows one of the style's pictures instead of a caption, its command named in its tip.
QPushButton* placePictureButton(QWidget* parent, const QString& name, const QRect& geometry,
                                QStyle::StandardPixmap picture, const QString& tip);

// Esc (without modifiers) that no control of the window took closes the window as its close box does: its own
// close handling runs and may still ask or refuse. Installed once on a top-level window.
void closeOnEscape(QWidget* window);

// A whole-number box's up-down buttons: [0] adds 1, [1] takes 1 away, never past `high` or below `low`. The
// buttons take no focus, so the typing stays in the box.
std::array<QToolButton*, 2> placeUpDown(QWidget* parent, QLineEdit* box, double low, double high);
// One step of such buttons: `step` > 0 up, < 0 down; a box at its limit keeps its text.
void stepNumberBox(QLineEdit* box, int step, double low, double high);

}  // namespace ganu
