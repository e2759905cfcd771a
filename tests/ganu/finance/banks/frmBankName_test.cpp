// The bank and branch names window as picker and editor, and its new bank or branch dialog: what a pick returns
// (and that a cancel returns nothing, whatever was picked before), the rights of its own function item whoever
// opened it, deletes, filters, searches, cells written back in place, and keyboard use.
#include "ganu/finance/banks/frmBankName.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ganu/finance/banks/BankPickers.h"
#include "ganu/finance/banks/frmBankNaNew.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/finance/banks/BankWindowSupport.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

using ganu::test::Keyboard;
using platform::Answer;

class BankNameWindowTest : public ganu::test::RecordTest {
 protected:
  BankNameWindowTest() { seedBankNames(session); }

  frmBankName* openEditor() {
    auto* w = new frmBankName;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  static QStringList column(const grid::FlexGrid* list, int col) {
    QStringList texts;
    for (int r = 1; r < list->Rows(); ++r) texts << list->TextMatrix(r, col);
    return texts;
  }
  QStringList stored(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnOther, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
  static QString text(const std::optional<PickedBank>& p) {
    return p ? p->bankCode + QLatin1Char('/') + p->branchCode + QLatin1Char('/') + p->name : QStringLiteral("none");
  }
};

TEST_F(BankNameWindowTest, APickReturnsBothSelectedRowsAndEveryOtherWayOutReturnsNothingEvenAfterAPick) {
  onModal<frmBankName>([](frmBankName* w) {
    EXPECT_EQ(w->GetBankNu1 + w->GetBankNu2 + w->GetBankNa, QString());
    w->fa->select(1, 1);
    w->fa2->select(1, 1);
    w->Command4->click();
  });
  EXPECT_EQ(text(PickBankName(nullptr)), QStringLiteral("004/0037/城中"));  // the short name without its blanks

  const std::function<void(frmBankName*)> ways[] = {
      [](frmBankName* w) { w->Command3->click(); },
      [](frmBankName* w) { w->close(); },
      [](frmBankName* w) { QTest::keyClick(w->fa, Qt::Key_Escape); },
  };
  for (const auto& way : ways) {
    onModal<frmBankName>([way](frmBankName* w) {
      w->fa->select(2, 1);
      way(w);
    });
    EXPECT_EQ(text(PickBankName(nullptr)), QStringLiteral("none"));
  }

  // A bank without branches: its code and its own short name.
  onModal<frmBankName>([](frmBankName* w) {
    w->fa->select(3, 1);
    EXPECT_EQ(w->fa2->Rows(), 1);
    w->Command4->click();
  });
  EXPECT_EQ(text(PickBankName(nullptr)), QStringLiteral("812//台新"));
}

TEST_F(BankNameWindowTest, APickIsKeyedByKeyboardAloneAndTheBranchesFollowTheBankRow) {
  onModal<frmBankName>([](frmBankName* w) {
    ASSERT_EQ(ganu::test::focused(), w->fa);
    Keyboard::press(Qt::Key_Down);  // 007: its branches come with it
    EXPECT_EQ(column(w->fa2, frmBankName::kBranchCode), QStringList{"0456"});
    Keyboard::press(Qt::Key_Return);  // on to the branches
    EXPECT_EQ(ganu::test::focused(), w->fa2);
    Keyboard::press(Qt::Key_Return);  // takes the pick back
  });
  EXPECT_EQ(text(PickBankName(nullptr)), QStringLiteral("007/0456/城東"));

  onModal<frmBankName>([](frmBankName* w) {
    // The code search, then the branches' name search, then 取回 by its letter.
    Keyboard::press(Qt::Key_Backtab);
    Keyboard::press(Qt::Key_Backtab);
    ASSERT_EQ(ganu::test::focused(), w->Txt[0]);
    Keyboard::type(QStringLiteral("81"));
    EXPECT_EQ(w->fa->Row(), 3);
    Keyboard::press(Qt::Key_Backspace);
    Keyboard::press(Qt::Key_Backspace);
    Keyboard::type(QStringLiteral("004"));
    for (int i = 0; i < 5; ++i) Keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(ganu::test::focused(), w->Txt2[1]);
    Keyboard::type(QStringLiteral("館"));
    EXPECT_EQ(w->fa2->Row(), 2);
    Keyboard::press(Qt::Key_G, Qt::AltModifier);
  });
  EXPECT_EQ(text(PickBankName(nullptr)), QStringLiteral("004/1234/館前"));
}

TEST_F(BankNameWindowTest, OpenedAsAPickerItChangesNamesOnlyWithTheRightsOfItsOwnFunction) {
  // The bank-account window, opened last, grants every right; the names' own function grants only opening and adding.
  setRights(QStringLiteral("P00001"), 11, QStringLiteral("1100000"));
  session.gFuncRights = QStringLiteral("111111");
  prompter->clear();
  onModal<frmBankName>([this](frmBankName* w) {
    EXPECT_FALSE(w->editable());
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[修改]權限！"));
    w->fa->setFocus();
    w->fa->select(1, 2);
    EXPECT_FALSE(w->fa->EditCell());
    QTest::keyClick(w->fa, Qt::Key_Delete);
    EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[刪除]權限！"));
    w->fa2->setFocus();
    QTest::keyClick(w->fa2, Qt::Key_Delete);
    EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[刪除]權限！"));
    w->Command3->click();
  });
  EXPECT_EQ(text(PickBankName(nullptr)), QStringLiteral("none"));
  EXPECT_EQ(session.gFuncRights, QStringLiteral("111111"));  // the opener's rights stay as they were
  EXPECT_EQ(stored("SELECT count(*) FROM 銀行名稱"), QStringList{"3"});
  EXPECT_EQ(stored("SELECT count(*) FROM 銀行名稱明細"), QStringList{"3"});

  // The other way round: the opener grants nothing, the names' function everything.
  setRights(QStringLiteral("P00001"), 11, QStringLiteral("1111111"));
  session.gFuncRights = QStringLiteral("000000");
  prompter->clear();
  onModal<frmBankName>([this](frmBankName* w) {
    EXPECT_TRUE(w->editable());
    EXPECT_TRUE(prompter->shown.empty());
    w->fa->select(3, 1);
    w->fa->setFocus();
    prompter->queue(Answer::Ok);
    QTest::keyClick(w->fa, Qt::Key_Delete);
    EXPECT_EQ(prompter->last().text, QStringLiteral("確定刪除銀行名 台新 ?"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("刪除銀行名"));
    w->Command3->click();
  });
  PickBankName(nullptr);
  EXPECT_EQ(stored("SELECT 編號 FROM 銀行名稱 ORDER BY 編號"), (QStringList{"004", "007"}));
  EXPECT_TRUE(logRows().isEmpty());  // reading the rights is no opening of the function
}

TEST_F(BankNameWindowTest, ADeleteSelectsTheRowAboveAndABankGoesWithItsBranches) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 銀行名稱 (編號, 簡稱) VALUES ('900', '甲'), ('901', '乙')"));
  frmBankName* w = openEditor();
  ASSERT_EQ(column(w->fa, frmBankName::kBankCode), (QStringList{"004", "007", "812", "900", "901"}));
  w->fa->select(5, 1);
  w->fa->setFocus();
  prompter->queue(Answer::Cancel);
  QTest::keyClick(w->fa, Qt::Key_Delete);
  EXPECT_EQ(w->fa->Rows(), 6);  // cancelled: nothing deleted
  prompter->queue(Answer::Ok);
  QTest::keyClick(w->fa, Qt::Key_Delete);
  EXPECT_EQ(w->fa->Row(), 4);
  w->fa->select(1, 1);
  prompter->queue(Answer::Ok);
  QTest::keyClick(w->fa, Qt::Key_Delete);
  EXPECT_EQ(column(w->fa, frmBankName::kBankCode), (QStringList{"007", "812", "900"}));
  EXPECT_EQ(w->fa->Row(), 1);
  EXPECT_EQ(column(w->fa2, frmBankName::kBranchCode), QStringList{"0456"});  // the branches of the bank now selected
  EXPECT_EQ(stored("SELECT count(*) FROM 銀行名稱明細 WHERE 編號 = '004'"), QStringList{"0"});  // gone with their bank

  // A branch: the confirmation names its short name; the row above is selected after it.
  w->fa->select(1, 1);
  session.gConnOther->execute(QStringLiteral("INSERT INTO 銀行名稱明細 (編號, 分行代號, 簡稱) VALUES ('007', '0500', '南京')"));
  w->loadBranches(2);
  ASSERT_EQ(w->fa2->Row(), 2);
  w->fa2->setFocus();
  prompter->queue(Answer::Ok);
  QTest::keyClick(w->fa2, Qt::Key_Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定刪除銀行分行 南京 名稱?"));
  EXPECT_EQ(column(w->fa2, frmBankName::kBranchCode), QStringList{"0456"});
  EXPECT_EQ(w->fa2->Row(), 1);
  EXPECT_EQ(w->fa->Row(), 1);
}

TEST_F(BankNameWindowTest, TheFilterBoxesAreKeptAndTheSearchesFindByBeginningWithoutRegardToCase) {
  frmBankName* w = openEditor();
  EXPECT_FALSE(w->Chk1->isChecked());
  w->Chk1->click();
  EXPECT_EQ(column(w->fa, frmBankName::kBankCode), (QStringList{"004", "812"}));
  w->Chk2->click();
  EXPECT_EQ(column(w->fa2, frmBankName::kBranchCode), QStringList{"1234"});
  w->close();
  delete w;
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("BankName1"), {}), QStringLiteral("1"));
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("BankName2"), {}), QStringLiteral("1"));

  w = openEditor();
  EXPECT_TRUE(w->Chk1->isChecked());
  EXPECT_TRUE(w->Chk2->isChecked());
  w->Chk1->click();
  w->Chk2->click();
  w->Txt2[0]->setText(QStringLiteral("abc"));  // the full name ABC台新銀行
  EXPECT_EQ(w->fa->Row(), 3);
  w->Txt2[0]->setText(QStringLiteral("zz"));  // no such name: the selection stays
  EXPECT_EQ(w->fa->Row(), 3);
  w->Txt[0]->setText(QStringLiteral("00"));
  EXPECT_EQ(w->fa->Row(), 1);
  EXPECT_EQ(column(w->fa2, frmBankName::kBranchCode), (QStringList{"0037", "1234"}));
  w->Txt[1]->setText(QStringLiteral("12"));
  EXPECT_EQ(w->fa2->Row(), 2);
}

