#pragma once

namespace ganu::purchase::requisitions {

// The requisition options as the window keeps them after LoadRequisitionSettings (section Trade, keys DCmp...;
// Sys / AutoKeyF3 for the picker keys). Every read supplies its default.
struct RequisitionSettings {
  int rowHeight = 300;              // DCmpLHW
  int fontSize = 12;                // DCmpLFontSize
  bool autoNumber = true;           // DCmpANum
  bool unitsTyped = false;          // DCmpAUnit: the unit column offers no list
  bool supplierByShortName = true;  // DCmpFacNa: the supplier cell's "..." button picks a supplier's short name
  bool showPictures = false;        // DCmpShowPic
  bool pickerKeys = true;           // Sys / AutoKeyF3
};

RequisitionSettings LoadRequisitionSettings();

}  // namespace ganu::purchase::requisitions
