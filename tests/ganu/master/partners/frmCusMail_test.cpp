// The postal-code window: opening, choosing areas and streets by mouse and by Enter, the searches, the keypad,
// the class options, the address-copy switch and the protocol its callers use.
#include "ganu/master/partners/frmCusMail.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/partners/PartnerDialogs.h"
#include "ganu/master/partners/Windows.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/partners/PostalFixture.h"
#include "tests/support/GridTexts.h"

namespace ganu::partners {
namespace {

// Drives the postal-code window in the way its callers do: CusMail2 and CusMail4 go in before it
// is shown, and MaYn with the same two values is read after it closes. The area list sets a
// current postcode, which decides the streets listed beside it; clicks and Enter move the chosen
// texts into Text2 and Text4. Searches and class changes refill the lists but leave those two
// boxes alone. Grid row 0 is the heading, so a grid with one row is empty.
class PostalWindowTest : public test::PostalTest {
 protected:
  frmCusMail* open(const QString& postcode = {}, const QString& address = {}) {
    auto* w = new frmCusMail;
    w->CusMail2 = postcode;
    w->CusMail4 = address;
    w->show();
    // Qt gives keyboard focus only within the active window, and several tests send keys or
    // compare the focused widget.
    QApplication::setActiveWindow(w);
    return w;
  }
  static void selectRow(grid::FlexGrid* g, const QString& text, int col) {
    // Starts below the heading. setRow only moves the current row, so tests call clickArea or
    // clickStreet, or send Enter, afterwards.
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, col) == text) return g->setRow(r);
    // FAIL leaves this helper only; the calling test goes on with the row that was current before.
    FAIL() << text.toStdString() << " not listed";
  }
};

TEST_F(PostalWindowTest, OpensWithTheCommonAreasTheStreetsOfTheFirstAndTheCallersValues) {
  frmCusMail* w = open(QStringLiteral("999"), QStringLiteral("原來的地址"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("郵遞區號查詢與輸入"));
  EXPECT_EQ(w->Text2->text(), QStringLiteral("999"));
  EXPECT_EQ(w->Text4->text(), QStringLiteral("原來的地址"));
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid1, 0), (QStringList{"臺北市", "臺北市"}));
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid1, 2), (QStringList{"100", "106"}));
  EXPECT_EQ(w->MSHFlexGrid1->TextMatrix(0, 0), QStringLiteral("縣市"));
  // The current postcode comes from the first listed area, not from the caller: Text2 still shows
  // 999 while the streets are those of 100.
  EXPECT_EQ(w->currentPostcode(), QStringLiteral("100"));
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid2, 0), (QStringList{"忠孝西路", "重慶南路", "館前路"}));
  EXPECT_TRUE(w->Option1[0]->isChecked());
  EXPECT_TRUE(w->Check1->isChecked());
  // MaYn stays 0 until the window is confirmed, so callers can tell an OK from any other way of
  // closing.
  EXPECT_EQ(w->MaYn, 0);
}

