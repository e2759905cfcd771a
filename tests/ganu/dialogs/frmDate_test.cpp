// The date picker under the offscreen platform: the start date in both calendar modes, the lists, the calendar,
// Enter and OK on good and mistyped dates, and cancelling.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ganu/dialogs/frmDate.h"
#include "tests/support/SessionFixture.h"

namespace ganu::dialogs {
namespace {

// The dialog is a member, so it is built before the constructor body sets the calendar mode. The
// mode therefore has to take effect when the dialog is shown, and a test may switch it between two
// openings of the same dialog.
class FrmDateTest : public test::SessionTest {
 protected:
  FrmDateTest() { rocMode(); }

  void rocMode() {
    session.gYMDate = 1;
    session.gDateMask = QStringLiteral("###/##/##");
    session.gDateBlank = QStringLiteral("___/__/__");
    session.gROCYearFmt = QStringLiteral("000");
  }
  void gregorianMode() {
    session.gYMDate = 0;
    session.gDateMask = QStringLiteral("####/##/##");
    session.gDateBlank = QStringLiteral("____/__/__");
  }
  // Opens the dialog as the callers do, with the date number of their box.
  void open(qint32 date) {
    // SelDate1 carries the date in and out as year * 10000 + month * 100 + day, with 0 for no
    // date. It has to be set before show(), which fills the boxes from it.
    dlg.SelDate1 = date;
    dlg.show();
    QApplication::processEvents();
  }
  void typeDate(const QString& text) {
    // Emptying the box first means an empty text leaves the bare mask, the state that OK takes as
    // "no date".
    dlg.MaskEdBox1->selectAll();
    dlg.MaskEdBox1->del();
    dlg.MaskEdBox1->setText(text);
  }
  void pressEnter() { QTest::keyClick(dlg.MaskEdBox1, Qt::Key_Return); }
  void pick(QComboBox* list, const QString& entry) {
    list->setCurrentIndex(list->findText(entry));
    // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so the pick has to
    // emit it itself.
    Q_EMIT list->activated(list->currentIndex());
  }
  QStringList yearList() const {
    QStringList years;
    for (int i = 0; i < dlg.Combo1->count(); ++i) years << dlg.Combo1->itemText(i);
    return years;
  }
  void expectFormatMessage() {
    // Exactly one message is expected, so a test that provokes several has to clear the prompter
    // in between.
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
    EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
  }

  frmDate dlg;
};

TEST_F(FrmDateTest, RocModeShowsTheStartDateWithRocYearsAndReturnsItsNumber) {
  open(20240105);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("日期輸入 / 選取"));
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("113/01/05"));
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("民國 113 年"));
  EXPECT_TRUE(dlg.Text1->isVisible());
  // The calendar's own year button would show the Gregorian year beside the ROC caption. It is
  // found by Qt's internal object name, and the result is used without a null check.
  EXPECT_FALSE(dlg.MonthView1->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"))->isVisible());
  EXPECT_EQ(dlg.Text2->text(), QStringLiteral("民國 113/01/05"));
  const QStringList years = yearList();
  // 2024 is ROC year 113 (2024 - 1911); the list runs from 30 years before it to 20 after, 83 to
  // 133, which makes 51 entries.
  ASSERT_EQ(years.size(), 51);
  EXPECT_EQ(years.first(), QStringLiteral("83"));
  EXPECT_EQ(years.last(), QStringLiteral("133"));
  EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("113"));
  EXPECT_EQ(dlg.Combo2->currentText(), QStringLiteral("01"));
  EXPECT_EQ(dlg.Combo3->currentText(), QStringLiteral("05"));
  EXPECT_EQ(dlg.MonthView1->selectedDate(), QDate(2024, 1, 5));
  EXPECT_EQ(dlg.DaYN, 0);

  pressEnter();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.DaYN, 1);
  EXPECT_EQ(dlg.SelDate1, 20240105);
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(FrmDateTest, GregorianModeShowsFourDigitYearsAndHidesTheRocCaption) {
  gregorianMode();
  open(20240105);
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("2024/01/05"));
  EXPECT_FALSE(dlg.Text1->isVisible());
  // In this mode the caption shows the bare date number, not a date with slashes.
  EXPECT_EQ(dlg.Text2->text(), QStringLiteral("西元 20240105"));
  EXPECT_EQ(yearList().first(), QStringLiteral("1994"));
  EXPECT_EQ(yearList().last(), QStringLiteral("2044"));
  EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("2024"));
  // The calendar offers the days a date holds in either calendar: ROC years 1 to 999.
  EXPECT_EQ(dlg.MonthView1->minimumDate(), QDate(1912, 1, 1));
  // ROC year 999 is 999 + 1911 = 2910.
  EXPECT_EQ(dlg.MonthView1->maximumDate(), QDate(2910, 12, 31));

  typeDate(QStringLiteral("1999/12/25"));
  dlg.Command1->click();
  EXPECT_EQ(dlg.DaYN, 1);
  EXPECT_EQ(dlg.SelDate1, 19991225);
}

