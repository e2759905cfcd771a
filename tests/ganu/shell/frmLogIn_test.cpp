/*
 * Drives the login window through its own widgets and handlers and checks what each attempt leaves
 * behind: the recorded message boxes, the stored settings, the session and the count of program
 * ends. A test first shapes the company database or the settings, then opens the window, fills the
 * boxes with type() and calls the OK handler. An accepted login shows as an existing frmMain and a
 * filled session; a refused one as a message, with the failure count rising for wrong credentials
 * but not for a missing company or right. Message boxes are answered from a queue, so an answer
 * has to be queued before the call that asks.
 */
#include "ganu/shell/frmLogIn.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Rights.h"
#include "ganu/shell/LoginLogic.h"
#include "ganu/shell/frmMain.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/shell/ShellFixture.h"

namespace ganu::shell {
namespace {

using platform::Answer;
using platform::GetSetting;
using platform::SaveSetting;

// The text carries the running count, so comparing with it also proves that the refusal was
// counted as the first one.
const QString kWrong1 = QStringLiteral("您所輸入的使用者名稱或密碼錯誤!\n(錯誤 1 次)");

// A data folder with three companies and the user 王小明 ("wang" / "pw").
class LoginTest : public test::ShellTest {
 protected:
  // A0001 is only renamed here, so the base fixture must already have created it. The list
  // positions used below follow from these rows: 0 is A0001, 1 is A0002 and 2 is A0003.
  LoginTest() {
    addCompany(QStringLiteral("A0002"), QStringLiteral("台中廠"));
    addCompany(QStringLiteral("A0003"), QStringLiteral("高雄廠"));
    onCompanyDb(QStringLiteral("UPDATE 公司 SET 名稱 = '總公司' WHERE 編號 = 'A0001'"));
    addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
  }
  // The macro is EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
  // A startLg of 1 is passed when a main window already exists.
  frmLogIn* openLogin(int startLg = 0) {
    frmLogIn* w = frmLogIn::open(startLg);
    EXPECT_TRUE(w);
    return w;
  }
  // Only fills the boxes; the caller presses OK. The company is a list position, not a company
  // number, and -1 selects none.
  void type(frmLogIn* w, const QString& id, const QString& password, int company = 0) {
    w->Cmb->setCurrentIndex(company);
    w->Txt0->setText(id);
    w->Txt1->setText(password);
  }
  // A second data folder whose company-and-user database is a copy of the default one but whose company A0001 lacks
  // its delivery-note file, so that opening the company fails there; the login points at it.
  void pointLoginAtFolderWithoutCompanyFiles(const QString& folder) {
    prepareDataFolder(deliveredFolder(), folder, folder, kDbPassword, crypto::HashCost::Minimal);
    const QString ganuA = folder + QStringLiteral("/DBS/A0001/GanuA.db");
    // QFile::copy does not overwrite, so a file already at the target has to go first. Otherwise
    // the copy would fail and the folder would keep users other than those of the default folder.
    QFile::remove(ganuA);
    QFile::copy(companyDatabasePath(withTrailingSlash(defaultDataFolder())), ganuA);
    // The company list and the users are in GanuA.db, so the login still loads and accepts the
    // user. The failure comes only when the company itself is opened.
    QFile::remove(folder + QStringLiteral("/DBS/A0001/GanuDv.db"));
    SaveSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), folder);
  }
  // Stores a new hash of `password` for wang in the default folder (another salt than any copy of it holds).
  void setPasswordInDefaultFolder(const QString& password) {
    // Uses the default folder explicitly, because the configured PoltMDB may point at another
    // folder when this runs.
    auto a = db::Connection::open(companyDatabasePath(withTrailingSlash(defaultDataFolder())));
    a->execute(QStringLiteral("UPDATE 密碼表 SET 密碼 = ? WHERE 使用者編號 = 'wang'"),
               {crypto::hashPassword(password, crypto::HashCost::Minimal)});
  }
  QStringList entries(frmLogIn* w) {
    QStringList list;
    for (int i = 0; i < w->Cmb->count(); ++i) list << w->Cmb->itemText(i);
    return list;
  }
};

