// The multi-cheque cashing window: the lists of a period with their colours and totals, the edit guard, a run
// keyed by keyboard alone that posts the stored amounts, and the print feed of both lists.
#include "tests/support/layout/LayoutCheck.h"
#include "ganu/finance/cheques/frmFBillCk.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "ganu/core/Session.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::cheques::test {
namespace {

class CashingWindowTest : public ganu::test::RecordTest {
 protected:
  CashingWindowTest() {
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES ('B1', '111', '台銀', 1, 20000), "
        "('B2', '222', '一銀', 1, 1000)"));
    db::Connection& ck = *session.gConnStmt;
    const char* rows[] = {
        // received: own account due today (an amount with cents), a partner's account due tomorrow, one cashed,
        // one void, one outside the period
        "('R1', '收', 20240115, '甲', 'Q1', 1234.6, '台銀', '111', '', 0, 0, '備1')",
        "('R2', '收', 20240116, '乙', 'Q2', 500, '台銀', '999', '', 0, 0, '')",
        "('R3', '收', 20240110, '丙', 'Q3', 700, '台銀', '111', '', 1, 0, '')",
        "('R4', '收', 20240110, '丁', 'Q4', 800, '台銀', '111', '', 0, 1, '')",
        "('R5', '收', 20240401, '戊', 'Q5', 900, '台銀', '111', '', 0, 0, '')",
        // issued: funded from 111, drawn on 222
        "('P1', '付', 20240115, '大華', 'C1', 3000, '台銀', '111', '一銀', 0, 0, '付備')",
    };
    for (const char* r : rows)
      ck.execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 兌現日, 廠商名稱, 票據號碼, 金額, 存提銀行, 存提帳號, "
                                "付款行庫, 兌現, 作廢, 備註) VALUES ") +
                 QString::fromUtf8(r));
    ck.execute(QStringLiteral("UPDATE 票據登錄 SET 票據帳號 = '222' WHERE 編號 = 'P1'"));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("FBillCK1"), QStringLiteral("0"));
  }
  frmFBillCk* open() {
    auto* w = new frmFBillCk;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  static QStringList column(const grid::FlexGrid* g, int col) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
    return out;
  }
};

TEST_F(CashingWindowTest, TheListsShowThePeriodWithColoursTotalsAndTheEditGuard) {
  frmFBillCk* w = open();
  EXPECT_EQ(column(w->fa, 1), (QStringList{"R3", "R1", "R2", "合計金額：", "兌現合計：", "未兌現合計："}));
  EXPECT_EQ(column(w->fa, 6), (QStringList{"700", "1,235", "500", "2,435", "700", "1,735"}));
  EXPECT_EQ(w->fa->CellForeColor(1, 3), QColor(168, 0, 168));  // cashed
  EXPECT_TRUE(w->fa->CellChecked(1, 0));
  EXPECT_EQ(w->fa->CellForeColor(3, 3), QColor(26, 26, 255));  // due tomorrow
  EXPECT_TRUE(w->fa->onBeforeEdit(2, 0));
  EXPECT_FALSE(w->fa->onBeforeEdit(1, 0));  // cashed
  EXPECT_FALSE(w->fa->onBeforeEdit(2, 3));  // not the tick
  EXPECT_FALSE(w->fa->onBeforeEdit(4, 0));  // a total row
  w->Chk1->setChecked(true);
  w->LoadChequeLists();
  EXPECT_EQ(column(w->fa, 1), (QStringList{"R1", "R2", "合計金額："}));
  delete w;
}

