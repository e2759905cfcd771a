/*
 * Reads the order window's options, the shared trade options first and then the two of its own.
 */
#include "ganu/sales/orders/OrderSettings.h"

#include <algorithm>

#include "ganu/documents/SettingValues.h"

namespace ganu::sales::orders {

namespace {

const QString kTrade = QStringLiteral("Trade");
const QString kSys = QStringLiteral("Sys");
using documents::wholeSetting;

}  // namespace

OrderSettings LoadOrderSettings() {
  OrderSettings s;
  // Assigns only the base part of s; the order's own fields are filled below.
  static_cast<documents::TradeWindowSettings&>(s) = documents::readTradeWindowSettings(QStringLiteral("Ord"));
  s.handOver = wholeSetting(kTrade, "OrdToMkg", "0");
  // Kept within 0 to 2: a stored 7 becomes 2, a stored -1 becomes 0.
  s.stockMode = std::clamp(wholeSetting(kSys, "TradADStOd", "0"), 0, 2);
  return s;
}


}  // namespace ganu::sales::orders
