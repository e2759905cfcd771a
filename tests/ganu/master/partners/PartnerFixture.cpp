/*
 * Prepares the trade files for the partner tests and gives them short ways to write and read back
 * rows. The constructor runs after RecordTest has opened the session, adds the missing document
 * tables and sets the number formats. The add helpers then insert partners and documents, while
 * row and documentNames turn stored rows into one string that a test can compare in a single
 * check.
 */
#include "tests/ganu/master/partners/PartnerFixture.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RowTexts.h"

namespace ganu::test {

namespace {

// A header and line table pair that the trade file does not hold yet, with the columns the partner windows use.
void ensureDocumentTables(db::Connection& conn, const QString& table) {
  // A table the schema already holds is left as it is. NOCASE makes codes and names compare
  // without regard to ASCII case.
  conn.execute("CREATE TABLE IF NOT EXISTS " + table +
               " (編號 TEXT COLLATE NOCASE PRIMARY KEY, 廠商編號 TEXT COLLATE NOCASE, 廠商名稱 TEXT COLLATE NOCASE, "
               "日期 INTEGER DEFAULT 0)");
  // The line table has no primary key, so one document number can carry several lines.
  conn.execute("CREATE TABLE IF NOT EXISTS " + table +
               "明細 (編號 TEXT COLLATE NOCASE, 品號 TEXT, 品名 TEXT, 數量 REAL DEFAULT 0, 單位 TEXT, 單價 REAL "
               "DEFAULT 0, 小計 REAL DEFAULT 0)");
}

}  // namespace

PartnerTest::PartnerTest() {
  // 出貨單 is not made here, so addDocuments relies on the trade file holding it already.
  for (const char* t : {"銷退單", "堪退單", "進退單"}) ensureDocumentTables(*session.gConnTrade, t);
  for (const char* t : {"訂貨單", "報價單", "委入單", "委出單", "採購單"}) ensureDocumentTables(*session.gConnSubTrade, t);
  session.gQtyFmt = "0";
  session.gPriceFmt = "0.00";
}

void PartnerTest::master(const QString& sql, const db::Params& params) { session.gConnMaster->execute(sql, params); }

QString PartnerTest::row(const QString& table, const QString& code, const QString& columns) const {
  // Without a matching row the list is empty and value(0) gives an empty string instead of
  // failing.
  return rowTexts(*session.gConnMaster, "SELECT " + columns + " FROM " + table + " WHERE 編號 = ?", {code}).value(0);
}

void PartnerTest::addPartner(const QString& table, const QString& code, const QString& name) {
  // SQL parameters can stand for values only, so the table name is joined into the text.
  master("INSERT INTO " + table + " (編號, 名稱, 結帳日, 建檔日) VALUES (?, ?, 25, 20240101)", {code, name});
}

void PartnerTest::addDocument(ConnectionMember file, const QString& table, const QString& number,
                              const QString& partner, const QString& name, qint32 date, double quantity, double price,
                              double amount, const QString& product, const QString& productName) {
  db::Connection& conn = openConnection(file);
  conn.execute("INSERT INTO " + table + " (編號, 廠商編號, 廠商名稱, 日期) VALUES (?, ?, ?, ?)",
               {number, partner, name, date});
  // The amount is stored as passed, not worked out from quantity and price.
  conn.execute("INSERT INTO " + table + "明細 (編號, 品號, 品名, 數量, 單位, 單價, 小計) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {number, product, productName, quantity, QStringLiteral("個"), price, amount});
}

// D3 shares its name with D1 but not its code, and D4 the code but not the name, so an update
// matching on only one of them shows up in documentNames.
void PartnerTest::addDocuments() {
  addDocument(&Session::gConnTrade, "出貨單", "D1", "C001", "舊名");
  addDocument(&Session::gConnTrade, "出貨單", "D2", "C001", "舊名");
  addDocument(&Session::gConnTrade, "出貨單", "D3", "C002", "舊名");
  addDocument(&Session::gConnTrade, "出貨單", "D4", "C001", "別名");
  addDocument(&Session::gConnSubTrade, "訂貨單", "O1", "C001", "舊名");
  addDocument(&Session::gConnSubTrade, "訂貨單", "O2", "C002", "舊名");
}

QString PartnerTest::documentNames() const {
  auto names = [](db::Connection& conn, const QString& table) -> QString {
    // The fixed order keeps the result comparable, as in "出貨單:D1=舊名,D2=舊名,D3=舊名,D4=別名".
    const db::Recordset r = conn.query("SELECT 編號, 廠商名稱 FROM " + table + " ORDER BY 編號");
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString() + '=' + r.value(i, 1).toString();
    return table + ':' + out.join(',');
  };
  return names(*session.gConnTrade, "出貨單") + '|' + names(*session.gConnSubTrade, "訂貨單");
}

QString PartnerTest::printToPdf(int mode, const std::function<void()>& print) {
  // The counter gives each print its own path, so a cancelled print cannot pick up the file of an
  // earlier one. Unqualified, the call would find this method itself.
  return test::printToPdf(session, tempPath(QStringLiteral("out/print%1").arg(++prints_)), mode, print);
}

}  // namespace ganu::test
