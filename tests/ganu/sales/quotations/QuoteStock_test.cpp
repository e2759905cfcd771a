// The quotation's stock analysis: the traded lines only, numbered in grid order, their shortages from the grid,
// the product class, and the cases that show nothing or fail without touching 產品分析.
#include <QApplication>
#include <QPushButton>

#include "ganu/core/ShortageAnalysis.h"
#include "tests/support/RecordingShortageDialog.h"
#include "ganu/sales/quotations/QuoteStock.h"
#include "tests/ganu/sales/quotations/QuoteFixture.h"

namespace ganu::sales::quotations::quotetest {
namespace {

using test::RecordingShortageDialog;

// Runs AnalyzeQuotationStock on hand-made lines and through the quotation window's buttons, then
// compares the rows left in 產品分析. The fixture seeds that table with one old row, so a run that
// replaces it can be told from one that leaves it alone. A recording shortage dialog is registered
// for the whole test and notes how it was opened.
class QuoteStockTest : public QuoteTest {
 protected:
  QuoteStockTest() {
    session.gPrtLevel = 3;
    session.gSpecMark = QStringLiteral("#");
    // Seven characters, one more than the analysis keeps: the expected rows end at 五金類別超長.
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 類別 = '五金類別超長款' WHERE 編號 = 'A'"));
    session.gConnTemp->execute(QStringLiteral("INSERT INTO 產品分析 (Nu, A1) VALUES (1, '舊')"));
  }
  static DocLine line(const char* code, const char* name, double stock, double quantity, double newStock) {
    DocLine l;
    l.code = QString::fromUtf8(code);
    l.name = QString::fromUtf8(name);
    l.stock = stock;
    l.quantity = quantity;
    l.newStock = newStock;
    return l;
  }
  std::string analysis() const { return rows(&Session::gConnTemp, "SELECT Nu, A1, A3, A4, A5, A6, A7, A8, A9 FROM 產品分析 ORDER BY Nu"); }
  std::shared_ptr<RecordingShortageDialog> dialog = std::make_shared<RecordingShortageDialog>();
  // Declared after dialog because members are initialised in order and the scope takes the
  // pointer.
  ShortageDialogScope scope{dialog};
};

TEST_F(QuoteStockTest, TheTradedLinesAreListedInGridOrderWithTheirShortages) {
  // SalesTax, the empty code and the name holding the # mark are skipped without using up a
  // number, so the second B becomes row 2.
  const PlainLines lines({line("A", "甲", 4, 10, -6), line("SalesTax", "營業稅", 0, 1, 0), line("", "", 0, 0, 0),
                          line("B", "乙#規格", 100, 1, 99), line("B", "乙", 100, 1, 99), line("Z", "無此品", 0, 2, 0)});
  EXPECT_EQ(AnalyzeQuotationStock(lines), 3);
  // The shortage comes from newStock: -6 gives 6, while Z has stock 0 and quantity 2 but newStock
  // 0, so its shortage is 0.
  EXPECT_EQ(analysis(), "1 A 4 10 6 101 1 五金類別超長 1|2 B 100 1 0 102 1 零件 1|3 Z 0 2 0 103 1  1");
  EXPECT_EQ(dialog->shown, 1);
  EXPECT_EQ(dialog->kind, "");
  EXPECT_EQ(dialog->modeText, "僅增減交易產品，不增減組成件");
  EXPECT_EQ(dialog->ksMode, 0);
  EXPECT_EQ(dialog->rowCount, 3);
}

TEST_F(QuoteStockTest, NothingToAnalyseOrABadLevelSettingLeavesTheTableAsItWas) {
  const std::string before = analysis();
  struct Case {
    int level;
    bool anyLine;
    bool error;
  };
  // Level 10 is an error even without a traded line; level 0 is one only when a line is to be
  // listed.
  const Case cases[] = {{3, false, false}, {10, false, true}, {10, true, true}, {0, false, false}, {0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.anyLine);
    session.gPrtLevel = c.level;
    prompter->clear();
    std::vector<DocLine> lines = {line("SalesTax", "營業稅", 0, 1, 0), line("A", "甲#規格", 4, 1, 3)};
    if (c.anyLine) lines.push_back(line("A", "甲", 4, 1, 3));
    EXPECT_EQ(AnalyzeQuotationStock(PlainLines(lines)), 0);
    EXPECT_EQ(analysis(), before);
    EXPECT_EQ(dialog->shown, 0);
    // The empty check comes first because a case without an error may leave no message for last()
    // to return.
    EXPECT_EQ(!prompter->shown.empty() && prompter->last().title == QStringLiteral("錯誤"), c.error);
  }
}

TEST_F(QuoteStockTest, TheWindowsButtonsAnalyseTheLinesAndTheSelectedProduct) {
  storeQuote(QStringLiteral("Q1"), {{QStringLiteral("A"), 104}});
  const auto composition = std::make_shared<RecordingComposition>();
  CompositionWindowScope scope(composition);
  frmDQuote* w = open();
  w->Command3->click();
  // 104 quoted against a stock of 100 leaves 4 short.
  EXPECT_EQ(analysis(), "1 A 100 104 4 101 1 五金類別超長 1");
  EXPECT_EQ(QApplication::focusWidget(), w->TxtFind);
  w->fa->select(2, 1);  // the blank entry row
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "請選擇要分析之產品項！");
  EXPECT_EQ(prompter->last().title, "產品組成分析");
  w->fa->select(1, 1);
  w->Command2->click();
  EXPECT_EQ(composition->shown, QStringList{QStringLiteral("A")});
  prompter->clear();
  // The code is changed in the grid only, so the button must look up the cell's present text.
  w->fa->setTextMatrix(1, 1, QStringLiteral("NONE"));
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "找不到產品 NONE，無法分析組成及加工流程！");
}

}  // namespace
}  // namespace ganu::sales::quotations::quotetest