TEST_F(PostalWindowTest, WithNoCommonAreaBothListsAreEmptyAndNothingIsShown) {
  other().execute(QStringLiteral("UPDATE MailNo SET M4 = 0"));
  frmCusMail* w = open(QStringLiteral("100"), QStringLiteral("某地址"));
  EXPECT_EQ(w->MSHFlexGrid1->Rows(), 1);
  EXPECT_EQ(w->MSHFlexGrid2->Rows(), 1);
  EXPECT_EQ(w->currentPostcode(), QString());
  EXPECT_EQ(w->Text4->text(), QStringLiteral("某地址"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PostalWindowTest, AnUnreadableAreaTableIsReportedWithItsDescriptionAndNoTitle) {
  // Renaming the table makes the area query fail. The database's own error names the table, which
  // is what the message must pass on.
  other().execute(QStringLiteral("ALTER TABLE MailNo RENAME TO MailNoGone"));
  frmCusMail* w = open();
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_TRUE(prompter->shown.front().text.contains(QStringLiteral("MailNo"))) << prompter->shown.front().text.toStdString();
  EXPECT_EQ(prompter->shown.front().title, QString());
  EXPECT_EQ(w->MSHFlexGrid1->Rows(), 1);
}

TEST_F(PostalWindowTest, ClickingAnAreaReplacesTheAddressAndAStreetIsAppended) {
  frmCusMail* w = open(QStringLiteral("999"), QStringLiteral("舊地址"));
  // Class 2 lists all six areas; 嘉義市 and 北區 are not among the common ones shown at opening.
  w->chooseClass(2);
  struct Case {
    const char *district, *code, *address, *street, *withStreet;
  };
  // Each area click replaces the whole address, so neither 舊地址 nor the street of the previous
  // round remains. A null street marks an area whose street list is empty.
  const Case cases[] = {
      {"大安區", "106", "臺北市大安區", "忠孝東路", "臺北市大安區忠孝東路"},
      {"嘉義市", "600", "嘉義市", nullptr, nullptr},  // the city once; no streets
      {"北區", "300", "新竹市北區", "光復路", "新竹市北區光復路"},
  };
  for (const Case& c : cases) {
    selectRow(w->MSHFlexGrid1, QString::fromUtf8(c.district), 1);
    w->clickArea();
    EXPECT_EQ(w->Text2->text(), QString::fromUtf8(c.code));
    EXPECT_EQ(w->Text4->text(), QString::fromUtf8(c.address));
    EXPECT_EQ(w->currentPostcode(), QString::fromUtf8(c.code));
    if (!c.street) {
      EXPECT_EQ(w->MSHFlexGrid2->Rows(), 1);
      continue;
    }
    EXPECT_EQ(w->focusWidget(), w->Text4);
    selectRow(w->MSHFlexGrid2, QString::fromUtf8(c.street), 0);
    w->clickStreet();
    EXPECT_EQ(w->Text4->text(), QString::fromUtf8(c.withStreet));
    // The cursor ends up behind the street, ready for the rest of the address to be typed.
    EXPECT_EQ(w->Text4->cursorPosition(), w->Text4->text().size());
  }
}

TEST_F(PostalWindowTest, EnterOnAnAreaFillsTheSearchBoxesWithoutSearchingAndEnterOnAStreetCompletesTheAddress) {
  frmCusMail* w = open();
  w->chooseClass(2);
  w->MSHFlexGrid1->setFocus();
  selectRow(w->MSHFlexGrid1, QStringLiteral("東區"), 1);
  QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Return);
  EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("新竹市"));
  EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("東區"));
  EXPECT_EQ(w->Text1[2]->text(), QStringLiteral("300"));
  // Setting these boxes normally starts a search, which would leave only 東區. Seven rows, the
  // heading and six areas, show that Enter filled them without one.
  EXPECT_EQ(w->MSHFlexGrid1->Rows(), 7) << "no search ran";
  EXPECT_EQ(w->Text4->text(), QStringLiteral("新竹市東區"));
  EXPECT_EQ(w->Text2->text(), QStringLiteral("300"));
  EXPECT_EQ(w->focusWidget(), w->MSHFlexGrid2);
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid2, 0), QStringList{"光復路"});

  // No street was selected by the test: Enter takes the row that is current after the list was
  // filled, here the only street of 300.
  QTest::keyClick(w->MSHFlexGrid2, Qt::Key_Return);
  EXPECT_EQ(w->Text5->text(), QStringLiteral("光復路"));
  EXPECT_EQ(w->MSHFlexGrid2->Rows(), 2);
  EXPECT_EQ(w->Text4->text(), QStringLiteral("新竹市東區光復路"));
  EXPECT_EQ(w->focusWidget(), w->Text4);

  // The next letter typed into a search box searches; the streets stay those of the area chosen.
  w->Text1[1]->setFocus();
  // The first and third boxes still hold 新竹市 and 300, so the search combines all three texts and
  // finds 北區 alone.
  w->Text1[1]->setText(QStringLiteral("北"));
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid1, 1), QStringList{"北區"});
  EXPECT_EQ(w->currentPostcode(), QStringLiteral("300"));
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid2, 0), QStringList{"光復路"});
}

TEST_F(PostalWindowTest, TabWalksFromTheDistrictToTheStreetSearchAndAStartedCodeIsTypedOn) {
  frmCusMail* w = open();
  w->Text1[0]->setFocus();
  QTest::keyClick(w->Text1[0], Qt::Key_Tab);
  EXPECT_EQ(w->focusWidget(), w->Text1[1]);
  QTest::keyClick(w->Text1[1], Qt::Key_Tab);
  // Tab skips the code box Text1[2] and goes straight to the street search.
  EXPECT_EQ(w->focusWidget(), w->Text5);

  // Tabbing into the code box leaves its digits in place, so the next digit completes the code.
  w->Text1[2]->setText(QStringLiteral("10"));
  // A line edit normally selects its text when it is reached by tabbing, and the 6 would then
  // replace the 10. The list would not reveal this, since "6" also finds 106 alone; the box text
  // does.
  w->Text1[2]->setFocus(Qt::BacktabFocusReason);
  EXPECT_FALSE(w->Text1[2]->hasSelectedText());
  QTest::keyClicks(w->Text1[2], QStringLiteral("6"));
  EXPECT_EQ(w->Text1[2]->text(), QStringLiteral("106"));
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid1, 2), QStringList{"106"});
}

