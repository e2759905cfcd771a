// The employee window: the record with its pay items saved in one run, the pay-item types, premiums, photo.
#include "ganu/master/staff/frmStuf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "tests/ganu/master/staff/StaffFixture.h"

namespace ganu::staff {
namespace {

using text::u;

using platform::Answer;
namespace keys = records::keys;

// Opens the real employee window on the test's own tables. The tests store the pay types,
// employees and premium tables first, then open the window, drive it through its toolbar keys and
// boxes, and compare what it shows with what the tables hold.
class EmployeeWindowTest : public test::StaffTest {
 protected:
  frmStuf* open() {
    auto* w = new frmStuf;
    w->show();
    return w;
  }
  // The grid row of a pay item; -1 when not listed.
  static int payRow(const frmStuf* w, const QString& name) {
    // Row 0 holds the headings, so the search starts at 1 and a found row is always above 0.
    for (int r = 1; r < w->fa->Rows(); ++r)
      if (w->fa->TextMatrix(r, frmStuf::PayName) == name) return r;
    return -1;
  }
  // A column name cannot be bound as a parameter, so it is joined into the statement while the
  // code is bound. The QVariant is returned unconverted so that a test can tell NULL from an empty
  // text or zero.
  QVariant stored(const QString& code, const QString& column) const {
    return master().scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM 員工 WHERE 編號 = ?"), {code});
  }
  // A new employee typed into the window, not yet saved.
  void typeNewEmployee(frmStuf* w, const QString& name) {
    // New comes first, since it sets up the record that the following lines fill. The indexes run
    // one below the column names: Chk3[1] is stored as 班別2. MBox_Imp[1] is 到職日, and MBox_Imp[2],
    // left blank here, is 離職日.
    w->RunToolbarKey(keys::New);
    w->box(u("姓名"))->setText(name);
    w->box(u("本薪"))->setText(QStringLiteral("32,000"));
    w->MBox_Imp[1]->setText(LongToDateStr(20240115));
    w->Chk3[1]->setChecked(true);
    w->Memo[0]->setPlainText(QStringLiteral("大學\n研究所"));
  }
};

TEST_F(EmployeeWindowTest, ANewEmployeeIsStoredWithAGeneratedCodeAndEveryPayItem) {
  // Added in the order B01, A02, A01, so the order seen in the grid must come from sorting by code
  // and not from the order of insertion.
  addPayType(QStringLiteral("B01"), QStringLiteral("勞保費"), QStringLiteral("非薪資"));
  addPayType(QStringLiteral("A02"), QStringLiteral("加給"), QStringLiteral("薪資"), true);
  addPayType(QStringLiteral("A01"), QStringLiteral("本薪"), QStringLiteral("薪資"), true);
  other().execute(QStringLiteral("INSERT INTO 薪資科目 (代碼, 薪資科目, 類別) VALUES ('A03', NULL, '薪資')"));
  frmStuf* w = open();
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 0/0"));

  typeNewEmployee(w, QStringLiteral("陳大文"));
  // The code is there as soon as New is pressed, before anything is saved, and the status text
  // already counts the unsaved record as 1/1.
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("S00001"));
  EXPECT_EQ(w->box(u("每日工時"))->text(), QStringLiteral("8"));  // the default daily hours
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/1"));
  // The types in code order, earnings first; the one without a name takes no row.
  ASSERT_EQ(w->fa->Rows(), 4);
  EXPECT_EQ(w->fa->TextMatrix(1, frmStuf::PayName), QStringLiteral("本薪"));
  EXPECT_EQ(w->fa->TextMatrix(2, frmStuf::PayName), QStringLiteral("加給"));
  EXPECT_EQ(w->fa->TextMatrix(3, frmStuf::PayName), QStringLiteral("勞保費"));
  EXPECT_EQ(w->fa->TextMatrix(3, frmStuf::PaySign), QStringLiteral("-"));
  w->fa->setTextMatrix(1, frmStuf::PayAmount, QStringLiteral("32000"));
  w->RunToolbarKey(keys::Save);

  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("姓名")).toString(), QStringLiteral("陳大文"));
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("本薪")).toDouble(), 32000);  // "32,000" as typed
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("到職日")).toInt(), 20240115);
  // A date left blank is stored as 0, and 0 is shown again as a blank date.
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("離職日")).toInt(), 0);
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("班別2")).toInt(), 1);  // yes is 1 in every table
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("班別1")).toInt(), 0);
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("學歷")).toString(), QStringLiteral("大學\n研究所"));
  // The rows come back by name, hence not in the grid's order. The types hold -1 for taxable, yet
  // the employee's items hold 1. Items whose amount was left alone are stored too, with 0.
  EXPECT_EQ(storedPayItems(QStringLiteral("S00001")),
            (QStringList{QStringLiteral("加給:薪資:1:+:0"), QStringLiteral("勞保費:非薪資:0:-:0"),
                         QStringLiteral("本薪:薪資:1:+:32000")}));

  // Shown again as stored.
  w->RunToolbarKey(keys::First);
  // First loads the record again, so these values come from the table and not from what was typed.
  EXPECT_TRUE(w->Chk3[1]->isChecked());
  EXPECT_EQ(w->fa->TextMatrix(1, frmStuf::PayAmount), QStringLiteral("32000"));
  EXPECT_EQ(DateStrToLong(w->MBox_Imp[2]->text()), 0);
}

