// The bank-account window: a new account takes the next automatic number, and an edit that renames the bank asks
// before it saves, carries the name onto this account's rows only, and keeps a balance posted meanwhile.
#include "ganu/finance/banks/frmBankTr.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/banks/frmBankName.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/finance/banks/BankWindowSupport.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/services/Clock.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

namespace keys = records::keys;

class BankWindowTest : public ganu::test::RecordTest {
 protected:
  frmBankTr* open() {
    auto* w = new frmBankTr;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
};

TEST_F(BankWindowTest, ANewAccountTakesTheNextNumberAndARenameIsCarriedOntoItsOwnRowsOnly) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 往來銀行 (編號, 銀行名稱, 帳號) VALUES ('B00004', '一銀', '222')"));
  frmBankTr* w = open();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("編號")), QStringLiteral("B00005"));
  w->fieldMap()->setText(QStringLiteral("銀行名稱"), QStringLiteral("一銀"));
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(session.gConnMaster->scalar(QStringLiteral("SELECT 帳號 FROM 往來銀行 WHERE 編號 = 'B00005'")).toString(),
            QStringLiteral("111"));

  db::Connection& ck = *session.gConnStmt;
  ck.execute(QStringLiteral("INSERT INTO 銀行收支 (編號, 帳號, 銀行名) VALUES ('E1', '111', '一銀'), ('E2', '222', '一銀')"));
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("BkAEdit"), QStringLiteral("1"));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  // A posting moves the balance while the account is being edited.
  session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 餘額 = 500 WHERE 編號 = 'B00005'"));
  w->fieldMap()->setText(QStringLiteral("銀行名稱"), QStringLiteral("第一銀行"));
  prompter->clear();
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->shown.front().title, QStringLiteral("變更名稱"));
  EXPECT_EQ(prompter->shown.front().text,
            QStringLiteral("重大更新！\n變更往來銀行名稱，請問是否同時修正系統內相關單據銀行名稱？"));
  EXPECT_EQ(ganu::test::rowTexts(ck, QStringLiteral("SELECT 編號, 銀行名 FROM 銀行收支 ORDER BY 編號"), {}, QLatin1Char(' ')),
            (QStringList{QStringLiteral("E1 第一銀行"), QStringLiteral("E2 一銀")}));
  EXPECT_EQ(session.gConnMaster->scalar(QStringLiteral("SELECT 餘額 FROM 往來銀行 WHERE 編號 = 'B00005'")).toDouble(), 500);
  delete w;
}

TEST_F(BankWindowTest, AnAccountIsKeyedInByKeyboardAlone) {
  using ganu::test::Keyboard;
  frmBankTr* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(ganu::test::focused(), w->bankCodeEdit);
  for (const char* text : {"004", "台銀城中", "123-45"}) {
    Keyboard::type(QString::fromUtf8(text));
    Keyboard::enter();
  }
  // The opening balance is typed on a new account; its "0" is selected and typed over.
  ASSERT_EQ(ganu::test::focused(), w->balanceEdit);
  Keyboard::type(QStringLiteral("-2500.5"));  // no minus sign
  Keyboard::enter();
  EXPECT_EQ(ganu::test::focused(), w->discountLimitEdit);
  Keyboard::type(QStringLiteral("1.5.0x"));  // a second point and a letter are refused
  EXPECT_EQ(w->discountLimitEdit->text(), QStringLiteral("1.50"));
  Keyboard::enter(5);
  ASSERT_EQ(ganu::test::focused(), w->contactEdit);
  Keyboard::enter();
  // The note takes several lines: Ctrl+Enter breaks the line, Enter moves on.
  ASSERT_EQ(ganu::test::focused(), w->noteEdit);
  Keyboard::type(QStringLiteral("薪資戶"));
  Keyboard::press(Qt::Key_Return, Qt::ControlModifier);
  Keyboard::type(QStringLiteral("每月五日"));
  Keyboard::enter();
  EXPECT_EQ(ganu::test::focused(), w->ledgerCodeEdit);
  Keyboard::enter(2);
  ASSERT_EQ(ganu::test::focused(), w->MBox_Imp0);
  // Tab on to the kind: 外幣 shows the currency list, which takes the second currency.
  EXPECT_FALSE(w->Comb[1]->isVisible());
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Comb[0]);
  Keyboard::press(Qt::Key_Down, Qt::NoModifier);
  for (int i = 0; i < 4; ++i) Keyboard::press(Qt::Key_Down);
  EXPECT_EQ(w->Comb[0]->currentText(), QStringLiteral("外幣"));
  EXPECT_TRUE(w->Comb[1]->isVisible());
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Comb[1]);
  Keyboard::press(Qt::Key_Down);
  Keyboard::press(Qt::Key_Down);
  prompter->clear();
  ganu::test::pressKey(w, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(ganu::test::focused(), w->TxtFind);
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnMaster,
                                 QStringLiteral("SELECT 編號, 銀行代號, 銀行名稱, 帳號, 餘額, 種類, 幣別, 票貼額度, 內部用, "
                                                "replace(備註, char(10), '/') FROM 往來銀行"),
                                 {}, QLatin1Char(' ')),
            QStringList{QStringLiteral("B00001 004 台銀城中 123-45 2500.5 外幣 US$ 1.5 1 薪資戶/每月五日")});
  // The quick find by keyboard: a number that is not there, then one that is.
  Keyboard::type(QStringLiteral("B00099"));
  Keyboard::enter();
  EXPECT_EQ(w->TxtFind->text(), QStringLiteral("查無B00099"));
  Keyboard::enter();
  EXPECT_EQ(w->TxtFind->text(), QStringLiteral("查無查無B00099"));
  EXPECT_EQ(w->TxtFind->selectedText(), w->TxtFind->text());
  delete w;
}

