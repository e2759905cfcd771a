// The bank-entry window: an entry entered at its save moves its own account's balance once, in the save's run
// with the row and its voucher; entered entries are fixed, also when another workstation entered them; 入帳 on
// an account that is no own account is refused; a deleted entry takes its unreviewed voucher along; today's rate
// of one currency leaves the others; the window is keyed by keyboard alone and prints its entry.
#include "ganu/finance/banks/frmFBkPR.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <utility>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/finance/banks/BankEntries.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/finance/banks/BankEntryFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/StepAtQuestion.h"

namespace ganu::finance::banks::test {
namespace {

namespace keys = records::keys;

class EntryWindowTest : public BankEntryTest {
 protected:
  frmFBkPR* open() {
    auto* w = new frmFBkPR;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // New, the account, direction, amount and 入帳 as given, then Save.
  void addEntry(frmFBkPR* w, const char* accountNo, bool deposit, const char* amount, bool entered) {
    w->RunToolbarKey(keys::New);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    w->fieldMap()->setText(QStringLiteral("帳號"), QString::fromUtf8(accountNo));
    w->Op[deposit ? 0 : 1]->click();
    w->Txt[3]->setText(QString::fromUtf8(amount));
    w->Chk2->setChecked(entered);
    w->RunToolbarKey(keys::Save);
  }
  // A not-entered row as the statements write it.
  void statementRow(const char* number, const char* accountNo, double amount) {
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO 銀行收支 (編號, 收付, 日期, 帳號, 銀行名, 金額, 餘額, 摘要, 傳票, 單據, 入帳, 幣別, 匯率) "
                       "VALUES (?, '收', 20240110, ?, '台銀', ?, 0, '現金-甲', 0, '應收款現存R001', 0, 'NT$', 1)"),
        {QString::fromUtf8(number), QString::fromUtf8(accountNo), amount});
  }
  QString lastShown() const { return prompter->shown.empty() ? QString() : prompter->last().title + QLatin1Char(' ') + prompter->last().text; }
};

TEST_F(EntryWindowTest, AnEnteredEntryMovesItsOwnAccountOnceWithItsRowAndVoucherAndIsThenFixed) {
  const struct {
    bool deposit;
    double after;
    const char* voucher;
  } cases[] = {{true, 6000, "銀行收支:1130115001 借 銀行存款-台銀 1000 台銀|銀行收支:1130115001 貸 現金 1000 "},
               {false, 4000, "銀行收支:1130115001 借 現金 1000 |銀行收支:1130115001 貸 銀行存款-台銀 1000 台銀"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deposit);
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 銀行收支"));
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 餘額 = 5000 WHERE 編號 = 'B001'"));
    frmFBkPR* w = open();
    w->RunToolbarKey(keys::New);
    w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
    w->fieldMap()->setText(QStringLiteral("銀行名"), QStringLiteral("台銀"));
    w->Op[c.deposit ? 0 : 1]->click();
    w->Txt[3]->setText(QStringLiteral("1,000"));  // read as the whole number
    ASSERT_TRUE(w->Chk2->isChecked());             // DefBk5 absent: a new entry starts entered
    ASSERT_TRUE(w->Chk->isChecked());
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
    EXPECT_EQ(balanceOf("B001"), c.after);
    EXPECT_EQ(balanceOf("B000"), 0);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1130115001 %1 111 1000 %2 1 1 -")
                                         .arg(c.deposit ? QStringLiteral("收") : QStringLiteral("付"))
                                         .arg(c.after)});
    EXPECT_EQ(vouchers().join(QLatin1Char('|')), QString::fromUtf8(c.voucher));
    EXPECT_EQ(w->Txt[4]->text(), QString::number(c.after));
    EXPECT_EQ(w->Lab->text(), QStringLiteral("5000"));

    // Entered: neither edit nor delete, and nothing moves again.
    prompter->clear();
    w->RunToolbarKey(keys::Edit);
    EXPECT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_EQ(lastShown(), QStringLiteral("已入帳 本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！"));
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(lastShown(), QStringLiteral("已入帳 本交易已入帳不得再刪除，如有錯誤請以錯帳方式輸入！"));
    EXPECT_EQ(entries().size(), 1);
    EXPECT_EQ(balanceOf("B001"), c.after);
    delete w;
  }
}

