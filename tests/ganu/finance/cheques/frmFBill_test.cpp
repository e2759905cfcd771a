// The cheque register window: a cheque keyed in by keyboard alone; a save with 兌現 ticked books its rows and
// balances with the cheque in one run, and refuses a cheque cashed or voided meanwhile; delete or void; the card.
#include "ganu/finance/cheques/frmFBill.h"

#include "ganu/finance/cheques/Windows.h"
#include "ganu/finance/cheques/frmFBillCk.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <utility>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "platform/settings/Settings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/support/StepAtQuestion.h"

namespace ganu::finance::cheques::test {
namespace {

namespace keys = records::keys;
using ganu::test::Keyboard;

class ChequeWindowTest : public ganu::test::RecordTest {
 protected:
  ChequeWindowTest() {
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES ('B1', '111', '台銀', 1, 20000), "
        "('B2', '222', '一銀', 1, 1000)"));
  }
  frmFBill* open() {
    auto* w = new frmFBill;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  QStringList cheques() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 編號, 收付, 廠商名稱, 存提銀行, 存提帳號, 金額, 餘額, 票據號碼, 兌現日, "
                                               "作廢, 兌現 FROM 票據登錄 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  QStringList bankRows() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 帳號, 收付, 金額, 餘額, 摘要 FROM 銀行收支 ORDER BY 編號"), {},
                                QLatin1Char(' '));
  }
  // A new cheque of `amount` to 永豐公司 into account 111 of 台銀, ticked as cashed, keyed into `w` and not yet saved.
  void keyNewCashedCheque(frmFBill* w, const QString& amount) {
    w->RunToolbarKey(keys::New);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    w->Txt[1]->setText(QStringLiteral("永豐公司"));
    w->Txt[2]->setText(QStringLiteral("台銀"));
    w->Txt[3]->setText(QStringLiteral("111"));
    w->Txt[4]->setText(amount);
    w->Txt[6]->setText(QStringLiteral("QQ77"));
    w->Chk2->setChecked(true);
  }
  double balanceOf(const char* key) const {
    return session.gConnMaster->scalar(QStringLiteral("SELECT 餘額 FROM 往來銀行 WHERE 編號 = ?"), {QString::fromUtf8(key)})
        .toDouble();
  }
  void storeOpenCheque(const char* number) {
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 日期, 廠商名稱, 存提帳號, 存提銀行, 金額, 票據號碼) "
                       "VALUES (?, '收', 20240110, '永豐', '111', '台銀', 5000, 'QQ77')"),
        {QString::fromUtf8(number)});
  }
};

// The register window with a step of another workstation between the checks before the save's run and the run
// itself: the moment at which a number proposed at 新增 can still be taken elsewhere.
class ChequeWindowWithOther : public frmFBill {
 public:
  std::function<void()> beforeRun;

 protected:
  std::optional<records::RecordPostings> planSave() override {
    if (beforeRun) std::exchange(beforeRun, nullptr)();
    return frmFBill::planSave();
  }
};

TEST_F(ChequeWindowTest, AReceivedChequeIsKeyedInAndCashedByKeyboardAlone) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DefBk1"), QStringLiteral("台銀"));
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DefBk2"), QStringLiteral("111"));
  frmFBill* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  EXPECT_EQ(w->Txt[2]->text(), QStringLiteral("台銀"));   // the default deposit bank and account
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("111"));
  EXPECT_EQ(w->Txt[5]->text(), QStringLiteral("20000"));  // with its balance
  ASSERT_EQ(ganu::test::focused(), w->Txt[1]);
  Keyboard::type(QStringLiteral("永豐公司"));
  Keyboard::enter(3);  // the bank and account as proposed
  EXPECT_EQ(ganu::test::focused(), w->Txt[4]);
  Keyboard::type(QStringLiteral("5,000"));
  Keyboard::enter(2);
  Keyboard::type(QStringLiteral("QQ77"));
  // Tab on through the boxes to the cashed box, ticked with the space bar.
  while (ganu::test::focused() != w->Chk2) Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_Space);
  EXPECT_TRUE(w->Chk2->isChecked());
  ganu::test::pressKey(ganu::test::focused(), Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(cheques(), QStringList{QStringLiteral("1130115001 收 永豐公司 台銀 111 5000 25000 QQ77 20240115 0 1")});
  EXPECT_EQ(bankRows(), QStringList{QStringLiteral("111 收 5000 25000 託收存QQ77")});
  EXPECT_EQ(balanceOf("B1"), 25000);
  EXPECT_EQ(w->Txt[5]->text(), QStringLiteral("25000"));
  // Cashed: neither edited nor deleted any more.
  prompter->clear();
  ganu::test::pressKey(w, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("已入帳"));
  delete w;
}

