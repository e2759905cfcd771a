#pragma once
#include <QString>

#include "ganu/core/DocTables.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::picker {

// The columns of the price history list (row 0 the captions).
enum HistoryColumn { HsDate = 1, HsQty = 2, HsUnit = 3, HsPrice = 4, HsDocNo = 5, HsPartner = 6, kHistoryColumns = 7 };

// The database that holds the documents of a kind (the kind's header table is kind + "單", its lines kind +
// "單明細").
ConnectionMember historyConnection(const QString& kind);

// The picker's column that an applied price goes to for a kind: the cost for the buying kinds, the selling price
// for the selling ones, -1 (the unit only) for the others.
int appliedPriceColumn(const QString& kind);

// What one fill of the price history lists.
struct HistoryQuery {
  QString kind;      // the picker's kind
  QString product;   // 品號 of the lines
  QString partner;   // 廠商編號 of the documents, unless allPartners
  bool allPartners = false;
  int rowLimit = 10;
};

// Lays the list out afresh: every cell emptied, seven columns with their captions, widths and alignments.
void initHistoryGrid(grid::FlexGrid& list);

// Fills the list with the newest lines of the product in the kind's documents, newest first: at least rowLimit
// lines when there are so many, and with them every further line of the same date as the last of them. Dates
// with LongToDateStr, quantities with gQtyFmt, prices with gPriceFmt. Returns the number of lines; with one, row
// 1, column 4 is current. Throws (db::Error, or a run-time error for a line without date, quantity or price) when
// the query fails; the list keeps what it held when the query could not open, else the lines read so far.
int fillHistory(grid::FlexGrid& list, const HistoryQuery& query);

// The caption of the window: product, " ", kind, "歷史價格", and with a price " : " and the price in general
// number form (12.50 shows as 12.5).
QString historyCaption(const QString& product, const QString& kind);
QString historyCaption(const QString& product, const QString& kind, double price);

}  // namespace ganu::picker
