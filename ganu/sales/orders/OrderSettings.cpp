#include "ganu/sales/orders/OrderSettings.h"

#include <algorithm>

#include "ganu/documents/DocumentWindow.h"

namespace ganu::orders {

using documents::wholeSetting;

OrderSettings LoadOrderSettings() {
  OrderSettings s;
  s.autoNumber = wholeSetting("Trade", "OrdANum", "1") != 0;
  s.rowHeight = wholeSetting("Trade", "OrdLHW", "300");
  s.fontSize = wholeSetting("Trade", "OrdLFontSize", "12");
  s.showPictures = wholeSetting("Trade", "OrdShowPic", "0") == 1;
  s.pickerKeys = wholeSetting("Sys", "AutoKeyF3", "1") == 1;
  s.handOver = wholeSetting("Trade", "OrdToMkg", "0");
  s.stockMode = std::clamp(wholeSetting("Sys", "TradADStOd", "0"), 0, 2);
  return s;
}


}  // namespace ganu::orders