// The cheque's dates take the forms the voucher's date takes ("1151229"); a date refused is answered and nothing
// is stored.
TEST_F(ChequeWindowTest, TheDatesTakeEveryDateFormAndARefusedOneStoresNothing) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  frmFBill* w = open();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  w->Txt[1]->setText(QStringLiteral("永豐公司"));
  w->Txt[4]->setText(QStringLiteral("5000"));
  w->Txt[6]->setText(QStringLiteral("QQ77"));
  for (const char* refused : {"113/02/30", "C3"}) {
    prompter->clear();
    w->MBox_Imp[2]->setText(QString::fromUtf8(refused));
    w->RunToolbarKey(keys::Save);
    ASSERT_FALSE(prompter->shown.empty()) << refused;
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!") << refused;
    EXPECT_EQ(w->mode(), RecordMode::Adding) << refused;
    EXPECT_TRUE(cheques().isEmpty()) << refused;
  }
  w->MBox_Imp[2]->setText(QStringLiteral("1151229"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 兌現日 FROM 票據登錄")).toInt(), 20261229);
  delete w;
}

// The receipt date is the cheque's own: blank, or letters the mask leaves blank, it is refused as a wrong date is,
// and a cheque saved as cashed neither stores nor books anything. The issue and due dates may stay blank.
TEST_F(ChequeWindowTest, ABlankReceiptDateIsRefusedAndCashesNothingWhileTheOtherDatesMayStayBlank) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  frmFBill* w = open();
  ASSERT_NO_FATAL_FAILURE(keyNewCashedCheque(w, QStringLiteral("5000")));
  for (const char* blank : {"", "abc"}) {
    SCOPED_TRACE(blank);
    prompter->clear();
    w->MBox_Imp[0]->setText(QString::fromUtf8(blank));
    w->RunToolbarKey(keys::Save);
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    EXPECT_EQ(prompter->last().title, "日期格式錯誤");
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_TRUE(cheques().isEmpty());
    EXPECT_TRUE(bankRows().isEmpty());
    EXPECT_EQ(balanceOf("B1"), 20000);
  }
  w->MBox_Imp[0]->setText(QStringLiteral("1151229"));
  w->MBox_Imp[1]->setText(QString());
  w->MBox_Imp[2]->setText(QStringLiteral("abc"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 日期, 發票日, 兌現日, 兌現 FROM 票據登錄"), {},
                                 QLatin1Char(' ')),
            QStringList{QStringLiteral("20261229 0 0 1")});
  EXPECT_EQ(balanceOf("B1"), 25000);
  delete w;
}

