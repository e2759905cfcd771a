// The statement build: the month's digest under the three tax rules, renew / append / next serial with the
// carry-forward, requisitions billed per supplier, stamps taken once, and a failing write leaving the party whole.
#include "ganu/finance/statements/StatementBuild.h"

#include "ganu/core/Session.h"
#include "ganu/finance/statements/StatementDigest.h"
#include "platform/text/Numbers.h"
#include "ganu/core/Databases.h"
#include "tests/support/PreviousLayout.h"
#include "tests/support/QueryPlan.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::statements::test {
namespace {

using ganu::test::WrittenFile;

class StatementBuildTest : public ganu::test::DocumentTest {
 protected:
  // A document header of `table` with its amounts, unbilled.
  void document(const char* table, const char* number, const char* partner, qint32 date, double net, double tax,
                double total, double discount = 0) {
    db::Connection& db = table == std::string("委入單") ? *session.gConnSubTrade : *session.gConnTrade;
    db.execute(QStringLiteral("INSERT INTO %1 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 0, '未入帳')")
                   .arg(QString::fromUtf8(table)),
               {QString::fromUtf8(number), QString::fromUtf8(partner), date, net, tax, total, discount});
  }
  void line(const char* table, const char* number, int item, const char* code, double quantity, double price,
            double subtotal, const char* note = "") {
    db::Connection& db = table == std::string("委入單") ? *session.gConnSubTrade : *session.gConnTrade;
    db.execute(QStringLiteral("INSERT INTO %1明細 (編號, 項次, 品號, 品名, 數量, 單位, 單價, 小計, 明細備註) "
                              "VALUES (?, ?, ?, '螺絲', ?, 'PCS', ?, ?, ?)")
                   .arg(QString::fromUtf8(table)),
               {QString::fromUtf8(number), item, QString::fromUtf8(code), quantity, price, subtotal, QString::fromUtf8(note)});
  }
  void statement(const char* header, const char* number, double open, bool entered = false) {
    session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, 上期款, 本期未收, 入帳) VALUES (?, 0, ?, ?)")
                                   .arg(QString::fromUtf8(header)),
                               {QString::fromUtf8(number), open, entered ? 1 : 0});
  }
  BuildOptions receivable(TaxSum tax = TaxSum::Lines) const {
    BuildOptions o;
    o.month = QStringLiteral("11303");
    o.taxSum = tax;
    o.taxRate = 0.05;
    return o;
  }
  BuildOutcome build(const BuildOptions& o, const char* code = "C1") {
    return BuildStatement(o, Party{QString::fromUtf8(code), QStringLiteral("甲公司")}, 20240226, 20240325);
  }
  std::string header(const char* number) const {
    return rows(&Session::gConnStmt,
                (std::string("SELECT 上期款, 本期增加, 增加張數, 本期減少, 減少張數, 稅額, 本期新增, 應收合計, 本期未收, 折讓款, "
                             "稅金計算 FROM 應收對帳單 WHERE 編號 = '") + number + "'").c_str());
  }
  std::string lines(const char* number) const {
    return rows(&Session::gConnStmt, (std::string("SELECT 項次, 日期, coalesce(單號, '-'), 品項, 數量, 小計, 稅金 FROM "
                                                  "應收對帳單明細 WHERE 編號 = '") + number + "' ORDER BY 項次").c_str());
  }
  // The figures a register's recalculation gives the stored lines, as the header stores them.
  std::string registerDigest(const char* number, TaxSum rule) const {
    std::vector<StatementLine> lines;
    for (const QString& row : ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 項次, 單號, 小計, 稅金, 來源單號 "
                                                                                      "FROM 應收對帳單明細 WHERE 編號 = ? ORDER BY 項次"),
                                                   {QString::fromUtf8(number)})) {
      const QStringList cells = row.split(QLatin1Char('|'));
      StatementLine l;
      l.item = cells[0].toInt();
      l.docNo = cells[1];
      l.subtotal = cells[2].toDouble();
      l.tax = cells[3].toDouble();
      l.source = cells[4];
      lines.push_back(l);
    }
    const StatementDigest d = DigestLines(StatementKind::Receivable, rule, lines, 0.05);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(text::roundHalfAway(d.increase))
        .arg(text::roundHalfAway(d.decrease))
        .arg(d.tax)
        .arg(d.added)
        .toStdString();
  }
  std::string stamps() const {
    return rows(&Session::gConnTrade, "SELECT 編號, 對帳單號 FROM 出貨單 UNION ALL SELECT 編號, 對帳單號 FROM 銷退單 ORDER BY 1");
  }
  // One delivery with goods lines 100 and 250.4 and a tax line of 17.5, one return of 12.5 priced 0.
  void month() {
    document("出貨單", "D1", "C1", 20240301, 350.4, 17.5, 367.9, 5);
    line("出貨單", "D1", 1, "P001", 1, 100, 100);
    line("出貨單", "D1", 2, "P002", 2, 125.2, 250.4);
    line("出貨單", "D1", 3, "SalesTax", 0, 0, 17.5);
    document("銷退單", "R1", "C1", 20240310, 12.5, 0.6, 13.1, 1);
    line("銷退單", "R1", 1, "P001", 1, 0, 12.5);
  }
};