TEST_F(EntryWindowTest, EnteringNeedsAnAmountAndAnOwnAccountWhileANotEnteredEntryNeedsNeither) {
  frmFBkPR* w = open();
  const struct {
    const char* account;
    const char* amount;
    const char* refusal;  // "" saved not entered
  } cases[] = {{"111", "0", "無法入帳 金額未輸入,無法入帳!"},
               {"111", "", "無法入帳 金額未輸入,無法入帳!"},
               {"333", "500", "無法入帳 帳號：333 不是本公司的銀行帳戶，無法入帳！"},
               {"999", "500", "無法入帳 帳號：999 不是本公司的銀行帳戶，無法入帳！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    prompter->clear();
    addEntry(w, c.account, true, c.amount, true);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(lastShown(), QString::fromUtf8(c.refusal));
    // Not entered, the same entry is stored and moves nothing.
    w->Chk2->setChecked(false);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  }
  EXPECT_EQ(entries().size(), 4);
  EXPECT_EQ(balances(), QStringLiteral("B000=0 B001=5000 B002=8000 B003=100"));
  delete w;
}

// The date takes the forms the voucher's date takes ("1151229"); a date refused is answered and nothing is stored.
TEST_F(EntryWindowTest, TheDateTakesEveryDateFormAndARefusedOneStoresNothing) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  frmFBkPR* w = open();
  w->RunToolbarKey(keys::New);
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->Txt[3]->setText(QStringLiteral("500"));
  w->Chk2->setChecked(false);
  for (const char* refused : {"113/02/30", "C3"}) {
    prompter->clear();
    w->MBox_Imp0->setText(QString::fromUtf8(refused));
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!") << refused;
    EXPECT_EQ(w->mode(), RecordMode::Adding) << refused;
    EXPECT_TRUE(entries().isEmpty()) << refused;
  }
  w->MBox_Imp0->setText(QStringLiteral("1151229"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 日期 FROM 銀行收支")).toInt(), 20261229);
  delete w;
}

// A blank date box, and letters the mask leaves blank, are refused as a wrong date is: an entered entry without a
// date would move the balance and post a voucher that no book shows. So is a stored row without a date that is
// entered here.
TEST_F(EntryWindowTest, ABlankDateIsRefusedAndNeitherStoresNorMovesNorPostsAnything) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  session.gConnStmt->execute(
      QStringLiteral("INSERT INTO 銀行收支 (編號, 收付, 日期, 帳號, 銀行名, 金額, 餘額, 傳票, 單據, 入帳, 幣別, 匯率) "
                     "VALUES ('1130110001', '收', 0, '111', '台銀', 300, 0, 0, '應收款現存R001', 0, 'NT$', 1)"));
  const std::string before = state();
  frmFBkPR* w = open();
  w->RunToolbarKey(keys::New);
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->Txt[3]->setText(QStringLiteral("1000"));
  ASSERT_TRUE(w->Chk2->isChecked());
  ASSERT_TRUE(w->Chk->isChecked());
  for (const char* blank : {"", "abc"}) {
    SCOPED_TRACE(blank);
    prompter->clear();
    w->MBox_Imp0->setText(QString::fromUtf8(blank));
    ASSERT_TRUE(IsBlankDate(w->MBox_Imp0->text()));
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(lastShown(), QStringLiteral("日期格式錯誤 日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(state(), before);
  }
  w->RunToolbarKey(keys::Cancel);
  w->RunToolbarKey(keys::First);
  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130110001"));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Chk2->setChecked(true);
  w->Chk->setChecked(false);
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(lastShown(), QStringLiteral("日期格式錯誤 日期格式錯誤，請重新輸入!"));
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(state(), before);
  delete w;
}

TEST_F(EntryWindowTest, AStatementRowTickedHereMovesTheBalanceOnceAndKeepsItsSource) {
  statementRow("1130110001", "222", 300);
  frmFBkPR* w = open();
  EXPECT_EQ(w->LabCS->text(), QStringLiteral("轉單：應收款現存R001"));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Chk2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(balanceOf("B002"), 8300);
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1130110001 收 222 300 8300 1 0 應收款現存R001")});
  EXPECT_EQ(w->LabCS->text(), QStringLiteral("轉單：應收款現存R001"));
  delete w;
}

// A blank inside an amount (pasted past the key filter: "1 200") is read as the row stores the amount: the balance
// shown, the row's balance, the account and the voucher move by 1200, whether a deposit not yet entered is entered
// by an edit, a new withdrawal is kept not entered or a new deposit is entered.
TEST_F(EntryWindowTest, AnAmountWithABlankInsideMovesEverythingByTheAmountTheRowStores) {
  statementRow("1130110001", "222", 300);
  frmFBkPR* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Txt[3]->setText(QStringLiteral("1 200"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("900"));  // the balance before the row's 300: -300
  w->Chk2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();

  addEntry(w, "111", false, "1 200", false);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  addEntry(w, "111", true, "1 200", true);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("6200"));
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("1130110001 收 222 1200 9200 1 0 應收款現存R001"),
                                    QStringLiteral("1130115001 付 111 1200 3800 0 1 -"),
                                    QStringLiteral("1130115002 收 111 1200 6200 1 1 -")}));
  EXPECT_EQ(balances(), QStringLiteral("B000=0 B001=6200 B002=9200 B003=100"));
  EXPECT_EQ(vouchers(), (QStringList{QStringLiteral("銀行收支:1130115001 借 現金 1200 "),
                                     QStringLiteral("銀行收支:1130115001 貸 銀行存款-台銀 1200 台銀"),
                                     QStringLiteral("銀行收支:1130115002 借 銀行存款-台銀 1200 台銀"),
                                     QStringLiteral("銀行收支:1130115002 貸 現金 1200 ")}));
  delete w;
}

