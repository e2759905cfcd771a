// The users and rights window: what it adds to the record window (numbers, passwords, rights, companies,
// the printout, the quick find).
#include "ganu/shell/frmPassWord.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ganu/master/staff/frmStufSel.h"
#include "ganu/shell/CommandMap.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/shell/RptPassWord.h"
#include "ganu/shell/frmPassWordF.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/report/PreviewWindow.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/LaidOut.h"

namespace ganu::shell {
namespace {

using platform::Answer;

// The tests build on one user who is already in the company database: P00001, login id wang, name
// 王小明. Several expectations follow from that row. The next number is P00002, a refused save leaves
// users() at 1, and WANG counts as a duplicate id. Changing that user breaks tests far from the
// change.
class UsersWindowTest : public test::RecordTest {
 protected:
  // The window shows the rows as they stand at this moment, so a test adds the users, companies
  // and rights it wants on screen before calling this. A row added afterwards plays the part of
  // another workstation's change.
  frmPassWord* open() {
    auto* w = new frmPassWord;
    w->show();
    return w;
  }
  // Reads the table directly instead of the window's boxes, so a test sees what was really saved.
  // A column name cannot be a bound parameter and is joined into the SQL text, so pass a plain
  // column name; the record number is bound.
  QVariant stored(const QString& recordNo, const QString& column) const {
    return session.gConnCompany->scalar(
        QStringLiteral("SELECT ") + column + QStringLiteral(" FROM 密碼表 WHERE 編號 = ?"), {recordNo});
  }
  // The stored rights rows of a user, as "item:rights".
  QStringList storedRights(const QString& recordNo) const {
    QStringList rows;
    // The order by 項次 is what lets the tests find an item by position: with a complete set of
    // rows, item n stands at index n - 1, and first() is item 1.
    const db::Recordset r = session.gConnCompany->query(
        QStringLiteral("SELECT 項次, 權限 FROM 密碼表明細 WHERE 編號 = ? ORDER BY 項次"), {recordNo});
    for (int i = 0; i < r.rowCount(); ++i)
      rows << r.value(i, 0).toString() + QLatin1Char(':') + r.value(i, 1).toString();
    return rows;
  }
  int users() const { return session.gConnCompany->scalar(QStringLiteral("SELECT count(*) FROM 密碼表")).toInt(); }
  // Items whose seven boxes are all ticked on screen.
  static QList<int> fullRows(const frmPassWord* w) {
    // A row counts when all seven boxes are ticked. One with a few ticks, such as 0100000, is left
    // out just as an empty one is, so tests of single columns compare rightsOnScreen() instead.
    // Items count from 1 and the rights array from 0, hence the item - 1.
    QList<int> rows;
    const UserRights r = w->rightsOnScreen();
    for (int item = 1; item <= kFunctionItemCount; ++item)
      if (r[item - 1] == QLatin1String("1111111")) rows << item;
    return rows;
  }
  // Both ends are included: range(2, 15) gives fourteen numbers. A first above last gives an empty
  // list.
  static QList<int> range(int first, int last) {
    QList<int> rows;
    for (int i = first; i <= last; ++i) rows << i;
    return rows;
  }
};

TEST_F(UsersWindowTest, ANewUserGetsTheNextNumberAHashAndEveryRightsRow) {
  // The number leaves a gap after P00001 on purpose: the proposal below must be P00008, one past
  // the highest number, and not P00002, the first free one.
  addUser(QStringLiteral("P00007"), QStringLiteral("chen"), QStringLiteral("陳七"), QStringLiteral("pw7"));
  frmPassWord* w = open();
  // The window opens on the last user, P00007. The name in brackets is still 王小明, so it does not
  // follow the record on show.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("密碼管理 - 流覽模式 ( P00007 ) [王小明]"));
  EXPECT_FALSE(w->Toolbar1->isPositionEnabled(16));  // no settings command in this window
  EXPECT_TRUE(w->box(frmPassWord::kPassword)->text().isEmpty());
  EXPECT_EQ(w->box(frmPassWord::kPassword)->echoMode(), QLineEdit::Password);

  w->RunToolbarKey(records::keys::New);
  EXPECT_EQ(w->box(frmPassWord::kRecordNo)->text(), QStringLiteral("P00008"));
  EXPECT_FALSE(w->box(frmPassWord::kRecordNo)->isEnabled());
  EXPECT_EQ(fullRows(w), QList<int>());  // every right unticked
  w->box(frmPassWord::kLoginId)->setText(QStringLiteral("li"));
  w->box(frmPassWord::kUserName)->setText(QStringLiteral("李四"));
  w->box(frmPassWord::kPassword)->setText(QStringLiteral("secret"));
  w->Op[0]->setChecked(true);
  w->setAllRights(true);
  w->RunToolbarKey(records::keys::Save);

  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(w->box(frmPassWord::kRecordNo)->text(), QStringLiteral("P00008"));
  EXPECT_TRUE(w->box(frmPassWord::kPassword)->text().isEmpty());  // the password is never shown back
  const QString hash = stored(QStringLiteral("P00008"), QStringLiteral("密碼")).toString();
  EXPECT_NE(hash, QStringLiteral("secret"));
  // The hash is checked through verifyPassword and not against a fixed text, so the test does not
  // depend on how the hash is written.
  EXPECT_TRUE(crypto::verifyPassword(hash, QStringLiteral("secret")));
  const QStringList rights = storedRights(QStringLiteral("P00008"));
  ASSERT_EQ(rights.size(), kFunctionItemCount);
  for (int item = 1; item <= kFunctionItemCount; ++item) {
    // setAllRights(true) was called for the whole grid, yet a heading must reach the table with
    // seven zeros. Item 1, a heading, is expected as 1:0000000 and item 2, below it, as 2:1111111.
    // Reserve rows are not headings, so they are expected with ones too.
    const bool heading = functionItemKind(item) == FunctionItemKind::GroupHeading;
    EXPECT_EQ(rights.at(item - 1), QString::number(item) + (heading ? ":0000000" : ":1111111")) << item;
  }
}

TEST_F(UsersWindowTest, TheMenuCommandOpensItWithOneUsageLogRow) {
  // Tracking has to be on before the command runs, or there would be no log row to count.
  session.gTrackUse = true;
  registerWindow(QStringLiteral("frmPassWord"), [] { return new frmPassWord; });
  runCommand(QStringLiteral("mPassWord"));
  auto* w = qobject_cast<frmPassWord*>(loadedWindow(QStringLiteral("frmPassWord")));
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->box(frmPassWord::kRecordNo)->text(), QStringLiteral("P00001"));
  EXPECT_EQ(logRows(), QStringList{QStringLiteral("密碼/執行")});  // the window's own rights read logs nothing
  unregisterWindow(QStringLiteral("frmPassWord"));
}

// The "..." button opens the employee picker registered by the staff subsystem: the picked employee's number and
// name fill the user's id and name. Without the picker the button stays disabled.
TEST_F(UsersWindowTest, ThePickedEmployeeBecomesTheUser) {
  session.gConnMaster->execute(
      QStringLiteral("INSERT INTO 員工 (編號, 姓名, 工作部門) VALUES ('S001', '陳大文', '業務')"));
  frmPassWord* w = open();
  w->RunToolbarKey(records::keys::Edit);
  // This half of the test needs the picker to be unregistered, which is why the registration waits
  // until the first edit has been cancelled. The second Edit then sets up the button with the
  // picker in place.
  EXPECT_FALSE(w->Cmd_User->isEnabled());
  w->RunToolbarKey(records::keys::Cancel);

  registerWindow(QStringLiteral("frmStufSel"), [] { return new staff::frmStufSel; });
  w->RunToolbarKey(records::keys::Edit);
  ASSERT_TRUE(w->Cmd_User->isEnabled());
  // click() below does not return until the modal picker closes, so the choice is queued
  // beforehand and runs inside the picker's own event loop. Queued after the click, it would never
  // get the chance to close the dialog.
  QTimer::singleShot(0, [] {
    auto* picker = qobject_cast<staff::frmStufSel*>(QApplication::activeModalWidget());
    ASSERT_TRUE(picker);
    picker->pickRow(1);
  });
  w->Cmd_User->click();
  EXPECT_EQ(w->box(frmPassWord::kLoginId)->text(), QStringLiteral("S001"));
  EXPECT_EQ(w->box(frmPassWord::kUserName)->text(), QStringLiteral("陳大文"));
  // Takes the registration back, since the disabled button at the start of this test depends on
  // there being no picker.
  unregisterWindow(QStringLiteral("frmStufSel"));
}

TEST_F(UsersWindowTest, AnotherWorkstationsUserUnderTheProposedNumberMovesTheNewOneOn) {
  frmPassWord* w = open();
  w->RunToolbarKey(records::keys::New);
  ASSERT_EQ(w->box(frmPassWord::kRecordNo)->text(), QStringLiteral("P00002"));
  // The row goes in after New has proposed P00002, so the clash first exists when Save runs. The
  // window has to notice it there, take P00003 without asking, and leave the other user's row as
  // it was.
  addUser(QStringLiteral("P00002"), QStringLiteral("other"), QStringLiteral("別台的"), QStringLiteral("x"));
  w->box(frmPassWord::kLoginId)->setText(QStringLiteral("li"));
  w->box(frmPassWord::kUserName)->setText(QStringLiteral("李四"));
  w->RunToolbarKey(records::keys::Save);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored(QStringLiteral("P00003"), QStringLiteral("使用者編號")).toString(), QStringLiteral("li"));
  EXPECT_EQ(stored(QStringLiteral("P00002"), QStringLiteral("使用者編號")).toString(), QStringLiteral("other"));
  EXPECT_EQ(w->box(frmPassWord::kRecordNo)->text(), QStringLiteral("P00003"));
}