TEST_F(EmployeeWindowTest, NullsOfARowWrittenByOtherMeansShowEmptyAndZeroAndAreSavedSo) {
  master().execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名, 本薪, 籍貫, 班別3) VALUES ('S00001', '林一', NULL, NULL, NULL)"));
  frmStuf* w = open();
  EXPECT_EQ(w->box(u("本薪"))->text(), QStringLiteral("0"));
  EXPECT_TRUE(w->box(u("籍貫"))->text().isEmpty());
  EXPECT_FALSE(w->Chk3[2]->isChecked());
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  // Editing and saving without a change turns the NULLs into values: 0 for the salary and the
  // shift, an empty text for the native place.
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("本薪")), QVariant(0.0));
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("籍貫")).toString(), QString());
  // toString() gives an empty text for NULL as well, so only this check shows that an empty text
  // was stored.
  EXPECT_FALSE(stored(QStringLiteral("S00001"), QStringLiteral("籍貫")).isNull());
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("班別3")).toInt(), 0);
  EXPECT_TRUE(lockHolders(4, QStringLiteral("S00001")).isEmpty());
}

// Another workstation, in a process of its own, changes the native place being changed here: the save asks the
// reload question, and its Yes shows the employee as stored.
TEST_F(EmployeeWindowTest, AnEmployeeChangedElsewhereInWhatTheEditChangesOffersTheReload) {
  master().execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名, 籍貫) VALUES ('S00001', '林一', '台南'), ('S00002', '陳二', '台中')"));
  // The step is only prepared here; its update happens at run(). It has to fall between Edit and
  // Save: done before the window opened, the new value would simply be loaded and there would be
  // no conflict.
  std::unique_ptr<ganu::test::ChildStep> other = anotherProcess([](Session& s) {
    s.gConnMaster->execute(QStringLiteral("UPDATE 員工 SET 籍貫 = '高雄' WHERE 編號 = 'S00002'"));
  });
  frmStuf* w = open();
  ASSERT_EQ(w->box(u("編號"))->text(), QStringLiteral("S00002"));
  w->RunToolbarKey(keys::Edit);
  w->box(u("籍貫"))->setText(QStringLiteral("花蓮"));
  ASSERT_TRUE(other->run());
  prompter->clear();
  // The answer is queued beforehand because the question comes up, and is answered, inside the
  // save call.
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  // Yes gives up the edit: the other workstation's 高雄 stays, and the 花蓮 typed here is not written.
  EXPECT_EQ(stored(QStringLiteral("S00002"), QStringLiteral("籍貫")).toString(), QStringLiteral("高雄"));
  // Reloaded on the same employee, as stored now.
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("S00002"));
  EXPECT_EQ(w->box(u("籍貫"))->text(), QStringLiteral("高雄"));
}

