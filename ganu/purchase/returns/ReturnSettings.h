#pragma once
#include <QString>

namespace ganu::purchasereturns {

// The purchase-return options as the window keeps them after LoadReturnSettings (section Trade, keys IRtn...;
// section Sys for the picker keys and the stock box's default). Every read supplies its default.
struct ReturnSettings {
  bool autoNumber = true;     // IRtnANum
  int rowHeight = 300;        // IRtnLHW
  int fontSize = 12;          // IRtnLFontSize
  bool showPictures = false;  // IRtnShowPic
  bool historyPrice = false;  // IRtnHsPr: a product entered takes the supplier's last receipt price
  bool pickerKeys = true;     // Sys / AutoKeyF3
  bool stockDefault = true;   // Sys / ADStkIRn: the 入庫 box of a new return
  bool unitConversion = false;  // ImpUnitCs: the posting counts a line's unit in base units
};

ReturnSettings LoadReturnSettings();

}  // namespace ganu::purchasereturns