TEST_F(UsersWindowTest, AnEmptyPasswordBoxKeepsTheStoredHashAndATypedOneReplacesIt) {
  const QString original = stored(QStringLiteral("P00001"), QStringLiteral("密碼")).toString();
  // A user with missing rights rows and a heading stored with rights, as another tool may have left them.
  session.gConnCompany->execute(QStringLiteral("DELETE FROM 密碼表明細 WHERE 編號 = 'P00001' AND 項次 > 170"));
  setRights(QStringLiteral("P00001"), 1, QStringLiteral("1111111"));
  frmPassWord* w = open();
  EXPECT_EQ(w->rightsOnScreen()[0], QStringLiteral("1111111"));    // shown as stored
  // Index 175 is item 176, one of the items above 170 whose rows were deleted.
  EXPECT_EQ(w->rightsOnScreen()[175], QStringLiteral("0000000"));  // missing: unticked

  w->RunToolbarKey(records::keys::Edit);
  w->box(frmPassWord::kNote)->setText(QStringLiteral("管理員"));
  w->RunToolbarKey(records::keys::Save);
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("密碼")).toString(), original);
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("備註")).toString(), QStringLiteral("管理員"));
  // Only the note was edited, yet the save writes the full set of rights. The deleted rows come
  // back, and heading 1, which the screen still showed as 1111111, returns to zeros. Showing a
  // user changes nothing in the table; saving puts it in order.
  const QStringList rights = storedRights(QStringLiteral("P00001"));
  EXPECT_EQ(rights.size(), kFunctionItemCount);  // the missing rows are back
  EXPECT_EQ(rights.first(), QStringLiteral("1:0000000"));

  w->RunToolbarKey(records::keys::Edit);
  w->box(frmPassWord::kPassword)->setText(QStringLiteral("new-pw"));
  w->RunToolbarKey(records::keys::Save);
  const QString changed = stored(QStringLiteral("P00001"), QStringLiteral("密碼")).toString();
  EXPECT_NE(changed, original);
  EXPECT_TRUE(crypto::verifyPassword(changed, QStringLiteral("new-pw")));
  EXPECT_TRUE(w->box(frmPassWord::kPassword)->text().isEmpty());
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(UsersWindowTest, TheFlagsAndOptionsGoThroughTheFieldsAndTheFocusedBoxTurnsLightGreen) {
  session.gConnCompany->execute(QStringLiteral(
      "UPDATE 密碼表 SET 紀錄追蹤 = 1, 交易追蹤 = 0, 價格權限 = 2, 機備權限 = 1, 庫價權限 = 1 WHERE 編號 = 'P00001'"));
  frmPassWord* w = open();
  EXPECT_TRUE(w->Check1->isChecked());
  EXPECT_FALSE(w->Check2->isChecked());
  // The stored number is the index of the ticked button: 價格權限 = 2 ticks Op1[2], and 機備權限 = 1 ticks
  // Op2[1]. Reordering the buttons would change the meaning of stored rows.
  EXPECT_TRUE(w->Op1[2]->isChecked());
  EXPECT_TRUE(w->Op2[1]->isChecked());
  EXPECT_TRUE(w->Check3->isChecked());

  // A new user keeps the flags and options of the user shown before; only the boxes are emptied.
  w->RunToolbarKey(records::keys::New);
  EXPECT_TRUE(w->box(frmPassWord::kLoginId)->text().isEmpty());
  EXPECT_TRUE(w->Check1->isChecked());
  EXPECT_TRUE(w->Op1[2]->isChecked());
  const QColor plain = w->box(frmPassWord::kLoginId)->palette().color(QPalette::Base);
  // The focus events are sent by hand, so the colour change does not depend on the test window
  // really being active on the desktop. The plain colour is read first, to prove that leaving the
  // box restores it.
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QCoreApplication::sendEvent(w->box(frmPassWord::kLoginId), &in);
  EXPECT_EQ(w->box(frmPassWord::kLoginId)->palette().color(QPalette::Base), QColor(240, 255, 240));
  QCoreApplication::sendEvent(w->box(frmPassWord::kLoginId), &out);
  EXPECT_EQ(w->box(frmPassWord::kLoginId)->palette().color(QPalette::Base), plain);
  w->RunToolbarKey(records::keys::Cancel);

  w->RunToolbarKey(records::keys::Edit);
  // Ticking the first button releases Op1[2], so the stored 2 becomes 0. Op2 is left alone and
  // must keep its 1, which shows that the two groups are saved apart.
  w->Op1[0]->setChecked(true);
  w->Check1->setChecked(false);
  w->Check3->setChecked(false);
  w->RunToolbarKey(records::keys::Save);
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("價格權限")).toInt(), 0);
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("機備權限")).toInt(), 1);
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("紀錄追蹤")).toInt(), 0);
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("庫價權限")).toInt(), 0);
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(UsersWindowTest, GroupCommandsSetTheRowsOfTheirHeadingAndNoOthers) {
  frmPassWord* w = open();
  w->RunToolbarKey(records::keys::Edit);
  // Starts from an empty grid, so that fullRows() lists exactly the rows a group command has
  // ticked.
  w->setAllRights(false);
  struct Case {
    int row;
    QList<int> rows;
  } cases[] = {
      {1, range(2, 15)},       // a heading: its group, up to the next heading
      {160, range(161, 179)},  // the last heading: to the end of the grid
      {34, {34}},              // an item: the row alone
      {13, {13}},              // a reserve row likewise
  };
  for (const Case& c : cases) {
    w->fa->select(c.row, 1);
    w->setGroupRights(true);
    EXPECT_EQ(fullRows(w), c.rows) << c.row;
    // Clearing the same group tests the closing command and also empties the grid for the next
    // case; rows left ticked here would turn up in its list.
    w->setGroupRights(false);
    EXPECT_EQ(fullRows(w), QList<int>()) << c.row;
  }

  // The selected cell feeds both captions: its row names the item in Command[2], its column names
  // the right in Command[5].
  w->fa->select(2, 2);
  EXPECT_EQ(w->Command[2]->text(), QStringLiteral("開放'客戶管理'權限"));
  EXPECT_EQ(w->Command[5]->text(), QStringLiteral("關閉'新增'權限"));
  w->setColumnRights(true);
  const UserRights r = w->rightsOnScreen();
  // Column 2 is the second of the seven digits, hence 0100000. On screen the column command
  // reaches headings and reserve rows as well, unlike the group commands, which stay within their
  // group.
  for (int item = 1; item <= kFunctionItemCount; ++item) EXPECT_EQ(r[item - 1], QStringLiteral("0100000")) << item;

  // A heading's boxes cannot be changed by hand; an item's can.
  EXPECT_FALSE(w->fa->onBeforeEdit(1, 1));
  EXPECT_TRUE(w->fa->onBeforeEdit(2, 1));
}