TEST_F(BankWindowTest, ANewAccountStartsOwnAndEmptyAndTheBalanceIsTypedOnlyUntilBankEntriesMoveIt) {
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 往來銀行 (編號, 帳號, 種類, 幣別, 餘額, 內部用, 停用, 票貼額度) VALUES "
      "('B00001', '111', '外幣', 'JPY', 70, 0, 1, 9), ('B00002', '222', '甲存', '', 50, 1, 0, 0)"));
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 銀行收支 (編號, 帳號, 金額) VALUES ('E1', '111', 20)"));
  frmBankTr* w = open();
  w->RunToolbarKey(keys::First);
  // A stored currency the list does not offer is shown, not lost.
  EXPECT_EQ(w->Comb[1]->currentText(), QStringLiteral("JPY"));
  EXPECT_TRUE(w->Comb[1]->isVisible());
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->Comb[0]->currentText(), QStringLiteral("活儲"));
  EXPECT_FALSE(w->Comb[1]->isVisible());
  EXPECT_TRUE(w->ownCheck->isChecked());
  EXPECT_FALSE(w->disabledCheck->isChecked());
  for (const char* column : {"餘額", "票貼額度", "貸款額度", "已貸金額"})
    EXPECT_EQ(w->fieldMap()->text(QString::fromUtf8(column)), QStringLiteral("0")) << column;
  EXPECT_EQ(w->MBox_Imp0->text(), FormatDispDate(platform::clock().today()));
  EXPECT_FALSE(w->balanceEdit->isReadOnly());
  w->RunToolbarKey(keys::Cancel);

  // An account bank entries name: its balance is theirs.
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Edit);
  EXPECT_TRUE(w->balanceEdit->isReadOnly());
  w->Comb[0]->setCurrentText(QStringLiteral("定存"));  // no longer foreign: the currency goes
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  // One no entry names: a correction is typed; a first entry entered meanwhile elsewhere refuses it.
  w->RunToolbarKey(keys::Last);
  w->RunToolbarKey(keys::Edit);
  ASSERT_FALSE(w->balanceEdit->isReadOnly());
  w->fieldMap()->setText(QStringLiteral("餘額"), QStringLiteral("60"));
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 銀行收支 (編號, 帳號, 金額) VALUES ('E2', '222', 5)"));
  session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 餘額 = 55 WHERE 編號 = 'B00002'"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QString::fromUtf8("此帳戶已有銀行收支，餘額由銀行收支異動，不可修改!"));
  EXPECT_TRUE(w->balanceEdit->isReadOnly());
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnMaster,
                                 QStringLiteral("SELECT 編號, 種類, 幣別, 餘額, 內部用, 停用 FROM 往來銀行 ORDER BY 編號"), {},
                                 QLatin1Char(' ')),
            (QStringList{QStringLiteral("B00001 定存  70 0 1"), QStringLiteral("B00002 甲存  55 1 0")}));
  delete w;
}

