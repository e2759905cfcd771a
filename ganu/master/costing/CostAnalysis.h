#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/core/BomExplosion.h"

// The product cost analysis apart from its window: one product's composition tree (the bill-of-materials
// explosion of that product, read afresh for it, never what another explosion left in 產品分析) in tree order,
// with each row's quantity and unit price as stored and as the user edits them, the routing's step price of every
// process item, the suppliers and the remark; the row subtotals and the cost total; and the store of one edited
// component row back into its bill-of-materials line.
//
// Every row's subtotal is its quantity x unit price, computed from the values (never from the rounded texts a
// grid shows) and kept current through every edit. The cost total that is handed over as the product's processing
// cost sums the component rows only: the analysed product's own row shows its current processing cost as its unit
// price, so counting it would add the old processing cost to the new one at every hand-over; handing the total
// over and analysing again gives the same total.

namespace ganu::costing {

// The columns of the analysis grid. Both analyses begin with the tree position, the item, its class, its stock,
// its quantity and its unit price. The process costs follow with one column per process item from ColFirstStep
// and the subtotal last; the materials with the subtotal, the supplier, the remark and every supplier (hidden).
namespace costcol {
enum Col {
  ColPath, ColItem, ColClass, ColStock, ColQty, ColPrice,
  ColFirstStep, ColMaterialSubtotal = ColFirstStep, ColSupplier, ColRemark, ColAllSuppliers, ColMaterialCount
};
}  // namespace costcol

struct AnalysisLine {
  AnalysisRow row;      // as the explosion gives it: code, name, A3 to A9, level, path, bill line 項次
  int parent = -1;      // the line of the parent product (-1 on the analysed product's row)
  double quantity = 0;  // 組量: the stored A9, then as edited
  double price = 0;     // 單價: the stored A4, then as edited
  // The product the row shows: the stored component until a pick replaces it.
  QString code;
  QString name;
  std::vector<std::optional<double>> steps;  // per process item: the step price, none when not on the routing
  QString supplier;                          // short name of the first supplier
  QString allSuppliers;                      // every supplier's short name, each followed by "|"
  QString remark;                            // the product's 備註
  bool isRoot() const { return parent < 0; }
};

class CostAnalysis {
 public:
  CostAnalysis() = default;

  // The tree of `productCode` in tree order (the product, then every component directly followed by its own
  // components, the siblings of one parent in 項次 order). Step prices for `processNames` (the first routing step
  // of that name); suppliers and remark when `withSuppliers`.
  static CostAnalysis load(const QString& productCode, const QStringList& processNames, bool withSuppliers);

  const std::vector<AnalysisLine>& lines() const { return lines_; }
  std::vector<AnalysisLine>& lines() { return lines_; }
  const QStringList& processNames() const { return processNames_; }
  bool empty() const { return lines_.empty(); }

  // Quantity x unit price of a row, the analysed product's own row included.
  double subtotal(int line) const;
  // The sum of the component rows' subtotals: what is handed over as the processing cost.
  double total() const;
  // Whether no row has a step of process item k.
  bool stepUnused(int k) const;

 private:
  std::vector<AnalysisLine> lines_;
  QStringList processNames_;
};

// The tree text of column 1: on a component row (level 2 and deeper) level - 2 full-width spaces and the mark
// "└ "; then code, a full-width space and name.
QString treePrefix(int level);
QString itemText(int level, const QString& code, const QString& name);
// The part of an item text after its tree mark; the whole text when it has none.
QString afterTreeMark(const QString& text);
bool hasTreeMark(const QString& text);
// Code and name of "code　name": the text up to the first full-width space and the rest after it.
std::pair<QString, QString> splitItem(const QString& text);

// The edit of one bill-of-materials line: the line as read (its parent's code, its 項次, its component and the
// values the analysis showed), and what it is to hold.
struct ComponentEdit {
  QString parentCode;
  int lineNo = 0;
  QString readComponent;
  QString readName;
  double readQuantity = 0;
  double readPrice = 0;
  QString component;
  QString componentName;
  double quantity = 0;
  double price = 0;
};
// Writes the edit into that one line, in one run on the product file: only the columns the edit changes, and only
// while the line still holds that 項次 and component and, in the changed columns, what was read. False when no
// such line is left (another workstation changed the bill meanwhile): nothing is written then. A change of other
// columns meanwhile is kept.
bool storeComponent(const ComponentEdit& edit);

}  // namespace ganu::costing