TEST_F(FrmDateTest, TwoDigitRocYearsWidenTheBoxForYearsFromOneHundredOn) {
  // These replace the three-digit settings made by the constructor, and must be in place before
  // open().
  session.gDateMask = QStringLiteral("##/##/##");
  session.gDateBlank = QStringLiteral("__/__/__");
  session.gROCYearFmt = QStringLiteral("00");
  open(19991225);
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("88/12/25"));
  // Year 88 fits the two-digit mask but 108 does not. Without a wider box the year would lose a
  // digit; with it, Enter gives 108 + 1911 = 2019.
  pick(dlg.Combo1, QStringLiteral("108"));
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("108/12/25"));
  pressEnter();
  EXPECT_EQ(dlg.SelDate1, 20191225);
}

TEST_F(FrmDateTest, NoStartDateStartsOnTodayInBothModes) {
  setToday(QDate(2024, 1, 15));
  open(0);
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("113/01/15"));
  EXPECT_EQ(dlg.Text2->text(), QStringLiteral("民國 113/01/15"));
  EXPECT_EQ(dlg.Combo3->currentText(), QStringLiteral("15"));
  // show() does nothing on a dialog that is still visible, so it is closed before being opened in
  // the other mode.
  dlg.Command2->click();

  gregorianMode();
  open(0);
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("2024/01/15"));
  // The entry box falls back to today, but this caption still shows the 0 that was passed in.
  EXPECT_EQ(dlg.Text2->text(), QStringLiteral("西元 0"));
}

TEST_F(FrmDateTest, EnterAcceptsOnlyRealDates) {
  struct Case {
    const char* typed;
    qint32 expected;  // 0: refused with the format message
  };
  // Years convert by adding 1911: 088 gives 1999, 113 gives 2024, and 112 gives 2023, which has no
  // 29 February.
  const Case cases[] = {
      {"088/12/25", 19991225},  // a ROC year with its leading zero
      {"113/02/29", 20240229},  // 2024 is a leap year
      {"112/02/29", 0},
      {"113/13/01", 0},
      {"113/1_/05", 0},         // incomplete: the blank of the mask is no digit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter->clear();
    // Opening again must also reset DaYN, since an accepted case leaves it at 1 and the refused
    // cases after it expect 0.
    open(20240105);
    typeDate(QString::fromUtf8(c.typed));
    pressEnter();
    if (c.expected != 0) {
      EXPECT_FALSE(dlg.isVisible());
      EXPECT_EQ(dlg.SelDate1, c.expected);
      EXPECT_EQ(dlg.DaYN, 1);
    } else {
      expectFormatMessage();
      EXPECT_TRUE(dlg.isVisible());
      EXPECT_EQ(dlg.DaYN, 0);
      // A refused date leaves the dialog open, so it is cancelled to let the next case open it
      // afresh.
      dlg.Command2->click();
    }
  }
}

TEST_F(FrmDateTest, AMistypedDateOnOkIsRefusedAndNeverBlanksTheCallersDate) {
  open(20240105);
  typeDate(QStringLiteral("112/02/30"));
  dlg.Command1->click();
  expectFormatMessage();
  EXPECT_TRUE(dlg.isVisible());
  // SelDate1 keeps its starting value on a refusal; a 0 here would read as a cleared date.
  EXPECT_EQ(dlg.SelDate1, 20240105);
  EXPECT_EQ(dlg.DaYN, 0);

  dlg.Command2->click();  // the caller then leaves its box alone
  EXPECT_EQ(dlg.SelDate1, 20240105);
  EXPECT_EQ(dlg.DaYN, 0);
}

TEST_F(FrmDateTest, OkOnAnEmptyEntryBoxClearsTheDate) {
  open(20240105);
  typeDate(QString());
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("___/__/__"));
  dlg.Command1->click();
  EXPECT_TRUE(prompter->shown.empty());
  // DaYN 1 with SelDate1 0 tells the caller to empty its box, whereas a cancel gives DaYN 0 and
  // changes nothing.
  EXPECT_EQ(dlg.DaYN, 1);
  EXPECT_EQ(dlg.SelDate1, 0);
}