TEST_F(StatementBuildTest, TheMonthsDigestFollowsTheTaxRule) {
  month();
  const struct {
    TaxSum tax;
    bool whole;
    const char* header;
  } cases[] = {
      // The digest of the lines as the register recalculates it; the documents' discounts (5 less 1) are not in
      // their lines and count once, in 折讓款, so the outstanding amount is the total less 4.
      // line sums: 367.9 less 12.5 -> 368 and 13; tax rounded from 355.4 x 5 %
      {TaxSum::Lines, false, "0 368 1 13 1 18 373 373 369 4 0"},
      // document totals, each whole: 350.4 -> 350 (its tax line is not summed), the return 12.5 -> 13; tax from
      // 337; the discounts are inside the totals, so 折讓款 is 0
      {TaxSum::DocumentTotals, false, "0 350 1 13 1 17 354 354 354 0 1"},
      // the documents' own tax: 17.5 less the return's 0.6 -> 17, on 337.9 -> 338
      {TaxSum::DocumentsOwn, false, "0 350 1 13 1 17 355 355 355 0 2"},
      // whole-number lines: 250.4 -> 250, 17.5 -> 18, the return 12.5 -> 13
      {TaxSum::Lines, true, "0 368 1 13 1 18 373 373 369 4 0"},
  };
  for (const auto& c : cases) {  // each build renews the one before, taking the documents back first
    BuildOptions o = receivable(c.tax);
    o.wholeNumbers = c.whole;
    const BuildOutcome out = build(o);
    EXPECT_EQ(out.texts.last(), QStringLiteral("產生應收對帳單,編號:1130301-C1"));
    EXPECT_EQ(header("1130301-C1"), c.header) << int(c.tax) << c.whole;
    // A register recalculating the stored lines under the statement's rule comes to the same figures.
    EXPECT_EQ(registerDigest("1130301-C1", c.tax), rows(&Session::gConnStmt, "SELECT 本期增加, 本期減少, 稅額, 本期新增 FROM "
                                                                             "應收對帳單 WHERE 編號 = '1130301-C1'"))
        << int(c.tax);
  }
  EXPECT_EQ(lines("1130301-C1"),
            "1 20240301 銷D1 P001　螺絲 1 100 17.5|2 0 - P002　螺絲 2 250 0|3 20240310 退R1 P001　螺絲 -1 -13 0.6|"
            "30001 0 - SalesTax　螺絲 0 18 0");
  EXPECT_EQ(stamps(), "D1 1130301-C1|R1 1130301-C1");
}

TEST_F(StatementBuildTest, ADeliveryWhoseFirstLineIsItsTaxLineBillsItsGoods) {
  // D1's tax line comes first, so its number stands on line 30001, below its goods lines A01 and B01.
  document("出貨單", "D1", "C1", 20240301, 220, 11, 231);
  line("出貨單", "D1", 1, "SalesTax", 0, 0, 11);
  line("出貨單", "D1", 2, "A01", 1, 100, 100);
  line("出貨單", "D1", 3, "B01", 1, 120, 120);
  document("出貨單", "D2", "C1", 20240305, 60, 3, 63);
  line("出貨單", "D2", 1, "C01", 1, 60, 60);
  document("銷退單", "R1", "C1", 20240310, 24, 0, 24);
  line("銷退單", "R1", 1, "A01", 1, 24, 24);
  build(receivable());
  EXPECT_EQ(lines("1130301-C1"),
            "1 0 - A01　螺絲 1 100 0|2 0 - B01　螺絲 1 120 0|3 20240305 銷D2 C01　螺絲 1 60 3|"
            "4 20240310 退R1 A01　螺絲 -1 -24 0|30001 20240301 銷D1 SalesTax　螺絲 0 11 11");
  // 291 delivered less 24 returned, tax from 267: the goods of D1 are billed; D1 does not count (its first line
  // is a tax line).
  EXPECT_EQ(header("1130301-C1"), "0 291 1 24 1 13 280 280 280 0 0");
  EXPECT_EQ(registerDigest("1130301-C1", TaxSum::Lines), "291 24 13 280");
}