TEST_F(PostalWindowTest, TheStreetSearchListsOnlyStreetsOfTheCurrentPostcode) {
  frmCusMail* w = open();
  w->Text5->setText(QStringLiteral("忠"));
  // 忠孝東路 matches the text too, but it belongs to 106 while the current postcode is 100.
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid2, 0), QStringList{"忠孝西路"});
  w->Text5->setText(QStringLiteral("街"));
  EXPECT_EQ(w->MSHFlexGrid2->Rows(), 1);
  // Without a current postcode the list stays empty.
  other().execute(QStringLiteral("UPDATE MailNo SET M4 = 0"));
  // Listing the class again with no common area left clears the current postcode. Otherwise 路
  // would find all three streets of 100.
  w->chooseClass(0);
  w->Text5->setText(QStringLiteral("路"));
  EXPECT_EQ(w->MSHFlexGrid2->Rows(), 1);
}

TEST_F(PostalWindowTest, ASearchTextTooLongForTheDatabaseIsRefusedInPlainWordsAndTheListsStay) {
  frmCusMail* w = open();
  const QString pasted(w->Text5->maxLength(), QChar(0x7247));  // as long as a box takes: 98 kB in UTF-8
  // One area box and the street box are tried, as each runs its own search. Messages are cleared
  // per round so that exactly one is counted for each box.
  for (QLineEdit* box : {w->Text1[1], w->Text5}) {
    prompter->clear();
    box->setText(pasted);
    ASSERT_EQ(prompter->shown.size(), 1u) << box->objectName().toStdString();
    EXPECT_EQ(prompter->last().text, QStringLiteral("查詢文字過長，請縮短後再查詢！"));
    EXPECT_EQ(box->text(), pasted);
    EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid1, 2), (QStringList{"100", "106"}));
    EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid2, 0), (QStringList{"忠孝西路", "重慶南路", "館前路"}));
  }
}

TEST_F(PostalWindowTest, SwitchingTheClassListsItWholeWhateverTheSearchBoxesHold) {
  frmCusMail* w = open(QStringLiteral("100"), QStringLiteral("地址"));
  w->Text1[0]->setText(QStringLiteral("臺北"));
  w->Option1[1]->click();
  // None of these areas is in 臺北市, so the text in the first box was not applied. The list is in
  // table order, which makes 830 the current postcode, and that code has no streets.
  EXPECT_EQ(ganu::test::columnTexts(*w->MSHFlexGrid1, 2), (QStringList{"830", "300", "300", "600"}));
  EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("臺北"));
  EXPECT_EQ(w->currentPostcode(), QStringLiteral("830"));
  EXPECT_EQ(w->MSHFlexGrid2->Rows(), 1);
  w->Option1[2]->click();
  EXPECT_EQ(w->MSHFlexGrid1->Rows(), 7);
  EXPECT_EQ(w->Text2->text(), QStringLiteral("100"));
  EXPECT_EQ(w->Text4->text(), QStringLiteral("地址"));
}

TEST_F(PostalWindowTest, TheKeypadWritesIntoTheAddressAndLeavesTheClipboardAlone) {
  QApplication::clipboard()->setText(QStringLiteral("使用者的剪貼簿"));
  frmCusMail* w = open(QString(), QStringLiteral("中正路一段"));
  w->Text4->setSelection(3, 2);  // "一段"
  QPushButton* two = nullptr;
  QStringList captions;
  for (QPushButton* key : w->CmdA) {
    captions << key->text();
    if (key->text() == QStringLiteral("二")) two = key;
  }
  EXPECT_EQ(captions.join(QString()), QStringLiteral("一二三四五六七八九十縣市區鄉鎮里鄰村路街段巷弄號樓之1234567890"));
  ASSERT_TRUE(two);
  // The key replaces the selected 一段, just as typing would: 中正路一段 becomes 中正路二.
  two->click();
  EXPECT_EQ(w->Text4->text(), QStringLiteral("中正路二"));
  for (const QString& character : {QStringLiteral("段"), QStringLiteral("5"), QStringLiteral("號")})
    for (QPushButton* key : w->CmdA)
      if (key->text() == character) key->click();
  EXPECT_EQ(w->Text4->text(), QStringLiteral("中正路二段5號"));
  w->Text4->setCursorPosition(4);
  // Command4 deletes the character before the cursor. At position 4 that is 二, which leaves
  // 中正路段5號.
  w->Command4->click();
  EXPECT_EQ(w->Text4->text(), QStringLiteral("中正路段5號"));
  EXPECT_EQ(w->focusWidget(), w->Text4);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("使用者的剪貼簿"));
}

