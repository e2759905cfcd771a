#include "ganu/purchase/requisitions/RequisitionSettings.h"

#include "ganu/documents/DocumentWindow.h"

namespace ganu::requisitions {

using documents::wholeSetting;

RequisitionSettings LoadRequisitionSettings() {
  RequisitionSettings s;
  s.autoNumber = wholeSetting("Trade", "DCmpANum", "1") != 0;
  s.rowHeight = wholeSetting("Trade", "DCmpLHW", "300");
  s.fontSize = wholeSetting("Trade", "DCmpLFontSize", "12");
  s.showPictures = wholeSetting("Trade", "DCmpShowPic", "0") == 1;
  s.pickerKeys = wholeSetting("Sys", "AutoKeyF3", "1") == 1;
  s.unitsTyped = wholeSetting("Trade", "DCmpAUnit", "0") == 1;
  s.supplierByShortName = wholeSetting("Trade", "DCmpFacNa", "1") == 1;
  return s;
}

}  // namespace ganu::requisitions