TEST_F(EntryWindowTest, ARowAnotherWorkstationEnteredAfterThisOneReadItIsNeitherChangedNorDeleted) {
  statementRow("1130110001", "222", 300);
  statementRow("1130110002", "222", 50);
  frmFBkPR* w = open();
  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130110002"));
  // The other workstation enters both rows while this one shows them as not entered; one of them while this
  // window is already editing it.
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  ganu::test::Workstation& other = secondComputer();
  const auto enterElsewhere = [&](const char* number, double amount) {
    other.run([&] {
      inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [&](SaveRun& run) {
        BankRow r;
        r.number = QString::fromUtf8(number);
        r.date = 20240110;
        r.accountNo = QStringLiteral("222");
        r.direction = kDeposit;
        r.amount = amount;
        r.entered = true;
        BankRow asRead = r;
        asRead.entered = false;
        const std::optional<double> after = SettleEntryInRun(run, r, &asRead);
        run.execute(QStringLiteral("UPDATE %1 SET 入帳 = 1, 餘額 = ? WHERE 編號 = ?")
                        .arg(run.table(&Session::gConnStmt, QStringLiteral("銀行收支"))),
                    {*after, r.number});
      });
    });
  };
  enterElsewhere("1130110002", 50);
  enterElsewhere("1130110001", 300);
  EXPECT_EQ(balanceOf("B002"), 8350);

  // The edit's save, whether it enters the row too or only changes its amount, is refused.
  for (bool tick : {true, false}) {
    w->Chk2->setChecked(tick);
    w->Txt[3]->setText(QStringLiteral("70"));
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Editing);
    EXPECT_EQ(lastShown(), QStringLiteral("已入帳 本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！"));
  }
  w->RunToolbarKey(keys::Cancel);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  // The other row still shows as read here: edit and delete read it as stored now.
  w->RunToolbarKey(keys::Previous);
  prompter->clear();
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(lastShown(), QStringLiteral("已入帳 本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！"));
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(lastShown(), QStringLiteral("已入帳 本交易已入帳不得再刪除，如有錯誤請以錯帳方式輸入！"));
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("1130110001 收 222 300 8350 1 0 應收款現存R001"),
                                    QStringLiteral("1130110002 收 222 50 8050 1 0 應收款現存R001")}));
  EXPECT_EQ(balanceOf("B002"), 8350);

  // An entry shown as not entered that the other workstation enters: 修改 shows it as stored, then refuses it.
  statementRow("1130110003", "222", 20);
  w->RunToolbarKey(keys::Last);
  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130110003"));
  ASSERT_FALSE(w->Chk2->isChecked());
  enterElsewhere("1130110003", 20);
  prompter->clear();
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(lastShown(), QStringLiteral("已入帳 本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！"));
  EXPECT_TRUE(w->Chk2->isChecked());
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("8370"));
  delete w;
}

TEST_F(EntryWindowTest, EnteringARowWhoseAmountChangedElsewhereSinceItWasReadIsRefusedAsChanged) {
  statementRow("1130110001", "222", 100);
  frmFBkPR* w = open();
  ASSERT_EQ(w->Txt[3]->text(), QStringLiteral("100"));
  // Another workstation's edit of the amount, while this window edits the row as read.
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  session.gConnStmt->execute(QStringLiteral("UPDATE 銀行收支 SET 金額 = 200 WHERE 編號 = '1130110001'"));
  w->Chk2->setChecked(true);
  prompter->clear();
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Save);
  // The edit would keep the stored 200 while the move took the 100 shown: refused, and the row shown as stored.
  EXPECT_EQ(prompter->shown.front().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(balanceOf("B002"), 8000);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("200"));
  w->RunToolbarKey(keys::Edit);
  w->Chk2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(balanceOf("B002"), 8200);
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1130110001 收 222 200 8200 1 0 應收款現存R001")});
  delete w;
}

