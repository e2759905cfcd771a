// The maintenance windows driven with the keyboard alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "ganu/admin/maintenance/FileClearing.h"
#include "ganu/admin/maintenance/frmBackUpMdb.h"
#include "ganu/admin/maintenance/frmCMdb.h"
#include "ganu/admin/maintenance/frmDelAllMdb.h"
#include "ganu/admin/maintenance/frmGetBMdb.h"
#include "ganu/admin/maintenance/frmMailFile.h"
#include "ganu/admin/maintenance/frmSET_DelMdb.h"
#include "ganu/core/UiHooks.h"
#include "platform/mail/Mail.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"

namespace ganu::admin::maintenance {
namespace {

using test::focused;
using test::Keyboard;

// The tests put answers into the prompter before the key press that opens a question, then read
// the recorded messages. Answers are used up in order, so the queue has to match the questions
// that really appear.
class MaintenanceWindowsTest : public test::RecordTest {
 protected:
  template <class W>
  static void activate(W& w) {
    // Key presses go to the active window, so typing must wait until this one is active. An ASSERT
    // in a helper leaves only the helper and does not end the test.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // Gives an empty text when nothing has been shown yet, where last() would have no message to
  // return.
  QString lastText() const { return prompter->shown.empty() ? QString() : prompter->last().text; }
  int deliveries() {
    // Opens the file by its path instead of using the session's connection, so the count holds
    // whatever the window did with that connection.
    auto c = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuDv.db")));
    return c->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt();
  }
  void addDelivery() { session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號) VALUES ('D1')")); }
};

TEST_F(MaintenanceWindowsTest, TheBackupWithoutATickSaysSoAndClosesNothingThenCopiesByKeyboard) {
  // The ticks are kept in BackUpMdb4 to BackUpMdb6 and the folders in BackUpMdb1 to BackUpMdb3. A
  // 0 here leaves location 1 unticked when the window opens.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BackUpMdb4"), QStringLiteral("0"));
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  {
    frmBackUpMdb w;
    activate(w);
    w.CmdOK->setFocus();
    Keyboard::press(Qt::Key_Space);
    EXPECT_EQ(lastText(), QStringLiteral("未選擇要備份的項目！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("備份錯誤"));
    EXPECT_TRUE(session.gConnTrade);  // nothing was closed
    w.Chk[0]->setFocus();
    Keyboard::press(Qt::Key_Space);  // tick location 1
    Keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(focused(), w.Drive1[0]);
    // Selecting everything first makes the typed path replace a folder that is already in the
    // field.
    w.Drive1[0]->lineEdit()->selectAll();
    Keyboard::type(target);
    w.CmdOK->setFocus();
    Keyboard::press(Qt::Key_Space);
    // The message names the company whose databases were opened again, so it can only come after
    // the copy and the reopening.
    EXPECT_EQ(lastText(), QStringLiteral("備份完成，開啟 A0001 資料庫！"));
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0001/GanuDv.db")));
    EXPECT_TRUE(session.gConnTrade);  // reopened
    Keyboard::press(Qt::Key_Escape);
  }
  // Read after the window is gone: the tick and the folder must outlast it for the next backup.
  const BackupTargets saved = BackupTargets::load();
  EXPECT_TRUE(saved.ticked[0]);
  EXPECT_EQ(saved.folder[0], target);
}

// A ticked location that is no folder there, no absolute folder (".." would put the copy beside wherever the program
// runs) or the data folder is not ready. As the first ticked location it is told before any window closes, and
// nothing is copied to the other location; as the second, location 1 takes its copy first and the backup stops at
// location 2 with the same message.
TEST_F(MaintenanceWindowsTest, ABackupToAFolderThatIsNotThereOrNotAbsoluteClosesNoWindowOnlyAsTheFirstLocation) {
  const QString work = tempPath(QStringLiteral("work"));
  const QString usb = tempPath(QStringLiteral("usb"));
  QDir().mkpath(work);
  QDir().mkpath(usb);
  // The current folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const QString running = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work));  // "../usb" is then the ready location
  // ../usb does exist when seen from work, so it is refused for being relative and not for being
  // absent.
  for (const QString& faulty : {tempPath(QStringLiteral("none")), QStringLiteral("../usb"), dataPath()}) {
    for (bool faultyFirst : {true, false}) {
      SCOPED_TRACE(faulty.toStdString() + (faultyFirst ? " first" : " second"));
      prompter->shown.clear();
      // The copy of the round before would otherwise satisfy or spoil the check for GanuDv.db
      // below.
      QDir(usb + QStringLiteral("/DBS")).removeRecursively();
      bool closed = false;
      session.ui.otherWindows = [&] {
        // The assignment does two things: it records that the window was asked to close, and its
        // value true reports that it did. The hook is set anew in each round because it refers to
        // that round's flag.
        return std::vector<OpenWindow>{{QStringLiteral("出貨單"), [&] { return closed = true; }}};
      };
      platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BackUpMdb1"), faultyFirst ? faulty : usb);
      platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BackUpMdb2"), faultyFirst ? usb : faulty);
      // Only location 2 is ticked here. The expected messages need location 1 ticked too, so the
      // test relies on that being the state without a stored 0.
      platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BackUpMdb5"), QStringLiteral("1"));
      // The answer is queued only where the question is expected; in the other case it would be
      // left over with nothing to use it up.
      if (!faultyFirst) prompter->queue(platform::Answer::Ok);  // close the other windows
      frmBackUpMdb w;
      activate(w);
      w.CmdOK->setFocus();
      Keyboard::press(Qt::Key_Space);
      // The question to close the windows comes only when location 1 is ready.
      ASSERT_EQ(prompter->shown.size(), faultyFirst ? 1u : 2u);
      // The path is shown as it was entered apart from the separators, so ../usb is not resolved
      // to a full path.
      EXPECT_EQ(lastText(), QStringLiteral("71,磁碟未就緒：") + QDir::toNativeSeparators(faulty));
      EXPECT_EQ(prompter->last().title, QString());
      EXPECT_EQ(closed, !faultyFirst);
      EXPECT_EQ(QFileInfo::exists(usb + QStringLiteral("/DBS/A0001/GanuDv.db")), !faultyFirst);
      // With the data folder as the target, a copy would nest a second DBS inside the folder being
      // copied.
      EXPECT_FALSE(QFileInfo::exists(dataPath(QStringLiteral("DBS/DBS"))));
      EXPECT_TRUE(session.gConnTrade);  // open still, or again
      EXPECT_TRUE(w.CmdOK->isEnabled());
    }
  }
  QDir::setCurrent(running);
}

// Location 1 takes the copy, location 2 cannot (its DBS is a file, no folder), location 3 could: the backup stops at
// location 2 with its error number and text, untitled, and its list still red; location 1 keeps its copy, location
// 3 gets none, no completion is told, and the login company's databases are open again.
TEST_F(MaintenanceWindowsTest, TheFirstLocationThatFailsStopsTheBackupAndWhatWasCopiedStays) {
  bool closed = false;
  session.ui.otherWindows = [&] {
    return std::vector<OpenWindow>{{QStringLiteral("出貨單"), [&] { return closed = true; }}};
  };
  const QString first = tempPath(QStringLiteral("usb1"));
  const QString refusing = tempPath(QStringLiteral("full"));
  const QString third = tempPath(QStringLiteral("usb3"));
  for (const QString& folder : {first, refusing, third}) QDir().mkpath(folder);
  // The location itself exists and so passes the check for being ready. The failure comes later,
  // when the folder DBS cannot be made because a file has that name, and this gives error 76
  // instead of 71.
  QFile blocker(refusing + QStringLiteral("/DBS"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString folders[] = {first, refusing, third};
  for (int i = 0; i < 3; ++i) {
    // Folder and tick of one location lie three numbers apart: i = 0 writes BackUpMdb1 and
    // BackUpMdb4, i = 2 writes BackUpMdb3 and BackUpMdb6.
    platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BackUpMdb%1").arg(i + 1), folders[i]);
    platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BackUpMdb%1").arg(i + 4), QStringLiteral("1"));
  }
  prompter->queue(platform::Answer::Ok);  // close the other windows
  frmBackUpMdb w;
  activate(w);
  w.CmdOK->setFocus();
  Keyboard::press(Qt::Key_Space);
  EXPECT_TRUE(closed);
  // Two messages in all, the question about the open windows and the error. A third would mean
  // that a completion was told or that location 3 was tried.
  ASSERT_EQ(prompter->shown.size(), 2u) << lastText().toStdString();
  EXPECT_EQ(prompter->shown[1].text,
            QStringLiteral("76,找不到路徑：") + QDir::toNativeSeparators(refusing + QStringLiteral("/DBS")));
  EXPECT_EQ(prompter->shown[1].title, QString());
  EXPECT_TRUE(QFileInfo::exists(first + QStringLiteral("/DBS/A0001/GanuDv.db")));
  EXPECT_FALSE(QFileInfo::exists(third + QStringLiteral("/DBS")));
  EXPECT_TRUE(session.gConnTrade);  // reopened
  EXPECT_TRUE(w.CmdOK->isEnabled());
  EXPECT_FALSE(w.Label1->isVisible());
  // The red marks the location being worked on. It has to be gone from the finished first one and
  // never reach the third.
  EXPECT_FALSE(w.Drive1[0]->styleSheet().contains(QStringLiteral("255, 0, 0")));
  EXPECT_TRUE(w.Drive1[1]->styleSheet().contains(QStringLiteral("255, 0, 0")));
  EXPECT_FALSE(w.Drive1[2]->styleSheet().contains(QStringLiteral("255, 0, 0")));
}

TEST_F(MaintenanceWindowsTest, TheDataFolderIsCheckedSavedAndSwitchedByKeyboard) {
  frmGetBMdb w;
  activate(w);
  EXPECT_EQ(focused(), w.Txt[frmGetBMdb::kNewFolder]);
  Keyboard::type(tempPath(QStringLiteral("nowhere")));
  Keyboard::press(Qt::Key_Return);
  // Only the end of the text is compared, and the window stays open so that the folder can be
  // corrected.
  EXPECT_TRUE(lastText().endsWith(QStringLiteral("資料庫不存在，無法變更，請重新設定！")));
  EXPECT_TRUE(w.isVisible());
  w.Txt[frmGetBMdb::kNewFolder]->selectAll();
  // dataPath() ends with a slash. The folder must be accepted without it, and the setting below
  // keeps it exactly as typed.
  const QString folder = dataPath().chopped(1);  // typed without the final "/"
  Keyboard::type(folder);
  // Agrees to switch at once. Without this answer only the saved setting would be tested, not the
  // reopening of the databases.
  prompter->queue(platform::Answer::Yes);
  Keyboard::press(Qt::Key_Return);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB")), folder);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(session.gConnTrade);
}

TEST_F(MaintenanceWindowsTest, CancellingTheCloseQuestionOfASwitchKeepsTheOldFolderForTheNextStart) {
  session.ui.otherWindows = [] { return std::vector<OpenWindow>{{QStringLiteral("出貨單"), [] { return true; }}}; };
  const QString other = tempPath(QStringLiteral("moved"));
  // Ganu.db in the company folder is enough for the new folder to pass the check, so the flow gets
  // as far as the question about closing windows.
  ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/DBS/A0001")));
  ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("DBS/A0001/Ganu.db")), other + QStringLiteral("/DBS/A0001/Ganu.db")));
  const QString old = platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), QStringLiteral("<none>"));
  frmGetBMdb w;
  activate(w);
  Keyboard::type(other);
  prompter->queue(platform::Answer::Yes);     // switch at once
  prompter->queue(platform::Answer::Cancel);  // but keep the open windows
  Keyboard::press(Qt::Key_Return);
  EXPECT_EQ(prompter->last().title, QStringLiteral("執行本功能需關閉全部表單"));
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), QStringLiteral("<none>")), old);
  // A new store on the same path reads what was written to disk. The check before it would miss a
  // new folder that was stored and then reverted only in memory.
  EXPECT_EQ(platform::SettingsStore(platform::currentSettings().path())
                .get(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), QStringLiteral("<none>")),
            old);
  EXPECT_TRUE(w.isVisible());
  // The session must still work on the old file, so cancelling has to come before any connection
  // is moved.
  EXPECT_EQ(session.gConnTrade->path(), dataPath(QStringLiteral("DBS/A0001/GanuDv.db")));
}

