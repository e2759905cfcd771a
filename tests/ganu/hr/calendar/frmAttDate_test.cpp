// The calendar windows: the company calendar built around today and turned by two weeks, a day adjusted through the
// per-date dialog, the half-year calendar's pick, the parameters opened editable only with their right, all by
// keyboard; the per-date dialog's start from the parameters and its one row per date.
#include "ganu/hr/calendar/frmAttDate.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "ganu/core/Session.h"
#include "ganu/hr/attendance/frmAttHDaySet.h"
#include "ganu/hr/calendar/frmAttEdit.h"
#include "ganu/hr/calendar/frmAttpYear.h"
#include "tests/ganu/hr/attendance/WindowSupport.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::calendar::test {
namespace {

using ganu::test::Keyboard;

// Opens the windows on a fixed today and drives them through real focus and key events, so a
// window must be active before a key is pressed. Cell 0 is Monday 3 June, so a cell's index is its
// June day minus 3.
class CalendarWindowTest : public ganu::test::RecordTest {
 protected:
  CalendarWindowTest() { setToday(QDate(2024, 6, 6)); }  // a Thursday; June 2024 begins on a Saturday
  // The caller owns the window and deletes it. A failed activation is recorded, but the window is
  // still returned.
  frmAttDate* open() {
    auto* w = new frmAttDate;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // A button run by its letter clicks a moment later: waits until `done` holds (three seconds at most).
  static void waitUntil(const bool& done) {
    // The flag is taken by reference, so a change made by a dialog's handler during qWait ends the
    // loop early.
    for (int i = 0; i < 300 && !done; ++i) QTest::qWait(10);
    ASSERT_TRUE(done);
  }
  // Once a modal dialog has closed, the calendar must be active again before the next key, or the
  // key would miss it.
  static void backTo(QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  QStringList rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnPayroll, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
};

TEST_F(CalendarWindowTest, DaysAreAdjustedTurnedAndPickedByKeyboardAlone) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 特定假日 VALUES ('06/10', '端午節')"));
  session.gConnOther->execute(QStringLiteral("UPDATE Reg SET 數值 = '1' WHERE 名稱 = '週休設定'"));
  frmAttDate* w = open();
  // 1 January 2024 is a Monday, so week 1 starts that day; 3 June lies 154 days later, 154 / 7 =
  // 22 full weeks, hence week 23.
  EXPECT_EQ(w->Label1->text(), QStringLiteral("民國 113 年(2024)  6月  第 23 週"));
  EXPECT_EQ(w->DayNum[0]->text(), QStringLiteral("3"));
  EXPECT_EQ(w->FSDayTxt[7]->text(), QStringLiteral("端午節"));
  EXPECT_TRUE(w->Lab[3]->autoFillBackground());   // today
  EXPECT_EQ(w->DayNum[5]->palette().color(QPalette::WindowText), QColor(255, 0, 0));  // 8 June, second Saturday
  EXPECT_EQ(w->DayNum[12]->palette().color(QPalette::WindowText), QColor(0, 0, 255));  // 15 June
  EXPECT_EQ(ganu::test::focused(), w->Lab[3]);

  // Friday 7 June: a shutdown with a note.
  Keyboard::press(Qt::Key_Down);
  // The handler is registered before Enter opens the dialog, because the dialog is modal and has
  // to be worked from inside.
  hr::test::onModal<frmAttEdit>([](frmAttEdit* d) {
    EXPECT_EQ(d->Lab->text(), QStringLiteral("新增上班時間"));
    // The title carries the ROC year: 2024 - 1911 = 113.
    EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("113/06/07工作時間調整 [")));
    d->Check2->setFocus();
    Keyboard::press(Qt::Key_Space);
    Keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(ganu::test::focused(), d->Text1);
    Keyboard::type(QStringLiteral("inventory"));
    Keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(ganu::test::focused(), d->Cmd_Ok);
    Keyboard::press(Qt::Key_Space);
  });
  Keyboard::enter();
  backTo(w);
  // The shutdown flag is stored as -1, and the date with a midnight time.
  EXPECT_EQ(rows("SELECT 日期, 停工, 備註 FROM 出勤設定"), QStringList{QStringLiteral("2024-06-07 00:00:00 -1 inventory")});
  EXPECT_EQ(w->FSDayTxt[4]->text(), QStringLiteral(" 停工"));
  EXPECT_EQ(w->Lab2[4]->text(), QStringLiteral("inventory"));
  EXPECT_TRUE(w->Lab[3]->autoFillBackground());

  // Two weeks on, then the half-year calendar: Enter on view 2's day picks 20 July.
  Keyboard::press(Qt::Key_PageDown);
  // Moving the focus to 7 June and editing it left the anchor on the 6th, so 14 days on is the
  // 20th.
  EXPECT_EQ(w->anchorDate(), QDate(2024, 6, 20));
  EXPECT_EQ(w->DTPicker1->date(), QDate(2024, 6, 20));
  bool picked = false;
  hr::test::onModal<frmAttpYear>([&picked](frmAttpYear* d) {
    EXPECT_EQ(d->MonthView1[0]->selectedDate(), QDate(2024, 4, 20));
    EXPECT_EQ(d->MonthView1[5]->selectedDate(), QDate(2024, 9, 20));
    d->MonthView1[3]->setFocus();
    // Index 2 shows the anchor's own month, June, so index 3 is July with the same day, the 20th.
    Keyboard::enter();
    picked = true;

  });
  Keyboard::press(Qt::Key_Y, Qt::AltModifier);
  waitUntil(picked);
  backTo(w);
  EXPECT_EQ(w->anchorDate(), QDate(2024, 7, 20));
  // The pick moves only the anchor; the picker keeps 20 June, which the return from the parameters
  // relies on below.
  EXPECT_EQ(w->DTPicker1->date(), QDate(2024, 6, 20));