TEST_F(LoginTest, LoadListsTheCompaniesAndRemembersTheLastOnes) {
  SaveSetting(QStringLiteral("Settings"), QStringLiteral("LogIn1"), QStringLiteral("2"));
  SaveSetting(QStringLiteral("Settings"), QStringLiteral("LogIn2"), QStringLiteral("wang"));
  frmLogIn* w = openLogin();
  // Number and name are joined by a full-width space, which the expected strings must repeat
  // exactly.
  EXPECT_EQ(entries(w), (QStringList{QStringLiteral("A0001　總公司"), QStringLiteral("A0002　台中廠"),
                                     QStringLiteral("A0003　高雄廠")}));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("系統登入 - 資料庫位置") + dataPath());
  EXPECT_EQ(w->Cmb->currentIndex(), 2);
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("wang"));
  EXPECT_TRUE(w->Txt1->text().isEmpty());
  EXPECT_EQ(w->Txt1->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(w->Command1->isHidden());
  EXPECT_FALSE(w->asksForFirstAdministrator());
  // The remembered id is already filled in, so typing starts at the password.
  EXPECT_EQ(w->focusWidget(), w->Txt1);
  EXPECT_EQ(session.gDpiFactor, 1.0);

  // The remembered selection is a position: with the list one shorter, it names no entry.
  w->closeByProgram();
  onCompanyDb(QStringLiteral("DELETE FROM 公司 WHERE 編號 = 'A0002'"));
  // Written again after the window has closed, so that nothing the close may store can change the
  // position under test.
  SaveSetting(QStringLiteral("Settings"), QStringLiteral("LogIn1"), QStringLiteral("2"));
  w = openLogin();
  // Two companies are left at positions 0 and 1, so the stored 2 is out of range. The result is no
  // selection, not the nearest entry.
  EXPECT_EQ(w->Cmb->currentIndex(), -1);
  // OK without a company: the error box, not counted.
  type(w, QStringLiteral("wang"), QStringLiteral("pw"), -1);
  // Id and password are right here, which leaves the missing company as the sole reason for the
  // refusal.
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("5,未選擇登入公司。"));
  EXPECT_EQ(prompter->last().title, QString());
  EXPECT_EQ(loginState().failureCount, 0);
  EXPECT_FALSE(frmMain::instance());
}

TEST_F(LoginTest, ThreeWrongPasswordsEndTheProgram) {
  frmLogIn* w = openLogin();
  for (int i = 1; i <= 2; ++i) {
    // Filled in again for each try, so the test does not depend on what a refusal leaves in the
    // boxes.
    type(w, QStringLiteral("wang"), QStringLiteral("nope"));
    w->CmdOK_Click();
    EXPECT_EQ(prompter->last().text,
              QStringLiteral("您所輸入的使用者名稱或密碼錯誤!\n(錯誤 ") + QString::number(i) + QStringLiteral(" 次)"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("登入錯誤"));
    EXPECT_EQ(ended, 0);
  }
  type(w, QStringLiteral("wang"), QStringLiteral("nope"));
  w->CmdOK_Click();
  // The third refusal has a text of its own: a full-width exclamation mark, the notice that the
  // system closes and a telephone line. The first two use a half-width mark and show just the
  // count.
  EXPECT_EQ(prompter->last().text, QStringLiteral("您所輸入的使用者名稱或密碼錯誤！\n(錯誤 3 次，系統自動關閉！)\n\n"
                                                  "連絡電話：\n02-2345-6789"));
  EXPECT_EQ(ended, 1);
  // Ending the program this way stores nothing.
  EXPECT_FALSE(platform::services().settings->contains(QStringLiteral("Settings"), QStringLiteral("LogIn2")));
  EXPECT_EQ(session.gUserId, QString());
}

TEST_F(LoginTest, TwoWrongThenRightLogsInAndTheNextLoginCountsAfresh) {
  frmLogIn* w = openLogin();
  for (int i = 0; i < 2; ++i) {
    type(w, QStringLiteral("wang"), QStringLiteral("nope"));
    w->CmdOK_Click();
  }
  type(w, QStringLiteral("wang"), QStringLiteral("pw"), 1);
  w->CmdOK_Click();
  ASSERT_TRUE(frmMain::instance());
  EXPECT_FALSE(frmLogIn::current());
  EXPECT_EQ(session.gCompanyNo, QStringLiteral("A0002"));
  EXPECT_EQ(session.gCompanyName, QStringLiteral("台中廠"));
  // The company is remembered by its list position, \"1\" for A0002, while the session holds its
  // number.
  EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("LogIn1")), QStringLiteral("1"));
  EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("LogIn2")), QStringLiteral("wang"));
  ASSERT_TRUE(session.gConnTrade);
  EXPECT_TRUE(session.gConnTrade->path().contains(QStringLiteral("/DBS/A0002/")));

  w = openLogin(1);
  // The two earlier failures must be forgotten. If they still counted, the next wrong password
  // would be the third and end the program instead of showing the first-failure text.
  EXPECT_EQ(loginState().failureCount, 0);
  type(w, QStringLiteral("wang"), QStringLiteral("nope"));
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, kWrong1);
}