// Each box takes what is typed into it; a cashing with no deposit account is refused naming it, and nothing is
// stored; an issued cheque number used already is refused with the focus in its box.
TEST_F(ChequeWindowTest, EachBoxTakesItsTypingAndACashingOrANumberTwiceIsRefused) {
  frmFBill* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  for (size_t box : {size_t(2), size_t(3), size_t(6)}) {
    w->Txt[box]->setFocus();
    w->Txt[box]->selectAll();
    Keyboard::type(QStringLiteral("X%1").arg(box));
  }
  EXPECT_EQ(w->Txt[2]->text(), QStringLiteral("X2"));
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("X3"));
  EXPECT_EQ(w->Txt[6]->text(), QStringLiteral("X6"));

  w->Txt[3]->clear();
  w->Txt[4]->setText(QStringLiteral("5000"));
  w->Chk2->setChecked(true);
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(prompter->last().text, QStringLiteral("未輸入託收帳號，不得兌現！"));
  EXPECT_TRUE(cheques().isEmpty());
  EXPECT_EQ(ganu::test::focused(), w->Txt[3]);
  w->RunToolbarKey(keys::Cancel);

  session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 票據號碼, 金額) VALUES ('1130114001', '付', 'KA1000001', 500)"));
  w->issuedOption->setChecked(true);
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  w->Txt[6]->setText(QStringLiteral("KA1000001"));
  w->Txt[4]->setText(QStringLiteral("700"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(prompter->last().title, QStringLiteral("票據號碼重複"));
  EXPECT_EQ(cheques().size(), 1);
  EXPECT_EQ(ganu::test::focused(), w->Txt[6]);
  delete w;
}

// A cheque of 1e308 is no amount a file holds: its cashing is refused naming the figure, and neither the cheque nor
// a bank row is stored, nor any balance moved.
TEST_F(ChequeWindowTest, AChequeBeyondTheLargestFigureIsNotCashed) {
  frmFBill* w = open();
  ASSERT_NO_FATAL_FAILURE(keyNewCashedCheque(w, QStringLiteral("1e308")));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("執行錯誤,代碼:  20 數值「1E+308」超出可存入的範圍，未能寫入資料庫。"));
  EXPECT_TRUE(cheques().isEmpty());
  EXPECT_TRUE(bankRows().isEmpty());
  EXPECT_EQ(balanceOf("B1"), 20000);
  delete w;
}

TEST_F(ChequeWindowTest, AChequeCashedMeanwhileElsewhereIsNotBookedAgainAndATickedEditCashesOnce) {
  storeOpenCheque("1130115001");
  frmFBill* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  // A statement's write-off cashes the cheque while the register edits it.
  session.gConnStmt->execute(QStringLiteral("UPDATE 票據登錄 SET 兌現 = 1"));
  w->Chk2->setChecked(true);
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(prompter->last().title, QStringLiteral("已入帳"));
  EXPECT_TRUE(bankRows().isEmpty());
  EXPECT_EQ(balanceOf("B1"), 20000);
  w->RunToolbarKey(keys::Cancel);

  // Open again: the ticked edit books the rows and the mark together; a second press has nothing to save.
  session.gConnStmt->execute(QStringLiteral("UPDATE 票據登錄 SET 兌現 = 0"));
  w->showStoredRecord(QStringLiteral("1130115001"));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Chk2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(bankRows(), QStringList{QStringLiteral("111 收 5000 25000 託收存QQ77")});
  EXPECT_FALSE(w->isKeyEnabled(keys::Save));
  EXPECT_TRUE(lockHolders(kFunctionItem, QStringLiteral("1130115001")).isEmpty());
  delete w;
}

// A cheque shown as not cashed that another workstation cashes: 修改 shows it as stored, then refuses it.
TEST_F(ChequeWindowTest, AnEditOfAChequeCashedElsewhereShowsItAsStoredAndIsRefused) {
  storeOpenCheque("1130115001");
  frmFBill* w = open();
  ASSERT_FALSE(w->Chk2->isChecked());
  session.gConnStmt->execute(QStringLiteral("UPDATE 票據登錄 SET 兌現 = 1"));
  prompter->clear();
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(prompter->last().title, QStringLiteral("已入帳"));
  EXPECT_TRUE(w->Chk2->isChecked());
  delete w;
}

