#pragma once
#include <QString>

#include "ganu/documents/SettingValues.h"

namespace ganu::sales::orders {

// The customer-order options as the window keeps them after LoadOrderSettings (section Trade, keys Ord...; section
// Sys for the picker keys and the default stock mode). Every read supplies its default.
struct OrderSettings : documents::TradeWindowSettings {
  int handOver = 0;           // OrdToMkg: 0 manufacturing orders, otherwise the production-control hand-over
  int stockMode = 0;          // Sys / TradADStOd
};

OrderSettings LoadOrderSettings();

}  // namespace ganu::sales::orders
