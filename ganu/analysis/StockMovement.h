#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"

// The movement of the products of one category over a period: the stock at its start, four kinds of movement in
// it (materials: receipts, purchase returns, requisitions, stock-ins; traded products: receipts, purchase returns,
// deliveries, sales returns), the stock at its end and the current stock, and the period's other movements.
//
// The stock figures are worked back from the current stock through every document that moved it, as it moved
// it: the end stock is the current stock less everything posted with a date after the period (future-dated
// documents too), the start stock the end stock less everything posted within it. Every kind that posts stock
// counts: deliveries, receipts and their returns, requisitions, stock-ins, material sent out with outsourced jobs,
// outsourced receipts, assembly and disassembly notes and posted stock counts (by their adjustment); deliveries and
// receipts that posted their components count by the components recorded, under their own kind. The four columns
// show what their kinds moved, and the movements of every kind the report does not list are shown together as
// the other movement, so that every row adds up: start + receipts - purchase returns - column 5 + column 6 (with
// the materials' requisitions and the products' deliveries in column 5) + other = end.

namespace ganu::analysis {

struct MovementQuery {
  bool materials = true;  // else traded products
  QString category;       // 產品.類別
  qint32 from = 0, to = 0;
};

struct MovementRow {
  QString code, name;
  double start = 0, end = 0, current = 0;
  double columns[4] = {0, 0, 0, 0};  // grid columns 3 to 6, each as its kind shows it (a return as taken out)
  double other = 0;                  // grid column 10: the net of the kinds without a column of their own
};

std::vector<MovementRow> stockMovement(const MovementQuery& query, RunProgress* progress = nullptr);

// Grid texts, columns 0 to 10, the figures in the quantity pattern; the start stock is the end stock less the
// movements as shown, so that the row adds up as it reads.
QStringList movementCells(const MovementRow& row);

// Every posted movement of a date range (?1, ?2) by product code and document kind: on the trade file, the
// subsidiary-documents file and the additional-documents file. Exposed for the benchmark, which runs the same
// statements by hand.
QStringList ledgerStatements();

}  // namespace ganu::analysis
