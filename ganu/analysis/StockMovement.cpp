#include "ganu/analysis/StockMovement.h"

#include <QHash>

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace ganu::analysis {

namespace {

// The lines of a document kind that moved stock, with a signed quantity; ?1 and ?2 the dates.
QString linesOf(const QString& table, const QString& flag, const QString& sign, const QString& modes = {}) {
  QString sql = QStringLiteral("SELECT l.品號 AS 品號, ") + sign + QStringLiteral("l.數量 AS 量 FROM ") + table +
                QStringLiteral(" h JOIN ") + table + QStringLiteral("明細 l ON l.編號 = h.編號 WHERE h.") + flag +
                QStringLiteral(" <> 0 AND h.日期 BETWEEN ?1 AND ?2");
  if (!modes.isEmpty()) sql += QStringLiteral(" AND IFNULL(h.Ts, 0) IN (") + modes + QLatin1Char(')');
  return sql;
}

// The components a document kind posted in stock modes 1 and 2.
QString componentsOf(const QString& table, const QString& flag, const QString& sign) {
  return QStringLiteral("SELECT c.品號, ") + sign + QStringLiteral("c.數量 FROM ") + table + QStringLiteral(" h JOIN ") +
         table + QStringLiteral("明細組件 c ON c.編號 = h.編號 WHERE h.") + flag +
         QStringLiteral(" <> 0 AND h.日期 BETWEEN ?1 AND ?2 AND h.Ts IN (1, 2)");
}

QString grouped(const QStringList& parts) {
  return QStringLiteral("SELECT 品號, TOTAL(量) FROM (") + parts.join(QStringLiteral(" UNION ALL ")) +
         QStringLiteral(") GROUP BY 品號");
}

using Sums = QHash<QString, double>;  // by the upper-case product code

Sums sumsOf(db::Connection& c, const QString& sql, qint32 from, qint32 to) {
  Sums sums;
  db::Statement st = c.prepare(sql);
  st.bind(1, qint64(from));
  st.bind(2, qint64(to));
  while (st.step()) sums[st.text(0).toUpper()] += st.real(1);
  return sums;
}

void add(Sums& into, const Sums& from) {
  for (auto it = from.begin(); it != from.end(); ++it) into[it.key()] += it.value();
}

// Every posted movement of a date range by product.
Sums ledger(qint32 from, qint32 to, RunProgress* progress) {
  const QStringList statements = ledgerStatements();
  const ConnectionMember files[3] = {&Session::gConnTrade, &Session::gConnSubTrade, &Session::gConnAddDoc};
  Sums all;
  for (int i = 0; i < 3; ++i) {
    add(all, sumsOf(openConnection(files[i]), statements[i], from, to));
    stepRun(progress);
  }
  return all;
}

constexpr qint32 kLastDate = 99991231;

}  // namespace

QString columnSumStatement(const QString& table) {
  return QStringLiteral("SELECT l.品號, TOTAL(l.數量) FROM ") + table + QStringLiteral(" h JOIN ") + table +
         QStringLiteral("明細 l ON l.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2 AND h.狀況 <> 0 GROUP BY l.品號");
}

QStringList ledgerStatements() {
  const QString plus, minus = QStringLiteral("-");
  // An assembly note adds its product (level 1) and takes the components it was made of that are not made of
  // further lines of the note; a disassembly note the other way round.
  const QString assembly = QStringLiteral(
      "SELECT l.品號, (CASE WHEN l.層級 <= 1 THEN 1 ELSE -1 END) * (CASE WHEN h.組拆別 = '組' THEN 1 ELSE -1 END) * l.數量 "
      "FROM 組拆單 h JOIN 組拆單明細 l ON l.編號 = h.編號 WHERE h.狀況 <> 0 AND h.日期 BETWEEN ?1 AND ?2 "
      "AND IFNULL(l.品號, '') <> '' AND IFNULL(l.品項, '') <> '' AND (l.層級 <= 1 OR IFNULL(l.階層, '') = '' OR NOT EXISTS "
      "(SELECT 1 FROM 組拆單明細 o WHERE o.編號 = l.編號 AND length(o.階層) > length(l.階層) "
      "AND substr(o.階層, 1, length(l.階層)) = l.階層 AND o.層級 > l.層級))");
  const QString counts = QStringLiteral(
      "SELECT l.品號, l.調整量 FROM 盤點單 h JOIN 盤點單明細 l ON l.編號 = h.編號 WHERE h.入帳 <> 0 AND h.日期 BETWEEN ?1 AND ?2");
  const QString s = QStringLiteral("狀況");
  return {grouped({linesOf(QStringLiteral("出貨單"), s, minus, QStringLiteral("0, 2")),
                   componentsOf(QStringLiteral("出貨單"), s, minus),
                   linesOf(QStringLiteral("進貨單"), s, plus, QStringLiteral("0, 2")),
                   componentsOf(QStringLiteral("進貨單"), s, plus), linesOf(QStringLiteral("銷退單"), s, plus),
                   linesOf(QStringLiteral("進退單"), s, minus), assembly}),
          grouped({linesOf(QStringLiteral("委出單"), QStringLiteral("帶料"), minus, QStringLiteral("0, 2")),
                   componentsOf(QStringLiteral("委出單"), QStringLiteral("帶料"), minus),
                   linesOf(QStringLiteral("委入單"), s, plus), counts}),
          grouped({linesOf(QStringLiteral("領料單"), s, minus), linesOf(QStringLiteral("入庫單"), s, plus)})};
}

std::vector<MovementRow> stockMovement(const MovementQuery& q, RunProgress* progress) {
  std::vector<MovementRow> rows;
  {
    db::Statement products = openConnection(&Session::gConnMaster)
                                 .prepare(QStringLiteral("SELECT 編號, 名稱, 庫存 FROM 產品 WHERE 類別 = ? ORDER BY rowid"));
    products.bind(1, q.category);
    while (products.step()) {
      MovementRow r;
      r.code = products.text(0);
      r.name = products.text(1);
      r.current = products.real(2);
      rows.push_back(std::move(r));
    }
  }
  stepRun(progress);
  if (rows.empty()) return rows;

  // Columns 3 to 6: receipts and purchase returns, then requisitions and stock-ins or deliveries and sales returns.
  const QString tables[4] = {QStringLiteral("進貨單"), QStringLiteral("進退單"),
                             q.materials ? QStringLiteral("領料單") : QStringLiteral("出貨單"),
                             q.materials ? QStringLiteral("入庫單") : QStringLiteral("銷退單")};
  Sums columns[4];
  for (int i = 0; i < 4; ++i) {
    const bool additional = tables[i] == QStringLiteral("領料單") || tables[i] == QStringLiteral("入庫單");
    db::Connection& c = openConnection(additional ? &Session::gConnAddDoc : &Session::gConnTrade);
    columns[i] = sumsOf(c, columnSumStatement(tables[i]), q.from, q.to);
    stepRun(progress);
  }
  const Sums within = ledger(q.from, q.to, progress);
  const Sums after = ledger(q.to + 1, kLastDate, progress);
  for (MovementRow& r : rows) {
    const QString key = r.code.toUpper();
    for (int i = 0; i < 4; ++i) r.columns[i] = columns[i].value(key);
    r.end = r.current - after.value(key);
    r.start = r.end - within.value(key);
  }
  return rows;
}

QStringList movementCells(const MovementRow& r) {
  QStringList c(10);
  c[1] = r.name;
  c[2] = quantityText(r.start);
  for (int i = 0; i < 4; ++i) c[3 + i] = quantityText(r.columns[i]);
  c[7] = quantityText(r.end);
  c[8] = quantityText(r.current);
  c[9] = r.code;
  return c;
}

}  // namespace ganu::analysis
