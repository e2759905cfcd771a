/*
 * Tests how AnalyzeStockShortage turns document lines into the rows of 產品分析 and what it answers.
 * The fixture stores P made of two C and C made of four D; a test passes lines with their stock
 * figures, the analysis follows the bills down level by level, and analysis() reads the resulting
 * rows back as text. A scripted dialog stands in for the user, recording what it was shown and
 * giving the queued answers. The level limit and the specification setting live in the session and
 * must be set before the call they are to affect.
 */
#include "ganu/core/ShortageAnalysis.h"

#include "tests/ganu/core/StockFixture.h"

namespace ganu {
namespace {

using test::ScriptedShortageDialog;
using test::StockTest;

// The rows of 產品分析 as "A1 A3 A4 A5 A6 A7 A8 A9 A10 A11".
QStringList analysis() {
  QStringList rows;
  // An empty field still leaves its blank: a component without unit and order text ends in two
  // blanks, a line of P with its unit in one. The expected rows depend on them.
  for (const AnalysisRow& r : bom::readAnalysis())
    rows << QStringList{r.code, NzStr(r.a3), NzStr(r.a4), NzStr(r.a5), r.path, QString::number(r.level),
                        r.productClass, NzStr(r.perParent), r.unit, r.orderText}
                .join(QLatin1Char(' '));
  return rows;
}

class ShortageAnalysisTest : public StockTest {
 protected:
  ShortageAnalysisTest() : dialog(std::make_shared<ScriptedShortageDialog>()), scope(dialog) {
    addProduct(QStringLiteral("P"), 5, QStringLiteral("成品"));
    addProduct(QStringLiteral("C"), 4, QStringLiteral("零件"));
    addProduct(QStringLiteral("D"), 10, QStringLiteral("材料"));
    setBill(QStringLiteral("P"), {{"C", 2}});
    setBill(QStringLiteral("C"), {{"D", 4}});
  }
  static DocLine delivery(const QString& code, double quantity, double stock, const QString& unit = QStringLiteral("個")) {
    DocLine l = line(code, quantity, {}, unit);
    l.stock = stock;
    l.newStock = stock - quantity;
    return l;
  }
  // Must stay above scope: members are built in the order they are declared, and scope takes this
  // pointer.
  std::shared_ptr<ScriptedShortageDialog> dialog;
  ShortageDialogScope scope;
};

TEST_F(ShortageAnalysisTest, ThreeOfPExplodeIntoSixCAndTwentyFourDOfWhichFourteenAreShort) {
  const struct {
    int stockMode;
    double lineStock;  // new stock = line stock - 3
    // Needs are not netted on the way down: three P need 3 * 2 = 6 C and, though 4 C are in stock,
    // 6 * 4 = 24 D, of which 24 - 10 = 14 are short. A path adds three digits for a level: the
    // level, then the running number of the row within that level, so 101201301 is the first row
    // of level 3 under the first of level 2.
    QStringList rows;
  } cases[] = {
      {1, 5, {"P 5 3 0 101 1 成品 1 個 ", "C 4 6 2 101201 2 零件 2  ", "D 10 24 14 101201301 3 材料 4  "}},
      // Mode 1 never finds the line itself short; modes 0 and 2 take minus its negative new stock.
      {1, 1, {"P 1 3 0 101 1 成品 1 個 ", "C 4 6 2 101201 2 零件 2  ", "D 10 24 14 101201301 3 材料 4  "}},
      {2, 1, {"P 1 3 2 101 1 成品 1 個 ", "C 4 6 2 101201 2 零件 2  ", "D 10 24 14 101201301 3 材料 4  "}},
      // Mode 0 lists the lines only, whatever the level limit.
      {0, 1, {"P 1 3 2 101 1 成品 1 個 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stockMode);
    for (int limit : {3, 5}) {
      session.gPrtLevel = limit;
      EXPECT_EQ(AnalyzeStockShortage(PlainLines({delivery(QStringLiteral("P"), 3, c.lineStock)}), 0, c.stockMode, 1,
                                     QStringLiteral("出")),
                0);
      EXPECT_EQ(analysis(), c.rows);
    }
  }
  EXPECT_TRUE(dialog->shown.empty());
  EXPECT_EQ(dialog->kind, QStringLiteral("出"));
}

TEST_F(ShortageAnalysisTest, TaxLinesSpecificationLinesAndEmptyCodesAreNotTaken) {
  AnalyzeStockShortage(PlainLines({delivery(QStringLiteral("P"), 1, 9)}), 0, 1, 1, QStringLiteral("出"));
  // These rows must be there first, or the empty table after the next call would not show that a
  // new analysis removes the old one.
  ASSERT_FALSE(analysis().isEmpty());
  session.gTradStSpe = 1;
  const PlainLines lines({delivery(QStringLiteral("SalesTax"), 1, 0), delivery(QString(), 1, 0),
                          line(QStringLiteral("P"), 300, QStringLiteral("P名《紅色"))});
  EXPECT_EQ(AnalyzeStockShortage(lines, 2, 1, 1, QStringLiteral("出")), 2);
  EXPECT_TRUE(analysis().isEmpty());
  EXPECT_TRUE(dialog->shown.empty());

  // Without the specification setting a marked line is a product line.
  session.gTradStSpe = 0;
  EXPECT_EQ(AnalyzeStockShortage(lines, 0, 0, 1, QStringLiteral("出")), 2);
  // Lines left out take no number: P is the third line but gets path 101.
  EXPECT_EQ(analysis(), QStringList{QStringLiteral("P 0 300 0 101 1 成品 1  ")});
}

TEST_F(ShortageAnalysisTest, AProductUsedMoreThanOnceIsShortByWhatTheWholeDocumentNeeds) {
  // P is made of two C; C of four D. Each later use of a product shows the stock the earlier ones left for it.
  const struct {
    const char* name;
    int stockMode;
    QString kind;
    std::vector<DocLine> lines;
    // 2 when nothing is short, 0 when something is and no question is asked.
    int result;
    // A use takes its quantity from what earlier rows left, which is never shown below zero. In
    // the first case P has 5, the 3 leave 2, and the 4 are 2 short. From a stock of -2 the first
    // line is short 3 + 2 = 5, the second finds 0 and is short 4, so the missing 2 are counted
    // once.
    QStringList rows;
  } cases[] = {
      {"two lines of P, 7 of its 5", 0, QStringLiteral("出"),
       {delivery(QStringLiteral("P"), 3, 5), delivery(QStringLiteral("P"), 4, 5)}, 0,
       {"P 5 3 0 101 1 成品 1 個 ", "P 2 4 2 102 1 成品 1 個 "}},
      {"a stock already below 0 is counted once", 0, QStringLiteral("出"),
       {delivery(QStringLiteral("P"), 3, -2), delivery(QStringLiteral("P"), 4, -2)}, 0,
       {"P -2 3 5 101 1 成品 1 個 ", "P 0 4 4 102 1 成品 1 個 "}},
      {"a line of C and the C of a line of P: 3 + 2 of its 4", 2, QStringLiteral("出"),
       {delivery(QStringLiteral("C"), 3, 4), delivery(QStringLiteral("P"), 1, 5)}, 0,
       {"C 4 3 0 101 1 零件 1 個 ", "P 5 1 0 102 1 成品 1 個 ", "D 10 12 2 101201 2 材料 4  ",
        "C 1 2 1 102202 2 零件 2  ", "D 0 8 8 102202301 3 材料 4  "}},
      {"the lines of mode 1 take nothing, their components do", 1, QStringLiteral("出"),
       {delivery(QStringLiteral("P"), 1, 5), delivery(QStringLiteral("P"), 1, 5)}, 0,
       {"P 5 1 0 101 1 成品 1 個 ", "P 5 1 0 102 1 成品 1 個 ", "C 4 2 0 101201 2 零件 2  ",
        "C 2 2 0 102202 2 零件 2  ", "D 10 8 0 101201301 3 材料 4  ", "D 2 8 6 102202302 3 材料 4  "}},
      {"outsourcing lines are judged by the stock handed over with them", 0, QStringLiteral("委"),
       {delivery(QStringLiteral("P"), 3, 5), delivery(QStringLiteral("P"), 3, 5)}, 0,
       {"P 5 3 0 101 1 成品 1 個 ", "P 2 3 1 102 1 成品 1 個 "}},
      {"a receipt takes nothing", 1, QStringLiteral("進"),
       {delivery(QStringLiteral("P"), 3, 5), delivery(QStringLiteral("P"), 3, 5)}, 2,
       {"P 5 3 0 101 1 成品 1 個 ", "P 5 3 0 102 1 成品 1 個 ", "C 4 6 0 101201 2 零件 2  ",
        "C 4 6 0 102202 2 零件 2  ", "D 10 24 0 101201301 3 材料 4  ", "D 10 24 0 102202302 3 材料 4  "}},
  };
  session.gPrtLevel = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnalyzeStockShortage(PlainLines(c.lines), 0, c.stockMode, 1, c.kind), c.result);
    EXPECT_EQ(analysis().join(QLatin1Char('|')).toStdString(), c.rows.join(QLatin1Char('|')).toStdString());
  }
}

TEST_F(ShortageAnalysisTest, StoredStockLinesCarryTheStoredStockWithWhatAnEditGivesBack) {
  session.gTradStSpe = 1;
  addVariant(QStringLiteral("C"), QStringLiteral("紅"), 7);
  StockPlan giveBack;
  giveBack.moveProduct(QStringLiteral("p"), 2);  // codes compare without regard to case
  const PlainLines grid({line(QStringLiteral("P"), 3), line(QStringLiteral("C"), 1, QStringLiteral("C名《紅")),
                         line(QStringLiteral("NONE"), 1), line(QStringLiteral("SalesTax"), 1)});
  const StoredStockLines lines(grid, &giveBack);
  ASSERT_EQ(lines.lineCount(), 4);
  // P has 5 stored plus 2 given back, and 3 leave 4. The marked C line draws on the variant's 7,
  // not on the product's 4. An unknown code counts as stock 0, and the tax line is left without
  // figures.
  const double expected[][2] = {{7, 4}, {7, 6}, {0, -1}, {0, 0}};  // stock, stock after the line
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines.line(i).stock, expected[i][0]) << i;
    EXPECT_EQ(lines.line(i).newStock, expected[i][1]) << i;
  }
  // Judged by the stock it draws on, a product line is short without any component.
  EXPECT_EQ(AnalyzeStockShortage(StoredStockLines(PlainLines({line(QStringLiteral("P"), 6)})), 0, 0, 1,
                                 QStringLiteral("委")),
            0);
}

