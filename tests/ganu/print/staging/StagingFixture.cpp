#include "tests/ganu/print/staging/StagingFixture.h"

namespace ganu::print::staging::test {

void StagingTest::SetUp() {
  openDatabases();
  session.gConnStmt->executeScript(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS 應收對帳單 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 客戶編號 TEXT COLLATE NOCASE);"
      "CREATE TABLE IF NOT EXISTS 應付對帳單 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 廠商編號 TEXT COLLATE NOCASE);"
      "CREATE TABLE IF NOT EXISTS 發票單 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 日期 INTEGER NOT NULL DEFAULT 0,"
      " 時間 TEXT, 廠商編號 TEXT, 廠商名稱 TEXT, 統編 TEXT, 地址 TEXT, 稅別 TEXT, 銷售額 REAL DEFAULT 0,"
      " 營業稅 REAL DEFAULT 0, 總計 REAL DEFAULT 0, 折讓額 REAL DEFAULT 0, 檢查碼 REAL DEFAULT 0, 出貨單號 TEXT,"
      " 發票機台 TEXT, 製單員 TEXT, 交易序號 TEXT, 簽帳卡 TEXT, 標頭 TEXT, 單據 TEXT, 單號 TEXT, 備註 TEXT,"
      " 作廢 INTEGER DEFAULT 0);"
      "CREATE TABLE IF NOT EXISTS 發票單明細 (編號 TEXT COLLATE NOCASE, 品號 TEXT, 品名 TEXT, 數量 REAL DEFAULT 0,"
      " 單位 TEXT, 單價 REAL DEFAULT 0, 金額 REAL DEFAULT 0, 項次 INTEGER DEFAULT 0);"));
  session.gConnPayroll->executeScript(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS 薪資單 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 日期 INTEGER DEFAULT 0, 姓名 TEXT,"
      " 應領合計 REAL DEFAULT 0, 應扣合計 REAL DEFAULT 0, 實領金額 REAL DEFAULT 0, 備註 TEXT);"
      "CREATE TABLE IF NOT EXISTS 薪資單明細 (編號 TEXT COLLATE NOCASE, 項次 INTEGER DEFAULT 0, 應領項目 TEXT,"
      " 應領金額 REAL DEFAULT 0, 應扣項目 TEXT, 應扣金額 REAL DEFAULT 0);"));
  session.gConnMaster->executeScript(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS 員工 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 姓名 TEXT, 銀行帳號 TEXT);"));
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
  for (int i = 1; i <= lastColumn; ++i) columns << QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
  columns << QStringLiteral("項次");
  return dump(*session.gConnTemp,
              QStringLiteral("SELECT %1 FROM 列印明細 ORDER BY 項次, rowid").arg(columns.join(u',')));
}

void StagingTest::addPartner(const QString& table, const QString& code, const QString& name, const QString& person) {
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