TEST_F(ChequeWindowTest, DeleteAsksToDeleteOrVoidAndAVoidChequeIsNotCashed) {
  storeOpenCheque("1130115001");
  storeOpenCheque("1130115002");
  frmFBill* w = open();
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130115002"));
  prompter->queue(platform::Answer::No);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text,
            QStringLiteral("確定要刪除票據登錄嗎?\n1.按<是>確定刪除。\n2.按<否>作廢本票據。\n3.按<取消>離開。"));
  EXPECT_EQ(w->Pxt->text(), QStringLiteral("作廢"));
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 作廢 FROM 票據登錄 WHERE 編號 = '1130115002'")).toInt(), 1);

  // A void cheque may still be edited; ticking 兌現 is refused and books nothing.
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Chk2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本票據已作廢，不得兌現！"));
  EXPECT_TRUE(bankRows().isEmpty());
  w->RunToolbarKey(keys::Cancel);

  // Edited on another computer: neither deleted nor voided under its hands.
  ganu::test::Workstation& other = secondComputer();
  ASSERT_TRUE(other.run([] { return AcquireDocLock(kFunctionItem, QStringLiteral("1130115002")); }));
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().title, QStringLiteral("重複使用"));
  EXPECT_EQ(cheques().size(), 2);
  other.run([] { ReleaseDocLock(kFunctionItem, QStringLiteral("1130115002")); });
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(cheques().size(), 1);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  delete w;
}

// While the delete question is open, another workstation deletes the cheque shown and stores a new one under its
// number and rowid, to another payee for another amount: neither answer acts on the cheque the user never saw. Both
// are refused with the reload question, writing nothing.
TEST_F(ChequeWindowTest, DeleteAndVoidRefuseAChequeStoredAnewUnderTheNumberWhileTheQuestionIsOpen) {
  const auto wholeTable = [&] {
    return ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT rowid, * FROM 票據登錄 ORDER BY rowid"));
  };
  const auto rowIdOfTheShown = [&] {
    return session.gConnStmt->scalar(QStringLiteral("SELECT rowid FROM 票據登錄 WHERE 編號 = '1130115002'")).toLongLong();
  };
  ganu::test::Workstation& other = secondComputer();
  for (const platform::Answer answer : {platform::Answer::Yes, platform::Answer::No}) {
    SCOPED_TRACE(answer == platform::Answer::Yes ? "是: delete" : "否: void");
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 票據登錄"));
    storeOpenCheque("1130115001");
    storeOpenCheque("1130115002");
    const qint64 shownRowId = rowIdOfTheShown();
    frmFBill* w = open();
    ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130115002"));
    QStringList storedElsewhere;
    qint64 rowIdElsewhere = 0;
    const auto asking = std::make_shared<ganu::test::StepAtQuestion>(QStringLiteral("確認刪除"), [&] {
      other.run([&] {
        Session& s = other.session;
        s.gConnStmt->execute(QStringLiteral("DELETE FROM 票據登錄 WHERE 編號 = '1130115002'"));
        s.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 日期, 廠商名稱, 存提帳號, 存提銀行, 金額, "
                                            "票據號碼) VALUES ('1130115002', '收', 20240110, '台塑', '111', '台銀', "
                                            "9000, 'QQ77')"));
      });
      storedElsewhere = wholeTable();
      rowIdElsewhere = rowIdOfTheShown();
    });
    prompter = asking;
    session.services.prompter = asking;
    prompter->queue(answer);                // "確定要刪除票據登錄嗎?…"
    prompter->queue(platform::Answer::No);  // the reload question
    w->RunToolbarKey(keys::Delete);
    ASSERT_EQ(rowIdElsewhere, shownRowId);  // the new cheque took the freed rowid as well
    EXPECT_EQ(wholeTable(), storedElsewhere);
    EXPECT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
    EXPECT_EQ(w->mode(), RecordMode::Browse);
    delete w;
  }
}

