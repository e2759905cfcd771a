#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"

// The trade history of one product (or of every product) over a period: every line of the delivery notes, goods
// receipts, sales returns and purchase returns dated in it, staged in the workstation's own 交易歷史 (emptied
// first, written in one transaction) and read back three ways: sales and purchases together, sales only,
// purchases only, each with a running amount, a subtotal after each run of one party's lines and a signed
// quantity total.
//
// The party filter belongs to the side it was picked on: a customer narrows the deliveries and sales returns to
// that customer and leaves the supplier documents out, a supplier the other way round, so that a supplier who
// happens to carry the customer's code never joins the customer's history.

namespace ganu::analysis {

enum class PartySide { None, Customer, Supplier };

struct HistoryQuery {
  qint32 from = 0, to = 0;  // date numbers, both included
  QString product;          // 品號; empty: every product
  QString party;            // 廠商編號; empty: every party
  PartySide side = PartySide::None;
};

// The signed quantity totals of one query: sales (deliveries less sales returns), purchases (receipts less
// purchase returns) and the outflow (sales less purchases).
struct HistoryTotals {
  double netSales = 0;
  double netPurchases = 0;
  double netOutflow = 0;
};

// The tabs: 0 together, 1 sales, 2 purchases.
enum HistoryTab { CombinedTab = 0, SalesTab = 1, PurchasesTab = 2 };

// Rebuilds 交易歷史 from the documents: one row per matched line, numbered 1, 2, 3 ... in the order deliveries,
// receipts, sales returns, purchase returns, each kind by party code and newest date first.
HistoryTotals stageProductHistory(const HistoryQuery& query, RunProgress* progress = nullptr);

// The rows of one tab as the grid shows them (grid columns 0 to 7, header row not included): line rows, a
// subtotal row "//合計//" after each run of one party, and the final row "數量合計：" with `quantityTotal`;
// read from 交易歷史 by date (the staging order between lines of one date).
std::vector<QStringList> historyTabRows(HistoryTab tab, double quantityTotal);

// The running total of a tab subtracts a line's amount when its marked number says so: on the combined tab
// receipts and sales returns, on the sales tab sales returns, on the purchases tab purchase returns.
bool subtractsOnTab(HistoryTab tab, const QString& markedNumber);

}  // namespace ganu::analysis
