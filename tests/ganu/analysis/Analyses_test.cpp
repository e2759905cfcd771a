// The four trade analyses over one small fixture of every document kind they read: returns, two names on one
// code, a supplier sharing a customer's code, future-dated and unposted documents, kinds the reports do not
// list, a zero margin; each figure as a hand count gives it.
#include "ganu/analysis/GrossProfit.h"
#include "ganu/analysis/ProductHistory.h"
#include "ganu/analysis/StockMovement.h"
#include "ganu/analysis/TradeDetail.h"
#include "ganu/core/Dates.h"
#include "tests/ganu/analysis/AnalysisFixture.h"
#include "platform/text/Numbers.h"
#include "tests/support/RowTexts.h"

namespace ganu::analysis::test {
namespace {

QString d(qint32 date) { return LongToDateStr(date); }

class HistoryTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    add({"出貨單", "D0", 20231130, "C1", "甲", {{"P1", 9, 1}}});  // before the period
    add({"出貨單", "D1", 20231205, "C1", "甲", {{"P1", 2, 100}, {"P2", 1, 1}}});
    add({"出貨單", "D2", 20231220, "C2", "乙", {{"P1", 1, 50}}});
    add({"進貨單", "R1", 20231210, "C1", "供應", {{"P1", 10, 30}}});  // a supplier with the customer's code
    add({"銷退單", "S1", 20231215, "C1", "甲", {{"P1", 1, 100}}});
    add({"進退單", "B1", 20231218, "F2", "丙", {{"P1", 2, 30}}});
  }
  std::vector<QStringList> tab(HistoryTab t, const HistoryQuery& q) {
    const HistoryTotals totals = stageProductHistory(q);
    const double quantity[3] = {totals.netOutflow, totals.netSales, totals.netPurchases};
    return historyTabRows(t, quantity[t]);
  }
  HistoryQuery december(const QString& party = {}, PartySide side = PartySide::None) {
    return {20231201, 20231231, QStringLiteral("P1"), party, side};
  }
};

TEST_F(HistoryTest, TheTabsRunTheirTotalsOverEveryKindInDateOrder) {
  EXPECT_EQ(joined(tab(CombinedTab, december())),
            (QStringList{"甲|" + d(20231205) + "|銷D1|2/個|100|200|200", "//合計//|||2||200|",
                         "供應|" + d(20231210) + "|進R1|10/個|30|300|-100", "//合計//|||10||300|",
                         "甲|" + d(20231215) + "|銷退S1|1/個|100|100|-200", "//合計//|||1||100|",
                         "丙|" + d(20231218) + "|進退B1|2/個|30|60|-140", "//合計//|||2||60|",
                         "乙|" + d(20231220) + "|銷D2|1/個|50|50|-90", "//合計//|||1||50|", "數量合計：|||-6|||"}));
  // The work table holds the lines in kind order, each kind by party code and newest first.
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnTemp, QStringLiteral("SELECT Nu, A1, A2, A3, A4, A5, A6, A7 FROM 交易歷史 ORDER BY Nu")),
            (QStringList{"1|甲|20231205|銷D1|2/個|100|200|2", "2|乙|20231220|銷D2|1/個|50|50|1",
                         "3|供應|20231210|進R1|10/個|30|300|10", "4|甲|20231215|銷退S1|1/個|100|100|1",
                         "5|丙|20231218|進退B1|2/個|30|60|2"}));
  EXPECT_EQ(joined(tab(SalesTab, december())).last(), QStringLiteral("數量合計：|||2|||"));
  EXPECT_EQ(column(tab(SalesTab, december()), 7), (QStringList{"200", "100", "", "150", "", ""}));
  EXPECT_EQ(column(tab(PurchasesTab, december()), 7), (QStringList{"300", "", "240", "", ""}));
  EXPECT_EQ(joined(tab(PurchasesTab, december())).last(), QStringLiteral("數量合計：|||8|||"));
}

