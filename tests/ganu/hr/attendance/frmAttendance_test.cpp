// The attendance window: sheets made by the creation dialog and edited at once under their lock, times typed as
// four digits, totals with the minutes carried, a failed save that stays in edit, delete taking the days and the
// lock, find by employee, all by keyboard.
#include "ganu/hr/attendance/frmAttendance.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/EditLocks.h"
#include "ganu/core/Session.h"
#include "ganu/hr/attendance/frmAttendanceNew.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/hr/attendance/WindowSupport.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::attendance::test {
namespace {

namespace keys = records::keys;
using ganu::test::Keyboard;
using platform::Answer;

class AttendanceWindowTest : public ganu::test::RecordTest {
 protected:
  AttendanceWindowTest() {
    setToday(QDate(2024, 5, 20));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名) VALUES ('S00001', '王小明'), ('S00002', '李大華')"));
  }
  frmAttendance* open() {
    auto* w = new frmAttendance;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  QStringList rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnPayroll, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
};

TEST_F(AttendanceWindowTest, ASheetIsCreatedTypedAndSavedByKeyboardAlone) {
  frmAttendance* w = open();
  hr::test::onModal<frmAttendanceNew>([](frmAttendanceNew* d) {
    // Year and month as offered (113, 5); the single employee by code.
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("113"));
    EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("5"));
    d->Op1[0]->setFocus();
    QTest::keyClick(d->Op1[0], Qt::Key_Space);
    ASSERT_TRUE(d->Text1->isEnabled());
    QTest::keyClick(d->Op1[0], Qt::Key_Tab);
    Keyboard::type(QStringLiteral("S00001"));
    Keyboard::enter();
  });
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  // The dialog gone, the desktop gives the window back its activation.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(w->sheetNumber->text(), QStringLiteral("11305-S00001"));
  EXPECT_EQ(w->employeeName->text(), QStringLiteral("王小明"));
  EXPECT_EQ(w->lockedNumber(), QStringLiteral("11305-S00001"));
  EXPECT_EQ(w->fa->Rows(), 33);  // headings, 31 days, totals
  EXPECT_EQ(w->fa->TextMatrix(1, frmAttendance::ColWeekday), QStringLiteral("三"));
  EXPECT_EQ(w->fa->CellForeColor(5, frmAttendance::ColDay), QColor(255, 0, 0));  // Sunday 5 May

  // Day 1: clock-in 0830; the overtime of days 1 and 2 at 01:30 each.
  EXPECT_EQ(ganu::test::focused(), w->fa);
  Keyboard::type(QStringLiteral("0830"));
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(w->fa->TextMatrix(1, frmAttendance::ColIn1), QStringLiteral("08:30"));
  while (w->fa->Col() < frmAttendance::ColOvertime) Keyboard::press(Qt::Key_Tab);
  Keyboard::type(QStringLiteral("0130"));
  Keyboard::press(Qt::Key_Down);
  EXPECT_EQ(w->fa->Row(), 2);
  Keyboard::type(QStringLiteral("01:30"));
  Keyboard::enter();
  EXPECT_EQ(w->fa->TextMatrix(32, frmAttendance::ColOvertime), QStringLiteral("3:00"));
  // A time of other than four digits is refused.
  Keyboard::press(Qt::Key_Down);
  Keyboard::type(QStringLiteral("83"));
  Keyboard::enter();
  EXPECT_EQ(w->fa->TextMatrix(3, frmAttendance::ColOvertime), QString());

  Keyboard::press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(rows("SELECT 日, 上班1, 加班 FROM 出勤明細 WHERE 日 <= 3 ORDER BY 日"),
            (QStringList{QStringLiteral("1 0830 0130"), QStringLiteral("2  0130"), QStringLiteral("3  ")}));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM 出勤明細"), QStringList{QStringLiteral("31")});
  EXPECT_TRUE(lockHolders(kAttendanceItem, QStringLiteral("11305-S00001")).isEmpty());
  // 修改 of the saved sheet takes the keyboard back to the days, on the first day's clock-in, from wherever it was
  // (the name box browsing locks).
  w->employeeName->setFocus();
  ASSERT_EQ(ganu::test::focused(), w->employeeName);
  Keyboard::press(Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(ganu::test::focused(), w->fa);
  EXPECT_EQ(w->fa->Row(), 1);
  EXPECT_EQ(w->fa->Col(), frmAttendance::ColIn1);
  Keyboard::press(Qt::Key_C, Qt::AltModifier);
  delete w;
}

