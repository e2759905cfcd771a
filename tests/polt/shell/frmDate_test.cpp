#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "polt/shell/DatePicker.h"
#include "polt/shell/frmDate.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::shell {
namespace {

class DatePickerTest : public test::PoltTest {
 protected:
  DatePickerTest() { session.gRocDateMode = 1; }
};

TEST_F(DatePickerTest, OpensOnTheGivenDateAndReturnsIt) {
  frmDate d;
  d.SelDate1 = 1000115;
  d.show();
  EXPECT_EQ(d.MonthView1->selectedDate(), QDate(2011, 1, 15));
  EXPECT_EQ(d.MaskEdBox1->text(), QStringLiteral("100/01/15"));
  EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("100"));
  EXPECT_EQ(d.Combo1->count(), 41);
  EXPECT_EQ(d.Combo1->itemText(0), QStringLiteral("93"));
  EXPECT_EQ(d.Combo3->count(), 31);
  d.Command1->click();
  EXPECT_EQ(d.DaYN, 1);
  EXPECT_EQ(d.SelDate1, 1000115);
}

TEST_F(DatePickerTest, NoDateOpensOnTodayAndTwoDigitYearsWork) {
  frmDate today;
  today.show();
  EXPECT_EQ(today.MaskEdBox1->text(), QStringLiteral("113/01/15"));
  EXPECT_EQ(today.LabelTitle->text(), QStringLiteral("民國 113 年 1 月"));
  today.Command1->click();
  EXPECT_EQ(today.SelDate1, 1130115);

  frmDate old;
  old.SelDate1 = 920115;
  old.show();
  EXPECT_EQ(old.MaskEdBox1->text(), QStringLiteral("92/01/15"));
  old.Command1->click();
  EXPECT_EQ(old.SelDate1, 920115);
}

TEST_F(DatePickerTest, ATextThatIsNoDateIsRefusedOnOkAndOnEnter) {
  frmDate d;
  d.SelDate1 = 1130506;
  d.show();
  d.MaskEdBox1->setText(QStringLiteral("113/02/30"));
  d.Command1->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.SelDate1, 1130506);
  Q_EMIT d.MaskEdBox1->returnPressed();
  EXPECT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(d.DaYN, 0);
  d.MaskEdBox1->setText(QStringLiteral("109/02/29"));
  Q_EMIT d.MaskEdBox1->returnPressed();
  EXPECT_EQ(d.DaYN, 1);
  EXPECT_EQ(d.SelDate1, 1090229);
}

TEST_F(DatePickerTest, CancelAndTheCloseBoxLeaveNoPick) {
  frmDate d;
  d.SelDate1 = 1130506;
  d.show();
  d.Command1->click();
  ASSERT_EQ(d.DaYN, 1);
  d.show();
  d.close();
  EXPECT_EQ(d.DaYN, 0);
  d.show();
  d.Command2->click();
  EXPECT_EQ(d.DaYN, 0);
  EXPECT_EQ(d.SelDate1, 1130506);
}

TEST_F(DatePickerTest, ListsCalendarAndBoxFollowEachOther) {
  frmDate d;
  d.SelDate1 = 1130131;
  d.show();
  // February has no 31st: the month's last day is taken.
  d.Combo2->setCurrentIndex(1);
  EXPECT_EQ(d.MaskEdBox1->text(), QStringLiteral("113/02/29"));
  EXPECT_EQ(d.MonthView1->selectedDate(), QDate(2024, 2, 29));
  // Paging the calendar moves the year and month lists, not the day list.
  d.MonthView1->setCurrentPage(2025, 3);
  EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("114"));
  EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("03"));
  EXPECT_EQ(d.Combo3->currentText(), QStringLiteral("31"));
  EXPECT_EQ(d.LabelTitle->text(), QStringLiteral("民國 114 年 3 月"));
  // A double click on a day returns it.
  Q_EMIT d.MonthView1->activated(QDate(2025, 3, 7));
  EXPECT_EQ(d.DaYN, 1);
  EXPECT_EQ(d.SelDate1, 1140307);
}

// The day grid of a calendar, which takes its keys.
QWidget* calendarView(QCalendarWidget* calendar) { return calendar->findChild<QTableView*>(); }

// The date box's calendar drops from the keyboard as a date box's does (F4, Alt+Down), and Enter in it takes the
// day it shows into the box, which gets the focus back.
TEST_F(DatePickerTest, TheDateBoxsCalendarIsWorkedByTheKeyboard) {
  QWidget window;
  DatePicker picker(QDate(2026, 2, 27), &window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F4), QKeyCombination(Qt::AltModifier, Qt::Key_Down)}) {
    picker.lineEdit()->setFocus();
    QTest::keyClick(picker.lineEdit(), keys.key(), keys.keyboardModifiers());
    auto* calendar = picker.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 2, 27));
    QTest::keyClick(calendarView(calendar), Qt::Key_Right);
    QTest::keyClick(calendarView(calendar), Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    picker.setDate(QDate(2026, 2, 27));
  }
  QTest::keyClick(picker.lineEdit(), Qt::Key_F4);
  auto* calendar = picker.findChild<QCalendarWidget*>();
  QTest::keyClick(calendarView(calendar), Qt::Key_Right);
  QTest::keyClick(calendarView(calendar), Qt::Key_Return);
  EXPECT_EQ(picker.lineEdit()->text(), QStringLiteral("2026/02/28"));
  EXPECT_EQ(picker.date(), QDate(2026, 2, 28));
}

}  // namespace
}  // namespace polt::shell
