#pragma once
#include <QString>

namespace ganu::documents {
struct ColumnWidthSetting;
}

namespace ganu::receipts {

// The goods-receipt options as the window keeps them after LoadReceiptSettings (section Trade, keys Imp...; section
// Sys for the stock options and the picker keys). Every read supplies its default.
struct ReceiptSettings {
  bool autoNumber = true;          // ImpANum
  int rowHeight = 300;             // ImpLHW
  int fontSize = 12;               // ImpLFontSize
  bool showPictures = false;       // ImpShowPic
  double doneRatio = 0.95;         // DvrMks / 100, rounded to two decimals: a requisition line taken in full
  bool unitConversion = false;     // ImpUnitCs: receipt quantities converted by the unit factor when stock is posted
  bool unlinkRequisitions = false; // ImpDelEp: removed receipt lines take their requisition marks back
  bool historyPrice = false;       // ImpHsPr
  bool costToProduct = false;      // ImpACPr: the save writes the line prices into the products' 合計成本
  bool specInName = false;         // DpImpSp: an imported line's name carries its specification after gSpecMark
  int stockMode = 0;               // Sys / TradADStI
  bool stockDefault = true;        // Sys / ADStkImp
  bool pickerKeys = true;          // Sys / AutoKeyF3
};

ReceiptSettings LoadReceiptSettings();
// The remembered widths of grid columns 1 to 10 (Trade / ImpLWs).
const documents::ColumnWidthSetting& receiptWidthSetting();

}  // namespace ganu::receipts
