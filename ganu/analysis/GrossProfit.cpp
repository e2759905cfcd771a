/*
 * Nets deliveries against returns per customer or salesperson and turns the groups into grid rows.
 * grossProfitGroups reads the period twice into one map: first the header amounts and names, then
 * the line quantities with their costs. The passes are separate because a header joined to its
 * lines would count its amount once per line. grossProfitRows then works from the formatted
 * figures and needs no database.
 */
#include "ganu/analysis/GrossProfit.h"

#include <QHash>
#include <map>

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/CodeKey.h"

namespace ganu::analysis {

namespace {

// The group key of a header row.
QString keyColumn(const GrossProfitQuery& q) {
  return q.bySalesperson ? QStringLiteral("IFNULL(h.業務員, '')") : QStringLiteral("h.廠商編號");
}

// The tests here have to match those in bindPeriod: place ?3 is in the statement exactly when a
// value is bound to it.
QString filterText(const GrossProfitQuery& q) {
  if (q.bySalesperson && !q.salesperson.isEmpty()) return QStringLiteral(" AND IFNULL(h.業務員, '') = ?3");
  if (!q.bySalesperson && !q.customer.isEmpty()) return QStringLiteral(" AND h.廠商編號 = ?3");
  return {};
}

void bindPeriod(db::Statement& st, const GrossProfitQuery& q) {
  st.bind(1, qint64(q.from));
  st.bind(2, qint64(q.to));
  if (q.bySalesperson && !q.salesperson.isEmpty()) st.bind(3, q.salesperson);
  if (!q.bySalesperson && !q.customer.isEmpty()) st.bind(3, q.customer);
}

struct Acc {
  GrossProfitGroup group;
  qint64 nameDate = -1;
};

}  // namespace

std::vector<GrossProfitGroup> grossProfitGroups(const GrossProfitQuery& q, RunProgress* progress) {
  db::Connection& trade = openConnection(&Session::gConnTrade);
  const QString amount = q.withTax ? QStringLiteral("h.總計") : QStringLiteral("h.合計");
  const QString key = keyColumn(q);
  const QString where = QStringLiteral(" WHERE h.日期 BETWEEN ?1 AND ?2") + filterText(q);
  // Ordered by sort key, which gives the output order; codes with equal sort keys fall into one
  // group.
  std::map<QByteArray, Acc> groups;

  // Amounts per group; the name is the one on the group's latest document (SQLite takes the bare column from
  // the row that gives MAX).
  for (const auto& [table, sign] : {std::pair{QStringLiteral("出貨單"), 1.0}, std::pair{QStringLiteral("銷退單"), -1.0}}) {
    db::Statement st = trade.prepare(QStringLiteral("SELECT ") + key + QStringLiteral(", h.廠商名稱, MAX(h.日期), TOTAL(") +
                                     amount + QStringLiteral(") FROM ") + table + QStringLiteral(" h") + where +
                                     QStringLiteral(" GROUP BY 1"));
    bindPeriod(st, q);
    while (st.step()) {
      Acc& acc = groups[text::codeSortKey(st.text(0))];
      if (acc.nameDate < 0) acc.group.key = st.text(0);
      const qint64 date = st.int64(2);
      // Only a later date replaces the name, and deliveries are read first, so on equal dates the
      // delivery's name stays.
      if (!q.bySalesperson && date > acc.nameDate) acc.group.name = st.text(1);
      acc.nameDate = std::max(acc.nameDate, date);
      acc.group.sales += sign * st.real(3);
    }
    stepRun(progress);
  }

  // Quantities per group and product; the cost of each product is read once. The rows come grouped by key, so
  // the group is looked up only when the key changes.
  QHash<QString, double> costs;
  db::Statement cost = openConnection(&Session::gConnMaster).prepare(QStringLiteral("SELECT 合計成本 FROM 產品 WHERE 編號 = ?"));
  // A product missing from the master counts with cost 0, and that 0 is remembered like a found
  // cost.
  const auto costOf = [&](const QString& code) {
    auto it = costs.constFind(code);
    if (it != costs.constEnd()) return *it;
    cost.reset();
    cost.bind(1, code);
    const double value = cost.step() ? cost.real(0) : 0;
    costs.insert(code, value);
    return value;
  };
  for (const auto& [table, sign] : {std::pair{QStringLiteral("出貨單"), 1.0}, std::pair{QStringLiteral("銷退單"), -1.0}}) {
    db::Statement st = trade.prepare(QStringLiteral("SELECT ") + key + QStringLiteral(", l.品號, TOTAL(l.數量) FROM ") + table +
                                     QStringLiteral(" h JOIN ") + table + QStringLiteral("明細 l ON l.編號 = h.編號") + where +
                                     QStringLiteral(" GROUP BY 1, 2"));
    bindPeriod(st, q);
    QString lastKey;
    Acc* acc = nullptr;
    while (st.step()) {
      const QString groupKey = st.text(0);
      // The null test covers the first row: an empty first key equals the initial lastKey and
      // would otherwise leave acc null. The pointer stays valid while groups grows, since a
      // std::map does not move its entries.
      if (!acc || groupKey != lastKey) {
        acc = &groups[text::codeSortKey(groupKey)];
        if (acc->group.key.isEmpty()) acc->group.key = groupKey;
        lastKey = groupKey;
      }
      const double quantity = st.real(2);
      acc->group.quantity += sign * quantity;
      // With a cost of 30, 10 delivered and 2 returned give 300 - 60 = 240.
      acc->group.cost += sign * quantity * costOf(st.text(1));
    }
    stepRun(progress);
  }

  std::vector<GrossProfitGroup> out;
  out.reserve(groups.size());
  for (auto& [order, acc] : groups) {
    if (q.bySalesperson) acc.group.name = acc.group.key;
    out.push_back(std::move(acc.group));
  }
  return out;
}

// Each figure is formatted first and read back for the margin and the totals. If prices show no
// decimals, two sales of 100.4 show as 100 each and total 200, not 201.
std::vector<QStringList> grossProfitRows(const std::vector<GrossProfitGroup>& groups) {
  std::vector<QStringList> rows;
  double quantity = 0, sales = 0, cost = 0, margin = 0;
  for (const GrossProfitGroup& g : groups) {
    const QString salesText = priceText(g.sales), costText = priceText(g.cost);
    const QString marginText = priceText(shownValue(salesText) - shownValue(costText));
    const QString quantityShown = quantityText(g.quantity);
    rows.push_back({QString(), g.name, quantityShown, salesText, costText, marginText, QString()});
    quantity += shownValue(quantityShown);
    sales += shownValue(salesText);
    cost += shownValue(costText);
    margin += shownValue(marginText);
  }
  const QString marginTotal = priceText(margin);
  const double total = shownValue(marginTotal);
  // Shares of the total margin, where there is one to share.
  if (total != 0)
    for (QStringList& row : rows) {
      // Margins of 150 and -50 total 100 and give shares of 150.00 and -50.00; a margin of 0
      // leaves the cell blank. The totals row is added after this loop and so has no share.
      const double m = shownValue(row[5]);
      if (m != 0) row[6] = grid::formatNumber(100 * m / total, QStringLiteral("0.00"));
    }
  rows.push_back({QString(), QStringLiteral("//合計//"), quantityText(quantity), priceText(sales), priceText(cost),
                  marginTotal, QString()});
  return rows;
}

}  // namespace ganu::analysis