// An amount that overflows ("1e400" pasted, or four hundred nines, which the key filter lets through) is no number:
// the balance shown is the one without an amount, entering refuses it as no amount, and no balance ever turns infinite,
// whether the entry is new or a deposit not yet entered is edited.
TEST_F(EntryWindowTest, AnAmountThatOverflowsIsNoAmountAndNeverReachesABalance) {
  statementRow("1130110001", "222", 300);
  const QStringList stored = entries();
  frmFBkPR* w = open();
  for (const QString& huge : {QStringLiteral("1e400"), QString(400, QLatin1Char('9'))}) {
    SCOPED_TRACE(huge.left(8).toStdString());
    for (bool adding : {true, false}) {
      SCOPED_TRACE(adding ? "新增" : "修改");
      w->RunToolbarKey(adding ? keys::New : keys::Edit);
      ASSERT_EQ(w->mode(), adding ? RecordMode::Adding : RecordMode::Editing);
      if (adding) w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("222"));
      w->Op[0]->click();
      w->Txt[3]->setText(QStringLiteral("0"));
      const QString balanceWithoutAmount = w->Txt[4]->text();
      w->Txt[3]->setText(huge);
      EXPECT_EQ(w->Txt[4]->text(), balanceWithoutAmount);
      w->Chk2->setChecked(true);
      prompter->clear();
      w->RunToolbarKey(keys::Save);
      EXPECT_EQ(lastShown(), QStringLiteral("無法入帳 金額未輸入,無法入帳!"));
      w->RunToolbarKey(keys::Cancel);
      ASSERT_EQ(w->mode(), RecordMode::Browse);
    }
  }
  EXPECT_EQ(entries(), stored);
  EXPECT_EQ(balances(), QStringLiteral("B000=0 B001=5000 B002=8000 B003=100"));
  delete w;
}

// An amount beyond the largest figure a file holds (twenty nines typed, which the key filter lets through, or
// "1e308" pasted) is refused at the save with the figure named: nothing is stored, no balance moves, no voucher is
// posted, so that no counter-entry is ever needed to take back what a double cannot hold to the cent.
TEST_F(EntryWindowTest, AnAmountBeyondTheLargestFigureIsRefusedNamingItAndMovesNothing) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 餘額 = 50000 WHERE 編號 = 'B001'"));
  const QStringList stored = entries();
  const QString balancesBefore = balances();
  frmFBkPR* w = open();
  const struct {
    bool typed;
    QString amount;
    const char* figure;
  } cases[] = {{true, QString(20, QLatin1Char('9')), "1E+20"}, {false, QStringLiteral("1e308"), "1E+308"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    w->RunToolbarKey(keys::New);
    w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
    w->Op[0]->click();
    w->Txt[3]->setFocus();
    w->Txt[3]->selectAll();
    if (c.typed) {
      ganu::test::typeText(w->Txt[3], c.amount);
    } else {
      QGuiApplication::clipboard()->setText(c.amount);
      w->Txt[3]->paste();
    }
    ASSERT_EQ(w->Txt[3]->text(), c.amount);
    ASSERT_TRUE(w->Chk2->isChecked());
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    // The refusal is the last word: the error box, nothing said after it.
    EXPECT_EQ(lastShown(), QStringLiteral("系統錯誤 執行錯誤,代碼:  20 數值「%1」超出可存入的範圍，未能寫入資料庫。")
                               .arg(QString::fromUtf8(c.figure)));
    w->RunToolbarKey(keys::Cancel);
    ASSERT_EQ(w->mode(), RecordMode::Browse);
  }
  EXPECT_EQ(entries(), stored);
  EXPECT_EQ(balances(), balancesBefore);
  EXPECT_EQ(vouchers(), QStringList());
  delete w;
}