TEST_F(ShortageAnalysisTest, OrdersCarryTheirText) {
  setBill(QStringLiteral("P"), {{"D", 1}});
  DocLine first = delivery(QStringLiteral("P"), 6, 10), second = first;
  first.orderText = QStringLiteral("轉製令單A");
  second.orderText = QStringLiteral("轉製令單B");
  session.gPrtLevel = 2;
  EXPECT_EQ(AnalyzeStockShortage(PlainLines({first, second}), 0, 1, 1, QStringLiteral("訂")), 0);
  // Components inherit the text of the line they come from. They also share the stock: D has 10,
  // the first order takes 6, the second finds 4 and is 2 short.
  EXPECT_EQ(analysis(), (QStringList{"P 10 6 0 101 1 成品 1 個 轉製令單A", "P 10 6 0 102 1 成品 1 個 轉製令單B",
                                     "D 10 6 0 101201 2 材料 1  轉製令單A", "D 4 6 2 102202 2 材料 1  轉製令單B"}));
}

TEST_F(ShortageAnalysisTest, TheDialogIsAskedAsTheMessageModeSaysAndItsAnswerReturned) {
  const PlainLines shortLine({delivery(QStringLiteral("P"), 5, 3)});  // new stock -2
  const PlainLines enough({delivery(QStringLiteral("P"), 1, 9)});
  dialog->answers = {0, 1, 2};
  for (int answer : {0, 1, 2})
    EXPECT_EQ(AnalyzeStockShortage(shortLine, 1, 0, 1, QStringLiteral("出")), answer);
  ASSERT_EQ(dialog->shown.size(), 3u);
  EXPECT_EQ(dialog->shown[0].ksMode, 1);
  EXPECT_EQ(dialog->shown[0].rowCount, 1);
  EXPECT_EQ(dialog->caption, QStringLiteral("僅增減交易產品，不增減組成件"));

  // Mode 1 with nothing short and mode 0 with a shortage ask nothing.
  EXPECT_EQ(AnalyzeStockShortage(enough, 1, 0, 1, QStringLiteral("出")), 2);
  EXPECT_EQ(AnalyzeStockShortage(shortLine, 0, 0, 1, QStringLiteral("委")), 0);
  EXPECT_EQ(dialog->shown.size(), 3u);
  EXPECT_EQ(dialog->kind, QStringLiteral("委"));

  // Mode 2 always asks: the analysis button passes ksMode 0 and gets the dialog's answer.
  dialog->answers = {0};
  EXPECT_EQ(AnalyzeStockShortage(enough, 2, 2, 0, QStringLiteral("出")), 0);
  ASSERT_EQ(dialog->shown.size(), 4u);
  EXPECT_EQ(dialog->shown[3].ksMode, 0);
  // The rows are counted, not the shortages: one P, two C and eight D are all in stock, yet P, C
  // and D are listed.
  EXPECT_EQ(dialog->shown[3].rowCount, 3);
  EXPECT_EQ(dialog->caption, QStringLiteral("交易產品與組成件同時增減"));
}

