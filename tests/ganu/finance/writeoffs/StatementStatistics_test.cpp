// The statement statistics over a small year of statements: the summary and the detail as a table of cases, and
// the window that shows both sides with their totals.
#include "ganu/finance/writeoffs/StatementStatistics.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ganu/finance/writeoffs/frmFPRSQ.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/ganu/finance/writeoffs/WriteOffFixture.h"

namespace ganu::finance::writeoffs::test {
namespace {

// Seeds the one set of statements that every test below reads; the tests add none of their own, so
// an amount changed here can move expected rows, totals and labels in several of them.
class StatisticsTest : public WriteOffTest {
 protected:
  StatisticsTest() {
    const auto R = StatementKind::Receivable;
    const auto P = StatementKind::Payable;
    statement(R, QStringLiteral("1130101-C01"), 0, 1000, 400, QStringLiteral("n1"));
    statement(R, QStringLiteral("1130101-C02"), 0, 500, 0);
    // The 400 carried forward is not taken off in the expected sums: 大同公司 over 11301~11302 comes
    // to 1000 + 1400.4 + 300 = 2700.4, shown as 2,700. The fraction shows whether a total was
    // added up before or after rounding.
    statement(R, QStringLiteral("1130201-C01"), 400, 1400.4, 1400.4);
    // With a negative open amount, this statement is dropped by "outstanding only" within a single
    // month and comes first when sorted by outstanding.
    statement(R, QStringLiteral("1130202-C01"), 0, 300, -300);
    statement(R, QStringLiteral("1130301-C02"), 0, 800, 800);
    // Lies before every month asked for below, so its 99 must turn up in no row and no total.
    statement(R, QStringLiteral("1121201-C01"), 0, 99, 99);
    statement(P, QStringLiteral("1130101-S01"), 0, 2000, 2000);
    statement(P, QStringLiteral("1130201-S02"), 0, 600, 100);
    session.gConnStmt->execute(QStringLiteral(
        "INSERT INTO 應收對帳單明細 (編號, 項次, 日期, 單號, 品項, 數量, 單位, 單價, 小計, 稅金) VALUES "
        "('1130101-C01', 2, 0, '', '品B', 5, '個', 100, 500, 0), "
        "('1130101-C01', 1, 20240105, '銷D1', '品A', 10.4, '個', 50, 520, 25)"));
  }
  // Leaves out cell 0, so the first text of an expected row is grid column 1. Empty cells remain
  // as adjoining bars, which makes a missing or extra column a mismatch.
  static QStringList texts(const StatisticsSide& side) {
    QStringList out;
    for (const StatisticsRow& r : side.rows) out << r.cells.mid(1).join(u'|');
    return out;
  }
};

// Filled by position: as the cases use them, the options are first month, last month, whether a
// range is meant, partner code, outstanding only and sorted by outstanding. The total is the
// unrounded sum, while the rows hold rounded text.
struct Case {
  const char* name;
  StatementKind kind;
  StatisticsOptions options;
  QStringList rows;
  double total;
};

// Without a range each statement is a row of its own; with one, a partner's statements merge and
// the outstanding filter looks at the merged sum. Over 11301~11312 大同公司 has 400 + 1400.4 - 300 =
// 1500.4 open, so its negative statement stays in the 2,700. When nothing matches, the totals row
// still comes back with zeros.
TEST_F(StatisticsTest, TheSummaryAsATableOfCases) {
  const auto R = StatementKind::Receivable;
  const auto P = StatementKind::Payable;
  const Case cases[] = {
      {"one month", R, {"11301", "11312", false, "", false, false},
       {"1130101-C01|大同公司|1,000|400|陳一 02-1111|n1", "1130101-C02|華新公司|500|0|林二 02-2222|", "合計：||1,500|400||"},
       1500},
      {"one month ignores the end", P, {"11301", "11201", false, "", false, false},
       {"1130101-S01|永豐公司|2,000|2,000|王三 03-3333|", "合計：||2,000|2,000||"}, 2000},
      {"a range per partner", R, {"11301", "11302", true, "", false, false},
       {"11301~11302|大同公司|2,700|1,500|陳一 02-1111|", "11301~11302|華新公司|500|0|林二 02-2222|", "合計：||3,200|1,500||"},
       3200.4},
      {"outstanding only sums the partner", R, {"11301", "11312", true, "", true, false},
       {"11301~11312|大同公司|2,700|1,500|陳一 02-1111|", "11301~11312|華新公司|1,300|800|林二 02-2222|",
        "合計：||4,000|2,300||"},
       4000.4},
      {"outstanding only drops 0 and below", R, {"11302", "", false, "", true, false},
       {"1130201-C01|大同公司|1,400|1,400|陳一 02-1111|", "合計：||1,400|1,400||"}, 1400.4},
      {"sorted by outstanding", R, {"11302", "", false, "", false, true},
       {"1130202-C01|大同公司|300|-300|陳一 02-1111|", "1130201-C01|大同公司|1,400|1,400|陳一 02-1111|", "合計：||1,700|1,100||"},
       1700.4},
      {"one partner", R, {"11301", "", false, "C01", false, false},
       {"1130101-C01|大同公司|1,000|400|陳一 02-1111|n1", "合計：||1,000|400||"}, 1000},
      {"a customer code on the payable side", P, {"11301", "", false, "C01", false, false}, {"合計：||0|0||"}, 0},
      {"a reversed range", R, {"11302", "11301", true, "", false, false}, {"合計：||0|0||"}, 0},
      {"a month with none", P, {"11307", "", false, "", false, false}, {"合計：||0|0||"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsSide side = SummaryStatistics(c.kind, c.options);
    EXPECT_EQ(texts(side), c.rows);
    EXPECT_DOUBLE_EQ(side.total, c.total);  // summed from the stored values
  }
}

// Even over a range the detail keeps each statement as a block: a heading row, its lines, a sum
// row, and an empty row before the next block but not before the totals. The filter therefore
// works per statement, unlike the summary: over 11301~11303 the ones with 0 and -300 open drop
// out, and the rest follow by open amount as 400, 800 and 1400.4.
TEST_F(StatisticsTest, TheDetailAsATableOfCases) {
  const auto R = StatementKind::Receivable;
  const auto P = StatementKind::Payable;
  const Case cases[] = {
      {"one month with its lines", R, {"11301", "", false, "", false, false},
       {"1130101-C01|公司名稱：|大同公司|||||", "銷D1|2024/01/05|品A|10|個|50|520|25", "||品B|5|個|100|500|0",
        "|應收/未收：|1,000 / 400|15|||1,020|", "|||||||", "1130101-C02|公司名稱：|華新公司|||||",
        "|應收/未收：|500 / 0|0|||0|", "合計：||1,500 / 400|||||"},
       1500},
      {"outstanding only, sorted, over a range", R, {"11301", "11303", true, "", true, true},
       {"1130101-C01|公司名稱：|大同公司|||||", "銷D1|2024/01/05|品A|10|個|50|520|25", "||品B|5|個|100|500|0",
        "|應收/未收：|1,000 / 400|15|||1,020|", "|||||||", "1130301-C02|公司名稱：|華新公司|||||",
        "|應收/未收：|800 / 800|0|||0|", "|||||||", "1130201-C01|公司名稱：|大同公司|||||",
        "|應收/未收：|1,400 / 1,400|0|||0|", "合計：||3,200 / 2,600|||||"},
       3200.4},
      {"the payable side", P, {"11302", "", false, "", false, false},
       {"1130201-S02|公司名稱：|台塑公司|||||", "|應付/未付：|600 / 100|0|||0|", "合計：||600 / 100|||||"}, 600},
      {"nothing matches", P, {"11301", "", false, "C01", false, false}, {"合計：||0 / 0|||||"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsSide side = DetailStatistics(c.kind, c.options);
    EXPECT_EQ(texts(side), c.rows);
    EXPECT_DOUBLE_EQ(side.total, c.total);
  }
}

TEST_F(StatisticsTest, TheWindowFillsBothSidesWithTheirTotalsAndColours) {
  frmFPRSQ w;
  EXPECT_TRUE(w.Op[0]->isChecked());
  EXPECT_FALSE(w.Combo3->isEnabled());
  setMonth(w.Combo1, w.Combo2, "113", "1");
  // The second month is set while its boxes are still disabled, so the first view must ignore it
  // and show 11301 alone.
  setMonth(w.Combo3, w.Combo4, "113", "2");
  w.restView();
  EXPECT_EQ(w.fa->TextMatrix(0, 1), QStringLiteral("對帳單號"));
  // The heading, the two receivable statements of 11301 and the totals row.
  EXPECT_EQ(w.fa->Rows(), 4);
  EXPECT_EQ(w.fa->TextMatrix(3, 1), QStringLiteral("合計："));
  EXPECT_EQ(w.fa->CellForeColor(3, 1), QColor(0, 0, 227));
  EXPECT_EQ(w.fa2->TextMatrix(0, 2), QStringLiteral("廠商名稱"));
  EXPECT_EQ(w.Label2[1]->text(), QStringLiteral("1,500"));
  EXPECT_EQ(w.Label2[3]->text(), QStringLiteral("2,000"));
  // Receivable less payable: 1500 - 2000. Over the range further down it is 3200.4 - 2600 = 600.4,
  // shown as 600.
  EXPECT_EQ(w.Label2[5]->text(), QStringLiteral("-500"));

  w.Chk->setChecked(true);
  EXPECT_TRUE(w.Combo3->isEnabled());
  w.Op[1]->setChecked(true);
  w.restView();
  EXPECT_EQ(w.fa->Cols(), 9);
  EXPECT_EQ(w.fa->TextMatrix(0, 1), QStringLiteral("對帳期間"));
  EXPECT_EQ(w.fa->TextMatrix(1, 1), QStringLiteral("1130101-C01"));
  EXPECT_EQ(w.fa->CellForeColor(1, 3), QColor(0, 0, 227));
  // Row 4 is the sum row of 1130101-C01, after its heading row and two lines.
  EXPECT_EQ(w.fa->CellForeColor(4, 8), QColor(217, 0, 0));
  EXPECT_EQ(w.Label2[1]->text(), QStringLiteral("3,200"));
  EXPECT_EQ(w.Label2[3]->text(), QStringLiteral("2,600"));
  EXPECT_EQ(w.Label2[5]->text(), QStringLiteral("600"));
}

// With keys alone: the detail view, a range of months, the view button.
TEST_F(StatisticsTest, TheDetailOfARangeKeyedByKeyboardAlone) {
  using ganu::test::Keyboard;
  auto* w = new frmFPRSQ;
  w->show();
  w->activateWindow();
  // Key presses go to the focused widget, so the window has to be active before the first one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // The limit of 40 presses turns a target that Tab cannot reach into a failure instead of an
  // endless loop.
  const auto tabTo = [](QWidget* target) {
    for (int i = 0; i < 40 && ganu::test::focused() != target; ++i) Keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(ganu::test::focused(), target);
  };
  w->Op[0]->setFocus();
  Keyboard::press(Qt::Key_Right);  // the option group: 詳表式
  EXPECT_TRUE(w->Op[1]->isChecked());
  tabTo(w->Combo1);
  // Selects what the box already holds, so that the typed year replaces it instead of being added
  // to it.
  Keyboard::press(Qt::Key_A, Qt::ControlModifier);
  Keyboard::type(QStringLiteral("113"));
  Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_A, Qt::ControlModifier);
  Keyboard::type(QStringLiteral("1"));
  tabTo(w->Chk);
  Keyboard::press(Qt::Key_Space);
  EXPECT_TRUE(w->Combo3->isEnabled());
  // Relies on the tab order: the end year follows the check box directly once ticking has enabled
  // it, and the end month comes next.
  Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_A, Qt::ControlModifier);
  Keyboard::type(QStringLiteral("113"));
  Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_A, Qt::ControlModifier);
  Keyboard::type(QStringLiteral("2"));
  tabTo(w->Cmd_RestView);
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(w->fa->TextMatrix(0, 1), QStringLiteral("對帳期間"));
  EXPECT_EQ(w->fa->TextMatrix(1, 1), QStringLiteral("1130101-C01"));
  // Proves that both typed months arrived, since 11301 alone would give 1,500.
  EXPECT_EQ(w->Label2[1]->text(), QStringLiteral("3,200"));
  Keyboard::press(Qt::Key_Escape);
  QApplication::processEvents();
}

}  // namespace
}  // namespace ganu::finance::writeoffs::test
