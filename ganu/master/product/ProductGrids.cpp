/*
 * Keeps the line grids of one product, from reading them to storing them and reacting to edits.
 * The column lists drive this: a column with a database name is selected by load() and inserted by
 * save(), one without is a line number or computed, and the positions must agree with constants
 * such as bomcol::kCode. save() replaces all lines of the code inside the caller's run and carries
 * over stock that moved meanwhile. afterEdit() fills dependent cells and says where the cursor
 * goes next. The connections and the pick buffer belong to the session.
 */
#include "ganu/master/product/Text.h"
#include "ganu/master/product/ProductGrids.h"

#include <map>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::product {

namespace {

using grid::Align;

EntryColumn lineNoColumn(int width) { return {QString(), width, Align::Center, CellKind::LineNo, {}}; }

// Built on each call, as two captions come from the session. 小計 and 庫存 have no database name and
// are filled by refreshSubtotal and refreshComponentStock.
std::vector<EntryColumn> bomColumns() {
  const Session& s = session();
  return {lineNoColumn(300),
          {s.gPrtNoLabel, 1600, Align::Left, CellKind::Text, u("組件號")},
          {s.gPrtNaLabel, 2850, Align::Left, CellKind::Text, u("組件名")},
          {u("組量"), 600, Align::Right, CellKind::Quantity, u("組成量")},
          {u("單價"), 850, Align::Right, CellKind::Price, u("價格"), {}, true},
          {u("小計"), 850, Align::Right, CellKind::Computed, {}, {}, true},
          {u("庫存"), 850, Align::Right, CellKind::Computed, {}}};
}

// The table keeps 類型 as a number, the grid shows its text. The choices must be spelled as in
// SupplierTypeText, or save() stores 0 for them.
std::vector<EntryColumn> supplierColumns() {
  return {lineNoColumn(300),
          {u("廠商編號"), 1200, Align::Left, CellKind::Text, u("廠商編號")},
          {u("廠商名稱"), 3000, Align::Left, CellKind::Text, u("廠商名稱")},
          {u("類型"), 1200, Align::Left, CellKind::Choice, u("類型"), u("供應商|委外加工|兩者皆是")},
          {u("數量"), 1000, Align::Right, CellKind::Quantity, u("數量")},
          {u("價格"), 1100, Align::Right, CellKind::Price, u("價格"), {}, true}};
}

std::vector<EntryColumn> routingColumns() {
  return {lineNoColumn(300),
          {u("加工流程"), 1200, Align::Left, CellKind::Text, u("加工流程")},
          {u("數量"), 800, Align::Right, CellKind::Quantity, u("數量")},
          {u("價格"), 800, Align::Right, CellKind::Price, u("價格"), {}, true},
          {u("庫存"), 800, Align::Right, CellKind::Quantity, u("庫存")},
          {u("產源"), 800, Align::Left, CellKind::Choice, u("產源"), u("自製|委外|外購")},
          {u("廠商"), 2000, Align::Left, CellKind::Text, u("廠商")},
          {u("備註"), 1200, Align::Left, CellKind::Text, u("備註")}};
}

std::vector<EntryColumn> detailColumns() {
  return {lineNoColumn(300),
          {u("詳規"), 3550, Align::Left, CellKind::Text, u("詳規")},
          {u("外語詳規"), 3550, Align::Left, CellKind::Text, u("外語詳規")}};
}

std::vector<EntryColumn> variantColumns() {
  return {lineNoColumn(230),
          {u("規格"), 3600, Align::Left, CellKind::Text, u("規格")},
          {u("庫存"), 1000, Align::Right, CellKind::Quantity, u("庫存")},
          {u("成本"), 1000, Align::Right, CellKind::Price, u("成本"), {}, true},
          {u("售價"), 1000, Align::Right, CellKind::Price, u("售價"), {}, true}};
}

// The grid columns a row must have filled to be stored.
std::vector<int> requiredOf(GridId id) {
  if (id == GridId::Details) return {speccol::kText, speccol::kForeignText};
  return {id == GridId::Bom         ? bomcol::kCode
          : id == GridId::Suppliers ? suppliercol::kCode
          : id == GridId::Routing   ? routingcol::kProcess
                                    : variantcol::kSpec};
}

// The column whose stock a posting may move while the product is on screen, and the column that names the row.
struct StockColumn {
  // -1 means no stored stock; save() compares it with columns from 1 up, so it matches none.
  int stock = -1;
  int key = 1;
};
StockColumn stockColumnOf(GridId id) {
  if (id == GridId::Variants) return {variantcol::kStock, variantcol::kSpec};
  if (id == GridId::Routing) return {routingcol::kStock, routingcol::kProcess};
  return {};
}

// After an edit of the last price-like column: the first column of the next line (the same row on the last).
GridCursor nextLine(const EntryGrid& g, int row) {
  return {row < g.lastRow() ? row + 1 : row, kFirstEntryColumn};
}

// The products that lines name, in one statement for all the lines: each row holds the index of a line in
// `codes` and then `columns` of its product (alias p). Codes compare as 產品.編號 compares them, without regard to
// case; a line whose code names no product has no row.
db::Recordset productsOfLines(const QStringList& codes, const QString& columns) {
  // json_each turns the code list into rows whose key is the index from 0, so one bound value
  // serves any number of lines, and a code given twice gets a row for each. The columns text goes
  // into the statement as it stands, so pass fixed text only.
  return session().gConnMaster->query(
      QStringLiteral("SELECT j.key, ") + columns +
          QStringLiteral(" FROM json_each(?) AS j JOIN 產品 AS p ON p.編號 = j.value ORDER BY j.key"),
      {jsonList(codes)});
}

}  // namespace