// The documents' totals hold their discounts already: each discount counts once, and the register recalculating
// the stored lines comes to the build's figures.
TEST_F(StatementBuildTest, DocumentTotalRulesBillTheDocumentsNetTotals) {
  statement("應收對帳單", "1130201-C1", 1000);
  // Lines of 280 less a discount of 11: 合計 269 with its tax of 13; a return of 24 without tax.
  document("出貨單", "D1", "C1", 20240301, 269, 13, 282, 11);
  line("出貨單", "D1", 1, "P001", 1, 100, 100);
  line("出貨單", "D1", 2, "P002", 1, 180, 180);
  document("銷退單", "R1", "C1", 20240310, 24, 0, 24);
  line("銷退單", "R1", 1, "P001", 1, 24, 24);
  // A return whose only line is priced 0, left out by the zero-price option: its 合計 is billed all the same.
  document("銷退單", "R2", "C1", 20240312, 0, 0, 0);
  line("銷退單", "R2", 1, "P003", 1, 0, 0);
  const struct {
    TaxSum rule;
    const char* header;
  } cases[] = {
      // 269 less 24, tax from 245 -> 12; 本期未收 is the whole 應收合計
      {TaxSum::DocumentTotals, "1000 269 1 24 1 12 257 1257 1257 0 1"},
      // the documents' own tax 13 and totals 282 less 24
      {TaxSum::DocumentsOwn, "1000 269 1 24 1 13 258 1258 1258 0 2"},
      // the lines' gross amounts; the discount counts in 折讓款
      {TaxSum::Lines, "1000 280 1 24 1 13 269 1269 1258 11 0"},
  };
  for (const auto& c : cases) {
    BuildOptions o = receivable(c.rule);
    o.skipZeroPriceReturns = true;
    build(o);
    EXPECT_EQ(header("1130301-C1"), c.header) << int(c.rule);
    EXPECT_EQ(registerDigest("1130301-C1", c.rule),
              rows(&Session::gConnStmt, "SELECT 本期增加, 本期減少, 稅額, 本期新增 FROM 應收對帳單 WHERE 編號 = '1130301-C1'"))
        << int(c.rule);
  }
  session.gConnTrade->execute(QStringLiteral("UPDATE 銷退單 SET 合計 = 5, 總計 = 5 WHERE 編號 = 'R2'"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 對帳單號 = '未入帳'"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 銷退單 SET 對帳單號 = '未入帳'"));
  BuildOptions o = receivable(TaxSum::DocumentTotals);
  o.skipZeroPriceReturns = true;
  build(o);
  // The discount's line follows D1's goods under D1's date and number, saying what it is, without quantity; R2 is
  // billed on a line of its own, its number on it, and still does not count (no line of it was taken).
  EXPECT_EQ(lines("1130301-C1"),
            "1 20240301 銷D1 P001　螺絲 1 100 13|2 0 - P002　螺絲 1 180 0|3 20240301 銷D1 折扣  -11 0|"
            "4 20240310 退R1 P001　螺絲 -1 -24 0|5 20240312 退R2 合計調整  -5 0");
  EXPECT_EQ(header("1130301-C1"), "1000 269 1 29 1 12 252 1252 1252 0 1");
}

TEST_F(StatementBuildTest, APayableStatementBillsZeroPricedReturnLines) {
  document("進退單", "P1", "F1", 20240310, 0, 0, 0);
  line("進退單", "P1", 1, "P001", 2, 0, 0);
  BuildOptions o = receivable();
  o.kind = StatementKind::Payable;
  o.skipZeroPriceReturns = true;  // a receivable option only
  BuildStatement(o, Party{QStringLiteral("F1"), QStringLiteral("供應商")}, 20240226, 20240325);
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 項次, 單號, 數量, 小計 FROM 應付對帳單明細"), "1 退P1 -2 0");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 減少張數 FROM 應付對帳單"), "1");
}

