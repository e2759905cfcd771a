#include <set>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "polt/core/PoltSettings.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmLogIn.h"
#include "polt/shell/frmMain.h"
#include "polt/shell/frmSET.h"
#include "polt/shell/frmUser.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::shell {
namespace {

class PanelTest : public test::PoltTest {
 protected:
  PanelTest() : hooks_(scriptedHooks()) {}
  ~PanelTest() override { frmMain::showLogin = [](frmLogIn& login) { login.exec(); }; }

  ShellHooks scriptedHooks() {
    ShellHooks h = defaultShellHooks();
    h.endProgram = [this] { ++ended; };
    h.chooseFile = [](const QString&, const QString&, const QString&) { return QString(); };
    h.openers[QStringLiteral("Command6")] = [this] { opened << QStringLiteral("frmMRP_Work"); };
    // The windows of the other folders, as the program registers them once they are built.
    for (const char* name : {"Command4", "Command5", "Command7", "Command8", "Command10", "Command11", "Command12",
                             "Command13", "Command14", "Command15"})
      h.openers[QString::fromLatin1(name)] = [this, name] { opened << QString::fromLatin1(name); };
    return h;
  }
  // Logs in through the login dialog as a user types: ID, password, OK (or the close box).
  void logIn(frmMain& panel, const QString& id, const QString& password, bool closeBox = false) {
    frmMain::showLogin = [&](frmLogIn& login) {
      login.show();
      login.txtField0->setText(id);
      login.txtField2->setText(password);
      if (closeBox) {
        login.close();
      } else {
        login.cmdOK->click();
        if (login.isVisible()) login.cmdCancel->click();
      }
    };
    panel.Command9->click();
  }
  // The enabled state of the ten management buttons, in the order 1 2 3 4 6 8 10 12 13 14.
  static QString management(const frmMain& p) {
    QString s;
    for (const QPushButton* b : {p.Command1, p.Command2, p.Command3, p.Command4, p.Command6, p.Command8, p.Command10,
                                 p.Command12, p.Command13, p.Command14})
      s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
  }
  static QString always(const frmMain& p) {
    QString s;
    for (const QPushButton* b : {p.Command5, p.Command7, p.Command9, p.Command11, p.Command15, p.CmdExit})
      s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
  }

  int ended = 0;
  QStringList opened;

 private:
  ShellHooksScope hooks_;
};

TEST_F(PanelTest, StartsWithoutManagementAndLoginsSetTheLevel) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw1"), 1);
  addUser(QStringLiteral("B2"), QStringLiteral("廠務乙"), QStringLiteral("pw2"), 2);
  addUser(QStringLiteral("E5"), QStringLiteral("其他"), QStringLiteral("pw5"), 3);
  frmMain panel;
  panel.Form_Load();
  EXPECT_EQ(panel.windowTitle(), QStringLiteral("Polt 生管系統 V4.64"));
  EXPECT_EQ(panel.WoUser, QStringLiteral("A1,B2,E5,"));
  EXPECT_EQ(management(panel), QStringLiteral("0000000000"));
  EXPECT_EQ(always(panel), QStringLiteral("111111"));
  EXPECT_FALSE(panel.Command16->isEnabled());
  EXPECT_FALSE(panel.Command17->isEnabled());

  struct Step {
    const char* id;
    const char* password;
    bool closeBox;
    const char* buttons;
  };
  const Step steps[] = {
      {"A1", "pw1", false, "1111111111"},
      {"B2", "pw2", false, "0000100000"},
      {"A1", "pw1", false, "1111111111"},
      // A wrong password ends in Cancel: logged off.
      {"A1", "bad", false, "0000000000"},
      {"A1", "pw1", false, "1111111111"},
      // The close box is a Cancel too: the previous level does not survive it.
      {"A1", "pw1", true, "0000000000"},
      {"E5", "pw5", false, "0000000000"},
  };
  for (const Step& s : steps) {
    logIn(panel, QString::fromUtf8(s.id), QString::fromUtf8(s.password), s.closeBox);
    EXPECT_EQ(management(panel), QString::fromLatin1(s.buttons)) << s.id << "/" << s.password;
    EXPECT_EQ(always(panel), QStringLiteral("111111"));
  }
  logIn(panel, QStringLiteral("B2"), QStringLiteral("pw2"));
  panel.Command6->click();
  EXPECT_EQ(opened, QStringList{QStringLiteral("frmMRP_Work")});
  panel.CmdExit->click();
  EXPECT_EQ(ended, 1);
}

