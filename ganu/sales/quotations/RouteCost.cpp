/*
 * Reads a product's figures and its process route, computes the costs and writes the result back
 * to the product master. The figures from readProductFigures are also the key to a later
 * write-back: they decide between insert and update, and the update compares them with the stored
 * row. Product and route are written in one save run, so they change together or not at all.
 */
#include "ganu/sales/quotations/RouteCost.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Error.h"

namespace ganu::sales::quotations {

namespace {

constexpr int kProductFunction = 17;

// A cost column read as a number: Null is no number, as the calculator has always refused it.
double costValue(const db::Recordset& rows, const char* column) {
  const QVariant v = rows.value(0, QString::fromUtf8(column));
  if (v.isNull()) throw RuntimeError(94, QStringLiteral("Null 的使用無效"));
  return v.toDouble();
}

// A plain insert that never replaces: a code stored in the meantime makes it fail.
void insertProduct(SaveRun& run, const WriteBack& w) {
  insertRow(run, run.table(&Session::gConnMaster, QStringLiteral("產品")),
            {{QStringLiteral("編號"), w.code},
             {QStringLiteral("名稱"), w.name},
             {QStringLiteral("加工成本"), w.processingCost},
             {QStringLiteral("合計成本"), w.totalCost},
             {QStringLiteral("售價"), w.price}});
}

// Only the four columns, and only while they hold what was read: another workstation's change is not overwritten.
void updateProduct(SaveRun& run, const ProductFigures& read, const WriteBack& w) {
  // readProductFigures turns a Null name into empty text, so the condition folds Null the same
  // way; otherwise an untouched product with a Null name would look changed.
  const int changed = run.execute(
      QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, QStringLiteral("產品")) +
          QStringLiteral(" SET 名稱 = ?, 加工成本 = ?, 合計成本 = ?, 售價 = ? WHERE 編號 = ? AND IFNULL(名稱, '') = ? "
                         "AND 加工成本 IS ? AND 合計成本 IS ? AND 售價 IS ?"),
      {w.name, w.processingCost, w.totalCost, w.price, w.code, read.name, read.processingCost, read.totalCost,
       read.price});
  // No row matched: the product was deleted, or one of the compared columns differs. Throwing
  // inside the run also keeps the route from being replaced.
  if (changed == 0)
    throw db::Error(db::ErrRowChanged, QStringLiteral("產品 ") + w.code + QStringLiteral(" 已被其他使用者變更或刪除"));
}

void replaceRoute(SaveRun& run, const WriteBack& w) {
  const QString route = run.table(&Session::gConnMaster, QStringLiteral("產品加工流程"));
  // All old rows go first, including those naming no process item; if no step is ticked the
  // product ends up without a route.
  run.execute(QStringLiteral("DELETE FROM ") + route + QStringLiteral(" WHERE 編號 = ?"), {w.code});
  int lineNo = 0;
  std::vector<NamedValues> rows;
  for (const RouteStep& step : w.steps) {
    if (!step.ticked) continue;
    rows.push_back({{QStringLiteral("編號"), w.code},
               {QStringLiteral("加工流程"), step.name},
               {QStringLiteral("數量"), step.quantity},
               {QStringLiteral("價格"), step.price},
               {QStringLiteral("產源"), step.source},
               {QStringLiteral("廠商"), step.supplier},
               {QStringLiteral("備註"), step.note},
               {QStringLiteral("項次"), ++lineNo}});
  }
  insertRows(run, route, rows);
}

}  // namespace

ProductFigures readProductFigures(const QString& code) {
  const db::Recordset rows = openConnection(&Session::gConnMaster)
                                 .query(QStringLiteral("SELECT 編號, 名稱, 加工成本, 合計成本, 售價 FROM 產品 WHERE 編號 = ?"),
                                        {code});
  ProductFigures f;
  // An unknown code is no error: exists stays false and the figures stay 0.
  if (rows.rowCount() == 0) return f;
  f.exists = true;
  f.name = NzStr(rows.value(0, QStringLiteral("名稱")));
  f.processingCost = costValue(rows, "加工成本");
  f.totalCost = costValue(rows, "合計成本");
  f.price = costValue(rows, "售價");
  return f;
}

// The steps come from the production database and the route from the master file, so the two are
// matched by process name here and not by a join.
std::vector<RouteStep> readRoute(const QString& code, bool knownProduct) {
  const db::Recordset items =
      openConnection(&Session::gConnProd).query(QStringLiteral("SELECT 編號, 名稱 FROM 加工項目 ORDER BY 編號"));
  std::vector<RouteStep> steps;
  for (int i = 0; i < items.rowCount(); ++i) {
    RouteStep step;
    step.name = NzStr(items.value(i, QStringLiteral("名稱")));
    steps.push_back(step);
  }
  if (!knownProduct) return steps;
  db::Statement route = openConnection(&Session::gConnMaster)
                            .prepare(QStringLiteral("SELECT 數量, 價格, 產源, 廠商, 備註 FROM 產品加工流程 "
                                                    "WHERE 編號 = ? AND 加工流程 = ? ORDER BY 項次, rowid"));
  for (RouteStep& step : steps) {
    // One prepared statement serves all steps; it has to be reset before new values are bound.
    route.reset();
    route.bind(1, code);
    route.bind(2, step.name);
    // Only the first row is taken, the one with the lowest 項次. A step without a row stays unticked
    // with zero figures.
    if (!route.step()) continue;
    step.ticked = true;
    step.quantity = route.isNull(0) ? 0 : route.real(0);
    step.price = route.isNull(1) ? 0 : route.real(1);
    step.source = route.text(2);
    step.supplier = route.text(3);
    step.note = route.text(4);
  }
  return steps;
}

// Two steps of 2 x 10 and 1 x 5, for a quantity of 100 at a rate of 6, give 25 per unit, 2500 for
// the quantity and a price of 26.5. The rate is a percentage added to the cost.
RouteCosts routeCosts(const std::vector<RouteStep>& steps, double quantity, double profitRate) {
  RouteCosts c;
  for (const RouteStep& step : steps) {
    c.perUnit += step.quantity * step.price;
    c.forQuantity += quantity * step.quantity * step.price;
  }
  c.price = c.perUnit + c.perUnit * profitRate / 100;
  return c;
}

ProductFigures writeBackProduct(const ProductFigures& read, const WriteBack& values) {
  inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
    if (read.exists) updateProduct(run, read, values);
    else insertProduct(run, values);
    if (values.withRoute) replaceRoute(run, values);
  });
  // The values follow the member order of ProductFigures, where the price comes before the two
  // costs. exists is true from here on, so a write-back after an insert becomes an update.
  return {true, values.name, values.price, values.processingCost, values.totalCost};
}

// The edit right is required for a new product too; the add right is asked for only once the edit
// right is granted.
bool mayWriteBackProduct(bool newProduct) {
  WindowRights rights(kProductFunction, QStringLiteral("產品"));
  rights.open(0);
  if (rights.checkButton(QStringLiteral("mButton2")) != 1) return false;
  return !newProduct || rights.checkButton(QStringLiteral("mButton1")) == 1;
}

}  // namespace ganu::sales::quotations
