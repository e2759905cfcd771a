// The trading history of a partner: the kinds with this side's signs, the running balance built from the shown
// amounts, the unrounded totals, the product filter and the period, staged in the workstation's own table.
#include "ganu/master/partners/TradeHistory.h"

#include "platform/grid/FlexGrid.h"
#include "tests/ganu/master/partners/PartnerFixture.h"

namespace ganu::partners {
namespace {

class TradeHistoryTest : public test::PartnerTest {
 protected:
  // The shown rows as "number amount balance" texts, then the totals.
  static QString listed(const TradeHistory& h) {
    QStringList rows;
    for (const HistoryRow& r : h.rows) rows << r.number + ' ' + r.amount + ' ' + r.balance;
    return rows.join(';') + " = " + h.totals.quantityText + '/' + h.totals.amountText;
  }
  QString fill(const PartnerSide& side, const QString& code, qint32 from = 20240101, qint32 to = 20241231,
               HistoryFilter filter = {}) {
    return listed(FillTradeHistory(side, code, from, to, filter));
  }
  void add(const QString& table, const QString& number, qint32 date, double amount, double quantity = 1,
           const QString& partner = "K1", const QString& product = "P1") {
    addDocument(&Session::gConnTrade, table, number, partner, "甲", date, quantity, amount / quantity, amount, product,
                "產品" + product);
  }
};

TEST_F(TradeHistoryTest, BalancesAndTotalsOfBothSides) {
  struct Case {
    const char* priceFormat;
    std::vector<std::tuple<const char*, const char*, qint32, double>> documents;  // table, number, date, amount
    const char* customer;
    const char* supplier;
  } cases[] = {
      // A delivery and a later sales return; a receipt of the same partner takes from the customer's balance.
      {"0.00",
       {{"出貨單", "D1", 20240105, 1000}, {"銷退單", "R1", 20240106, 200}, {"進貨單", "G1", 20240107, 300}},
       "銷D1 1,000.00 1,000.00;銷退R1 200.00 800.00;進G1 300.00 500.00 = -1/500.00",
       "銷D1 1,000.00 -1,000.00;銷退R1 200.00 -800.00;進G1 300.00 -500.00 = 1/-500.00"},
      // The supplier's receipt and purchase return; a sales return to the same partner adds to both.
      {"0.00",
       {{"進貨單", "G1", 20240105, 500}, {"進退單", "B1", 20240106, 100}, {"銷退單", "R1", 20240108, 50}},
       "進G1 500.00 -500.00;進退B1 100.00 -400.00;銷退R1 50.00 -450.00 = -1/-450.00",
       "進G1 500.00 500.00;進退B1 100.00 400.00;銷退R1 50.00 450.00 = 1/450.00"},
      // Without price decimals the balance adds the shown 10s while the total adds 10.4: 30 against 31.
      {"0",
       {{"出貨單", "D1", 20240105, 10.4}, {"出貨單", "D2", 20240105, 10.4}, {"出貨單", "D3", 20240106, 10.4}},
       "銷D1 10 10;銷D2 10 20;銷D3 10 30 = 3/31",
       "銷D1 10 -10;銷D2 10 -20;銷D3 10 -30 = -3/-31"},
      // Sorted by date whatever the kind's order; none in the period: no row and no totals.
      {"0",
       {{"進退單", "B1", 20240102, 7}, {"出貨單", "D1", 20240103, 5}, {"出貨單", "D9", 20230103, 99}},
       "進退B1 7 7;銷D1 5 12 = 2/12",
       "進退B1 7 -7;銷D1 5 -12 = -2/-12"},
      // Millions with digit groups.
      {"0.00",
       {{"出貨單", "D1", 20240105, 1234567.891}, {"銷退單", "R1", 20240106, 0.004}},
       "銷D1 1,234,567.89 1,234,567.89;銷退R1 0.00 1,234,567.89 = 0/1,234,567.89",
       "銷D1 1,234,567.89 -1,234,567.89;銷退R1 0.00 -1,234,567.89 = 0/-1,234,567.89"},
  };
  for (const Case& c : cases) {
    for (const char* t : {"出貨單", "進貨單", "銷退單", "進退單"}) {
      session.gConnTrade->execute(QStringLiteral("DELETE FROM ") + t);
      session.gConnTrade->execute(QStringLiteral("DELETE FROM ") + t + "明細");
    }
    session.gPriceFmt = c.priceFormat;
    for (const auto& [table, number, date, amount] : c.documents) add(table, number, date, amount);
    EXPECT_EQ(fill(customerSide(), "K1"), c.customer) << c.customer;
    EXPECT_EQ(fill(supplierSide(), "K1"), c.supplier) << c.supplier;
  }
}

TEST_F(TradeHistoryTest, PeriodProductFilterAndTheStagingTable) {
  add("出貨單", "D1", 20240105, 100, 2, "K1", "P1");
  add("出貨單", "D2", 20240110, 30, 3, "K1", "P2");
  add("出貨單", "D3", 20240110, 40, 1, "K2", "P1");  // another partner
  EXPECT_EQ(fill(customerSide(), "K1"), "銷D1 100.00 100.00;銷D2 30.00 130.00 = 5/130.00");
  // The workstation's table holds this fill's rows in write order.
  const db::Recordset staged = session.gConnTemp->query("SELECT Nu, A1, A2, A3, A4, A5, A6, A7 FROM 交易歷史 ORDER BY Nu");
  ASSERT_EQ(staged.rowCount(), 2);
  EXPECT_EQ(staged.value(0, 1).toString(), "20240105");
  EXPECT_EQ(staged.value(0, 2).toString(), "P1 產品P1");
  EXPECT_EQ(staged.value(0, 3).toString(), "銷D1");
  EXPECT_EQ(staged.value(0, 4).toString(), "2個");
  EXPECT_EQ(staged.value(0, 5).toDouble(), 50);
  EXPECT_EQ(staged.value(1, 7).toDouble(), 3);

  EXPECT_EQ(fill(customerSide(), "K1", 20240106, 20240131), "銷D2 30.00 30.00 = 3/30.00");
  EXPECT_EQ(fill(customerSide(), "K1", 20240131, 20240101), " = 0/0.00");  // first day after the last
  EXPECT_EQ(fill(customerSide(), "K1", 0, 0), " = 0/0.00");                // no valid last day
  EXPECT_EQ(fill(customerSide(), "K1", 20240101, 20241231, {"品號", "P2"}), "銷D2 30.00 30.00 = 3/30.00");
  EXPECT_EQ(fill(customerSide(), "K1", 20240101, 20241231, {"品號", "P"}), " = 0/0.00");  // whole numbers only
  EXPECT_EQ(fill(customerSide(), "K1", 20240101, 20241231, {"品名", "產品P1"}), "銷D1 100.00 100.00 = 2/100.00");
  EXPECT_EQ(session.gConnTemp->scalar("SELECT count(*) FROM 交易歷史").toInt(), 1);
  // A column name from the choice box that is not one of its two entries is refused.
  EXPECT_THROW(FillTradeHistory(customerSide(), "K1", 0, 20241231, {"品號 OR 1=1 --", "x"}), std::exception);
}

TEST_F(TradeHistoryTest, AKindWhoseTableCannotBeReadFailsTheRefreshNamingTheTable) {
  add("出貨單", "D1", 20240105, 100);
  session.gConnTrade->execute("DROP TABLE 銷退單明細");
  try {
    FillTradeHistory(customerSide(), "K1", 20240101, 20241231, {});
    ADD_FAILURE() << "a list without the sales returns";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.description().contains("銷退單明細")) << e.what();
  }
}

TEST_F(TradeHistoryTest, TheGridShowsTheRowsAndTheTotalsRow) {
  add("出貨單", "D1", 20240105, 100, 2);
  grid::FlexGrid g;
  showHistory(g, readHistoryLines(customerSide(), "K1", 20240101, 20241231, {}));
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(0, 7), "進出累計");
  EXPECT_EQ(g.TextMatrix(1, 1), "2024/01/05");
  EXPECT_EQ(g.TextMatrix(1, 7), "100.00");
  EXPECT_EQ(g.TextMatrix(2, 1), "合計：");
  EXPECT_EQ(g.TextMatrix(2, 4), "2");
  EXPECT_EQ(g.TextMatrix(2, 6), "100.00");
  EXPECT_EQ(g.TextMatrix(2, 7), "");
  showHistory(g, readHistoryLines(customerSide(), "NONE", 20240101, 20241231, {}));
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 1), "");
}