TEST_F(PanelTest, LoginMessages) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw1"), 1);
  frmLogIn login;
  login.MRPLog = 2;
  login.show();
  login.txtField0->setText(QStringLiteral("A1"));
  login.cmdOK->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請輸入密碼!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("密碼未輸入"));
  EXPECT_EQ(login.MRPLog, 2);
  EXPECT_TRUE(login.isVisible());

  login.txtField2->setText(QStringLiteral("wrong"));
  login.cmdOK->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("登入錯誤或ID無登入權限,請重新輸入!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("登入錯誤"));
  EXPECT_EQ(login.MRPLog, 0);
  EXPECT_TRUE(login.isVisible());
  EXPECT_EQ(login.txtField2->text(), QStringLiteral("wrong"));

  // Enter in the ID box only moves on; Enter in the password box logs in.
  prompter->clear();
  login.txtField2->setText(QStringLiteral("pw1"));
  Q_EMIT login.txtField0->returnPressed();
  EXPECT_TRUE(login.isVisible());
  EXPECT_TRUE(prompter->shown.empty());
  Q_EMIT login.txtField2->returnPressed();
  EXPECT_FALSE(login.isVisible());
  EXPECT_EQ(login.MRPLog, 1);
  EXPECT_EQ(login.result(), QDialog::Accepted);
}

// The login says beforehand that, with no production-control user yet, it makes the first one, and says afterwards
// that it did.
TEST_F(PanelTest, TheLoginTellsThatItsFirstUseMakesTheFirstController) {
  prepareDatabase();
  addUser(QStringLiteral("C3"), QStringLiteral("操作丙"), QString(), 0);
  frmLogIn first;
  first.show();
  const QLabel* note = first.findChild<QLabel*>(QStringLiteral("lblFirstUser"));
  ASSERT_TRUE(note);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("尚無[生管]使用者：這次輸入的代號與密碼將建立第一位[生管]使用者。"));
  first.txtField0->setText(QStringLiteral("A1"));
  first.txtField2->setText(QStringLiteral("first"));
  first.cmdOK->click();
  EXPECT_EQ(first.MRPLog, 1);
  EXPECT_EQ(prompter->last().text, QStringLiteral("已建立第一位[生管]使用者：A1,請牢記密碼!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("建立使用者"));

  prompter->clear();
  frmLogIn later;
  later.show();
  EXPECT_FALSE(later.findChild<QLabel*>(QStringLiteral("lblFirstUser"))->isVisible());
  later.txtField0->setText(QStringLiteral("A1"));
  later.txtField2->setText(QStringLiteral("first"));
  later.cmdOK->click();
  EXPECT_EQ(later.MRPLog, 1);
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PanelTest, ADatabaseWithoutAControllerTakesTheFirstLoginAsOne) {
  prepareDatabase();
  frmMain panel;
  panel.Form_Load();
  logIn(panel, QStringLiteral("A1"), QStringLiteral("first"));
  EXPECT_EQ(management(panel), QStringLiteral("1111111111"));
  logIn(panel, QStringLiteral("B2"), QStringLiteral("other"));
  EXPECT_EQ(management(panel), QStringLiteral("0000000000"));
  logIn(panel, QStringLiteral("A1"), QStringLiteral("first"));
  EXPECT_EQ(management(panel), QStringLiteral("1111111111"));
}

// Without the database nothing that reaches it or changes data opens without a login; only the settings stay,
// to correct the path, and there the database commands are off.
TEST_F(PanelTest, WithoutTheDatabaseOnlyThePathCanBeCorrected) {
  const QString missing = tempPath(QStringLiteral("elsewhere/Polt.db"));
  rememberPoltSetting(key::kPoltMDB, missing);
  frmMain panel;
  panel.Form_Load();
  EXPECT_EQ(prompter->last().title, QStringLiteral("找不到生管資料庫"));
  EXPECT_EQ(management(panel), QStringLiteral("0100000000"));
  EXPECT_EQ(always(panel), QStringLiteral("000111"));  // shop floor, delivery and login off

  prompter->clear();
  panel.Command2->click();
  ASSERT_TRUE(panel.settingsWindow);
  EXPECT_EQ(prompter->shown.size(), 1u);  // the missing-file message again, as the settings window opens
  EXPECT_EQ(prompter->last().title, QStringLiteral("找不到生管資料庫"));
  EXPECT_FALSE(panel.settingsWindow->Command5->isEnabled());
  EXPECT_FALSE(panel.settingsWindow->Command10->isEnabled());
  panel.settingsWindow->close();
}

TEST_F(PanelTest, ADatabaseWhosePasswordDoesNotVerifyIsTreatedAsMissing) {
  prepareDatabase();
  session.dbPassword = QStringLiteral("another");
  frmMain panel;
  panel.Form_Load();
  EXPECT_EQ(prompter->last().text, QStringLiteral("不是有效的密碼。"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法開啟生管資料庫"));
  EXPECT_EQ(management(panel), QStringLiteral("0100000000"));
  EXPECT_EQ(always(panel), QStringLiteral("000111"));
}

TEST_F(PanelTest, WindowsOpenOnceAndComeToTheFront) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw1"), 1);
  frmMain panel;
  panel.Form_Load();
  logIn(panel, QStringLiteral("A1"), QStringLiteral("pw1"));
  panel.Command3->click();
  QPointer<frmUser> first = panel.userWindow;
  panel.Command3->click();
  EXPECT_EQ(panel.userWindow, first);
  EXPECT_TRUE(first->isVisible());
  first->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);
  panel.Command2->click();
  ASSERT_TRUE(panel.settingsWindow);
  EXPECT_TRUE(panel.settingsWindow->Command5->isEnabled());
  panel.settingsWindow->close();
}

// A button whose window no folder has registered opens nothing, so it is never offered, whatever the level.
TEST_F(PanelTest, ButtonsOfWindowsNotBuiltAreNeverEnabled) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw1"), 1);
  ShellHooks onlyWorkOrders = scriptedHooks();
  std::erase_if(onlyWorkOrders.openers, [](const auto& o) { return o.first != QStringLiteral("Command6"); });
  ShellHooksScope scope(onlyWorkOrders);
  frmMain panel;
  panel.Form_Load();
  EXPECT_EQ(always(panel), QStringLiteral("001001"));  // the login and exit buttons only
  logIn(panel, QStringLiteral("A1"), QStringLiteral("pw1"));
  EXPECT_EQ(management(panel), QStringLiteral("1110100000"));  // import, settings, users, work orders
  EXPECT_EQ(always(panel), QStringLiteral("001001"));
  panel.Command2->click();
  ASSERT_TRUE(panel.settingsWindow);
  EXPECT_FALSE(panel.settingsWindow->Command9->isEnabled());  // the phrase library is not built either
  panel.settingsWindow->close();
}