TEST_F(LoginTest, OddIdsAreRefusedLikeAnyUnknownId) {
  frmLogIn* w = openLogin();
  // Read as SQL, these quotes would make a condition that is true for any row. They have to be
  // compared as plain characters, which match no user.
  type(w, QStringLiteral("wang' OR '1'='1"), QStringLiteral("' OR '1'='1"));
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, kWrong1);
  // Two hundred copies of one Chinese character: an id this long must end as an ordinary second
  // failure, not as a database error.
  type(w, QString(200, QChar(0x738B)), QStringLiteral("pw"));
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("您所輸入的使用者名稱或密碼錯誤!\n(錯誤 2 次)"));
  EXPECT_FALSE(frmMain::instance());
}

TEST_F(LoginTest, CompanyRuleRefusesWithoutCounting) {
  // With 登入 = 2 the companies allowed are those listed in 自訂. The list names A0001 and A0003, so
  // position 1, which is A0002, is refused and position 2 is accepted further down.
  onCompanyDb(QStringLiteral("UPDATE 密碼表 SET 登入 = 2, 自訂 = 'A0001,A0003,'"));
  frmLogIn* w = openLogin();
  type(w, QStringLiteral("wang"), QStringLiteral("pw"), 1);
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("無登入A0002　台中廠的權限！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
  EXPECT_EQ(loginState().failureCount, 0);
  EXPECT_FALSE(session.gConnCompany);

  // The rule changes while the window stays open and the boxes keep their contents, so the next OK
  // shows that the rule is read at each attempt and not once at loading. The value 1 refuses every
  // company with a different message.
  onCompanyDb(QStringLiteral("UPDATE 密碼表 SET 登入 = 1, 自訂 = NULL"));
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("本使用者無登入公司權限！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無權限"));
  EXPECT_EQ(loginState().failureCount, 0);

  onCompanyDb(QStringLiteral("UPDATE 密碼表 SET 登入 = 2, 自訂 = 'A0001,A0003,'"));
  type(w, QStringLiteral("wang"), QStringLiteral("pw"), 2);
  w->CmdOK_Click();
  ASSERT_TRUE(frmMain::instance());
  EXPECT_EQ(session.gCompanyNo, QStringLiteral("A0003"));
}

