#include "ganu/shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ganu/core/BomExplosion.h"
#include "ganu/admin/maintenance/frmBackUpMdb.h"
#include "ganu/admin/maintenance/frmGetBMdb.h"
#include "ganu/core/Compaction.h"
#include "ganu/core/Databases.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/shell/CommandMap.h"
#include "ganu/shell/LoginLogic.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/shell/frmLogIn.h"
#include "ganu/shell/frmReg.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/shell/ShellFixture.h"

namespace ganu::shell {
namespace {

using platform::Answer;

// A registered window that counts how often it was made.
struct FakeWindow {
  // The registered function holds a pointer to this object, so the object must stay in place for
  // as long as the name is registered. `made` counts creations, not showings, which lets a test
  // tell a reused window from a new one.
  FakeWindow(const QString& name, const QString& caption) : name(name) {
    registerWindow(name, [this, caption] {
      ++made;
      auto* w = new QWidget;
      w->setWindowTitle(caption);
      return w;
    });
  }
  // Takes the name back before the object is gone; otherwise a later test could call a function
  // that writes to a dead counter.
  ~FakeWindow() { unregisterWindow(name); }
  QString name;
  int made = 0;
};

// 王小明 logged in to the head office A0001; a second company A0002 exists.
class MainWindowTest : public test::ShellTest {
 protected:
  MainWindowTest() {
    onCompanyDb(QStringLiteral("UPDATE 公司 SET 名稱 = '總公司' WHERE 編號 = 'A0001'"));
    addCompany(QStringLiteral("A0002"), QStringLiteral("台中廠"));
    addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
    // Opened directly, since no login has filled the session yet. The product gives the
    // opening-stock job of the start-up something to record.
    auto master = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/Ganu.db")));
    master->execute(QStringLiteral("INSERT INTO 產品 (編號, 庫存) VALUES ('P1', 5)"));
  }

  // Passes the current StartLg on, so the window opens in whichever state the program is in. The
  // result is null when the login does not open or when no main window comes of it, so callers
  // check it first.
  frmMain* logIn(int company = 0, const QString& id = QStringLiteral("wang")) {
    frmLogIn* login = frmLogIn::open(loginState().StartLg);
    if (!login) return nullptr;
    login->Cmb->setCurrentIndex(company);
    login->Txt0->setText(id);
    login->Txt1->setText(QStringLiteral("pw"));
    login->CmdOK_Click();
    return frmMain::instance();
  }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void trigger(frmMain* m, const QString& command) {
    QAction* a = m->action(command);
    ASSERT_TRUE(a) << command.toStdString();
    a->trigger();
  }
};

TEST_F(MainWindowTest, LoginShowsTheMainWindowWithItsMenusAndFirstPanel) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->isVisible());
  EXPECT_FALSE(frmLogIn::current());
  // The title is built from company name and user name and ends with ten spaces, which belong to
  // the compared text.
  EXPECT_EQ(m->windowTitle(), QStringLiteral("Orlune ERP 版 V3.88  [總公司 - 王小明] ") + QString(10, QLatin1Char(' ')));
  EXPECT_EQ(m->visiblePanel(), 0);
  // Index 3 is the fourth panel.
  EXPECT_EQ(m->Picture4(3)->title()->text(), QStringLiteral("庫 存 管 理 模 組"));
  QStringList bar;
  for (QAction* a : m->menuBar()->actions()) bar << a->text();
  // The letter after & is the Alt key of the menu. The X of the last one is what the Alt+X test
  // presses.
  EXPECT_EQ(bar, (QStringList{"基本資料(&A)", "產品管理(&P)", "附屬交易(&B)", "庫存管理(&S)", "生產管理(&C)",
                              "財務管理(&M)", "薪資出勤(&N)", "會計管理(&F)", "出口貿易(&E)", "設定(&T)", "離開(&X)"}));
  EXPECT_EQ(m->menu(QStringLiteral("mFCkacs"))->title(), QStringLiteral("&1. 對帳單管理"));
  EXPECT_EQ(m->action(QStringLiteral("mCusTrad"))->text(), QStringLiteral("&4. 客戶交易頻率分析 "));
  // The start-up jobs ran: today's opening stock is recorded.
  EXPECT_EQ(session.gConnSubTrade->scalar(QStringLiteral("SELECT 編號 FROM 初庫單")).toInt(), 20240115);
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(MainWindowTest, CommandsWithoutTheirWindowStayDisabledUntilItIsRegistered) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->action(QStringLiteral("mDDvr"))->isEnabled());
  // The first button of panel 4 stands for the same command as the menu item mDDvr, so both must
  // change state together.
  HotSpot* delivery = m->Picture4(3)->hotSpots().at(0);
  EXPECT_EQ(delivery->objectName(), QStringLiteral("Img304_0"));
  EXPECT_FALSE(delivery->isEnabled());
  // These commands need no registered window and are therefore enabled right after the login.
  for (const char* wired : {"mRLogIn", "mExit", "mExit2", "mLeave", "mHelp2", "mHelp3", "mRMdb"})
    EXPECT_TRUE(m->action(QLatin1String(wired))->isEnabled()) << wired;
  EXPECT_FALSE(m->action(QStringLiteral("mPrt_Ms"))->isEnabled());  // no analysis window registered

  FakeWindow window(QStringLiteral("frmDDvr"), QStringLiteral("出貨單"));
  // The window was registered after the main window had set its commands, so they have to be
  // evaluated again before the button can be clicked.
  m->refreshCommands();
  EXPECT_TRUE(m->action(QStringLiteral("mDDvr"))->isEnabled());
  EXPECT_TRUE(delivery->isEnabled());
  delivery->click();
  EXPECT_EQ(window.made, 1);
  EXPECT_TRUE(loadedWindow(QStringLiteral("frmDDvr"))->isVisible());
}

