/*
 * Tests the user list window and its editor without a dialog waiting for input. frmUser opens the
 * editor through the static function frmUser::showEditor, which the tests replace with one that
 * fills the boxes and clicks OK or Cancel before it returns. Control therefore runs from a button
 * of the list window into the replacement, back into the window's save, and then to the checks on
 * the rows, the messages and the CUser table. Tests of the editor's own rules build a frmUser_Edit
 * directly and read mblnUpdate to see whether OK was accepted.
 */
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "polt/shell/frmLogIn.h"
#include "polt/shell/frmUser.h"
#include "polt/shell/frmUser_Edit.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::shell {
namespace {

class UserWindowTest : public test::PoltTest {
 protected:
  void SetUp() override { prepareDatabase(); }
  // The hook is static and outlives the fixture, while the replacements capture this or local
  // variables. Left in place, it would call into destroyed objects when a later test opens an
  // editor.
  ~UserWindowTest() override { frmUser::showEditor = [](frmUser_Edit& editor) { editor.exec(); }; }
  // The editor as a user fills it: the boxes given, the option, then OK (or Cancel).
  void editWith(const QString& id, const QString& name, const QString& target, const QString& option,
                const QString& password, bool ok = true) {
    // The arguments are captured by value because the function runs later, when a button is
    // clicked and editWith() has long returned.
    frmUser::showEditor = [=, this](frmUser_Edit& e) {
      editorCaption = e.windowTitle();
      // Recorded before any box is filled, so a test can check what the editor opened with.
      editorStart = e.txtField0->text() + QLatin1Char('|') + e.txtField1->text() + QLatin1Char('|') +
                    e.txtField4->text() + QLatin1Char('|') + e.txtField2->text();
      // A null ID means "leave the box as it is", which the edit cases use because the ID is
      // locked there. An empty but non-null text would be written.
      if (!id.isNull()) e.txtField0->setText(id);
      e.txtField1->setText(name);
      e.txtField4->setText(target);
      // The option is picked by its visible text; a text that matches none of the three leaves the
      // current choice standing.
      for (QRadioButton* o : {e.Option1_0, e.Option1_1, e.Option1_2})
        if (o->text() == option) o->setChecked(true);
      e.txtField2->setText(password);
      e.txtField3->setText(password);
      // Has to come before the click, since clicking a disabled button does nothing and the editor
      // would return unsaved.
      e.refreshOk();
      if (ok) e.cmdOK->click(); else e.cmdCancel->click();
    };
  }
  // Gives one text per list row, its four columns joined with "|", such as "C3|操作丙|操作|1,500", so a
  // whole list can be compared at once.
  static QStringList rows(const frmUser& w) {
    QStringList r;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = w.ListView1->topLevelItem(i);
      r << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(QLatin1Char('|'));
    }
    return r;
  }
  void select(frmUser& w, int row) { w.ListView1->setCurrentItem(w.ListView1->topLevelItem(row)); }
  QString editorCaption, editorStart;
};

TEST_F(UserWindowTest, AnEmptyTableSaysSoAndEditAndDeleteAskForARow) {
  frmUser w;
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者資料庫沒有資料。"));
  EXPECT_TRUE(rows(w).isEmpty());
  w.Command2->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請點選一列記錄。"));
  // Cleared so that the same message, expected again below, can only come from the delete button.
  prompter->clear();
  w.Command3->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請點選一列記錄。"));
}

