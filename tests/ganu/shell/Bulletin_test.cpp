// The bulletin board: posting (numbers, recipients, the work site, all or nothing, two workstations at once) and
// the start-up pop-up (the newest entries, the purge, deleting).
#include "ganu/shell/Bulletin.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <future>
#include <thread>

#include "ganu/shell/CommandMap.h"
#include "platform/db/SaveTransaction.h"
#include "ganu/shell/StartupJobs.h"
#include "ganu/shell/frmMainPro.h"
#include "ganu/shell/frmPromulgate.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/GridTexts.h"

namespace ganu::shell {
namespace {

using platform::Answer;

// Three users exist: 王小明, who is logged in, and 李四 and 張三 added here. With the captions in row 0,
// every user in row 1 and the work site in row 2, they fill rows 3 to 5 of the board, and the row
// numbers the tests tick rely on that.
class BulletinTest : public test::RecordTest {
 protected:
  BulletinTest() {
    addUser(QStringLiteral("P00002"), QStringLiteral("li"), QStringLiteral("李四"), QStringLiteral("pw"));
    addUser(QStringLiteral("P00003"), QStringLiteral("chang"), QStringLiteral("張三"), QStringLiteral("pw"));
  }
  // "number recipient" of every row, by number.
  QStringList rows() const {
    QStringList list;
    const db::Recordset r =
        session.gConnOther->query(QStringLiteral("SELECT 編號, 公佈對象 FROM 公佈欄 ORDER BY 編號"));
    for (int i = 0; i < r.rowCount(); ++i)
      list << r.value(i, 0).toString() + QLatin1Char(' ') + r.value(i, 1).toString();
    return list;
  }
  // Writes straight to the table, past the board, so a number and its date may disagree. Values go
  // in by position: number, date as yyyymmdd, content, poster, recipient; another column order in
  // the table would break this.
  void addEntry(const QString& number, int date, const QString& to, const QString& content = QStringLiteral("內容")) {
    session.gConnOther->execute(QStringLiteral("INSERT INTO 公佈欄 VALUES (?, ?, ?, '李四', ?)"),
                                {number, date, content, to});
  }
  // Ticks recipient rows of the board (1 every user, 2 the work site, 3 on the users in number order) and posts.
  void post(frmPromulgate& board, const QList<int>& ticked, const QString& text = QStringLiteral("開會")) {
    // Sets each row either way, so that ticks left by an earlier post on the same board are
    // cleared.
    for (int r = 1; r < board.fa->Rows(); ++r) board.fa->setCellChecked(r, frmPromulgate::ColTick, ticked.contains(r));
    board.Text1->setPlainText(text);
    board.Command1->click();
  }
};

// --- Posting -----------------------------------------------------------------------------------------------------

TEST_F(BulletinTest, EveryUserGetsOneRowInListOrderAndTheWorkSiteItsOneRow) {
  frmPromulgate board;
  EXPECT_EQ(board.windowTitle(), QStringLiteral("公佈欄 [王小明]"));
  ASSERT_EQ(board.fa->Rows(), 6);
  EXPECT_EQ(board.fa->TextMatrix(1, frmPromulgate::ColRecipient), QStringLiteral("全體使用者"));
  EXPECT_EQ(board.fa->TextMatrix(2, frmPromulgate::ColRecipient), QStringLiteral("工作現場"));
  EXPECT_EQ(board.fa->TextMatrix(3, frmPromulgate::ColRecipient), QStringLiteral("王小明"));

  post(board, {1, 4});  // every user, 李四 ticked as well: not twice
  EXPECT_EQ(rows(), (QStringList{"1130115001 王小明", "1130115002 李四", "1130115003 張三"}));
  EXPECT_EQ(prompter->last().text, QStringLiteral("儲存完成！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("完成"));
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT 公佈人 FROM 公佈欄 LIMIT 1")).toString(),
            QStringLiteral("王小明"));
  EXPECT_EQ(board.Text1->toPlainText(), QStringLiteral("開會"));  // the form stays for another post

  session.gConnOther->execute(QStringLiteral("DELETE FROM 公佈欄"));
  post(board, {2}, QStringLiteral("第一次"));
  post(board, {2}, QStringLiteral("第二次"));
  EXPECT_EQ(rows(), QStringList{"0000000001 工作現場"});
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT 內容 FROM 公佈欄")).toString(), QStringLiteral("第二次"));
}

TEST_F(BulletinTest, SerialsContinueTheDayAndStartAgainTheNext) {
  // A number is the year less 1911, month, day and a three-digit serial: 2024-01-15 with serial 4
  // gives 1130115004. The next post goes on from 005, though this board did not write 004 itself.
  addEntry(QStringLiteral("1130115004"), 20240115, QStringLiteral("李四"));
  frmPromulgate board;
  post(board, {3, 4, 5});
  EXPECT_EQ(rows().mid(1), (QStringList{"1130115005 王小明", "1130115006 李四", "1130115007 張三"}));

  // The board opened on the 15th is used again: the number follows the day of posting, not the day
  // the window opened, and the serial falls back to 001.
  setToday(QDate(2024, 1, 16));
  post(board, {5});
  EXPECT_EQ(rows().last(), QStringLiteral("1130116001 張三"));
}

TEST_F(BulletinTest, TheDateBoxGivesThePostDateOrZero) {
  frmPromulgate board;
  EXPECT_EQ(board.MBox_Imp[0]->text(), QStringLiteral("2024/01/15"));
  // 2024 is a leap year, so 29 February is stored as 20240229; 30 February does not exist and an
  // empty box holds no date, and both are stored as 0.
  for (const auto& [text, stored] : {std::pair<QString, int>{"2024/02/29", 20240229}, {"2024/02/30", 0}, {"", 0}}) {
    session.gConnOther->execute(QStringLiteral("DELETE FROM 公佈欄"));
    board.MBox_Imp[0]->setText(text);
    post(board, {3});
    EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT 公佈日期 FROM 公佈欄")).toInt(), stored)
        << text.toStdString();
  }
}

TEST_F(BulletinTest, AFailedPostWritesNoRowAndSaysNothingOfSuccess) {
  // The trigger refuses only 張三, the last user in the list, so earlier rows are already inserted
  // when the post fails. In SQLite, RAISE(ABORT) undoes just the failing statement; the earlier
  // rows vanish only when the whole transaction is rolled back.
  session.gConnOther->execute(
      QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 公佈欄 WHEN NEW.公佈對象 = '張三' BEGIN SELECT "
                     "RAISE(ABORT, 'refused'); END"));
  frmPromulgate board;
  post(board, {1, 2});
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.endsWith(QStringLiteral("refused")));
  EXPECT_FALSE(shownTexts().contains(QStringLiteral("儲存完成！")));
  EXPECT_TRUE(rows().isEmpty());  // the rows of 王小明 and 李四 went back with the failure
}

TEST_F(BulletinTest, PostsFromTwoWorkstationsAtTheSameMomentGetDifferentNumbers) {
  // The other computer is in the middle of its post: its row is written, its transaction not yet committed.
  const QString path = session.gConnOther->path();
  // Holds the board back until the other connection has written its row and so has SQLite's write
  // lock. Without it the board could post first and take 1130115001 itself.
  std::promise<void> written;
  std::thread otherComputer([path, &written] {
    auto other = db::Connection::open(path);
    db::SaveTransaction save(*other);
    other->execute(QStringLiteral("INSERT INTO 公佈欄 VALUES ('1130115001', 20240115, '別台', '李四', '張三')"));
    written.set_value();
    // Keeps the transaction open while the board posts. The board has to wait for the lock and
    // look up the highest number only afterwards: read too early, the table would seem empty and
    // 1130115001 would be given twice.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    save.commit();
  });
  written.get_future().wait();
  frmPromulgate board;
  post(board, {3, 4});
  otherComputer.join();
  EXPECT_EQ(prompter->last().text, QStringLiteral("儲存完成！"));
  EXPECT_EQ(rows(), (QStringList{"1130115001 張三", "1130115002 王小明", "1130115003 李四"}));
}

TEST_F(BulletinTest, TheQuickFindMovesToTheFirstRecipientBeginningWithTheText) {
  frmPromulgate board;
  board.SFindTxt->setText(QStringLiteral("李"));
  EXPECT_EQ(board.fa->Row(), 4);
  board.SFindTxt->setText(QStringLiteral("趙"));
  EXPECT_EQ(board.fa->Row(), 4);
  // From row 4 the search still gets to row 2, so it is not confined to the rows below the current
  // one.
  board.SFindTxt->setText(QStringLiteral("工"));
  EXPECT_EQ(board.fa->Row(), 2);
  EXPECT_FALSE(board.fa->CellChecked(2, frmPromulgate::ColTick));  // ticks are not changed
}

// --- The start-up pop-up -------------------------------------------------------------------------------------

TEST_F(BulletinTest, ThePopUpListsTheNewestAndPurgesTheUsersOlderEntries) {
  // The limit is five entries. 王小明 has seven, so the oldest two, 1130101001 and 1130102001, are
  // purged. The entry of 李四 is just as old and stays, and the work site's entry is neither listed
  // nor purged.
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("Promulgate"), QStringLiteral("5"));
  const QString me = QStringLiteral("王小明");
  addEntry(QStringLiteral("1130101001"), 20240101, me);
  addEntry(QStringLiteral("1130102001"), 20240102, me);
  addEntry(QStringLiteral("1130103001"), 20240103, me);
  addEntry(QStringLiteral("1130110001"), 20240110, me);
  addEntry(QStringLiteral("1130110002"), 20240110, me);                          // same date: the higher number first
  addEntry(QStringLiteral("1130115001"), 20240122, me, QStringLiteral("下週"));  // dated next week: first
  addEntry(QStringLiteral("1130115002"), 20240115, me);
  addEntry(QStringLiteral("1130101002"), 20240101, QStringLiteral("李四"));
  addEntry(kWorkSiteNumber, 20240120, kWorkSite);