TEST_F(MainWindowTest, PanelButtonsRunTheirMenuItems) {
  // Every command button of every panel names a command of the menus, and every panel ends with exit.
  int buttons = 0;
  for (int p = 1; p <= kPanelCount; ++p) {
    // Stops before the last button. That one is mExit on every panel, and a single command entry
    // cannot name nine places.
    for (int b = 1; b < panelButtonCount(p); ++b) {
      const Command* c = findCommand(panelButtonCommand(p, b));
      ASSERT_TRUE(c) << p << "-" << b;
      // Checks the table in both directions: position to command name, and from the command back
      // to the same position.
      EXPECT_EQ(c->panel, p);
      EXPECT_EQ(c->button, b);
      ++buttons;
    }
    EXPECT_EQ(panelButtonCommand(p, panelButtonCount(p)), QStringLiteral("mExit"));
  }
  EXPECT_EQ(buttons, 83);
  EXPECT_EQ(findCommand(panelButtonCommand(4, 10))->item, 43);
  EXPECT_EQ(findCommand(panelButtonCommand(4, 10))->window, QStringLiteral("frmMks"));
  // The defective-stock notes' command logs under their own name, not the defective-goods returns'.
  EXPECT_EQ(findCommand(QStringLiteral("mDBad"))->displayName, QStringLiteral("堪盤單"));
  EXPECT_EQ(findCommand(QStringLiteral("mDBad"))->window, QStringLiteral("frmDBad"));

  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // Neither the panel button nor the menu item opens a window. Both show the same message, which
  // makes two boxes, and neither writes a log entry.
  HotSpot* leave = m->Picture4(6)->hotSpots().at(1);  // panel 7, button 2
  leave->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本功能依個別公司規則獨立開發，如有需要請洽本系統開發公司。"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("訊息"));
  trigger(m, QStringLiteral("mLeave"));
  EXPECT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(session.gConnLog->scalar(QStringLiteral("SELECT count(*) FROM ALRec")).toInt(), 0);
}

TEST_F(MainWindowTest, WindowsAreSingleAndComeBackRestored) {
  FakeWindow customers(QStringLiteral("frmCus"), QStringLiteral("客戶資料"));
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  trigger(m, QStringLiteral("mCus"));
  QWidget* w = loadedWindow(QStringLiteral("frmCus"));
  ASSERT_TRUE(w);
  w->showMinimized();
  ASSERT_TRUE(w->isMinimized());
  // The menu item and the panel button lead to the same window. The second call must restore the
  // minimised one, so the count stays at 1.
  m->Picture4(0)->hotSpots().at(0)->click();
  EXPECT_EQ(customers.made, 1);
  EXPECT_FALSE(w->isMinimized());
  EXPECT_TRUE(w->isVisible());
}

