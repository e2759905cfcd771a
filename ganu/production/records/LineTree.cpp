/*
 * Formats item texts, reads code and level back out of them, and explodes a product into a flat
 * list of rows. explodeProductTree builds the root row, lets the bom functions fill the levels
 * below it, stores the analysis and hands the levels to treeOf for flattening. The three item text
 * functions depend on the same branch mark and full-width space, so a change of layout in one must
 * be made in the others.
 */
#include "ganu/production/records/LineTree.h"

#include <algorithm>

#include "ganu/core/Session.h"

namespace ganu::production {

namespace {
const QChar kWideSpace(0x3000);
const QChar kBranch(0x2514);
}  // namespace

QString itemText(int level, const QString& code, const QString& name) {
  const QString item = code + kWideSpace + name;
  if (level <= 1) return item;
  // Level 3 gives one full-width space, the mark, a blank and the item; levelFromItemText then
  // finds the mark at index 1 and returns 3.
  return QString(level - 2, kWideSpace) + kBranch + QLatin1Char(' ') + item;
}

QString codeFromItemText(const QString& text) {
  // Indentation and branch mark come before the code, a blank after the mark.
  const qsizetype branch = text.indexOf(kBranch);
  qsizetype start = branch < 0 ? 0 : branch + 1;
  while (start < text.size() && text.at(start) == QLatin1Char(' ')) ++start;
  const QString rest = text.mid(start);
  // The code ends at the full-width space before the name; a text typed without one ends it at the first blank,
  // as a code is typed.
  const qsizetype wide = rest.indexOf(kWideSpace);
  // Tested before the blank, so a code that contains blanks itself stays whole when a full-width
  // space follows it.
  if (wide >= 0) return rest.left(wide).trimmed();
  const qsizetype blank = rest.indexOf(QLatin1Char(' '));
  return blank < 0 ? rest.trimmed() : rest.left(blank);
}

int levelFromItemText(const QString& text) {
  const int branch = text.indexOf(kBranch);
  return branch < 0 ? 1 : branch + 2;
}

std::vector<AnalysisRow> treeOf(const std::vector<std::vector<AnalysisRow>>& levels, const AnalysisRow& root) {
  std::vector<AnalysisRow> below;
  for (size_t l = 1; l < levels.size(); ++l)
    for (const AnalysisRow& row : levels[l])
      if (row.path.startsWith(root.path)) below.push_back(row);
  // A path sorts before longer paths that begin with it: 101102, 101101101, 101101 become 101101,
  // 101101101, 101102, so a parent precedes its subtree.
  std::stable_sort(below.begin(), below.end(), [](const AnalysisRow& a, const AnalysisRow& b) { return a.path < b.path; });
  below.insert(below.begin(), root);
  return below;
}

std::vector<AnalysisRow> explodeProductTree(const QString& productCode, const QString& productName, double quantity) {
  const int levelCount = bom::levelLimit();
  std::vector<std::vector<AnalysisRow>> levels(static_cast<size_t>(levelCount));
  if (!productCode.isEmpty()) {
    AnalysisRow root;
    root.nu = 1;
    root.code = productCode;
    root.name = productName;
    root.a3 = quantity;
    root.a4 = quantity;
    root.path = QStringLiteral("101");
    root.level = 1;
    root.perParent = 1;
    const db::Recordset product =
        openConnection(&Session::gConnMaster)
            .query(QStringLiteral("SELECT 類別, 單位, 外購, 自製, 委外加工 FROM 產品 WHERE 編號 = ?"), {productCode});
    if (product.rowCount() > 0) {
      root.productClass = product.value(0, 0).toString();
      root.unit = product.value(0, 1).toString();
      root.orderText = bom::sourcingText(product.value(0, 2).toLongLong() != 0, product.value(0, 3).toLongLong() != 0,
                                         product.value(0, 4).toLongLong() != 0);
    }
    levels[0].push_back(root);
    bom::Expansion how;
    how.workOrder = true;
    bom::expandLevels(levels, how);
  }
  // Stands outside the block above so that an empty product code also rewrites 產品分析, and after
  // expandLevels so that a failed expansion leaves the table as it was.
  bom::writeAnalysis(levels, levelCount);
  if (levels[0].empty()) return {};
  return treeOf(levels, levels[0].front());
}

}  // namespace ganu::production