TEST_F(HistoryTest, APartyFiltersOnlyTheDocumentsOfItsOwnSide) {
  // Customer C1: its deliveries and returns, one run of one party with one subtotal; the supplier C1 stays out.
  EXPECT_EQ(joined(tab(CombinedTab, december(QStringLiteral("C1"), PartySide::Customer))),
            (QStringList{"甲|" + d(20231205) + "|銷D1|2/個|100|200|200", "甲|" + d(20231215) + "|銷退S1|1/個|100|100|100",
                         "//合計//|||3||300|", "數量合計：|||1|||"}));
  EXPECT_EQ(joined(tab(CombinedTab, december(QStringLiteral("C1"), PartySide::Supplier))),
            (QStringList{"供應|" + d(20231210) + "|進R1|10/個|30|300|-300", "//合計//|||10||300|", "數量合計：|||-10|||"}));
  // Every product, nothing matched: only the total row.
  EXPECT_EQ(joined(tab(SalesTab, {20240101, 20240131, {}, {}, PartySide::None})), QStringList{"數量合計：|||0|||"});
  // A refill leaves nothing of the earlier query.
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnTemp, QStringLiteral("SELECT COUNT(*) FROM 交易歷史")), QStringList{"0"});
}

class GrossProfitTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    product("P1", "一", 30);
    product("P2", "二", 4);
    add({"出貨單", "D1", 20231205, "C1", "甲舊", {{"P1", 2, 100}}, QStringLiteral("王")});
    add({"出貨單", "D2", 20231220, "C1", "甲新", {{"P2", 5, 10}, {"P9", 1, 7}}, QStringLiteral("王")});  // P9: no product
    add({"出貨單", "D3", 20231210, "C2", "乙", {{"P1", 1, 40}}, QVariant()});
    add({"銷退單", "S1", 20231215, "C1", "甲舊", {{"P1", 1, 100}}, QStringLiteral("王")});
    add({"銷退單", "S2", 20231216, "C3", "丙", {{"P2", 2, 10}}, QString()});  // returns without a delivery
    add({"出貨單", "D9", 20240105, "C1", "甲新", {{"P1", 1, 1000}}});            // after the period
  }
  std::vector<QStringList> rows(bool bySalesperson, bool withTax = false, const QString& filter = {}) {
    GrossProfitQuery q{20231201, 20231231, bySalesperson, bySalesperson ? QString() : filter,
                       bySalesperson ? filter : QString(), withTax};
    return grossProfitRows(grossProfitGroups(q));
  }
};

TEST_F(GrossProfitTest, OneRowPerCodeWithItsReturnsAndCostsCountedOnce) {
  // C1: 257 - 100 sold, 2 + 5 + 1 - 1 pieces, cost 60 + 20 + 0 - 30; C3 only returned.
  EXPECT_EQ(joined(rows(false)), (QStringList{"甲新|7|157|50|107|101.90", "乙|1|40|30|10|9.52", "丙|-2|-20|-8|-12|-11.43",
                                              "//合計//|6|177|72|105|"}));
  EXPECT_EQ(joined(rows(false, false, QStringLiteral("c1"))), (QStringList{"甲新|7|157|50|107|100.00", "//合計//|7|157|50|107|"}));
  // With tax the amounts are the totals (5 %), the cost is not.
  EXPECT_EQ(joined(rows(false, true)).first(), QStringLiteral("甲新|7|165|50|115|100.88"));
  // By salesperson: the notes without one and with an empty one form one group, with their returns.
  EXPECT_EQ(joined(rows(true)), (QStringList{"|-1|20|22|-2|-1.90", "王|7|157|50|107|101.90", "//合計//|6|177|72|105|"}));
  EXPECT_EQ(joined(rows(true, false, QStringLiteral("王"))), (QStringList{"王|7|157|50|107|100.00", "//合計//|7|157|50|107|"}));
}

