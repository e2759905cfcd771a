/*
 * Gathers the goods-receipt options into one struct returned by value, so a window that holds it
 * must load again to see a later change; also supplies the grid's width setting.
 */
#include "ganu/purchase/receipts/ReceiptSettings.h"

#include <algorithm>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/SettingValues.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::receipts {

namespace {

const QString kTrade = QStringLiteral("Trade");
const QString kSys = QStringLiteral("Sys");

}  // namespace

ReceiptSettings LoadReceiptSettings() {
  using documents::wholeSetting;
  ReceiptSettings s;
  // Assigns the shared base part only, and must come before the row height is raised to its
  // minimum.
  static_cast<documents::TradeWindowSettings&>(s) = documents::readTradeWindowSettings(QStringLiteral("Imp"));
  s.rowHeight = std::max(200, s.rowHeight);
  s.doneRatio = documents::completionShare();
  s.unitConversion = wholeSetting(kTrade, "ImpUnitCs", "0") == 1;
  s.unlinkRequisitions = wholeSetting(kTrade, "ImpDelEp", "0") == 1;
  s.historyPrice = wholeSetting(kTrade, "ImpHsPr", "0") == 1;
  s.costToProduct = wholeSetting(kTrade, "ImpACPr", "0") == 1;
  s.specInName = wholeSetting(kTrade, "DpImpSp", "0") == 1;
  // A stored 5 becomes 2 and -1 becomes 0; the receipt window uses the result as a list index.
  s.stockMode = std::clamp(wholeSetting(kSys, "TradADStI", "0"), 0, 2);
  s.stockDefault = wholeSetting(kSys, "ADStkImp", "1") == 1;
  return s;
}

const documents::ColumnWidthSetting& receiptWidthSetting() {
  static const documents::ColumnWidthSetting setting{
      kTrade, QStringLiteral("ImpLWs"), QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,2200,1000,"), 10};
  return setting;
}

}  // namespace ganu::purchase::receipts