TEST_F(EntryWindowTest, AFailureAtAnyWriteOfTheSaveLeavesNothingAndTheRetryMovesTheBalanceOnce) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnStmt, {QStringLiteral("銀行收支")}},
                                                      {&Session::gConnMaster, {QStringLiteral("往來銀行")}},
                                                      {&Session::gConnAcct, {QStringLiteral("傳票"), QStringLiteral("傳票明細")}}};
  installWriteCounters(files);
  statementRow("1130110001", "111", 250);
  frmFBkPR* w = open();
  for (const ganu::test::WrittenFile& file : files) {
    SCOPED_TRACE(file.tables.join(QLatin1Char(',')).toStdString());
    // A new entered entry, and the edit that enters the statement row.
    for (bool adding : {true, false}) {
      if (adding) {
        w->RunToolbarKey(keys::New);
        w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
        w->Txt[3]->setText(QStringLiteral("1000"));
      } else {
        w->RunToolbarKey(keys::First);
        w->RunToolbarKey(keys::Edit);
        w->Chk2->setChecked(true);
        w->Chk->setChecked(true);
      }
      ASSERT_NE(w->mode(), RecordMode::Browse);
      const double before = balanceOf("B001");
      failEachWriteInTurn(
          file.member,
          [&] {
            prompter->queue(platform::Answer::Yes);  // a voucher of the source: written again
            w->RunToolbarKey(keys::Save);
            return w->mode() == RecordMode::Browse;
          },
          [&] { return state(); });
      failAt(file.member, 0);
      EXPECT_EQ(balanceOf("B001"), before + (adding ? 1000 : 250));
      EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM 傳票 WHERE 傳票來源 = ?"),
                                          {entryVoucherSource(w->fieldMap()->text(QStringLiteral("編號")))})
                    .toInt(),
                1);
      if (!adding) {
        // Back to not entered for the next file's turn, as if it had never been entered.
        session.gConnStmt->execute(QStringLiteral("UPDATE 銀行收支 SET 入帳 = 0 WHERE 編號 = '1130110001'"));
        session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 餘額 = 餘額 - 250 WHERE 編號 = 'B001'"));
        w->showStoredRecord(QStringLiteral("1130110001"));
      }
    }
  }
  EXPECT_EQ(balanceOf("B001"), 5000 + 3 * 1000);
  delete w;
}

TEST_F(EntryWindowTest, ADeletedEntryTakesItsVoucherAndAReviewedVoucherFixesTheEntry) {
  frmFBkPR* w = open();
  for (int i = 0; i < 2; ++i) {
    addEntry(w, "222", false, "400", false);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  }
  ASSERT_EQ(vouchers().size(), 4);
  session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = '主管' WHERE 傳票來源 = '銀行收支:1130115001'"));

  prompter->clear();
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(entries().size(), 1);
  EXPECT_EQ(vouchers().join(QLatin1Char('|')).count(QStringLiteral("1130115002")), 0);

  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115001"));
  for (const QString& key : {keys::Edit, keys::Delete}) {
    prompter->clear();
    w->RunToolbarKey(key);
    EXPECT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_EQ(lastShown(), QStringLiteral("傳票已存在 銀行收支:1130115001 已產生會計傳票且已覆核，不能%1！")
                               .arg(key == keys::Edit ? QStringLiteral("修改") : QStringLiteral("刪除")));
  }
  EXPECT_EQ(entries().size(), 1);
  EXPECT_EQ(balances(), QStringLiteral("B000=0 B001=5000 B002=8000 B003=100"));
  delete w;
}

