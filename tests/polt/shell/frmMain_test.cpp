#include <QApplication>
#include <QPushButton>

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
  savePoltSetting(key::kPoltMDB, missing);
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

}  // namespace
}  // namespace polt::shell
