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

// The date box takes Gregorian dates only, as it shows its date: a ROC text or number names no date there.
TEST_F(DatePickerTest, TheDateBoxTakesGregorianDatesOnly) {
  const struct {
    const char* typed;
    QDate date;
  } cases[] = {
      {"2026/12/01", QDate(2026, 12, 1)}, {" 2026/1/5 ", QDate(2026, 1, 5)}, {"20261201", QDate(2026, 12, 1)},
      {"115/12/01", QDate()},             {"1151201", QDate()},              {"2026/02/30", QDate()},
      {"1911/12/31", QDate()},            {"2910/12/31", QDate(2910, 12, 31)},
  };
  DatePicker picker;
  for (const auto& c : cases) {
    picker.lineEdit()->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(picker.date(), c.date) << c.typed;
  }
}

// Up and Down step the part of the date the caret stands in by one, as the production windows' date pickers do, and
// the caret stays in that part for the next step. A month or year step keeps a day of the month; the years both
// programs take bound the steps; a box that names no date is left as typed.
TEST_F(DatePickerTest, UpAndDownStepThePartOfTheDateUnderTheCaret) {
  struct Case {
    QString typed;
    int caret;
    Qt::Key key;
    QString shown;
  };
  const Case cases[] = {
      {QStringLiteral("2026/01/31"), 9, Qt::Key_Up, QStringLiteral("2026/02/01")},
      {QStringLiteral("2026/03/01"), 10, Qt::Key_Down, QStringLiteral("2026/02/28")},
      {QStringLiteral("2026/01/31"), 6, Qt::Key_Up, QStringLiteral("2026/02/28")},
      {QStringLiteral("2024/01/31"), 5, Qt::Key_Up, QStringLiteral("2024/02/29")},
      {QStringLiteral("2026/01/15"), 7, Qt::Key_Down, QStringLiteral("2025/12/15")},
      {QStringLiteral("2024/02/29"), 0, Qt::Key_Up, QStringLiteral("2025/02/28")},
      {QStringLiteral("2026/05/20"), 4, Qt::Key_Down, QStringLiteral("2025/05/20")},
      // Typed, not yet shown in the box's own form: the part is found by the "/" or, in a date number, the digits.
      {QStringLiteral("2026/1/5"), 6, Qt::Key_Up, QStringLiteral("2026/02/05")},
      {QStringLiteral("20260131"), 5, Qt::Key_Up, QStringLiteral("2026/02/28")},
      {QStringLiteral("20260131"), 8, Qt::Key_Up, QStringLiteral("2026/02/01")},
      {QStringLiteral("2910/12/31"), 9, Qt::Key_Up, QStringLiteral("2910/12/31")},
      {QStringLiteral("1912/06/01"), 2, Qt::Key_Down, QStringLiteral("1912/01/01")},
      {QStringLiteral("2026/02/30"), 9, Qt::Key_Up, QStringLiteral("2026/02/30")},
      {QStringLiteral(""), 0, Qt::Key_Up, QStringLiteral("")},
  };
  QWidget window;
  DatePicker picker(QDate(), &window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QLineEdit* box = picker.lineEdit();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString() + " caret " + std::to_string(c.caret));
    box->setText(c.typed);
    box->setCursorPosition(c.caret);
    QTest::keyClick(box, c.key);
    EXPECT_EQ(box->text(), c.shown);
  }
  // The caret stays in its part: two steps up from 31 January in the month give 28 March, then a step of the year.
  box->setText(QStringLiteral("2026/01/31"));
  box->setCursorPosition(6);
  QTest::keyClick(box, Qt::Key_Up);
  QTest::keyClick(box, Qt::Key_Up, Qt::KeypadModifier);
  EXPECT_EQ(box->text(), QStringLiteral("2026/03/28"));
  box->setCursorPosition(1);
  QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->text(), QStringLiteral("2024/03/28"));
  EXPECT_EQ(picker.date(), QDate(2024, 3, 28));
}

}  // namespace
}  // namespace polt::shell