TEST_F(EmployeeWindowTest, MoreThanFiftyTwoPayItemTypesAreAllListedAndKept) {
  // The number is padded to two digits, A01 to A60, so that text order equals number order;
  // unpadded, A10 would come before A2 and row 60 would not be 項目60.
  for (int i = 1; i <= 60; ++i) addPayType(QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("項目%1").arg(i));
  frmStuf* w = open();
  typeNewEmployee(w, QStringLiteral("陳大文"));
  ASSERT_EQ(w->fa->Rows(), 61);
  w->fa->setTextMatrix(60, frmStuf::PayAmount, QStringLiteral("600"));
  w->RunToolbarKey(keys::Save);
  // All 60 items are stored, although only the last one was given an amount.
  EXPECT_EQ(count(QStringLiteral("員工薪資"), QStringLiteral("編號 = 'S00001'")), 60);
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 金額 FROM 員工薪資 WHERE 薪資科目 = '項目60'")).toDouble(), 600);
}

// With typed codes the code can be corrected in 修改: the employee's pay items follow it, the lock taken under the
// old code is released, and a code another employee has is refused.
TEST_F(EmployeeWindowTest, ATypedCodeCorrectedInAnEditTakesThePayItemsAlong) {
  // Set before the window opens: with "0" the codes are typed by the user, so the code box can be
  // edited and New leaves it empty instead of filling in a code such as S00001.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("StufSet1"), QStringLiteral("0"));
  addPayType(QStringLiteral("A01"), QStringLiteral("本薪"));
  addEmployee(QStringLiteral("S00001"), QStringLiteral("林一"));
  addEmployee(QStringLiteral("S00002"), QStringLiteral("王二"));
  // No columns are named, so the values follow the table's order: 編號, 薪資科目, 類別, 計稅, 加扣, 金額.
  master().execute(QStringLiteral("INSERT INTO 員工薪資 VALUES ('S00002', '本薪', '薪資', 0, '+', 30000)"));
  frmStuf* w = open();  // on the last employee, S00002
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_FALSE(w->box(u("編號"))->isReadOnly());

  // Differs from the stored S00001 only in case and still counts as taken. The window stays in
  // Editing, so the code can be corrected and saved again.
  w->box(u("編號"))->setText(QStringLiteral("s00001"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號重複，請重新輸入！"));

  w->box(u("編號"))->setText(QStringLiteral("S00009"));
  prompter->queue(Answer::Ok);  // a name question, should one be asked
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(count(QStringLiteral("員工"), QStringLiteral("編號 = 'S00002'")), 0);
  EXPECT_EQ(count(QStringLiteral("員工"), QStringLiteral("編號 = 'S00009'")), 1);
  EXPECT_EQ(count(QStringLiteral("員工薪資"), QStringLiteral("編號 = 'S00002'")), 0);
  // The amount of 30000 was stored only under S00002, so finding it here shows that the item moved
  // with its employee and was not created anew with 0.
  EXPECT_EQ(count(QStringLiteral("員工薪資"), QStringLiteral("編號 = 'S00009' AND 金額 = 30000")), 1);
  EXPECT_TRUE(lockHolders(4, QStringLiteral("S00002")).isEmpty());
}

TEST_F(EmployeeWindowTest, PayRowsAreColouredByTheirSignAsStored) {
  // All three types have the default category 薪資, so the category cannot be what makes 代扣 a
  // deduction; the types differ in their codes, A for the earning and B for the two others.
  addPayType(QStringLiteral("A01"), QStringLiteral("加給"));
  addPayType(QStringLiteral("B01"), QStringLiteral("扣款"));
  addPayType(QStringLiteral("B02"), QStringLiteral("代扣"));
  master().execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名) VALUES ('S00001', '林一')"));
  // A deduction type stored with "+" is shown as an earning.
  master().execute(QStringLiteral("INSERT INTO 員工薪資 (編號, 薪資科目, 加扣, 金額) VALUES ('S00001', '扣款', '+', 5)"));
  // Only 扣款 is stored for this employee. 加給 and 代扣 are listed from the pay types and take the sign
  // of their type.
  frmStuf* w = open();
  const QColor cyan(223, 255, 255), pink(255, 206, 255);
  // Here "stored" is a grid row and hides the fixture's method of that name for the rest of the
  // test.
  const int earning = payRow(w, QStringLiteral("加給")), stored = payRow(w, QStringLiteral("扣款"));
  ASSERT_GT(earning, 0);
  ASSERT_GT(stored, 0);
  // The whole row is coloured, from the name to the last column, and not just the cell with the
  // sign.
  for (int c = frmStuf::PayName; c < frmStuf::PayCols; ++c) {
    EXPECT_EQ(w->fa->CellBackColor(earning, c), cyan) << c;
    EXPECT_EQ(w->fa->CellBackColor(stored, c), cyan) << c;
  }
  const int deduction = payRow(w, QStringLiteral("代扣"));
  ASSERT_GT(deduction, 0);
  for (int c = frmStuf::PayName; c < frmStuf::PayCols; ++c) EXPECT_EQ(w->fa->CellBackColor(deduction, c), pink) << c;
}

TEST_F(EmployeeWindowTest, AFailedPayItemWriteStoresNothingAndKeepsTheWindowWithItsData) {
  addPayType(QStringLiteral("A01"), QStringLiteral("本薪"));
  addPayType(QStringLiteral("B01"), QStringLiteral("健保費"));
  addEmployee(QStringLiteral("S00001"), QStringLiteral("林一"));
  master().execute(QStringLiteral("INSERT INTO 員工薪資 VALUES ('S00001', '本薪', '薪資', 0, '+', 30000)"));
  frmStuf* w = open();

  // Adding: the employee row is not left behind without its pay items.
  typeNewEmployee(w, QStringLiteral("陳大文"));
  w->fa->setTextMatrix(1, frmStuf::PayAmount, QStringLiteral("28000"));
  // Only inserts into the pay items fail; the employee table still takes writes. The new employee
  // can be absent afterwards only because both belong to one transaction.
  failWritesTo(QStringLiteral("員工薪資"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u);
  // The employee save's own box: the number, a blank and the description, titled "錯誤".
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_FALSE(prompter->last().text.startsWith(QStringLiteral("執行錯誤")));
  EXPECT_EQ(count(QStringLiteral("員工")), 1);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->box(u("姓名"))->text(), QStringLiteral("陳大文"));
  // The amount typed in the grid survives the failure as the boxes do, so the next save needs no
  // typing.
  EXPECT_EQ(w->fa->TextMatrix(1, frmStuf::PayAmount), QStringLiteral("28000"));
  // Saved again once the file takes writes: stored once.
  stopFailing(QStringLiteral("員工薪資"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(count(QStringLiteral("員工")), 2);
  // One item for each of the two pay types: the failed attempt left no rows behind that would
  // double them. S00001 was already stored, so the new employee has the next code, S00002.
  EXPECT_EQ(count(QStringLiteral("員工薪資"), QStringLiteral("編號 = 'S00002'")), 2);
  w->RunToolbarKey(keys::Cancel);

  // Editing: a failure at the delete of the old items leaves the employee and its items as stored.
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Edit);
  w->box(u("姓名"))->setText(QStringLiteral("林一改"));
  w->fa->setTextMatrix(1, frmStuf::PayAmount, QStringLiteral("99999"));
  // Saving an edit deletes the old items before it writes the new ones, so a trigger on DELETE
  // stops it at that step. The changed name must then not be stored either.
  failWritesTo(QStringLiteral("員工薪資"), QStringLiteral("DELETE"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("姓名")).toString(), QStringLiteral("林一"));
  EXPECT_EQ(storedPayItems(QStringLiteral("S00001")), QStringList{QStringLiteral("本薪:薪資:0:+:30000")});
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(w->box(u("姓名"))->text(), QStringLiteral("林一改"));
  // The edit goes on after the failure, so its lock must stay; without it another workstation
  // could begin to change the same employee.
  EXPECT_EQ(lockHolders(4, QStringLiteral("S00001")), QStringList{QStringLiteral("PC-ONE")});
}

TEST_F(EmployeeWindowTest, DeletingAnEmployeeTakesItsPayItemsAndARenumberedOneKeepsThem) {
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("StufSet1"), QStringLiteral("0"));
  addPayType(QStringLiteral("A01"), QStringLiteral("本薪"));
  addEmployee(QStringLiteral("E1"), QStringLiteral("林一"));
  addEmployee(QStringLiteral("E2"), QStringLiteral("林二"));
  master().execute(QStringLiteral("INSERT INTO 員工薪資 VALUES ('E1', '本薪', '薪資', 0, '+', 100), ('E2', '本薪', '薪資', 0, '+', 200)"));
  frmStuf* w = open();
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("E2"));
  // Answers the question asked before the delete.
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(count(QStringLiteral("員工")), 1);
  EXPECT_EQ(count(QStringLiteral("員工薪資"), QStringLiteral("編號 = 'E2'")), 0);
  // With E2 gone, the window moves to the employee that is left.
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("E1"));

  // Typed codes: a code already stored is refused before anything is written.
  prompter->clear();
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(w->box(u("編號"))->text().isEmpty());
  // Refused as a duplicate of E1: case is ignored for a new record just as when a code is
  // corrected in an edit.
  w->box(u("編號"))->setText(QStringLiteral("e1"));
  w->box(u("姓名"))->setText(QStringLiteral("王三"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("編號重複，請重新輸入！")});
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(count(QStringLiteral("員工")), 1);
}

