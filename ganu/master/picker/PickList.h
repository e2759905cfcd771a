#pragma once
#include <QString>

#include "platform/grid/FlexGrid.h"

namespace ganu::picker {

// The most products one pick may hold.
inline constexpr int kMaxPicks = 20;
// The mark in the first column of the picker's list that tells a marked product.
inline constexpr int kPickMarkColumn = 0;
inline const QString kPickMark = QStringLiteral("●");

// Collects the picks from the picker's list (row 0 the captions; columns 1 code, 2 name, 4 stock, 5 unit,
// 6 selling price, 7 cost) into the pick list: gPickCnt = 0 and slot 0 emptied first; multiple selection takes every
// row marked kPickMark, top to bottom, at most kMaxPicks; single selection, or multiple selection with no row marked,
// takes the current row (none when the list has no product row). Other slots keep what they held.
void collectPicks(const grid::FlexGrid& list, bool multipleSelection);

// How the user leaves the picker.
enum class PickerEnd {
  Ok,      // the picks are collected and handed over to the kind's window
  Cancel,  // the cancel button: gPickCnt = 0, nothing else of the pick list changes
  Escape,  // Esc or closing the window: gPickCnt stays as it was
};

// What leaving the picker does to the pick list and the calling window of `kind`.
void finishPicking(PickerEnd end, const grid::FlexGrid& list, bool multipleSelection, const QString& kind);

}  // namespace ganu::picker
