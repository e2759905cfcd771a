// The department editor and its picker instance: a save is all rows or none, the window keeps what was typed.
#include "ganu/master/staff/frmPark.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/master/staff/Departments.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/master/staff/StaffFixture.h"

namespace ganu::staff {
namespace {

// Stores D1 and D2 before a window opens, so an editor with full rights shows them in rows 1 and
// 2, under the headings, and has its entry row at 3. The row numbers in the tests rest on that.
class DepartmentTest : public test::StaffTest {
 protected:
  DepartmentTest() {
    addDepartment(QStringLiteral("D1"), QStringLiteral("業務部"));
    addDepartment(QStringLiteral("D2"), QStringLiteral("生產部"));
  }
  frmPark* openEditor() {
    auto* w = new frmPark(0);
    w->show();
    return w;
  }
  // Reads the table through loadDepartments() and not from the window, so comparing two results
  // shows whether a save changed the number, name or order of any row.
  QStringList stored() const {
    QStringList rows;
    for (const Department& d : loadDepartments()) rows << d.number + QLatin1Char(':') + d.name;
    return rows;
  }
  // Setting the cell alone is not an edit: cellEdited() passes the change to the window, as after
  // typing. The tests that look for cut texts or a new entry row go through here.
  static void type(frmPark* w, int row, int col, const QString& text) {
    w->fa->setTextMatrix(row, col, text);
    w->cellEdited(row, col);
  }
};

TEST_F(DepartmentTest, AFailureAtAnyRowLeavesTheStoredRowsAndKeepsTheWindowWithItsRows) {
  frmPark* w = openEditor();
  ASSERT_TRUE(w->holdsLock());
  ASSERT_EQ(w->fa->Rows(), 4);  // headings, two departments, the entry row
  type(w, 2, deptcol::kName, QStringLiteral("製造部"));
  type(w, 3, deptcol::kNumber, QStringLiteral("D3"));
  type(w, 3, deptcol::kName, QStringLiteral("品管部"));
  ASSERT_EQ(w->fa->Rows(), 5);  // a new entry row

  const QStringList before = stored();
  // The later the failing row, the more has already been written: at D3 the delete and the inserts
  // of D1 and D2 have passed and must all be undone.
  struct Case {
    const char* when;     // the trigger's event
    const char* failing;  // the row whose write fails ("" for the delete)
  } cases[] = {{"DELETE", ""}, {"INSERT", "D1"}, {"INSERT", "D2"}, {"INSERT", "D3"}};
  for (const Case& c : cases) {
    prompter->clear();
    // For {"INSERT", "D2"} this reads BEFORE INSERT ON 部門 WHEN NEW.編號 = 'D2'. RAISE(ABORT) undoes
    // just the failing statement, so the earlier ones disappear only if the save rolls back its
    // whole transaction.
    master().execute(QStringLiteral("CREATE TRIGGER fail_row BEFORE %1 ON 部門 %2 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END")
                         .arg(QString::fromLatin1(c.when),
                              *c.failing ? QStringLiteral("WHEN NEW.編號 = '%1'").arg(QString::fromLatin1(c.failing))
                                         : QString()));
    w->Cmd_SaveExit->click();
    EXPECT_EQ(stored(), before) << c.when << c.failing;
    EXPECT_TRUE(w->isVisible()) << c.failing;
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
    EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("編號：") + QString::fromLatin1(c.failing) + QLatin1Char('\n')))
        << prompter->last().text.toStdString();
    // D1, D2 and D3; the grid's fifth row, the empty entry row, is not counted.
    EXPECT_EQ(w->rowsOnScreen().size(), 3u);
    EXPECT_EQ(w->fa->TextMatrix(2, deptcol::kName), QStringLiteral("製造部"));
    // The next round creates a trigger of the same name, and the save after the loop needs the
    // table writable again.
    master().execute(QStringLiteral("DROP TRIGGER fail_row"));
  }
  EXPECT_EQ(logRows(), QStringList());

  prompter->clear();
  // Nothing is typed again: the rows kept through four failures are the ones stored now.
  w->Cmd_Save->click();
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("儲存完成!")});
  EXPECT_EQ(stored(), (QStringList{QStringLiteral("D1:業務部"), QStringLiteral("D2:製造部"), QStringLiteral("D3:品管部")}));
}

TEST_F(DepartmentTest, TabAfterANumberGoesToItsNameAndANumberTakenTwiceIsToldInTheHousesWords) {
  frmPark* w = openEditor();
  w->activateWindow();
  w->fa->setFocus();
  w->fa->select(3, deptcol::kNumber);
  ASSERT_TRUE(w->fa->EditCell());
  auto* editor = w->fa->findChild<QLineEdit*>();
  ASSERT_TRUE(editor);
  editor->setText(QStringLiteral("d1"));
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(w->fa->TextMatrix(3, deptcol::kNumber), QStringLiteral("d1"));
  EXPECT_EQ(w->fa->Row(), 3);
  EXPECT_EQ(w->fa->Col(), 2);
  // The name is filled in so that the save is stopped by the number and not by a missing name.
  type(w, 3, deptcol::kName, QStringLiteral("重複部"));

  const QStringList before = stored();
  w->Cmd_Save->click();
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  // "d1" collides with the stored "D1", so case does not make a number different; the message
  // repeats it as typed.
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號：d1\n-2147467259 編號重複，請重新輸入!"));
}

