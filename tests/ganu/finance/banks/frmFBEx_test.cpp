// The transfer window: a transfer saved entered stores its row, its bank rows and the balances of its own accounts
// in one run, or nothing at all; it is entered once, whatever fails, is pressed again or is done on another
// workstation; two saves at the same moment never share a number; it is keyed in by keyboard alone and prints.
#include "ganu/finance/banks/frmFBEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

namespace keys = records::keys;

class TransferWindowTest : public ganu::test::DocumentTest {
 protected:
  TransferWindowTest() {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES "
                                                "('K1', 'A01', '台銀', 1, 5000), ('K2', 'B01', '一銀', 1, 8000), "
                                                "('K3', 'P01', '華銀', 0, 300)"));
  }
  template <class W = frmFBEx>
  W* open() {
    auto* w = new W;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // A new transfer typed in: the direction, the two accounts with their banks, amount and fee, 入帳 as given.
  static void fill(frmFBEx* w, bool firstReceives, const char* first, const char* second, const char* amount,
                   const char* fee, bool enter) {
    w->RunToolbarKey(keys::New);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    w->Op[firstReceives ? 0 : 1]->setChecked(true);
    const records::FieldMap& f = *w->fieldMap();
    const auto bank = [](const char* no) { return QString::fromUtf8(no) == QStringLiteral("A01") ? QStringLiteral("台銀") : QStringLiteral("一銀"); };
    f.setText(QStringLiteral("第一帳號"), QString::fromUtf8(first));
    f.setText(QStringLiteral("第一銀行"), bank(first));
    f.setText(QStringLiteral("第二帳號"), QString::fromUtf8(second));
    f.setText(QStringLiteral("第二銀行"), bank(second));
    f.setText(QStringLiteral("金額"), QString::fromUtf8(amount));
    f.setText(QStringLiteral("匯費"), QString::fromUtf8(fee));
    w->Chk2->setChecked(enter);
  }
  std::string transfers() const {
    return rows(&Session::gConnStmt, "SELECT 編號, 收付, 轉出帳號, 轉出銀行, 轉入帳號, 轉入銀行, 金額, 匯費, 餘額, 入帳 FROM 轉帳交易 ORDER BY 編號");
  }
  std::string bankRows() const {
    return rows(&Session::gConnStmt, "SELECT 編號, 收付, 帳號, 金額, 餘額, 摘要, 單據 FROM 銀行收支 ORDER BY 編號");
  }
  std::string balances() const { return rows(&Session::gConnMaster, "SELECT 編號, 餘額 FROM 往來銀行 ORDER BY 編號"); }
  std::string state() const { return transfers() + " / " + bankRows() + " / " + balances(); }
  std::string messages() const { return shownTexts().join(QLatin1Char('|')).toStdString(); }
};

TEST_F(TransferWindowTest, TheExampleIsEnteredOnSaveAndIsReadOnlyAfterwards) {
  const struct Case {
    const char* what;
    bool firstReceives;
    std::string transfer, bankRows, balances;
    const char* balanceBox;
  } cases[] = {
      {"收款(轉入)", true, "1130115001 收 B01 一銀 A01 台銀 1000 30 6000 1",
       "1130115001 收 A01 1000 6000 轉帳存B01 轉帳1130115001|1130115002 付 B01 1000 7000 轉帳提A01 轉帳1130115001|"
       "1130115003 付 B01 30 6970 匯費 轉帳1130115001",
       "K1 6000|K2 6970|K3 300", "6000"},
      {"付款(轉出)", false, "1130115001 付 A01 台銀 B01 一銀 1000 30 4000 1",
       "1130115001 付 A01 1000 4000 轉帳提B01 轉帳1130115001|1130115002 收 B01 1000 9000 轉帳存A01 轉帳1130115001|"
       "1130115003 付 A01 30 3970 匯費 轉帳1130115001",
       "K1 3970|K2 9000|K3 300", "4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 轉帳交易"));
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 銀行收支"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 餘額 = CASE 編號 WHEN 'K1' THEN 5000 WHEN 'K2' THEN 8000 ELSE 300 END"));
    frmFBEx* w = open();
    fill(w, c.firstReceives, "A01", "B01", "1000", "30", true);
    EXPECT_EQ(w->LabPRT[4]->text(), c.firstReceives ? QStringLiteral("轉入帳號：") : QStringLiteral("轉出帳號："));
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(transfers(), c.transfer);
    EXPECT_EQ(bankRows(), c.bankRows);
    EXPECT_EQ(balances(), c.balances);
    EXPECT_EQ(w->Lab->text(), QStringLiteral("5000"));
    EXPECT_EQ(w->Lab2->text(), QStringLiteral("8000"));
    EXPECT_EQ(w->Txt[4]->text(), QString::fromUtf8(c.balanceBox));
    EXPECT_TRUE(w->Chk2->isChecked());

    // Entered for good: edit and delete are refused, and nothing moves.
    for (const QString& key : {keys::Edit, keys::Delete}) {
      prompter->clear();
      w->RunToolbarKey(key);
      EXPECT_EQ(w->mode(), RecordMode::Browse);
      ASSERT_EQ(prompter->shown.size(), 1u) << messages();
      EXPECT_EQ(prompter->last().text, enteredRowText(key == keys::Delete));
      EXPECT_EQ(prompter->last().title, QStringLiteral("已入帳"));
    }
    EXPECT_EQ(state(), c.transfer + " / " + c.bankRows + " / " + c.balances);
    delete w;
  }
}

