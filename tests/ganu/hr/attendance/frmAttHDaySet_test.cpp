// The working-time parameters window: shows every key with its default, saves holidays and keys in one run and
// stays open on a failure, adds and removes holidays by keyboard, opens on the page last asked for, and edits only
// with the right to function 108.
#include "ganu/hr/attendance/frmAttHDaySet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "ganu/core/Session.h"
#include "ganu/core/WorkParameters.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::attendance::test {
namespace {

using ganu::test::Keyboard;

// Holidays (特定假日) and keys (Reg) live in the same database, gConnOther, so one helper reads both.
class WorkParametersWindowTest : public ganu::test::RecordTest {
 protected:
  QStringList rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnOther, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
};

TEST_F(WorkParametersWindowTest, ShowsStoredValuesAndDefaultsAndSavesAllOrNothing) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 特定假日 VALUES ('10/10', '國慶日')"));
  session.gConnOther->execute(QStringLiteral("UPDATE Reg SET 數值 = '1010' WHERE 名稱 = '工作時數'"));
  session.gConnOther->execute(QStringLiteral("UPDATE Reg SET 數值 = '3' WHERE 名稱 = '週休設定'"));
  // A deleted row, unlike an empty value, makes the window fall back on the key's default: the
  // 7:30 expected below.
  session.gConnOther->execute(QStringLiteral("DELETE FROM Reg WHERE 名稱 = '工作時數42'"));
  frmAttHDaySet w;
  EXPECT_TRUE(w.Option1[3]->isChecked());
  // The stored text 1010 holds one character for each check box, so boxes 0 and 2 are ticked.
  EXPECT_TRUE(w.Check1[0]->isChecked());
  EXPECT_FALSE(w.Check1[1]->isChecked());
  EXPECT_TRUE(w.Check1[2]->isChecked());
  EXPECT_EQ(w.DTPicker2[3]->time(), QTime(7, 30));
  EXPECT_EQ(w.Txt_Sa[3]->text(), QStringLiteral("4.55"));
  // The heading counts as a row: one holiday gives 2.
  EXPECT_EQ(w.fa->Rows(), 2);
  EXPECT_FALSE(w.Op3[0]->isChecked() || w.Op3[1]->isChecked());

  w.Option1[0]->setChecked(true);
  w.Txt_Sa2[4]->setText(QStringLiteral("25"));
  // An emptied amount box is saved as 0, not as empty text; the last read of 伙食費 checks this.
  w.Txt_Sa[21]->clear();
  w.fa->AddItem(QStringLiteral("01/01\t元旦"));
  // The trigger fires on the update of a single key, so the save fails part of the way and has to
  // take back what it already wrote.
  session.gConnOther->execute(QStringLiteral("CREATE TRIGGER fail_key BEFORE UPDATE ON Reg WHEN NEW.名稱 = '伙食費' "
                                             "BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  w.show();
  w.Cmd_Ok->click();
  // The window stays open with its edits and the error; nothing is saved, not even the holidays.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(rows("SELECT 日期 FROM 特定假日"), QStringList{QStringLiteral("10/10")});
  // Still 3 although the window shows option 0.
  EXPECT_EQ(readWorkParameter(QStringLiteral("週休設定")), QStringLiteral("3"));

  session.gConnOther->execute(QStringLiteral("DROP TRIGGER fail_key"));
  // The second click saves the edits kept in the window; nothing is entered again.
  w.Cmd_Ok->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // The query has no ORDER BY: the expected order is that of the grid, the loaded 10/10 first and
  // the appended 01/01 after it.
  EXPECT_EQ(rows("SELECT 日期, 名稱 FROM 特定假日"), (QStringList{QStringLiteral("10/10 國慶日"), QStringLiteral("01/01 元旦")}));
  EXPECT_EQ(readWorkParameter(QStringLiteral("週休設定")), QStringLiteral("0"));
  EXPECT_EQ(readWorkParameter(QStringLiteral("早退分鐘")), QStringLiteral("25"));
  EXPECT_EQ(readWorkParameter(QStringLiteral("伙食費")), QStringLiteral("0"));
  EXPECT_EQ(readWorkParameter(QStringLiteral("工作時數")), QStringLiteral("1010"));
  // Saving updates existing rows only, so a default that was merely shown does not create its row.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM Reg WHERE 名稱 = '工作時數42'"), QStringList{QStringLiteral("0")});
}

TEST_F(WorkParametersWindowTest, HolidaysAreAddedAndRemovedByKeyboard) {
  // The start page is static and outlives the window. It must be set before the window is built
  // and put back at the end, or later windows would open on page 1.
  frmAttHDaySet::setStartPage(1);
  frmAttHDaySet w;
  w.show();
  w.activateWindow();
  // Keys go to the widget with the focus, so typing has to wait until the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.SSTab1->currentIndex(), 1);
  w.DTPicker9->setFocus();
  // 02/29: month, then day.
  Keyboard::type(QStringLiteral("0229"));
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(ganu::test::focused(), w.Combo1);
  Keyboard::type(QStringLiteral("閏日"));
  Keyboard::enter();
  ASSERT_EQ(w.fa->Rows(), 2);
  EXPECT_EQ(w.fa->TextMatrix(1, 0), QStringLiteral("02/29"));
  // The message quotes the name already stored for 02/29, and the row count of 2 further down
  // shows that no second row was added.
  Keyboard::enter();  // the same date again
  EXPECT_EQ(prompter->last().text, QStringLiteral("日期：02/29已設定假日為閏日"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("假日重複"));
  // Row 0 is the heading, so the first holiday is row 1.
  w.fa->setRow(1);
  prompter->queue(platform::Answer::Cancel);
  w.Command2->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定移除02/29的假日？"));
  EXPECT_EQ(w.fa->Rows(), 2);
  // No answer is queued this time, and the row goes: the test prompter's own answer lets the
  // removal pass.
  w.Command2->click();
  EXPECT_EQ(w.fa->Rows(), 1);
  w.Command2->click();  // nothing left: nothing asked
  // One box for the duplicate date and two removal questions.
  EXPECT_EQ(prompter->shown.size(), 3u);
  Keyboard::press(Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  frmAttHDaySet::setStartPage(0);
}

TEST_F(WorkParametersWindowTest, OpenedFromAnotherFunctionEditsOnlyWithTheRightToItsOwn) {
  EXPECT_TRUE(mayEditWorkParameters());
  // Takes every right to function 108 from the user; the same call that returned true above now
  // returns false, without showing a message.
  setRights(QStringLiteral("P00001"), 108, QStringLiteral("0000000"));
  EXPECT_FALSE(mayEditWorkParameters());
  EXPECT_TRUE(prompter->shown.empty());
  frmAttHDaySet w;
  // The caller hands the result of the rights check to the window through setEditable.
  w.setEditable(false);
  EXPECT_FALSE(w.Cmd_Ok->isEnabled());
  EXPECT_FALSE(w.Command1->isEnabled());
  EXPECT_FALSE(w.Txt_Sa[0]->isEnabled());
  // save refuses by itself, so a direct call cannot get past the disabled button.
  EXPECT_FALSE(w.save());
  EXPECT_TRUE(w.Cmd_Cancel->isEnabled());
}

}  // namespace
}  // namespace ganu::attendance::test