TEST_F(UsersWindowTest, SaveChecksRefuseBeforeAnythingIsWritten) {
  addCompany(QStringLiteral("A0002"), QStringLiteral("台中廠"));
  frmPassWord* w = open();
  struct Case {
    QString id, name;
    int rule;
    QString text, title;
  } cases[] = {
      {"", "李四", 0, "使用者編號、名稱空白,請重新輸入!", "編號名稱空白"},
      {"li", "", 0, "使用者編號、名稱空白,請重新輸入!", "編號名稱空白"},
      {"WANG", "李四", 0, "使用者編號：WANG設定重複！", "使用者編號重複"},  // ids compare without case
      {"li", "李四", 2, "公司權限登入設為自訂，但未選擇可登入的公司！", "公司權限登入錯誤"},
  };
  // One New serves all the cases. Each refused save leaves the window in Adding, so the next case
  // just overwrites the two boxes and picks its rule, the index into Op.
  w->RunToolbarKey(records::keys::New);
  for (const Case& c : cases) {
    w->box(frmPassWord::kLoginId)->setText(c.id);
    w->box(frmPassWord::kUserName)->setText(c.name);
    w->Op[c.rule]->click();
    // Emptied before each save, so that the count of one below belongs to this case alone.
    prompter->clear();
    w->RunToolbarKey(records::keys::Save);
    ASSERT_EQ(prompter->shown.size(), 1u) << c.text.toStdString();
    EXPECT_EQ(prompter->last().text, c.text);
    EXPECT_EQ(prompter->last().title, c.title);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(users(), 1);
  }
  w->RunToolbarKey(records::keys::Cancel);

  // An existing user keeps its own login id.
  w->RunToolbarKey(records::keys::Edit);
  w->RunToolbarKey(records::keys::Save);
  // Browse shows that the save went through: the duplicate check must not count the wang in
  // P00001's own row.
  EXPECT_EQ(w->mode(), RecordMode::Browse);
}

