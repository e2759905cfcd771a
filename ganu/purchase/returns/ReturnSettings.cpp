#include "ganu/purchase/returns/ReturnSettings.h"

#include "ganu/documents/DocumentWindow.h"

namespace ganu::purchasereturns {

using documents::wholeSetting;

ReturnSettings LoadReturnSettings() {
  ReturnSettings s;
  s.autoNumber = wholeSetting("Trade", "IRtnANum", "1") != 0;
  s.rowHeight = wholeSetting("Trade", "IRtnLHW", "300");
  s.fontSize = wholeSetting("Trade", "IRtnLFontSize", "12");
  s.showPictures = wholeSetting("Trade", "IRtnShowPic", "0") == 1;
  s.pickerKeys = wholeSetting("Sys", "AutoKeyF3", "1") == 1;
  s.unitConversion = wholeSetting("Trade", "ImpUnitCs", "0") == 1;
  s.stockDefault = wholeSetting("Sys", "ADStkIRn", "1") == 1;
  s.historyPrice = wholeSetting("Trade", "IRtnHsPr", "0") == 1;
  return s;
}

}  // namespace ganu::purchasereturns
