// The processing-cost calculator: the route of a known, misnamed or new product, the costs and the price with the
// profit rate, taking the price, and the write-back into the product master: one run, an update on the second
// write-back, only the ticked steps, the product rights, another workstation's change, and a failure at every
// write.
#include "ganu/sales/quotations/frmDQuoteTP.h"

#include <QLineEdit>
#include <QPushButton>

#include "tests/ganu/sales/quotations/QuoteFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::sales::quotations::quotetest {
namespace {

using platform::Answer;

class CalculatorTest : public QuoteTest {
 protected:
  CalculatorTest() {
    session.gPriceFmt = QStringLiteral("0.00");
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 售價 = 90, 加工成本 = 70, 合計成本 = 80 WHERE 編號 = 'A'"));
    // A route of two process items and a step no process item names; stored out of the items' order.
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 產品加工流程 (編號, 加工流程, 數量, 價格, 產源, 廠商, 備註, 項次) VALUES "
        "('A', '烤漆', 1, 40, '委外', '丙廠', '紅', 1), ('A', '車床', 2, 30, '自製', NULL, NULL, 2), "
        "('A', '焊接', 1, 999, '自製', NULL, NULL, 3)"));
  }

  std::unique_ptr<frmDQuoteTP> calculator(const char* code, const char* name, double quantity, bool setPrice = true) {
    auto w = std::make_unique<frmDQuoteTP>();
    w->start(QString::fromUtf8(code), QString::fromUtf8(name), quantity, setPrice);
    return w;
  }
  static QString column(const frmDQuoteTP& w, int col) {
    QStringList cells;
    for (int r = 1; r < w.fa->Rows(); ++r) cells << w.fa->TextMatrix(r, col);
    return cells.join(QLatin1Char('|'));
  }
  static QString ticks(const frmDQuoteTP& w) {
    QString t;
    for (int r = 1; r < w.fa->Rows() - 1; ++r) t += w.fa->CellChecked(r, 0) ? QLatin1Char('x') : QLatin1Char('.');
    return t;
  }
  std::string product(const char* code) const {
    return rows(&Session::gConnMaster, (std::string("SELECT 名稱, 加工成本, 合計成本, 售價, 庫存 FROM 產品 WHERE 編號 = '") +
                                        code + "'").c_str());
  }
  std::string route(const char* code) const {
    return rows(&Session::gConnMaster, (std::string("SELECT 項次, 加工流程, 數量, 價格, 產源 FROM 產品加工流程 WHERE 編號 = '") +
                                        code + "' ORDER BY 項次").c_str());
  }
};

// A step's quantity and price read as every number cell reads them: a refused text is answered in the cell and the
// costs and the price go on from what the cell held before.
TEST_F(CalculatorTest, AStepsTypedQuantityAndPriceAreReadAsEveryNumberCellReadsThem) {
  auto w = calculator("A", "A名", 1);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  ASSERT_EQ(w->fa->TextMatrix(2, 1), "車床");
  for (int col : {2, 3}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 2, col, *prompter, ::text::NonNumberRule::stored(0));
  }
  // 12 x 12 for the lathe and 1 x 40 for the paint: 184, and 195.04 at the rate of 6 %.
  EXPECT_EQ(w->newProcessingCostBox->text(), "184");
  EXPECT_EQ(w->newPriceBox->text(), "195.04");
}