TEST_F(LoginTest, MissingCompanyDatabaseOffersTheDefaultFolder) {
  const QString elsewhere = tempPath(QStringLiteral("share"));
  // The folder exists but is empty, so it is the missing database file that is reported, with its
  // full path.
  QDir().mkpath(elsewhere);
  SaveSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), elsewhere);

  // The question comes up inside open(), so the answer must be waiting beforehand. After No,
  // open() returns null and the program is told to end.
  prompter->queue(Answer::No);
  EXPECT_FALSE(frmLogIn::open(0));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫遺失"));
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::YesNo);
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("找不到 ") + elsewhere +
                                               QStringLiteral("/DBS/A0001/GanuA.db  資料庫，無法進入系統！")));
  // The fixture merely counts the request to end, which is why the test can go on and open the
  // login again.
  EXPECT_EQ(ended, 1);

  prompter->queue(Answer::Yes);
  frmLogIn* w = openLogin();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("系統登入 - 資料庫位置") + session.services.userFolder + QLatin1Char('/'));
  EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB")), session.services.userFolder);
  // Three entries prove that the list was read from the restored default folder, since the other
  // one holds no database.
  EXPECT_EQ(w->Cmb->count(), 3);
}

TEST_F(LoginTest, EmptyCompanyListShowsTheRestoreAndOkSaysNoCompanyIsChosen) {
  onCompanyDb(QStringLiteral("DELETE FROM 公司"));
  frmLogIn* w = openLogin();
  EXPECT_EQ(w->Cmb->count(), 0);
  // The restore button appears because the list is empty, while OK stays enabled and reports the
  // missing company itself.
  EXPECT_FALSE(w->Command1->isHidden());
  EXPECT_TRUE(w->CmdOK->isEnabled());
  EXPECT_TRUE(w->LabNotice->isHidden());
  // OK checks the user and then finds no company: the run-time error box, not counted; the window stays.
  type(w, QStringLiteral("wang"), QStringLiteral("pw"), -1);
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("5,未選擇登入公司。"));
  EXPECT_EQ(prompter->last().title, QString());
  EXPECT_EQ(loginState().failureCount, 0);
  EXPECT_EQ(frmLogIn::current(), w);

  // Points the setting away from the default after the window has loaded, so that the click has
  // something to restore. The open window does not need the new path.
  SaveSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), tempPath(QStringLiteral("share")));
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請重新啟動系統！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("自動關閉"));
  EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB")), session.services.userFolder);
  EXPECT_EQ(ended, 1);

  // Once a load finds companies again, the button hides.
  onCompanyDb(QStringLiteral("INSERT INTO 公司 (編號, 名稱) VALUES ('A0001', '總公司')"));
  w = openLogin();
  EXPECT_TRUE(w->Command1->isHidden());
  EXPECT_TRUE(w->CmdOK->isEnabled());
  EXPECT_TRUE(w->LabNotice->isHidden());
}