TEST_F(BankNameWindowTest, ACellEditedInPlaceIsWrittenAtOnceUnlessAnotherComputerChangedItFirst) {
  frmBankName* w = openEditor();
  w->fa->select(2, frmBankName::kBankShort);
  ganu::test::typeCell(w->fa, QStringLiteral("First"));
  w->fa2->select(1, frmBankName::kBranchPhone);
  ganu::test::typeCell(w->fa2, QStringLiteral("02-9"));
  w->fa2->select(1, frmBankName::kBranchCommon);
  w->fa2->setFocus();
  QTest::keyClick(w->fa2, Qt::Key_Space);
  EXPECT_EQ(stored("SELECT 簡稱 FROM 銀行名稱 WHERE 編號 = '007'"), QStringList{"First"});
  EXPECT_EQ(stored("SELECT 電話, 常用 FROM 銀行名稱明細 WHERE 編號 = '007'"), QStringList{"02-9 0"});
  // A code is the row's key: it is not edited in place.
  w->fa->select(2, frmBankName::kBankCode);
  EXPECT_FALSE(w->fa->EditCell());

  session.gConnOther->execute(QStringLiteral("UPDATE 銀行名稱 SET 名稱 = '一銀總行' WHERE 編號 = '007'"));
  prompter->clear();
  w->fa->select(2, frmBankName::kBankName);
  ganu::test::typeCell(w->fa, QStringLiteral("Mine"));
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("-2147217864,本資料已被其他使用者修改，未能存檔。"));
  EXPECT_EQ(prompter->last().title, QString());
  EXPECT_EQ(stored("SELECT 名稱 FROM 銀行名稱 WHERE 編號 = '007'"), QStringList{"一銀總行"});
  EXPECT_EQ(w->fa->TextMatrix(2, frmBankName::kBankName), QStringLiteral("一銀總行"));  // shown as stored now
}

