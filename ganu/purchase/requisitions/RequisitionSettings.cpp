/*
 * Reads the requisition options from the settings store, each with its own default, and returns
 * them as one struct.
 */
#include "ganu/purchase/requisitions/RequisitionSettings.h"

#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::requisitions {

namespace {

int whole(const char* section, const char* key, const char* fallback) {
  return text::clampToInt<int>(text::readNumber(
      platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(fallback))));
}

}  // namespace

RequisitionSettings LoadRequisitionSettings() {
  RequisitionSettings s;
  // Every number but 0 switches this on, while the switches below need exactly 1: a stored 2 gives
  // true here and false for showPictures.
  s.autoNumber = whole("Trade", "DCmpANum", "1") != 0;
  s.rowHeight = whole("Trade", "DCmpLHW", "300");
  s.fontSize = whole("Trade", "DCmpLFontSize", "12");
  s.showPictures = whole("Trade", "DCmpShowPic", "0") == 1;
  s.pickerKeys = whole("Sys", "AutoKeyF3", "1") == 1;
  s.unitsTyped = whole("Trade", "DCmpAUnit", "0") == 1;
  s.supplierByShortName = whole("Trade", "DCmpFacNa", "1") == 1;
  return s;
}

}  // namespace ganu::purchase::requisitions