QString SupplierTypeText(int code) {
  switch (code) {
    case 1:
      return u("供應商");
    case 2:
      return u("委外加工");
    case 3:
      return u("兩者皆是");
    default:
      return {};
  }
}

// Inverse of SupplierTypeText: text outside the three, empty included, gives 0, and 0 reads back
// as empty.
int SupplierTypeCode(const QString& text) {
  for (int code = 1; code <= 3; ++code)
    if (text == SupplierTypeText(code)) return code;
  return 0;
}

ProductGrids::ProductGrids()
    : bom(bomColumns()),
      suppliers(supplierColumns()),
      routing(routingColumns()),
      details(detailColumns()),
      variants(variantColumns()) {}

EntryGrid& ProductGrids::grid(GridId id) {
  switch (id) {
    case GridId::Bom:
      return bom;
    case GridId::Suppliers:
      return suppliers;
    case GridId::Routing:
      return routing;
    case GridId::Details:
      return details;
    case GridId::Variants:
      break;
  }
  return variants;
}

// The cast is sound because the other overload only picks a member and changes nothing; the result
// is const again.
const EntryGrid& ProductGrids::grid(GridId id) const { return const_cast<ProductGrids*>(this)->grid(id); }

QString ProductGrids::tableOf(GridId id) {
  switch (id) {
    case GridId::Bom:
      return u("產品組成件");
    case GridId::Suppliers:
      return u("產品之廠商");
    case GridId::Routing:
      return u("產品加工流程");
    case GridId::Details:
      return u("產品詳規");
    case GridId::Variants:
      break;
  }
  return u("產品規格");
}

void ProductGrids::reset() {
  // The captions follow the user's terms for a product's code and name as they stand now.
  bom = EntryGrid(bomColumns());
  for (GridId id : kAllGrids) grid(id).reset();
}

void ProductGrids::load(const QString& code) {
  reset();
  db::Connection& master = *session().gConnMaster;
  for (GridId id : kAllGrids) {
    EntryGrid& g = grid(id);
    QStringList names;
    // The select list follows the grid's column order, which the loop below relies on when it
    // hands values out by k.
    for (const EntryColumn& c : g.columns())
      if (!c.dbColumn.isEmpty()) names << db::quoteId(c.dbColumn);
    const db::Recordset rs = master.query(QStringLiteral("SELECT ") + names.join(',') + QStringLiteral(", 項次 FROM ") +
                                              db::quoteId(tableOf(id)) +
                                              QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
                                          {code});
    for (const auto& row : rs.rows()) {
      std::vector<QVariant> values(size_t(g.cols()));
      int k = 0;
      // k moves only at columns with a database name. For components, results 0 to 3 go to columns
      // 1 to 4, columns 5 and 6 stay empty, and the last result, 項次, is passed on separately.
      for (int c = 1; c < g.cols(); ++c)
        if (!g.columns()[size_t(c)].dbColumn.isEmpty()) values[size_t(c)] = row[size_t(k++)];
      if (id == GridId::Suppliers)
        values[suppliercol::kKind] = SupplierTypeText(int(NzNum(values[suppliercol::kKind])));
      g.loadLine(values, row.back());
    }
  }
  // The last row is the entry row, so it gets no subtotal.
  for (int r = 1; r < bom.lastRow(); ++r) refreshSubtotal(r);
}

