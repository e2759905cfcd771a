// The setup tables' grid windows: the bracket tables (recalculation in the grid, save all or nothing, the picker,
// the buttons under the window's own rights), the salary items (their codes) and the annual-leave bands, each keyed
// by keyboard alone.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/hr/payroll/BracketWindows.h"
#include "ganu/hr/payroll/SetupTables.h"
#include "ganu/hr/payroll/frmSalaryClass.h"
#include "ganu/hr/payroll/frmSalaryHset.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/hr/payroll/PayrollFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::payroll {
namespace {

using ganu::test::focused;
using K = ganu::test::Keyboard;

class SetupWindowTest : public test::PayrollTest {
 protected:
  template <class W>
  W* open() {
    auto* w = new W;
    w->show();
    QApplication::setActiveWindow(w);
    w->fa->setFocus();
    return w;
  }
  // Into the grid cell at the cursor: the text typed and Enter.
  static void typeCell(const QString& text) {
    K::type(text);
    K::press(Qt::Key_Return);
  }
  QString table(const char* sql) const { return QString::fromStdString(rows(&Session::gConnOther, sql)); }
};

TEST_F(SetupWindowTest, ABracketKeyedInRecalculatesToTheWorkedRowAndIsSaved) {
  addBracket(QStringLiteral("健保對照表"), 26400, 1);
  auto* w = open<frmSaFList>();
  EXPECT_EQ(w->Txt_Sa[0]->text(), "4.55");
  ASSERT_EQ(w->fa->Rows(), 3);
  w->fa->select(2, 1);  // the entry row's grade
  typeCell(QStringLiteral("1"));
  QTest::keyClick(w->fa, Qt::Key_Right);
  typeCell(QStringLiteral("25200"));
  EXPECT_EQ(w->fa->TextMatrix(2, 2), "25,200");
  EXPECT_EQ(w->fa->Rows(), 4);  // a new entry row
  for (int i = 0; i < 5 && focused() != w->Cmd_RestCnt; ++i) K::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Cmd_RestCnt);
  K::press(Qt::Key_Space);
  QStringList shares;
  for (int c = 3; c <= 8; ++c) shares << w->fa->TextMatrix(2, c);
  EXPECT_EQ(shares.join(u' '), QStringLiteral("344 688 1,032 1,376 1,225 204"));
  K::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Command1);
  K::press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text, QStringLiteral("存檔完成！"));
  EXPECT_EQ(table("SELECT 等級, 月投保金額, 本人負擔, ３眷口, 投保單位, 政府 FROM 健保對照表 ORDER BY 月投保金額"),
            QStringLiteral("1 25200 344 1376 1225 204|1 26400 360 1440 1283 214"));
}

TEST_F(SetupWindowTest, TheWindowsCaptionsStandAsTheirTablesAndFunctionsName) {
  const std::pair<QWidget*, QString> cases[] = {
      {open<frmSaFList>(), QStringLiteral("健保對照表")},
      {open<frmSaFWist>(), QStringLiteral("勞保對照表")},
      {open<frmSalaryClass>(), QStringLiteral("薪資科目設定 [王小明]")},
      {open<frmSalaryHset>(), QStringLiteral("特休假設定 [王小明]")},
  };
  for (const auto& [window, caption] : cases) EXPECT_EQ(window->windowTitle(), caption) << window->objectName().toStdString();
}

TEST_F(SetupWindowTest, AFailedBracketSaveKeepsTheTableAndTheGrid) {
  addBracket(QStringLiteral("勞保對照表"), 25200, 328);
  auto* w = open<frmSaFWist>();
  w->fa->setTextMatrix(1, 1, QStringLiteral("A"));
  w->fa->setTextMatrix(1, 3, QStringLiteral("999"));
  other().execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON 勞保對照表 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(table("SELECT 等級, 本人負擔 FROM 勞保對照表"), QStringLiteral("1 328"));
  EXPECT_EQ(w->fa->TextMatrix(1, 3), "999");
  other().execute(QStringLiteral("DROP TRIGGER fail"));
  EXPECT_TRUE(w->save());
  EXPECT_EQ(table("SELECT 等級, 本人負擔 FROM 勞保對照表"), QStringLiteral("A 999"));  // a labour grade stays text
}

