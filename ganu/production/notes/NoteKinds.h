#pragma once
#include <QString>

#include "ganu/core/StockPosting.h"

// The two stock notes of production, one window design in two configurations: the material requisition note
// (領料單, material leaves stock) and the stock-in note (入庫單, goods enter stock). Everything in which the two
// differ is named here, so the windows, their settings dialogs and their printout hold no branch of their own.

namespace ganu::production::notes {

inline constexpr int kRequisitionFunction = 25;
inline constexpr int kStockInFunction = 26;
inline constexpr int kInspectionFunction = 27;

struct StockNoteKind {
  int functionItem = 0;      // the function item: rights and the edit lock
  QString displayName;       // "領料單": the header table, the function name of refusals and usage-log rows
  QString lineTable;         // "領料單明細"
  QString personColumn;      // 領料人 / 入庫人
  QString personLabel;       // "領料人："
  QString stockBoxCaption;   // "出庫" / "入庫"
  QString captionStem;       // "領料單管理"
  QString pickKind;          // the product picker's kind: "領料" / "入庫"
  QString findSetting;       // the document search's remembered settings: "DGPrtFind"
  QString prefix;            // the Trade keys' stem: "DGprt" / "DInSt" (…LW, …ANum, …LHW, …LFontSize)
  QString stockDefaultKey;   // Sys / ADStkDGPrt, ADStkInStk
  Sign sign = Sign::Minus;   // what a stored, ticked note does to stock
  QString reportTitle;       // "領   料   單"
  QString stampDone;         // "已出庫"
  QString stampNotDone;      // "未出庫"
  int widthTwips = 0;        // the window's client area
  int heightTwips = 0;
};

const StockNoteKind& requisitionNote();
const StockNoteKind& stockInNote();

// The widths of line columns 1 to 6, one key for both notes: widths kept in one window are the other's next time.
inline const char* const kStockNoteWidthsKey = "DGprtLWs";
inline const char* const kStockNoteWidthsDefault = "2000,3600,1200,1200,1000,1200,";

}  // namespace ganu::production::notes