TEST_F(EntryWindowTest, ANumberTakenMeanwhileIsReplacedWithoutAMessage) {
  // The chart holds the accounts the entry's voucher names.
  session.gConnAcct->execute(
      QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('1102', '銀行存款-台銀'), ('1101', '現金')"));
  frmFBkPR* w = open();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115001"));
  statementRow("1130115001", "111", 1);
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->Txt[3]->setText(QStringLiteral("10"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_TRUE(prompter->shown.empty()) << lastShown().toStdString();
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115002"));
  EXPECT_EQ(balanceOf("B001"), 5010);
  delete w;
}

// The entry window with a step of another workstation after the voucher question and the checks before the save's
// run: the moment at which a number proposed at 新增 can still be taken elsewhere.
class EntryWindowWithOther : public frmFBkPR {
 public:
  std::function<void()> beforeRun;

 protected:
  std::optional<records::RecordPostings> planSave() override {
    std::optional<records::RecordPostings> postings = frmFBkPR::planSave();
    if (beforeRun) std::exchange(beforeRun, nullptr)();
    return postings;
  }
};

// Three workstations adding entries at once: the proposed number, stored by another workstation's process after
// this save's checks, is drawn again inside the save's run, and the entry's voucher goes with the new number.
TEST_F(EntryWindowTest, ANumberStoredElsewhereAfterTheChecksIsDrawnAgainInsideTheRunWithItsVoucher) {
  session.gConnAcct->execute(
      QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('1102', '銀行存款-台銀'), ('1101', '現金')"));
  std::unique_ptr<ganu::test::ChildStep> other = anotherProcess([](Session& s) {
    s.gConnStmt->execute(
        QStringLiteral("INSERT INTO 銀行收支 (編號, 收付, 帳號, 金額, 入帳) VALUES (?, '收', '222', 1, 0)"),
        {GetNextCkDocNo(QStringLiteral("銀行收支"))});
  });
  auto* w = new EntryWindowWithOther;
  w->show();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115001"));
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->Txt[3]->setText(QStringLiteral("10"));
  bool stored = false;
  w->beforeRun = [&] { stored = other->run(); };
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(stored);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_TRUE(prompter->shown.empty()) << lastShown().toStdString();
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115002"));
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("1130115001 收 222 1 0 0 0 -"),
                                    QStringLiteral("1130115002 收 111 10 5010 1 1 -")}));
  EXPECT_EQ(balanceOf("B001"), 5010);
  EXPECT_EQ(vouchers(), (QStringList{QStringLiteral("銀行收支:1130115002 借 銀行存款-台銀 10 台銀"),
                                     QStringLiteral("銀行收支:1130115002 貸 現金 10 ")}));
  delete w;
}

using EntryWindowDrawnElsewhere = ganu::test::DrawnElsewhere<frmFBkPR>;

// Three workstations adding entries at once, with vouchers confirmed: a second stores the proposed number while the
// voucher question is open, and a third the number drawn after the question before this one looks for its
// voucher. The number is drawn once more: no question names another entry's voucher, and the entry is stored
// with its voucher under the number it ends with, its 傳票 box ticked.
TEST_F(EntryWindowTest, ANumberStoredElsewhereAfterTheVoucherQuestionIsDrawnAgainUntilItHasNoVoucher) {
  session.gAutoCm = 1;
  session.gConnAcct->execute(
      QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('1102', '銀行存款-台銀'), ('1101', '現金')"));
  const auto storeElsewhere = [this](const QString& number) {
    secondComputer().run([number] {
      ganu::session().gConnStmt->execute(
          QStringLiteral("INSERT INTO 銀行收支 (編號, 收付, 帳號, 金額, 入帳) VALUES (?, '收', '222', 1, 0)"), {number});
      ganu::session().gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號) VALUES (?, ?, ?)"),
                                         {number, QString(QStringLiteral("銀行收支:") + number), ganu::session().gCompanyNo});
    });
  };
  auto* w = new EntryWindowDrawnElsewhere;
  w->show();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115001"));
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->Txt[3]->setText(QStringLiteral("10"));
  ASSERT_TRUE(w->Chk->isChecked());
  const auto asking = std::make_shared<ganu::test::StepAtQuestion>(QStringLiteral("拋轉傳票"), [&] {
    storeElsewhere(w->fieldMap()->text(QStringLiteral("編號")));
    w->afterDraw = storeElsewhere;
  });
  prompter = asking;
  session.services.prompter = asking;
  prompter->queue(platform::Answer::Yes);  // "請問是否拋轉以下傳票"
  prompter->queue(platform::Answer::No);   // a replace question, were one asked
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  for (const auto& shown : prompter->shown)
    EXPECT_FALSE(shown.text.contains(QStringLiteral("已有傳票存在"))) << shown.text.toStdString();
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115003"));
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("1130115001 收 222 1 0 0 0 -"),
                                    QStringLiteral("1130115002 收 222 1 0 0 0 -"),
                                    QStringLiteral("1130115003 收 111 10 5010 1 1 -")}));
  EXPECT_EQ(vouchers(), (QStringList{QStringLiteral("銀行收支:1130115003 借 銀行存款-台銀 10 台銀"),
                                     QStringLiteral("銀行收支:1130115003 貸 現金 10 ")}));
  delete w;
}

// A file another workstation keeps busy: the save says so in the busy text and moves nothing; it goes through
// once the file is free.
TEST_F(EntryWindowTest, ASaveOnABusyFileSaysSoAndGoesThroughLater) {
  frmFBkPR* w = open();
  w->RunToolbarKey(keys::New);
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->Txt[3]->setText(QStringLiteral("10"));
  w->Chk->setChecked(false);
  {
    ganu::test::LockHolder other(session.gConnStmt->path(), ganu::test::LockHolder::Writer);
    ASSERT_TRUE(other.held());
    session.gConnStmt->setBusyTimeout(100);
    w->RunToolbarKey(keys::Save);
  }
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫使用中"));
  EXPECT_TRUE(prompter->last().text.endsWith(QStringLiteral("資料庫正被其他電腦使用中，請稍後再試。"))) << lastShown().toStdString();
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(balanceOf("B001"), 5000);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(balanceOf("B001"), 5010);
  delete w;
}