TEST_F(FrmDateTest, ListPicksMoveTheDateAndADayTheMonthLacksChangesNothing) {
  open(20240105);
  // Only the month moves; year 113 and day 5 are taken from the other two lists.
  pick(dlg.Combo2, QStringLiteral("04"));
  EXPECT_EQ(dlg.MonthView1->selectedDate(), QDate(2024, 4, 5));
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("113/04/05"));

  dlg.Combo1->setEditText(QStringLiteral("100"));  // typed: used at the next pick
  EXPECT_EQ(dlg.MonthView1->selectedDate(), QDate(2024, 4, 5));
  // A pick builds the date from all three lists, so the typed year counts now: 100 + 1911 = 2011,
  // with April and 30.
  pick(dlg.Combo3, QStringLiteral("30"));
  EXPECT_EQ(dlg.MonthView1->selectedDate(), QDate(2011, 4, 30));
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("民國 100 年"));
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("100/04/30"));

  // April has 30 days, so no date can be built; calendar and entry box keep the last good one.
  pick(dlg.Combo3, QStringLiteral("31"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("13 型態不符合"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(dlg.MonthView1->selectedDate(), QDate(2011, 4, 30));
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("100/04/30"));
  EXPECT_EQ(dlg.Combo3->currentText(), QStringLiteral("31"));  // the user's choice stays

  dlg.Command2->click();
  gregorianMode();
  open(20240105);
  // The message about day 31 is still recorded and would spoil the count below.
  prompter->clear();
  dlg.Combo1->setEditText(QStringLiteral("abc"));
  // The year text is no number, so picking a month fails as a whole and the calendar stays on 5
  // January.
  pick(dlg.Combo2, QStringLiteral("02"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(dlg.MonthView1->selectedDate(), QDate(2024, 1, 5));
}

TEST_F(FrmDateTest, CalendarClicksUpdateListsAndEntryAndADoubleClickConfirms) {
  // Starting on the 31st matters: if the lists were updated one by one and each change taken as a
  // pick, 31 February would come up on the way and raise a message.
  open(20240131);
  dlg.MonthView1->setSelectedDate(QDate(2024, 2, 15));
  // Setting the date in code does not emit clicked(), so the click is emitted by hand.
  Q_EMIT dlg.MonthView1->clicked(QDate(2024, 2, 15));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(dlg.Combo2->currentText(), QStringLiteral("02"));
  EXPECT_EQ(dlg.Combo3->currentText(), QStringLiteral("15"));
  EXPECT_EQ(dlg.MaskEdBox1->displayText(), QStringLiteral("113/02/15"));

  // Paging far beyond the listed years: the date follows the page, the year box shows the year anyway.
  dlg.MonthView1->setCurrentPage(2090, 3);
  // Paging keeps the day, 15, and moves only year and month; 2090 - 1911 = 179.
  EXPECT_EQ(dlg.MonthView1->selectedDate(), QDate(2090, 3, 15));
  EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("179"));
  // The year is shown as edit text only; it is not added to the list.
  EXPECT_EQ(dlg.Combo1->findText(QStringLiteral("179")), -1);
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("民國 179 年"));

  Q_EMIT dlg.MonthView1->activated(QDate(2090, 3, 15));
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.DaYN, 1);
  EXPECT_EQ(dlg.SelDate1, 20900315);
}

TEST_F(FrmDateTest, TheCloseBoxCancelsEvenAfterAnEarlierOk) {
  open(20240105);
  dlg.Command1->click();
  // Makes sure DaYN really was 1, so that the 0 below proves a reset and not a value never set.
  ASSERT_EQ(dlg.DaYN, 1);
  open(20240105);
  typeDate(QStringLiteral("113/03/03"));
  dlg.close();
  EXPECT_EQ(dlg.DaYN, 0);
  // The typed 113/03/03 is dropped; the date passed in comes back.
  EXPECT_EQ(dlg.SelDate1, 20240105);
}

TEST_F(FrmDateTest, ShownModallyAsTheCallersDo) {
  dlg.SelDate1 = 20240105;
  // exec() blocks until the dialog closes, so the typing is queued beforehand and runs inside the
  // dialog's own event loop.
  QTimer::singleShot(0, [this] {
    typeDate(QStringLiteral("113/05/20"));
    pressEnter();
  });
  dlg.exec();
  EXPECT_EQ(dlg.DaYN, 1);
  EXPECT_EQ(dlg.SelDate1, 20240520);
}

}  // namespace
}  // namespace ganu::dialogs
