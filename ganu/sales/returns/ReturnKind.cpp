/*
 * Supplies the two descriptions by which one return window acts as either document, and reads the
 * settings that belong to the chosen one. Each description is built on first use and then shared
 * as a constant. The kind's settingsPrefix forms the setting keys, and its ownLineOptions decides
 * which line options are read.
 */
#include "ganu/sales/returns/ReturnKind.h"

#include "ganu/core/Session.h"
#include "ganu/documents/DocumentWindow.h"
#include "platform/settings/Settings.h"

namespace ganu::sales::returns {

namespace {

const QString kTrade = QStringLiteral("Trade");

}  // namespace

// The function-local static is built once and lives until the program ends, so callers may keep
// the reference. Flags not set here stay at the struct's defaults, which describe the sales
// return; changing a default changes this document.
const ReturnKind& ReturnKind::sales() {
  static const ReturnKind kind = [] {
    ReturnKind k;
    k.windowName = QStringLiteral("frmDDRtn");
    k.functionItem = 35;
    k.table = QStringLiteral("銷退單");
    k.title = QStringLiteral("銷貨退出管理");
    k.designCaption = QStringLiteral("銷退單");
    k.numberLabel = "退貨單號：";
    k.dateLabel = "退貨日期：";
    k.linesCaption = QStringLiteral("出貨退回單明細 (F4)");
    k.settingsPrefix = QStringLiteral("DRtn");
    k.pickKind = QStringLiteral("銷退");
    k.findKind = QStringLiteral("DDRtnFind");
    k.settingsTitle = QStringLiteral("銷退單設定");
    // The goods come back: the return is debited, the customer's receivable credited.
    k.voucher = {QStringLiteral("應收帳款"), QStringLiteral("銷貨退回"), QStringLiteral("銷項稅額"), false};
    k.heightTwips = 8130;
    return k;
  }();
  return kind;
}

const ReturnKind& ReturnKind::defective() {
  static const ReturnKind kind = [] {
    ReturnKind k;
    k.windowName = QStringLiteral("frmDBRtn");
    k.functionItem = 38;
    k.table = QStringLiteral("堪退單");
    k.title = QStringLiteral("不堪品退貨管理");
    k.designCaption = QStringLiteral("不堪品退回");
    k.numberLabel = "進貨單號：";
    k.dateLabel = "進貨日期：";
    k.linesCaption = QStringLiteral("不堪品退貨單明細 (F4)");
    k.settingsPrefix = QStringLiteral("BRtn");
    k.pickKind = QStringLiteral("堪退");
    k.findKind = QStringLiteral("DBRtnFind");
    k.settingsTitle = QStringLiteral("不堪品退貨管理設定");
    // Booked as a purchase return: the payable is debited, the purchase return and its tax credited.
    k.voucher = {QStringLiteral("應付帳款"), QStringLiteral("進貨退出"), QStringLiteral("進項稅額"), true};
    k.heightTwips = 7455;
    // From here on each flag reverses its default in ReturnKind.
    k.defectiveStock = true;
    k.costPrice = true;
    k.purchaseTax = true;
    k.payingPartner = true;
    k.statementTyped = true;
    k.outsourcedFlag = false;
    k.deliveryImport = false;
    k.ownLineOptions = false;
    return k;
  }();
  return kind;
}

ReturnSettings LoadReturnSettings(const ReturnKind& kind) {
  using documents::wholeSetting;
  // Returns a temporary byte array, so a constData() pointer taken from it holds only until the
  // end of the calling statement.
  const auto key = [&](const char* suffix) { return (kind.settingsPrefix + QString::fromUtf8(suffix)).toUtf8(); };
  ReturnSettings s;
  // Assigns just the inherited part. It must precede the lines below, because it would overwrite
  // an autoNumber set earlier.
  static_cast<documents::TradeWindowSettings&>(s) = documents::readTradeWindowSettings(kind.settingsPrefix);
  // Only "0" turns automatic numbering off: any other stored text keeps it on.
  s.autoNumber = platform::GetSetting(kTrade, kind.settingsPrefix + QStringLiteral("ANum"), QStringLiteral("1")) !=
                 QStringLiteral("0");
  // Without own line options, unitsTyped and historyPrice keep their false defaults and the stock
  // box follows the session's gADStock.
  if (kind.ownLineOptions) {
    s.unitsTyped = wholeSetting(kTrade, key("AUnit").constData(), "0") == 1;
    s.historyPrice = wholeSetting(kTrade, key("HsPr").constData(), "0") == 1;
    s.stockDefault = wholeSetting(QStringLiteral("Sys"), "ADStkDRn", "1") == 1;
  } else {
    s.stockDefault = session().gADStock == 1;
  }
  return s;
}

documents::ColumnWidthSetting returnWidthSetting(const ReturnKind& kind) {
  // For the prefix DRtn the key is DRtnLWs. The default text holds ten widths, matching the count
  // of 10 after it; a further column needs both changed.
  return {kTrade, kind.settingsPrefix + QStringLiteral("LWs"),
          QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,2200,1000,"), 10};
}

}  // namespace ganu::sales::returns
