// The daily stock report: a day's snapshot with that day's stock-moving documents of the four kinds, in the
// workstation's work table, replaced whole or not at all.
#include "ganu/stock/DailyStock.h"

#include "tests/ganu/stock/StockFixture.h"

namespace ganu::stock::test {
namespace {

// The fixture records snapshots for two days, and the tests add documents, build the work table
// with BuildDailyStock and read it back with ReadDailyStock. The products are made with a stock of
// 0, so an opening figure in the report can only have come from the snapshot. GONE is in the
// snapshot but is no product, which is why it appears without a name.
class DailyStockTest : public StockTest {
 protected:
  DailyStockTest() {
    for (const char* code : {"A", "B", "C"}) addProduct(QString::fromUtf8(code), 0);
    snapshot(20240115, {{"A", 20}, {"B", 10}, {"C", 7}, {"GONE", 4}});
    snapshot(20240114, {{"A", 1}});
  }
  // The day itself serves as the 編號 of the snapshot rows, so all rows of one day share it.
  void snapshot(int day, std::initializer_list<std::pair<const char*, double>> rows) {
    for (const auto& [code, stock] : rows)
      session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 初庫單 (編號, 品號, 庫存) VALUES (?, ?, ?)"),
                                     {day, QString::fromUtf8(code), stock});
  }
  // A document of a kind with lines of (code, quantity).
  void document(const char* table, const char* number, int day, bool moves,
                std::initializer_list<std::pair<const char*, double>> lines) {
    const QString t = QString::fromUtf8(table);
    // 狀況 is 1 for a document that moves stock and 0 for one that does not, and the report has to
    // pass over the latter.
    session.gConnTrade->execute(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (編號, 日期, 狀況) VALUES (?, ?, ?)"),
                                {QString::fromUtf8(number), day, moves ? 1 : 0});
    for (const auto& [code, quantity] : lines)
      session.gConnTrade->execute(QStringLiteral("INSERT INTO ") + t + QStringLiteral("明細 (編號, 品號, 數量) VALUES (?, ?, ?)"),
                                  {QString::fromUtf8(number), QString::fromUtf8(code), quantity});
  }
  // Prints the sum in the order of the columns, so each expected string can be checked by hand:
  // opening + received - returned out - delivered + returned in = closing.
  static std::string text(const std::vector<DailyStockRow>& rows) {
    std::string out;
    for (const DailyStockRow& r : rows)
      out += QStringLiteral("%1(%2) %3+%4-%5-%6+%7=%8|")
                 .arg(r.code, r.name)
                 .arg(r.opening)
                 .arg(r.received)
                 .arg(r.returnedOut)
                 .arg(r.delivered)
                 .arg(r.returnedIn)
                 .arg(r.closing())
                 .toStdString();
    return out;
  }
};

TEST_F(DailyStockTest, TheReportOfADayIsTheStockItsDocumentsMoved) {
  document("進貨單", "R1", 20240115, true, {{"A", 5}});
  document("進退單", "T1", 20240115, true, {{"B", 5}});
  document("出貨單", "D1", 20240115, true, {{"A", 3}, {"A", 1}});
  document("出貨單", "D2", 20240115, true, {{"A", 2}});
  document("出貨單", "D3", 20240114, true, {{"A", 50}});   // another day
  document("出貨單", "D4", 20240115, false, {{"C", 50}});  // moves no stock
  document("銷退單", "S1", 20240115, true, {{"NEW", 2}});  // a product the snapshot lacks
  EXPECT_EQ(SnapshotDays(), (std::vector<qint32>{20240114, 20240115}));
  std::vector<int> seen;
  ASSERT_EQ(BuildDailyStock(20240115, [&](int p) { seen.push_back(p); return true; }), BuildOutcome::Done);
  // A's deliveries add up over lines and documents: 3 + 1 + 2 = 6, so 20 + 5 - 6 = 19. With false,
  // products that did not move are left out, here C and GONE.
  EXPECT_EQ(text(ReadDailyStock(false)), "A(A名) 20+5-0-6+0=19|B(B名) 10+0-5-0+0=5|NEW() 0+0-0-0+2=2|");
  EXPECT_EQ(text(ReadDailyStock(true)),
            "A(A名) 20+5-0-6+0=19|B(B名) 10+0-5-0+0=5|C(C名) 7+0-0-0+0=7|GONE() 4+0-0-0+0=4|NEW() 0+0-0-0+2=2|");
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Progress may repeat a value but not fall back, and the last one the build reports is 90.
  EXPECT_EQ(seen.back(), 90);
}

TEST_F(DailyStockTest, TheDayACompanyStartsWithoutProductsShowsWhatItsDocumentsMovedFromNothing) {
  snapshot(20240116, {{"", 0}});  // recorded at the first start, before any product was made
  document("進貨單", "R9", 20240116, true, {{"A", 5}});
  document("出貨單", "D9", 20240116, true, {{"A", 2}});
  // The blank row is enough to make the day one that can be chosen; without a snapshot row the
  // build would answer NoSnapshot.
  EXPECT_EQ(SnapshotDays().back(), 20240116);
  ASSERT_EQ(BuildDailyStock(20240116), BuildOutcome::Done);
  // Even the full list shows neither the blank code nor B and C, which are not in this snapshot
  // and did not move. A opens at 0: 0 + 5 - 2 = 3.
  EXPECT_EQ(text(ReadDailyStock(true)), "A(A名) 0+5-0-2+0=3|");
}

TEST_F(DailyStockTest, AStoppedOrEmptyComputationLeavesThePreviousTableWhole) {
  ASSERT_EQ(BuildDailyStock(20240114), BuildOutcome::Done);
  const std::string before = rows(&Session::gConnTemp, "SELECT 編號, 期初庫存, 交易 FROM 庫存日報 ORDER BY 編號");
  EXPECT_EQ(before, "A 1 0");
  EXPECT_EQ(BuildDailyStock(20240101), BuildOutcome::NoSnapshot);
  // The callback returns false at the first progress value that reaches stopAt, so 0 stops at the
  // first report and the others further on. Each must stay at or below the highest value reported,
  // or the build would end as Done.
  for (int stopAt : {0, 10, 50}) {
    SCOPED_TRACE(stopAt);
    EXPECT_EQ(BuildDailyStock(20240115, [&](int p) { return p < stopAt; }), BuildOutcome::Stopped);
    EXPECT_EQ(rows(&Session::gConnTemp, "SELECT 編號, 期初庫存, 交易 FROM 庫存日報 ORDER BY 編號"), before);
  }
}

}  // namespace
}  // namespace ganu::stock::test
