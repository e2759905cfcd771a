// The product cost analysis: the tree of the product shown with its costs, the grids, the component store, the
// hand-over to the product window and the prints.
#include "ganu/master/costing/CostAnalysis.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QDialog>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/costing/CostPrints.h"
#include "ganu/master/costing/Windows.h"
#include "ganu/master/costing/frmPrt_Ms.h"
#include "ganu/master/product/Windows.h"
#include "ganu/master/product/frmPRT.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::costing {
namespace {

using text::u;

// The quick pick's stand-in: gives one product.
class PickStandIn : public QDialog {
 public:
  PickStandIn(const QString& code, const QString& name) {
    setProperty("SQPrtNu", code);
    setProperty("SQPrtNa", name);
  }
  int exec() override { return Accepted; }
};

// TOP (加工成本 50) is made of A (2 x 100) and B (0.25 x 40); A of C (3 x 10) and D (1 x 5); B of C (4 x 7).
// Process items 切割, 焊接, 烤漆; A is cut (12) and welded (0), TOP lacquered (30).
class CostAnalysisTest : public test::RecordTest {
 protected:
  CostAnalysisTest() {
    session.gPrtLevel = 3;
    session.gQtyFmt = u("#,##0.00");
    session.gPriceFmt = u("#,##0.00");
    session.gPrtNoLabel = u("品號");
    session.gPrtNaLabel = u("品名");
    master().execute(u("INSERT INTO 產品 (編號, 名稱, 加工成本, 庫存, 類別, 備註) VALUES "
                       "('TOP', '機台', 50, 1, '成品', ''), ('A', '機架', 0, 10, '半成品', '焊件'), "
                       "('B', '外殼', 0, 3, '零件', ''), ('C', '螺絲', 0, 500, '材料', ''), ('D', '墊片', 0, 80, '材料', '')"));
    master().execute(u("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES "
                       "('TOP', 'A', '機架', 2, 100, 1), ('TOP', 'B', '外殼', 0.25, 40, 2), "
                       "('A', 'C', '螺絲', 3, 10, 1), ('A', 'D', '墊片', 1, 5, 2), ('B', 'C', '螺絲', 4, 7, 1)"));
    master().execute(u("INSERT INTO 產品加工流程 (編號, 加工流程, 數量, 價格, 項次) VALUES "
                       "('A', '切割', 1, 12, 1), ('A', '焊接', 1, 0, 2), ('TOP', '烤漆', 1, 30, 1)"));
    master().execute(u("INSERT INTO 廠商 (編號, 名稱, 簡稱) VALUES ('F1', '甲廠', '甲'), ('F2', '乙廠', '乙')"));
    master().execute(u("INSERT INTO 產品之廠商 (編號, 廠商編號, 項次) VALUES ('A', 'F2', 2), ('A', 'F1', 1)"));
    addProcessItems({u("切割"), u("焊接"), u("烤漆")});
  }
  ~CostAnalysisTest() override {
    setCompositionWindow(nullptr);
    for (const char* name : {"frmPrt_Ms", "frmPrtSQ", "frmPRT", "frmPRTInSize", "frmPRTInSize2", "frmPRTSET",
                             "frmPRT_Add", "frmPRT_Add2", "frmProList", "frmPrtInMkAsk", "frmPRT_CostAm"})
      unregisterWindow(u(name));
  }
  db::Connection& master() const { return *session.gConnMaster; }
  void addProcessItems(const QStringList& names) {
    session.gConnProd->execute(u("DELETE FROM 加工項目"));
    for (int i = 0; i < names.size(); ++i)
      session.gConnProd->execute(u("INSERT INTO 加工項目 (編號, 名稱) VALUES (?, ?)"),
                                 {QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')), names[i]});
  }
  QString billLines(const QString& parent) const {
    const db::Recordset r = master().query(
        u("SELECT 項次, 組件號, 組件名, 組成量, 價格 FROM 產品組成件 WHERE 編號 = ? ORDER BY 項次"), {parent});
    QStringList rows;
    for (const auto& row : r.rows())
      rows << QStringLiteral("%1 %2 %3 %4 %5").arg(row[0].toString(), row[1].toString(), row[2].toString(),
                                                    row[3].toString(), row[4].toString());
    return rows.join(QLatin1Char('|'));
  }
  frmPrt_Ms* analyse(const QString& code) {
    registerWindows();
    ExplodeBom(code, master().scalar(u("SELECT 名稱 FROM 產品 WHERE 編號 = ?"), {code}).toString(), 1);
    auto* w = static_cast<frmPrt_Ms*>(loadedWindow(u("frmPrt_Ms")));
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  QString column1(const frmPrt_Ms* w) const {
    QStringList texts;
    for (int r = 1; r < w->fa->Rows(); ++r) texts << w->fa->TextMatrix(r, costcol::ColItem);
    return texts.join(QLatin1Char('|'));
  }
};

TEST_F(CostAnalysisTest, TheTotalIsTheComponentsQuantityTimesPriceFromTheValuesNotTheRoundedTexts) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    double total;
  };
  const Case cases[] = {
      {"three levels", [] {}, 200 + 30 + 5 + 10 + 28},
      // 0.25 shown as "0" is still a quarter of the component.
      {"whole-number quantities", [this] { session.gQtyFmt = u("#,##0"); }, 273},
      {"a line without a price", [this] { master().execute(u("UPDATE 產品組成件 SET 價格 = NULL WHERE 編號 = 'TOP' AND 項次 = 2")); },
       263},
      {"a component missing from the products",
       [this] { master().execute(u("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES ('TOP', 'X', '遺件', 1.5, 2, 3)")); },
       276},
      {"two levels", [this] { session.gPrtLevel = 2; }, 210},
      {"the product itself, at its current processing cost", [this] { master().execute(u("UPDATE 產品 SET 加工成本 = 999 WHERE 編號 = 'TOP'")); },
       273},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto savepoint = master().scalar(u("SELECT count(*) FROM 產品組成件")).toInt();
    c.setUp();
    const CostAnalysis a = CostAnalysis::load(u("TOP"), {u("切割"), u("焊接"), u("烤漆")}, false);
    EXPECT_DOUBLE_EQ(a.total(), c.total);
    // Restore what the case changed.
    session.gQtyFmt = u("#,##0.00");
    session.gPrtLevel = 3;
    master().execute(u("UPDATE 產品組成件 SET 價格 = 40 WHERE 編號 = 'TOP' AND 項次 = 2"));
    master().execute(u("DELETE FROM 產品組成件 WHERE 組件號 = 'X'"));
    master().execute(u("UPDATE 產品 SET 加工成本 = 50 WHERE 編號 = 'TOP'"));
    EXPECT_EQ(master().scalar(u("SELECT count(*) FROM 產品組成件")).toInt(), savepoint);
  }
  const CostAnalysis a = CostAnalysis::load(u("TOP"), {u("切割"), u("焊接"), u("烤漆")}, true);
  ASSERT_EQ(a.lines().size(), 6u);
  EXPECT_EQ(a.lines()[1].code, u("A"));
  EXPECT_EQ(a.lines()[1].steps[0], 12.0);
  EXPECT_EQ(a.lines()[1].steps[1], 0.0);
  EXPECT_FALSE(a.lines()[1].steps[2].has_value());
  EXPECT_EQ(a.lines()[1].supplier, u("甲"));
  EXPECT_EQ(a.lines()[1].allSuppliers, u("甲|乙|"));
  EXPECT_EQ(a.lines()[1].remark, u("焊件"));
  EXPECT_EQ(a.lines()[5].parent, 4);  // C under B, not under A
  EXPECT_EQ(a.lines()[5].row.lineNo, 1);
}

TEST_F(CostAnalysisTest, TheGridShowsTheTreeAndHandingOverTwiceGivesTheSameProcessingCost) {
  product::registerWindows();
  auto* products = static_cast<product::frmPRT*>(loadWindow(u("frmPRT")));
  products->show();
  ASSERT_TRUE(products->goToRecord(u("TOP")));
  products->RunToolbarKey(records::keys::Edit);
  ASSERT_EQ(products->mode(), records::RecordMode::Editing);

  session.gQtyFmt = u("#,##0");
  frmPrt_Ms* w = analyse(u("TOP"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(column1(w), u("TOP　機台|└ A　機架|　└ C　螺絲|　└ D　墊片|└ B　外殼|　└ C　螺絲|合計成本"));
  EXPECT_EQ(w->fa->Cols(), 10);
  EXPECT_EQ(w->fa->TextMatrix(5, costcol::ColQty), u("0"));        // 0.25 as the format shows it
  EXPECT_EQ(w->fa->TextMatrix(5, 9), u("10.00"));    // computed from 0.25
  EXPECT_EQ(w->fa->TextMatrix(1, 9), u("50.00"));    // the product's own row: 1 x its processing cost
  EXPECT_EQ(w->fa->TextMatrix(2, costcol::ColFirstStep), u("12.00"));
  EXPECT_EQ(w->fa->TextMatrix(3, costcol::ColFirstStep), u("-"));
  EXPECT_EQ(w->fa->TextMatrix(7, 9), u("323.00"));
  EXPECT_DOUBLE_EQ(w->CostTotal(), 273);  // the processing cost it replaces is not handed over again
  EXPECT_EQ(w->windowTitle(), u("加工流程成本分析：TOP / 機台  [王小明]"));
  // 不顯示無關之加工 hides 焊接? No: a step priced 0 keeps its column. None is unused here.
  EXPECT_FALSE(w->fa->ColHidden(7));

  // An edit counts at once in the totals row and in what is handed over.
  w->fa->select(2, costcol::ColQty);
  test::typeCell(w->fa, u("1"));
  EXPECT_EQ(w->fa->TextMatrix(7, 9), u("223.00"));
  EXPECT_DOUBLE_EQ(w->CostTotal(), 173);
  w->handOverCost();
  EXPECT_EQ(products->Txt_PRT[11]->text(), u("173"));

  // A redraw brings the stored values back; handed over, saved and analysed again, the total stays.
  w->switchAnalysis();
  w->handOverCost();
  EXPECT_EQ(products->Txt_PRT[11]->text(), u("273"));
  products->RunToolbarKey(records::keys::Save);
  ASSERT_EQ(products->mode(), records::RecordMode::Browse);
  EXPECT_EQ(master().scalar(u("SELECT 加工成本 FROM 產品 WHERE 編號 = 'TOP'")).toDouble(), 273);
  w = analyse(u("TOP"));
  w->handOverCost();
  EXPECT_EQ(products->Txt_PRT[11]->text(), u("273"));

  // The material analysis: the stored quantity on the product's row, suppliers on request.
  w->Check2->setChecked(true);
  w->Opt[1]->setChecked(true);
  EXPECT_EQ(w->fa->TextMatrix(1, costcol::ColQty), u("1"));
  EXPECT_EQ(w->fa->TextMatrix(2, costcol::ColSupplier), u("甲"));
  EXPECT_EQ(w->fa->TextMatrix(2, costcol::ColAllSuppliers), u("甲|乙|"));
  EXPECT_TRUE(w->fa->ColHidden(9));
  EXPECT_EQ(w->fa->TextMatrix(7, costcol::ColMaterialSubtotal), u("546.00"));  // 273 of components and the product's own 273
}

TEST_F(CostAnalysisTest, TheTotalsRowSumsWhatTheRowsAboveItShow) {
  // The product's processing cost 30 on components of 108: every row's subtotal counts in the totals row.
  master().execute(u("DELETE FROM 產品組成件 WHERE 編號 <> 'TOP'"));
  master().execute(u("UPDATE 產品組成件 SET 組成量 = 2, 價格 = 50 WHERE 組件號 = 'A'"));
  master().execute(u("UPDATE 產品組成件 SET 組成量 = 1, 價格 = 8 WHERE 組件號 = 'B'"));
  master().execute(u("UPDATE 產品 SET 加工成本 = 30 WHERE 編號 = 'TOP'"));
  frmPrt_Ms* w = analyse(u("TOP"));
  ASSERT_NE(w, nullptr);
  const auto columnSum = [w](int col) {
    double sum = 0;
    for (int r = 1; r < w->fa->Rows() - 1; ++r) sum += text::readTypedNumber(w->fa->TextMatrix(r, col)).value_or(0);
    return sum;
  };
  const auto expectTotals = [&](const QString& subtotal) {
    const int totals = w->fa->Rows() - 1, last = w->fa->Cols() - 1;
    const int from = w->Opt[0]->isChecked() ? int(costcol::ColPrice) : int(costcol::ColMaterialSubtotal),
              to = w->Opt[0]->isChecked() ? last : int(costcol::ColMaterialSubtotal);
    EXPECT_EQ(w->fa->TextMatrix(totals, to), subtotal);
    for (int c = from; c <= to; ++c) EXPECT_DOUBLE_EQ(w->fa->ValueMatrix(totals, c), columnSum(c)) << "column " << c;
  };
  ASSERT_EQ(w->fa->Rows(), 5);  // titles, TOP, A, B, totals
  expectTotals(u("138.00"));
  // An edit of the product's own price counts too; the hand-over leaves it out. A step price typed over with
  // blanks reads as the whole number once the totals are drawn again.
  w->fa->select(1, costcol::ColFirstStep);
  test::typeCell(w->fa, u(" 1 2"));
  w->fa->select(1, costcol::ColPrice);
  test::typeCell(w->fa, u("40"));
  expectTotals(u("148.00"));
  EXPECT_EQ(w->fa->TextMatrix(4, costcol::ColFirstStep), u("24.00"));
  EXPECT_DOUBLE_EQ(w->CostTotal(), 108);
  w->Opt[1]->setChecked(true);
  expectTotals(u("138.00"));
}

// A quantity, a price and a step's price typed are read as every number cell reads them; a text that is no number
// keeps its characters and counts 0, nothing refused. A step cell takes "-" back, as the fill shows a step the row
// does not have.
TEST_F(CostAnalysisTest, ATypedQuantityPriceAndStepPriceAreReadAsEveryNumberCellReadsThem) {
  frmPrt_Ms* w = analyse(u("TOP"));
  ASSERT_NE(w, nullptr);
  const ::text::NonNumberRule kept = ::text::NonNumberRule::keptAs(0);
  for (int col : {int(costcol::ColQty), int(costcol::ColPrice), int(costcol::ColFirstStep)}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 2, col, *prompter, kept);
  }
  const int totals = w->fa->Rows() - 1, subtotal = w->fa->Cols() - 1;
  EXPECT_EQ(w->fa->TextMatrix(2, subtotal), u("144.00"));
  EXPECT_EQ(w->fa->TextMatrix(totals, costcol::ColFirstStep), u("12.00"));
  w->fa->select(2, costcol::ColFirstStep);
  test::typeCell(w->fa, u("-"));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->fa->TextMatrix(2, costcol::ColFirstStep), u("-"));
  // 組量 typed as a text that is no number: the text stays, the row's subtotal is 0 and the totals follow.
  const QString before = w->fa->TextMatrix(totals, subtotal);
  for (const QString& typed : {u("abc"), u("1e400")}) {
    SCOPED_TRACE(typed.toStdString());
    w->fa->select(2, costcol::ColQty);
    test::typeCell(w->fa, typed);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->fa->TextMatrix(2, costcol::ColQty), typed);
    EXPECT_EQ(w->fa->TextMatrix(2, subtotal), u("0.00"));
    EXPECT_NE(w->fa->TextMatrix(totals, subtotal), before);
    EXPECT_EQ(::text::readTypedNumber(w->fa->TextMatrix(totals, subtotal)).value_or(-1) + 144,
              ::text::readTypedNumber(before).value_or(-1));
  }
  w->fa->select(2, costcol::ColQty);
  test::typeCell(w->fa, u("12"));