TEST_F(SetupWindowTest, TheBracketButtonsCheckTheWindowsOwnRights) {
  addBracket(QStringLiteral("健保對照表"), 25200, 344);
  setRights(QStringLiteral("P00001"), 112, QStringLiteral("1000100"));  // open and query only
  auto* w = open<frmSaFList>();
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
  w->print();
  EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
  // The labour window's item is its own: its save goes through.
  auto* labour = open<frmSaFWist>();
  EXPECT_TRUE(labour->save());
}

TEST_F(SetupWindowTest, ThePickerGivesTheChosenInsuredAmountAndNothingForTheEntryRow) {
  addBracket(QStringLiteral("健保對照表"), 26400, 360);
  addBracket(QStringLiteral("健保對照表"), 25200, 344);
  auto* w = new frmSaFList;
  w->pMode = 1;
  w->show();
  EXPECT_FALSE(w->Command1->isVisible());
  EXPECT_TRUE(w->Cmd_Sel->isVisible());
  w->fa->select(2, 2);  // listed by insured amount: 26,400 second
  w->pick();
  EXPECT_EQ(w->KmAmount, 26400);
  w->show();
  w->fa->select(3, 2);
  w->pick();
  EXPECT_EQ(w->KmAmount, 0);
}

TEST_F(SetupWindowTest, SalaryItemsAreKeyedInAndACodeOfAnotherSideStopsTheSave) {
  auto* w = open<frmSalaryClass>();
  ASSERT_EQ(w->fa->Rows(), 2);
  w->fa->select(1, 1);
  typeCell(QStringLiteral("a01"));
  EXPECT_EQ(w->fa->TextMatrix(1, 1), "A01");
  EXPECT_EQ(w->fa->Rows(), 3);
  QTest::keyClick(w->fa, Qt::Key_Right);
  typeCell(QStringLiteral("Base"));
  QTest::keyClick(w->fa, Qt::Key_Down);
  QTest::keyClick(w->fa, Qt::Key_Left);
  typeCell(QStringLiteral("B1"));  // two characters
  EXPECT_EQ(prompter->last().text, QStringLiteral("代碼請輸入3個字元！"));
  EXPECT_EQ(w->fa->Rows(), 3);  // no further entry row
  typeCell(QStringLiteral("C0123"));
  EXPECT_EQ(w->fa->Rows(), 3);
  w->fa->setTextMatrix(2, 1, QStringLiteral("C01"));
  w->fa->setRows(4);
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().text, QStringLiteral("C01代碼字元錯誤，請重新輸入！"));
  EXPECT_EQ(table("SELECT count(*) FROM 薪資科目"), "0");
  w->fa->setTextMatrix(2, 1, QStringLiteral("B0123"));
  for (int i = 0; i < 3 && focused() != w->Cmd_Save; ++i) K::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Cmd_Save);
  K::press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text, QStringLiteral("存檔完成！"));
  EXPECT_EQ(table("SELECT 代碼, 薪資科目, 計稅 FROM 薪資科目 ORDER BY 代碼"), QStringLiteral("A01 Base 0|B01  0"));
}

// A band's years and days are read as every number cell reads them: a text that is no number stays as typed, no
// value being tested, and is stored as 0.
TEST_F(SetupWindowTest, ALeaveBandsFiguresAreReadAsEveryNumberCellReadsThem) {
  auto* w = open<frmSalaryHset>();
  for (int col : {1, 2, 3}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, kBandFigure);
  }
  EXPECT_TRUE(w->save());
  EXPECT_EQ(table("SELECT 始年, 至年, 天數 FROM 特休假"), QStringLiteral("12 12 12"));
  w->fa->select(1, 3);
  typeCell(QStringLiteral("1e400"));
  EXPECT_TRUE(w->save());
  EXPECT_EQ(table("SELECT 始年, 至年, 天數 FROM 特休假"), QStringLiteral("12 12 0"));
}

