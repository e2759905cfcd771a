// The trade-detail staging: the query grid's rows as header and line rows, with repeated dates and numbers
// blanked, the party names, and the grand totals left out for one page per party.
#include "ganu/print/staging/Stagings.h"
#include "tests/ganu/print/staging/StagingFixture.h"

namespace ganu::print::staging::test {
namespace {

QStringList row(const char* c1, const char* c2, const char* c3, const char* c7, const char* marker) {
  return {QString(), QString::fromUtf8(c1), QString::fromUtf8(c2), QString::fromUtf8(c3), QStringLiteral("1"),
          QStringLiteral("個"), QString(), QString::fromUtf8(c7), QString::fromUtf8(marker)};
}

class TradeDetailStagingTest : public StagingTest {
 protected:
  void SetUp() override {
    StagingTest::SetUp();
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 簡稱) VALUES ('C1', '甲股份有限公司', '甲'), ('C2', '乙有限公司', '乙'), "
        "('C3', '另一個乙', '乙')"));
  }
  // Two customers over all parties, each with its total row, then the two grand-total rows.
  std::vector<QStringList> allParties() {
    return {row("甲", "", "", "", "N00000001"),
            row("112/05/01", "D001", "螺絲", "100", "1"),
            row("112/05/01", "D001", "螺帽", "50", "2"),
            row("112/05/01", "D002", "墊片", "10", "3"),
            row("//合計//", "", "", "160", "A01"),
            row("乙", "", "", "", "N00000002"),
            row("112/05/01", "D002", "墊片", "20", "1"),
            row("//合計//", "", "", "20", "A01"),
            row("合計加總", "", "", "==========", "Dm1"),
            row("", "", "", "180", "Dm2")};
  }
};

TEST_F(TradeDetailStagingTest, StagesOneHeaderPerPartyAndBlanksRepeatedDatesAndNumbers) {
  EXPECT_EQ(stageTradeDetailPrint({TradeDetailOptions::Customers, allParties(), false}), 2);
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("進銷貨明細資料整理完成，共 2 筆！")});
  EXPECT_EQ(prompter->last().title, QStringLiteral("進銷貨明細資料"));
  // Two customers share the short name 乙: the first one found gives the name.
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號, A01, A02 FROM 列印 ORDER BY 編號")),
            (QStringList{QStringLiteral("N00000001|甲股份有限公司|~"), QStringLiteral("N00000002|乙有限公司|~")}));
  EXPECT_EQ(printLines(), (QStringList{
                              QStringLiteral("N00000001|112/05/01|D001|螺絲|1|個||100|1|1"),
                              QStringLiteral("N00000001|~|~|螺帽|1|個||50|2|2"),
                              QStringLiteral("N00000001|~|D002|墊片|1|個||10|3|3"),
                              QStringLiteral("N00000001|//合計//|||1|個||160|A01|4"),
                              // The first line of a party carries its date and number although they repeat.
                              QStringLiteral("N00000002|112/05/01|D002|墊片|1|個||20|1|5"),
                              QStringLiteral("N00000002|//合計//|||1|個||20|A01|6"),
                              QStringLiteral("N00000002|合計加總|~||1|個||==========|Dm1|7"),
                              QStringLiteral("N00000002||~||1|個||180|Dm2|8"),
                          }));
}

TEST_F(TradeDetailStagingTest, OnePagePerPartyLeavesOutOnlyTheGrandTotals) {
  stageTradeDetailPrint({TradeDetailOptions::Salespeople, allParties(), true});
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT A01 FROM 列印 ORDER BY 編號")),
            (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
  EXPECT_EQ(printLines().size(), 6);

  // A query of one party has no grand totals: its last line and its total still print.
  const std::vector<QStringList> all = allParties();
  const std::vector<QStringList> single(all.begin(), all.begin() + 5);
  stageTradeDetailPrint({TradeDetailOptions::Suppliers, single, true});
  const QStringList lines = printLines();
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("N00000001|//合計//"))) << lines[3].toStdString();
  // No supplier has the short name 甲.
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT A01 FROM 列印")), QStringList{QString()});

  EXPECT_EQ(stageTradeDetailPrint({TradeDetailOptions::Customers, {}, false}), 0);
  EXPECT_TRUE(printLines().isEmpty());
  EXPECT_EQ(shownTexts().last(), QStringLiteral("進銷貨明細資料整理完成，共 0 筆！"));
}

}  // namespace
}  // namespace ganu::print::staging::test
