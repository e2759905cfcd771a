#pragma once
#include <QString>

#include "ganu/core/Pickers.h"
#include "platform/db/Connection.h"

namespace ganu {

// The SQL condition over 產品 that selects the products of a filter ("編號 LIKE ? ESCAPE '\'" or the same on
// 名稱), with its bound pattern appended to `params`. The typed text matches literally; callers check it with
// CheckFilterText (TextHelpers.h) first, as SQLite refuses a pattern beyond its length limit.
QString productFilterCondition(const ProductTextFilter& filter, db::Params& params);

// The product lookup of a document's detail grid: the user typed part of a product code (mode 1) or of a name
// (any other mode) and pressed Enter. The caller sets gPickCnt to 0 first and afterwards adds entries 0 to
// gPickCnt - 1 of the product pick (code, name, stock, unit, price, cost, foreign-language name in blocks 0 to 6).
//   - A text too long to search for (CheckFilterText): its message, and nothing else happens.
//   - No product holds the text: nothing happens.
//   - Several do: the product picker is shown, filtered to them; it fills the grid itself, so gPickCnt stays 0.
//   - One does: without specifications it is handed back as entry 0 (gPickCnt 1); with one specification the user
//     is asked whether to enter the specification ("產品規格"); with several the specification picker is shown
//     with the product as its entry 0, and its ticked lines are the pick.
// In the defective-goods return (the product picker's document kind "堪退") the stock handed back is the
// defective stock and specifications are not offered. Any failure (a query that cannot run, a null stock, price
// or cost) is shown as "number,description" titled "Orlune", a file another workstation holds in the busy box;
// no entry is counted then.
enum class EntryLookup {
  NoProduct,  // no product holds the text (nothing was shown): the caller may offer the full list
  Answered,   // a product handed back, a picker shown, or a text too long said so
  Failed,     // the failure was said: nothing was looked up, and the caller refuses the text typed
};
EntryLookup LookupProductForEntry(qint32 mode, const QString& text);

}  // namespace ganu
