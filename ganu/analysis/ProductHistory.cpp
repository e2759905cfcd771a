/*
 * Copies the matching document lines into the work table 交易歷史 and builds the rows of a history tab
 * from it. stageProductHistory has to run first, as historyTabRows reads whatever the table holds
 * at that moment. The two are tied by the mark put before each document number, 銷, 進, 銷退 or 進退: it
 * selects the lines of a tab and decides through subtractsOnTab whether an amount lowers the
 * running total. The quantity total is not worked out from the table, so the caller passes the one
 * that belongs to the tab.
 */
#include "ganu/analysis/ProductHistory.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

namespace {

struct Kind {
  const char16_t* table;
  const char16_t* mark;
  PartySide side;
  double sales, purchases, outflow;  // the sign of its quantity in each total
};

// The order of the kinds is the order of the work-table rows.
constexpr Kind kKinds[] = {
    {u"出貨單", u"銷", PartySide::Customer, 1, 0, 1},
    {u"進貨單", u"進", PartySide::Supplier, 0, 1, -1},
    {u"銷退單", u"銷退", PartySide::Customer, -1, 0, -1},
    {u"進退單", u"進退", PartySide::Supplier, 0, -1, 1},
};

// The places are numbered so that the party stays ?4 even when no product is given and ?3 is
// absent; the caller binds by the same numbers.
QString kindStatement(const QString& table, bool byProduct, bool byParty) {
  QString sql = QStringLiteral("SELECT h.廠商名稱, h.日期, h.編號, l.數量, l.單位, l.單價, l.小計 FROM ") + table +
                QStringLiteral(" h JOIN ") + table + QStringLiteral("明細 l ON l.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2");
  if (byProduct) sql += QStringLiteral(" AND l.品號 = ?3");
  if (byParty) sql += QStringLiteral(" AND h.廠商編號 = ?4");
  return sql + QStringLiteral(" ORDER BY h.廠商編號, h.日期 DESC");
}

// "5/個": the quantity as plain number text, "/" and the unit, without trailing blanks.
QString quantityWithUnit(double quantity, const QString& unit) {
  QString text = text::numberText(quantity) + QLatin1Char('/') + unit;
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

}  // namespace

bool subtractsOnTab(HistoryTab tab, const QString& marked) {
  switch (tab) {
    case SalesTab: return marked.startsWith(QStringLiteral("銷退"));
    case PurchasesTab: return marked.startsWith(QStringLiteral("進退"));
    case CombinedTab: break;
  }
  // 銷退 also begins with 銷, so it is tested first. Deliveries (銷) and purchase returns (進退) add
  // here, sales returns and receipts (進) subtract, which matches the outflow signs in kKinds.
  return marked.startsWith(QStringLiteral("銷退")) ||
         (!marked.startsWith(QStringLiteral("銷")) && !marked.startsWith(QStringLiteral("進退")));
}

HistoryTotals stageProductHistory(const HistoryQuery& query, RunProgress* progress) {
  db::Connection& trade = openConnection(&Session::gConnTrade);
  HistoryTotals totals;
  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM 交易歷史"));
    // One statement for every line; each value is bound at the place of the staging column it fills.
    enum Staged { kNu = 1, kParty, kDate, kNumber, kQuantityText, kPrice, kAmount, kQuantity };
    db::Statement insert =
        run.prepare(QStringLiteral("INSERT INTO 交易歷史 (Nu, A1, A2, A3, A4, A5, A6, A7) VALUES (?,?,?,?,?,?,?,?)"));
    qint64 nu = 0;
    for (const Kind& kind : kKinds) {
      const bool byParty = !query.party.isEmpty();
      if (byParty && query.side != PartySide::None && query.side != kind.side) {
        stepRun(progress);
        continue;
      }
      const QString table = QString::fromUtf16(kind.table);
      const QString mark = QString::fromUtf16(kind.mark);
      db::Statement read = trade.prepare(kindStatement(table, !query.product.isEmpty(), byParty));
      read.bind(1, qint64(query.from));
      read.bind(2, qint64(query.to));
      if (!query.product.isEmpty()) read.bind(3, query.product);
      if (byParty) read.bind(4, query.party);
      while (read.step()) {
        const double quantity = read.real(3);
        insert.bind(kNu, ++nu);
        insert.bind(kParty, read.text(0));
        insert.bind(kDate, read.int64(1));
        insert.bind(kNumber, mark + read.text(2));
        insert.bind(kQuantityText, quantityWithUnit(quantity, read.text(4)));
        insert.bind(kPrice, read.real(5));
        insert.bind(kAmount, read.real(6));
        // The quantity is kept as a number too, because the text in A4 carries the unit and the
        // subtotals need a figure to add up.
        insert.bind(kQuantity, quantity);
        insert.run();
        insert.reset();
        // 10 delivered, 3 returned by customers and 4 received give net sales 7, net purchases 4
        // and net outflow 3.
        totals.netSales += kind.sales * quantity;
        totals.netPurchases += kind.purchases * quantity;
        totals.netOutflow += kind.outflow * quantity;
        tickRun(progress);
      }
      stepRun(progress);
    }
  });
  return totals;
}

std::vector<QStringList> historyTabRows(HistoryTab tab, double quantityTotal) {
  QString sql = QStringLiteral("SELECT A1, A2, A3, A4, A5, A6, A7 FROM 交易歷史");
  // Only the first character is compared, so 銷 also takes in 銷退, and 進 below also takes in 進退.
  if (tab == SalesTab) sql += QStringLiteral(" WHERE substr(A3, 1, 1) = '銷'");
  if (tab == PurchasesTab) sql += QStringLiteral(" WHERE substr(A3, 1, 1) = '進'");
  sql += QStringLiteral(" ORDER BY CAST(A2 AS INTEGER), Nu");
  db::Statement read = openConnection(&Session::gConnTemp).prepare(sql);

  std::vector<QStringList> rows;
  QString lastParty;
  bool anyLine = false;
  double groupQuantity = 0, groupAmount = 0, running = 0;
  const auto subtotal = [&] {
    rows.push_back({QString(), QStringLiteral("//合計//"), QString(), QString(), quantityText(groupQuantity), QString(),
                    priceText(groupAmount), QString()});
    groupQuantity = groupAmount = 0;
  };
  while (read.step()) {
    const QString party = read.text(0);
    // A run is a stretch of equal party names in date order, so parties A, A, B, A get three
    // subtotals. anyLine prevents a subtotal ahead of the first line.
    if (anyLine && party != lastParty) subtotal();
    const QString marked = read.text(2);
    const QString amount = priceText(read.real(5));
    // The running total adds up the amounts as they are shown, from the previous line's shown total.
    const double shown = shownValue(amount);
    // On the combined tab a delivery of 100, a receipt of 30 and a sales return of 20 show 100, 70
    // and 50.
    running = shownValue(priceText(running + (subtractsOnTab(tab, marked) ? -shown : shown)));
    rows.push_back({QString(), party, LongToDateStr(qint32(read.int64(1))), marked, read.text(3).trimmed(),
                    priceText(read.real(4)), amount, priceText(running)});
    lastParty = party;
    anyLine = true;
    groupAmount += read.real(5);
    groupQuantity += read.real(6);
  }
  // Closes the last run; with no lines at all, only the final row below is returned.
  if (anyLine) subtotal();
  rows.push_back({QString(), QStringLiteral("數量合計："), QString(), QString(), quantityText(quantityTotal), QString(),
                  QString(), QString()});
  return rows;
}

}  // namespace ganu::analysis