TEST_F(LoginTest, UnopenableCompanyOffersTheDefaultPathAndStays) {
  // The company has a row but no folder. It becomes the fourth entry, at position 3, and can be
  // chosen although it cannot be opened.
  onCompanyDb(QStringLiteral("INSERT INTO 公司 (編號, 名稱) VALUES ('A0009', '無資料夾')"));
  frmLogIn* w = openLogin();
  prompter->queue(Answer::No);
  type(w, QStringLiteral("wang"), QStringLiteral("pw"), 3);
  w->CmdOK_Click();
  // Fatal, because the next lines index into the list. The first box reports the failed file and
  // the last one asks about the default path; further boxes between them are allowed.
  ASSERT_GE(prompter->shown.size(), 2u);
  EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("找不到交易單據資料庫，\n")));
  EXPECT_EQ(prompter->shown[0].title, QStringLiteral("資料庫錯誤"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料庫無法正常啟動，請問是否將路徑還原為預設值？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫錯誤"));
  EXPECT_FALSE(frmMain::instance());
  EXPECT_TRUE(frmLogIn::current());
  EXPECT_FALSE(session.gConnCompany);  // nothing half-open is left behind
}

// Restoring the default path logs in against the restored folder's users: its own hash of the password (another
// salt) is what later rights checks compare, and a user whose password differs there is refused.
TEST_F(LoginTest, RestoredPathChecksTheUserInTheRestoredFolder) {
  pointLoginAtFolderWithoutCompanyFiles(tempPath(QStringLiteral("share")));
  // The order matters: the copy is made while the password is still pw, then the default folder
  // changes to other. So pw is accepted in the first folder, the company fails to open, and after
  // Yes the same pw is wrong in the default folder and counts as failure 1.
  setPasswordInDefaultFolder(QStringLiteral("other"));
  frmLogIn* w = openLogin();
  prompter->queue(Answer::Yes);
  type(w, QStringLiteral("wang"), QStringLiteral("pw"));
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().text, kWrong1);
  EXPECT_FALSE(frmMain::instance());
  EXPECT_FALSE(session.gConnCompany);
  w->closeByProgram();

  setPasswordInDefaultFolder(QStringLiteral("pw"));
  pointLoginAtFolderWithoutCompanyFiles(tempPath(QStringLiteral("share2")));
  // The same password is stored again after the copy was made. Both folders now accept pw but hold
  // different hashes, because each hash has its own salt.
  setPasswordInDefaultFolder(QStringLiteral("pw"));
  w = openLogin();
  prompter->queue(Answer::Yes);
  type(w, QStringLiteral("wang"), QStringLiteral("pw"));
  prompter->clear();
  w->CmdOK_Click();
  ASSERT_TRUE(frmMain::instance());
  EXPECT_FALSE(shownTexts().contains(QStringLiteral("密碼無效！")));
  // The session must carry the hash of the restored folder. With the one read from share2 this
  // check would answer 密碼無效！ although the password is right.
  EXPECT_TRUE(CheckFunctionRight(1, session.gUserId, session.gUserPwdHash, 17, QStringLiteral("產品基本資料")));
  EXPECT_FALSE(shownTexts().contains(QStringLiteral("密碼無效！")));
}

TEST_F(LoginTest, FirstStartAsksForTheFirstAdministrator) {
  onCompanyDb(QStringLiteral("DELETE FROM 密碼表明細"));
  onCompanyDb(QStringLiteral("DELETE FROM 密碼表"));
  frmLogIn* w = openLogin();
  ASSERT_TRUE(w->asksForFirstAdministrator());
  // The entries begin with the id, where the window opens.
  EXPECT_EQ(w->focusWidget(), w->Txt0);
  EXPECT_FALSE(w->TxtName->isHidden());
  EXPECT_FALSE(w->TxtConfirm->isHidden());
  EXPECT_EQ(w->TxtConfirm->echoMode(), QLineEdit::Password);

  type(w, QStringLiteral("admin"), QStringLiteral("pw"));
  w->TxtName->setText(QStringLiteral("系統管理者"));
  // One letter off from pw, so the confirmation fails and no user may be written.
  w->TxtConfirm->setText(QStringLiteral("px"));
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("密碼確認"));
  EXPECT_TRUE(w->asksForFirstAdministrator());
  EXPECT_FALSE(hasUsers(dataPath()));
  // After a refusal the focus is in the box to put right.
  EXPECT_EQ(w->focusWidget(), w->Txt1);
  // The confirmation still holds px, so two entries are wrong now. The title shows that the blank
  // name is reported before the password mismatch.
  w->TxtName->clear();
  w->CmdOK_Click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("編號名稱空白"));
  EXPECT_EQ(w->focusWidget(), w->TxtName);
  w->TxtName->setText(QStringLiteral("系統管理者"));

  w->TxtConfirm->setText(QStringLiteral("pw"));
  w->CmdOK_Click();
  // Creating the administrator leads straight into the main window; no second login is asked for.
  ASSERT_TRUE(frmMain::instance());
  EXPECT_EQ(session.gUserName, QStringLiteral("系統管理者"));
  EXPECT_EQ(loginState().failureCount, 0);
  EXPECT_TRUE(frmMain::instance()->windowTitle().contains(QStringLiteral("[總公司 - 系統管理者]")));
}

