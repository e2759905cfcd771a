#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ganu/core/LineSource.h"

// The bill-of-materials explosion: a product, or the lines of a document, turned into the full tree of its
// components down to gPrtLevel levels, laid out one row per node in the scratch table 產品分析 (GanuTmp).
//
// 產品分析 holds Nu and A1 to A11, in this order:
//   Nu  row number from 1 in write order          A1  code            A2  name
//   A3, A4, A5  three values (below)               A6  path code       A7  level (1 = root)
//   A8  class (類別)                               A9  quantity per parent (1 on a root)
//   A10 unit of a document line (roots only)       A11 manufacturing-order text of a customer-order line
// The composition-and-cost explosion writes processing cost, price and stock into A3 to A5; the shortage
// analysis (ShortageAnalysis.h) writes stock, required quantity and shortage.
//
// The tree is built breadth first, a level at a time: every level's rows follow all rows of the level above, in
// the order their parents were taken, the components of one parent in 項次 order. Nothing is merged: a component
// used twice gets two rows. Nothing guards against a product that contains itself: the level limit stops it.
// A component missing from 產品 still gets its row and is still expanded.
//
// Path code: a root is "1" and its row number in two digits ("101"); a row below is its parent's path code, its
// own level as one digit and a counter in two digits that runs over the whole level, not per parent (from the
// 100th root or the 100th row of a level three digits). Sorting one root's rows by path code lists its tree
// depth first; the rows of a root are those whose path code begins with the root's.

namespace ganu {

class SaveRun;

// One row of 產品分析.
struct AnalysisRow {
  int nu = 0;
  QString code;          // A1
  QString name;          // A2
  double a3 = 0;         // processing cost | stock
  double a4 = 0;         // price | required quantity
  double a5 = 0;         // stock | shortage
  QString path;          // A6
  int level = 1;         // A7
  QString productClass;  // A8
  double perParent = 1;  // A9
  QString unit;          // A10
  QString orderText;     // A11
  // 項次 of the bill-of-materials line a component row came from (not written to 產品分析); 0 on a root.
  int lineNo = 0;
};

// The product-composition analysis window, which lives with the cost analyses above the common services. The
// main program registers the real window; tests register a scripted one.
class CompositionWindow {
 public:
  virtual ~CompositionWindow() = default;
  // Shows the window modeless (a window already open stays open) over the rows of 產品分析. `startKind` 1: the
  // analysis of `productCode` / `productName`; 0: the window with empty boxes.
  virtual void show(int startKind, const QString& productCode, const QString& productName) = 0;
};

// The registered window; null when none is registered (nothing is shown).
std::shared_ptr<CompositionWindow> compositionWindow();
// Registers the window; returns the one registered before.
std::shared_ptr<CompositionWindow> setCompositionWindow(std::shared_ptr<CompositionWindow> window);

class CompositionWindowScope {
 public:
  explicit CompositionWindowScope(std::shared_ptr<CompositionWindow> w) : previous_(setCompositionWindow(std::move(w))) {}
  ~CompositionWindowScope() { setCompositionWindow(std::move(previous_)); }
  CompositionWindowScope(const CompositionWindowScope&) = delete;
  CompositionWindowScope& operator=(const CompositionWindowScope&) = delete;

 private:
  std::shared_ptr<CompositionWindow> previous_;
};

// Rebuilds 產品分析 for one product (composition and cost: A3 processing cost 加工成本, A4 the bill line's 價格 and
// on the root the processing cost, A5 stock; class "遺失" for a component missing from 產品) and opens the
// composition window. startKind 1 asks for the analysis of that product: a code that is not in 產品, or a
// product without a name, gives "找不到產品 <code>，無法分析組成及加工流程！" and changes nothing. startKind 0
// analyses the code as given (an empty code gives one empty root row) and opens the window with empty boxes.
// Errors (database, a level count outside 1 to 9) are shown as "number description" titled "錯誤"; the table
// then keeps its previous content and the window is not opened.
void ExplodeBom(const QString& productCode, const QString& productName, int startKind);

// Writes each line's unit price into 產品 as the total cost 合計成本 (target 0) or the selling price 售價 (any
// other target). Lines without a code are skipped; a code that names no product changes nothing; of several
// lines with one code the last one's price stays. The first form is part of the caller's save run (it must hold
// the master-data file); the second writes all lines or none and shows an error as "number description" titled
// "錯誤".
void WriteBackCostOrPrice(SaveRun& run, const LineSource& lines, int target);
void WriteBackCostOrPrice(const LineSource& lines, int target);

namespace bom {

// The class (類別) of each of `codes` found in 產品, by the code as given; codes not in 產品 are absent.
std::unordered_map<QString, QString> productClasses(const std::vector<QString>& codes);

// The level limit gPrtLevel; a value outside 1 to 9 raises RuntimeError 9.
int levelLimit();

// The sourcing text of a product's three yes/no columns: "外購", "自製", "委外加工" for each one set, joined by the
// full-width "；"; empty when none is set.
QString sourcingText(bool boughtIn, bool madeInHouse, bool processedOutside);

// How one explosion fills its rows.
struct Expansion {
  bool shortage = false;   // false: composition and cost; true: shortage analysis
  // Manufacturing-order lines (takes precedence over `shortage`): A3 the component's processing cost, A4 the
  // quantity the root needs (the parent's A4 times 組成量), A5 0, the component's class, its unit (A10) and its
  // sourcing text (A11). A component missing from 產品 fails the explosion (RuntimeError 3021).
  bool workOrder = false;
  bool receiving = false;  // shortage analysis of incoming stock: components are never short
  // Shortage analysis: stock not yet written that a component's stock is to include (the give-back of the
  // document being edited); none: 產品 as stored.
  std::function<double(const QString& code)> pendingStock;
};

// Expands the roots in levels[0] level by level into levels[1] .. levels[size-1]; the roots carry their row
// numbers 1..n, path codes and values. Reads 產品組成件 and 產品 through gConnMaster.
void expandLevels(std::vector<std::vector<AnalysisRow>>& levels, const Expansion& how);

// Replaces every row of 產品分析 by the rows of levels[0] .. levels[upTo-1], each level in order, numbering Nu
// from 1 in write order; all rows or none. Returns the rows written.
int writeAnalysis(std::vector<std::vector<AnalysisRow>>& levels, int upTo);

// The composition-and-cost tree of one product as ExplodeBom writes it (A3 processing cost, A4 the bill line's
// 價格 and on the root the processing cost, A5 stock, "遺失" for a component missing from 產品), numbered in Nu
// order, without touching 產品分析: a window that shows one product's analysis reads it from here, whatever other
// explosions have left in the scratch table since. A code not in 產品 gives a root with empty name and zero values.
std::vector<AnalysisRow> compositionTree(const QString& productCode);

// The rows of 產品分析 in Nu order. When the table still holds what writeAnalysis last wrote (nothing has changed
// the scratch file since, through this connection or another), those rows are returned without reading them back.
std::vector<AnalysisRow> readAnalysis();
// The rows of 產品分析 in Nu order, read from the table.
std::vector<AnalysisRow> readAnalysisTable();

// A counter of a path code: at least two digits.
QString pathNumber(int n);

}  // namespace bom

}  // namespace ganu