// Lines of one date show one date cell; within it, lines of one product one product cell; the same product on
// another date stays apart.
TEST_F(TradeHistoryTest, LinesOfOneDateAndProductShareTheirCells) {
  add("出貨單", "D1", 20240105, 10, 1, "K1", "P1");
  add("出貨單", "D2", 20240105, 10, 1, "K1", "P1");
  add("出貨單", "D3", 20240105, 10, 1, "K1", "P2");
  add("出貨單", "D4", 20240106, 10, 1, "K1", "P1");
  grid::FlexGrid g;
  showHistory(g, readHistoryLines(customerSide(), "K1", 20240101, 20241231, {}));
  ASSERT_EQ(g.Rows(), 6);
  using Rows = std::pair<int, int>;
  EXPECT_EQ(g.MergedRows(2, 1), Rows(1, 3));
  EXPECT_EQ(g.MergedRows(4, 1), Rows(4, 4));
  EXPECT_EQ(g.MergedRows(1, 2), Rows(1, 2));
  EXPECT_EQ(g.MergedRows(3, 2), Rows(3, 3));
  EXPECT_EQ(g.MergedRows(4, 2), Rows(4, 4));
  EXPECT_EQ(g.MergedRows(5, 1), Rows(5, 5));  // the totals row
}

}  // namespace
}  // namespace ganu::partners
