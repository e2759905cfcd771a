#pragma once
#include <QString>

namespace ganu::orders {

// The customer-order options as the window keeps them after LoadOrderSettings (section Trade, keys Ord...; section
// Sys for the picker keys and the default stock mode). Every read supplies its default.
struct OrderSettings {
  bool autoNumber = true;     // OrdANum
  int rowHeight = 300;        // OrdLHW
  int fontSize = 12;          // OrdLFontSize
  bool showPictures = false;  // OrdShowPic
  bool pickerKeys = true;     // Sys / AutoKeyF3
  int handOver = 0;           // OrdToMkg: 0 manufacturing orders, otherwise the production-control hand-over
  int stockMode = 0;          // Sys / TradADStOd
};

OrderSettings LoadOrderSettings();

}  // namespace ganu::orders