TEST_F(UserWindowTest, AddsEditsAndDeletesUsers) {
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw"), 1);
  // A row with gaps: the NULL name and the unknown level 7 are shown as empty columns and the NULL
  // amount as 0, giving "X9|||0".
  open()->execute(QStringLiteral("INSERT INTO CUser (ID, Name, Power, Amount) VALUES ('X9', NULL, 7, NULL)"));
  frmUser w;
  EXPECT_EQ(rows(w), (QStringList{QStringLiteral("A1|生管甲|生管|0"), QStringLiteral("X9|||0")}));

  editWith(QStringLiteral("C3"), QStringLiteral("操作丙"), QStringLiteral("1,500"), QStringLiteral("操作"), QString());
  w.Command1->click();
  EXPECT_EQ(editorCaption, QStringLiteral("新增"));
  EXPECT_EQ(rows(w).last(), QStringLiteral("C3|操作丙|操作|1,500"));
  EXPECT_EQ(w.ListView1->currentItem()->text(0), QStringLiteral("C3"));
  auto c = open();
  // The comma belongs to the display only: "1,500" is typed and listed, 1500 is stored.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT Amount FROM CUser WHERE ID = 'C3'")).toInt(), 1500);
  // An empty password is stored as empty and not as the hash of an empty text.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT Password2 FROM CUser WHERE ID = 'C3'")).toString(), QString());

  // Edit: the editor starts from the row, never from the stored password.
  select(w, 2);
  editWith(QString(), QStringLiteral("廠務丙"), QString(), QStringLiteral("廠務"), QStringLiteral("new"));
  w.Command2->click();
  EXPECT_EQ(editorCaption, QStringLiteral("編輯"));
  // The target comes back as 1500 without its comma, and the empty last part is the password box.
  EXPECT_EQ(editorStart, QStringLiteral("C3|操作丙|1500|"));
  // The target box was left empty, which is saved as 0.
  EXPECT_EQ(rows(w).last(), QStringLiteral("C3|廠務丙|廠務|0"));
  EXPECT_TRUE(c->scalar(QStringLiteral("SELECT Password2 FROM CUser WHERE ID = 'C3'")).toString().startsWith(
      QStringLiteral("$argon2id$")));

  // A cancelled editor changes nothing.
  editWith(QString(), QStringLiteral("別的"), QString(), QStringLiteral("操作"), QString(), false);
  w.Command2->click();
  EXPECT_EQ(rows(w).last(), QStringLiteral("C3|廠務丙|廠務|0"));

  // Delete asks first; Cancel keeps the user.
  prompter->clear();
  // The answer is queued before the click because the question is asked and answered while click()
  // runs.
  prompter->queue(platform::Answer::Cancel);
  w.Command3->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定要刪除使用者編號：C3    姓名：廠務丙  ?"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("刪除資料錄"));
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::OkCancel);
  EXPECT_EQ(rows(w).size(), 3);
  prompter->queue(platform::Answer::Ok);
  w.Command3->click();
  EXPECT_EQ(rows(w).size(), 2);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM CUser WHERE ID = 'C3'")).toInt(), 0);
}

TEST_F(UserWindowTest, TheLastControllerCanNeitherBeDeletedNorEditedDown) {
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw"), 1);
  frmUser w;
  select(w, 0);
  // No answer is queued here: the refusal has to appear in place of the question whether to
  // delete.
  w.Command3->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("不允許刪除最後一筆[生管]等級的使用者,\n否則將無法進入系統!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("不允許刪除"));

  editWith(QString(), QStringLiteral("生管甲"), QString(), QStringLiteral("廠務"), QStringLiteral("pw2"));
  w.Command2->click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("不允許變更"));
  EXPECT_EQ(rows(w), QStringList{QStringLiteral("A1|生管甲|生管|0")});
  // No WHERE is needed, as the table holds just this one user; 1 is the level listed as 生管.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT Power FROM CUser")).toInt(), 1);
}

TEST_F(UserWindowTest, TheEditorEnablesOkByItsBoxesAndChecksTheVerification) {
  frmUser_Edit e(0, QStringLiteral("新增"));
  // The editor starts on Option1_1, a level without a password, so the password box is disabled
  // and an ID and a name are enough for OK.
  EXPECT_TRUE(e.Option1_1->isChecked());
  EXPECT_FALSE(e.txtField2->isEnabled());
  e.txtField0->setText(QStringLiteral("A1"));
  e.refreshOk();
  EXPECT_FALSE(e.cmdOK->isEnabled());
  e.txtField1->setText(QStringLiteral("甲"));
  e.refreshOk();
  EXPECT_TRUE(e.cmdOK->isEnabled());
  e.Option1_0->setChecked(true);
  e.refreshOk();
  EXPECT_TRUE(e.txtField2->isEnabled());
  // Option1_0 needs a password as well, so the same ID and name no longer enable OK.
  EXPECT_FALSE(e.cmdOK->isEnabled());
  e.txtField2->setText(QStringLiteral("a"));
  e.txtField3->setText(QStringLiteral("b"));
  e.refreshOk();
  // Two different passwords still enable OK; they are compared only on the click. The check is
  // fatal because a click on a disabled button would show no message.
  ASSERT_TRUE(e.cmdOK->isEnabled());
  e.cmdOK->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("密碼與驗證錯誤,請重新輸入!"));
  EXPECT_FALSE(e.mblnUpdate);
  e.txtField3->setText(QStringLiteral("a"));
  e.cmdOK->click();
  EXPECT_TRUE(e.mblnUpdate);
  EXPECT_EQ(e.mobjCol_Shippers.power, 1);
  // The target box was never filled, and the editor hands over "0" for it.
  EXPECT_EQ(e.mobjCol_Shippers.target, QStringLiteral("0"));

  // A row whose level is no power text opens with 廠務 chosen.
  frmUser_Edit other(1, QStringLiteral("編輯"), {QStringLiteral("X9"), QString(), QString(), QStringLiteral("0")});
  EXPECT_TRUE(other.Option1_2->isChecked());
  EXPECT_FALSE(other.txtField0->isEnabled());
}