TEST_F(EmployeeWindowTest, ASecondEmployeeOfTheSameNameIsAskedAbout) {
  addEmployee(QStringLiteral("S00001"), QStringLiteral("林一"));
  frmStuf* w = open();
  w->RunToolbarKey(keys::New);
  w->box(u("姓名"))->setText(QStringLiteral("林一"));
  // Cancel at the name question stops the save but keeps the window in Adding with the record as
  // typed, so the same save can be repeated below and answered with Ok.
  prompter->queue(Answer::Cancel);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("您所輸入的姓名：林一和編號：S00001相同！\n確定使用此姓名？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("姓名重複"));
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  prompter->queue(Answer::Ok);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(count(QStringLiteral("員工"), QStringLiteral("姓名 = '林一'")), 2);
  // The employee's own row does not count: renamed, then saved again unchanged, nothing is asked.
  prompter->clear();
  w->RunToolbarKey(keys::Edit);
  w->box(u("姓名"))->setText(QStringLiteral("林二"));
  w->RunToolbarKey(keys::Save);
  // 林二 is now stored under this employee's own code. A check that did not leave out that row would
  // find it and ask about the name here.
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(count(QStringLiteral("員工"), QStringLiteral("姓名 = '林二'")), 1);
}

TEST_F(EmployeeWindowTest, PremiumsGoIntoTheirPayItemsAndOnlyWhenBothAreFound) {
  // The premiums are put into the rows with exactly these two names, so the types must exist
  // before the window lists them.
  addPayType(QStringLiteral("B01"), QStringLiteral("健保費"));
  addPayType(QStringLiteral("B02"), QStringLiteral("勞保費"));
  other().execute(QStringLiteral("INSERT INTO 健保對照表 (等級, 月投保金額, 本人負擔) VALUES (1, 25250, 392)"));
  other().execute(QStringLiteral("INSERT INTO 勞保對照表 (等級, 月投保金額, 本人負擔) VALUES ('1', 25250, 606)"));
  frmStuf* w = open();
  w->RunToolbarKey(keys::New);
  w->box(u("勞保金額"))->setText(QStringLiteral("25250"));
  w->box(u("健保金額"))->setText(QStringLiteral("25,250"));
  // The health premium is charged for the employee and each dependant: 392 x (1 + 2) = 1176. The
  // labour premium of 606 does not depend on them.
  w->box(u("眷口數"))->setText(QStringLiteral("2"));
  w->Command1->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->fa->TextMatrix(payRow(w, QStringLiteral("健保費")), frmStuf::PayAmount), QStringLiteral("1176"));
  EXPECT_EQ(w->fa->TextMatrix(payRow(w, QStringLiteral("勞保費")), frmStuf::PayAmount), QStringLiteral("606"));

  // The table has a row for 25250 only. An amount without a row of its own is reported as not
  // found and is not taken down to the nearest lower one.
  w->box(u("健保金額"))->setText(QStringLiteral("30000"));
  w->box(u("眷口數"))->setText(QStringLiteral("0"));
  w->Command1->click();
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("查無本員工健保投保金額！")});
  EXPECT_EQ(w->fa->TextMatrix(payRow(w, QStringLiteral("勞保費")), frmStuf::PayAmount), QStringLiteral("606"));
  w->box(u("健保金額"))->setText(QStringLiteral("25250"));
  // With -1 dependants the factor would be 1 - 1 = 0. This gets the same answer as a missing
  // amount, and the 1176 from the first calculation stays in the grid.
  w->box(u("眷口數"))->setText(QStringLiteral("-1"));
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("查無本員工健保投保金額！"));
  EXPECT_EQ(w->fa->TextMatrix(payRow(w, QStringLiteral("健保費")), frmStuf::PayAmount), QStringLiteral("1176"));
}