// A document's lines are its own wherever their numbers place them: a return whose tax line comes first (its number
// on line 30001, its goods among the goods lines below a delivery's) is billed as one return, in the build and in
// a register's recalculation, whichever place its tax line has.
TEST_F(StatementBuildTest, AReturnWhoseTaxLineComesFirstIsBilledAsOneReturn) {
  const struct {
    bool taxFirst;
    const char* header;  // 本期增加 增加張數 本期減少 減少張數 稅額 本期新增
  } cases[] = {
      {false, "60 1 231 1 -9 -180"},
      // the same figures; a return whose first line is a tax line does not count in 減少張數
      {true, "60 1 231 0 -9 -180"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taxFirst);
    for (const char* table : {"出貨單", "出貨單明細", "銷退單", "銷退單明細"})
      session.gConnTrade->execute(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(table)));
    document("出貨單", "D1", "C1", 20240301, 60, 3, 63);
    line("出貨單", "D1", 1, "P001", 1, 60, 60);
    document("銷退單", "R1", "C1", 20240310, 220, 11, 231);
    line("銷退單", "R1", c.taxFirst ? 1 : 3, "SalesTax", 0, 0, 11);
    line("銷退單", "R1", 2, "P002", 1, 100, 100);
    line("銷退單", "R1", c.taxFirst ? 3 : 1, "P003", 1, 120, 120);
    build(receivable());
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 本期增加, 增加張數, 本期減少, 減少張數, 稅額, 本期新增 FROM 應收對帳單"), c.header);
    EXPECT_EQ(registerDigest("1130301-C1", TaxSum::Lines), "60 231 -9 -180");
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT group_concat(來源單號 || ':' || 來源項次) FROM (SELECT * FROM 應收對帳單明細 "
                                        "ORDER BY 項次)"),
              c.taxFirst ? "銷D1:1,退R1:2,退R1:3,退R1:1" : "銷D1:1,退R1:1,退R1:2,退R1:3");
  }
}

// Renewing a statement keeps the invoice of every line that comes back from the same document line; an invoiced
// line that does not come back is named in the party's result.
TEST_F(StatementBuildTest, ARenewedStatementKeepsTheInvoicesOfTheLinesThatComeBack) {
  document("出貨單", "D1", "C1", 20240301, 270, 0, 270, 30);
  line("出貨單", "D1", 1, "P001", 1, 100, 100);
  line("出貨單", "D1", 2, "P002", 1, 200, 200);
  document("出貨單", "D2", "C1", 20240305, 50, 0, 50);
  line("出貨單", "D2", 1, "P003", 1, 50, 50);
  build(receivable(TaxSum::DocumentTotals));
  // D1's goods and its discount line are invoiced, and D2's line; D2 then leaves the period.
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單明細 SET 發票號碼 = CASE 項次 WHEN 4 THEN 'AB00000002' ELSE "
                                            "'AB00000001' END"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 日期 = 20240401 WHERE 編號 = 'D2'"));
  // A line added to D1 since comes back as a new line, without an invoice.
  line("出貨單", "D1", 3, "P004", 1, 0, 0);
  const BuildOutcome out = build(receivable(TaxSum::DocumentTotals));
  EXPECT_EQ(out.texts.last(),
            QStringLiteral("產生應收對帳單,編號:1130301-C1；已開發票明細未再產生：銷D2 P003　螺絲 發票 AB00000002"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 項次, coalesce(單號, '-'), 品項, coalesce(發票號碼, '-') FROM 應收對帳單明細 "
                                      "ORDER BY 項次"),
            "1 銷D1 P001　螺絲 AB00000001|2 - P002　螺絲 AB00000001|3 - P004　螺絲 -|4 銷D1 折扣 AB00000001");
  // Nothing invoiced is lost when every line comes back.
  EXPECT_EQ(build(receivable(TaxSum::DocumentTotals)).texts.last(), QStringLiteral("產生應收對帳單,編號:1130301-C1"));
}

