#pragma once
#include <QString>

#include "ganu/documents/SettingValues.h"

namespace ganu::purchase::returns {

// The purchase-return options as the window keeps them after LoadReturnSettings: those of every document window
// (section Trade, keys IRtn...), the receipt history price, the stock box's default (Sys / ADStkIRn) and the unit
// option that the goods-receipt settings write. Every read supplies its default.
struct ReturnSettings : documents::TradeWindowSettings {
  bool historyPrice = false;    // IRtnHsPr: a product entered takes the supplier's last receipt price
  bool stockDefault = true;     // Sys / ADStkIRn: the 入庫 box of a new return
  bool unitConversion = false;  // ImpUnitCs: the posting counts a line's unit in base units
};

ReturnSettings LoadReturnSettings();

}  // namespace ganu::purchase::returns