TEST_F(UsersWindowTest, TheCustomRuleStoresAndShowsExactlyTheTickedCompanies) {
  addCompany(QStringLiteral("A0002"), QStringLiteral("台中廠"));
  addCompany(QStringLiteral("A0003"), QStringLiteral("高雄廠"));
  frmPassWord* w = open();
  // The header row and three companies, so grid row 1 is A0001 and row 3 is A0003.
  ASSERT_EQ(w->fa3->Rows(), 4);
  w->RunToolbarKey(records::keys::Edit);
  w->Op[2]->click();
  EXPECT_TRUE(w->fa3->isEnabled());
  w->fa3->setCellChecked(1, frmPassWord::CoTick, true);
  w->fa3->setCellChecked(3, frmPassWord::CoTick, true);
  w->RunToolbarKey(records::keys::Save);
  // A comma follows each number, the last one too. The reader depends on it, as the end of this
  // test shows; the printout joins the names in the same manner.
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("自訂")).toString(), QStringLiteral("A0001,A0003,"));
  EXPECT_EQ(stored(QStringLiteral("P00001"), QStringLiteral("登入")).toInt(), 2);
  EXPECT_EQ(w->printout().ruleText, QStringLiteral("預設公司名稱 , 高雄廠 , "));

  w->RunToolbarKey(records::keys::Edit);
  w->Op[0]->click();  // another rule unticks every company and stores no list
  EXPECT_FALSE(w->fa3->CellChecked(1, frmPassWord::CoTick));
  EXPECT_FALSE(w->fa3->isEnabled());
  w->RunToolbarKey(records::keys::Save);
  // The column goes back to null, not to an empty text.
  EXPECT_TRUE(stored(QStringLiteral("P00001"), QStringLiteral("自訂")).isNull());

  // A stored list without a comma ticks nothing.
  onCompanyDb(QStringLiteral("UPDATE 密碼表 SET 登入 = 2, 自訂 = 'A0001' WHERE 編號 = 'P00001'"));
  // A second window reads the row just changed. The rule still comes up as custom, but A0001
  // without its closing comma matches no company.
  frmPassWord* again = open();
  EXPECT_TRUE(again->Op[2]->isChecked());
  EXPECT_FALSE(again->fa3->CellChecked(1, frmPassWord::CoTick));
}