// Runs after the base constructor has added the user, whose rights rows it changes. In '0111111'
// just the first digit is 0, and that is enough to refuse opening the window. A missing row is a
// separate case with a message of its own.
class RefusedRightTest : public MainWindowTest {
 protected:
  RefusedRightTest() {
    // Customers refused; no rights row for suppliers.
    onCompanyDb(QStringLiteral("UPDATE 密碼表明細 SET 權限 = '0111111' WHERE 項次 = 2"));
    onCompanyDb(QStringLiteral("DELETE FROM 密碼表明細 WHERE 項次 = 3"));
  }
};

TEST_F(RefusedRightTest, ARefusedRightOpensNothing) {
  FakeWindow customers(QStringLiteral("frmCus"), QStringLiteral("客戶資料"));
  FakeWindow suppliers(QStringLiteral("frmCuFac"), QStringLiteral("廠商資料"));
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  trigger(m, QStringLiteral("mCus"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無此權限！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
  // The right is checked for the panel button too, so the same refusal comes a second time.
  m->Picture4(0)->hotSpots().at(0)->click();
  EXPECT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無此權限！"));
  EXPECT_EQ(customers.made, 0);

  trigger(m, QStringLiteral("mFactory"));
  // Without a rights row the answer is 密碼無效！ and not the message about the missing right.
  EXPECT_EQ(prompter->last().text, QStringLiteral("密碼無效！"));
  EXPECT_EQ(suppliers.made, 0);

  // A password changed since login makes every function refuse.
  onCompanyDb(QStringLiteral("UPDATE 密碼表 SET 密碼 = ?"),
              {crypto::hashPassword(QStringLiteral("pw"), crypto::HashCost::Minimal)});
  // The password is still pw, but hashing it again gives a new salt and so another hash than the
  // one the session took at login. Registering the window and refreshing makes sure that the right
  // check refuses, not a disabled command.
  FakeWindow delivery(QStringLiteral("frmDDvr"), QStringLiteral("出貨單"));
  m->refreshCommands();
  trigger(m, QStringLiteral("mDDvr"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("密碼無效！"));
  EXPECT_EQ(delivery.made, 0);
}

TEST_F(MainWindowTest, ExitWithOtherWindowsOpenAndCancelKeepsRunning) {
  FakeWindow customers(QStringLiteral("frmCus"), QStringLiteral("客戶資料"));
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  trigger(m, QStringLiteral("mCus"));
  // A QPointer becomes null when the window is destroyed, so the checks below can tell a closed
  // window from a living one without touching freed memory.
  QPointer<QWidget> open = loadedWindow(QStringLiteral("frmCus"));

  // Queued first, because the question is asked and answered inside the trigger.
  prompter->queue(Answer::Cancel);
  trigger(m, QStringLiteral("mExit"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("執行本功能需關閉全部表單"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("客戶資料")));
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->isVisible());
  EXPECT_TRUE(session.gConnCompany);

  // The close box asks the same; cancelled, the main window stays.
  prompter->queue(Answer::Cancel);
  m->close();
  EXPECT_TRUE(m->isVisible());
  EXPECT_EQ(ended, 0);

  // A leftover entry in LgFun that the exit has to remove. It is added after the cancelled
  // attempts, so only the real exit can account for its absence.
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun VALUES (2, 'PC-ONE', 'C00001')"));
  prompter->queue(Answer::Ok);
  m->Picture4(0)->hotSpots().back()->click();  // the panel's exit button
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(session.gConnCompany);
  // Accepts a window that is already destroyed or merely hidden, since its deletion may be
  // deferred.
  EXPECT_FALSE(open && open->isVisible());
  // The exit has closed the session's connections, so the result is read through a new one.
  auto other = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuOt.db")));
  EXPECT_EQ(other->scalar(QStringLiteral("SELECT count(*) FROM LgFun")).toInt(), 0);
}

TEST_F(MainWindowTest, AltXWithAnUnsavedDeliveryKeepsEverythingOnACancelAtTheDeliverysQuestion) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // The real delivery window is created directly, without the command and its right check, because
  // its own question about unsaved work is needed here.
  QPointer<sales::delivery::frmDDvr> delivery = new sales::delivery::frmDDvr;
  delivery->show();
  delivery->activateWindow();
  // Keys must reach an active window, so the test waits for it; the same is done for the main
  // window before Alt+X.
  ASSERT_TRUE(QTest::qWaitForWindowActive(delivery.data()));
  // Alt+A starts a new delivery. The key goes to the window itself when no child has the focus.
  QTest::keyClick(delivery->focusWidget() ? delivery->focusWidget() : delivery.data(), Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(delivery->mode(), records::RecordMode::Adding);
  m->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m));
  // Drops the earlier messages, so that the counts and indexes below refer to the exit alone.
  prompter->clear();

  prompter->queue(Answer::Ok);      // close every window
  prompter->queue(Answer::Cancel);  // but not the new delivery
  QTest::keyClick(m, Qt::Key_X, Qt::AltModifier);
  ASSERT_EQ(prompter->shown.size(), 2u);
  // The general question about closing all windows comes first, then the delivery's own.
  // Cancelling the second must undo the whole exit, even though the first was answered with OK.
  EXPECT_TRUE(prompter->shown[0].text.endsWith(QStringLiteral("表單尚在使用中，確定強制關閉以備執行本功能？")));
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("本功能目前為 [新增] 狀態，確定離開嗎？"));
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(delivery);
  EXPECT_TRUE(delivery->isVisible());
  EXPECT_EQ(delivery->mode(), records::RecordMode::Adding);
  EXPECT_TRUE(m->isVisible());
  EXPECT_TRUE(session.gConnTrade);

  // OK at both: the delivery is given up, asked only once, and the program ends.
  prompter->clear();
  prompter->queue(Answer::Ok);
  prompter->queue(Answer::Ok);
  QTest::keyClick(m, Qt::Key_X, Qt::AltModifier);
  // Exactly two boxes: a second question from the same delivery while the program closes would
  // make it three.
  EXPECT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(delivery && delivery->isVisible());
  EXPECT_FALSE(session.gConnTrade);
}

