#pragma once
#include <QString>
#include <vector>

#include "ganu/core/BomExplosion.h"

// The lines of a manufacturing order or an assembly note generated from a product's bill of materials: the
// product line first, then every component below it in tree order (each row directly followed by its own
// subtree), each with its own code, level and path code, so that nothing later has to read them back out of the
// item text.

namespace ganu::production {

// The item text of a line: code, a full-width space and name; a component of level L (2 = a direct component)
// starts with L - 2 full-width spaces and the branch mark "└ ".
QString itemText(int level, const QString& code, const QString& name);
// The code an item text names: after the indentation and branch mark, the text up to the full-width space before
// the name; a text without one (typed by hand as "└ Y01 螺柱") ends the code at its first blank. Used for lines
// typed by hand, which carry no code of their own.
QString codeFromItemText(const QString& text);
// The level an item text shows: 1 without a branch mark, else the mark's position (1-based) + 1.
int levelFromItemText(const QString& text);

// Explodes `productCode` (`productName`, `quantity` units) down to gPrtLevel levels, with each component's
// processing cost, extended quantity, unit, class and sourcing text; rebuilds 產品分析 from the tree and returns
// the rows in tree order: the product row, then its components depth first. A header product missing from 產品
// gets empty unit, class and sourcing text; a component missing from 產品, or a level limit outside 1 to 9, fails
// (nothing is written to 產品分析 then). An empty product code gives no rows and an empty 產品分析.
std::vector<AnalysisRow> explodeProductTree(const QString& productCode, const QString& productName, double quantity);

// The rows of `levels` (level lists as the explosion leaves them, the roots in levels[0]) under the root `root`,
// in tree order: the root, then every row whose path code begins with the root's, sorted by path code.
std::vector<AnalysisRow> treeOf(const std::vector<std::vector<AnalysisRow>>& levels, const AnalysisRow& root);

}  // namespace ganu::production