TEST_F(GrossProfitTest, MarginsFromTheShownFiguresAndNoShareOfAZeroTotal) {
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 銷退單"));
  product("P5", "五", 0);
  product("P6", "六", 50.6);
  add({"出貨單", "E1", 20231201, "C1", "甲", {{"P5", 1, 5}}});
  add({"銷退單", "E2", 20231231, "C2", "乙", {{"P5", 1, 5}}});
  EXPECT_EQ(joined(rows(false)), (QStringList{"甲|1|5|0|5|", "乙|-1|-5|0|-5|", "//合計//|0|0|0|0|"}));
  add({"出貨單", "E3", 20231202, "C3", "丙", {{"P6", 1, 100.4}}});
  EXPECT_EQ(joined(rows(false))[2], QStringLiteral("丙|1|100|51|49|100.00"));
  // Nothing in the period: the totals row alone.
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 銷退單"));
  EXPECT_EQ(joined(rows(false)), QStringList{"//合計//|0|0|0|0|"});
}

class DetailTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    customer("C1", "甲公司", "甲簡");
    customer("C2", "乙公司", "乙簡");
    customer("C3", "丙公司", "丙簡");
    add({"出貨單", "D1", 20231205, "C1", "甲舊", {{"P1", 2, 100}}, QVariant()});
    add({"出貨單", "D2", 20231206, "C1", "甲新", {{"P2", 1, 50}}, QString()});
    add({"銷退單", "S1", 20231210, "C1", "甲新", {{"P1", 1, 100}}, QString()});
    add({"銷退單", "S2", 20231211, "C3", "丙", {{"P2", 1, 20}}, QStringLiteral("李")});  // no delivery in the period
    add({"出貨單", "D3", 20231212, "C2", "乙", {{"P1", 3, 10}}, QStringLiteral("李")});
    add({"進貨單", "R1", 20231207, "F1", "供", {{"P1", 10, 30}}});
  }
  QStringList run(TradeDetailQuery q) {
    q.from = q.from ? q.from : 20231201;
    q.to = q.to ? q.to : 20231231;
    std::vector<QStringList> out;
    walkTradeDetail(q, [&](const DetailRow& r) { out.push_back(detailCells(r)); });
    return joined(out);
  }
};

TEST_F(DetailTest, GroupsByPartyCodeWithTheirReturnsAndTotals) {
  EXPECT_EQ(run({}), (QStringList{"甲簡|||||||N00000001", d(20231205) + "|D1|P1 品P1|2|個|100|200|1",
                                  d(20231206) + "|D2|P2 品P2|1|個|50|50|2", d(20231210) + "|退S1|P1 品P1|1|個|100|100|3",
                                  "//合計//|||2|||150|A014", "乙簡|||||||N00000002", d(20231212) + "|D3|P1 品P1|3|個|10|30|1",
                                  "//合計//|||3|||30|A012", "丙簡|||||||N00000003", d(20231211) + "|退S2|P2 品P2|1|個|20|20|1",
                                  "//合計//|||-1|||-20|A012", "合計加總||||||========================|Dm1",
                                  "||||||160|Dm2"}));
  // Taxed: each sum rounded first, the tax to the even neighbour at the sales rate (7.5 -> 8, 1.5 -> 2, -1).
  TradeDetailQuery taxed;
  taxed.showTax = true;
  taxed.productText = 2;
  const QStringList withTax = run(taxed);
  EXPECT_EQ(withTax.mid(3, 4), (QStringList{d(20231210) + "|退S1|品P1|1|個|100|100|3", "//合計//|||2||合計：|150|A014",
                                            "|||||稅金：|8|A025", "|||||總計：|158|A036"}));
  EXPECT_EQ(withTax.last(), QStringLiteral("||||||169|Dm2"));
  // A party chosen: its group alone, no grand total.
  TradeDetailQuery one;
  one.partyCode = QStringLiteral("C3");
  one.productText = 1;
  EXPECT_EQ(run(one), (QStringList{"丙簡|||||||N00000001", d(20231211) + "|退S2|P2|1|個|20|20|1", "//合計//|||-1|||-20|A012"}));
}