// A blank date box, and letters the mask leaves blank, are refused as a wrong date is: an entered transfer without
// a date would move both balances outside every book.
TEST_F(TransferWindowTest, ABlankDateIsRefusedAndNothingIsStoredOrMoved) {
  const std::string before = state();
  frmFBEx* w = open();
  fill(w, true, "A01", "B01", "1000", "30", true);
  for (const char* blank : {"", "abc"}) {
    SCOPED_TRACE(blank);
    prompter->clear();
    w->MBox_Imp0->setText(QString::fromUtf8(blank));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(prompter->shown.size(), 1u) << messages();
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(state(), before);
  }
  delete w;
}

// An amount that overflows ("1e400", four hundred nines) is no number: it counts as 0, so the balance shown is the
// one without an amount and what the save stores and moves is finite.
TEST_F(TransferWindowTest, AnAmountThatOverflowsCountsAsNoAmount) {
  for (const QString& huge : {QStringLiteral("1e400"), QString(400, QLatin1Char('9'))}) {
    SCOPED_TRACE(huge.left(8).toStdString());
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 轉帳交易"));
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 銀行收支"));
    frmFBEx* w = open();
    fill(w, true, "A01", "B01", "0", "0", true);
    const QString balanceWithoutAmount = w->Txt[4]->text();
    w->fieldMap()->setText(QStringLiteral("金額"), huge);
    EXPECT_EQ(w->Txt[4]->text(), balanceWithoutAmount);
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
    EXPECT_EQ(transfers(), "1130115001 收 B01 一銀 A01 台銀 0 0 5000 1");
    EXPECT_EQ(balances(), "K1 5000|K2 8000|K3 300");
    delete w;
  }
}

// A transfer posts no voucher, and its stored voucher box says whether a voucher exists: ticking it says that no
// voucher is made and leaves it unticked; the save, with vouchers posted automatically, writes none, stores the box
// unticked and says nothing more.
TEST_F(TransferWindowTest, TickingTheVoucherBoxSaysATransferPostsNoVoucherAndStoresItUnticked) {
  session.gAutoCm = 0;
  frmFBEx* w = open();
  fill(w, true, "A01", "B01", "1000", "0", true);
  prompter->clear();
  w->Chk->setFocus();
  ganu::test::pressKey(w->Chk, Qt::Key_Space);
  EXPECT_FALSE(w->Chk->isChecked());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "轉帳交易不拋轉傳票，請至傳票登錄自行輸入傳票！");
  EXPECT_EQ(prompter->last().title, "拋轉傳票");
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 傳票, 入帳 FROM 轉帳交易"), "0 1");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");
  // The routine that writes the row stores the box unticked whatever it is handed.
  Transfer ticked;
  ticked.voucher = true;
  QVariant stored;
  for (const auto& [column, value] : transferColumns(ticked))
    if (column == QStringLiteral("傳票")) stored = value;
  EXPECT_EQ(stored, QVariant(0));
}