TEST_F(AttendanceWindowTest, EveryEmployeeChoiceMakesTheMonthsSheetsAndCancelMakesNone) {
  frmAttendance* w = open();
  hr::test::onModal<frmAttendanceNew>([](frmAttendanceNew* d) { d->Cmd_Cancel->click(); });
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM 出勤"), QStringList{QStringLiteral("0")});

  hr::test::onModal<frmAttendanceNew>([](frmAttendanceNew* d) {
    d->Combo2->setCurrentIndex(1);  // February 113, a leap month
    d->Cmd_Ok->click();
    EXPECT_EQ(d->useType(), QStringLiteral("@全體員工"));
  });
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(rows("SELECT 編號, 姓名, (SELECT COUNT(*) FROM 出勤明細 d WHERE d.編號 = 出勤.編號) FROM 出勤 ORDER BY 編號"),
            (QStringList{QStringLiteral("11302-S00001 王小明 29"), QStringLiteral("11302-S00002 李大華 29")}));
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(w->sheetNumber->text(), QStringLiteral("11302-S00001"));
  w->RunToolbarKey(keys::Cancel);
  EXPECT_TRUE(lockHolders(kAttendanceItem, QStringLiteral("11302-S00001")).isEmpty());
  delete w;
}

TEST_F(AttendanceWindowTest, AFailedSaveStaysInEditWithNothingWrittenOrLogged) {
  ASSERT_EQ(CreateSheet(113, 5, QStringLiteral("S00001"), QStringLiteral("王小明")), Created::Written);
  session.gTrackUse = true;
  frmAttendance* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->fa->setTextMatrix(1, frmAttendance::ColIn1, QStringLiteral("08:00"));
  session.gConnPayroll->execute(QStringLiteral("CREATE TRIGGER fail_days BEFORE INSERT ON 出勤明細 WHEN NEW.日 = 20 "
                                               "BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  const QStringList logBefore = logRows();
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
  EXPECT_EQ(logRows(), logBefore);
  EXPECT_EQ(rows("SELECT COUNT(*), COUNT(NULLIF(上班1, '')) FROM 出勤明細"), QStringList{QStringLiteral("31 0")});
  EXPECT_EQ(w->fa->TextMatrix(1, frmAttendance::ColIn1), QStringLiteral("08:00"));
  EXPECT_EQ(w->lockedNumber(), QStringLiteral("11305-S00001"));

  session.gConnPayroll->execute(QStringLiteral("DROP TRIGGER fail_days"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows("SELECT 上班1 FROM 出勤明細 WHERE 日 = 1"), QStringList{QStringLiteral("0800")});
  EXPECT_EQ(logRows().size(), logBefore.size() + 1);
  delete w;
}

TEST_F(AttendanceWindowTest, DeleteTakesTheDaysAndIsRefusedWhileAnotherComputerEdits) {
  ASSERT_EQ(CreateSheet(113, 4, QStringLiteral("S00001"), QStringLiteral("王小明")), Created::Written);
  ASSERT_EQ(CreateSheet(113, 5, QStringLiteral("S00001"), QStringLiteral("王小明")), Created::Written);
  frmAttendance* w = open();
  ASSERT_EQ(w->sheetNumber->text(), QStringLiteral("11305-S00001"));
  secondComputer().run([] { ASSERT_TRUE(AcquireDocLock(kAttendanceItem, QStringLiteral("11305-S00001"))); });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM 出勤"), QStringList{QStringLiteral("2")});
  EXPECT_EQ(prompter->last().title, QStringLiteral("重複使用"));

  secondComputer().run([] { ReleaseDocLock(kAttendanceItem, QStringLiteral("11305-S00001")); });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows("SELECT 編號 FROM 出勤"), QStringList{QStringLiteral("11304-S00001")});
  EXPECT_EQ(rows("SELECT DISTINCT 編號 FROM 出勤明細"), QStringList{QStringLiteral("11304-S00001")});
  EXPECT_EQ(w->sheetNumber->text(), QStringLiteral("11304-S00001"));
  EXPECT_TRUE(lockHolders(kAttendanceItem, QStringLiteral("11305-S00001")).isEmpty());
  delete w;
}

}  // namespace
}  // namespace ganu::attendance::test

