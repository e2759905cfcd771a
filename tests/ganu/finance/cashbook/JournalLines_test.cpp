// The journal's line grid: a line's tax and total follow its quantity and price at the system's tax rate, a typed
// tax makes the total, the day is checked, a deleted line renumbers the rest, and the header totals follow.
#include <QLineEdit>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/finance/cashbook/frmAcDay.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::finance::cashbook::test {
namespace {

namespace keys = records::keys;
using Col = frmAcDay::Column;

class JournalLinesTest : public ganu::test::RecordTest {
 protected:
  frmAcDay* open() {
    auto* w = new frmAcDayRm;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    w->RunToolbarKey(keys::New);
    return w;
  }
  // Types `text` into cell (row, col) and ends the edit with Enter.
  static void typeInto(frmAcDay* w, int row, int col, const QString& text) {
    w->fa->select(row, col);
    ganu::test::typeCell(w->fa, text);
  }
};

TEST(JournalArithmetic, TaxAndTotalComeFromQuantityTimesPriceEachRoundedOnItsOwn) {
  struct Case {
    double quantity, price, rate, tax, total;
  };
  const Case cases[] = {
      {3, 10, 0.05, 2, 32},     // 1.5 tax rounds up, 31.5 total rounds up
      {1, 10, 0.05, 1, 11},     // 0.5 rounds away from zero
      {1, 12.6, 0.05, 1, 13},   // 13.23: the total is not the rounded subtotal 13 plus the tax 1 plus ...
      {2, 50, 0.05, 5, 105},
      {-1, 10, 0.05, -1, -11},  // halves away from zero on the negative side too
      {10, 100, 0.1, 100, 1100},  // the system's rate, not a fixed 5 %
      {0, 99, 0.05, 0, 0},
  };
  for (const Case& c : cases) {
    const LineFigures f = TaxedAtRate(c.quantity, c.price, c.rate);
    EXPECT_EQ(f.tax, c.tax) << c.quantity << " x " << c.price;
    EXPECT_EQ(f.total, c.total) << c.quantity << " x " << c.price;
  }
  EXPECT_EQ(TotalWithTypedTax(2, 50, 7), 107);
  EXPECT_EQ(TotalWithTypedTax(1, 12.6, 0.5), 13.5);  // a fractional tax as typed
  EXPECT_TRUE(DayWithinMonth(31));
  EXPECT_TRUE(DayWithinMonth(0));
  EXPECT_FALSE(DayWithinMonth(32));
  EXPECT_TRUE(DayStorable(255));
  EXPECT_FALSE(DayStorable(256));
  EXPECT_FALSE(DayStorable(-1));
  EXPECT_FALSE(DayStorable(1.5));
  const JournalTotals t = SumLines({{3, 10, 2, 32}, {1, 12.6, 1, 13}});
  EXPECT_DOUBLE_EQ(t.subtotal, 42.6);  // quantity x price unrounded
  EXPECT_EQ(t.tax, 3);
  EXPECT_EQ(t.total, 45);
}

TEST_F(JournalLinesTest, EditsOfTheGridFollowTheLineRulesWithThePartsTexts) {
  session.gTaxRateOut = 0.05;
  frmAcDay* w = open();
  grid::FlexGrid* g = w->fa;
  // Each step: the cell typed, then what the line's tax and total show and the message it gives.
  struct Step {
    int row;
    int col;
    const char* typed;
    const char* tax;
    const char* total;
    const char* message;
    const char* shown = nullptr;  // the cell's text, when it is not as typed
  };
  const Step steps[] = {
      {1, Col::kDay, "5", "", "", ""},
      {1, Col::kQuantity, "3", "0", "0", ""},
      {1, Col::kPrice, "10", "2", "32", ""},
      {1, Col::kPrice, "1,200", "180", "3780", "", "1200"},  // digit groups read whole
      {1, Col::kTax, "7", "7", "3607", ""},           // a typed tax: rounded subtotal + the tax
      {1, Col::kTotal, "4000", "7", "4000", ""},     // a typed total stays ...
      {1, Col::kQuantity, "1", "60", "1260", ""},    // ... until the quantity changes, which taxes anew
      {2, Col::kDay, "32", "", "", "日期錯誤，請重新輸入！"},
      {2, Col::kDay, "31", "", "", ""},
      {3, Col::kDay, "0", "", "", ""},
  };
  for (const Step& s : steps) {
    prompter->clear();
    typeInto(w, s.row, s.col, QString::fromUtf8(s.typed));
    EXPECT_EQ(g->TextMatrix(s.row, s.col), QString::fromUtf8(s.shown ? s.shown : s.typed));
    if (*s.tax) {
      EXPECT_EQ(g->TextMatrix(s.row, Col::kTax), QString::fromUtf8(s.tax)) << s.typed;
    }
    if (*s.total) {
      EXPECT_EQ(g->TextMatrix(s.row, Col::kTotal), QString::fromUtf8(s.total)) << s.typed;
    }
    if (*s.message) {
      ASSERT_EQ(prompter->shown.size(), 1u) << s.typed;
      EXPECT_EQ(prompter->last().text, QString::fromUtf8(s.message));
      EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
    } else {
      EXPECT_TRUE(prompter->shown.empty()) << s.typed << ": " << prompter->last().text.toStdString();
    }
  }
  // Three lines numbered, and the entry row below them.
  EXPECT_EQ(g->Rows(), 5);
  EXPECT_EQ(g->TextMatrix(3, Col::kLineNo), QStringLiteral("3"));
  EXPECT_TRUE(g->TextMatrix(4, Col::kLineNo).isEmpty());
  EXPECT_EQ(w->Txt[2]->text(), QStringLiteral("1200"));
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("60"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("1260"));

  // Delete on the entry row does nothing; on line 1 it renumbers the other two and the totals follow.
  g->setFocus();
  g->select(4, Col::kItem);
  ganu::test::pressKey(g, Qt::Key_Delete);
  EXPECT_EQ(g->Rows(), 5);
  g->select(1, Col::kItem);
  ganu::test::pressKey(g, Qt::Key_Delete);
  EXPECT_EQ(g->Rows(), 4);
  EXPECT_EQ(g->TextMatrix(1, Col::kDay), QStringLiteral("31"));
  EXPECT_EQ(g->TextMatrix(2, Col::kLineNo), QStringLiteral("2"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("0"));
  // A sort leaves the entry row last and numbers the lines from the top.
  g->Sort(Col::kDay, Qt::AscendingOrder);
  EXPECT_EQ(g->Rows(), 4);
  EXPECT_EQ(g->TextMatrix(1, Col::kDay), QStringLiteral("0"));
  EXPECT_EQ(g->TextMatrix(1, Col::kLineNo), QStringLiteral("1"));
  EXPECT_EQ(g->TextMatrix(2, Col::kDay), QStringLiteral("31"));
  EXPECT_EQ(g->TextMatrix(2, Col::kLineNo), QStringLiteral("2"));
  EXPECT_TRUE(g->TextMatrix(3, Col::kDay).isEmpty());
  w->RunToolbarKey(keys::Cancel);
  delete w;
}

// A quantity, price, tax and total typed are read as every number cell reads them: a refused text is answered in the
// cell, and the line and the page's totals go on from what the cell held.
TEST_F(JournalLinesTest, TheFiguresAreReadAsEveryNumberCellReadsThem) {
  session.gTaxRateOut = 0.05;
  frmAcDay* w = open();
  typeInto(w, 1, Col::kDay, QStringLiteral("5"));
  for (int col : {Col::kQuantity, Col::kPrice, Col::kTax, Col::kTotal}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, ::text::NonNumberRule::keptAs(0));
  }
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("12"));
  w->RunToolbarKey(keys::Cancel);
  delete w;
}

TEST_F(JournalLinesTest, TheTaxFollowsTheSystemsRate) {
  session.gTaxRateOut = 0.1;
  frmAcDay* w = open();
  typeInto(w, 1, Col::kDay, QStringLiteral("1"));
  typeInto(w, 1, Col::kQuantity, QStringLiteral("2"));
  typeInto(w, 1, Col::kPrice, QStringLiteral("50"));
  EXPECT_EQ(w->fa->TextMatrix(1, Col::kTax), QStringLiteral("10"));
  EXPECT_EQ(w->fa->TextMatrix(1, Col::kTotal), QStringLiteral("110"));
  w->RunToolbarKey(keys::Cancel);
  delete w;
}

}  // namespace
}  // namespace ganu::finance::cashbook::test