TEST_F(StatementBuildTest, RenewAppendAndNextSerialKeepTheChainAndTheNumbering) {
  statement("應收對帳單", "1130201-C1", 1200);
  statement("應收對帳單", "1130201-AC1", 999);  // another customer whose code ends C1's
  // Only a carry-forward: a statement of 1,200 with no lines.
  EXPECT_EQ(build(receivable()).statements, 1);
  EXPECT_EQ(header("1130301-C1"), "1200 0 0 0 0 0 0 1200 1200 0 0");

  month();
  BuildOptions o = receivable();
  o.duplicate = DuplicateRule::NextSerial;
  build(o);
  EXPECT_EQ(header("1130302-C1"), "1200 368 1 13 1 18 373 1573 1569 4 0");  // carry from February, never from 01

  // Append to 02: a new delivery continues the goods and tax numbers, the carry stays.
  document("出貨單", "D2", "C1", 20240320, 10, 0, 10);
  line("出貨單", "D2", 1, "P003", 1, 10, 10);
  line("出貨單", "D2", 2, "SalesTax", 0, 0, 0.5);
  o.duplicate = DuplicateRule::Append;
  EXPECT_EQ(build(o).texts, QStringList{"產生應收對帳單,編號:1130302-C1"});
  // The digest of every line: 367.9 + 10.5 -> 378, tax from 365.9 x 5 % -> 18.
  EXPECT_EQ(header("1130302-C1"), "1200 378 2 13 1 18 384 1584 1580 4 0");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT group_concat(項次) FROM (SELECT 項次 FROM 應收對帳單明細 WHERE 編號 = "
                                      "'1130302-C1' ORDER BY 項次)"),
            "1,2,3,4,30001,30002");

  // Renew deletes 01 and 02 with their lines and takes every document again under 01.
  o.duplicate = DuplicateRule::Renew;
  EXPECT_EQ(build(o).texts, (QStringList{"刪除應收對帳單,編號:1130302-C1", "刪除應收對帳單,編號:1130301-C1",
                                         "產生應收對帳單,編號:1130301-C1"}));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號 FROM 應收對帳單 ORDER BY 編號"), "1130201-AC1|1130201-C1|1130301-C1");
  EXPECT_EQ(stamps(), "D1 1130301-C1|D2 1130301-C1|R1 1130301-C1");
}

TEST_F(StatementBuildTest, RefusalsWriteNothingOfTheParty) {
  month();
  statement("應收對帳單", "1130301-C1", 0, true);  // its receipts are booked
  EXPECT_EQ(build(receivable()).texts, QStringList{"應收對帳單 1130301-C1 已入帳，不能刪除！"});
  EXPECT_EQ(stamps(), "D1 未入帳|R1 未入帳");

  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單 SET 入帳 = 0"));
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (72, 'PC-TWO', '1130301-C1')"));
  EXPECT_EQ(build(receivable()).texts, QStringList{"編號：1130301-C1 正被 PC-TWO 使用中，請稍後！"});
  session.gConnOther->execute(QStringLiteral("DELETE FROM LgFun"));

  for (int serial = 2; serial <= 99; ++serial)
    statement("應收對帳單", QStringLiteral("11303%1-C1").arg(serial, 2, 10, QLatin1Char('0')).toUtf8().constData(), 0);
  BuildOptions o = receivable();
  o.duplicate = DuplicateRule::NextSerial;
  const BuildOutcome full = build(o);
  EXPECT_TRUE(full.refused);
  EXPECT_EQ(full.texts, QStringList{"對帳單序號已達 99，無法再產生應收對帳單！"});
}

TEST_F(StatementBuildTest, AnEmptyStatementIsNotKeptAndAFailedWriteLeavesThePartyWhole) {
  const BuildOutcome none = build(receivable());
  EXPECT_EQ(none.texts, (QStringList{"產生應收對帳單,編號:1130301-C1", "無應收對帳單"}));
  EXPECT_EQ(none.statements, 0);
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 應收對帳單"), "0");

  month();
  const std::vector<WrittenFile> files{{&Session::gConnStmt, {"應收對帳單", "應收對帳單明細"}},
                                       {&Session::gConnTrade, {"出貨單", "銷退單"}}};
  installWriteCounters(files);
  const auto state = [&] { return rows(&Session::gConnStmt, "SELECT count(*) FROM 應收對帳單明細") + " " + stamps(); };
  const std::string before = state();
  for (ConnectionMember file : {&Session::gConnStmt, &Session::gConnTrade}) {
    failAt(file, 1);
    EXPECT_ANY_THROW(build(receivable()));
    EXPECT_EQ(state(), before);
    failAt(file, 0);
  }
  EXPECT_EQ(build(receivable()).statements, 1);
  EXPECT_EQ(stamps(), "D1 1130301-C1|R1 1130301-C1");
}