namespace ganu::attendance::test {
namespace {

// Times are checked as times (a clock time up to 23:59, a day's duration up to 24:00) and a time that is none is
// refused with a word; hours typed alone are hours; the leave and absence types are offered.
TEST_F(AttendanceWindowTest, TimesAreCheckedAsTimesTheLeaveTypesAreOfferedAndTheDaysShown) {
  ASSERT_EQ(CreateSheet(113, 5, QStringLiteral("S00001"), QStringLiteral("王小明")), Created::Written);
  frmAttendance* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->fa->setFocus();
  const auto typeAt = [&](int row, int col, const char* text) {
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    w->fa->setFocus();
    w->fa->select(row, col);
    Keyboard::type(QString::fromUtf8(text));
    Keyboard::enter();
    return w->fa->TextMatrix(row, col);
  };
  EXPECT_EQ(typeAt(1, frmAttendance::ColIn1, "25:99"), QString());
  EXPECT_EQ(prompter->last().text, QStringLiteral("時間錯誤，請重新輸入！"));
  EXPECT_EQ(typeAt(1, frmAttendance::ColIn1, "8:30"), QStringLiteral("08:30"));
  EXPECT_EQ(typeAt(1, frmAttendance::ColOut1, "1730"), QStringLiteral("17:30"));
  EXPECT_EQ(typeAt(1, frmAttendance::ColOvertime, "2"), QStringLiteral("02:00"));
  EXPECT_EQ(typeAt(2, frmAttendance::ColLeaveHours, "4"), QStringLiteral("04:00"));
  EXPECT_EQ(w->fa->TextMatrix(32, frmAttendance::ColOvertime), QStringLiteral("2:00"));

  // The leave types of the sheet, then an empty entry that clears the cell.
  w->fa->select(2, frmAttendance::ColLeave);
  w->fa->EditCell();
  auto* leave = qobject_cast<QComboBox*>(w->fa->findChild<QComboBox*>());
  ASSERT_NE(leave, nullptr);
  QStringList offered;
  for (int i = 0; i < leave->count(); ++i) offered << leave->itemText(i);
  EXPECT_EQ(offered, (QStringList{"事假", "病假", "公假", "特休", "婚假", "陪產", "喪假", ""}));
  leave->setCurrentIndex(1);
  ganu::test::pressKey(leave, Qt::Key_Return);
  EXPECT_EQ(w->fa->TextMatrix(2, frmAttendance::ColLeave), QStringLiteral("病假"));

  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows("SELECT 日, 上班1, 下班1, 加班, 請假別, 時數1 FROM 出勤明細 WHERE 日 <= 2 ORDER BY 日"),
            (QStringList{QStringLiteral("1 0830 1730 0200  "), QStringLiteral("2    病假 0400")}));
  delete w;
}

}  // namespace
}  // namespace ganu::attendance::test

namespace ganu::attendance::test {
namespace {

// The days 10 to 31 are shown whole in the day column, also in a larger screen font than the one designed for.
TEST_F(AttendanceWindowTest, TheDayColumnShowsTwoDigitDaysWhole) {
  ASSERT_EQ(CreateSheet(113, 5, QStringLiteral("S00001"), QStringLiteral("王小明")), Created::Written);
  const QFont before = QApplication::font();
  QFont larger = before;
  larger.setPointSizeF(before.pointSizeF() * 1.3);
  QApplication::setFont(larger);
  frmAttendance* w = open();
  ASSERT_EQ(w->fa->TextMatrix(31, frmAttendance::ColDay), QStringLiteral("31"));
  // The cell's text area: its width less the item view's margins on either side.
  const int margin = w->fa->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w->fa) + 1;
  const int textArea = int(w->fa->ColWidth(frmAttendance::ColDay) / double(w->fa->pixelsToTwips(1000)) * 1000) - 2 * margin;
  EXPECT_GE(textArea, w->fa->fontMetrics().horizontalAdvance(QStringLiteral("31")));
  delete w;
  QApplication::setFont(before);
}

}  // namespace
}  // namespace ganu::attendance::test