TEST_F(ChequeWindowTest, TheBankEntryButtonOpensItsWindowOnlyWithItsRight) {
  registerWindow(QStringLiteral("frmFBkPR"), [] {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
  });
  frmFBill* w = open();
  setRights(QStringLiteral("P00001"), 77, QStringLiteral("0111111"));
  w->Command7->click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
  EXPECT_EQ(loadedWindow(QStringLiteral("frmFBkPR")), nullptr);
  setRights(QStringLiteral("P00001"), 77, QStringLiteral("1111111"));
  w->Command7->click();
  QWidget* bank = loadedWindow(QStringLiteral("frmFBkPR"));
  ASSERT_NE(bank, nullptr);
  EXPECT_TRUE(bank->isVisible());
  delete bank;
  unregisterWindow(QStringLiteral("frmFBkPR"));
  delete w;
}

TEST_F(ChequeWindowTest, ARunOfTheMultiCashingWindowShowsInTheRegister) {
  registerWindows();
  session.gConnStmt->execute(QStringLiteral(
      "INSERT INTO 票據登錄 (編號, 收付, 存提帳號, 金額, 兌現日) VALUES ('1130115001', '收', '111', 100, 20240115)"));
  frmFBill* w = open();
  EXPECT_FALSE(w->Chk2->isChecked());
  w->Command3->click();
  auto* cashing = qobject_cast<frmFBillCk*>(loadedWindow(QStringLiteral("frmFBillCk")));
  ASSERT_NE(cashing, nullptr);
  cashing->selectAll(0, true);
  cashing->runCashing(0);
  EXPECT_TRUE(w->Chk2->isChecked());
  EXPECT_EQ(balanceOf("B1"), 20100);
  delete cashing;
  delete w;
}

TEST_F(ChequeWindowTest, QuickFindShowsTheChequeOrSaysItIsNotThere) {
  storeOpenCheque("1130115001");
  storeOpenCheque("1130115002");
  frmFBill* w = open();
  w->TxtFind->setFocus();
  Keyboard::type(QStringLiteral("1130115001"));
  Keyboard::enter();
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  w->TxtFind->selectAll();
  Keyboard::type(QStringLiteral("999"));
  Keyboard::enter();
  EXPECT_EQ(w->TxtFind->text(), QStringLiteral("查無999"));
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  delete w;
}

TEST_F(ChequeWindowTest, TheCardPrintsTheChequeWithItsDirectionAndAmounts) {
  session.gConnStmt->execute(QStringLiteral(
      "INSERT INTO 票據登錄 (編號, 收付, 廠商名稱, 存提帳號, 金額, 餘額, 票據號碼, 兌現日, 兌現) "
      "VALUES ('1130115001', '收', '永豐公司', '111', 1234567, 25000, 'QQ77', 20240507, 1)"));
  frmFBill* w = open();
  const QString text = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/card")), 3,
                                              [w] { w->RunToolbarKey(keys::Print); });
  for (const char* part : {"票據登錄列印報表", "應收付：應收票據", "已兌現：是", "兌現日期：", "2024/05/07", "1,234,567",
                           "永豐公司", "QQ77"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " missing from " << text.toStdString();
  // Deleted by another user meanwhile: nothing is printed and nothing said.
  session.gConnStmt->execute(QStringLiteral("DELETE FROM 票據登錄"));
  prompter->clear();
  EXPECT_TRUE(ganu::test::printToPdf(session, tempPath(QStringLiteral("out/none")), 3,
                                     [w] { w->RunToolbarKey(keys::Print); })
                  .isEmpty());
  EXPECT_TRUE(prompter->shown.empty());
  delete w;
}

// Three workstations adding cheques at once: the number 新增 proposed, stored by another workstation's process
// after this save's checks, is drawn again inside the save's run, without a message.
TEST_F(ChequeWindowTest, ANumberStoredElsewhereAfterTheChecksIsDrawnAgainInsideTheRun) {
  std::unique_ptr<ganu::test::ChildStep> other = anotherProcess([](Session& s) {
    s.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 金額) VALUES (?, '收', 1)"),
                         {GetNextCkDocNo(kTable)});
  });
  auto* w = new ChequeWindowWithOther;
  w->show();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  w->Txt[1]->setText(QStringLiteral("永豐公司"));
  w->Txt[4]->setText(QStringLiteral("5000"));
  bool stored = false;
  w->beforeRun = [&] { stored = other->run(); };
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(stored);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115002"));
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 廠商名稱 FROM 票據登錄 WHERE 編號 = '1130115002'")).toString(),
            QStringLiteral("永豐公司"));
  delete w;
}