TEST_F(BankWindowTest, ThePickersFillTheLedgerAccountAndTheOpeningDate) {
  frmBankTr* w = open();
  int asked = 0;
  accounts::AccountPick answer{QStringLiteral("1113"), QStringLiteral("銀行存款"), {}, {}};
  w->pickLedgerAccount = [&](QWidget*) {
    ++asked;
    return answer;
  };
  w->CmdAC[0]->click();  // browsing: nothing
  EXPECT_EQ(asked, 0);
  w->RunToolbarKey(keys::New);
  w->CmdAC[1]->click();
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("科目編號")) + ' ' + w->fieldMap()->text(QStringLiteral("科目名稱")),
            QStringLiteral("1113 銀行存款"));
  answer = {};
  w->CmdAC[0]->click();  // nothing chosen: nothing changes
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("科目編號")), QStringLiteral("1113"));
  EXPECT_TRUE(w->voucherNoEdit->isVisible());
  EXPECT_TRUE(w->voucherNoEdit->isReadOnly());
  delete w;
}

TEST_F(BankWindowTest, TheCardPrintsEveryValueUnderItsCaptionOnEitherPaper) {
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 往來銀行 (編號, 銀行名稱, 帳號, 票貼額度, 餘額, 內部用, 停用, 備註) "
      "VALUES ('B00001', '台銀城中', '123-45', 1500000, 2345.5, 1, 0, '薪資戶')"));
  frmBankTr* w = open();
  for (int mode : {3, 1}) {
    const QString text = ganu::test::printToPdf(
        session, tempPath(QStringLiteral("out/card%1").arg(mode)), mode, [w] { w->RunToolbarKey(keys::Print); },
        [](const records::PrintRequest& r) { EXPECT_EQ(r.kind, QStringLiteral("往來銀行")); });
    for (const char* field : {"銀行編號:", "B00001", "台銀城中", "123-45", "1,500,000", "餘額:", "2,346",  // in the unit-price format, whole units here "內部用:是",
                              "停用:否", "建檔日期:", "薪資戶"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << mode << " " << field << " missing from " << text.toStdString();
  }
  delete w;
}

TEST_F(BankWindowTest, ThePickedBankAndBranchFillTheCodeTheNameAndTheStartOfTheAccountNumber) {
  using ganu::test::Keyboard;
  seedBankNames(session);
  frmBankTr* w = open();
  EXPECT_FALSE(w->Cmd_FacData->isEnabled());  // browsing
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(ganu::test::focused(), w->bankCodeEdit);
  EXPECT_TRUE(w->Cmd_FacData->isEnabled());
  // F3 in the bank code box, by keyboard: the second bank, Enter to its branches, Enter to take them back.
  onModal<frmBankName>([](frmBankName*) {
    Keyboard::press(Qt::Key_Down);
    Keyboard::enter();
    Keyboard::enter();
  });
  Keyboard::press(Qt::Key_F3);
  w->activateWindow();  // as the desktop gives the focus back to the window under the closed picker
  ASSERT_TRUE(waitUntil([w] { return QApplication::activeWindow() == w; }));
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("銀行代號")), QStringLiteral("007-0456"));
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("銀行名稱")), QStringLiteral("城東"));
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("帳號")), QStringLiteral("007-456"));
  ASSERT_EQ(ganu::test::focused(), w->accountNoEdit);
  Keyboard::type(QStringLiteral("-12"));  // typed on at the end
  EXPECT_EQ(w->accountNoEdit->text(), QStringLiteral("007-456-12"));

  // A branch code without a leading zero is taken whole; a bank without branches gives its code alone.
  const struct {
    int bankRow;
    int branchRow;
    const char* code;
    const char* name;
    const char* account;
  } picks[] = {{1, 2, "004-1234", "館前", "004-1234"}, {1, 1, "004-0037", "城中", "004-037"}, {3, 1, "812", "台新", "812-"}};
  for (const auto& p : picks) {
    onModal<frmBankName>([p](frmBankName* d) {
      d->fa->select(p.bankRow, 1);
      if (d->fa2->Rows() > p.branchRow) d->fa2->select(p.branchRow, 1);
      d->Command4->click();
    });
    w->Cmd_FacData->click();
    EXPECT_EQ(w->fieldMap()->text(QStringLiteral("銀行代號")) + ' ' + w->fieldMap()->text(QStringLiteral("銀行名稱")) + ' ' +
                  w->fieldMap()->text(QStringLiteral("帳號")),
              QString::fromUtf8(p.code) + ' ' + QString::fromUtf8(p.name) + ' ' + QString::fromUtf8(p.account));
  }
  // Nothing picked: nothing changes, whatever was picked before.
  onModal<frmBankName>([](frmBankName* d) { d->Command3->click(); });
  w->Cmd_FacData->click();
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("銀行代號")), QStringLiteral("812"));
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("帳號")), QStringLiteral("812-"));
  delete w;
}