TEST_F(MainWindowTest, EveryJobThatClosesTheWindowsKeepsThemOnACancelAtAnUnsavedDocument) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  QPointer<sales::delivery::frmDDvr> delivery = new sales::delivery::frmDDvr;
  delivery->show();
  // Starts a new record without needing focus or an active window.
  delivery->RunToolbarKey(records::keys::New);
  ASSERT_EQ(delivery->mode(), records::RecordMode::Adding);
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  struct Job {
    const char* name;
    std::vector<Answer> ownQuestions;  // asked before the windows are closed
    std::function<void()> run;
  };
  // The four jobs run against the same unsaved delivery, so each must leave it intact for the
  // next. The lambdas refer to local variables of the test and are used only while it runs.
  const Job jobs[] = {
      {"re-login", {}, [&] { m->reLogin(); }},
      {"compaction", {}, [] { CompactAllDatabases(); }},
      {"backup", {},
       [&] {
         admin::maintenance::frmBackUpMdb w;
         // Check box 0 and path box 0 belong together: they switch the first target on and name
         // its folder.
         w.Chk[0]->setChecked(true);
         w.Drive1[0]->setEditText(target);
         w.CmdOK_Click();
       }},
      {"data folder", {Answer::Yes},
       [&] {
         admin::maintenance::frmGetBMdb w;
         w.Txt[1]->setText(dataPath());
         w.Cmd_Ok_Click();
       }},
  };
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.name);
    prompter->clear();
    // The queue must follow the order of the questions. The data folder job takes Yes, OK, Cancel;
    // the other three take OK, Cancel.
    for (Answer a : job.ownQuestions) prompter->queue(a);
    prompter->queue(Answer::Ok);      // close every window
    prompter->queue(Answer::Cancel);  // but not the new delivery
    job.run();
    EXPECT_EQ(prompter->last().text, QStringLiteral("本功能目前為 [新增] 狀態，確定離開嗎？"));
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->mode(), records::RecordMode::Adding);
    EXPECT_TRUE(session.gConnTrade);  // the job did not run
    // Matters for the re-login, which must not show its window once the closing was cancelled.
    EXPECT_FALSE(frmLogIn::current());
  }
  // The backup target was created empty and must still have no DBS folder, so nothing was copied
  // before the cancel.
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/DBS")));
  EXPECT_EQ(ended, 0);
}