TEST_F(UsersWindowTest, TheLastUserCannotBeDeletedAndADeletedUserTakesItsRightsRows) {
  frmPassWord* w = open();
  // No answer is queued: with a single user the window refuses outright and must not ask for
  // confirmation.
  w->RunToolbarKey(records::keys::Delete);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("密碼資料管理僅有一筆資料!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法刪除"));
  EXPECT_EQ(users(), 1);
  delete w;

  addUser(QStringLiteral("P00002"), QStringLiteral("li"), QStringLiteral("李四"), QStringLiteral("pw"));
  // The new window opens on the last user, P00002, so that is the one deleted. Afterwards it has
  // to move to the one that remains.
  w = open();
  // The answer must be waiting before Delete runs, because the question is asked and answered
  // within that call.
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(records::keys::Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定要密碼資料嗎?"));
  EXPECT_EQ(users(), 1);
  EXPECT_TRUE(storedRights(QStringLiteral("P00002")).isEmpty());
  EXPECT_EQ(w->box(frmPassWord::kRecordNo)->text(), QStringLiteral("P00001"));
}

TEST_F(UsersWindowTest, FindGoesToTheFirstUserWithTheChosenName) {
  addUser(QStringLiteral("P00002"), QStringLiteral("li"), QStringLiteral("Lee"), QStringLiteral("pw"));
  addUser(QStringLiteral("P00003"), QStringLiteral("li2"), QStringLiteral("Lee"), QStringLiteral("pw"));
  frmPassWord* w = open();
  // Queued ahead of the Find key for the same reason as with the employee picker: the dialog is
  // modal and holds up the call below.
  QTimer::singleShot(0, [] {
    auto* find = qobject_cast<frmPassWordF*>(QApplication::activeModalWidget());
    ASSERT_TRUE(find);
    EXPECT_EQ(find->windowTitle(), QStringLiteral("密碼查詢 [王小明]"));
    find->Text1->setText(QStringLiteral("le"));  // the first name beginning so, in another letter case
    find->Command2->click();
  });
  w->RunToolbarKey(records::keys::Find);
  // The window stood on P00003, also a Lee. The dialog hands back a name, not a number, so the
  // search ends at the first user who has it.
  EXPECT_EQ(w->box(frmPassWord::kRecordNo)->text(), QStringLiteral("P00002"));
}