void ProductGrids::loadAsCopy(const QString& sourceCode) {
  load(sourceCode);
  // A new product has made nothing yet: the source's stock stays with the source.
  for (GridId id : {GridId::Variants, GridId::Routing}) {
    EntryGrid& g = grid(id);
    const int col = stockColumnOf(id).stock;
    for (int r = 1; r < g.lastRow(); ++r) g.setNumber(r, col, 0);
  }
}

// For each grid the order is: read the stock now in the table, delete the product's lines, insert
// the filled ones. Reading after the delete would find no stock to carry over.
void ProductGrids::save(SaveRun& run, const QString& code) const {
  for (GridId id : kAllGrids) {
    const EntryGrid& g = grid(id);
    const QString table = run.table(&Session::gConnMaster, tableOf(id));
    const StockColumn stock = stockColumnOf(id);
    // The stock of each named row as the table holds it now, for the rows whose stock the user left alone.
    std::map<QString, QVariant> current;
    if (stock.stock >= 0) {
      const QString keyColumn = db::quoteId(g.columns()[size_t(stock.key)].dbColumn);
      const db::Recordset rs = run.query(QStringLiteral("SELECT ") + keyColumn + QStringLiteral(", 庫存 FROM ") + table +
                                             QStringLiteral(" WHERE 編號 = ? ORDER BY 項次 DESC"),
                                         {code});
      for (const auto& row : rs.rows()) current[NzStr(row[0])] = row[1];
    }
    run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {code});

    int lineNo = 0;
    // A stored line whose required columns were emptied is not inserted again, and so is deleted
    // by the save.
    for (int r : g.filledRows(requiredOf(id))) {
      NamedValues row{{QStringLiteral("編號"), code}};
      for (int c = 1; c < g.cols(); ++c) {
        const QString& column = g.columns()[size_t(c)].dbColumn;
        if (column.isEmpty()) continue;
        QVariant v = g.storedValue(r, c);
        if (id == GridId::Suppliers && c == suppliercol::kKind) v = SupplierTypeCode(g.text(r, c));
        // A posting may have changed the stock since load(). A row shown with 10 while the table
        // now holds 7 saves 7 if the user touched neither its stock nor its name; a typed 12 is
        // stored as 12. A renamed row, or one the table no longer has, stores the grid's value.
        if (c == stock.stock) {
          const EntryCell& key = g.cellAt(r, stock.key);
          const auto it = current.find(key.shownAs);
          if (g.unchanged(r, c) && key.text == key.shownAs && it != current.end()) v = NzNum(it->second);
        }
        row.emplace_back(column, v);
      }
      // Numbered by position: unique whatever the grid showed after an emptied row.
      row.emplace_back(QStringLiteral("項次"), ++lineNo);
      insertRow(run, table, row);
    }
  }
}

// --- After-edit rules ----------------------------------------------------------------------------------------

void ProductGrids::refreshSubtotal(int row) {
  // Quantity 3 at price 12.5 gives 37.5, formatted with the price pattern. The cell is for display
  // and is not stored.
  bom.setText(row, bomcol::kSubtotal,
              grid::formatNumber(bom.value(row, bomcol::kQuantity) * bom.value(row, bomcol::kPrice), pricePattern()));
}

// Summed from quantity and price, not from the subtotal texts, so their rounding does not add up.
double ProductGrids::componentCost() const { return bom.sumOfProducts(bomcol::kQuantity, bomcol::kPrice); }

void ProductGrids::refreshComponentStock(bool show) {
  if (!show) {
    for (int r = 1; r < bom.lastRow(); ++r) bom.setText(r, bomcol::kStock, {});
    return;
  }
  QStringList codes;
  // Blank codes are added too: index i must stand for row i + 1, which the write below counts on.
  for (int r = 1; r < bom.lastRow(); ++r) codes << bom.text(r, bomcol::kCode);
  if (codes.isEmpty()) return;  // no line (an emptied form): nothing to read
  // A line whose code names no product keeps what its stock cell showed.
  const db::Recordset stocks = productsOfLines(codes, QStringLiteral("p.庫存"));
  for (const auto& line : stocks.rows())
    bom.setText(int(line[0].toLongLong()) + 1, bomcol::kStock, grid::formatNumber(NzNum(line[1]), quantityPattern()));
}