TEST_F(BankNameWindowTest, NewAddsABranchOfTheSelectedBankByKeyboardAndACancelReloadsNothing) {
  frmBankName* w = openEditor();
  w->fa->select(2, 1);  // 007 一銀
  bool added = false;
  onModal<frmBankNaNew>([&added](frmBankNaNew* d) {
    added = true;
    EXPECT_EQ(d->SSTab1->currentIndex(), 1);
    EXPECT_EQ(d->Lab->text(), QStringLiteral("新增【一銀】分行資料："));
    EXPECT_EQ(d->BankNa, QString());
    ASSERT_EQ(ganu::test::focused(), d->Txt2[0]);
    for (const char* typed : {"37", "南京", "南京東路分行", "02-5"}) {
      Keyboard::type(QString::fromUtf8(typed));
      Keyboard::enter();
    }
    ASSERT_EQ(ganu::test::focused(), d->Chk2);
    Keyboard::press(Qt::Key_Space);
    Keyboard::enter();  // adds
  });
  Keyboard::press(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(waitUntil([&] { return added && !QApplication::activeModalWidget(); }));
  w->activateWindow();  // as the desktop gives the focus back to the window under the closed dialog
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == w; }));
  EXPECT_EQ(stored("SELECT 編號, 分行代號, 簡稱, 分行名稱, 電話, 常用 FROM 銀行名稱明細 WHERE 分行代號 = '0037' ORDER BY 編號"),
            (QStringList{"004 0037  城中  城中分行 02-1 0", "007 0037 南京 南京東路分行 02-5 1"}));
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(column(w->fa2, frmBankName::kBranchCode), (QStringList{"0037", "0456"}));

  // A bank, on the first page, by keyboard: it comes in among the codes and the selected bank stays selected.
  added = false;
  onModal<frmBankNaNew>([&added](frmBankNaNew* d) {
    added = true;
    Keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(d->SSTab1->currentIndex(), 0);
    ASSERT_EQ(ganu::test::focused(), d->Txt1[0]);
    Keyboard::type(QStringLiteral("5"));
    Keyboard::enter(3);
    Keyboard::enter();
  });
  Keyboard::press(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(waitUntil([&] { return added && !QApplication::activeModalWidget(); }));
  w->activateWindow();  // as the desktop gives the focus back to the window under the closed dialog
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == w; }));
  EXPECT_EQ(column(w->fa, frmBankName::kBankCode), (QStringList{"004", "005", "007", "812"}));
  EXPECT_EQ(w->fa->TextMatrix(w->fa->Row(), frmBankName::kBankCode), QStringLiteral("007"));

  // Cancelled: the lists are not read again (a bank another computer added meanwhile does not show).
  session.gConnOther->execute(QStringLiteral("INSERT INTO 銀行名稱 (編號) VALUES ('000')"));
  onModal<frmBankNaNew>([](frmBankNaNew* d) {
    Keyboard::type(QStringLiteral("99"));
    d->Cmd_Cancel->click();
  });
  w->Command1->click();
  EXPECT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(stored("SELECT count(*) FROM 銀行名稱明細 WHERE 分行代號 = '0099'"), QStringList{"0"});

  // Without the add right 新增 refuses and opens nothing.
  setRights(QStringLiteral("P00001"), 11, QStringLiteral("1011111"));
  delete w;
  w = openEditor();
  prompter->clear();
  w->Command1->click();
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[新增]權限！"));
}