TEST_F(CalculatorTest, AKnownProductShowsItsRouteTheCostsAndThePriceWithTheProfitRate) {
  auto w = calculator("A", "A名", 3);
  EXPECT_EQ(w->windowTitle(), "產品加工製程計算 - 原產品項。");
  EXPECT_EQ(w->oldPriceBox->text(), "90");
  EXPECT_EQ(w->oldProcessingCostBox->text(), "70");
  EXPECT_EQ(w->oldTotalCostBox->text(), "80");
  EXPECT_EQ(column(*w, 1), "切割|車床|烤漆|//合計//");  // the process items in 編號 order; 焊接 is none of them
  EXPECT_EQ(ticks(*w), ".xx");
  EXPECT_EQ(column(*w, 2), "|2|1|");
  EXPECT_EQ(column(*w, 4), "|自製|委外|");
  EXPECT_EQ(column(*w, 5), "||丙廠|");
  // 2 x 30 + 1 x 40 = 100 a unit; 300 for the quoted three; 106 at the default rate of 6 %.
  EXPECT_EQ(w->fa->TextMatrix(4, 3), "300.00");
  EXPECT_EQ(w->newProcessingCostBox->text(), "100");
  EXPECT_EQ(w->newTotalCostBox->text(), "100");
  EXPECT_EQ(w->newPriceBox->text(), "106.00");
  // An unticked step with values counts in the cost; a changed rate waits for the next cost edit.
  w->Txt3->setText(QStringLiteral("10"));
  EXPECT_EQ(w->newPriceBox->text(), "106.00");
  w->fa->setTextMatrix(1, 2, QStringLiteral("1"));
  w->fa->setTextMatrix(1, 3, QStringLiteral("20"));
  w->fa->onAfterEdit(1, 3);
  EXPECT_EQ(w->fa->TextMatrix(1, 3), "20.00");
  EXPECT_EQ(w->newProcessingCostBox->text(), "120");
  EXPECT_EQ(w->newPriceBox->text(), "132.00");
  EXPECT_EQ(w->fa->TextMatrix(4, 3), "360.00");
  // OK takes the new price; the rate is kept for the next showing.
  ASSERT_TRUE(w->Cmd_Ok->isEnabled());
  w->Cmd_Ok->click();
  EXPECT_EQ(w->sYn, 1);
  EXPECT_EQ(w->sPrteQs, 132);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DQuoteSSP"), QString()), "10");
}

TEST_F(CalculatorTest, AMisnamedOrNewProductSaysSoAndANewOneShowsZerosAndNoSteps) {
  auto misnamed = calculator("A", "別名", 1);
  EXPECT_EQ(misnamed->windowTitle(), "產品加工製程計算 - 原產品項，品名錯誤。");
  auto fresh = calculator("NEW", "新品", 1, false);
  EXPECT_EQ(fresh->windowTitle(), "產品加工製程計算 - 新產品項。");
  EXPECT_TRUE(fresh->newProduct());
  EXPECT_EQ(fresh->oldPriceBox->text() + fresh->oldProcessingCostBox->text() + fresh->oldTotalCostBox->text(), "000");
  EXPECT_EQ(ticks(*fresh), "...");
  EXPECT_FALSE(fresh->Cmd_Ok->isEnabled());  // the quotation is browsed: no price to take
  fresh->Cmd_Cancel->click();
  EXPECT_EQ(fresh->sYn, 0);
}

TEST_F(CalculatorTest, ANullCostStopsTheLoadWithTheErrorBox) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 合計成本 = NULL WHERE 編號 = 'B'"));
  auto w = calculator("B", "B名", 1);
  EXPECT_EQ(prompter->last().title, "錯誤");
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("94 ")));
  EXPECT_EQ(w->fa->Rows(), 1);  // stopped before the steps
}

TEST_F(CalculatorTest, AWriteBackInsertsANewProductOnceAndUpdatesItTheSecondTime) {
  auto w = calculator("NEW", "新品", 2);
  w->fa->setCellChecked(2, 0, true);
  w->fa->setTextMatrix(2, 2, QStringLiteral("1"));
  w->fa->setTextMatrix(2, 3, QStringLiteral("50"));
  w->fa->setTextMatrix(3, 2, QStringLiteral("1"));  // counted, not ticked: not stored
  w->fa->setTextMatrix(3, 3, QStringLiteral("50"));
  w->fa->onAfterEdit(3, 3);
  prompter->queue(Answer::Yes);
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, "回存產品資料完成！");
  EXPECT_EQ(product("NEW"), "新品 100 100 106 0");
  EXPECT_EQ(route("NEW"), "1 車床 1 50 ");
  // The second write-back of the same showing updates the row the first one wrote.
  w->fa->setTextMatrix(3, 3, QStringLiteral("150"));
  w->fa->onAfterEdit(3, 3);
  prompter->queue(Answer::No);
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, "回存產品資料完成！");
  EXPECT_EQ(product("NEW"), "新品 200 200 212 0");
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT COUNT(*) FROM 產品 WHERE 編號 = 'NEW'"), "1");
  EXPECT_EQ(route("NEW"), "1 車床 1 50 ");  // No: the route stays
  // Cancel writes nothing.
  prompter->queue(Answer::Cancel);
  prompter->clear();
  w->Command1->click();
  EXPECT_EQ(prompter->shown.size(), 1u);
}