TEST_F(UsersWindowTest, TheQuickFindMovesByPrefixAndHandsBackTheCurrentName) {
  addUser(QStringLiteral("P00002"), QStringLiteral("li"), QStringLiteral("Lee"), QStringLiteral("pw"));
  addUser(QStringLiteral("P00003"), QStringLiteral("ma"), QStringLiteral("馬六"), QStringLiteral("pw"));
  frmPassWordF find;
  EXPECT_EQ(find.fa->Row(), 1);
  EXPECT_EQ(find.fa->TextMatrix(0, 1), QStringLiteral("使用者名稱"));
  find.Text1->setText(QStringLiteral("馬"));
  // The rows follow the user numbers: 1 is 王小明, 2 is Lee, 3 is 馬六.
  EXPECT_EQ(find.fa->Row(), 3);
  find.Text1->setText(QStringLiteral("zz"));  // no name begins so: the row stays
  EXPECT_EQ(find.fa->Row(), 3);
  find.Text1->setText(QString());  // the empty text matches the first row
  EXPECT_EQ(find.fa->Row(), 1);
  find.Text1->setText(QStringLiteral("LE"));
  find.Command2->click();
  EXPECT_EQ(find.UserNa, QStringLiteral("Lee"));

  frmPassWordF closed;
  closed.Text1->setText(QStringLiteral("LE"));
  closed.close();
  // The typed prefix had already moved the row to Lee, but a name is handed back through Command2
  // and not by closing the window.
  EXPECT_EQ(closed.UserNa, QString());
}