  // The parameters, editable with the right to function 108; closing them brings the picker's date back.
  bool closed = false;
  hr::test::onModal<attendance::frmAttHDaySet>([&closed](attendance::frmAttHDaySet* d) {
    EXPECT_TRUE(d->isEditable());
    Keyboard::press(Qt::Key_Escape);
    closed = true;
  });
  Keyboard::press(Qt::Key_S, Qt::AltModifier);
  waitUntil(closed);
  // The flag is set while the handler is still running, so the event loop gets a little longer to
  // finish closing the dialog.
  QTest::qWait(20);
  backTo(w);
  EXPECT_EQ(w->anchorDate(), QDate(2024, 6, 20));
  w->close();
  EXPECT_FALSE(w->isVisible());
  delete w;
}

TEST_F(CalendarWindowTest, ParametersOpenedFromTheCalendarOnlyShowWithoutTheirRight) {
  setRights(QStringLiteral("P00001"), 108, QStringLiteral("0000000"));
  frmAttDate* w = open();
  hr::test::onModal<attendance::frmAttHDaySet>([](attendance::frmAttHDaySet* d) {
    EXPECT_FALSE(d->isEditable());
    EXPECT_FALSE(d->Cmd_Ok->isEnabled());
    // Cancel ends the modal dialog; until then the click that opened it does not return.
    d->Cmd_Cancel->click();
  });
  w->Command2->click();
  delete w;
}

TEST_F(CalendarWindowTest, ThePerDateDialogStartsFromTheParametersAndKeepsOneRowPerDate) {
  // One digit per period: the first two are in use, the last two are not.
  session.gConnOther->execute(QStringLiteral("UPDATE Reg SET 數值 = '1100' WHERE 名稱 = '工作時數'"));
  // The underscore in LIKE needs one more character, so the 工作時數 row itself stays and only the
  // longer names go, leaving the times to their defaults.
  session.gConnOther->execute(QStringLiteral("DELETE FROM Reg WHERE 名稱 LIKE '工作時數_%'"));
  {
    frmAttEdit d;
    d.setEditDate(QDate(2024, 1, 1));
    EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("113/01/01工作時間調整")));
    // 0 means the date has no row yet; after the save the second dialog finds one and reports 1.
    EXPECT_EQ(d.editMode(), 0);
    EXPECT_TRUE(d.Check1[0]->isChecked() && d.Check1[1]->isChecked());
    EXPECT_FALSE(d.Check1[2]->isChecked() || d.Check1[3]->isChecked());
    EXPECT_FALSE(d.DTPicker1[3]->isEnabled());
    EXPECT_EQ(d.DTPicker2[1]->time(), QTime(1, 0));
    EXPECT_EQ(d.DTPicker1[3]->time(), QTime(23, 30));
    EXPECT_TRUE(d.save());
  }
  // Leaves period 2 with a start but no end.
  session.gConnPayroll->execute(QStringLiteral("UPDATE 出勤設定 SET 下班2 = NULL"));
  {
    frmAttEdit d;
    d.setEditDate(QDate(2024, 1, 1));
    EXPECT_EQ(d.editMode(), 1);
    EXPECT_EQ(d.Lab->text(), QStringLiteral("編輯上班時間"));
    EXPECT_TRUE(d.Check1[0]->isChecked());
    EXPECT_FALSE(d.Check1[1]->isChecked());  // only one of its times
    EXPECT_EQ(d.DTPicker1[1]->time(), QTime(13, 0));
    d.Text1->setPlainText(QStringLiteral("一\n二"));
    EXPECT_TRUE(d.save());
  }
  // Saving the unticked period 2 also clears its start, although its picker still showed 13:00.
  // The single expected text proves the second save replaced the row.
  EXPECT_EQ(rows("SELECT 上班1, 下班1, IFNULL(上班2, 'null'), 停工, 備註 FROM 出勤設定"),
            QStringList{QStringLiteral("08:00:00 17:00:00 null 0 一\n二")});
}

TEST_F(CalendarWindowTest, TurningOneMonthViewLinesUpTheOthers) {
  frmAttpYear d;
  d.setYmrDate(QDate(2024, 1, 15));
  EXPECT_EQ(d.MonthView1[0]->monthShown(), 11);
  EXPECT_EQ(d.MonthView1[0]->yearShown(), 2023);
  // View 0 goes from November to December and the others follow: view 2 to February, view 5 to
  // May.
  d.MonthView1[0]->showNextMonth();
  EXPECT_EQ(d.MonthView1[2]->selectedDate(), QDate(2024, 2, 15));
  EXPECT_EQ(d.MonthView1[5]->monthShown(), 5);
  d.MonthView1[5]->showPreviousMonth();
  EXPECT_EQ(d.MonthView1[0]->selectedDate(), QDate(2023, 11, 15));
  // Turning months is not a pick, so the flag stays 0 until a day is clicked.
  EXPECT_EQ(d.ynd(), 0);
  d.MonthView1[4]->setSelectedDate(QDate(2024, 3, 3));
  // setSelectedDate does not emit clicked, so the test emits it as a user's click would.
  Q_EMIT d.MonthView1[4]->clicked(QDate(2024, 3, 3));
  EXPECT_EQ(d.ynd(), 1);
  EXPECT_EQ(d.ymrDate(), QDate(2024, 3, 3));
}

}  // namespace
}  // namespace ganu::calendar::test
