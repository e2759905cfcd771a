// The on-screen keypad under the offscreen platform: what the keys type, the length limit, digits mode, the case
// options, OK, Enter and cancelling, and that the clipboard is never used.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ganu/dialogs/frmKeyNum.h"
#include "tests/support/SessionFixture.h"

namespace ganu::dialogs {
namespace {

// Drives one keypad dialog per test through its public members and real clicks. open hands over
// the text, the length limit and the digits flag and shows the dialog; key and letter fetch
// buttons by position. The tests read Text1 while the dialog is open, and KNumStr and KNum2 once
// it has closed: KNum2 is 1 after a confirmed entry and 0 after leaving otherwise. A test that
// opens the dialog again must close it first, because show does nothing on a visible widget.
class FrmKeyNumTest : public test::SessionTest {
 protected:
  // dlg is built with the fixture, before these values exist, so it can take them over only from
  // its showing on; set them before show.
  void open(const QString& text, quint8 maxLength, quint8 digitsOnly) {
    dlg.KNumStr = text;
    dlg.MaxStr = maxLength;
    dlg.Keykg = digitsOnly;
    dlg.show();
    QApplication::processEvents();
  }
  // Positions 0 to 9 are the digits, 10 to 15 are * # ( ) - and the point, 16 clears the text and
  // 17 types a blank.
  QPushButton* key(int index) { return dlg.CmdNum[size_t(index)]; }
  // Slots 0 to 25 hold A to Z and slot 26 holds @, so c must be a capital or @: Z gives 90 - 65 =
  // 25.
  QPushButton* letter(QChar c) { return dlg.KeyTxt[size_t(c == QLatin1Char('@') ? 26 : c.unicode() - 'A')]; }

  frmKeyNum dlg;
};

TEST_F(FrmKeyNumTest, KeysTypeAtTheCaretAndOkReturnsTheTextWithoutTouchingTheClipboard) {
  QApplication::clipboard()->setText(QStringLiteral("剪貼簿原有的內容"));
  open(QStringLiteral("02-"), 0, 0);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("快速輸入"));
  EXPECT_EQ(dlg.Text1->cursorPosition(), 3);

  for (int i : {12, 2, 13, 0, 14, 15, 11, 10, 17}) key(i)->click();  // ( 2 ) 0 - . # * blank
  letter(QLatin1Char('Z'))->click();
  letter(QLatin1Char('@'))->click();
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("02-(2)0-.#* Z@"));

  dlg.Text1->setCursorPosition(0);
  key(9)->click();  // inserted at the caret
  // The 9 made the text start with 902-; the selection covers 02, so the 8 leaves 98-.
  dlg.Text1->setSelection(1, 2);
  key(8)->click();  // replaces the selection
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("98-(2)0-.#* Z@"));
  dlg.Command1->click();

  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.KNum2, 1);
  EXPECT_EQ(dlg.KNumStr, QStringLiteral("98-(2)0-.#* Z@"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("剪貼簿原有的內容"));
}

TEST_F(FrmKeyNumTest, DigitsModeGreysTheLettersAndSymbolsOnly) {
  open(QStringLiteral("1"), 8, 1);
  for (QPushButton* k : dlg.KeyTxt) EXPECT_FALSE(k->isEnabled()) << k->text().toStdString();
  for (int i : {10, 11, 12, 13, 14}) EXPECT_FALSE(key(i)->isEnabled()) << i;
  for (int i : {0, 1, 9, 15, 16, 17}) EXPECT_TRUE(key(i)->isEnabled()) << i;
  EXPECT_TRUE(dlg.Command3->isEnabled());
  EXPECT_TRUE(dlg.Option1[1]->isEnabled());

  key(15)->click();
  key(17)->click();
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("1. "));
  QTest::keyClicks(dlg.Text1, QStringLiteral("ab"));  // the real keyboard is not filtered
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("1. ab"));
  dlg.Command2->click();

  open(QStringLiteral("1"), 8, 0);  // every key usable again
  for (QPushButton* k : dlg.KeyTxt) EXPECT_TRUE(k->isEnabled());
  for (QPushButton* k : dlg.CmdNum) EXPECT_TRUE(k->isEnabled());
}

