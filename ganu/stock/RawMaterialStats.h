#pragma once
#include <QString>
#include <vector>

// The raw-material stock statistics: the products of one category valued at cost, where the products whose name
// holds the filter text count only a share of their stock (the separated quantity); the rest of their stock is
// gathered in a remainder row and a total row closes the list. Everything is computed from the texts the cells
// show (each rounded by its number format), so that the figures always agree with what the user sees and edits.

namespace ganu::stock {

// The columns of the statistics grid; 0 is the row header.
namespace statscol {
enum Col { kCode = 1, kName = 2, kStock = 3, kUnit = 4, kSeparated = 5, kCost = 6, kSubtotal = 7, kCount = 8 };
}  // namespace statscol

// The cells of the statistics grid: row 0 the captions, rows 1 to n the products, n + 1 the remainder, n + 2 the
// total; columns 1 code, 2 name, 3 stock, 4 unit, 5 separated quantity, 6 unit cost, 7 subtotal.
class StatsCells {
 public:
  virtual ~StatsCells() = default;
  virtual int rowCount() const = 0;
  virtual QString text(int row, int col) const = 0;
  virtual void setText(int row, int col, const QString& text) = 0;
};

struct StatsRules {
  QString filter;        // a row matches when its name (column 2) holds this text, case-sensitive; "" every row
  QString percentText;   // the separation percentage as typed; empty or no number counts 0
  QString qtyFormat, priceFormat;
  bool matches(const QString& name) const { return name.contains(filter, Qt::CaseSensitive); }
  double share() const;  // the percentage / 100
};

struct StatsProduct {
  QString code, name, unit;
  double stock = 0, cost = 0;
};

// The products of the category, in the order the file gives them.
std::vector<StatsProduct> ProductsOfCategory(const QString& category);

// Writes the products into rows 1 to n, labels the remainder and total rows, and computes the totals. The cells
// must hold n + 3 rows.
void FillStats(StatsCells& cells, const std::vector<StatsProduct>& products, const StatsRules& rules);
// The remainder's stock and the total row from the cells as they stand.
void ComputeStatsTotals(StatsCells& cells, const StatsRules& rules);
// What an edit of cell (row, col) recomputes. An edited separated quantity of a matching row gives its stock back
// as quantity / share; with a share of 0 the stock stays as it is (no division by 0).
void RecalcAfterEdit(StatsCells& cells, const StatsRules& rules, int row, int col);

// The stored column widths of columns 1 to 7 (PrtUsLWs): a missing entry, one that is no number or one outside 0
// to 32,767 takes its default.
std::vector<int> StatsColumnWidths();

}  // namespace ganu::stock