TEST_F(PostalWindowTest, OkGivesTheValuesCancelGivesNothingAndTheSwitchIsStoredEitherWay) {
  frmCusMail* w = open(QStringLiteral("100"), QStringLiteral("舊"));
  w->Text2->setText(QStringLiteral("106"));
  w->Text4->setText(QStringLiteral("臺北市大安區"));
  w->Check1->click();
  // The switch is stored on the click itself, so cancelling the window afterwards does not take it
  // back.
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("Mail2")), QStringLiteral("0"));
  w->Command1->click();
  EXPECT_EQ(w->MaYn, 0);

  frmCusMail* again = open(QStringLiteral("100"), QStringLiteral("舊"));
  // A new window reads the stored "0", whereas the first one opened ticked with nothing stored.
  EXPECT_FALSE(again->Check1->isChecked());
  again->Check1->click();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("Mail2")), QStringLiteral("1"));
  again->Text4->setText(QStringLiteral("臺北市中正區館前路"));
  again->Text4->setFocus();
  QTest::keyClick(again->Text4, Qt::Key_Return);  // Enter in the address box is OK
  EXPECT_EQ(again->MaYn, 1);
  EXPECT_EQ(again->CusMail2, QStringLiteral("100"));
  EXPECT_EQ(again->CusMail4, QStringLiteral("臺北市中正區館前路"));
}

TEST_F(PostalWindowTest, CallersOpenItByNameAndThroughThePartnerDialogs) {
  // Must run before the lookup, since windowFactory finds the window by its registered name.
  registerWindows();
  const WindowFactory factory = windowFactory(QStringLiteral("frmCusMail"));
  ASSERT_TRUE(factory);
  // The employee window's protocol: properties in, modal show, properties out.
  auto chooseFirstAreaAndConfirm = [] {
    // The timer fires once exec() runs its event loop, so it has to be set before the window
    // opens; exec() returns only after the click on OK.
    QTimer::singleShot(0, [] {
      auto* w = qobject_cast<frmCusMail*>(QApplication::activeModalWidget());
      ASSERT_TRUE(w);
      // Row 1 is 100 and row 2 is 106, so the values handed back are those of 大安區.
      w->MSHFlexGrid1->setRow(2);
      w->clickArea();
      w->Command2->click();
    });
  };
  std::unique_ptr<QWidget> window(factory());
  auto* dialog = qobject_cast<QDialog*>(window.get());
  ASSERT_TRUE(dialog);
  // Values are passed as properties by name, so a caller needs only a QDialog and not the window's
  // own type.
  dialog->setProperty("CusMail2", QStringLiteral("1"));
  dialog->setProperty("CusMail4", QStringLiteral("x"));
  chooseFirstAreaAndConfirm();
  dialog->exec();
  EXPECT_EQ(dialog->property("MaYn").toInt(), 1);
  EXPECT_EQ(dialog->property("CusMail2").toString(), QStringLiteral("106"));
  EXPECT_EQ(dialog->property("CusMail4").toString(), QStringLiteral("臺北市大安區"));

  chooseFirstAreaAndConfirm();
  // The dialog function wraps the same exchange and returns the postcode and the address as a
  // pair.
  const std::optional<CodeAndText> chosen = partnerDialogs().postalWindow(nullptr, QStringLiteral("1"), QString());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->first, QStringLiteral("106"));
  EXPECT_EQ(chosen->second, QStringLiteral("臺北市大安區"));
  // Closing without OK gives no value at all, so the caller can leave its own fields as they were.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_FALSE(partnerDialogs().postalWindow(nullptr, QStringLiteral("1"), QString()));
}

}  // namespace
}  // namespace ganu::partners
