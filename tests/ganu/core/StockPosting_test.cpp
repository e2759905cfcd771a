/*
 * Saves, edits, reverses and reposts trade documents over prepared data and compares the stock
 * before and after. A save analyses the lines, builds a StockPlan and commits it with the document
 * in one run; a delete commits the opposite moves. Building a plan writes nothing, so the tests
 * take a snapshot with allStock, commit, and check the difference. Component rows stored with a
 * document keep its explosion, which lets a reversal hold after a bill has changed.
 */
#include "ganu/core/StockPosting.h"

#include "ganu/core/RuntimeError.h"
#include "tests/ganu/core/StockFixture.h"

namespace ganu {
namespace {

using test::kDelivery;

using test::StockTest;

const QString kReceipt = QStringLiteral("進貨單");

class StockPostingTest : public StockTest {
 protected:
  StockPostingTest() {
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 100);
    addVariant(QStringLiteral("A"), QStringLiteral("紅色"), 50);
    // C is both a component and a parent, so an explosion goes two levels deep: one A needs 2 C,
    // and those need 8 D.
    setBill(QStringLiteral("A"), {{"C", 2}});
    setBill(QStringLiteral("B"), {{"C", 1}, {"D", 3}});
    setBill(QStringLiteral("C"), {{"D", 4}});
  }
  // Two product lines and a specification line.
  PlainLines note() {
    // With gTradStSpe at 1 the mark in the third name makes that line move variant 紅色 of A, and it
    // is not exploded.
    return PlainLines({line(QStringLiteral("A"), 2), line(QStringLiteral("B"), 1),
                       line(QStringLiteral("A"), 5, QStringLiteral("A名《紅色"))});
  }
  // Stock now minus stock before, for the figures that changed.
  static std::map<QString, double> changes(const std::map<QString, double>& before,
                                           const std::map<QString, double>& after) {
    // Both snapshots must hold the same products and variants: at() throws for a key that is new
    // in the later one.
    std::map<QString, double> d;
    for (const auto& [key, value] : after)
      if (value != before.at(key)) d[key] = value - before.at(key);
    return d;
  }
  // Commits stock moves alone: writeDocument and voucher stay unset, so a stored document keeps
  // its header and lines.
  bool commit(const StockPlan& plan, const QString& table = kDelivery) {
    Posting p;
    p.documentTable = table;
    p.stock = plan;
    return CommitPosting(p);
  }
};

TEST_F(StockPostingTest, EachStockModeMovesItsProductsAndComponentsAndTheReversalUndoesItAfterTheBillChanged) {
  session.gTradStSpe = 1;
  // Rows run level by level: first the direct components of both product lines (2 A give 4 C; 1 B
  // gives 1 C and 3 D), then what those C need (16 D and 4 D). So C moves by 4 + 1 = 5 and D by 3
  // + 16 + 4 = 23.
  const QStringList exploded{"101201 C 4", "102202 C 1", "102203 D 3", "101201301 D 16", "102202302 D 4"};
  // Mode 0 moves the products, mode 1 their components instead, mode 2 both. The variant line
  // moves its 5 in each mode.
  const struct {
    int Ts;
    std::map<QString, double> moved;
    QStringList components;
  } cases[] = {
      {0, {{"A", -2}, {"B", -1}, {"A《紅色", -5}}, {}},
      {1, {{"C", -5}, {"D", -23}, {"A《紅色", -5}}, exploded},
      {2, {{"A", -2}, {"B", -1}, {"C", -5}, {"D", -23}, {"A《紅色", -5}}, exploded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Ts);
    // The round before left its changed bill behind; the expected figures need 4 D per C again.
    setBill(QStringLiteral("C"), {{"D", 4}});
    const QString number = QStringLiteral("N%1").arg(c.Ts);
    const auto before = allStock();
    ASSERT_TRUE(saveDocument(kDelivery, number, Sign::Minus, c.Ts, note()));
    EXPECT_EQ(changes(before, allStock()), c.moved);
    EXPECT_EQ(components(kDelivery, number), c.components);

    // The bill changes after the save; deleting the note gives back exactly what it took.
    setBill(QStringLiteral("C"), {{"D", 10}, {"B", 1}});
    // In modes 1 and 2 a fresh explosion would give back at least 5 × 10 + 3 = 53 D instead of 23,
    // so the reversal has to rest on the stored component rows.
    ASSERT_TRUE(deleteDocument(kDelivery, number, Sign::Minus, c.Ts, note()));
    EXPECT_EQ(allStock(), before);
    EXPECT_TRUE(components(kDelivery, number).isEmpty());
    EXPECT_TRUE(docTableDb(kDelivery)
                    .scalar(QStringLiteral("SELECT 1 FROM 出貨單明細 WHERE 編號 = ?"), {number})
                    .isNull());
  }
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(StockPostingTest, AnEditGivesBackInMemoryAndItsSaveMovesTheNewQuantitiesOnly) {
  const auto before = allStock();
  PlainLines lines({line(QStringLiteral("A"), 2)});
  // Mode 2 books 2 A, 4 C and 16 D, which the give-back must later return.
  ASSERT_TRUE(saveDocument(kDelivery, QStringLiteral("E1"), Sign::Minus, 2, lines));
  const auto saved = allStock();

  // Edit start: the give-back is computed, not written; cancelling the edit leaves everything as saved.
  const StockPlan giveBack = PostGridStock(lines, Sign::Plus, kDelivery, 2, QStringLiteral("E1"));
  EXPECT_EQ(allStock(), saved);

  // The bill changes while the note is being edited; the save books the new bill and the new quantity.
  setBill(QStringLiteral("A"), {{"D", 1}});
  // The give-back must be computed before this change, or it would return 5 A where only 2 were
  // taken.
  lines.lines[0].quantity = 5;
  ASSERT_TRUE(saveDocument(kDelivery, QStringLiteral("E1"), Sign::Minus, 2, lines, giveBack));
  // The commit adds both plans: A +2 − 5, C +4, D +16 − 5. Measured from the first snapshot, C is
  // back where it was and A and D are down 5.
  EXPECT_EQ(changes(before, allStock()), (std::map<QString, double>{{"A", -5}, {"D", -5}}));
  EXPECT_EQ(components(kDelivery, QStringLiteral("E1")), QStringList{QStringLiteral("101201 D 5")});

  // Saved again in mode 0 it keeps no component rows.
  const StockPlan second = PostGridStock(lines, Sign::Plus, kDelivery, 2, QStringLiteral("E1"));
  // The give-back returns 5 A and 5 D by the old mode 2, while the new posting books only 5 A.
  ASSERT_TRUE(saveDocument(kDelivery, QStringLiteral("E1"), Sign::Minus, 0, lines, second));
  EXPECT_EQ(changes(before, allStock()), (std::map<QString, double>{{"A", -5}}));
  EXPECT_TRUE(components(kDelivery, QStringLiteral("E1")).isEmpty());
}

TEST_F(StockPostingTest, GoodsReceiptLinesAreCountedInBaseUnitsWhenTheOptionIsOn) {
  session.gTradStSpe = 1;
  session.gConnMaster->execute(
      QStringLiteral("INSERT INTO 產品單位 (編號, 單位一, 數量一) VALUES ('A', '箱', 12)"));
  const PlainLines receipt({line(QStringLiteral("A"), 3, {}, QStringLiteral("箱")),
                            line(QStringLiteral("B"), 2, {}, QStringLiteral("個")),  // no 產品單位 row: factor 1
                            line(QStringLiteral("A"), 4, QStringLiteral("A名《紅色"), QStringLiteral("箱"))});
  // With the option on, 3 boxes of A count as 3 × 12 = 36. The variant line stays at 4 in both
  // rounds although it names the same unit.
  const struct {
    double option;
    std::map<QString, double> moved;
  } cases[] = {
      {1, {{"A", 36}, {"B", 2}, {"A《紅色", 4}}},
      {0, {{"A", 3}, {"B", 2}, {"A《紅色", 4}}},
  };
  for (const auto& c : cases) {
    session.gImpUnitCs = c.option;
    const auto before = allStock();
    ASSERT_TRUE(saveDocument(kReceipt, QStringLiteral("R1"), Sign::Plus, 0, receipt));
    EXPECT_EQ(changes(before, allStock()), c.moved) << c.option;
    ASSERT_TRUE(deleteDocument(kReceipt, QStringLiteral("R1"), Sign::Plus, 0, receipt));
    EXPECT_EQ(allStock(), before);
    // A conversion that remakes the receipt takes off what the receipt brought in.
    ASSERT_TRUE(saveDocument(kReceipt, QStringLiteral("R2"), Sign::Plus, 0, receipt));
    // This reverses the stock only. R2 stays stored, and the save of the next round replaces its
    // rows.
    ASSERT_TRUE(commit(RepostStoredDocStock(QStringLiteral("R2"), Sign::Minus, kReceipt), kReceipt));
    EXPECT_EQ(allStock(), before) << c.option;
  }
}

TEST_F(StockPostingTest, LineKindsDecideWhatMoves) {
  // A marked name without the specification setting is a product line to the posting, a variant to UpdateStock.
  const PlainLines marked({line(QStringLiteral("A"), 5, QStringLiteral("A名《紅色")), line(QStringLiteral("SalesTax"), 9),
                           line(QString(), 9)});
  auto before = allStock();
  ASSERT_TRUE(saveDocument(kDelivery, QStringLiteral("K1"), Sign::Minus, 0, marked));
  // The tax line and the line without a code change no stock figure, and the save still succeeds.
  EXPECT_EQ(changes(before, allStock()), (std::map<QString, double>{{"A", -5}}));

  before = allStock();
  StockPlan plan;
  for (const DocLine& l : marked.lines) UpdateStock(plan, Sign::Minus, l.quantity, l.code, l.name);
  UpdateStock(plan, Sign::Plus, 1, QStringLiteral("NOPE"), QStringLiteral("NOPE"));  // no such product: nothing
  ASSERT_TRUE(commit(plan));
  EXPECT_EQ(changes(before, allStock()), (std::map<QString, double>{{"A《紅色", -5}}));

  // A stock that was never set counts as 0.
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = NULL WHERE 編號 = 'D'"));
  StockPlan d;
  UpdateStock(d, Sign::Plus, 2, QStringLiteral("D"), QStringLiteral("D名"));
  ASSERT_TRUE(commit(d));
  EXPECT_EQ(stock(QStringLiteral("D")), 2);

  // Moves of one row, in any letter case, add up; a variant and its product stay apart.
  before = allStock();
  StockPlan many;
  UpdateStock(many, Sign::Plus, 1, QStringLiteral("A"), QStringLiteral("A名"));
  UpdateStock(many, Sign::Plus, 2, QStringLiteral("a"), QStringLiteral("a名"));
  UpdateStock(many, Sign::Plus, 3, QStringLiteral("A"), QStringLiteral("A名《紅色"));
  UpdateStock(many, Sign::Minus, 1, QStringLiteral("a"), QStringLiteral("A名《紅色"));
  ASSERT_TRUE(commit(many));
  // A gets 1 + 2 = 3 and its variant 3 − 1 = 2.
  EXPECT_EQ(changes(before, allStock()), (std::map<QString, double>{{"A", 3}, {"A《紅色", 2}}));

  // The specification is what follows the last mark. A name without the mark, or an empty mark
  // setting, gives back the whole name.
  const struct {
    const char* mark;
    const char* name;
    const char* spec;
  } specs[] = {{"《", "螺絲", "螺絲"}, {"《", "螺絲《紅色", "紅色"}, {"《", "螺絲《大《紅色", "紅色"}, {"", "螺絲《紅色", "螺絲《紅色"}};
  for (const auto& s : specs) {
    session.gSpecMark = QString::fromUtf8(s.mark);
    EXPECT_EQ(GetSpecFromItemName(QString::fromUtf8(s.name)), QString::fromUtf8(s.spec)) << s.name;
  }
}

TEST_F(StockPostingTest, AStoredDocumentIsRepostedFromItsStoredLinesAndComponents) {
  session.gTradStSpe = 1;
  for (int Ts : {1, 2}) {
    SCOPED_TRACE(Ts);
    const QString number = QStringLiteral("S%1").arg(Ts);
    const auto before = allStock();
    ASSERT_TRUE(saveDocument(kDelivery, number, Sign::Minus, Ts, note()));
    setBill(QStringLiteral("A"), {{"B", 7}});
    // The repost is given only number, sign and table, so it reads the rest from the stored
    // document. The bill now says 7 B per A, yet C and D must come back.
    ASSERT_TRUE(commit(RepostStoredDocStock(number, Sign::Plus, kDelivery)));
    EXPECT_EQ(allStock(), before);
    setBill(QStringLiteral("A"), {{"C", 2}});
  }
  // A note that does not move stock, or does not exist, gives nothing.
  docTableDb(kDelivery).execute(QStringLiteral("UPDATE 出貨單 SET 狀況 = 0 WHERE 編號 = 'S1'"));
  // S1 still has its lines and component rows; the cleared 狀況 alone empties the plan.
  EXPECT_TRUE(RepostStoredDocStock(QStringLiteral("S1"), Sign::Plus, kDelivery).moves().empty());
  EXPECT_TRUE(RepostStoredDocStock(QStringLiteral("NONE"), Sign::Plus, kDelivery).moves().empty());
}

TEST_F(StockPostingTest, APostingRefusesAnAnalysisOfOtherLinesOrAnUnknownMode) {
  // PostDocStockFromAnalysis takes no analysis as an argument: it relies on the one made last,
  // which must be about the same lines.
  AnalyzeStockShortage(PlainLines({line(QStringLiteral("B"), 1)}), 0, 1, 1, QStringLiteral("出"));
  // In turn: another product, another quantity, an extra line, no lines.
  for (const PlainLines& other : {PlainLines({line(QStringLiteral("A"), 1)}), PlainLines({line(QStringLiteral("B"), 2)}),
                                  PlainLines({line(QStringLiteral("B"), 1), line(QStringLiteral("A"), 1)}), PlainLines()}) {
    EXPECT_THROW(PostDocStockFromAnalysis(other, Sign::Minus, kDelivery, 1, QStringLiteral("X")), RuntimeError);
  }
  // The refusals leave the analysis usable. The returned plan is dropped, so no stock moves.
  EXPECT_NO_THROW(PostDocStockFromAnalysis(PlainLines({line(QStringLiteral("B"), 1)}), Sign::Minus, kDelivery, 1,
                                           QStringLiteral("X")));
  EXPECT_THROW(PostGridStock(note(), Sign::Minus, kDelivery, 3, QStringLiteral("X")), RuntimeError);
}

}  // namespace
}  // namespace ganu
