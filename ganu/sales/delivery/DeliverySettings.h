#pragma once
#include <QList>
#include <QString>

namespace ganu::documents {
struct ColumnWidthSetting;
}

namespace ganu::sales::delivery {

// The delivery-note options as the window keeps them after LoadNoteSettings (section Trade, keys Dvr...; section
// Sys for the stock options and the picker keys). Every read supplies its default.
struct DeliverySettings {
  bool autoNumber = true;       // DvrANum
  int rowHeight = 300;          // DvrLHW
  int fontSize = 12;            // DvrLFontSize
  bool showPictures = false;    // DvrShowPic
  bool unitsTyped = false;      // DvrAUnit
  bool notePhrases = false;     // DvrSmNt
  bool linkTyped = false;       // DvrSmNu
  double deliveredFactor = 0.95;  // DvrMks / 100, rounded to two decimals
  bool otherColumn = false;     // DvrSmOt
  QString otherCaption = QStringLiteral("其他");  // DvrSmOtF
  bool otherPhrases = false;    // DvrSmNt2
  bool historyPrice = false;    // DvrHsPr
  bool priceToProduct = false;  // DvrACPr
  bool unlinkWorkOrders = false;  // DvrDelEwk
  bool unlinkOrders = false;      // DvrDelOd
  int stockMode = 0;            // Sys / TradADSt
  bool shortageMessage = true;  // Sys / TradADMsg
  bool stockDefault = true;     // Sys / ADStkDvr
  bool pickerKeys = true;       // Sys / AutoKeyF3
};

DeliverySettings LoadNoteSettings();
// The remembered widths of grid columns 1 to 11 (Trade / DvrLWs); a stored list of fewer than eleven whole
// numbers falls back to the default list.
const documents::ColumnWidthSetting& noteWidthSetting();

}  // namespace ganu::sales::delivery