TEST_F(MaintenanceWindowsTest, ClearingAsksNamingTheFilesAndRunsByKeyboard) {
  addDelivery();
  frmSET_DelMdb w;
  activate(w);
  EXPECT_EQ(focused(), w.Txt);
  Keyboard::type(dataPath(QStringLiteral("DBS/A0001")));  // without the final "/"
  w.CmdOK->setFocus();
  Keyboard::press(Qt::Key_Space);
  // This window insists on the final slash, unlike the one that deletes. The path stays in the
  // field and the focus returns to it.
  EXPECT_EQ(lastText(), QStringLiteral("未輸入目錄位置!"));
  EXPECT_EQ(focused(), w.Txt);
  // One more character completes the path only because the cursor is still at the end with nothing
  // selected; if the focus had selected the text, the slash would replace it.
  Keyboard::type(QStringLiteral("/"));
  // Enter with no box ticked clears nothing and says so.
  Keyboard::press(Qt::Key_Return);
  EXPECT_EQ(lastText(), QStringLiteral("未選擇要清除的資料庫！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("清除資料庫資料"));
  EXPECT_EQ(deliveries(), 1);
  EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
  // The focus moves to the first box, where the missing choice can be made. A test or user going
  // on with Space would tick file 1.
  EXPECT_EQ(focused(), w.Check1[0]);
  w.Txt->setFocus();
  Keyboard::press(Qt::Key_Tab);  // the browse button
  Keyboard::press(Qt::Key_Tab);  // 1.Ganu.db
  Keyboard::press(Qt::Key_Tab);  // 2.GanuDv.db
  EXPECT_EQ(focused(), w.Check1[1]);
  // The boxes name the files as they lie in the folder.
  EXPECT_EQ(w.Check1[1]->text(), QStringLiteral("2.GanuDv.db (交易單據資料庫)"));
  // The boxes count from 1 and the array from 0, so Check1[7] is labelled 8.
  EXPECT_EQ(w.Check1[7]->text(), QStringLiteral("8.GanuCk.db (對帳單資料庫)"));
  EXPECT_EQ(w.Check1[8]->text(), QStringLiteral("9.GanuTmp.db (暫存資料庫,固定本基路徑)"));
  Keyboard::press(Qt::Key_Space);
  w.CmdOK->setFocus();
  // First No, then Yes with the same key. The focus stays on the button after the refusal, so the
  // second press needs no setFocus.
  prompter->queue(platform::Answer::No);
  Keyboard::press(Qt::Key_Space);
  EXPECT_TRUE(lastText().contains(QStringLiteral("GanuDv.db")));
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::YesNo);
  EXPECT_EQ(deliveries(), 1);
  prompter->queue(platform::Answer::Yes);
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(lastText(), QStringLiteral("刪除完畢!"));
  EXPECT_EQ(deliveries(), 0);
  // The log names the files as they lie in the folder.
  EXPECT_TRUE(w.Text1->toPlainText().contains(QStringLiteral("GanuDv.db - 出貨單")));
  EXPECT_FALSE(w.Text1->toPlainText().contains(QStringLiteral(".mdb")));
}

TEST_F(MaintenanceWindowsTest, ClearingNeedsTheMaintenanceRight) {
  addDelivery();
  // All digits 0 take every right of this entry away. The folder has its slash and a box is
  // ticked, so nothing but the right can stop the click.
  setRights(QStringLiteral("P00001"), 149, QStringLiteral("0000000"));
  frmSET_DelMdb w;
  w.Txt->setText(dataPath(QStringLiteral("DBS/A0001/")));
  w.Check1[1]->setChecked(true);
  // Called directly on a window that is never shown, since neither focus nor keys matter here.
  w.CmdOK_Click();
  EXPECT_TRUE(lastText().contains(QStringLiteral("無此權限"))) << lastText().toStdString();
  EXPECT_EQ(deliveries(), 1);
}

TEST_F(MaintenanceWindowsTest, DeletingListsTheFolderAndEmptiesTheChosenFileByKeyboard) {
  addDelivery();
  frmDelAllMdb w;
  activate(w);
  // The folder is taken without a final slash, and Enter fills the list and enables the button.
  Keyboard::type(dataPath(QStringLiteral("DBS/A0001")));
  Keyboard::press(Qt::Key_Return);
  ASSERT_GT(w.List1->count(), 0);
  EXPECT_TRUE(w.Command2->isEnabled());
  // MatchFixedString ignores case, so Ganu2.db may not be listed in any spelling.
  EXPECT_TRUE(w.List1->findItems(QStringLiteral("Ganu2.db"), Qt::MatchFixedString).isEmpty());
  const int row = w.List1->row(w.List1->findItems(QStringLiteral("GanuDv.db"), Qt::MatchExactly).value(0));
  Keyboard::press(Qt::Key_Tab);  // the browse button
  Keyboard::press(Qt::Key_Tab);  // the list
  EXPECT_EQ(focused(), w.List1);
  // One Down for each row before the wanted one, which works only if the list starts on row 0.
  for (int i = 0; i < row; ++i) Keyboard::press(Qt::Key_Down);
  Keyboard::press(Qt::Key_Space);
  // Moving through the list must not select anything; a file counts as chosen only after Space.
  EXPECT_EQ(w.List1->selectedItems().size(), 1);
  Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(focused(), w.Command5);
  prompter->queue(platform::Answer::Yes);
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(lastText(), QStringLiteral("刪除完成！"));
  EXPECT_EQ(deliveries(), 0);
  // The log on screen uses the same words as deleteFileData, 刪除 followed by the table name.
  EXPECT_FALSE(w.List2->findItems(QStringLiteral("刪除出貨單"), Qt::MatchExactly).isEmpty());
}

TEST_F(MaintenanceWindowsTest, MailingPacksSendsAndWarnsBeforeTheUsersFileByKeyboard) {
  std::vector<platform::MailMessage> sent;
  // The replacement records each message and reports it as handed over, so no mail leaves the
  // test. It holds a reference to sent, and the transport set before must be restored while sent
  // still exists.
  const platform::MailTransport previous = platform::setMailTransport([&](const platform::MailMessage& m, const QString&) {
    sent.push_back(m);
    platform::MailResult r;
    r.outcome = platform::MailResult::Outcome::HandedToClient;
    return r;
  });
  {
    frmMailFile w;
    activate(w);
    EXPECT_EQ(focused(), w.List1);
    // The users file is not offered in the list. It can only be added with its own box, which asks
    // first.
    EXPECT_TRUE(w.List1->findItems(QStringLiteral("GanuA.db"), Qt::MatchFixedString).isEmpty());
    Keyboard::press(Qt::Key_Space);  // the first file
    Keyboard::press(Qt::Key_Tab);
    Keyboard::press(Qt::Key_Space);  // pack
    Keyboard::press(Qt::Key_Tab);
    prompter->queue(platform::Answer::No);
    Keyboard::press(Qt::Key_Space);  // the users file: the warning, declined
    // Declining the warning has to take the tick back; otherwise the file would go along in spite
    // of the answer.
    EXPECT_FALSE(w.ChkUsers->isChecked());
    Keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(focused(), w.Cmd_Ok);
    prompter->queue(platform::Answer::Yes);
    Keyboard::press(Qt::Key_Space);
    // One file is counted: the one ticked in the list, without the users file.
    EXPECT_EQ(lastText(), QStringLiteral("檔案已備妥(共 1 個)，請按確定後自動傳送！"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].attachments.value(0).endsWith(QStringLiteral(".zip")));
    // The archive must still be there after the hand-over, because a mail client may read it
    // later.
    EXPECT_TRUE(QFileInfo::exists(sent[0].attachments.value(0)));
    EXPECT_TRUE(session.gConnTrade);
  }
  platform::setMailTransport(previous);
}

TEST_F(MaintenanceWindowsTest, TheConversionNamesWhatFailedOnASecondRunByKeyboard) {
  frmCMdb w;
  // Takes the place of opening the file, so the path typed below need not exist. It builds a new
  // source on each call, and the second run therefore meets the same P1 again.
  w.openOld = [](const QString&) {
    auto old = std::make_unique<MemoryDatabase>();
    old->add(QStringLiteral("工件"), {{"工件序號", "P1"}, {"工件名稱", "n"}, {"類別", ""}, {"目前庫存量", 1}, {"不堪品量", 0},
                                     {"單位", ""}, {"工件成本", 0}, {"工件售價", 0}, {"加工薪資", 0}, {"不良品扣薪", 0},
                                     {"加工時間", ""}, {"使用刀具", ""}, {"廠商編號", ""}, {"供應廠商", ""}, {"圖形", ""}, {"備註", ""}});
    for (const char* t : {"客戶", "出貨單", "出貨單明細", "退貨單", "退貨單明細", "進貨單", "進貨零件明細", "進退單", "進退單明細", "估價單", "估價單明細"})
      old->addTable(QString::fromUtf8(t));
    return std::unique_ptr<OldDatabase>(std::move(old));
  };
  activate(w);
  EXPECT_EQ(focused(), w.Txt);
  w.Command1->setFocus();
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(lastText(), QStringLiteral("請輸入要轉換的資料庫"));
  // With no file entered, the focus goes to the button for choosing one instead of back to the
  // text field.
  EXPECT_EQ(focused(), w.Command4);
  w.Txt->setFocus();
  Keyboard::type(QStringLiteral("/old/data.mdb"));
  Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(focused(), w.Txt2);
  Keyboard::type(QStringLiteral("ab"));
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(focused(), w.Command1);
  // Looks up the session's connection at every call, so it does not hold on to one that a run may
  // have replaced.
  const auto products = [&] { return session.gConnMaster->scalar(QStringLiteral("SELECT count(*) FROM 產品")).toInt(); };
  const int before = products();
  // Both conversions ask first, and No writes nothing.
  for (QPushButton* start : {w.Command1, w.Command5}) {
    start->setFocus();
    prompter->queue(platform::Answer::No);
    Keyboard::press(Qt::Key_Space);
    EXPECT_EQ(prompter->last().title, QStringLiteral("資料轉換"));
    EXPECT_EQ(prompter->last().buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(lastText().contains(QStringLiteral("/old/data.mdb"))) << lastText().toStdString();
    EXPECT_EQ(products(), before);
    // An empty log shows that neither conversion had started when the question was declined.
    EXPECT_EQ(w.List2->count(), 0);
  }
  w.Command1->setFocus();
  prompter->queue(platform::Answer::Yes);
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(lastText(), QStringLiteral("轉換完成！"));
  // Only P1 is added. The expected number is relative to before, so products already in the
  // database do not matter.
  EXPECT_EQ(products(), before + 1);
  EXPECT_FALSE(w.PBar->isVisible());
  EXPECT_EQ(w.List1->count(), 12);
  // A second run meets its own product again: nothing of it is written, and every kind is still to convert.
  prompter->queue(platform::Answer::Yes);
  Keyboard::press(Qt::Key_Space);
  // The message lists kinds in the order they are converted, including the customers, whose source
  // table is empty. They did not fail themselves, but nothing of the run was kept.
  EXPECT_TRUE(lastText().startsWith(QStringLiteral("轉換未完成，下列資料沒有轉換：\n轉換客戶\n轉換廠商\n轉換產品資料\n")))
      << lastText().toStdString();
  // Only the start is compared, since the database's own error text follows.
  EXPECT_FALSE(w.List2->findItems(QStringLiteral("轉換[產品資料]轉換至P1發生錯誤！"), Qt::MatchStartsWith).isEmpty());
  // The log may not claim that customers were converted: they come before the products, but the
  // failure there undid the entire run.
  EXPECT_TRUE(w.List2->findItems(QStringLiteral("轉換客戶完成！"), Qt::MatchExactly).isEmpty());
  EXPECT_EQ(products(), before + 1);
}

TEST_F(MaintenanceWindowsTest, TheConversionNeedsTheAddRightOfEveryTarget) {
  // The entry keeps one right and loses the others, so it is the missing 新增 that is reported and
  // not a lack of any access.
  setRights(QStringLiteral("P00001"), 34, QStringLiteral("1000000"));
  frmCMdb w;
  bool opened = false;
  w.openOld = [&](const QString&) {
    opened = true;
    return std::unique_ptr<OldDatabase>(std::make_unique<MemoryDatabase>());
  };
  w.Txt->setText(QStringLiteral("/old/data.mdb"));
  w.Txt2->setText(QStringLiteral("ab"));
  w.Command1_Click();
  // The rights are checked before the source is opened. Both fields are filled, so missing input
  // cannot be what stopped it.
  EXPECT_FALSE(opened);
  EXPECT_TRUE(lastText().contains(QStringLiteral("無[新增]權限"))) << lastText().toStdString();
}

}  // namespace
}  // namespace ganu::admin::maintenance
