#include "ganu/purchase/receipts/ReceiptSettings.h"

#include <algorithm>

#include "ganu/documents/DocumentWindow.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::receipts {

namespace {

const QString kTrade = QStringLiteral("Trade");
const QString kSys = QStringLiteral("Sys");

double number(const QString& section, const char* key, const char* fallback) {
  return text::readNumber(platform::GetSetting(section, QString::fromUtf8(key), QString::fromUtf8(fallback)));
}

}  // namespace

ReceiptSettings LoadReceiptSettings() {
  ReceiptSettings s;
  s.autoNumber = number(kTrade, "ImpANum", "1") != 0;
  s.rowHeight = std::max(200, text::clampToInt<int>(number(kTrade, "ImpLHW", "300")));
  s.fontSize = text::clampToInt<int>(number(kTrade, "ImpLFontSize", "12"));
  s.showPictures = number(kTrade, "ImpShowPic", "0") == 1;
  s.doneRatio = text::roundHalfAway(number(kTrade, "DvrMks", "95") / 100, 2);
  s.unitConversion = number(kTrade, "ImpUnitCs", "0") == 1;
  s.unlinkRequisitions = number(kTrade, "ImpDelEp", "0") == 1;
  s.historyPrice = number(kTrade, "ImpHsPr", "0") == 1;
  s.costToProduct = number(kTrade, "ImpACPr", "0") == 1;
  s.specInName = number(kTrade, "DpImpSp", "0") == 1;
  s.stockMode = std::clamp(text::clampToInt<int>(number(kSys, "TradADStI", "0")), 0, 2);
  s.stockDefault = number(kSys, "ADStkImp", "1") == 1;
  s.pickerKeys = number(kSys, "AutoKeyF3", "1") == 1;
  return s;
}

const documents::ColumnWidthSetting& receiptWidthSetting() {
  static const documents::ColumnWidthSetting setting{
      kTrade, QStringLiteral("ImpLWs"), QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,2200,1000,"), 10};
  return setting;
}

}  // namespace ganu::receipts