// The main window's start-up closes the login window. Here the start-up's event processing also runs deferred
// deletions, as an event loop nested in it does: the window must not go while its password box is still handling
// the Enter that logged in.
TEST_F(LoginTest, EnterInThePasswordBoxLogsInWithoutDestroyingTheBoxInItsKeyHandler) {
  session.services.processEvents = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
  frmLogIn* w = openLogin();
  type(w, QStringLiteral("wang"), QStringLiteral("pw"), 1);
  bool handlingKey = false;
  bool destroyedInKeyHandler = false;
  // Copies the flag at the moment of destruction, so the result tells whether the box died during
  // the key handling or later.
  QObject::connect(w->Txt1, &QObject::destroyed, [&] { destroyedInKeyHandler = handlingKey; });
  w->Txt1->setFocus();
  handlingKey = true;
  // keyClick delivers the key before it returns, so handlingKey stays true for the whole of the
  // box's handler.
  QTest::keyClick(w->Txt1, Qt::Key_Return);
  QTest::keyClick(w->Txt1, Qt::Key_Return);  // a second Enter before the login has run logs in once
  handlingKey = false;
  EXPECT_FALSE(destroyedInKeyHandler);
  // Runs the login that the Enter has put off until the handler is done. The next line is needed
  // as well, because processEvents() called outside an event loop does not carry out deferred
  // deletions.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(frmMain::instance());
  EXPECT_FALSE(frmLogIn::current());
  EXPECT_EQ(session.gCompanyNo, QStringLiteral("A0002"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(LoginTest, PasswordBoxesShowAnAsteriskForEveryCharacter) {
  // Without users the window asks for the first administrator, the state in which the confirmation
  // box is in use.
  onCompanyDb(QStringLiteral("DELETE FROM 密碼表明細"));
  onCompanyDb(QStringLiteral("DELETE FROM 密碼表"));
  frmLogIn* w = openLogin();
  w->Txt1->setText(QStringLiteral("abc"));
  w->TxtConfirm->setText(QStringLiteral("abcd"));
  EXPECT_EQ(w->Txt1->displayText(), QStringLiteral("***"));
  EXPECT_EQ(w->TxtConfirm->displayText(), QStringLiteral("****"));
}

TEST_F(LoginTest, EscapeCancelsAsTheCancelButtonDoes) {
  frmLogIn* w = openLogin();
  // The key goes to the id box, so Escape must also work while an input has the focus.
  QTest::keyClick(w->Txt0, Qt::Key_Escape);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(platform::services().settings->contains(QStringLiteral("Settings"), QStringLiteral("LogIn2")));
}

TEST_F(LoginTest, CloseBoxStoresTheTypedIdAndEndsTheProgram) {
  frmLogIn* w = openLogin();
  type(w, QStringLiteral("nobody"), QStringLiteral("x"), 2);
  // This attempt is refused. The id and position are stored all the same when the window is
  // closed, unlike on Cancel or Escape.
  w->CmdOK_Click();
  w->close();
  EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("LogIn2")), QStringLiteral("nobody"));
  EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("LogIn1")), QStringLiteral("2"));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(frmLogIn::current());
}

TEST_F(LoginTest, CancelRestoresTheDisplayTheStartSwitched) {
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("AutoScreen"), QStringLiteral("1"));
  frmLogIn* w = openLogin();
  EXPECT_EQ(displayModes, (std::vector<QSize>{{800, 600}}));
  // The width from before the switch to 800 x 600 is kept in the session, which gives Cancel the
  // mode to return to.
  EXPECT_EQ(session.gScreenW, 1024);
  w->Txt0->setText(QStringLiteral("someone"));
  w->CmdCan->click();
  EXPECT_EQ(displayModes, (std::vector<QSize>{{800, 600}, {1024, 768}}));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(platform::services().settings->contains(QStringLiteral("Settings"), QStringLiteral("LogIn2")));
}

}  // namespace
}  // namespace ganu::shell
