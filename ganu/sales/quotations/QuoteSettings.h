#pragma once
#include <QString>

#include "ganu/documents/SettingValues.h"

namespace ganu::sales::quotations {

// The quotation options as the window keeps them after LoadQuoteSettings: the document options under the prefix
// Qut, the extra line column and the default validity. Every read supplies its default.
struct QuoteSettings : documents::TradeWindowSettings {
  bool showExtra = false;     // QutOtr1: the extra line column 10 is shown and stored
  int extraKind = 0;          // QutOtr2: 0 a process type from the list, otherwise free text
  QString extraCaption;       // QutOtr3
  QString validity;           // QutOtr4: what a new quotation's 有效期限 starts with

  // The caption of the extra column: "加工類型" for the process type, else the chosen caption.
  QString extraHeading() const;
};

QuoteSettings LoadQuoteSettings();

// The drop-down list of the process types: the 名稱 of every 加工項目 in 編號 order, each followed by "|", then
// " |" (a blank last item).
QString processTypeList();

// The longest text the extra column stores.
inline constexpr int kExtraLength = 12;
// A cell of the extra column as it is stored: without blanks at either end, cut to kExtraLength characters.
QString storedExtra(const QString& cell);

}  // namespace ganu::sales::quotations