// Premiums found for an employee whose pay items hold neither 健保費 nor 勞保費: said, not silently dropped.
TEST_F(EmployeeWindowTest, PremiumsWithoutTheirPayItemsAreNamed) {
  other().execute(QStringLiteral("INSERT INTO 健保對照表 (等級, 月投保金額, 本人負擔) VALUES (1, 25250, 392)"));
  other().execute(QStringLiteral("INSERT INTO 勞保對照表 (等級, 月投保金額, 本人負擔) VALUES ('1', 25250, 606)"));
  frmStuf* w = open();
  // No pay type was stored, so the grid has no row for either premium. Both amounts are found in
  // their tables, which leaves the missing rows as the only thing to report.
  w->RunToolbarKey(keys::New);
  w->box(u("勞保金額"))->setText(QStringLiteral("25250"));
  w->box(u("健保金額"))->setText(QStringLiteral("25250"));
  w->Command1->click();
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("薪資項目中無「健保費」、「勞保費」，保費未填入！\n請先於薪資科目建立這兩個項目。")});
  EXPECT_EQ(prompter->last().title, QStringLiteral("計算勞健保費"));
}

TEST_F(EmployeeWindowTest, APhotoIsCopiedIntoThePictureFolderAndStoredByItsName) {
  // The photo starts outside the picture folder, so a file found in that folder later can only be
  // the copy.
  QDir().mkpath(tempPath(QStringLiteral("home")));
  const QString chosen = tempPath(QStringLiteral("home/me.png"));
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(chosen));
  frmStuf* w = open();
  typeNewEmployee(w, QStringLiteral("陳大文"));
  w->takePhoto(chosen);
  EXPECT_EQ(w->box(u("圖檔"))->text(), QStringLiteral("me.png"));
  EXPECT_TRUE(QFile::exists(session.gPicDir + QStringLiteral("me.png")));
  // The window shows the copy and not the chosen file, so the photo does not depend on the
  // original staying where it was.
  EXPECT_EQ(w->shownPhoto(), session.gPicDir + QStringLiteral("me.png"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(stored(QStringLiteral("S00001"), QStringLiteral("圖檔")).toString(), QStringLiteral("me.png"));

  // A name taken in the folder is replaced only when the user agrees.
  w->RunToolbarKey(keys::Edit);
  // Same file name, other colour: one pixel of the file in the picture folder now tells whether it
  // was replaced. Red means the old copy was kept, blue that the new one was written.
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(chosen));
  prompter->queue(Answer::No);
  w->takePhoto(chosen);
  EXPECT_EQ(QImage(session.gPicDir + QStringLiteral("me.png")).pixelColor(0, 0), QColor(Qt::red));
  prompter->queue(Answer::Yes);
  w->takePhoto(chosen);
  EXPECT_EQ(QImage(session.gPicDir + QStringLiteral("me.png")).pixelColor(0, 0), QColor(Qt::blue));
  w->RunToolbarKey(keys::Cancel);

  // A stored full path of old data is read by its name inside the picture folder; a missing file shows nothing.
  master().execute(QStringLiteral("UPDATE 員工 SET 圖檔 = 'C:\\舊資料\\me.png'"));
  // A new window is opened because the first one has already loaded its record. From C:\舊資料\me.png
  // only me.png is used, looked up in gPicDir.
  frmStuf* again = open();
  EXPECT_EQ(again->shownPhoto(), session.gPicDir + QStringLiteral("me.png"));
  master().execute(QStringLiteral("UPDATE 員工 SET 圖檔 = 'gone.png'"));
  frmStuf* third = open();
  // For a file that is not there the path is empty, not the path where it was expected.
  EXPECT_TRUE(third->shownPhoto().isEmpty());
}

}  // namespace
}  // namespace ganu::staff
