/*
 * Maps each document kind to the live controls that take its picks, in one registry shared by the
 * whole program. PickTargetRegistration ties an entry to the lifetime of its owner, and guarded
 * pointers turn null when a control is deleted first.
 */
#include "ganu/master/picker/PickTargets.h"

#include <stdexcept>

#include "ganu/master/picker/PickKinds.h"

namespace ganu::picker {

namespace {

// Throws for an unknown kind and for one of the other form: 交易歷史查詢 uses text boxes, so asking for
// its grid fails.
const PickKind& registeredKind(const QString& kind, bool wantGrid) {
  const PickKind* found = findPickKind(kind);
  if (!found || isGridLayout(found->layout) != wantGrid) {
    throw std::invalid_argument("no pick target of this form for the kind " + kind.toStdString());
  }
  return *found;
}

}  // namespace

void PickTargets::registerGrid(const QString& kind, grid::FlexGrid* grid) {
  // Checked before the map is written, so a refused kind leaves the existing entries alone.
  registeredKind(kind, true);
  targets_[kind] = Target{grid, nullptr, nullptr};
}

void PickTargets::registerTextBoxes(const QString& kind, QLineEdit* code, QLineEdit* name) {
  registeredKind(kind, false);
  targets_[kind] = Target{nullptr, code, name};
}

void PickTargets::unregister(const QString& kind, const QObject* control) {
  const auto it = targets_.find(kind);
  if (it == targets_.end()) return;
  const Target& target = it->second;
  // A text-box entry has no grid and is identified by its code box.
  const QObject* registered = target.grid ? static_cast<const QObject*>(target.grid.data()) : target.code.data();
  // A target whose control has already gone is removed by whoever asks; a control that has gone itself (null)
  // removes nothing else, as a newer control may now live at its old address.
  if (!registered || (control && registered == control)) targets_.erase(it);
}

grid::FlexGrid* PickTargets::grid(const QString& kind) const {
  const auto it = targets_.find(kind);
  return it == targets_.end() ? nullptr : it->second.grid.data();
}

PickTargets::TextBoxes PickTargets::textBoxes(const QString& kind) const {
  const auto it = targets_.find(kind);
  // Both boxes must be alive, because writeTextBoxes() tests only the code box before it writes to
  // both.
  if (it == targets_.end() || !it->second.code || !it->second.name) return {};
  return {it->second.code.data(), it->second.name.data()};
}

PickTargets& pickTargets() {
  static PickTargets targets;
  return targets;
}

PickTargetRegistration::PickTargetRegistration(const QString& kind, grid::FlexGrid* grid)
    : kind_(kind), control_(grid) {
  pickTargets().registerGrid(kind, grid);
}

PickTargetRegistration::PickTargetRegistration(const QString& kind, QLineEdit* code, QLineEdit* name)
    : kind_(kind), control_(code) {
  pickTargets().registerTextBoxes(kind, code, name);
}

// If the control was deleted earlier, control_ is null here and only a dead entry can be removed.
PickTargetRegistration::~PickTargetRegistration() { pickTargets().unregister(kind_, control_.data()); }

}  // namespace ganu::picker
