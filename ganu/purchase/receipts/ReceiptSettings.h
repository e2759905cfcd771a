#pragma once
#include <QString>

#include "ganu/documents/SettingValues.h"

namespace ganu::documents {
struct ColumnWidthSetting;
}

namespace ganu::purchase::receipts {

// The goods-receipt options as the window keeps them after LoadReceiptSettings: those of every document window
// (section Trade, keys Imp...; a row height below 200 counts as 200), the receipt's own and the stock options of
// section Sys. Every read supplies its default.
struct ReceiptSettings : documents::TradeWindowSettings {
  double doneRatio = 0.95;         // DvrMks / 100, rounded to two decimals: a requisition line taken in full
  bool unitConversion = false;     // ImpUnitCs: receipt quantities converted by the unit factor when stock is posted
  bool unlinkRequisitions = false; // ImpDelEp: removed receipt lines take their requisition marks back
  bool historyPrice = false;       // ImpHsPr
  bool costToProduct = false;      // ImpACPr: the save writes the line prices into the products' 合計成本
  bool specInName = false;         // DpImpSp: an imported line's name carries its specification after gSpecMark
  int stockMode = 0;               // Sys / TradADStI
  bool stockDefault = true;        // Sys / ADStkImp
};

ReceiptSettings LoadReceiptSettings();
// The remembered widths of grid columns 1 to 10 (Trade / ImpLWs).
const documents::ColumnWidthSetting& receiptWidthSetting();

}  // namespace ganu::purchase::receipts