TEST_F(BankWindowTest, TheFindKeyAsksTheQueryDialogForAnAccountAndGoesToIt) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 往來銀行 (編號, 帳號) VALUES ('B00001', '111'), ('B00002', '222')"));
  frmBankTr* w = open();
  w->RunToolbarKey(keys::First);
  QString asked;
  QString chosen = QStringLiteral("B00002");
  struct FindStandIn : QDialog {
    FindStandIn(QString* asked, const QString* chosen) : asked_(asked), chosen_(chosen) {}
    int exec() override {
      *asked_ = property("STy").toString() + '/' + property("SetTy").toString();
      setProperty("ToPrtNo", *chosen_);
      return Accepted;
    }
    QString* asked_;
    const QString* chosen_;
  };
  registerWindow(QStringLiteral("frmCusFind"), [&] { return new FindStandIn(&asked, &chosen); });
  ganu::test::pressKey(w, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(asked, QStringLiteral("往來銀行/BkTrFind2"));
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("帳號")), QStringLiteral("222"));
  // Nothing chosen, or an account deleted meanwhile: the account on display stays.
  w->RunToolbarKey(keys::First);
  for (const QString& pick : {QString(), QStringLiteral("B00009")}) {
    chosen = pick;
    w->RunToolbarKey(keys::Find);
    EXPECT_EQ(w->fieldMap()->text(QStringLiteral("帳號")), QStringLiteral("111"));
  }
  unregisterWindow(QStringLiteral("frmCusFind"));
  delete w;
}

}  // namespace
}  // namespace ganu::finance::banks::test

namespace ganu::finance::banks::test {
namespace {

// With numbers typed by hand, a number another account has (in either case) is refused before anything is written,
// with the focus back in the number box.
TEST_F(BankWindowTest, ATypedNumberThatExistsIsRefusedWithTheFocusInTheNumberBox) {
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BkTrSet1"), QStringLiteral("0"));
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 往來銀行 (編號, 銀行名稱, 帳號) VALUES ('B00001', '一銀', '222')"));
  frmBankTr* w = open();
  for (const char* typed : {"B00001", "b00001"}) {
    SCOPED_TRACE(typed);
    w->RunToolbarKey(keys::New);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    w->fieldMap()->setText(QStringLiteral("編號"), QString::fromUtf8(typed));
    w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("333"));
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("編號重複，請重新輸入！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("編號重複"));
    EXPECT_EQ(ganu::test::focused(), w->numberEdit);
    w->RunToolbarKey(keys::Cancel);
  }
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnMaster, QStringLiteral("SELECT 編號, 帳號 FROM 往來銀行"), {}, QLatin1Char(' ')),
            QStringList{QStringLiteral("B00001 222")});
  delete w;
}

// The balance box takes digit-group separators as they are typed, and the account stores the whole number.
TEST_F(BankWindowTest, TheBalanceTakesSeparatorsWhileTypingAndStoresTheWholeNumber) {
  using ganu::test::Keyboard;
  frmBankTr* w = open();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  w->fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
  w->balanceEdit->setFocus();
  w->balanceEdit->selectAll();
  Keyboard::type(QStringLiteral("100,000"));
  EXPECT_EQ(w->balanceEdit->text(), QStringLiteral("100,000"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(session.gConnMaster->scalar(QStringLiteral("SELECT 餘額 FROM 往來銀行 WHERE 帳號 = '111'")).toDouble(), 100000);
  delete w;
}

}  // namespace
}  // namespace ganu::finance::banks::test