TEST_F(SetupWindowTest, LeaveBandsAreSavedInGridOrderAndAFailureKeepsTheTable) {
  auto* w = open<frmSalaryHset>();
  w->fa->select(1, 1);
  typeCell(QStringLiteral("1"));
  QTest::keyClick(w->fa, Qt::Key_Right);
  typeCell(QStringLiteral("2"));
  QTest::keyClick(w->fa, Qt::Key_Right);
  typeCell(QStringLiteral("7"));
  QTest::keyClick(w->fa, Qt::Key_Down);
  QTest::keyClick(w->fa, Qt::Key_Left);
  QTest::keyClick(w->fa, Qt::Key_Left);
  typeCell(QStringLiteral("0.5"));
  ASSERT_EQ(w->fa->Rows(), 4);
  EXPECT_TRUE(w->save());
  EXPECT_EQ(table("SELECT 始年, 至年, 天數, 項次 FROM 特休假 ORDER BY 項次"), QStringLiteral("1 2 7 1|0.5 0 0 2"));
  // Delete on the first band; the save renumbers. A failed save leaves the stored bands.
  w->fa->select(1, 1);
  QTest::keyClick(w->fa, Qt::Key_Delete);
  other().execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON 特休假 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  EXPECT_FALSE(w->save());
  EXPECT_EQ(table("SELECT count(*) FROM 特休假"), "2");
  other().execute(QStringLiteral("DROP TRIGGER fail"));
  EXPECT_TRUE(w->save());
  EXPECT_EQ(table("SELECT 始年, 項次 FROM 特休假"), QStringLiteral("0.5 1"));
}

}  // namespace
}  // namespace ganu::payroll

namespace ganu::payroll {
namespace {

// A figure is read as every number cell reads it; one that is no number keeps its text in the cell and counts 0, and
// a row holding one saves with 0 in its place. Delete removes a data row, never the entry row.
TEST_F(SetupWindowTest, ABracketFigureIsReadAsEveryNumberCellReadsItAndOneThatIsNoNumberSavesAs0) {
  addBracket(QStringLiteral("勞保對照表"), 25200, 1);
  addBracket(QStringLiteral("勞保對照表"), 26400, 2);
  auto* w = open<frmSaFWist>();
  ASSERT_EQ(w->fa->Rows(), 4);
  for (int col : {2, 3}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 2, col, *prompter, kBracketFigure);
  }
  for (const char* typed : {"abc", "1e400", "Infinity"}) {
    SCOPED_TRACE(typed);
    prompter->clear();
    w->fa->select(1, 3);
    typeCell(QString::fromUtf8(typed));
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->fa->TextMatrix(1, 3), QString::fromUtf8(typed));
    EXPECT_TRUE(w->save());
    EXPECT_EQ(table("SELECT 等級, 月投保金額, 本人負擔 FROM 勞保對照表 ORDER BY 月投保金額"), QStringLiteral("1 12 12|1 25200 0"));
  }
  // The picker hands on the insured amount it counts: 0 for one that is no number.
  w->fa->select(1, 2);
  typeCell(QStringLiteral("abc"));
  w->pick();
  EXPECT_EQ(w->KmAmount, 0);
  delete w;
}

// The health table stores its grade as a number: a grade that is no number is stored as 0, as typed in the cell.
TEST_F(SetupWindowTest, AHealthGradeThatIsNoNumberIsStoredAs0) {
  addBracket(QStringLiteral("健保對照表"), 26400, 1);
  auto* w = open<frmSaFList>();
  for (const char* typed : {"A", "1e400"}) {
    SCOPED_TRACE(typed);
    prompter->clear();
    w->fa->select(1, 1);
    typeCell(QString::fromUtf8(typed));
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->fa->TextMatrix(1, 1), QString::fromUtf8(typed));
    EXPECT_TRUE(w->save());
    EXPECT_EQ(table("SELECT 等級, 月投保金額 FROM 健保對照表"), QStringLiteral("0 26400"));
  }
  delete w;
}

TEST_F(SetupWindowTest, ADeletedBracketRowIsNotSaved) {
  addBracket(QStringLiteral("勞保對照表"), 25200, 1);
  addBracket(QStringLiteral("勞保對照表"), 26400, 2);
  auto* w = open<frmSaFWist>();
  ASSERT_EQ(w->fa->Rows(), 4);
  // Delete on the entry row does nothing; on the first bracket it removes it.
  w->fa->setFocus();
  w->fa->select(3, 1);
  QTest::keyClick(w->fa, Qt::Key_Delete);
  EXPECT_EQ(w->fa->Rows(), 4);
  w->fa->select(1, 1);
  QTest::keyClick(w->fa, Qt::Key_Delete);
  ASSERT_EQ(w->fa->Rows(), 3);
  EXPECT_TRUE(w->save());
  EXPECT_EQ(table("SELECT 等級, 月投保金額, 本人負擔 FROM 勞保對照表 ORDER BY 月投保金額"), QStringLiteral("1 26400 2"));
  delete w;
}

}  // namespace
}  // namespace ganu::payroll