TEST_F(StatementBuildTest, EachSupplierBillsItsOwnLinesOfARequisition) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 簡稱) VALUES ('F1', '甲'), ('F2', '乙')"));
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 請採單 (編號, 日期, 驗收日期, 對帳, 對帳單號, 合計, 稅金, 總計) "
                                              "VALUES ('Q1', 20240301, 20240325, 1, '未入帳', 300, 15, 315)"));
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 請採單明細 (編號, 項次, 品號, 品名, 數量, 單價, 小計, 廠商) VALUES "
                                              "('Q1', 1, 'P1', '釘', 1, 100, 100, '甲'), ('Q1', 2, 'P2', '釘', 2, 100, 200, '乙')"));
  BuildOptions o = receivable(TaxSum::DocumentsOwn);
  o.kind = StatementKind::Payable;
  o.requisitions = true;
  o.purchaseTaxRate = 0.05;
  const auto payable = [&](const char* code) {
    BuildStatement(o, Party{QString::fromUtf8(code), QStringLiteral("供應商")}, 20240226, 20240325);
    return rows(&Session::gConnStmt, (std::string("SELECT 本期增加, 增加張數, 稅額, 本期新增 FROM 應付對帳單 WHERE 編號 = '1130301-") +
                                      code + "'").c_str());
  };
  EXPECT_EQ(payable("F1"), "100 1 5 105");
  EXPECT_EQ(payable("F2"), "200 1 10 210");  // the requisition stamped by F1 still bills F2's line
  EXPECT_EQ(payable("F2"), "200 1 10 210");  // renewed: F2's line released and taken again, once
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 明細對帳單號 FROM 請採單明細 ORDER BY 項次"), "1130301-F1|1130301-F2");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 對帳單號 FROM 請採單"), "1130301-F1");
}

// A data folder made before statement lines named their documents: opened, its lines gain the columns, a renewed
// statement keeps the invoice of a line that comes back, and names the old invoiced line that cannot tell its
// document line.
class PreviousLayoutStatementTest : public StatementBuildTest {
 protected:
  PreviousLayoutStatementTest() {
    ResetConnections();
    ganu::test::rewindToPreviousLayout(dataPath(QStringLiteral("DBS/A0001")));
    session.services.programFolder = deliveredFolder();
    openDatabases();
  }
};

TEST_F(PreviousLayoutStatementTest, AnOldFoldersStatementsAreRenewedWithTheirInvoices) {
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 應收對帳單 (編號) VALUES ('1130301-C1')"));
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 應收對帳單明細 (編號, 項次, 單號, 品項, 小計, 發票號碼) VALUES "
                                            "('1130301-C1', 1, '銷D0', 'P000　舊', 10, 'AB00000001')"));
  document("出貨單", "D1", "C1", 20240301, 100, 5, 105);
  line("出貨單", "D1", 1, "P001", 1, 100, 100);
  const BuildOutcome out = build(receivable());
  EXPECT_EQ(out.texts.last(), QStringLiteral("產生應收對帳單,編號:1130301-C1；已開發票明細未再產生：項次 1 P000　舊 發票 AB00000001"));
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單明細 SET 發票號碼 = 'AB00000002'"));
  EXPECT_EQ(build(receivable()).texts.last(), QStringLiteral("產生應收對帳單,編號:1130301-C1"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 項次, 來源單號, 來源項次, 發票號碼 FROM 應收對帳單明細"), "1 銷D1 1 AB00000002");
}

// The previous build wrote no source on its lines: a line comes back by its document, found by its place (the line
// carrying the 單號 and the lines below it), and by its content, in line order. Only the invoiced lines that truly
// did not come back are named; the one that came back keeps its invoice on both kinds.
TEST_F(PreviousLayoutStatementTest, OldLinesComeBackByTheirDocumentAndContent) {
  const struct {
    StatementKind kind;
    const char *header, *lines, *document, *mark;
  } kinds[] = {{StatementKind::Receivable, "應收對帳單", "應收對帳單明細", "出貨單", "銷"},
               {StatementKind::Payable, "應付對帳單", "應付對帳單明細", "進貨單", "進"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.header);
    const QString header = QString::fromUtf8(k.header), lines = QString::fromUtf8(k.lines);
    const QString mark = QString::fromUtf8(k.mark);
    session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號) VALUES ('1130301-C1')").arg(header));
    // D1: two lines alike and a third, the second and the third invoiced; D9 does not come back.
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO %1 (編號, 項次, 單號, 品項, 數量, 單價, 小計, 發票號碼) VALUES "
                       "('1130301-C1', 1, ?, 'P001　螺絲', 1, 100, 100, NULL), "
                       "('1130301-C1', 2, NULL, 'P001　螺絲', 1, 100, 100, 'AB00000002'), "
                       "('1130301-C1', 3, NULL, 'P002　螺絲', 2, 50, 100, 'AB00000002'), "
                       "('1130301-C1', 4, ?, 'P001　螺絲', 1, 100, 100, 'AB00000003')")
            .arg(lines),
        {QVariant(mark + QStringLiteral("D1")), QVariant(mark + QStringLiteral("D9"))});
    session.gConnTrade->execute(QStringLiteral("INSERT INTO %1 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
                                               "VALUES ('D1', 'C1', 20240301, 300, 0, 300, 0, 0, '1130301-C1')")
                                    .arg(QString::fromUtf8(k.document)));
    line(k.document, "D1", 1, "P001", 1, 100, 100);
    line(k.document, "D1", 2, "P001", 1, 100, 100);
    line(k.document, "D1", 3, "P002", 2, 50, 100);
    BuildOptions o = receivable();
    o.kind = k.kind;
    const BuildOutcome out = build(o);
    EXPECT_EQ(out.texts.last().toStdString(),
              QStringLiteral("產生%1,編號:1130301-C1；已開發票明細未再產生：項次 4 P001　螺絲 發票 AB00000003").arg(header).toStdString());
    EXPECT_EQ(rows(&Session::gConnStmt, QStringLiteral("SELECT 項次, 來源單號, 來源項次, coalesce(發票號碼, '-') FROM %1 ORDER BY 項次")
                                            .arg(lines).toUtf8().constData()),
              (QStringLiteral("1 %1D1 1 -|2 %1D1 2 AB00000002|3 %1D1 3 AB00000002").arg(mark)).toStdString());
  }
}

