/*
 * Lets staging tests set up source rows and compare what was staged as plain text. SetUp opens the
 * databases first, because the other helpers work through the session's connections: partners go
 * into the master database, statements into the statement database, and staged rows are read from
 * the scratch database. The print readers only build a SELECT and hand it to dump, so a whole
 * table compares as one list of strings.
 */
#include "tests/ganu/print/staging/StagingFixture.h"

namespace ganu::print::staging::test {

void StagingTest::SetUp() {
  openDatabases();
}

QStringList StagingTest::dump(db::Connection& connection, const QString& sql, const db::Params& params) {
  const db::Recordset rs = connection.query(sql, params);
  QStringList rows;
  for (int r = 0; r < rs.rowCount(); ++r) {
    QStringList values;
    for (int c = 0; c < rs.columnCount(); ++c)
      values << (rs.value(r, c).isNull() ? QStringLiteral("~") : rs.value(r, c).toString());
    rows << values.join(u'|');
  }
  return rows;
}

QStringList StagingTest::printHeaders() {
  return dump(*session.gConnTemp,
              QStringLiteral("SELECT 編號, A01, A02, A03, A04, A05, A06, A07, A08, A09, A10, A11, A12 FROM 列印 "
                             "ORDER BY rowid"));
}

QStringList StagingTest::printLines(int lastColumn) {
  QStringList columns{QStringLiteral("編號")};
  // Column numbers are padded to two digits, so 3 gives B03.
  for (int i = 1; i <= lastColumn; ++i) columns << QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
  columns << QStringLiteral("項次");
  return dump(*session.gConnTemp,
              QStringLiteral("SELECT %1 FROM 列印明細 ORDER BY 項次, rowid").arg(columns.join(u',')));
}

void StagingTest::addPartner(const QString& table, const QString& code, const QString& name, const QString& person) {
  // A table other than 客戶 gets the 採購員 column. SQL cannot bind table or column names, so these go
  // in as text while the values stay bound.
  const QString personColumn = table == QStringLiteral("客戶") ? QStringLiteral("業務員") : QStringLiteral("採購員");
  session.gConnMaster->execute(
      QStringLiteral("INSERT INTO %1 (編號, 名稱, 公司郵號, 公司地址, 電話, 傳真, 統一編號, 送貨郵號, 送貨地址, "
                     "發票郵號, 發票地址, 連絡人, 月結天數, 請款方式, %2) VALUES (?, ?, '100', '公司路1號', '02-1', "
                     "'02-2', '12345678', '200', '送貨路2號', '300', '發票路3號', '王先生', 30, '匯款', ?)")
          .arg(table, personColumn),
      {code, name, person});
}

void StagingTest::addStatement(const QString& table, const QString& number, const QString& partner) {
  const QString column = table == QStringLiteral("應收對帳單") ? QStringLiteral("客戶編號") : QStringLiteral("廠商編號");
  session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, %2) VALUES (?, ?)").arg(table, column),
                             {number, partner});
}

}  // namespace ganu::print::staging::test
