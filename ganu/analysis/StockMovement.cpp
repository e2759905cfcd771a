#include "ganu/analysis/StockMovement.h"

#include <QHash>

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

namespace {

// The lines of a document kind that moved stock, with the kind and a signed quantity; ?1 and ?2 the dates.
QString linesOf(const QString& table, const QString& flag, const QString& sign, const QString& modes = {}) {
  QString sql = QStringLiteral("SELECT l.品號 AS 品號, '") + table + QStringLiteral("' AS 類, ") + sign +
                QStringLiteral("l.數量 AS 量 FROM ") + table + QStringLiteral(" h JOIN ") + table +
                QStringLiteral("明細 l ON l.編號 = h.編號 WHERE h.") + flag + QStringLiteral(" <> 0 AND h.日期 BETWEEN ?1 AND ?2");
  if (!modes.isEmpty()) sql += QStringLiteral(" AND IFNULL(h.Ts, 0) IN (") + modes + QLatin1Char(')');
  return sql;
}

// The components a document kind posted in stock modes 1 and 2, under the document's kind.
QString componentsOf(const QString& table, const QString& flag, const QString& sign) {
  return QStringLiteral("SELECT c.品號, '") + table + QStringLiteral("', ") + sign + QStringLiteral("c.數量 FROM ") + table +
         QStringLiteral(" h JOIN ") + table + QStringLiteral("明細組件 c ON c.編號 = h.編號 WHERE h.") + flag +
         QStringLiteral(" <> 0 AND h.日期 BETWEEN ?1 AND ?2 AND h.Ts IN (1, 2)");
}

QString grouped(const QStringList& parts) {
  return QStringLiteral("SELECT 品號, 類, TOTAL(量) FROM (") + parts.join(QStringLiteral(" UNION ALL ")) +
         QStringLiteral(") GROUP BY 品號, 類");
}

// The signed movement of a date range by kind, for one product.
using KindSums = QHash<QString, double>;
using Ledger = QHash<QString, KindSums>;  // by the upper-case product code

double total(const KindSums& kinds) {
  double sum = 0;
  for (double v : kinds) sum += v;
  return sum;
}

// Every posted movement of a date range by product and kind.
Ledger ledger(qint32 from, qint32 to, RunProgress* progress) {
  const QStringList statements = ledgerStatements();
  const ConnectionMember files[3] = {&Session::gConnTrade, &Session::gConnSubTrade, &Session::gConnAddDoc};
  Ledger all;
  for (int i = 0; i < 3; ++i) {
    db::Statement st = openConnection(files[i]).prepare(statements[i]);
    st.bind(1, qint64(from));
    st.bind(2, qint64(to));
    while (st.step()) all[text::codeKey(st.text(0))][st.text(1)] += st.real(2);
    stepRun(progress);
  }
  return all;
}

constexpr qint32 kLastDate = 99991231;

// A figure as the grid shows it, read back: the row adds up in the figures the user sees.
double shown(double value) { return text::readNumber(quantityText(value)); }

}  // namespace

QStringList ledgerStatements() {
  const QString plus, minus = QStringLiteral("-");
  // An assembly note adds its product (level 1) and takes the components it was made of that are not made of
  // further lines of the note; a disassembly note the other way round.
  const QString assembly = QStringLiteral(
      "SELECT l.品號, '組拆單', (CASE WHEN l.層級 <= 1 THEN 1 ELSE -1 END) * (CASE WHEN h.組拆別 = '組' THEN 1 ELSE -1 END) * l.數量 "
      "FROM 組拆單 h JOIN 組拆單明細 l ON l.編號 = h.編號 WHERE h.狀況 <> 0 AND h.日期 BETWEEN ?1 AND ?2 "
      "AND IFNULL(l.品號, '') <> '' AND IFNULL(l.品項, '') <> '' AND (l.層級 <= 1 OR IFNULL(l.階層, '') = '' OR NOT EXISTS "
      "(SELECT 1 FROM 組拆單明細 o WHERE o.編號 = l.編號 AND length(o.階層) > length(l.階層) "
      "AND substr(o.階層, 1, length(l.階層)) = l.階層 AND o.層級 > l.層級))");
  const QString counts = QStringLiteral(
      "SELECT l.品號, '盤點單', l.調整量 FROM 盤點單 h JOIN 盤點單明細 l ON l.編號 = h.編號 WHERE h.入帳 <> 0 "
      "AND h.日期 BETWEEN ?1 AND ?2");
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

  // Columns 3 to 6 with the sign each shows its kind with: receipts and purchase returns, then requisitions and
  // stock-ins or deliveries and sales returns; whatever else moved the product is its other movement.
  const QString kinds[4] = {QStringLiteral("進貨單"), QStringLiteral("進退單"),
                            q.materials ? QStringLiteral("領料單") : QStringLiteral("出貨單"),
                            q.materials ? QStringLiteral("入庫單") : QStringLiteral("銷退單")};
  constexpr double shownSign[4] = {1, -1, -1, 1};
  const Ledger within = ledger(q.from, q.to, progress);
  const Ledger after = ledger(q.to + 1, kLastDate, progress);
  for (MovementRow& r : rows) {
    const QString key = text::codeKey(r.code);
    const KindSums moved = within.value(key);
    r.other = total(moved);
    for (int i = 0; i < 4; ++i) {
      const double v = moved.value(kinds[i]);
      r.columns[i] = shownSign[i] * v;
      r.other -= v;
    }
    r.end = r.current - total(after.value(key));
    r.start = r.end - total(moved);
  }
  return rows;
}

QStringList movementCells(const MovementRow& r) {
  QStringList c(11);
  c[1] = r.name;
  for (int i = 0; i < 4; ++i) c[3 + i] = quantityText(r.columns[i]);
  c[7] = quantityText(r.end);
  c[8] = quantityText(r.current);
  c[9] = r.code;
  c[10] = quantityText(r.other);
  // The start as the end less the movements shown, so that the row adds up as it reads.
  c[2] = quantityText(shown(r.end) - shown(r.columns[0]) + shown(r.columns[1]) + shown(r.columns[2]) -
                      shown(r.columns[3]) - shown(r.other));
  return c;
}

}  // namespace ganu::analysis