TEST_F(ShortageAnalysisTest, StockTheEditTookBackCountsAndErrorsStopTheSave) {
  // The document being edited took 6 of C and 24 of D before; its give-back is not written yet.
  StockPlan giveBack;
  // With the give-back C has 4 + 6 = 10 for a need of 6 and D has 10 + 24 = 34 for 24, so nothing
  // is short and the answer is 2.
  giveBack.moveProduct(QStringLiteral("C"), 6);
  giveBack.moveProduct(QStringLiteral("d"), 24);
  const PlainLines lines({delivery(QStringLiteral("P"), 3, 5)});
  EXPECT_EQ(AnalyzeStockShortage(lines, 0, 1, 1, QStringLiteral("出"), &giveBack), 2);
  EXPECT_EQ(analysis().last(), QStringLiteral("D 34 24 0 101201301 3 材料 4  "));

  const QStringList before = analysis();
  session.gPrtLevel = 10;
  // A failed analysis answers 0, as a shortage does, and leaves the dialog closed even in message
  // mode 2. The rows of the analysis before it are still there afterwards.
  EXPECT_EQ(AnalyzeStockShortage(lines, 2, 1, 1, QStringLiteral("出")), 0);
  EXPECT_EQ(prompter->last().text, QStringLiteral("9 陣列索引超出範圍"));
  session.gPrtLevel = 3;
  EXPECT_EQ(AnalyzeStockShortage(lines, 2, 3, 1, QStringLiteral("出")), 0);
  EXPECT_EQ(prompter->last().text, QStringLiteral("5 程序呼叫或引數不正確"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(analysis(), before);
  EXPECT_TRUE(dialog->shown.empty());
}

}  // namespace
}  // namespace ganu
