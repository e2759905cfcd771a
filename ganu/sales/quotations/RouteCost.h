#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The processing cost of a quoted product by its process route: every process item of the company as a step,
// the steps of the product's route (產品加工流程) ticked and filled, the cost per unit and of the quoted quantity,
// the price with a profit rate, and the write-back of cost, price and route into the product master.

namespace ganu::sales::quotations {

// One process item as a step of the route.
struct RouteStep {
  bool ticked = false;  // the step belongs to the product's route
  QString name;         // 加工項目.名稱
  double quantity = 0;  // per unit of product
  double price = 0;
  QString source;       // 產源: 自製, 委外 or 外購
  QString supplier;     // 廠商 (short name)
  QString note;
};

// The product's figures as read, or as the last write-back left them.
struct ProductFigures {
  bool exists = false;  // false: the code names no product (a new product)
  QString name;
  double price = 0;           // 售價
  double processingCost = 0;  // 加工成本
  double totalCost = 0;       // 合計成本
};

// The costs of a route: C per unit (quantity x price over every step, ticked or not), T = C x the quoted quantity,
// and the price P = C + C x profit rate / 100.
struct RouteCosts {
  double perUnit = 0;
  double forQuantity = 0;
  double price = 0;
};

// The product of `code` as 產品 holds it. A cost column that holds Null cannot be read as a number: RuntimeError 94.
ProductFigures readProductFigures(const QString& code);
// The process items in 編號 order as unticked steps; for a known product, the steps of its route ticked and filled
// from the first route row of that step's name. Route rows naming no process item are not shown.
std::vector<RouteStep> readRoute(const QString& code, bool knownProduct);
RouteCosts routeCosts(const std::vector<RouteStep>& steps, double quantity, double profitRate);

// What a write-back stores.
struct WriteBack {
  QString code;
  QString name;
  double processingCost = 0;
  double totalCost = 0;
  double price = 0;
  bool withRoute = false;  // the route replaced by the ticked steps, numbered 1, 2, 3 ... in step order
  std::vector<RouteStep> steps;
};

// Writes the product and, when asked, its route in one run on the master file. `read` is what the window read:
// a product it did not find is inserted (another workstation adding it meanwhile makes the duplicate error); a
// found one is updated in 名稱, 加工成本, 合計成本 and 售價 alone, and only while those still hold what was read,
// else the row-changed error. Any failure writes nothing. Returns the figures as written, the `read` of the next
// write-back.
ProductFigures writeBackProduct(const ProductFigures& read, const WriteBack& values);

// Whether the user may write the product back: the product function's edit right, and its add right for a product
// not yet stored (refused with the rights message).
bool mayWriteBackProduct(bool newProduct);

}  // namespace ganu::sales::quotations