  w->Opt[1]->setChecked(true);
  for (int col : {int(costcol::ColQty), int(costcol::ColPrice)}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 2, col, *prompter, kept);
  }
  EXPECT_EQ(w->fa->TextMatrix(2, costcol::ColMaterialSubtotal), u("144.00"));
}

TEST_F(CostAnalysisTest, TheAnalysisReadsItsOwnProductWhateverAnotherExplosionLeft) {
  frmPrt_Ms* w = analyse(u("TOP"));
  // Another window's explosion rewrites the scratch table without handing anything over.
  setCompositionWindow(nullptr);
  ExplodeBom(u("A"), u("機架"), 1);
  w->Opt[1]->setChecked(true);
  EXPECT_EQ(w->fa->TextMatrix(1, costcol::ColItem), u("TOP　機台"));
  EXPECT_EQ(w->fa->Rows(), 8);
}

TEST_F(CostAnalysisTest, AComponentEditBelowLevelTwoChangesExactlyItsOwnLineUnderTheEditRightAndLock) {
  frmPrt_Ms* w = analyse(u("TOP"));
  // C under B (row 6) shows the sequence number 03 of its level; its line is B's 項次 1.
  EXPECT_EQ(w->fa->TextMatrix(6, costcol::ColPath), u("      03"));
  w->fa->select(6, costcol::ColQty);
  test::typeCell(w->fa, u("5"));
  registerWindow(u("frmPrtSQ"), [] { return new PickStandIn(u("D"), u("墊片 M8")); });
  w->fa->select(6, costcol::ColItem);
  w->swapRowProduct();
  EXPECT_EQ(w->fa->TextMatrix(6, costcol::ColItem), u("　└ D　墊片 M8"));
  EXPECT_EQ(billLines(u("B")), u("1 C 螺絲 4 7"));  // nothing stored yet

  // Without the product function's edit right nothing is asked or written.
  setRights(u("P00001"), 17, u("1101111"));
  w->mSave->trigger();
  EXPECT_EQ(prompter->last().text, u("使用者：王小明 無[修改]權限！"));
  EXPECT_EQ(billLines(u("B")), u("1 C 螺絲 4 7"));
  setRights(u("P00001"), 17, u("1111111"));

  // Another computer editing B holds it.
  ASSERT_TRUE(secondComputer().run([] { return AcquireDocLock(17, u("B")); }));
  prompter->queue(platform::Answer::Ok);
  w->mSave->trigger();
  EXPECT_EQ(prompter->shown[prompter->shown.size() - 2].text, u("確定變更 B　外殼 的組件，\n為 D　墊片 M8？"));
  EXPECT_EQ(prompter->last().title, u("重複使用"));
  EXPECT_EQ(billLines(u("B")), u("1 C 螺絲 4 7"));
  secondComputer().run([] { ReleaseDocLock(17, u("B")); });

  prompter->clear();
  prompter->queue(platform::Answer::Ok);
  w->mSave->trigger();
  EXPECT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(billLines(u("B")), u("1 D 墊片 M8 5 7"));
  EXPECT_EQ(billLines(u("A")), u("1 C 螺絲 3 10|2 D 墊片 1 5"));
  EXPECT_TRUE(lockHolders(17, u("B")).isEmpty());

  // A line that changed meanwhile is not overwritten, and the user is told.
  master().execute(u("UPDATE 產品組成件 SET 組件號 = 'Z' WHERE 編號 = 'A' AND 項次 = 2"));
  w->fa->select(4, costcol::ColPrice);
  test::typeCell(w->fa, u("6"));
  prompter->queue(platform::Answer::Ok);
  w->mSave->trigger();
  EXPECT_EQ(prompter->last().title, u("變更組成件"));
  EXPECT_TRUE(prompter->last().text.startsWith(u("找不到 A　機架 的這一筆組件資料")));
  EXPECT_EQ(billLines(u("A")), u("1 C 螺絲 3 10|2 Z 墊片 1 5"));

  // A write that fails stores nothing, shows the error and gives the lock back; the same store then goes through.
  master().execute(u("CREATE TRIGGER fail_bill BEFORE UPDATE ON 產品組成件 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  w->fa->select(3, costcol::ColPrice);
  test::typeCell(w->fa, u("11"));
  prompter->queue(platform::Answer::Ok);
  w->mSave->trigger();
  EXPECT_EQ(prompter->last().title, u("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(u("注入的寫入失敗")));
  EXPECT_EQ(billLines(u("A")), u("1 C 螺絲 3 10|2 Z 墊片 1 5"));
  EXPECT_TRUE(lockHolders(17, u("A")).isEmpty());
  master().execute(u("DROP TRIGGER fail_bill"));
  prompter->queue(platform::Answer::Ok);
  w->mSave->trigger();
  EXPECT_EQ(billLines(u("A")), u("1 C 螺絲 3 11|2 Z 墊片 1 5"));

  // Another workstation changes the price meanwhile: a quantity edit keeps that price, a price edit is refused.
  // This computer's own lock on A (its product window edits A) stays this computer's.
  master().execute(u("UPDATE 產品組成件 SET 價格 = 12 WHERE 編號 = 'A' AND 項次 = 1"));
  ASSERT_TRUE(AcquireDocLock(17, u("A")));
  w->fa->select(3, costcol::ColQty);
  test::typeCell(w->fa, u("4"));
  prompter->queue(platform::Answer::Ok);
  w->mSave->trigger();
  EXPECT_EQ(billLines(u("A")), u("1 C 螺絲 4 12|2 Z 墊片 1 5"));
  EXPECT_EQ(lockHolders(17, u("A")), QStringList{u("PC-ONE")});
  w->fa->select(3, costcol::ColPrice);
  test::typeCell(w->fa, u("13"));
  prompter->queue(platform::Answer::Ok);
  w->mSave->trigger();
  EXPECT_TRUE(prompter->last().text.startsWith(u("找不到 A　機架 的這一筆組件資料")));
  EXPECT_EQ(billLines(u("A")), u("1 C 螺絲 4 12|2 Z 墊片 1 5"));
}

TEST_F(CostAnalysisTest, TheAnalysisPrintsWithOneAndWithFifteenProcessColumns) {
  addProcessItems({u("烤漆")});
  frmPrt_Ms* w = analyse(u("TOP"));
  QString text = test::printToPdf(session, tempPath(u("out/one")), 3, [w] { w->print(); },
                                  [](const records::PrintRequest& r) {
                                    EXPECT_EQ(r.kind, u("加工流程成本分析"));
                                    EXPECT_EQ(r.defaultPage, 2);
                                  });
  for (const char* field : {"加工流程成本分析：TOP/機台", "烤漆", "成本小計", "└A機架", "合計成本", "323.00", "30.00"})
    EXPECT_TRUE(text.contains(u(field))) << field << " missing from " << text.toStdString();

  QStringList names;
  for (int i = 1; i <= 15; ++i) names << QStringLiteral("工序%1").arg(i, 2, 10, QLatin1Char('0'));
  addProcessItems(names);
  w->switchAnalysis();  // 不顯示無關之加工 is ticked by default: no row has any of these steps
  EXPECT_TRUE(w->Check1->isChecked());
  EXPECT_TRUE(w->fa->ColHidden(6));
  EXPECT_TRUE(w->fa->ColHidden(20));
  EXPECT_FALSE(w->fa->ColHidden(21));
  w->Check1->setChecked(false);
  w->switchAnalysis();
  ASSERT_EQ(w->fa->Cols(), 22);
  const report::Table rows = costPrintRows(*w->fa, false, false);
  const report::Report r = buildCostReport(*w->fa, rows, u("TOP"), u("機台"));
  EXPECT_EQ(r.section(u("Section2")).control(u("Label15")).Caption, u("工序10"));
  EXPECT_EQ(r.section(u("Section2")).control(u("Label15")).Width, 1100);
  EXPECT_EQ(r.section(u("Section2")).find(u("Label16")), nullptr);
  text = test::printToPdf(session, tempPath(u("out/fifteen")), 3, [w] { w->print(); });
  EXPECT_TRUE(text.contains(u("工序10")));
  EXPECT_FALSE(text.contains(u("工序11")));
  EXPECT_FALSE(text.contains(u("成本小計")));

  // Without prices the material print keeps the quantities.
  platform::SaveSetting(u("PrintSet"), u("Prt1101"), u("1"));
  w->Opt[1]->setChecked(true);
  text = test::printToPdf(session, tempPath(u("out/material")), 3, [w] { w->print(); });
  EXPECT_TRUE(text.contains(u("物料成本分析：TOP/機台")));
  EXPECT_TRUE(text.contains(u("0.25")));
  EXPECT_FALSE(text.contains(u("323.00")));

  // With suppliers and remarks: RptPrt_Ms3.
  w->Check2->setChecked(true);
  w->switchAnalysis();
  text = test::printToPdf(session, tempPath(u("out/suppliers")), 3, [w] { w->print(); });
  for (const char* field : {"廠商", "備註", "甲", "焊件", "0.25"})
    EXPECT_TRUE(text.contains(u(field))) << field << " missing from " << text.toStdString();
  EXPECT_FALSE(text.contains(u("200.00")));
}

// The picture of the analysis for the documentation; written when GANU_SCREENSHOTS names a folder.
TEST_F(CostAnalysisTest, Screenshot) {
  frmPrt_Ms* w = analyse(u("TOP"));
  QApplication::processEvents();
  const QImage picture = w->grab().toImage();
  EXPECT_FALSE(picture.isNull());
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(picture.save(folder + u("/cost-analysis.png"), "PNG"));
  }
}

}  // namespace
}  // namespace ganu::costing