  frmMainPro popup;
  EXPECT_EQ(popup.windowTitle(), QStringLiteral("公佈欄訊息"));
  // Sorted by date, then by number, both descending: 1130115001 leads through its date 20240122
  // although 1130115002 is the higher number.
  EXPECT_EQ(ganu::test::columnTexts(*popup.fa, 4),
            (QStringList{"1130115001", "1130115002", "1130110002", "1130110001", "1130103001"}));
  EXPECT_EQ(popup.fa->TextMatrix(1, frmMainPro::ColDate), QStringLiteral("2024/01/22"));
  EXPECT_EQ(popup.fa->TextMatrix(1, frmMainPro::ColContent), QStringLiteral("下週\n公佈人：李四"));
  EXPECT_TRUE(popup.fa->ColHidden(4));
  EXPECT_EQ(rows(), (QStringList{"0000000001 工作現場", "1130101002 李四", "1130103001 王小明", "1130110001 王小明",
                                 "1130110002 王小明", "1130115001 王小明", "1130115002 王小明"}));
}

TEST_F(BulletinTest, DeleteAsksForTickedEntriesAndNoOlderOneComesBack) {
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("Promulgate"), QStringLiteral("5"));
  // Six entries against a limit of five: opening the pop-up already purges 1130101001, which
  // leaves the caption row and five entries.
  for (int day = 1; day <= 6; ++day)
    addEntry(QStringLiteral("113010") + QString::number(day) + QStringLiteral("001"), 20240100 + day,
             QStringLiteral("王小明"));
  frmMainPro popup;
  ASSERT_EQ(popup.fa->Rows(), 6);

  popup.deleteTicked();
  ASSERT_EQ(prompter->shown.size(), 1u);  // nothing ticked: the note, no question
  EXPECT_EQ(prompter->last().text, QStringLiteral("未選取要刪除之項目！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("未選取"));

  // With the newest on top, row 1 is 1130106001 and row 3 is 1130104001. The ticks outlive the
  // cancelled question, so the second call deletes these two without new ticks.
  popup.fa->setCellChecked(1, frmMainPro::ColTick, true);
  popup.fa->setCellChecked(3, frmMainPro::ColTick, true);
  prompter->queue(Answer::Cancel);
  popup.deleteTicked();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定刪除所選取的公佈欄資料？"));
  EXPECT_EQ(rows().size(), 5);
  prompter->queue(Answer::Ok);
  popup.deleteTicked();
  EXPECT_EQ(popup.fa->Rows(), 4);
  EXPECT_EQ(rows(), (QStringList{"1130102001 王小明", "1130103001 王小明", "1130105001 王小明"}));
}

TEST_F(BulletinTest, ThePopUpRemembersWhereItStoodAndOpensAtStartUpWhenThereIsSomething) {
  // Positions are stored in twips, 1440 to the inch: top 1440 is one inch and left 2880 two,
  // turned into pixels by the screen's dpi. Moved to half an inch from the left and closed, the
  // pop-up stores 720.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainPro_Top"), QStringLiteral("1440"));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainPro_Left"), QStringLiteral("2880"));
  {
    frmMainPro popup;
    const double dpi = popup.logicalDpiX();
    EXPECT_EQ(popup.pos(), QPoint(qRound(2 * dpi), qRound(dpi)));
    EXPECT_EQ(popup.fa->Rows(), 2);  // no entry: one empty row below the captions
    popup.move(qRound(dpi / 2), qRound(dpi));
    popup.close();
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("MainPro_Left")), QStringLiteral("720"));

  registerWindow(QStringLiteral("frmMainPro"), [] { return new frmMainPro; });
  // With the table empty no window stays loaded; once the user has an entry, the same call leaves
  // a visible one.
  ShowBulletinPopup();
  EXPECT_FALSE(loadedWindow(QStringLiteral("frmMainPro")));
  addEntry(QStringLiteral("1130115001"), 20240115, QStringLiteral("王小明"));
  ShowBulletinPopup();
  auto* popup = qobject_cast<frmMainPro*>(loadedWindow(QStringLiteral("frmMainPro")));
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->fa->TextMatrix(1, frmMainPro::ColNumber), QStringLiteral("1130115001"));
  unregisterWindow(QStringLiteral("frmMainPro"));
}

}  // namespace
}  // namespace ganu::shell