// A duplicate ID is told in words, and the editor comes back with everything typed, to change the ID.
TEST_F(UserWindowTest, ADuplicateIdIsToldAndTheEntryIsKept) {
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw"), 1);
  frmUser w;
  int shown = 0;
  QString secondStart;
  frmUser::showEditor = [&](frmUser_Edit& e) {
    ++shown;
    if (shown == 1) {
      // Differs from the stored "A1" only in case and must still count as a duplicate.
      e.txtField0->setText(QStringLiteral("a1"));
      e.txtField1->setText(QStringLiteral("廠務乙"));
      e.txtField4->setText(QStringLiteral("1,500"));
      e.Option1_2->setChecked(true);
      e.txtField2->setText(QStringLiteral("pw2"));
      e.txtField3->setText(QStringLiteral("pw2"));
    } else {
      secondStart = e.windowTitle() + QLatin1Char('|') + e.txtField0->text() + QLatin1Char('|') +
                    e.txtField1->text() + QLatin1Char('|') + e.txtField4->text() + QLatin1Char('|') +
                    (e.Option1_2->isChecked() ? QStringLiteral("廠務") : QString()) + QLatin1Char('|') +
                    e.txtField2->text() + QLatin1Char('|') + e.txtField3->text();
      // Only the ID is changed, so the row saved in the end proves that the other boxes kept their
      // contents.
      e.txtField0->setText(QStringLiteral("B2"));
    }
    e.refreshOk();
    e.cmdOK->click();
  };
  w.Command1->click();
  // One click on the add button opens the editor twice: once for the refused entry and once more
  // to correct it.
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者代號：a1 重複,請重新輸入!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("代號重複"));
  EXPECT_EQ(secondStart, QStringLiteral("新增|a1|廠務乙|1,500|廠務|pw2|pw2"));
  EXPECT_EQ(rows(w), (QStringList{QStringLiteral("A1|生管甲|生管|0"), QStringLiteral("B2|廠務乙|廠務|1,500")}));
}

// A target that its column cannot hold keeps the editor open with a word, before anything is written.
TEST_F(UserWindowTest, ATargetThatIsNoWholeNumberOfItsColumnKeepsTheEditorOpen) {
  // 1e400 is beyond even a double, and 3000000000 is beyond the signed 32-bit limit of 2147483647;
  // both are numbers, so they get the range message. "12abc" must be refused as a whole and not
  // read as 12.
  const std::pair<const char*, const char*> cases[] = {
      {"1e400", "業績目標超出範圍,請重新輸入!"},
      {"3000000000", "業績目標超出範圍,請重新輸入!"},
      {"abc", "業績目標只允許輸入數字,請重新輸入!"},
      {"12abc", "業績目標只允許輸入數字,請重新輸入!"},
  };
  for (const auto& [target, text] : cases) {
    SCOPED_TRACE(target);
    frmUser_Edit e(0, QStringLiteral("新增"));
    e.txtField0->setText(QStringLiteral("C3"));
    e.txtField1->setText(QStringLiteral("丙"));
    e.txtField4->setText(QString::fromUtf8(target));
    e.cmdOK->click();
    EXPECT_FALSE(e.mblnUpdate);
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(text));
    EXPECT_EQ(prompter->last().title, QStringLiteral("業績目標錯誤"));
  }
}

// A third character is refused with a word, typed or pasted; the ID is never cut short without one.
TEST_F(UserWindowTest, AnIdOfMoreThanTwoCharactersIsRefusedNotCut) {
  frmUser_Edit e(0, QStringLiteral("新增"));
  e.txtField0->insert(QStringLiteral("ABC"));  // as a paste inserts it
  // The whole paste is refused, so the box stays empty and does not keep "AB".
  EXPECT_EQ(e.txtField0->text(), QString());
  EXPECT_EQ(prompter->last().text, QStringLiteral("代號最多2個字元,請重新輸入!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("代號錯誤"));
  prompter->clear();
  QTest::keyClicks(e.txtField0, QStringLiteral("AB"));
  EXPECT_TRUE(prompter->shown.empty());
  QTest::keyClicks(e.txtField0, QStringLiteral("C"));
  EXPECT_EQ(e.txtField0->text(), QStringLiteral("AB"));
  EXPECT_EQ(prompter->shown.size(), 1u);
  // The login's ID box alike: "ABC" never logs in as AB.
  frmLogIn login;
  login.txtField0->insert(QStringLiteral("ABC"));
  EXPECT_EQ(login.txtField0->text(), QString());
  // One message from the editor and one from the login box, as the prompter was cleared in
  // between.
  EXPECT_EQ(prompter->shown.size(), 2u);
}

}  // namespace
}  // namespace polt::shell