TEST_F(UsersWindowTest, ThePrintoutListsTheRightsAndNeverThePassword) {
  session.gCompanyName = QStringLiteral("總公司");
  frmPassWord* w = open();
  w->RunToolbarKey(records::keys::Edit);
  w->box(frmPassWord::kPassword)->setText(QStringLiteral("typed-secret"));  // typed, not yet saved: still never printed
  w->box(frmPassWord::kNote)->setText(QStringLiteral("系統管理"));
  w->Check1->setChecked(true);
  w->Op1[2]->setChecked(true);
  w->Op2[1]->setChecked(true);

  // The printout is taken from the screen while the edit is still open, so the unsaved note and
  // options appear in it.
  const UserPrintout user = w->printout();
  const report::Document doc = report::laidOut(RptPassWord::build(user));
  QStringList lines, everything;
  // The rights may run over several pages, so the lines are gathered from all of them before
  // counting.
  for (const report::Page& page : doc.pages) {
    lines << page.texts(QStringLiteral("P01"));
    for (const report::Item& item : page.items) everything << item.text;
  }
  EXPECT_EQ(lines.size(), 100);  // 10 headings and 90 items; no reserve row
  EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("系統備用")));
  EXPECT_EQ(lines.first(), QStringLiteral("◎基本資料"));
  EXPECT_EQ(lines.at(1), QStringLiteral("　客戶管理"));
  // The separator keeps the end of one text and the start of the next from forming a match that is
  // nowhere on the page.
  const QString all = everything.join(QLatin1Char('|'));
  for (const QString& expected :
       {QStringLiteral("總公司"), QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"),
        QStringLiteral("系統管理"), QStringLiteral("允許登入全部公司"), QStringLiteral("僅顯示，不可編輯"),
        QStringLiteral("不顯示"), QStringLiteral("2024/01/15")})
    EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("typed-secret")));
  EXPECT_FALSE(all.contains(QStringLiteral("pw")));
  EXPECT_FALSE(all.contains(stored(QStringLiteral("P00001"), QStringLiteral("密碼")).toString()));
  // The first mark belongs to Check1, ticked above, the second to Check2, which this test leaves
  // unticked.
  EXPECT_EQ(doc.pages.front().texts(QStringLiteral("LabTrack1")), QStringList{QStringLiteral("ˇ")});
  EXPECT_EQ(doc.pages.front().texts(QStringLiteral("LabTrack2")), QStringList{QStringLiteral("x")});
  // Marks as on screen: the heading row's boxes are empty, an item's are ticked.
  const report::Table table = RptPassWord::rightsLines(user.rowTexts, user.rights);
  EXPECT_EQ(table.rows.at(0).at(2).toString(), QStringLiteral(" "));
  EXPECT_EQ(table.rows.at(1).at(2).toString(), QStringLiteral("ˇ"));
}

TEST_F(UsersWindowTest, ThePrintKeyAsksForOptionsAndOutputsByThePrintMode) {
  QStringList asked;
  bool confirm = false;
  // Stands in for the options dialog and keeps the one it replaces. It captures confirm by
  // reference, so changing that variable later turns the same dialog from cancelling to accepting.
  // It also sets the print mode, and mode 0 leads to the preview.
  const records::PrintOptionsDialog before = records::setPrintOptionsDialog([&](const records::PrintRequest& r) {
    asked << r.kind;
    session.gPrintMode = 0;
    return confirm;
  });
  frmPassWord* w = open();
  w->RunToolbarKey(records::keys::Print);  // cancelled options: nothing
  EXPECT_EQ(asked, QStringList{QStringLiteral("密碼表")});
  EXPECT_TRUE(prompter->shown.empty());

  confirm = true;
  w->RunToolbarKey(records::keys::Print);
  EXPECT_EQ(prompter->last().text, QStringLiteral("中一刀預覽列印，以直印方式輸出印表機！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("密碼管理 列印"));
  // The preview is found first and closed after: deleting it takes its own pop-up windows along.
  QList<report::PreviewWindow*> previews;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* preview = qobject_cast<report::PreviewWindow*>(t)) previews << preview;
  // Exactly one preview: the cancelled print before it must not have left a window behind.
  ASSERT_EQ(previews.size(), 1);
  // It opens in front of the users window, as its own window.
  EXPECT_EQ(previews[0]->parentWidget(), w);
  EXPECT_TRUE(previews[0]->isWindow());
  EXPECT_TRUE(previews[0]->isVisible());
  qDeleteAll(previews);
  // The replacement refers to local variables of this test, so it has to be gone before they are.
  records::setPrintOptionsDialog(before);
}

}  // namespace
}  // namespace ganu::shell
