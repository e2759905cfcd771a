/*
 * Computes the statistics grid directly in its cells, which serve as both input and output.
 * FillStats writes the product rows and their labels, and RecalcAfterEdit brings one edited row up
 * to date; both finish with ComputeStatsTotals, which reads the cells again. Since each step works
 * on formatted text, the order of writing decides which rounded figures the next step sees.
 */
#include "ganu/stock/RawMaterialStats.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::stock {

namespace {

using namespace statscol;

double v(const StatsCells& cells, int row, int col) { return text::readNumber(cells.text(row, col)); }

// Writes the cell's own text back in the format; a text that is no number stays as typed.
void reformat(StatsCells& cells, int row, int col, const QString& format) {
  const QString t = cells.text(row, col);
  if (text::readTypedNumber(t)) cells.setText(row, col, grid::formatNumber(text::readNumber(t), format));
}

// The separated quantity and subtotal of a row from its stock and unit cost.
void valueRow(StatsCells& cells, const StatsRules& rules, int row) {
  // A matching row is valued by its separated quantity, another row by its whole stock. With a
  // share of 0.3, stock 100 and cost 5, a match gets 30 separated and a subtotal of 150, a
  // non-match a subtotal of 500. The separated cell of a non-matching row is not touched.
  int valued = kStock;
  if (rules.matches(cells.text(row, kName))) {
    cells.setText(row, kSeparated, grid::formatNumber(rules.share() * v(cells, row, kStock), rules.qtyFormat));
    valued = kSeparated;
  }
  cells.setText(row, kSubtotal, grid::formatNumber(v(cells, row, valued) * v(cells, row, kCost), rules.priceFormat));
}

}  // namespace

double StatsRules::share() const { return text::readNumber(percentText) / 100; }

std::vector<StatsProduct> ProductsOfCategory(const QString& category) {
  std::vector<StatsProduct> products;
  // The unit is selected fourth but stands third in StatsProduct, hence the changed order of the
  // column indexes below.
  db::Statement st = openConnection(&Session::gConnMaster)
                         .prepare(QStringLiteral("SELECT 編號, 名稱, 庫存, 單位, 合計成本 FROM 產品 WHERE 類別 = ?"));
  st.bind(1, category);
  while (st.step()) products.push_back({st.text(0), st.text(1), st.text(3), st.real(2), st.real(4)});
  return products;
}

// The labels are placed by the number of products, while ComputeStatsTotals finds the same two
// rows from rowCount(). They meet only when the grid has exactly n + 3 rows.
void FillStats(StatsCells& cells, const std::vector<StatsProduct>& products, const StatsRules& rules) {
  int row = 1;
  for (const StatsProduct& p : products) {
    cells.setText(row, kCode, p.code);
    cells.setText(row, kName, p.name);
    cells.setText(row, kStock, grid::formatNumber(p.stock, rules.qtyFormat));
    cells.setText(row, kUnit, p.unit);
    cells.setText(row, kCost, grid::formatNumber(p.cost, rules.priceFormat));
    valueRow(cells, rules, row);
    ++row;
  }
  cells.setText(row, kName, QStringLiteral("分離量合計"));
  cells.setText(row + 1, kCode, QStringLiteral("//合計//"));
  ComputeStatsTotals(cells, rules);
}

void ComputeStatsTotals(StatsCells& cells, const StatsRules& rules) {
  // The last two rows are the remainder and the total: with 3 products and 6 rows they are rows 4
  // and 5.
  const int remainder = cells.rowCount() - 2;
  const int total = remainder + 1;
  double separated = 0, cost = 0, subtotal = 0, rest = 0;
  for (int i = 1; i <= remainder; ++i) {
    separated += v(cells, i, kSeparated);
    cost += v(cells, i, kCost);
    subtotal += v(cells, i, kSubtotal);
    // The remainder row is kept out of this sum because its stock is the result being computed,
    // and its own label could match the filter, as it does when the filter is empty.
    if (i < remainder && rules.matches(cells.text(i, kName))) rest += v(cells, i, kStock) - v(cells, i, kSeparated);
  }
  cells.setText(remainder, kStock, grid::formatNumber(rest, rules.qtyFormat));
  // Needs a second pass, since it reads the remainder's stock as just written and rounded.
  double stock = 0;
  for (int i = 1; i <= remainder; ++i) stock += v(cells, i, kStock);
  cells.setText(total, kStock, grid::formatNumber(stock, rules.qtyFormat));
  cells.setText(total, kSeparated, grid::formatNumber(separated, rules.qtyFormat));
  cells.setText(total, kCost, grid::formatNumber(cost, rules.priceFormat));
  cells.setText(total, kSubtotal, grid::formatNumber(subtotal, rules.priceFormat));
}

void RecalcAfterEdit(StatsCells& cells, const StatsRules& rules, int row, int col) {
  const bool match = rules.matches(cells.text(row, kName));
  switch (col) {
    case kStock:
      reformat(cells, row, kStock, rules.qtyFormat);
      valueRow(cells, rules, row);
      break;
    case kSeparated:
      reformat(cells, row, kSeparated, rules.qtyFormat);
      // Works backwards from the typed quantity: 45 at a share of 0.3 gives a stock of 150, and at
      // cost 5 a subtotal of 225. valueRow is not used here, because it would derive the separated
      // quantity from the stock again and overwrite what was typed, with 0 when the share is 0.
      if (match) {
        if (rules.share() != 0)
          cells.setText(row, kStock, grid::formatNumber(v(cells, row, kSeparated) / rules.share(), rules.qtyFormat));
        cells.setText(row, kSubtotal,
                      grid::formatNumber(v(cells, row, kSeparated) * v(cells, row, kCost), rules.priceFormat));
      }
      break;
    // The quantities do not depend on the cost, so only the subtotal follows.
    case kCost:
      reformat(cells, row, kCost, rules.priceFormat);
      cells.setText(row, kSubtotal,
                    grid::formatNumber(v(cells, row, match ? kSeparated : kStock) * v(cells, row, kCost), rules.priceFormat));
      break;
    // Edits of the other columns end here, without new totals.
    default:
      return;
  }
  ComputeStatsTotals(cells, rules);
}

std::vector<int> StatsColumnWidths() {
  static const int defaults[7] = {1800, 3600, 1000, 800, 1000, 1000, 1200};
  const QStringList items = platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("PrtUsLWs"),
                                                 QStringLiteral("1800,3600,1000,800,1000,1000,1200,"))
                                .split(QLatin1Char(','));
  std::vector<int> widths;
  for (int i = 0; i < 7; ++i) {
    bool ok = false;
    // A stored "1800,,abc,-5" gives 1800, 3600, 1000, 800 and then the defaults. The range is
    // tested on the double, so a value too large for int is never converted.
    const double w = items.value(i).trimmed().toDouble(&ok);
    widths.push_back(ok && w >= 0 && w <= 32767 ? int(w) : defaults[i]);
  }
  return widths;
}

}  // namespace ganu::stock