// The previous build numbered a statement's goods lines in one series and its tax lines in another above 30000, and
// wrote a document's 單號 on its first line only: a document whose lines begin with its tax line has its number on
// that tax line and its goods among the goods of the document before it. Renewed with an earlier note of the same
// customer keyed since, each old line keeps its invoice on its own document's line, never on another's; a line whose
// document its place cannot tell (the document before it has gained a line like it) loses its number and is named.
TEST_F(PreviousLayoutStatementTest, OldLinesAreMatchedOnlyWithinTheirOwnDocument) {
  const struct {
    StatementKind kind;
    const char *header, *lines, *document, *mark;
  } kinds[] = {{StatementKind::Receivable, "應收對帳單", "應收對帳單明細", "出貨單", "銷"},
               {StatementKind::Payable, "應付對帳單", "應付對帳單明細", "進貨單", "進"}};
  const struct {
    const char* name;
    bool taxFirst;    // D2's lines begin with its tax line
    bool d1Grew;      // D1 has gained a line like D2's goods line since
    const char* now;  // 項次 來源單號:來源項次 發票號碼, %1 the document mark
    const char* lost;
  } layouts[] = {
      {"tax last", false, false,
       "1 %1D0:1 -|2 %1D1:1 AB00000001|3 %1D2:1 AB00000002|30001 %1D0:2 -|30002 %1D1:2 AB00000001|"
       "30003 %1D2:2 AB00000002",
       ""},
      {"tax first", true, false,
       "1 %1D0:1 -|2 %1D1:1 AB00000001|3 %1D2:2 AB00000002|30001 %1D0:2 -|30002 %1D1:2 AB00000001|"
       "30003 %1D2:1 AB00000002",
       ""},
      {"tax first, a line like it added before", true, true,
       "1 %1D0:1 -|2 %1D1:1 AB00000001|3 %1D1:3 -|4 %1D2:2 -|30001 %1D0:2 -|30002 %1D1:2 AB00000001|"
       "30003 %1D2:1 AB00000002",
       "；已開發票明細未再產生：項次 2 P002　螺絲 發票 AB00000002"},
  };
  for (const auto& k : kinds) {
    for (const auto& layout : layouts) {
      SCOPED_TRACE(std::string(k.header) + ", " + layout.name);
      const QString header = QString::fromUtf8(k.header), lines = QString::fromUtf8(k.lines);
      const QString mark = QString::fromUtf8(k.mark);
      for (const QString& table : {header, lines}) session.gConnStmt->execute(QStringLiteral("DELETE FROM %1").arg(table));
      for (const char* table : {"", "明細"})
        session.gConnTrade->execute(QStringLiteral("DELETE FROM %1%2").arg(QString::fromUtf8(k.document), QString::fromUtf8(table)));
      // The statement as that build wrote it for D1 and D2, both invoiced.
      session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號) VALUES ('1130301-C1')").arg(header));
      const QVariant d1 = QString(mark + QStringLiteral("D1")), d2 = QString(mark + QStringLiteral("D2")), none;
      const auto oldLine = [&](int item, qint32 date, const QVariant& docNo, const char* itemText, double quantity,
                               double price, double subtotal, const char* invoice) {
        session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, 項次, 日期, 單號, 品項, 數量, 單價, 小計, 發票號碼) "
                                                  "VALUES ('1130301-C1', ?, ?, ?, ?, ?, ?, ?, ?)")
                                       .arg(lines),
                                   {item, date, docNo, QString::fromUtf8(itemText), quantity, price, subtotal,
                                    QString::fromUtf8(invoice)});
      };
      oldLine(1, 20240301, d1, "P001　螺絲", 1, 100, 100, "AB00000001");
      oldLine(2, layout.taxFirst ? 0 : 20240305, layout.taxFirst ? none : d2, "P002　螺絲", 1, 60, 60, "AB00000002");
      oldLine(30001, 0, none, "SalesTax　螺絲", 0, 0, 5, "AB00000001");
      oldLine(30002, layout.taxFirst ? 20240305 : 0, layout.taxFirst ? d2 : none, "SalesTax　螺絲", 0, 0, 3, "AB00000002");
      document(k.document, "D1", "C1", 20240301, 100, 5, 105);
      line(k.document, "D1", 1, "P001", 1, 100, 100);
      line(k.document, "D1", 2, "SalesTax", 0, 0, 5);
      if (layout.d1Grew) line(k.document, "D1", 3, "P002", 1, 60, 60);
      document(k.document, "D2", "C1", 20240305, 60, 3, 63);
      line(k.document, "D2", layout.taxFirst ? 2 : 1, "P002", 1, 60, 60);
      line(k.document, "D2", layout.taxFirst ? 1 : 2, "SalesTax", 0, 0, 3);
      // Keyed since, dated before them, with lines like D1's.
      document(k.document, "D0", "C1", 20240227, 100, 5, 105);
      line(k.document, "D0", 1, "P001", 1, 100, 100);
      line(k.document, "D0", 2, "SalesTax", 0, 0, 5);
      BuildOptions o = receivable();
      o.kind = k.kind;
      EXPECT_EQ(build(o).texts.last().toStdString(),
                QString(QStringLiteral("產生%1,編號:1130301-C1").arg(header) + QString::fromUtf8(layout.lost)).toStdString());
      EXPECT_EQ(rows(&Session::gConnStmt, QStringLiteral("SELECT 項次, 來源單號 || ':' || 來源項次, coalesce(發票號碼, '-') FROM %1 "
                                                         "ORDER BY 項次")
                                              .arg(lines)
                                              .toUtf8()
                                              .constData()),
                QString::fromUtf8(layout.now).arg(mark).toStdString());
    }
  }
}

// Renewing reads only the invoiced lines of the renewed statements, through the index that holds them alone, not
// every line of each statement.
TEST_F(StatementBuildTest, TheInvoicedLinesOfARenewedStatementAreReadByTheirOwnIndex) {
  for (const char* side : {"應收", "應付"}) {
    const QString h = QString::fromUtf8(side) + QStringLiteral("對帳單"), d = h + QStringLiteral("明細");
    const QString plan = ganu::test::queryPlan(
        *session.gConnStmt,
        QStringLiteral("SELECT h.編號, d.項次, d.發票號碼 FROM %1 h LEFT JOIN %2 d ON d.編號 = h.編號 AND "
                       "coalesce(d.發票號碼, '') <> '' WHERE substr(h.編號, 1, 5) = ? AND substr(h.編號, 9) = ?")
            .arg(h, d),
        {QStringLiteral("11303"), QStringLiteral("C001")});
    EXPECT_TRUE(plan.contains(d + QStringLiteral("_發票"))) << side << ":\n" << plan.toStdString();
  }
}

}  // namespace
}  // namespace ganu::finance::statements::test
