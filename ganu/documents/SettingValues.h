#pragma once
#include <QString>

namespace ganu::documents {

// A setting read as a whole number: its leading number (0 when none), `fallback` when the key is absent.
int wholeSetting(const QString& section, const char* key, const char* fallback);

// The options every document window reads from section Trade under its prefix ("Ord", "Qut"), and the picker keys
// of section Sys.
struct TradeWindowSettings {
  bool autoNumber = true;     // <prefix>ANum
  int rowHeight = 300;        // <prefix>LHW
  int fontSize = 12;          // <prefix>LFontSize
  bool showPictures = false;  // <prefix>ShowPic
  bool pickerKeys = true;     // Sys / AutoKeyF3
};
TradeWindowSettings readTradeWindowSettings(const QString& prefix);

// The share of a source line's quantity at which a taking document counts it taken in full (Trade / DvrMks, a
// percentage, default 95), to two decimals: "95" is 0.95, 87.4 % counts as 0.87.
double completionShare();

}  // namespace ganu::documents