int ProductGrids::writeSpecPhrases(int row, const QStringList& phrases) {
  if (phrases.isEmpty()) return 0;
  EntryGrid& g = variants;
  // The rows the phrases may fill: row 2 with three phrases gives 2 to 4. What stands in them now
  // may be replaced and so does not count as already present.
  const int first = row, last = row + int(phrases.size()) - 1;
  QString others;
  for (int r = 1; r <= g.lastRow(); ++r)
    if ((r < first || r > last) && !g.text(r, variantcol::kSpec).isEmpty())
      others += QLatin1Char('\t') + g.text(r, variantcol::kSpec);
  const double cost = productField ? text::readNumber(productField(QStringLiteral("合計成本"))) : 0;
  const double price = productField ? text::readNumber(productField(QStringLiteral("售價"))) : 0;
  int written = 0;
  for (const QString& phrase : phrases) {
    // A phrase already present uses up no row: A, B, C from row 2 with B elsewhere writes A to 2
    // and C to 3, returns 2, and leaves row 4 as it was.
    if (others.contains(phrase)) continue;
    g.clearRow(row);
    g.setText(row, variantcol::kSpec, phrase);
    g.setNumber(row, variantcol::kStock, 0);
    g.setNumber(row, variantcol::kCost, cost);
    g.setNumber(row, variantcol::kPrice, price);
    g.startLine(row);
    ++row;
    ++written;
  }
  return written;
}

int ProductGrids::fillComponentList() const {
  Session& s = session();
  s.gPickCnt = 0;
  QStringList codes;
  for (int r = 1; r <= bom.lastRow() && s.gPickCnt < PickBuffer::kRows; ++r) {
    const QString code = bom.text(r, bomcol::kCode);
    if (code.isEmpty()) continue;
    // The slot and the index in codes advance together, blank codes being skipped in both; the
    // lookup below returns that index as the slot.
    const int slot = s.gPickCnt++;
    // Old contents go first, as a code that names no product fills only blocks 0, 1 and 6.
    for (int block = 0; block < 7; ++block) s.gPickBuf.at(slot, block).clear();
    s.gPickBuf.at(slot, 0) = code;
    s.gPickBuf.at(slot, 1) = bom.text(r, bomcol::kName);
    s.gPickBuf.at(slot, 6) = u("新品");
    codes << code;
  }
  if (codes.isEmpty()) return 0;
  const db::Recordset products = productsOfLines(codes, QStringLiteral("p.庫存, p.單位, p.合計成本, p.類別"));
  for (const auto& product : products.rows()) {
    const int slot = int(product[0].toLongLong());
    // Blocks 2 to 5 take result columns 1 to 4: stock, unit, total cost and category; result
    // column 0 is the index.
    for (int block = 2; block <= 5; ++block) s.gPickBuf.at(slot, block) = NzStr(product[size_t(block - 1)]);
    s.gPickBuf.at(slot, 6) = u("舊品");
  }
  return s.gPickCnt;
}

int ProductGrids::importProcessSteps(int mode) {
  // Comes before the checks, so an unknown mode or a missing table also leaves the grid empty.
  routing.reset();
  if (mode != 1 && mode != 2) return 0;
  db::Connection& production = *session().gConnProd;
  if (!production.tableExists(QStringLiteral("加工項目"))) return 0;  // a data folder from before the table
  // Mode 1 takes the steps marked 固定製程, mode 2 all of them; a NULL mark fails the test <> 0 and is
  // left out in mode 1.
  const db::Recordset items = production.query(QStringLiteral("SELECT 名稱 FROM 加工項目") +
                                               (mode == 1 ? QStringLiteral(" WHERE 固定製程 <> 0") : QString()) +
                                               QStringLiteral(" ORDER BY 編號"));
  for (const auto& item : items.rows()) {
    // Asked again in each pass: the step goes to the row that is last after startLine has run on
    // the one before.
    const int row = routing.lastRow();
    routing.setText(row, routingcol::kProcess, NzStr(item[0]));
    routing.setNumber(row, routingcol::kQuantity, 1);
    routing.setNumber(row, routingcol::kPrice, 0);
    routing.setNumber(row, routingcol::kStock, 0);
    routing.startLine(row);
  }
  return items.rowCount();
}

void ProductGrids::placeProcessSteps(int row, const QStringList& names) {
  if (row < 1) return;
  for (const QString& name : names) {
    // Names beyond the last row are dropped. Rows already there are overwritten in process,
    // quantity and price; this loop leaves their stock, source, vendor and remark alone.
    if (row > routing.lastRow()) break;
    routing.setText(row, routingcol::kProcess, name);
    routing.setNumber(row, routingcol::kQuantity, 1);
    routing.setNumber(row, routingcol::kPrice, 0);
    routing.startLine(row);
    ++row;
  }
}

