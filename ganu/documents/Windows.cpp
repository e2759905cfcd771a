/*
 * Registers a factory for the receipts and deliveries kinds; each call creates a new
 * MergeOrNewDialog without a parent.
 */
#include "ganu/documents/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/MergeOrNewDialog.h"

namespace ganu::documents {

void registerWindows() {
  for (const MergeOrNewKind* kind : {&MergeOrNewKind::receipts(), &MergeOrNewKind::deliveries()})
    registerWindow(kind->windowName, [kind]() -> QWidget* { return new MergeOrNewDialog(*kind); });
}

}  // namespace ganu::documents
