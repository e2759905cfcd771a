#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/analysis/AnalysisRun.h"

// The movement of the products of one category over a period: the stock at its start, four kinds of movement in
// it (materials: receipts, purchase returns, requisitions, stock-ins; traded products: receipts, purchase returns,
// deliveries, sales returns), the stock at its end and the current stock.
//
// The stock figures are worked back from the current stock through every document that moved it, as it moved
// it: the end stock is the current stock less everything posted with a date after the period (future-dated
// documents too), the start stock the end stock less everything posted within it. Every kind that posts stock
// counts, whether the report lists it or not: deliveries, receipts and their returns, requisitions, stock-ins,
// material sent out with outsourced jobs, outsourced receipts, assembly and disassembly notes and posted stock
// counts (by their adjustment); deliveries and receipts that posted their components count by the components
// recorded. The four columns list the report's own kinds, so a row's columns add up to its two stock figures
// only where no other kind moved the product.

namespace ganu::analysis {

struct MovementQuery {
  bool materials = true;  // else traded products
  QString category;       // 產品.類別
  qint32 from = 0, to = 0;
};

struct MovementRow {
  QString code, name;
  double start = 0, end = 0, current = 0;
  double columns[4] = {0, 0, 0, 0};  // grid columns 3 to 6
};

std::vector<MovementRow> stockMovement(const MovementQuery& query, RunProgress* progress = nullptr);

// Grid texts, columns 0 to 9, the figures in the quantity pattern.
QStringList movementCells(const MovementRow& row);

// The period sums of the report's columns 3 to 6 by product code, and every posted movement by product code.
// Exposed for the benchmark, which runs the same statements by hand.
QString columnSumStatement(const QString& table);
QStringList ledgerStatements();  // on the trade file, the subsidiary-documents file, the additional-documents file

}  // namespace ganu::analysis