TEST_F(BankNameWindowTest, TheNewNameDialogKeepsWhatWasTypedWhenACodeIsRefused) {
  frmBankNaNew d(QStringLiteral("004"), QStringLiteral("台銀"));
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.Txt1[0]->setText(QStringLiteral("812"));  // the bank page is filled, but the branch page is shown
  d.Txt2[1]->setText(QStringLiteral("新"));
  d.add();
  EXPECT_EQ(prompter->last().text, QStringLiteral("分行代號必須有資料！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("分行代號"));
  d.Txt2[0]->setText(QStringLiteral("37"));
  d.add();
  EXPECT_EQ(prompter->last().text, QStringLiteral("分行代號 37重複!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("代號重複"));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.Txt2[1]->text(), QStringLiteral("新"));
  EXPECT_EQ(d.BankNa, QString());
  EXPECT_EQ(QApplication::focusWidget(), d.Txt2[0]);
  d.SSTab1->setCurrentIndex(0);
  d.add();
  EXPECT_EQ(prompter->last().text, QStringLiteral("銀行代號 812重複!"));
  d.Txt1[0]->setText(QStringLiteral("13"));
  d.add();
  EXPECT_EQ(d.BankNa, QStringLiteral("AD"));
  EXPECT_EQ(stored("SELECT 編號, ifnull(簡稱, '-') FROM 銀行名稱 WHERE 編號 = '013'"), QStringList{"013 "});

  // Without a bank to add to, only a bank can be added.
  frmBankNaNew none{QString(), QString()};
  EXPECT_EQ(none.SSTab1->currentIndex(), 0);
  EXPECT_FALSE(none.SSTab1->isTabEnabled(1));
}

}  // namespace
}  // namespace ganu::finance::banks::test
