// The process-item window: the items of 加工項目 kept by keyboard, the list, the save checks, the duplicate
// number, the emptied remarks and the print.
#include "ganu/master/processes/frmProItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "ganu/master/processes/ProcessItems.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Literal.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"

namespace ganu::processes {
namespace {

using text::u;
namespace keys = records::keys;
using test::Keyboard;

// The helpers reach the table 加工項目 through SQL of their own, not through the window, so an
// expectation on a stored value checks what the window really wrote and not just what it displays.
class ProcessItemTest : public test::RecordTest {
 protected:
  db::Connection& production() const { return *session.gConnProd; }
  // The quantity 數量 is fixed at 1 in the statement, and the defaults leave the capacity null and
  // both units empty. An item added with just a number and a name is therefore listed as
  // "P01|車床|/|1|否|".
  void addItem(const QString& number, const QString& name, const QVariant& amount = {}, const QString& unit = {},
               const QString& period = {}, bool fixed = false, const QString& remark = {}) {
    production().execute(u("INSERT INTO 加工項目 (編號, 名稱, 工作能量數, 數量, 備註, 單位, 數單位, 固定製程) "
                           "VALUES (?, ?, ?, 1, ?, ?, ?, ?)"),
                         {number, name, amount, remark, unit, period, fixed ? 1 : 0});
  }
  // A column name cannot be bound as a parameter, so it is joined into the statement and must be a
  // literal from the test; the number is bound. The QVariant lets the caller compare as text or as
  // a number.
  QVariant stored(const QString& number, const QString& column) const {
    return production().scalar(u("SELECT ") + column + u(" FROM 加工項目 WHERE 編號 = ?"), {number});
  }
  // Simulated keys depend on the focus, which needs an active window, hence the wait. The check is
  // an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
  // value.
  frmProItem* open() {
    auto* w = new frmProItem;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // Joins columns 1 to 6 with "|", so one comparison covers a whole row. Row 0 is the heading,
  // which makes the first item row 1.
  QString listRow(frmProItem* w, int row) const {
    QStringList cells;
    for (int c = 1; c <= 6; ++c) cells << w->fa->TextMatrix(row, c);
    return cells.join(QLatin1Char('|'));
  }
};

TEST_F(ProcessItemTest, AnEmptyTableOffersOnlyNewAndAnItemIsKeyedInByKeyboardAlone) {
  frmProItem* w = open();
  EXPECT_EQ(w->statusText(1), u("資料錄: 0/0"));
  EXPECT_EQ(w->windowTitle(), u("加工流程項目管理 - 無資料 [王小明]"));
  EXPECT_TRUE(w->isKeyEnabled(keys::New));
  EXPECT_FALSE(w->isKeyEnabled(keys::Edit));
  // The one remaining row is the heading.
  EXPECT_EQ(w->fa->Rows(), 1);

  // Nothing takes the focus on an empty table: the key goes to the window.
  test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  // The record being added counts at once, before it is saved: 0/0 becomes 1/1.
  EXPECT_EQ(w->statusText(1), u("資料錄: 1/1"));
  EXPECT_EQ(test::focused(), w->Pro_txt[0]);
  Keyboard::type(u("P01"));
  Keyboard::enter();
  Keyboard::type(u("車床"));
  Keyboard::enter();
  Keyboard::type(u("8"));
  Keyboard::enter();
  EXPECT_EQ(test::focused(), w->Pro_Cmb[0]);
  Keyboard::type(u("時"));
  Keyboard::enter();
  Keyboard::type(u("日"));
  Keyboard::enter();
  Keyboard::type(u("2.5.5x"));  // a second point and a letter are refused
  EXPECT_EQ(w->Pro_txt[3]->text(), u("2.55"));
  EXPECT_EQ(prompter->shown.size(), 2u);
  // One message came up for each of the two refused keys. They are cleared here so that the check
  // after the save sees just what came later.
  prompter->clear();
  Keyboard::enter();
  EXPECT_EQ(test::focused(), w->Remarks);
  Keyboard::type(u("ABC"));
  // The save is keyed while the remarks box still has the focus, so its text must be stored
  // without the box being left first.
  Keyboard::press(Qt::Key_I, Qt::AltModifier);

  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(stored(u("P01"), u("名稱")).toString(), u("車床"));
  EXPECT_EQ(stored(u("P01"), u("數量")).toDouble(), 2.55);
  // The third cell is put together from three fields: 8, 時 and 日 give "8時/日". The fifth reads 否
  // because the check box was never touched.
  EXPECT_EQ(listRow(w, 1), u("P01|車床|8時/日|2.55|否|ABC"));
  // Alt+I does nothing while browsing; find and settings are never offered.
  test::pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_FALSE(w->isKeyEnabled(keys::Find));
  EXPECT_FALSE(w->isKeyEnabled(keys::Settings));
  EXPECT_EQ(w->windowTitle(), u("加工流程項目管理 - 流覽模式 ( P01 ) [王小明]"));
}

// The toolbar's letters are no typing: Alt+I saves from either number box as from any other, the figure stored.
TEST_F(ProcessItemTest, AltIInANumberBoxSavesWhatTheBoxHolds) {
  // Box 2 holds 工作能量數 and box 3 holds 數量. Both rounds write to the same table, so the item number
  // is made from the box, P2 and then P3, to keep the second save from being a duplicate.
  for (int box : {2, 3}) {
    SCOPED_TRACE(box);
    frmProItem* w = open();
    test::pressKey(w, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    const QString number = QStringLiteral("P%1").arg(box);
    Keyboard::type(number);
    Keyboard::enter();
    Keyboard::type(u("車床"));
    w->Pro_txt[size_t(box)]->setFocus();
    Keyboard::type(u("50"));
    prompter->clear();
    Keyboard::press(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
    EXPECT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_EQ(stored(number, box == 2 ? u("工作能量數") : u("數量")).toDouble(), 50);
    delete w;
  }
}

TEST_F(ProcessItemTest, EmptiedRemarksAreStoredEmptyAndTheSaveChecksNumberAndName) {
  addItem(u("P01"), u("車床"), 8, u("時"), u("日"), true, u("舊備註"));
  frmProItem* w = open();
  EXPECT_TRUE(w->Chk->isChecked());
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Remarks->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  // A null and an empty text both compare equal to QString() here, so either form of an emptied
  // remark passes.
  EXPECT_EQ(stored(u("P01"), u("備註")).toString(), QString());
  // The save that ends the edit must also give up the item's lock.
  EXPECT_TRUE(lockHolders(51, u("P01")).isEmpty());

  w->RunToolbarKey(keys::New);
  w->Pro_txt[0]->setText(u("P02"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, u("名稱空白,請重新輸入!"));
  EXPECT_EQ(prompter->last().title, u("名稱空白"));
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  // A refused save stays in adding mode, so the same entry is reused with the blanks swapped: now
  // the name is filled and the number is missing.
  w->Pro_txt[0]->clear();
  w->Pro_txt[1]->setText(u("銑床"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, u("編號空白,請重新輸入!"));
  // Still the one item from the start: neither refused save wrote a row.
  EXPECT_EQ(production().scalar(u("SELECT count(*) FROM 加工項目")).toInt(), 1);
}

TEST_F(ProcessItemTest, ADuplicateNumberKeepsTheEntryAndACorrectedNumberAddsTheItem) {
  addItem(u("P01"), u("車床"));
  frmProItem* w = open();
  w->RunToolbarKey(keys::New);
  w->Pro_txt[0]->setText(u("p01"));  // numbers compare without regard to case
  w->Pro_txt[1]->setText(u("銑床"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, u("-2147467259\n編號重複，請重新輸入!"));
  EXPECT_EQ(prompter->last().title, u("編號錯誤"));
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->Pro_txt[1]->text(), u("銑床"));
  // The refused save must not have replaced the existing item's name with the new one.
  EXPECT_EQ(stored(u("P01"), u("名稱")).toString(), u("車床"));
  // Just the number is corrected; the name 銑床 stored below is the one kept from the refused
  // attempt.
  w->Pro_txt[0]->setText(u("P02"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(stored(u("P02"), u("名稱")).toString(), u("銑床"));
}

TEST_F(ProcessItemTest, AFailedWriteKeepsTheEntryAndTheStoredItems) {
  addItem(u("P01"), u("車床"));
  // The trigger makes the insert itself fail although number and name are valid, so the entry
  // passes the window's checks and the error comes from the database. Its text is looked for in
  // the message shown.
  production().execute(u("CREATE TRIGGER fail_items BEFORE INSERT ON 加工項目 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  frmProItem* w = open();
  w->RunToolbarKey(keys::New);
  w->Pro_txt[0]->setText(u("P02"));
  w->Pro_txt[1]->setText(u("銑床"));
  w->RunToolbarKey(keys::Save);
  EXPECT_TRUE(prompter->last().text.contains(u("注入的寫入失敗"))) << prompter->last().text.toStdString();
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->Pro_txt[1]->text(), u("銑床"));
  EXPECT_EQ(production().scalar(u("SELECT count(*) FROM 加工項目")).toInt(), 1);
  production().execute(u("DROP TRIGGER fail_items"));
  // Nothing is typed again: the entry kept after the failure is complete enough to save.
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(production().scalar(u("SELECT count(*) FROM 加工項目")).toInt(), 2);

  // A delete that fails leaves the item; confirmed again it goes.
  production().execute(u("CREATE TRIGGER fail_delete BEFORE DELETE ON 加工項目 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  // The answer has to be queued before the delete starts, since the confirmation is asked during
  // the call. Each attempt uses up one answer, so the second delete queues its own.
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(production().scalar(u("SELECT count(*) FROM 加工項目")).toInt(), 2);
  production().execute(u("DROP TRIGGER fail_delete"));
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(production().scalar(u("SELECT count(*) FROM 加工項目")).toInt(), 1);
  // The item just saved, P02, was the current one and is gone, so the window moves to the one
  // left.
  EXPECT_EQ(w->Pro_txt[0]->text(), u("P01"));
}

// 新增 empties the fields only, the list standing as it was; deleting the only item empties both.
TEST_F(ProcessItemTest, NewLeavesTheListAndDeletingTheOnlyItemEmptiesIt) {
  addItem(u("P01"), u("車床"));
  frmProItem* w = open();
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(w->Pro_txt[0]->text().isEmpty());
  EXPECT_EQ(w->fa->Rows(), 2);
  EXPECT_EQ(listRow(w, 1), u("P01|車床|/|1|否|"));
  // Cancel brings back the item shown before 新增, which the delete below then acts on.
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->Pro_txt[0]->text(), u("P01"));
  prompter->queue(platform::Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(production().scalar(u("SELECT count(*) FROM 加工項目")).toInt(), 0);
  EXPECT_TRUE(w->Pro_txt[0]->text().isEmpty());
  EXPECT_EQ(w->fa->Rows(), 1);
  EXPECT_EQ(w->windowTitle(), u("加工流程項目管理 - 無資料 [王小明]"));
}

TEST_F(ProcessItemTest, TheListShowsCapacityAndAClickShowsTheItemOnlyWhileBrowsing) {
  // A10 is added before A1 on purpose. A1 is the last item and so the one shown, but "A10" also
  // begins with "A1" and stands higher, so the list's cursor lands on row 1 and not on row 2.
  addItem(u("A10"), u("研磨"), 8, u("時"), u("日"));
  addItem(u("A1"), u("鑽孔"));
  frmProItem* w = open();
  EXPECT_EQ(w->Pro_txt[0]->text(), u("A1"));  // the last item of the table
  EXPECT_EQ(listRow(w, 1), u("A10|研磨|8時/日|1|否|"));
  EXPECT_EQ(w->fa->TextMatrix(2, 3), u("/"));
  EXPECT_EQ(w->fa->Row(), 1);  // the first row whose number begins with the one shown
  w->listClicked(1);
  EXPECT_EQ(w->Pro_txt[1]->text(), u("研磨"));
  w->RunToolbarKey(keys::Edit);
  // Row 2 is A1; the number staying at A10 shows that the click was ignored during the edit.
  w->listClicked(2);
  EXPECT_EQ(w->Pro_txt[0]->text(), u("A10"));
  w->RunToolbarKey(keys::Cancel);
  // While adding, a click copies the item's values into the new one.
  w->RunToolbarKey(keys::New);
  w->listClicked(1);
  EXPECT_EQ(w->Pro_Cmb[0]->currentText(), u("時"));
  // A10 is already taken, so the copy needs a number of its own. Name and capacity are not typed,
  // which is why the stored values checked below must come from the clicked row.
  w->Pro_txt[0]->setText(u("A11"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(stored(u("A11"), u("名稱")).toString(), u("研磨"));
  EXPECT_EQ(stored(u("A11"), u("工作能量數")).toDouble(), 8);
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Previous);
  EXPECT_EQ(prompter->last().text, u("資料已在第一筆!"));
}

TEST_F(ProcessItemTest, TheListPrintsEveryItemWithYesOrNo) {
  // One item has the fixed process set and the other does not, so that both 是 and 否 have to appear
  // in the print.
  addItem(u("P01"), u("車床"), 8, u("時"), u("日"), true, u("主要"));
  addItem(u("P02"), u("銑床"));
  frmProItem* w = open();
  const QString text = test::printToPdf(session, tempPath(u("out/items")), 3, [w] { w->RunToolbarKey(keys::Print); },
                                        [](const records::PrintRequest& r) { EXPECT_EQ(r.kind, u("加工項目")); });
  for (const char* field : {"加工流程項目報表", "列印日期", "P01", "車床", "8時/日", "是", "主要", "P02", "銑床", "否"})
    EXPECT_TRUE(text.contains(u(field))) << field << " missing from " << text.toStdString();
}

// The picture of the window for the documentation; written when GANU_SCREENSHOTS names a folder.
TEST_F(ProcessItemTest, Screenshot) {
  addItem(u("P01"), u("裁切"), 8, u("時"), u("日"), true, u("雷射裁切機"));
  addItem(u("P02"), u("焊接"), 6, u("時"), u("日"), true);
  addItem(u("P03"), u("烤漆"), 2, u("日"), u("週"), false, u("外包"));
  frmProItem* w = open();
  // Lets pending layout and paint events run before the window is grabbed.
  QApplication::processEvents();
  const QImage picture = w->grab().toImage();
  EXPECT_FALSE(picture.isNull());
  // An unset variable reads as an empty string, so an ordinary run still grabs the window but
  // writes no file. When it is set, the folder must already exist, as QImage does not create it
  // and the save would fail.
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(picture.save(folder + u("/process-items.png"), "PNG"));
  }
}

}  // namespace
}  // namespace ganu::processes
