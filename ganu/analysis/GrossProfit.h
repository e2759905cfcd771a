#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"

// The gross profit of a period by customer or by salesperson: per group the net quantity, the net sales (delivery
// notes less sales returns, amounts of the headers before or with tax), the cost of the goods (net quantity of
// each product times its total cost 合計成本 at the time of the run), the margin and its share of the total
// margin, then a totals row.
//
// A group is one customer code (or one salesperson): every note and return of that code counts once, under the
// name written on its latest document of the period, and a code with returns but no delivery in the period still
// shows, with its returns. A salesperson left empty and one never written form the one group without a name.
// When the margins add up to 0 no share can be worked out, and none is shown.

namespace ganu::analysis {

struct GrossProfitQuery {
  qint32 from = 0, to = 0;
  bool bySalesperson = false;
  QString customer;     // 廠商編號 filter when grouping by customer; empty: every customer
  QString salesperson;  // 業務員 filter when grouping by salesperson; empty: everybody
  bool withTax = false;  // 總計 instead of 合計
};

struct GrossProfitGroup {
  QString key;   // 廠商編號, or the salesperson
  QString name;  // the customer's name on its latest document, or the salesperson
  double quantity = 0;
  double sales = 0;
  double cost = 0;
};

// The groups in ascending order of their keys.
std::vector<GrossProfitGroup> grossProfitGroups(const GrossProfitQuery& query, RunProgress* progress = nullptr);

// The rows of the result grid (columns 0 to 6, header row not included): one per group, then "//合計//". The
// margin is the shown sales less the shown cost, the totals add up the shown figures, as the users add them up.
std::vector<QStringList> grossProfitRows(const std::vector<GrossProfitGroup>& groups);

}  // namespace ganu::analysis
