/*
 * Seeds databases for the analysis tests and flattens result rows into strings that are easy to
 * compare. The constructor fixes number formats and tax rates in the session before a test body
 * runs. A document's detail lines are written first and its header last, because the header needs
 * the sum gathered over the lines; the table name picks both the connection and the set of
 * columns.
 */
#include "tests/ganu/analysis/AnalysisFixture.h"

#include "ganu/core/DocTables.h"

namespace ganu::analysis::test {

AnalysisTest::AnalysisTest() {
  session.gQtyFmt = QStringLiteral("0");
  session.gPriceFmt = QStringLiteral("0");
  session.gTaxRateOut = 0.05;
  session.gTaxRateIn = 0.1;
}

void AnalysisTest::add(const Doc& d) {
  db::Connection& c = docTableDb(d.table);
  double sum = 0;
  int item = 0;
  for (const Line& l : d.lines) {
    // 領料單 and 入庫單 take the short insert without 單價 and 小計, and there Line::name is ignored in
    // favour of 品 plus the code.
    const bool priced = !(d.table == QStringLiteral("領料單") || d.table == QStringLiteral("入庫單"));
    if (priced)
      c.execute(QStringLiteral("INSERT INTO ") + d.table +
                    QStringLiteral("明細 (編號, 品號, 品名, 數量, 單位, 單價, 小計, 項次) VALUES (?, ?, ?, ?, '個', ?, ?, ?)"),
                {d.number, l.code, l.name.isEmpty() ? QString(QStringLiteral("品") + l.code) : l.name, l.quantity, l.price,
                 l.quantity * l.price, ++item});
    else
      c.execute(QStringLiteral("INSERT INTO ") + d.table + QStringLiteral("明細 (編號, 品號, 品名, 數量, 單位, 項次) VALUES (?, ?, ?, ?, '個', ?)"),
                {d.number, l.code, QString(QStringLiteral("品") + l.code), l.quantity, ++item});
    sum += l.quantity * l.price;
  }
  if (d.table == QStringLiteral("領料單") || d.table == QStringLiteral("入庫單")) {
    c.execute(QStringLiteral("INSERT INTO ") + d.table + QStringLiteral(" (編號, 日期, 狀況) VALUES (?, ?, ?)"),
              {d.number, d.date, d.moved ? 1 : 0});
    return;
  }
  const QString flag = d.table == QStringLiteral("委出單") ? QStringLiteral("帶料") : QStringLiteral("狀況");
  // Column list, placeholders and parameters all depend on hasTs and must change together, or the
  // statement and its bindings no longer match. One line of 2 at 100 gives 合計 200 and 總計 210.
  const bool hasTs = d.table == QStringLiteral("出貨單") || d.table == QStringLiteral("進貨單") || d.table == QStringLiteral("委出單");
  c.execute(QStringLiteral("INSERT INTO ") + d.table + QStringLiteral(" (編號, 日期, 廠商編號, 廠商名稱, 業務員, 合計, 總計, ") + flag +
                (hasTs ? QStringLiteral(", Ts) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)") : QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)")),
            hasTs ? db::Params{d.number, d.date, d.party, d.name, d.salesperson, sum, sum * 1.05, d.moved ? 1 : 0, d.Ts}
                  : db::Params{d.number, d.date, d.party, d.name, d.salesperson, sum, sum * 1.05, d.moved ? 1 : 0});
}

void AnalysisTest::product(const QString& code, const QString& name, double cost, double stock, const QString& category) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 合計成本, 庫存, 類別) VALUES (?, ?, ?, ?, ?)"),
                               {code, name, cost, stock, category});
}

void AnalysisTest::customer(const QString& code, const QString& name, const QString& shortName) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 簡稱) VALUES (?, ?, ?)"), {code, name, shortName});
}

QStringList AnalysisTest::column(const std::vector<QStringList>& rows, int col) const {
  QStringList out;
  // value() yields an empty string when a row is shorter than col, so a missing cell shows up as a
  // failed comparison.
  for (const QStringList& r : rows) out << r.value(col);
  return out;
}

QStringList AnalysisTest::joined(const std::vector<QStringList>& rows, int from) {
  QStringList out;
  for (const QStringList& r : rows) out << r.mid(from).join(QLatin1Char('|'));
  return out;
}

}  // namespace ganu::analysis::test