TEST_F(MainWindowTest, ExitRestoresTheDisplayAndTheDefaultPrinterWhenAsked) {
  // Set before the login, because the display is switched when the login window opens.
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("AutoScreen"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("AutoRsPrMc"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("AutoRsPrMcNa"), QStringLiteral("HP-LaserJet"));
  QStringList printers;
  shellHooks().restoreDefaultPrinter = [&](const QString& name) {
    printers << name;
    // The hook records the name before it throws, so the test sees both that it was called and
    // that its failure does not stop the exit.
    throw std::runtime_error("spooler down");  // ignored: the program ends all the same
  };
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  trigger(m, QStringLiteral("mExit2"));
  // First the switch at the start, then the return to the size from before it.
  EXPECT_EQ(displayModes, (std::vector<QSize>{{800, 600}, {1024, 768}}));
  EXPECT_EQ(printers, QStringList{QStringLiteral("HP-LaserJet")});
  EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowTest, ReLoginToAnotherCompanyClosesTheOldConnectionsAndRenamesTheWindow) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // Noted now, because the connection is gone after the re-login command.
  const QString oldTrade = session.gConnTrade->path();
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun VALUES (22, 'PC-ONE', 'X1')"));
  prompter->clear();

  trigger(m, QStringLiteral("mRLogIn"));
  EXPECT_TRUE(prompter->shown.empty());  // nothing else open: nothing asked
  EXPECT_FALSE(session.gConnCompany);
  EXPECT_FALSE(session.gConnTrade);
  frmLogIn* login = frmLogIn::current();
  ASSERT_TRUE(login);
  // Marks a re-login in progress; it returns to 0 once the login has succeeded.
  EXPECT_EQ(loginState().StartLg, 1);
  // No command runs against the closed databases meanwhile; exit still can.
  EXPECT_FALSE(m->action(QStringLiteral("mRLogIn"))->isEnabled());
  EXPECT_FALSE(m->Picture4(0)->hotSpots().at(10)->isEnabled());
  EXPECT_TRUE(m->action(QStringLiteral("mExit"))->isEnabled());
  // The login is shown non-modally, kept in front of the main window, which stays usable (exit, moving it).
  EXPECT_EQ(login->parentWidget(), m);
  EXPECT_TRUE(login->isWindow());
  EXPECT_EQ(login->windowModality(), Qt::NonModal);
  EXPECT_FALSE(QApplication::activeModalWidget());
  // A second re-login brings the open one forward: no right check against the closed files, no close-all
  // question naming the login, no end of the program.
  runCommand(QStringLiteral("mRLogIn"));
  // Both calls go past the disabled menu item, one through the command table and one directly, so
  // each path has to notice the open login by itself.
  m->reLogin();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_TRUE(session.ui.otherWindows().empty());
  EXPECT_EQ(frmLogIn::current(), login);
  EXPECT_EQ(ended, 0);

  // Added while the login window is already open. This works because the user is looked up when OK
  // is pressed.
  addUser(QStringLiteral("P00002"), QStringLiteral("lee"), QStringLiteral("李大同"), QStringLiteral("pw"));
  login->Cmb->setCurrentIndex(1);
  login->Txt0->setText(QStringLiteral("lee"));
  login->Txt1->setText(QStringLiteral("pw"));
  login->CmdOK_Click();

  // The same main window is kept and only renamed, so pointers to it stay valid across a re-login.
  EXPECT_EQ(frmMain::instance(), m);
  EXPECT_FALSE(frmLogIn::current());
  EXPECT_EQ(loginState().StartLg, 0);
  EXPECT_EQ(m->windowTitle(), QStringLiteral("Orlune ERP 版 V3.88  [台中廠 - 李大同] ") + QString(10, QLatin1Char(' ')));
  ASSERT_TRUE(session.gConnTrade);
  EXPECT_NE(session.gConnTrade->path(), oldTrade);
  EXPECT_TRUE(session.gConnTrade->path().contains(QStringLiteral("/DBS/A0002/")));
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM LgFun")).toInt(), 0);
  EXPECT_TRUE(m->action(QStringLiteral("mRLogIn"))->isEnabled());
  // The start-up jobs do not run again: the new company has no opening stock of today.
  EXPECT_EQ(session.gConnSubTrade->scalar(QStringLiteral("SELECT count(*) FROM 初庫單")).toInt(), 0);
}

TEST_F(MainWindowTest, ReLoginCancelledAtTheCloseQuestionChangesNothing) {
  FakeWindow customers(QStringLiteral("frmCus"), QStringLiteral("客戶資料"));
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  trigger(m, QStringLiteral("mCus"));
  prompter->queue(Answer::Cancel);
  trigger(m, QStringLiteral("mRLogIn"));
  EXPECT_TRUE(session.gConnCompany);
  EXPECT_FALSE(frmLogIn::current());
  EXPECT_TRUE(loadedWindow(QStringLiteral("frmCus"))->isVisible());
  // The commands are disabled for a re-login only once it goes ahead; after the cancel they must
  // still be usable.
  EXPECT_TRUE(m->action(QStringLiteral("mCus"))->isEnabled());
}

