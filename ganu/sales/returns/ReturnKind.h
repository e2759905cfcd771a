#pragma once
#include <QString>

#include "ganu/documents/DocumentVoucher.h"
#include "ganu/documents/SettingValues.h"

namespace ganu::documents {
struct ColumnWidthSetting;
}

namespace ganu::sales::returns {

// What tells the two return documents apart: the sales return (goods a customer sends back into stock) and the
// defective-goods return (goods a customer returns as unusable, counted in the products' defective quantity). One
// window serves both; everything in which they differ is here.
struct ReturnKind {
  QString windowName;        // frmDDRtn, frmDBRtn
  int functionItem = 0;      // the rights item and the function number of the edit locks
  QString table;             // the header table and function name; its lines are in table + "明細"
  QString title;             // the head of the caption
  QString designCaption;     // the window's designed caption
  const char* numberLabel;   // the label of Txt(0)
  const char* dateLabel;     // the label of MBox_Imp(0)
  QString linesCaption;      // the caption of the lines frame
  QString settingsPrefix;    // the Trade keys: <prefix>ANum, <prefix>LHW, <prefix>LFontSize, <prefix>LW, ...
  QString pickKind;          // the product picker's kind (the stock it shows follows it)
  QString findKind;          // the query dialog's kind of the find key
  QString settingsTitle;     // the caption of the settings dialog
  documents::VoucherAccounts voucher;
  int heightTwips = 8130;    // the designed client area's height
  bool defectiveStock = false;   // the lines move 不堪品量 of their product instead of 庫存
  bool costPrice = false;        // a product entered takes its total cost instead of its selling price
  bool purchaseTax = false;      // the totals are taxed at gTaxRateIn instead of gTaxRateOut
  bool payingPartner = false;    // the cash pair reads 現付 / 應付
  bool statementTyped = false;   // 對帳單號 is typed by the user instead of being kept as the statements set it
  bool outsourcedFlag = true;    // the box 委外進貨 is stored in 委外
  bool deliveryImport = true;    // the button 出貨單轉入 imports delivery lines
  bool ownLineOptions = true;    // the typed-unit, history-price and default-stock options are the window's own

  static const ReturnKind& sales();
  static const ReturnKind& defective();
};

// The options of a return window as LoadReturnSettings reads them: those of every document window (section Trade,
// keys of the kind's prefix; section Sys for the picker keys), the line options and the stock box's default (Sys /
// ADStkDRn for a sales return; gADStock for a defective-goods return). Every read supplies its default.
struct ReturnSettings : documents::TradeWindowSettings {
  bool unitsTyped = false;    // DRtnAUnit (sales return only)
  bool historyPrice = false;  // DRtnHsPr (sales return only)
  bool stockDefault = true;   // the 入庫 box of a new return
};

ReturnSettings LoadReturnSettings(const ReturnKind& kind);
// The remembered widths of grid columns 1 to 10 (Trade / <prefix>LWs).
documents::ColumnWidthSetting returnWidthSetting(const ReturnKind& kind);

}  // namespace ganu::sales::returns