TEST_F(DetailTest, SuppliersAtThePurchaseRateAndSalespeopleByName) {
  TradeDetailQuery suppliers;
  suppliers.party = DetailParty::Suppliers;
  suppliers.showTax = true;
  EXPECT_EQ(run(suppliers), (QStringList{"|||||||N00000001", d(20231207) + "|R1|P1 品P1|10|個|30|300|1",
                                         "//合計//|||10||合計：|300|A012", "|||||稅金：|30|A023", "|||||總計：|330|A034",
                                         "合計加總||||||========================|Dm1", "||||||330|Dm2"}));
  TradeDetailQuery people;
  people.party = DetailParty::Salespeople;
  const QStringList rows = run(people);
  // No salesperson (null or empty) is one group "N", with the returns written without one.
  EXPECT_EQ(rows.mid(0, 5), (QStringList{"N|||||||N00000001", d(20231205) + "|D1|P1 品P1|2|個|100|200|1",
                                         d(20231206) + "|D2|P2 品P2|1|個|50|50|2", d(20231210) + "|退S1|P1 品P1|1|個|100|100|3",
                                         "//合計//|||2|||150|A014"}));
  EXPECT_EQ(rows.mid(5, 4), (QStringList{"李|||||||N00000002", d(20231212) + "|D3|P1 品P1|3|個|10|30|1",
                                         d(20231211) + "|退S2|P2 品P2|1|個|20|20|2", "//合計//|||2|||10|A013"}));
  people.partyCode = QStringLiteral("E01");
  people.partyName = QStringLiteral("李");
  EXPECT_EQ(run(people).size(), 4);
}

TEST_F(DetailTest, AnEmptyPeriodAndTheTaxRounding) {
  TradeDetailQuery empty;
  empty.from = 20200101;
  empty.to = 20200131;
  empty.showTax = true;
  EXPECT_EQ(run(empty), (QStringList{"//合計//|||0||合計：|0|A011", "|||||稅金：|0|A022", "|||||總計：|0|A033",
                                     "合計加總||||||========================|Dm1", "||||||0|Dm2"}));
  // A sum is rounded half away from zero, the tax half to even.
  struct Case {
    double price, rate, sum, tax;
  };
  for (const Case& c : {Case{1234.5, 0.05, 1235, 62}, Case{1250, 0.05, 1250, 62}, Case{1270, 0.05, 1270, 64},
                        Case{-1234.5, 0.05, -1235, -62}}) {
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 銷退單"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 銷退單明細"));
    session.gTaxRateOut = c.rate;
    add({c.price > 0 ? "出貨單" : "銷退單", "X", 20231201, "C1", "甲", {{"P1", 1, std::abs(c.price)}}});
    TradeDetailQuery q;
    q.showTax = true;
    const QStringList rows = run(q);
    EXPECT_EQ(text::readNumber(rows[2].section(u'|', 6, 6)), c.sum) << c.price;
    EXPECT_EQ(text::readNumber(rows[3].section(u'|', 6, 6)), c.tax) << c.price;
  }
}

class MovementTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();  // today is 2024-01-15
    product("M1", "鋼板", 0, 100, "材料");
    product("M2", "螺絲", 0, 7, "材料");
    product("T1", "成品一", 0, 10, "成品");
    add({"進貨單", "R1", 20231205, "F1", "供", {{"M1", 10, 1}}});
    add({"進退單", "B1", 20231206, "F1", "供", {{"M1", 2, 1}}});
    add({"領料單", "Q1", 20231207, {}, {}, {{"M1", 5}}});
    add({"入庫單", "I1", 20231208, {}, {}, {{"M1", 3}}});
    add({"進貨單", "R2", 20231209, "F1", "供", {{"M1", 7, 1}}, QString(), false});  // not posted: counts nowhere
    add({"出貨單", "D1", 20231210, "C1", "甲", {{"M1", 4, 1}}});                   // not a materials column
    add({"進貨單", "R3", 20240105, "F1", "供", {{"M1", 20, 1}}});                   // after the period
    add({"進貨單", "R4", 20240301, "F1", "供", {{"M1", 50, 1}}});                   // dated after today
    add({"委出單", "O1", 20240110, "F1", "供", {{"M1", 8, 1}}});                    // material sent out
    add({"委入單", "O2", 20231228, "F1", "供", {{"M2", 1, 1}}});
    // Assembling one X1 from 6 M1 in December; posted count of January adds 1.
    db::Connection& trade = *session.gConnTrade;
    trade.execute(QStringLiteral("INSERT INTO 組拆單 (編號, 日期, 組拆別, 狀況) VALUES ('A1', 20231215, '組', 1)"));
    trade.execute(QStringLiteral("INSERT INTO 組拆單明細 (編號, 品項, 品號, 層級, 階層, 數量, 項次) VALUES "
                                 "('A1', 'X1', 'X1', 1, '01', 1, 1), ('A1', '└ M1', 'M1', 2, '0101', 6, 2)"));
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 盤點單 (編號, 日期, 入帳) VALUES ('K1', 20240112, 1)"));
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 盤點單明細 (編號, 品號, 調整量) VALUES ('K1', 'M1', 1)"));
    // A delivery that posted its components: its product's stock did not move.
    add({"出貨單", "D9", 20231220, "C1", "甲", {{"T1", 2, 1}}, QString(), true, 1});
    trade.execute(QStringLiteral("INSERT INTO 出貨單明細組件 (編號, 階層, 品號, 數量, 項次) VALUES ('D9', '01', 'M2', 3, 1)"));
  }
  QStringList run(bool materials, const QString& category, qint32 to = 20231231) {
    QStringList out;
    for (const MovementRow& r : stockMovement({materials, category, 20231201, to})) out << movementCells(r).mid(1).join(u'|');
    return out;
  }
};