TEST_F(MainWindowTest, SelectorShowsOnePanelAndItsLastButtonOpensTheHelp) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // Counts down, because panel 0 is already visible after the login and a first click on it would
  // prove nothing. It also leaves panel 0 showing for the help check below.
  for (int i = 8; i >= 0; --i) {
    m->Command4(i)->click();
    EXPECT_EQ(m->visiblePanel(), i);
    int shown = 0;
    // Each visible panel adds 1, so a sum of 1 means that the others were hidden. isVisibleTo asks
    // about the panel itself and does not depend on the main window being on screen.
    for (int p = 0; p < kPanelCount; ++p) shown += m->Picture4(p)->isVisibleTo(m->centralWidget());
    EXPECT_EQ(shown, 1);
  }
  m->Command4(9)->click();
  // The tenth selector button belongs to no panel, so the one shown before stays.
  EXPECT_EQ(m->visiblePanel(), 0);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));  // no help delivered in the test's program folder
  QDir().mkpath(session.services.programFolder + QStringLiteral("/help"));
  // An empty file is enough, since opening the document is only recorded.
  QFile index(session.services.programFolder + QStringLiteral("/help/index.html"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.close();
  m->Command4(9)->click();
  EXPECT_EQ(openedDocuments, QStringList{index.fileName()});
}

// Drawing a panel picture takes a noticeable moment: only the shown panel draws it, once, at its first paint.
TEST_F(MainWindowTest, OnlyTheShownPanelDrawsItsPictureAndOnlyOnce) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // Forces the first paint, as the counts are taken from painting and not from creating the
  // panels.
  m->repaint();
  QCoreApplication::processEvents();
  auto renders = [m] {
    std::vector<int> counts;
    for (int p = 0; p < kPanelCount; ++p) counts.push_back(m->Picture4(p)->pictureRenders());
    return counts;
  };
  std::vector<int> expected(kPanelCount, 0);
  expected[0] = 1;
  EXPECT_EQ(renders(), expected);
  m->Command4(2)->click();
  m->repaint();
  m->Command4(0)->click();
  m->repaint();
  // After panel 2 and back to panel 0 the counts are 1, 0, 1 and then zeros: panel 0 was painted
  // again without drawing its picture anew.
  expected[2] = 1;
  EXPECT_EQ(renders(), expected);
}

TEST_F(MainWindowTest, LayoutFollowsThePixelsPerInchFactor) {
  const MainLayout at96 = layOutMainWindow(1.0);
  for (int i = 0; i < kSelectorCount; ++i) {
    // The selectors stand in two columns of five. Number 7 is in the right column, third from the
    // top: 7 % 5 = 2, so its top is 360 + 2 x 1440 = 3240.
    const int top = 360 + 1440 * (i % 5);
    EXPECT_EQ(at96.selectors[i], QRect(i < 5 ? 240 : 10305, top, 1455, 1335)) << i;
  }
  EXPECT_EQ(at96.hotSpots[0][0], QRect(2400, 1680, 3495, 735));

  const MainLayout at120 = layOutMainWindow(0.8);
  // Of these two panels just the first is reduced: 9600 is 0.8 of the 12000 that the second one
  // keeps.
  EXPECT_EQ(at120.panels[0], QRect(0, 0, 9600, 7224));
  EXPECT_EQ(at120.panels[1].width(), 12000);
  // All four values are scaled by 0.8: 2400 becomes 1920, 1680 becomes 1344, 3495 becomes 2796 and
  // 735 becomes 588.
  EXPECT_EQ(at120.hotSpots[0][0], QRect(1920, 1344, 2796, 588));
  // A selector shrinks in size (1455 x 0.8 = 1164) but keeps its left edge and the row spacing of
  // 1440.
  EXPECT_EQ(at120.selectors[0], QRect(240, 360, 1164, 1068));
  // The right column keeps its distance of 240 to the panel's right edge instead: 9600 - 1164 -
  // 240 = 8196.
  EXPECT_EQ(at120.selectors[7], QRect(8196, 360 + 1440 * 2, 1164, 1068));

  // The drawn buttons never overlap each other, and every one lies inside its panel between the selector columns.
  for (int p = 1; p <= kPanelCount; ++p) {
    for (int b = 1; b <= panelButtonCount(p); ++b) {
      const QRect r = hotSpotDesignRect(p, b);
      // 1695 is the right edge of the left selector column (240 + 1455) and 10305 the left edge of
      // the right one.
      EXPECT_TRUE(QRect(1695, 0, 10305 - 1695, kPanelHeightTwips).contains(r)) << p << "-" << b;
      // Starts at b + 1, so each pair is compared once and no button with itself.
      for (int other = b + 1; other <= panelButtonCount(p); ++other)
        EXPECT_FALSE(r.intersects(hotSpotDesignRect(p, other))) << p << ": " << b << "/" << other;
    }
  }
}