TEST_F(TransferWindowTest, EqualAccountsAreRefusedAndATransferBetweenPartnersIsOnlyRecorded) {
  frmFBEx* w = open();
  for (const char* account : {"", "A01"}) {
    fill(w, true, account, account, "1000", "30", true);
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    ASSERT_EQ(prompter->shown.size(), 1u) << messages();
    EXPECT_EQ(prompter->last().text, QStringLiteral("轉入轉出帳號不得一樣！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("帳號錯誤"));
    w->RunToolbarKey(keys::Cancel);
  }
  EXPECT_EQ(transfers(), "");

  // Neither side is an own account: stored entered, with no bank row and no balance moved.
  fill(w, false, "P01", "X99", "1000", "30", true);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(transfers(), "1130115001 付 P01 一銀 X99 一銀 1000 30 -1000 1");  // 餘額 as the box had it: Lab 0 − 1000
  EXPECT_EQ(bankRows(), "");
  EXPECT_EQ(balances(), "K1 5000|K2 8000|K3 300");
  delete w;
}

// A transfer kept as a plain record moves nothing; ticking 入帳 in a later edit enters it with the same rows and
// moves as a new one, and from then on it is read-only.
TEST_F(TransferWindowTest, ATransferKeptPlainIsEnteredByALaterEdit) {
  frmFBEx* w = open();
  fill(w, false, "A01", "B01", "1000", "0", false);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(state(), "1130115001 付 A01 台銀 B01 一銀 1000 0 -1000 0 /  / K1 5000|K2 8000|K3 300");
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Chk2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(state(),
            "1130115001 付 A01 台銀 B01 一銀 1000 0 4000 1 / 1130115001 付 A01 1000 4000 轉帳提B01 轉帳1130115001|"
            "1130115002 收 B01 1000 9000 轉帳存A01 轉帳1130115001 / K1 4000|K2 9000|K3 300");
  EXPECT_TRUE(lockHolders(78, QStringLiteral("1130115001")).isEmpty());
  prompter->clear();
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(prompter->last().title, QStringLiteral("已入帳"));
  delete w;
}

// The balance of a transfer not entered is computed from the amount as the row stores it: a blank inside it
// ("1 200") is skipped, never the end of it.
TEST_F(TransferWindowTest, ANotEnteredBalanceIsComputedFromTheAmountTheRowStores) {
  for (bool firstReceives : {true, false}) {
    SCOPED_TRACE(firstReceives ? "收款(轉入)" : "付款(轉出)");
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 轉帳交易"));
    frmFBEx* w = open();
    fill(w, firstReceives, "A01", "B01", "1 200", "3 0", false);
    EXPECT_EQ(w->Txt[4]->text(), firstReceives ? QStringLiteral("1200") : QStringLiteral("-1200"));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
    EXPECT_EQ(transfers(), firstReceives ? "1130115001 收 B01 一銀 A01 台銀 1200 30 1200 0"
                                         : "1130115001 付 A01 台銀 B01 一銀 1200 30 -1200 0");
    EXPECT_EQ(balances(), "K1 5000|K2 8000|K3 300");
    delete w;
  }
}

// A failure at any write of an entering save (each bank row, each balance move, the transfer's own row) leaves no
// row, no balance moved and no transfer; a failed entering unticks 入帳 as it reports, a failed row write keeps it
// ticked. The next save enters the transfer once.
TEST_F(TransferWindowTest, AFailureAnywhereLeavesNothingAndTheNextSaveEntersOnce) {
  installWriteCounters({{&Session::gConnStmt, {QStringLiteral("銀行收支"), QStringLiteral("轉帳交易")}},
                        {&Session::gConnMaster, {QStringLiteral("往來銀行")}}});
  frmFBEx* w = open();
  fill(w, true, "A01", "B01", "1000", "30", true);
  const std::string before = state();
  const struct Case {
    const char* what;
    ConnectionMember file;
    int write;
    bool entering;  // the failure comes from the entering
  } cases[] = {
      {"the first bank row", &Session::gConnStmt, 1, true},   {"the second bank row", &Session::gConnStmt, 2, true},
      {"the fee row", &Session::gConnStmt, 3, true},          {"the transfer's row", &Session::gConnStmt, 4, false},
      {"the first balance", &Session::gConnMaster, 1, true},  {"the second balance", &Session::gConnMaster, 2, true},
      {"the fee's balance", &Session::gConnMaster, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    failAt(&Session::gConnStmt, 0);
    failAt(&Session::gConnMaster, 0);
    failAt(c.file, c.write);
    w->Chk2->setChecked(true);
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(state(), before);
    ASSERT_EQ(prompter->shown.size(), 1u) << messages();
    if (c.entering) {
      // The entering's own box: number, comma, description, no title.
      EXPECT_TRUE(prompter->last().text.contains(QStringLiteral(",") + QStringLiteral("注入的寫入失敗"))) << messages();
      EXPECT_EQ(prompter->last().title, QString());
    } else {
      EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤")) << messages();
    }
    EXPECT_EQ(w->Chk2->isChecked(), !c.entering);
  }
  failAt(&Session::gConnStmt, 0);
  failAt(&Session::gConnMaster, 0);
  w->Chk2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(transfers(), "1130115001 收 B01 一銀 A01 台銀 1000 30 6000 1");
  EXPECT_EQ(bankRows(),
            "1130115001 收 A01 1000 6000 轉帳存B01 轉帳1130115001|1130115002 付 B01 1000 7000 轉帳提A01 轉帳1130115001|"
            "1130115003 付 B01 30 6970 匯費 轉帳1130115001");
  EXPECT_EQ(balances(), "K1 6000|K2 6970|K3 300");
  delete w;
}

// A transfer being edited here is entered meanwhile by another workstation: the save that would enter it here
// is refused inside its run, and the transfer stays entered once.
TEST_F(TransferWindowTest, ATransferEnteredElsewhereMeanwhileIsNotEnteredAgain) {
  frmFBEx* w = open();
  fill(w, true, "A01", "B01", "1000", "30", false);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(bankRows(), "");
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);

  ganu::test::Workstation& other = secondComputer();
  other.run([] {
    const QVariant number = QStringLiteral("1130115001");
    inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [&](SaveRun& run) {
      const QString table = run.table(&Session::gConnStmt, kTransfers);
      Transfer t = transferFromRow([&](const QString& column) {
        return run.scalar(QStringLiteral("SELECT \"%1\" FROM %2 WHERE 編號 = ?").arg(column, table), {number});
      });
      t.entered = true;
      BookTransfer(run, t, false, QStringLiteral("NT$"));
      updateRow(run, table, transferColumns(t), QStringLiteral("編號"), number);
    });
  });
  const std::string enteredOnce = state();
  EXPECT_EQ(balances(), "K1 6000|K2 6970|K3 300");

  w->Chk2->setChecked(true);
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  ASSERT_EQ(prompter->shown.size(), 1u) << messages();
  EXPECT_EQ(prompter->last().text, QStringLiteral("本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("已入帳"));
  EXPECT_EQ(state(), enteredOnce);
  w->RunToolbarKey(keys::Cancel);
  EXPECT_TRUE(w->Chk2->isChecked());  // shown as stored now
  delete w;
}

// The window whose save, after its number was checked and before its run, lets another workstation store a
// transfer: two saves at the same moment.
class RacingWindow : public frmFBEx {
 public:
  std::function<void()> meanwhile;

 protected:
  std::optional<records::RecordPostings> planSave() override {
    if (meanwhile) meanwhile();
    return frmFBEx::planSave();
  }
};

TEST_F(TransferWindowTest, TwoTransfersSavedAtTheSameMomentNeverShareANumber) {
  auto* w = open<RacingWindow>();
  fill(w, true, "A01", "B01", "1000", "30", true);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  ganu::test::Workstation& other = secondComputer();
  w->meanwhile = [&other] {
    other.run([] {
      Transfer t;
      t.number = QStringLiteral("1130115001");  // proposed there at the same moment
      t.date = 20240115;
      t.first = {QStringLiteral("A01"), QStringLiteral("台銀")};
      t.second = {QStringLiteral("B01"), QStringLiteral("一銀")};
      t.amount = 1000;
      t.fee = 30;
      t.entered = true;
      inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [&](SaveRun& run) {
        BookTransfer(run, t, true, QStringLiteral("NT$"));
        insertRow(run, run.table(&Session::gConnStmt, kTransfers), transferColumns(t));
      });
    });
  };
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115002"));
  EXPECT_EQ(transfers(), "1130115001 收 B01 一銀 A01 台銀 1000 30 6000 1|1130115002 收 B01 一銀 A01 台銀 1000 30 7000 1");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(DISTINCT 編號), group_concat(DISTINCT 單據) FROM 銀行收支"),
            "6 轉帳1130115001,轉帳1130115002");
  EXPECT_EQ(balances(), "K1 7000|K2 5940|K3 300");
  EXPECT_EQ(w->Lab->text(), QStringLiteral("6000"));  // read inside the run, after the other's transfer
  delete w;
}

TEST_F(TransferWindowTest, ATransferIsKeyedInAndFoundByKeyboardAlone) {
  using ganu::test::Keyboard;
  frmFBEx* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(ganu::test::focused(), w->MBox_Imp0);
  Keyboard::enter();
  for (const char* text : {"A01", "台銀", "1000"}) {
    Keyboard::type(QString::fromUtf8(text));
    Keyboard::enter();
  }
  EXPECT_EQ(ganu::test::focused(), w->Txt[4]);
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("1000"));  // Lab 0 + the amount
  Keyboard::enter();
  for (const char* text : {"B01", "一銀", "30", "月初調撥"}) {
    Keyboard::type(QString::fromUtf8(text));
    Keyboard::enter();
  }
  EXPECT_EQ(ganu::test::focused(), w->Txt9);
  Keyboard::type(QStringLiteral("note"));
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(ganu::test::focused(), w->Chk);
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(ganu::test::focused(), w->Chk2);
  Keyboard::press(Qt::Key_Space);
  EXPECT_TRUE(w->Chk2->isChecked());
  prompter->clear();
  Keyboard::press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  EXPECT_EQ(transfers(), "1130115001 收 B01 一銀 A01 台銀 1000 30 6000 1");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 摘要, 備註 FROM 轉帳交易"), "月初調撥 note");
  EXPECT_EQ(balances(), "K1 6000|K2 6970|K3 300");

  // A second press books nothing: Save is not usable while browsing.
  Keyboard::press(Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(balances(), "K1 6000|K2 6970|K3 300");

  // The quick find has the focus: a number not stored turns into "查無" + it, wholly selected; a stored one is shown.
  EXPECT_EQ(ganu::test::focused(), w->TxtFind);
  w->RunToolbarKey(keys::New);
  w->RunToolbarKey(keys::Cancel);
  QApplication::processEvents();
  Keyboard::type(QStringLiteral("1130115009"));
  Keyboard::enter();
  EXPECT_EQ(w->TxtFind->text(), QStringLiteral("查無1130115009"));
  EXPECT_EQ(w->TxtFind->selectedText(), w->TxtFind->text());
  Keyboard::type(QStringLiteral("1130115001"));
  Keyboard::enter();
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130115001"));
  delete w;
}

TEST_F(TransferWindowTest, TheTransferPrintsEveryValueUnderItsColumnOnEitherPaper) {
  session.gPriceFmt = QStringLiteral("0");
  frmFBEx* w = open();
  fill(w, true, "A01", "B01", "1000", "30", true);
  w->fieldMap()->setText(QStringLiteral("摘要"), QStringLiteral("月初調撥"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << messages();
  for (int mode : {3, 1}) {
    const QString text = ganu::test::printToPdf(
        session, tempPath(QStringLiteral("out/transfer%1").arg(mode)), mode, [w] { w->RunToolbarKey(keys::Print); },
        [](const records::PrintRequest& r) { EXPECT_EQ(r.defaultPage, 0); });
    for (const char* field : {"轉帳交易報表", "列印日期：2024/01/15", "編號:", "日期:", "收付:", "金額:", "餘額:", "匯費:",
                              "轉出帳號:", "轉出銀行:", "轉入帳號:", "轉入銀行:", "入帳:", "傳票:", "摘要:", "備註:",
                              "1130115001", "2024/01/15", "1,000", "6,000", "30", "B01", "一銀", "A01", "台銀", "是", "否",
                              "月初調撥"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << mode << " " << field << " missing from " << text.toStdString();
  }
  delete w;
}

}  // namespace
}  // namespace ganu::finance::banks::test