TEST_F(EntryWindowTest, ATickedVoucherBoxWhileVouchersAreOffSaysWhatItDoes) {
  // An entry with its voucher, saved while vouchers were on and left not entered, so that it may be edited.
  frmFBkPR* w = open();
  addEntry(w, "222", false, "400", false);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  const QStringList posted = vouchers();
  ASSERT_EQ(posted.size(), 2);

  session.gAutoCm = 2;
  // A new entry with the box ticked posts nothing, and says so once a window.
  for (int i = 0; i < 2; ++i) {
    prompter->clear();
    w->RunToolbarKey(keys::New);
    w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("222"));
    w->Txt[3]->setText(QStringLiteral("100"));
    w->Chk2->setChecked(false);
    w->Chk->setChecked(true);
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
    EXPECT_EQ(lastShown(), i == 0 ? QStringLiteral("拋轉傳票 傳票拋轉設定為「不拋轉」，單據不拋轉傳票！") : QString());
  }
  EXPECT_EQ(vouchers(), posted);
  EXPECT_EQ(entries().value(1), QStringLiteral("1130115002 付 222 100 7900 0 0 -"));

  // The entry with its voucher, edited: the voucher stays as posted, the entry still has it, and the user learns
  // that it did not follow.
  w->RunToolbarKey(keys::First);
  ASSERT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("1130115001"));
  ASSERT_TRUE(w->Chk->isChecked());
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Txt[3]->setText(QStringLiteral("500"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(lastShown(), QStringLiteral("拋轉傳票 銀行收支:1130115001 已有傳票存在，傳票拋轉設定為「不拋轉」，傳票未隨單據更新，請至傳票登錄修正！"));
  EXPECT_EQ(vouchers(), posted);
  EXPECT_EQ(entries().value(0), QStringLiteral("1130115001 付 222 500 7500 0 1 -"));
  delete w;
}

TEST_F(EntryWindowTest, NewEntriesStartFromTheDefaults) {
  frmFBkPR* w = open();
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->Txt[1]->text(), QString());
  EXPECT_EQ(w->Txt[2]->text(), QString());
  EXPECT_EQ(w->Lab->text(), QStringLiteral("0"));
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("0"));
  EXPECT_EQ(w->Comb1->currentText(), QStringLiteral("NT$"));
  EXPECT_EQ(w->Txt[7]->text(), QStringLiteral("1"));
  EXPECT_TRUE(w->Chk2->isChecked());
  w->RunToolbarKey(keys::Cancel);

  BankDefaults d;
  d.depositBank = QStringLiteral("土銀");
  d.depositAccount = QStringLiteral("222");
  d.entered = false;
  d.save();
  session.gAutoCm = 2;
  delete w;
  w = open();
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->Txt[1]->text(), QStringLiteral("222"));
  EXPECT_EQ(w->Txt[2]->text(), QStringLiteral("土銀"));
  EXPECT_EQ(w->Lab->text(), QStringLiteral("8000"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("8000"));
  EXPECT_FALSE(w->Chk2->isChecked());
  EXPECT_FALSE(w->Chk->isChecked());
  // The balance after follows the amount and the direction.
  w->Txt[3]->setText(QStringLiteral("1,500"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("9500"));
  w->Op[1]->click();
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("6500"));
  delete w;
}

TEST_F(EntryWindowTest, TodaysRateOfOneCurrencyReplacesOnlyThatCurrencysRowOfToday) {
  session.gConnOther->execute(QStringLiteral(
      "INSERT INTO 匯率表 (日期, 幣別, 匯率) VALUES ('2024-01-15 00:00:00', 'US$', 30), ('2024-01-15 00:00:00', 'JP¥', 0.2), "
      "('2024-01-14 00:00:00', 'US$', 29)"));
  frmFBkPR* w = open();
  w->RunToolbarKey(keys::New);
  w->Comb1->setCurrentIndex(1);
  w->currencyChosen();
  EXPECT_EQ(w->Txt[7]->text(), QStringLiteral("30"));
  w->Txt[7]->setText(QStringLiteral("1,031.5"));
  prompter->clear();
  prompter->queue(platform::Answer::Ok);
  w->storeRate();
  EXPECT_EQ(lastShown(), QStringLiteral("存入匯率表 確定將US$ 的匯率 1,031.5存入今日匯率表？"));
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnOther, QStringLiteral("SELECT 日期, 幣別, 匯率 FROM 匯率表 ORDER BY 幣別, 日期"), {},
                                 QLatin1Char(' ')),
            (QStringList{QStringLiteral("2024-01-15 00:00:00 JP¥ 0.2"), QStringLiteral("2024-01-14 00:00:00 US$ 29"),
                         QStringLiteral("2024-01-15 00:00:00 US$ 1031.5")}));
  // No rate, nothing stored.
  w->Txt[7]->clear();
  prompter->clear();
  w->storeRate();
  EXPECT_EQ(lastShown(), QStringLiteral("存入匯率表 請輸入幣別與匯率！"));
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM 匯率表")).toInt(), 3);
  delete w;
}