TEST_F(DepartmentTest, TypedTextsAreCutAndANumberWithoutANameStopsTheSave) {
  frmPark* w = openEditor();
  // Each limit is passed by one character: 11 are cut to 10, 17 to 16 and 9 to 8. The note is 5 x
  // 30 = 150 characters and stays whole.
  type(w, 3, deptcol::kNumber, QStringLiteral("12345678901"));
  type(w, 3, deptcol::kName, QStringLiteral("一二三四五六七八九十一二三四五六七"));
  type(w, 3, deptcol::kWarehouse, QStringLiteral("123456789"));
  type(w, 3, deptcol::kNote, QStringLiteral("很長的備註").repeated(30));
  EXPECT_EQ(w->fa->TextMatrix(3, deptcol::kNumber), QStringLiteral("1234567890"));
  EXPECT_EQ(w->fa->TextMatrix(3, deptcol::kName).size(), 16);
  EXPECT_EQ(w->fa->TextMatrix(3, deptcol::kWarehouse), QStringLiteral("12345678"));
  EXPECT_EQ(w->fa->TextMatrix(3, deptcol::kNote).size(), 150);
  type(w, 4, deptcol::kName, QStringLiteral("沒有編號的部門"));  // dropped at save without a word
  type(w, 5, deptcol::kNumber, QStringLiteral("D9"));             // a number without a name

  w->Cmd_Save->click();
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("編號：D9，部門名稱位輸入，請先輸入後再存檔！")});
  // The selection lands on the missing name. The complete row 3 is not stored either, so the count
  // stays at two.
  EXPECT_EQ(w->fa->Row(), 5);
  EXPECT_EQ(w->fa->Col(), 2);
  EXPECT_EQ(stored().size(), 2);

  type(w, 5, deptcol::kName, QStringLiteral("研發部"));
  prompter->clear();
  w->Cmd_Save->click();
  // D1, D2, 1234567890 and D9; row 4 has no number and is left out. The long note is found at
  // index 2, so the rows come back in grid order, not sorted by number.
  EXPECT_EQ(stored().size(), 4);
  EXPECT_EQ(loadDepartments().at(2).note.size(), 150);  // a long note is kept whole
}

TEST_F(DepartmentTest, AnotherComputersLockLeavesTheEditorReadOnlyAndThePickerWorksBesideIt) {
  other().execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (5, 'PC-TWO', 'A')"));
  frmPark* w = openEditor();
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("編號：A 正被 PC-TWO 使用中，請稍後！")});
  EXPECT_FALSE(w->holdsLock());
  EXPECT_FALSE(w->Cmd_Save->isEnabled());
  EXPECT_FALSE(w->Cmd_SaveExit->isEnabled());
  // Called directly, past the disabled buttons: save() itself refuses without the lock.
  EXPECT_FALSE(w->save());
  w->close();
  EXPECT_EQ(lockHolders(5, QStringLiteral("A")), QStringList{QStringLiteral("PC-TWO")});

  // The picker is an instance of its own: the editor open beside it is not disturbed.
  other().execute(QStringLiteral("DELETE FROM LgFun"));
  frmPark* editor = openEditor();
  frmPark picker(1);
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("部門選取D1 業務部"));
  // The picker is never shown, so isVisible() would be false for any child; isVisibleTo() tells
  // whether the button itself is hidden.
  EXPECT_FALSE(picker.Cmd_Save->isVisibleTo(&picker));
  picker.fa->select(2, deptcol::kNumber);
  picker.pick();
  EXPECT_EQ(picker.SelPkNum, QStringLiteral("D2"));
  EXPECT_EQ(picker.SelPkName, QStringLiteral("生產部"));
  // A fresh picker, because the first one still holds D2 from its own pick.
  frmPark blank(1);
  blank.fa->select(3, deptcol::kNumber);  // the blank last row picks nothing
  blank.pick();
  EXPECT_TRUE(blank.SelPkName.isEmpty());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->holdsLock());
  // One holder only: neither picker took or released the editor's lock.
  EXPECT_EQ(lockHolders(5, QStringLiteral("A")), QStringList{QStringLiteral("PC-ONE")});
  editor->close();
  EXPECT_TRUE(lockHolders(5, QStringLiteral("A")).isEmpty());
}

TEST_F(DepartmentTest, TheListPrintsTheGridAsItStandsAndTheRightsShapeTheEditor) {
  frmPark* w = openEditor();
  type(w, 1, deptcol::kName, QStringLiteral("業務一部"));  // not saved
  // The renamed department exists only in the grid, so finding it in the PDF shows that the print
  // does not read the table.
  const QString text = printToPdf(3, [w] { w->Cmd_Pr->click(); });
  for (const char* field : {"部門基本資料報表", "部門編號", "部門名稱", "對應倉庫", "D1", "業務一部", "D2", "生產部"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field << " missing from " << text.toStdString();
  w->close();

  // Edit and print rights without the add right: no entry row, F8 adds nothing; no delete right: Delete says so.
  setRights(QStringLiteral("P00001"), 5, QStringLiteral("1010010"));
  frmPark* limited = openEditor();
  // Headings and two departments. The rights are set before this window opens, and they decide
  // whether it gets an entry row.
  EXPECT_EQ(limited->fa->Rows(), 3);
  limited->fa->select(1, deptcol::kNumber);
  limited->gridKey(Qt::Key_F8);
  EXPECT_EQ(limited->fa->Rows(), 3);
  limited->gridKey(Qt::Key_Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("無刪除權限！"));
  EXPECT_EQ(limited->fa->Rows(), 3);
  EXPECT_TRUE(limited->Cmd_Save->isEnabled());
  EXPECT_TRUE(limited->Cmd_Pr->isEnabled());
}

}  // namespace
}  // namespace ganu::staff