TEST_F(CalculatorTest, AWriteBackRewritesTheRouteInItemOrderAndKeepsTheOtherColumns) {
  auto w = calculator("A", "A新名", 1);
  w->fa->setCellChecked(1, 0, true);  // 切割 joins the route
  w->fa->setTextMatrix(1, 2, QStringLiteral("1"));
  w->fa->setTextMatrix(1, 3, QStringLiteral("10"));
  w->fa->onAfterEdit(1, 3);
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 55 WHERE 編號 = 'A'"));  // another workstation
  prompter->queue(Answer::Yes);
  w->Command1->click();
  EXPECT_EQ(product("A"), "A新名 110 110 116.6 55");
  EXPECT_EQ(route("A"), "1 切割 1 10 |2 車床 2 30 自製|3 烤漆 1 40 委外");
}

TEST_F(CalculatorTest, AWriteBackNeedsTheProductRightsAndRefusesOverAnotherWorkstationsChange) {
  const std::string before = product("A") + route("A");
  struct Case {
    const char* rights;
    const char* code;
    const char* refusal;
  };
  const Case cases[] = {{"1101111", "A", "使用者：王小明 無[修改]權限！"},
                        {"1011111", "NEW", "使用者：王小明 無[新增]權限！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rights);
    setRights(QStringLiteral("P00001"), 17, QString::fromUtf8(c.rights));
    auto w = calculator(c.code, "x", 1);
    prompter->queue(Answer::Yes);
    w->Command1->click();
    EXPECT_EQ(prompter->last().text, c.refusal);
  }
  setRights(QStringLiteral("P00001"), 17, QStringLiteral("1111111"));
  EXPECT_EQ(product("A") + route("A"), before);
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT COUNT(*) FROM 產品 WHERE 編號 = 'NEW'"), "0");
  // The price changed on another workstation since the calculator read it: nothing is written over it.
  auto w = calculator("A", "A名", 1);
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 售價 = 95 WHERE 編號 = 'A'"));
  prompter->queue(Answer::Yes);
  w->Command1->click();
  EXPECT_EQ(prompter->last().title, "回存");
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("-2147217864 ")));
  EXPECT_EQ(product("A"), "A名 70 80 95 100");
  EXPECT_EQ(route("A"), "1 烤漆 1 40 委外|2 車床 2 30 自製|3 焊接 1 999 自製");
}

TEST_F(CalculatorTest, AFailureAtEveryWriteOfAWriteBackLeavesTheProductAndItsRouteAsTheyWere) {
  installWriteCounters({{&Session::gConnMaster, {"產品", "產品加工流程"}}});
  auto w = calculator("A", "A名", 1);
  const int n = failEachWriteInTurn(
      &Session::gConnMaster,
      [&] {
        prompter->queue(Answer::Yes);
        w->Command1->click();
        return prompter->last().text == QStringLiteral("回存產品資料完成！");
      },
      [&] { return product("A") + "\n" + route("A"); }, QStringLiteral("回存"));
  EXPECT_EQ(n, 7);  // the product, three old route rows and two new ones were each refused once
  EXPECT_EQ(route("A"), "1 車床 2 30 自製|2 烤漆 1 40 委外");
}

}  // namespace
}  // namespace ganu::sales::quotations::quotetest