// An account typed and confirmed by Enter shows its bank and balance as a pick does; an amount holds the decimals
// it shows, so the balance moves by the rounded amount.
TEST_F(EntryWindowTest, ATypedAccountIsLookedUpAndAnAmountKeepsItsShownDecimals) {
  using ganu::test::Keyboard;
  frmFBkPR* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  w->Op[0]->setChecked(true);
  w->Txt[1]->setFocus();
  w->Txt[1]->selectAll();
  Keyboard::type(QStringLiteral("222"));
  Keyboard::enter();
  EXPECT_EQ(w->Txt[2]->text(), QStringLiteral("土銀"));
  ASSERT_EQ(ganu::test::focused(), w->Txt[2]);
  w->Txt[3]->setText(QStringLiteral("10000.005"));
  w->Chk2->setChecked(true);
  w->Chk->setChecked(false);
  w->RunToolbarKey(records::keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 銀行名 || ' ' || 金額 || ' ' || 餘額 FROM 銀行收支")).toString(),
            QStringLiteral("土銀 10000.01 18000.01"));
  EXPECT_DOUBLE_EQ(balanceOf("B002"), 18000.01);
  delete w;
}

TEST_F(EntryWindowTest, AWithdrawalIsKeyedInAndFoundByKeyboardAlone) {
  using ganu::test::Keyboard;
  frmFBkPR* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  ASSERT_EQ(ganu::test::focused(), w->MBox_Imp0);
  Keyboard::press(Qt::Key_Tab);  // to the direction
  Keyboard::press(Qt::Key_Right);
  EXPECT_TRUE(w->Op[1]->isChecked());
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Txt[1]);
  Keyboard::type(QStringLiteral("222"));
  Keyboard::enter();
  Keyboard::type(QStringLiteral("土銀"));
  Keyboard::enter();
  ASSERT_EQ(ganu::test::focused(), w->Txt[3]);
  QApplication::processEvents();  // the box selects its whole text as it gets the focus
  Keyboard::type(QStringLiteral("12a.5.0"));  // a letter and a second point are refused
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("12.50"));
  Keyboard::enter();
  Keyboard::enter();
  ASSERT_EQ(ganu::test::focused(), w->Txt[5]);
  Keyboard::type(QStringLiteral("提現"));
  Keyboard::enter();
  ASSERT_EQ(ganu::test::focused(), w->Memo);
  prompter->clear();
  ganu::test::pressKey(ganu::test::focused(), Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  EXPECT_EQ(entries(), QStringList{QStringLiteral("1130115001 付 222 12.5 7987.5 1 1 -")});
  EXPECT_EQ(balanceOf("B002"), 7987.5);
  EXPECT_EQ(ganu::test::focused(), w->TxtFind);

  // The quick find: a number not stored, then the entry's own.
  Keyboard::type(QStringLiteral("999"));
  Keyboard::enter();
  EXPECT_EQ(w->TxtFind->text(), QStringLiteral("查無999"));
  w->TxtFind->clear();
  Keyboard::type(QStringLiteral("1130115001"));
  Keyboard::enter();
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("摘要")), QStringLiteral("提現"));
  delete w;
}

TEST_F(EntryWindowTest, TheEntryPrintsEveryValueUnderItsCaption) {
  session.gCompanyName = QStringLiteral("測試公司");
  frmFBkPR* w = open();
  addEntry(w, "111", true, "123456", true);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << lastShown().toStdString();
  for (int mode : {1, 3}) {
    const QString text = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/entry%1").arg(mode)), mode,
                                                [w] { w->RunToolbarKey(keys::Print); });
    for (const char* field : {"測試公司", "銀行收支報表", "列印日期：", "編號:", "1130115001", "日期:", "2024/01/15", "收付:",
                              "金額:", "123,456.00", "128,456.00", "入帳:", "是", "傳票:", "自動拋轉傳票", "幣別:", "NT$",
                              "帳號:", "111", "銀行名", "摘要:", "備註:"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << mode << " " << field << " missing from " << text.toStdString();
  }
  delete w;
}

}  // namespace
}  // namespace ganu::finance::banks::test
