#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <map>

#include "platform/grid/FlexGrid.h"

namespace ganu::picker {

// The controls that receive the picks, one per document kind of pickKinds(). A document window registers its line
// grid (or, for the trade-history query, its two product boxes) when it is built, and the picker's hand-over finds
// it here by kind. The registry holds guarded pointers: a window that has closed and been deleted leaves an empty
// entry, and a hand-over for it writes nothing, never into another window.
class PickTargets {
 public:
  // Registers the grid of the window of `kind`; a later registration of the same kind takes its place (the window
  // of a kind is single). Throws std::invalid_argument for a kind without a grid target.
  void registerGrid(const QString& kind, grid::FlexGrid* grid);
  // Registers the product code and name boxes of a text-box kind. Throws std::invalid_argument for any other kind.
  void registerTextBoxes(const QString& kind, QLineEdit* code, QLineEdit* name);
  // Removes the target of `kind` when `control` (the grid or the code box) is still the one registered, so that a
  // closing window never removes the target of a newer window of its kind. A null control removes only a target
  // whose control has gone.
  void unregister(const QString& kind, const QObject* control);

  // The live grid of the kind; null when none is registered or its window has gone.
  grid::FlexGrid* grid(const QString& kind) const;
  // The live boxes of the kind; both null unless both are alive.
  struct TextBoxes {
    QLineEdit* code = nullptr;
    QLineEdit* name = nullptr;
  };
  TextBoxes textBoxes(const QString& kind) const;

 private:
  struct Target {
    QPointer<grid::FlexGrid> grid;
    QPointer<QLineEdit> code;
    QPointer<QLineEdit> name;
  };
  std::map<QString, Target> targets_;
};

// The targets of the running program.
PickTargets& pickTargets();

// A window's registration for its lifetime: registers on construction and unregisters when the window (its
// member) is destroyed.
class PickTargetRegistration {
 public:
  PickTargetRegistration(const QString& kind, grid::FlexGrid* grid);
  PickTargetRegistration(const QString& kind, QLineEdit* code, QLineEdit* name);
  ~PickTargetRegistration();
  PickTargetRegistration(const PickTargetRegistration&) = delete;
  PickTargetRegistration& operator=(const PickTargetRegistration&) = delete;

 private:
  QString kind_;
  QPointer<QObject> control_;  // guarded: a new control may later take the address of a deleted one
};

}  // namespace ganu::picker