double ProductGrids::variantStock() const {
  double total = 0;
  for (int r = 1; r <= variants.lastRow(); ++r) total += variants.value(r, variantcol::kStock);
  return total;
}

double ProductGrids::routingCost() const { return routing.sum(routingcol::kPrice); }

bool ProductGrids::hasVariants() const {
  for (int r = 1; r <= variants.lastRow(); ++r)
    if (!variants.text(r, variantcol::kSpec).isEmpty()) return true;
  return false;
}

GridCursor ProductGrids::afterEdit(GridId id, int row, int col) {
  db::Connection& master = *session().gConnMaster;
  EntryGrid& g = grid(id);
  switch (id) {
    case GridId::Bom: {
      using namespace bomcol;
      if (col == kCode || col == kName) {
        // Whichever of code and name was typed is looked up to fill the other. LIMIT 1 takes a
        // single product when several share a name.
        const db::Recordset rs = master.query(
            QStringLiteral("SELECT 編號, 名稱, 合計成本 FROM 產品 WHERE ") +
                (col == kCode ? QStringLiteral("編號") : QStringLiteral("名稱")) + QStringLiteral(" = ? LIMIT 1"),
            {g.text(row, col)});
        if (!rs.isEmpty()) {
          if (col == kCode)
            g.setText(row, kName, NzStr(rs.value(0, 1)));
          else
            g.setText(row, kCode, NzStr(rs.value(0, 0)));
          // A hit resets the line: quantity 1 and the product's total cost as price, also when an
          // existing line had other values.
          g.setNumber(row, kQuantity, 1);
          g.setNumber(row, kPrice, NzNum(rs.value(0, 2)));
          refreshSubtotal(row);
        } else if (col == kName) {
          // A name that names no product does not rename a stored component: the line keeps the name of the
          // product its code names. A line without a known code keeps what was typed (a component to add).
          if (const QString known = GetProductName(g.text(row, kCode)); !known.isEmpty()) g.setText(row, kName, known);
        }
        g.startLine(row);
        return {row, col + 1};
      }
      if (col == kQuantity || col == kPrice) {
        g.reformat(row, col);
        refreshSubtotal(row);
        return col == kQuantity ? GridCursor{row, kPrice} : nextLine(g, row);
      }
      return {row, col};
    }
    case GridId::Suppliers: {
      using namespace suppliercol;
      if (col == kCode || col == kName) {
        const db::Recordset rs = master.query(
            QStringLiteral("SELECT 編號, 名稱 FROM 廠商 WHERE ") +
                (col == kCode ? QStringLiteral("編號") : QStringLiteral("名稱")) + QStringLiteral(" = ? LIMIT 1"),
            {g.text(row, col)});
        // Result column 0 is the code and 1 the name. An unknown vendor changes neither cell, so a
        // vendor with no record can be typed.
        if (!rs.isEmpty()) g.setText(row, col == kCode ? kName : kCode, NzStr(rs.value(0, col == kCode ? 1 : 0)));
        g.startLine(row);
        return {row, col + 1};
      }
      if (col == kKind) return {row, kQuantity};
      if (col == kQuantity || col == kPrice) {
        g.reformat(row, col);
        return col == kQuantity ? GridCursor{row, kPrice} : nextLine(g, row);
      }
      return {row, col};
    }
    case GridId::Routing: {
      using namespace routingcol;
      if (col == kProcess) {
        g.startLine(row);
        return {row, kQuantity};
      }
      if (col == kQuantity || col == kPrice) {
        g.reformat(row, col);
        return {row, col + 1};
      }
      if (col == kStock) return nextLine(g, row);
      return {row, col};
    }
    case GridId::Details: {
      if (row == g.lastRow()) g.startLine(row);
      return {row, col};
    }
    case GridId::Variants: {
      using namespace variantcol;
      if (col == kSpec) {
        g.startLine(row);
        // A row with stock keeps its own cost and price when its 規格 is edited; one with stock 0
        // takes 合計成本 and 售價 as productField gives them.
        if (g.value(row, kStock) == 0 && productField) {
          g.setNumber(row, kCost, text::readNumber(productField(QStringLiteral("合計成本"))));
          g.setNumber(row, kPrice, text::readNumber(productField(QStringLiteral("售價"))));
        }
        return {row, kStock};
      }
      if (col >= kStock && col <= kPrice) {
        g.reformat(row, col);
        return col == kPrice ? nextLine(g, row) : GridCursor{row, col + 1};
      }
      return {row, col};
    }
  }
  return {row, col};
}

}  // namespace ganu::product
