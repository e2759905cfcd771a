/*
 * Builds a fresh ReturnSettings from the stored settings on each call.
 */
#include "ganu/purchase/returns/ReturnSettings.h"

namespace ganu::purchase::returns {

using documents::wholeSetting;

ReturnSettings LoadReturnSettings() {
  ReturnSettings s;
  // The cast assigns only the inherited part; the return's own options follow.
  static_cast<documents::TradeWindowSettings&>(s) = documents::readTradeWindowSettings(QStringLiteral("IRtn"));
  s.unitConversion = wholeSetting(QStringLiteral("Trade"), "ImpUnitCs", "0") == 1;
  // Only 1 means on; a stored 2 reads as off.
  s.stockDefault = wholeSetting(QStringLiteral("Sys"), "ADStkIRn", "1") == 1;
  s.historyPrice = wholeSetting(QStringLiteral("Trade"), "IRtnHsPr", "0") == 1;
  return s;
}

}  // namespace ganu::purchase::returns