// Every button's caption shows its access key, and that key is the button's: the plan shares U with the users, so
// Alt+U moves the focus between those two and opens neither, as a key two buttons carry does.
TEST_F(PanelTest, EveryAccessKeyOfThePanelIsItsCaptions) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw1"), 1);
  frmMain panel;
  panel.Form_Load();
  logIn(panel, QStringLiteral("A1"), QStringLiteral("pw1"));
  QStringList shown, keys;
  for (const QPushButton* b : panel.findChildren<QPushButton*>()) {
    if (!QKeySequence::mnemonic(b->text()).isEmpty()) shown << QKeySequence::mnemonic(b->text()).toString();
    if (!b->shortcut().isEmpty()) keys << b->shortcut().toString();
  }
  shown.sort();
  keys.sort();
  EXPECT_EQ(keys, shown);
  EXPECT_EQ(shown.removeDuplicates(), 1) << shown.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(panel.Command10->text(), QStringLiteral("產值計畫設定 (&U)"));
  EXPECT_EQ(panel.Command3->text(), QStringLiteral("使用者權限設定 (&U)"));
  panel.show();
  panel.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
  QTest::keyClick(&panel, Qt::Key_U, Qt::AltModifier);
  const QWidget* first = QApplication::focusWidget();
  QTest::keyClick(&panel, Qt::Key_U, Qt::AltModifier);
  const QWidget* second = QApplication::focusWidget();
  EXPECT_EQ((std::set<const QWidget*>{first, second}), (std::set<const QWidget*>{panel.Command3, panel.Command10}));
  QTest::qWait(300);
  EXPECT_FALSE(panel.userWindow);
  EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
  // A button's access key of its own presses it as a click of the mouse would.
  QTest::keyClick(&panel, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened.contains(QStringLiteral("Command8")); }));
}

// The windows the panel opens appear centred on the panel, wherever it lies on the screen.
TEST_F(PanelTest, WindowsOpenCentredOnThePanel) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw1"), 1);
  frmMain panel;
  panel.Form_Load();
  panel.move(40, 30);
  panel.show();
  logIn(panel, QStringLiteral("A1"), QStringLiteral("pw1"));
  panel.Command3->click();
  ASSERT_TRUE(panel.userWindow);
  const QPoint offset = panel.userWindow->frameGeometry().center() - panel.frameGeometry().center();
  EXPECT_LE(std::abs(offset.x()), 2) << offset.x() << "," << offset.y();
  EXPECT_LE(std::abs(offset.y()), 2) << offset.x() << "," << offset.y();
  panel.userWindow->close();
}

}  // namespace
}  // namespace polt::shell