TEST_F(MainWindowTest, AboutBoxIsModalAndSaysWhenNoSystemInformationViewerExists) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  frmReg::ViewerPath = tempPath(QStringLiteral("no-viewer"));
  QString label1, label6, title;
  // Must be set up before the trigger, which does not return while the box is open. The timer
  // fires inside the box's own event loop and plays the user's part there.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<frmReg*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    // Copied out, because the box is no longer there to ask when the trigger returns.
    title = box->windowTitle();
    label1 = box->Label1->text();
    label6 = box->Label6->text();
    box->Command2->click();
    // Closes the box; without this the trigger below would never return.
    box->Command1->click();
  });
  trigger(m, QStringLiteral("mHelp3"));
  EXPECT_EQ(title, QStringLiteral("關於Orlune"));
  EXPECT_EQ(label1, QStringLiteral("Orlune ERP 版"));
  EXPECT_EQ(label6, QStringLiteral("版本:3.920814.1055"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("您的電腦無法顯示系統資訊,可能是沒有安裝!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法顯示系統資訊"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Critical);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_FALSE(loadedWindow(QStringLiteral("frmReg")));

  QFile viewer(frmReg::ViewerPath);
  ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
  viewer.close();
  // Shown to nobody: the button works without the box being opened, and now that the file exists
  // its path is started.
  frmReg box;
  box.Command2->click();
  EXPECT_EQ(started, QStringList{frmReg::ViewerPath});
  // A static member outlives the test, so it is set back for those that follow.
  frmReg::ViewerPath = QStringLiteral("/usr/bin/hardinfo");
}

TEST_F(MainWindowTest, ProductionProgramIsAlwaysOfferedAndAMissingOneGivesTheErrorBox) {
  const QString polt = session.services.programFolder + QStringLiteral("/polt");
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // Unlike the commands that open windows, this one is enabled although its program does not
  // exist; the file is looked for when the command runs.
  ASSERT_TRUE(m->action(QStringLiteral("mPolt"))->isEnabled());
  trigger(m, QStringLiteral("mPolt"));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("53 找不到檔案：") + polt);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
}

// The analysis window as the cost analyses will register it: notes how it was shown.
struct ScriptedCompositionWindow : CompositionWindow {
  // Joins the three arguments with bars, so \"0||\" stands for kind 0 with an empty code and an
  // empty name.
  void show(int startKind, const QString& code, const QString& name) override {
    shown << QStringLiteral("%1|%2|%3").arg(startKind).arg(code, name);
  }
  QStringList shown;
};

