#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ganu/master/product/EntryGrid.h"

namespace ganu {
class SaveRun;
}

namespace ganu::product {

// The five detail grids of the product editor.
enum class GridId { Bom, Suppliers, Routing, Details, Variants };
inline constexpr GridId kAllGrids[] = {GridId::Bom, GridId::Suppliers, GridId::Routing, GridId::Details,
                                       GridId::Variants};

// The columns of the five grids; column 0 of each is the line number, the typing starts in the first after it.
inline constexpr int kFirstEntryColumn = 1;
namespace bomcol {
constexpr int kCode = 1, kName = 2, kQuantity = 3, kPrice = 4, kSubtotal = 5, kStock = 6;
}
namespace suppliercol {
constexpr int kCode = 1, kName = 2, kKind = 3, kQuantity = 4, kPrice = 5;
}
namespace routingcol {
constexpr int kProcess = 1, kQuantity = 2, kPrice = 3, kStock = 4, kSource = 5, kVendor = 6, kNote = 7;
}
namespace speccol {
constexpr int kText = 1, kForeignText = 2;
}
namespace variantcol {
constexpr int kSpec = 1, kStock = 2, kCost = 3, kPrice = 4;
}

// Supplier types as the grid shows them and as 產品之廠商.類型 stores them.
QString SupplierTypeText(int code);  // 1 "供應商", 2 "委外加工", 3 "兩者皆是", else ""
int SupplierTypeCode(const QString& text);

// The grids of one product with their after-edit rules, loads and saves. The rules that need the product's own
// fields (a variant takes the product's total cost and price) read them through `productField`.
class ProductGrids {
 public:
  ProductGrids();

  EntryGrid& grid(GridId id);
  const EntryGrid& grid(GridId id) const;
  EntryGrid bom, suppliers, routing, details, variants;

  // The product field of a column of 產品 as typed ("合計成本", "售價", "庫存").
  std::function<QString(const QString& column)> productField;

  // All five grids emptied: captions and one blank entry row.
  void reset();
  // The lines stored under `code`, each grid in 項次 order.
  void load(const QString& code);
  // A copy's lines: as loaded from the source, with every stock figure (variants, routing) at 0.
  void loadAsCopy(const QString& sourceCode);
  // Inside the run: each table's rows of `code` replaced by the grid's filled rows, numbered 1 to n in grid order.
  // A variant's or a step's stock that the user did not change is taken from the table as it stands in the run,
  // so that a posting made while the product was on screen is never written over.
  void save(SaveRun& run, const QString& code) const;

  // The routing filled anew from the process items of the production file: mode 1 the fixed ones, 2 all, in
  // their code order, each with quantity 1, price 0 and no completed quantity; 0 (or a file without process
  // items yet) leaves the grid empty. Gives the steps written.
  int importProcessSteps(int mode);
  // The step picker's take-over: one step per name from routing row `row` down (quantity 1, price 0), each
  // numbered by its row, overwriting what those rows show in 項次 to 價格; taking the entry row appends a new one.
  void placeProcessSteps(int row, const QStringList& names);

  // The component list of the component check in the shared parameter array: per coded line its code, name,
  // stock, unit, total cost, category and "舊品" (or empty figures and "新品" for a code 產品 lacks). The list
  // holds at most 100 entries; lines beyond are left out. Gives the count.
  int fillComponentList() const;

  // The after-edit rule of a grid's cell; gives the cell the cursor goes to.
  GridCursor afterEdit(GridId id, int row, int col);

  // Chosen specification phrases written into the variants from `row` on, one row each, skipping a phrase that a
  // specification outside the rows written already holds; gives the rows written.
  int writeSpecPhrases(int row, const QStringList& phrases);

  // The bill of materials: the subtotal of a line, the component cost total, the stock column.
  void refreshSubtotal(int row);
  double componentCost() const;
  void refreshComponentStock(bool show);
  // The variants' stock total.
  double variantStock() const;
  // The routing cost: the prices of every row above the entry row.
  double routingCost() const;
  // True when a variant line has a specification (規格品).
  bool hasVariants() const;

  // The table and the columns of a grid, column 0 standing for 項次.
  static QString tableOf(GridId id);
};

}  // namespace ganu::product
