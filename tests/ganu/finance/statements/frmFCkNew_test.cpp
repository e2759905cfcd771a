// The statement run window driven by keyboard alone: tick every customer, run, answer the confirmation; the
// result texts, the completion count and the lock given back.
#include "ganu/finance/statements/frmFCkNew.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest/QTest>

#include "ganu/core/Session.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::statements::test {
namespace {

using platform::Answer;

class StatementRunWindowTest : public ganu::test::DocumentTest {
 protected:
  frmFCkNew* open() {
    auto* w = new frmFCkNew;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // Tabs to the button as a user does and presses it with the space bar.
  static void pressButton(QWidget* button) {
    for (int i = 0; i < 60 && QApplication::focusWidget() != button; ++i) ganu::test::Keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    ganu::test::Keyboard::press(Qt::Key_Space);
  }
  void customer(const char* code, int closeDay) {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 結帳日) VALUES (?, ?, ?)"),
                                 {QString::fromUtf8(code), QString(QStringLiteral("客戶") + QString::fromUtf8(code)), closeDay});
  }
};

TEST_F(StatementRunWindowTest, TheDayArrowsStepTheTypedClosingDayWithinAMonth) {
  frmFCkNew* w = open();
  w->Text2->setFocus();
  w->Text2->selectAll();
  ganu::test::Keyboard::type(QStringLiteral("10"));
  w->UpDown2->stepUp();
  EXPECT_EQ(w->Text2->text(), QStringLiteral("11"));
  w->UpDown2->stepDown();
  w->UpDown2->stepDown();
  EXPECT_EQ(w->Text2->text(), QStringLiteral("9"));
  w->Text2->setText(QStringLiteral("31"));
  w->UpDown2->stepUp();
  EXPECT_EQ(w->Text2->text(), QStringLiteral("31"));
  w->Text2->setText(QStringLiteral("1"));
  w->UpDown2->stepDown();
  EXPECT_EQ(w->Text2->text(), QStringLiteral("1"));
  w->UpDown2->stepUp();
  EXPECT_EQ(w->Text2->text(), QStringLiteral("2"));
  delete w;
}

TEST_F(StatementRunWindowTest, TickEveryCustomerAndRunByKeyboard) {
  customer("C1", 25);
  customer("C2", 0);
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 對帳單號) VALUES "
                                             "('D1', 'C1', 20240110, 100, '未入帳')"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 小計) VALUES ('D1', 1, 'P', '螺絲', 100)"));
  frmFCkNew* w = open();
  // Today 2024-01-15 and a closing day of 25 (the company's): December 26 to January 25... of the month before.
  EXPECT_EQ(w->Text1->text().size(), 5);
  grid::FlexGrid* fa = w->lists[0];
  ASSERT_EQ(fa->Rows(), 3);
  EXPECT_EQ(fa->TextMatrix(1, frmFCkNew::ColCode), QStringLiteral("C1"));

  pressButton(w->Command2[0]);  // (&A)全  選
  EXPECT_TRUE(fa->CellChecked(2, frmFCkNew::ColTick));
  w->MBox_Imp[0]->setText(QStringLiteral("2024/01/01"));
  w->MBox_Imp[1]->setText(QStringLiteral("2024/01/31"));
  w->Text1->setText(QStringLiteral("11301"));
  prompter->queue(Answer::Ok);  // 確定對帳
  pressButton(w->Command1);
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[0].text, QStringLiteral("確定對帳期間為：2024/01/01 ~ 2024/01/31\r\n對帳單號為：11301 - 客戶編號"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("新增應收對帳單完成 (產生 1 筆)！"));
  EXPECT_EQ(fa->TextMatrix(1, frmFCkNew::ColResult), QStringLiteral("產生應收對帳單,編號:1130101-C1"));
  EXPECT_EQ(fa->TextMatrix(2, frmFCkNew::ColResult), QStringLiteral("無應收對帳單"));
  EXPECT_TRUE(lockHolders(kStatementRunFunction, QStringLiteral("11301")).isEmpty());

  // Nothing ticked: the list's own message, and the lock is given back.
  prompter->clear();
  pressButton(w->Command3[0]);  // (&C)全 不 選
  w->runButton();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請點選您要新增對帳單的客戶!"));
  EXPECT_TRUE(lockHolders(kStatementRunFunction, QStringLiteral("11301")).isEmpty());

  // The closing-day filter lists only parties whose own stored day is the day.
  w->Check2->click();
  EXPECT_EQ(fa->Rows(), 2);
  // Esc closes the window, keeping the options for the next opening.
  QPointer<frmFCkNew> guard(w);
  ganu::test::Keyboard::press(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

// A party whose build fails ends the run: the error box and no completion text, the parties before it keep their
// statements and the ticked parties after it say in their rows that they were not built.
TEST_F(StatementRunWindowTest, AFailedPartyEndsTheRunWithItsErrorAndNamesThePartiesLeft) {
  for (const char* code : {"C1", "C2", "C3"}) {
    customer(code, 0);
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 對帳單號) VALUES "
                                               "(?, ?, 20240110, 100, '未入帳')"),
                                {QString(QStringLiteral("D") + QString::fromUtf8(code)), QString::fromUtf8(code)});
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 小計) VALUES (?, 1, 'P', '螺絲', 100)"),
                                {QString(QStringLiteral("D") + QString::fromUtf8(code))});
  }
  session.gConnStmt->execute(QStringLiteral("CREATE TRIGGER refuse_c2 BEFORE INSERT ON 應收對帳單 WHEN NEW.客戶編號 = 'C2' "
                                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  frmFCkNew* w = open();
  grid::FlexGrid* fa = w->lists[0];
  ASSERT_EQ(fa->Rows(), 4);
  w->Command2[0]->click();
  w->MBox_Imp[0]->setText(QStringLiteral("2024/01/01"));
  w->MBox_Imp[1]->setText(QStringLiteral("2024/01/31"));
  w->Text1->setText(QStringLiteral("11301"));
  prompter->queue(Answer::Ok);  // 確定對帳
  w->runButton();
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("C2: "))) << prompter->last().text.toStdString();
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("disk full")));
  EXPECT_EQ(prompter->last().title, QStringLiteral("應收對帳單"));
  EXPECT_EQ(fa->TextMatrix(1, frmFCkNew::ColResult), QStringLiteral("產生應收對帳單,編號:1130101-C1"));
  EXPECT_TRUE(fa->TextMatrix(2, frmFCkNew::ColResult).startsWith(QStringLiteral("C2: ")));
  EXPECT_EQ(fa->TextMatrix(3, frmFCkNew::ColResult), QStringLiteral("對帳中止，未產生應收對帳單"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號 FROM 應收對帳單"), "1130101-C1");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 對帳單號 FROM 出貨單 ORDER BY 編號"),
            "DC1 1130101-C1|DC2 未入帳|DC3 未入帳");
  EXPECT_TRUE(lockHolders(kStatementRunFunction, QStringLiteral("11301")).isEmpty());
  delete w;
}

}  // namespace
}  // namespace ganu::finance::statements::test