TEST_F(CashingWindowTest, ARunKeyedByKeyboardPostsTheStoredAmountsAndCountsOwnPostings) {
  frmFBillCk* w = open();
  QSignalSpy cashed(w, &frmFBillCk::chequesCashed);
  w->fa->setFocus();
  w->fa->select(2, 0);  // R1
  ganu::test::Keyboard::press(Qt::Key_Space);
  w->fa->select(3, 0);  // R2, a partner's account
  ganu::test::Keyboard::press(Qt::Key_Space);
  EXPECT_TRUE(w->fa->CellChecked(2, 0));
  EXPECT_TRUE(w->fa->CellChecked(3, 0));
  w->Cmd_Run[0]->setFocus();
  ganu::test::Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text, QStringLiteral("應收票據兌現及轉帳完成(共 1 筆)！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("兌現完成"));
  EXPECT_EQ(w->HavRenCk, 1);
  EXPECT_EQ(cashed.count(), 1);
  EXPECT_EQ(w->fa->CellForeColor(2, 1), QColor(168, 0, 168));
  EXPECT_TRUE(w->rowCashed(0, 3));
  // The amount as stored, not as the list shows it rounded.
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 帳號, 金額, 餘額, 單據 FROM 銀行收支"), {},
                                 QLatin1Char(' ')),
            QStringList{QStringLiteral("111 1234.6 21234.6 票據兌現R1")});
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT group_concat(編號) FROM 票據登錄 WHERE 兌現 <> 0 ORDER BY 編號"))
                .toString(),
            QStringLiteral("R1,R2,R3"));

  // The payable list: select all and run; the cheque counts whatever it posted.
  w->SSTab1->setCurrentIndex(1);
  w->selectAll(1, true);
  w->runCashing(1);
  EXPECT_EQ(prompter->last().text, QStringLiteral("應收票據兌現及轉帳完成(共 1 筆)！"));
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(*) FROM 銀行收支 WHERE 單據 = '票據兌現P1'")).toInt(), 3);
  delete w;
}

// A ticked cheque without its deposit account: the run names it and cashes nothing of the list.
TEST_F(CashingWindowTest, ARunWithAChequeWithoutItsAccountNamesItAndCashesNothing) {
  session.gConnStmt->execute(QStringLiteral(
      "INSERT INTO 票據登錄 (編號, 收付, 兌現日, 廠商名稱, 票據號碼, 金額, 存提銀行, 存提帳號, 兌現, 作廢) "
      "VALUES ('R6', '收', 20240115, '己', 'Q6', 600, '', '', 0, 0)"));
  frmFBillCk* w = open();
  w->selectAll(0, true);
  prompter->clear();
  w->runCashing(0);
  EXPECT_EQ(prompter->last().text, QStringLiteral("登錄編號 R6：未輸入託收帳號，不得兌現！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("兌現"));
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(*) FROM 銀行收支")).toInt(), 0);
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT group_concat(編號) FROM 票據登錄 WHERE 兌現 <> 0")).toString(),
            QStringLiteral("R3"));
  for (int r = 1; r < w->fa->Rows(); ++r) {
    const QString number = w->fa->TextMatrix(r, 1);
    if (number == QStringLiteral("R6") || number == QStringLiteral("R1")) {
      EXPECT_FALSE(w->rowCashed(0, r)) << r;
    }
  }
  delete w;
}

TEST_F(CashingWindowTest, ThePrintFeedPutsEachListsBankAccountAndNoteUnderTheReportsHeadings) {
  frmFBillCk* w = open();
  const std::vector<FeedRow> feed = w->printFeed();
  QStringList first;
  for (const FeedRow& f : feed) first << f.P.value(0);
  EXPECT_EQ(first, (QStringList{"應收票據：", "R3", "R1", "R2", "合計金額：", "兌現合計：", "未兌現合計：", "", "應付票據：",
                                "P1", "合計金額：", "兌現合計：", "未兌現合計："}));
  EXPECT_EQ(feed[2].P, (QStringList{"R1", "2024/01/15", "甲", "Q1", "", "1,235", "台銀", "111", "備1", ""}));
  EXPECT_EQ(feed[1].P.value(9), QStringLiteral("ˇ"));
  // The payable row: 付款銀行, 付款帳號 and its own note under "託收/付款銀行", "帳號", "備    註".
  EXPECT_EQ(feed[9].P, (QStringList{"P1", "2024/01/15", "大華", "C1", "222", "3,000", "台銀", "111", "付備", ""}));
  EXPECT_EQ(feed[9].SNu, 10);
  delete w;
}

}  // namespace
}  // namespace ganu::finance::cheques::test

namespace ganu::finance::cheques::test {
namespace {

// Put low on the screen (as the desktop cascades it below the register and the windows open there), the cashing
// window is shown whole, its lists and run buttons reachable.
TEST_F(CashingWindowTest, TheWindowIsShownWholeOnTheScreen) {
  auto* w = new frmFBillCk;
  EXPECT_EQ(ganu::test::outsideScreenWhenPutLow(w).toStdString(), "");
  delete w;
}

}  // namespace
}  // namespace ganu::finance::cheques::test