TEST_F(MainWindowTest, CompositionAnalysisRunsTheExplosionBeforeItShowsItsWindow) {
  auto window = std::make_shared<ScriptedCompositionWindow>();
  // Set up before the login, so that the command is already enabled when the main window first
  // evaluates it.
  CompositionWindowScope scope(window);
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // What an earlier analysis left behind is replaced by the analysis of no product.
  session.gConnTemp->execute(QStringLiteral("DELETE FROM 產品分析"));
  session.gConnTemp->execute(QStringLiteral("INSERT INTO 產品分析 (Nu, A1, A2) VALUES (1, 'OLD', '舊的')"));
  // Two old rows, so that the count of 1 below can only come from replacing them, not from adding
  // to them or leaving them alone.
  session.gConnTemp->execute(QStringLiteral("INSERT INTO 產品分析 (Nu, A1, A2) VALUES (2, 'OLD2', '舊的')"));
  ASSERT_TRUE(m->action(QStringLiteral("mPrt_Ms"))->isEnabled());
  trigger(m, QStringLiteral("mPrt_Ms"));
  EXPECT_EQ(window->shown, QStringList{QStringLiteral("0||")});
  EXPECT_EQ(session.gConnTemp->scalar(QStringLiteral("SELECT count(*) FROM 產品分析")).toInt(), 1);
  // The one row left has an empty A1, which fits an analysis started without a product.
  EXPECT_EQ(session.gConnTemp->scalar(QStringLiteral("SELECT A1 FROM 產品分析")).toString(), QString());
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(MainWindowTest, ProductionProgramStartsFromBesideThisOne) {
  const QString polt = session.services.programFolder + QStringLiteral("/polt");
  QFile file(polt);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->action(QStringLiteral("mPolt"))->isEnabled());
  // Panel 5, button 4, the same command as the menu item used below.
  m->Picture4(4)->hotSpots().at(3)->click();
  EXPECT_EQ(started, QStringList{polt});
  // Now the file is there but the start itself fails, which must end in an error box too.
  startSucceeds = false;
  trigger(m, QStringLiteral("mPolt"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
}

TEST_F(MainWindowTest, CompactionCommandChecksItsRightAndCompacts) {
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  std::vector<QString> captions;
  // Records just the captions. It keeps a reference to the test's vector, which therefore has to
  // outlive each window made here.
  struct Progress : ProgressWindow {
    explicit Progress(std::vector<QString>& c) : c(c) {}
    void setCaption(const QString& t) override { c.push_back(t); }
    void setStatus(const QString&) override {}
    void setPercent(const QString&) override {}
    void setItem(const QString&) override {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    std::vector<QString>& c;
  };
  // Replaced after the login, so the progress window of the start-up is not recorded and a single
  // caption is expected.
  session.ui.openProgress = [&] { return std::make_unique<Progress>(captions); };
  // Panel 9, button 9.
  m->Picture4(8)->hotSpots().at(8)->click();
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(captions[0], QStringLiteral("重整維護及壓縮資料庫 ") + dataFolder());
  // Compaction needs the files closed, so a live connection here shows that the session was
  // restored afterwards.
  EXPECT_TRUE(session.gConnCompany);  // reopened
}

TEST_F(MainWindowTest, ProgressWindowShowsTheSnapshotOnTopAndGoes) {
  QStringList seen;
  auto real = session.ui.openProgress;
  // Wraps the real opener to inspect the window at the moment it is made. It must be in place
  // before the login, whose start-up opens the window.
  session.ui.openProgress = [&]() -> std::unique_ptr<ProgressWindow> {
    auto window = real();
    // ProgressWindow is not a widget type itself, so the cast has to find the widget side of the
    // actual object and gives null if there is none.
    auto* daly = dynamic_cast<QWidget*>(window.get());
    EXPECT_TRUE(daly);
    if (daly) {
      seen << daly->objectName();
      EXPECT_TRUE(daly->isVisible());
      EXPECT_TRUE(daly->windowFlags() & Qt::WindowStaysOnTopHint);
      EXPECT_EQ(daly->findChild<QLabel*>(QStringLiteral("Lab3"))->text(), QStringLiteral("0"));
      EXPECT_EQ(daly->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("完成進度："));
    }
    return window;
  };
  frmMain* m = logIn();
  ASSERT_TRUE(m);
  // A single entry also means that the start-up opened the window just once.
  EXPECT_EQ(seen, QStringList{QStringLiteral("frmDaly")});
  // The window may be destroyed or only hidden by now; both pass, a visible one does not.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == QLatin1String("frmDaly") && w->isVisible());
  EXPECT_EQ(session.gConnSubTrade->scalar(QStringLiteral("SELECT count(*) FROM 初庫單")).toInt(), 1);
}

// Writes the picture of the main window after login for the README when GANU_SCREENSHOT names a file.
TEST_F(MainWindowTest, Screenshot) {
  const QFont font = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK TC"), 10));  // the program's screen font
  frmMain* m = logIn();
  // Put back before the check that can leave the test, so a failed login does not hand the font on
  // to later tests.
  QApplication::setFont(font);
  ASSERT_TRUE(m);
  m->showNormal();
  m->resize(1024, 700);
  const QImage image = m->grab().toImage();
  // The picture is measured in device pixels: at a ratio of 2 it is 2048 x 1400.
  EXPECT_EQ(image.size(), QSize(1024, 700) * image.devicePixelRatio());
  const QString path = qEnvironmentVariable("GANU_SCREENSHOT");
  // Without the variable the test still logs in, draws the window and checks the size; only the
  // saving is left out.
  if (!path.isEmpty()) {
    EXPECT_TRUE(image.save(path, "PNG"));
  }
}

}  // namespace
}  // namespace ganu::shell
