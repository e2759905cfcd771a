#pragma once
#include <QString>
#include <exception>
#include <map>
#include <optional>
#include <vector>

#include "ganu/core/Pickers.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::picker {

// The columns of the product picker's list (row 0 the captions).
enum ListColumn {
  ColMark = 0,   // "●" on a marked row
  ColCode = 1,   // 編號
  ColName = 2,   // 名稱, or base name + gSpecMark + variant while F12 shows a variant
  ColCategory = 3,
  ColStock = 4,  // 庫存, or 不堪品量 for the defective-goods return
  ColUnit = 5,
  ColSelling = 6,
  ColCost = 7,
  ColVariants = 8,  // tick: the product has specification variants
  kListColumns = 9,
};

// The category entry that lists every category.
inline const QString kAllCategories = QStringLiteral("全部");

// What one fill of the product list selects. Every value travels as a bound parameter.
struct ProductListQuery {
  QString category = kAllCategories;  // "全部": any category
  // The search boxes, once either was edited: the code holds codeText and the name holds nameText, both
  // literally (quotes, "%" and "_" are plain characters); an empty text matches every value that is not Null.
  bool quickSearch = false;
  QString codeText;
  QString nameText;
  bool byName = false;                      // the order: by 名稱, else by 編號
  std::optional<QString> outsourcePartner;  // 委工廠編號 equals this partner ("僅顯示委工廠商")
  std::optional<ProductTextFilter> other;   // the caller's extra condition (a line-entry lookup's text)
  bool defectiveStock = false;              // the stock column shows 不堪品量
};

// The statement of the list (active products only) with its parameters appended to `params`.
QString productListSql(const ProductListQuery& query, db::Params& params);

// Lays the list out afresh: every cell emptied, nine columns with their captions (the code and name captions are
// the user's terms gPrtNoLabel and gPrtNaLabel), widths, alignments, the tick column and the red mark column.
void initProductGrid(grid::FlexGrid& list);
// Widens the variants column beyond its 300 twips only when the list's font makes its heading "規" wider than
// the heading's label room, so the character is never cut.
void fitVariantsHeading(grid::FlexGrid& list);

// Runs the query on the master file and fills the list with its drawing suspended: one row per product, stock
// with gQtyFmt, prices with gPriceFmt (a Null number shows empty), the names of products with variants in blue.
// Row 1, column 1 becomes current when there is a product. Returns the number of products. Throws db::Error
// when the query fails; the list then holds its captions only.
int fillProductList(grid::FlexGrid& list, const ProductListQuery& query);

// A list of the picker windows that could not be filled: the error's description alone, without its number or a
// title, in a plain box.
void showListFillError(const std::exception& e);

// The specification variants that F12 cycles a list row through: the product itself, then each variant of
// 產品規格 in 項次 order, then the product again. The variants are read when a row is cycled that the table does
// not belong to; the product's own figures are kept per row for the whole fill, so that a row cycled back after
// another row was cycled shows its own again.
class VariantCycle {
 public:
  // Shows the next entry of `row`'s table in its name, stock, price and cost columns. Nothing happens (false)
  // for a row without the variants tick or for a product without variant rows. Throws db::Error when reading
  // fails; the row then stays as it was.
  bool next(grid::FlexGrid& list, int row);
  // Forgets every table (after a new fill).
  void drop();

 private:
  struct Entry {
    QString name, stock, selling, cost;
  };
  std::vector<Entry> table_;
  int row_ = -1;
  int position_ = 0;
  std::map<int, Entry> own_;  // the product's own figures of each row cycled since the fill
};

}  // namespace ganu::picker