TEST_F(FrmKeyNumTest, TheLimitStopsKeysAndTypingButKeepsALongerTextHandedIn) {
  open(QStringLiteral("123"), 3, 1);
  key(4)->click();
  QTest::keyClicks(dlg.Text1, QStringLiteral("9"));
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("123"));
  dlg.Command3->click();
  key(5)->click();
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("125"));
  dlg.Command2->click();

  // A QLineEdit with a maximum length of 8 would cut these ten characters in setText, so the limit
  // may only hold back additions. Two deletions leave 8 and K is still refused; a third leaves 7
  // and K fits.
  open(QStringLiteral("ABCDEFGHIJ"), 8, 0);
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("ABCDEFGHIJ"));  // shown whole
  letter(QLatin1Char('K'))->click();
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("ABCDEFGHIJ"));
  for (int i = 0; i < 2; ++i) dlg.Command3->click();
  letter(QLatin1Char('K'))->click();
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("ABCDEFGH"));  // eight: the limit is reached
  dlg.Command3->click();
  letter(QLatin1Char('K'))->click();
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("ABCDEFGK"));
  dlg.Command2->click();

  open(QString(200, QLatin1Char('x')), 0, 0);  // 0: no limit
  key(1)->click();
  EXPECT_EQ(dlg.Text1->text().size(), 201);
}

TEST_F(FrmKeyNumTest, TheCaseOptionsChangeTheLetterKeys) {
  open(QString(), 0, 0);
  EXPECT_TRUE(dlg.Option1[0]->isChecked());
  dlg.Option1[1]->click();
  EXPECT_EQ(letter(QLatin1Char('A'))->text(), QStringLiteral("a"));
  EXPECT_EQ(letter(QLatin1Char('@'))->text(), QStringLiteral("@"));
  // The button is looked up by position, so A still finds it while it shows a.
  letter(QLatin1Char('A'))->click();
  dlg.Option1[0]->click();
  letter(QLatin1Char('A'))->click();
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("aA"));
  // Lower case is left on, so that the next opening has something to reset.
  dlg.Option1[1]->click();
  dlg.Command2->click();

  open(QString(), 0, 0);  // each opening starts with upper case
  EXPECT_TRUE(dlg.Option1[0]->isChecked());
  EXPECT_EQ(letter(QLatin1Char('Q'))->text(), QStringLiteral("Q"));
}

TEST_F(FrmKeyNumTest, ClearThenEnterReturnsTheEmptyText) {
  open(QStringLiteral("台北市"), 30, 0);
  key(16)->click();
  QTest::keyClick(dlg.Text1, Qt::Key_Return);
  EXPECT_FALSE(dlg.isVisible());
  // KNum2 is what tells a confirmed empty text from a cancelled entry.
  EXPECT_EQ(dlg.KNum2, 1);
  EXPECT_EQ(dlg.KNumStr, QString());
}

TEST_F(FrmKeyNumTest, CancelAndTheCloseBoxKeepTheCallersText) {
  open(QStringLiteral("100"), 3, 1);
  key(16)->click();
  dlg.Command2->click();
  EXPECT_EQ(dlg.KNum2, 0);
  EXPECT_EQ(dlg.KNumStr, QStringLiteral("100"));

  // A confirmed round first puts KNum2 at 1, so the 0 checked after the close box cannot be left
  // over from the cancel above.
  open(QStringLiteral("100"), 3, 1);
  dlg.Command1->click();
  ASSERT_EQ(dlg.KNum2, 1);
  open(QStringLiteral("100"), 3, 1);
  key(16)->click();
  dlg.close();
  EXPECT_EQ(dlg.KNum2, 0);
  EXPECT_EQ(dlg.KNumStr, QStringLiteral("100"));
}

}  // namespace
}  // namespace ganu::dialogs