// A file another workstation keeps busy: the save says so in the busy text, keeps what was typed, and goes
// through once the file is free.
TEST_F(ChequeWindowTest, ASaveOnABusyFileSaysSoAndGoesThroughLater) {
  frmFBill* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt[4]->setText(QStringLiteral("5000"));
  {
    ganu::test::LockHolder other(session.gConnStmt->path(), ganu::test::LockHolder::Writer);
    ASSERT_TRUE(other.held());
    session.gConnStmt->setBusyTimeout(100);
    w->RunToolbarKey(keys::Save);
  }
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫使用中"));
  EXPECT_TRUE(prompter->last().text.endsWith(QStringLiteral("資料庫正被其他電腦使用中，請稍後再試。")))
      << prompter->last().text.toStdString();
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(cheques().size(), 1);
  delete w;
}

// An issued cheque number typed with blanks around it is stored without them, and is then the same number.
// A cheque number typed in full-width or with blanks around it is the number in half-width: stored so, and the
// same number as KB200 to the check of issued cheques.
TEST_F(ChequeWindowTest, AnIssuedChequeNumberIsStoredInHalfWidthWithoutBlanksAroundIt) {
  frmFBill* w = open();
  w->issuedOption->setChecked(true);
  w->RunToolbarKey(keys::New);
  w->Txt[6]->setText(QStringLiteral("ＫＢ２００ "));
  w->Txt[4]->setText(QStringLiteral("700"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 票據號碼 FROM 票據登錄")).toString(), QStringLiteral("KB200"));
  for (const char* again : {"KB200", "ｋｂ２００"}) {
    SCOPED_TRACE(again);
    w->RunToolbarKey(keys::New);
    w->Txt[6]->setText(QString::fromUtf8(again));
    w->Txt[4]->setText(QStringLiteral("800"));
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(prompter->last().title, QStringLiteral("票據號碼重複"));
    EXPECT_EQ(cheques().size(), 1);
    w->RunToolbarKey(keys::Cancel);
  }
  delete w;
}

}  // namespace
}  // namespace ganu::finance::cheques::test

namespace ganu::finance::cheques::test {
namespace {

// Each box of the form takes what is typed into it, whether the user clicks into it or reaches it by Enter from
// the box before: the bank, account, cheque-number and cheque-account boxes keep their own texts.
TEST_F(ChequeWindowTest, EachBoxTakesWhatIsTypedIntoItByClickAndByEnter) {
  frmFBill* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  for (int i : {2, 3, 6, 7, 8}) {
    SCOPED_TRACE(i);
    QLineEdit* box = w->Txt[size_t(i)];
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_EQ(ganu::test::focused(), box);
    box->selectAll();
    Keyboard::type(QStringLiteral("K%1").arg(i));
    EXPECT_EQ(box->text(), QStringLiteral("K%1").arg(i));
  }
  for (int i : {2, 3, 6, 7, 8}) EXPECT_EQ(w->Txt[size_t(i)]->text(), QStringLiteral("K%1").arg(i));
  // Enter from the bank box reaches the account box, and from the balance box the cheque-number box.
  for (int from : {2, 5}) {
    SCOPED_TRACE(from);
    w->Txt[size_t(from)]->setFocus();
    Keyboard::enter(1);
    QLineEdit* next = w->Txt[size_t(from + 1)];
    EXPECT_EQ(ganu::test::focused(), next);
    Keyboard::type(QStringLiteral("E%1").arg(from + 1));
    EXPECT_TRUE(next->text().endsWith(QStringLiteral("E%1").arg(from + 1))) << next->text().toStdString();
  }
  EXPECT_EQ(w->Txt[2]->text(), QStringLiteral("K2"));
  w->close();
}

}  // namespace
}  // namespace ganu::finance::cheques::test