TEST_F(MovementTest, StockWorkedBackThroughEveryPostedDocumentFutureDatedToo) {
  // M1 now 100; after the period +20 +50 -8 +1: end 37; within +10 -2 -5 +3 -4 (delivery) -6 (assembly): start 41.
  // The delivery and the assembly have no column of their own: -10 under the other movements.
  // M2 now 7; within +1 (outsourced receipt) -3 (delivery components): start 9, all of it other movement.
  EXPECT_EQ(run(true, QStringLiteral("材料")), (QStringList{"鋼板|41|10|2|5|3|37|100|M1|-10", "螺絲|9|0|0|0|0|7|7|M2|-2"}));
  // Traded products: T1's delivery moved its components, not T1, and shows nowhere in T1's row.
  EXPECT_EQ(run(false, QStringLiteral("成品")), QStringList{"成品一|10|0|0|0|0|10|10|T1|0"});
  // The requisition, the stock-in and the assembly are the traded report's other movements.
  EXPECT_EQ(run(false, QStringLiteral("材料")).first(), QStringLiteral("鋼板|41|10|2|4|0|37|100|M1|-8"));
  // A period to today: only the future-dated receipt lies after it; the outsourced delivery and the count of
  // January are other movements of the period.
  EXPECT_EQ(run(true, QStringLiteral("材料"), 20240115).first(), QStringLiteral("鋼板|41|30|2|5|3|50|100|M1|-17"));
  EXPECT_TRUE(run(true, QStringLiteral("無此類")).isEmpty());
}

TEST_F(MovementTest, EveryRowAddsUpFromItsStartToItsEndStock) {
  // A material counted down by 2 after a requisition of 8: 100 at the start, 90 at the end.
  product("C1", "銅線", 0, 90, "材料");
  add({"領料單", "Q9", 20231211, {}, {}, {{"C1", 8}}});
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 盤點單 (編號, 日期, 入帳) VALUES ('K9', 20231212, 1)"));
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 盤點單明細 (編號, 品號, 調整量) VALUES ('K9', 'C1', -2)"));
  EXPECT_EQ(run(true, QStringLiteral("材料")).last(), QStringLiteral("銅線|100|0|0|8|0|90|90|C1|-2"));
  for (bool materials : {true, false})
    for (const char* category : {"材料", "成品"})
      for (qint32 to : {20231231, 20240115})
        for (const MovementRow& r : stockMovement({materials, QString::fromUtf8(category), 20231201, to})) {
          const QStringList c = movementCells(r);
          const auto v = [&](int col) { return text::readNumber(c[col]); };
          EXPECT_EQ(v(2) + v(3) - v(4) - v(5) + v(6) + v(10), v(7)) << c.join(u'|').toStdString();
        }
}

}  // namespace
}  // namespace ganu::analysis::test
