#include "ganu/sales/delivery/DeliverySettings.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/SettingValues.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {

const QString kTrade = QStringLiteral("Trade");
const QString kSys = QStringLiteral("Sys");
const QString kDefaultWidths = QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,2200,1000,1000,");

QString read(const QString& section, const char* key, const char* fallback) {
  return platform::GetSetting(section, QString::fromUtf8(key), QString::fromUtf8(fallback));
}
bool flag(const QString& section, const char* key, const char* fallback) {
  return text::readNumber(read(section, key, fallback)) == 1;
}
int whole(const QString& section, const char* key, const char* fallback) {
  return text::clampToInt<int>(text::readNumber(read(section, key, fallback)));
}

}  // namespace

DeliverySettings LoadNoteSettings() {
  DeliverySettings s;
  s.autoNumber = read(kTrade, "DvrANum", "1") != QStringLiteral("0");
  s.rowHeight = whole(kTrade, "DvrLHW", "300");
  s.fontSize = whole(kTrade, "DvrLFontSize", "12");
  s.showPictures = flag(kTrade, "DvrShowPic", "0");
  s.unitsTyped = flag(kTrade, "DvrAUnit", "0");
  s.notePhrases = flag(kTrade, "DvrSmNt", "0");
  s.linkTyped = flag(kTrade, "DvrSmNu", "0");
  s.deliveredFactor = documents::completionShare();
  s.otherColumn = flag(kTrade, "DvrSmOt", "0");
  s.otherCaption = read(kTrade, "DvrSmOtF", "其他");
  s.otherPhrases = flag(kTrade, "DvrSmNt2", "0");
  s.historyPrice = flag(kTrade, "DvrHsPr", "0");
  s.priceToProduct = flag(kTrade, "DvrACPr", "0");
  s.unlinkWorkOrders = flag(kTrade, "DvrDelEwk", "0");
  s.unlinkOrders = flag(kTrade, "DvrDelOd", "0");
  s.stockMode = std::clamp(whole(kSys, "TradADSt", "0"), 0, 2);
  s.shortageMessage = flag(kSys, "TradADMsg", "1");
  s.stockDefault = flag(kSys, "ADStkDvr", "1");
  s.pickerKeys = flag(kSys, "AutoKeyF3", "1");
  return s;
}

const documents::ColumnWidthSetting& noteWidthSetting() {
  static const documents::ColumnWidthSetting setting{kTrade, QStringLiteral("DvrLWs"), kDefaultWidths, 11};
  return setting;
}

}  // namespace ganu::sales::delivery
