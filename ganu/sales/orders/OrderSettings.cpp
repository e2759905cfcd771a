#include "ganu/sales/orders/OrderSettings.h"

#include <algorithm>

#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::orders {

namespace {

const QString kTrade = QStringLiteral("Trade");
const QString kSys = QStringLiteral("Sys");

int whole(const QString& section, const char* key, const char* fallback) {
  return text::clampToInt<int>(
      text::readNumber(platform::GetSetting(section, QString::fromUtf8(key), QString::fromUtf8(fallback))));
}

}  // namespace

OrderSettings LoadOrderSettings() {
  OrderSettings s;
  s.autoNumber = whole(kTrade, "OrdANum", "1") != 0;
  s.rowHeight = whole(kTrade, "OrdLHW", "300");
  s.fontSize = whole(kTrade, "OrdLFontSize", "12");
  s.showPictures = whole(kTrade, "OrdShowPic", "0") == 1;
  s.pickerKeys = whole(kSys, "AutoKeyF3", "1") == 1;
  s.handOver = whole(kTrade, "OrdToMkg", "0");
  s.stockMode = std::clamp(whole(kSys, "TradADStOd", "0"), 0, 2);
  return s;
}


}  // namespace ganu::orders
