// The remnant window 餘料管理 as the production office uses it: keyed by keyboard only, receipts, search with use
// and return from two workstations, notes, the printed list and the statistics window.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "polt/remnants/RptSrp.h"
#include "polt/remnants/frmSrp.h"
#include "polt/remnants/frmSrpNote.h"
#include "polt/remnants/frmSrpNs.h"
#include "polt/shell/ShellHooks.h"
#include "tests/polt/remnants/RemnantFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PdfText.h"

namespace polt::remnants::test {
namespace {

using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeText;

// Drives the window's real controls on a prepared database. Most tests call the click handlers
// directly on a window that isn't shown. Those about keys use shownWindow and pressAlt, because
// focus and shortcuts need an active window.
class SrpWindowTest : public RemnantTest {
 protected:
  // One material and one thickness, both with code A, so numbers for 鐵板 2T begin with AA.
  SrpWindowTest() {
    addMaterialRow(QStringLiteral("A"), QStringLiteral("鐵板"), 7.85);
    addThicknessRow(QStringLiteral("A"), QStringLiteral("2T"));
  }
  // Both hooks are static members and outlive the window. Without this reset, a later test would
  // call a lambda whose captured locals are gone.
  ~SrpWindowTest() override {
    frmSrp::showNote = [](frmSrpNote& d) { d.exec(); };
    frmSrp::showReport = nullptr;
  }
  // The edit area filled as the user would leave it.
  static void fill(frmSrp& w, const QString& material, const QString& thickness, const QString& width,
                   const QString& length, const QString& quantity) {
    // Sets the texts directly, so no key handling takes part. Txt[3] is the width, Txt[4] the
    // length and Txt[5] the quantity.
    w.Combo1->setEditText(material);
    w.Combo2->setEditText(thickness);
    w.Txt[3]->setText(width);
    w.Txt[4]->setText(length);
    w.Txt[5]->setText(quantity);
  }
  // The window shown and active, as the user meets it.
  static std::unique_ptr<frmSrp> shownWindow() {
    auto w = std::make_unique<frmSrp>();
    w->show();
    QApplication::setActiveWindow(w.get());
    // Keys sent before the window is active would find no focused widget.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  // A button's Alt key presses it the way a click does, a moment after the key.
  static void pressAlt(const frmSrp& w, Qt::Key key) {
    pressKey(focused(), key, Qt::AltModifier);
    const auto buttons = w.findChildren<QPushButton*>();
    // Waits until no button is down any more. The click comes at the release, so without the wait
    // the next key would arrive before the handler has run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::none_of(buttons.begin(), buttons.end(), [](auto* b) { return b->isDown(); }); }));
  }
  // Row 0 holds the headings, so reading starts at 1. The joined text checks order and row count
  // at the same time.
  static QString column(const frmSrp& w, int col) {
    QStringList texts;
    for (int r = 1; r < w.fa->Rows(); ++r) texts << w.fa->TextMatrix(r, col);
    return texts.join(QLatin1Char(','));
  }
  // A search in kind A for material 鐵板 2T of the given size.
  static void search(frmSrp& w, const QString& width, const QString& length, const QString& quantity) {
    // The order is the user's own: choose the list, start an entry, fill it in, then search.
    w.chooseKind(frmSrp::kRemnants);
    w.Command1_Click();
    fill(w, QStringLiteral("鐵板"), QStringLiteral("2T"), width, length, quantity);
    w.Command2_Click();
  }
};

// An opened window shows the remnants sorted by number, and $ sorts before the letters, so $A101
// is first and fills the edit area.
TEST_F(SrpWindowTest, OpensOnTheRemnantsWithTheFirstInTheEditAreaAndTheTotalWeight) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2);
  addRemnantRow(QStringLiteral("$A101"), QStringLiteral("不明料"), QStringLiteral("T2"), 100, 1000, 1);
  frmSrp w;
  EXPECT_EQ(w.kind(), frmSrp::kRemnants);
  EXPECT_EQ(w.Txt[0]->text(), QStringLiteral("$A101"));
  EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("不明料"));
  EXPECT_EQ(column(w, 1), QStringLiteral("$A101,AA301"));
  // The unknown material weighs with factor 1, as a receipt of it would.
  EXPECT_EQ(column(w, 8), QStringLiteral("200.00,15700.00"));
  // 200 + 15700, shown here with digit groups while the grid's weights have none.
  EXPECT_EQ(w.Text1->text(), QStringLiteral("15,900.00"));
  // Numbering and using belong to an entry or a search, so their buttons stay hidden while the
  // list is only browsed.
  EXPECT_TRUE(w.Command6->isHidden());
  EXPECT_TRUE(w.Command7->isHidden());
  EXPECT_TRUE(w.Command2->isEnabled());
}

// Follows one remnant from keying through numbering, saving and searching to its use. Keys go to
// whatever has the focus, so a wrong tab order makes the test fail as it would stop a user.
TEST_F(SrpWindowTest, ARemnantIsKeyedSearchedAndUsedByKeyboardOnly) {
  const auto window = shownWindow();
  frmSrp* w = window.get();
  const auto alt = [w](Qt::Key key) { pressAlt(*w, key); };
  // Types a whole entry from the keyboard. Tab leaves the two combo boxes and Return leaves the
  // number boxes, ending on the button that follows the quantity.
  const auto keyIn = [&](const QString& width, const QString& length, const QString& quantity) {
    alt(Qt::Key_A);  // 新增
    typeText(focused(), QStringLiteral("鐵板"));
    pressKey(focused(), Qt::Key_Tab);
    typeText(focused(), QStringLiteral("2T"));
    pressKey(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), w->Txt[3]) << focused()->objectName().toStdString();
    typeText(focused(), width);
    pressKey(focused(), Qt::Key_Return);
    typeText(focused(), length);
    pressKey(focused(), Qt::Key_Return);
    typeText(focused(), quantity);
    pressKey(focused(), Qt::Key_Return);
  };
  keyIn(QStringLiteral("1200"), QStringLiteral("800"), QStringLiteral("3"));
  ASSERT_EQ(focused(), w->Command6);
  pressKey(focused(), Qt::Key_Space);  // 產生編號: the sizes swap, width class 4
  // The smaller size becomes the width before the class is found: 1200 x 800 turns into 800 x
  // 1200, which is class 4. By the width as typed it would have been class 6.
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("AA401"));
  EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("800"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("1200"));
  alt(Qt::Key_S);  // 存檔
  // The snapshot covers all four tables, so it also shows that saving a remnant adds no receipt.
  EXPECT_EQ(state(), "材質:A 鐵板 7.85|板厚:A 2T|餘料:AA401 鐵板 2T 800 1200 3 1130115 <null>");

  // 700 x 1000 fits into the stored 800 x 1200, so the search finds the remnant just saved.
  keyIn(QStringLiteral("700"), QStringLiteral("1000"), QStringLiteral("1"));
  alt(Qt::Key_Q);  // 搜尋
  ASSERT_EQ(focused(), w->Command7);
  // The captions carry the number of the remnant found, so the user sees which one the button will
  // change.
  EXPECT_EQ(w->Command7->text(), QStringLiteral("使用AA401"));
  EXPECT_EQ(w->Command71->text(), QStringLiteral("合併AA401"));
  pressKey(focused(), Qt::Key_Space);  // 使用: one of three
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定使用餘料AA401"));
  EXPECT_EQ(quantityOf(QStringLiteral("AA401")), 2);
  // After a use the quantity box holds what is still needed, here nothing.
  EXPECT_EQ(w->Txt[5]->text(), QStringLiteral("0"));
  alt(Qt::Key_X);  // 離開
  EXPECT_FALSE(w->isVisible());
}

// A quantity of sheets in stock is never below 0: a negative one is refused at numbering and at saving a new
// remnant (by keys), at a receipt, a use and a return, with nothing stored and the quantity box in focus.
TEST_F(SrpWindowTest, ANegativeQuantityIsRefusedWhereverSheetsAreStoredOrMoved) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2);
  const std::string before = state();
  const QString refused = QStringLiteral("數量「-5」不可為負數");
  {
    const auto window = shownWindow();
    frmSrp* w = window.get();
    const auto alt = [w](Qt::Key key) { pressAlt(*w, key); };
    alt(Qt::Key_A);  // 新增
    typeText(focused(), QStringLiteral("鐵板"));
    pressKey(focused(), Qt::Key_Tab);
    typeText(focused(), QStringLiteral("2T"));
    pressKey(focused(), Qt::Key_Tab);
    // Return after each box, the last of them leading to the numbering button, as with a valid
    // entry.
    for (const char* typed : {"700", "1000", "-5"}) {
      typeText(focused(), QString::fromUtf8(typed));
      pressKey(focused(), Qt::Key_Return);
    }
    ASSERT_EQ(focused(), w->Command6);
    prompter->clear();
    pressKey(focused(), Qt::Key_Space);  // 產生編號
    // The list is compared as a whole, so a second message would fail the test as well.
    EXPECT_EQ(shownTexts(), QStringList{refused});
    EXPECT_EQ(prompter->last().title, QStringLiteral("資料錯誤"));
    EXPECT_EQ(w->Txt[0]->text(), QString());
    ASSERT_EQ(focused(), w->Txt[5]);
    // Numbered with 3 sheets, then saved with -5.
    w->Txt[5]->selectAll();
    // The new quantity makes the entry valid and gets it a number, so the refusal further down
    // comes from the save's own check and not from numbering.
    typeText(focused(), QStringLiteral("3"));
    pressKey(focused(), Qt::Key_Return);
    pressKey(focused(), Qt::Key_Space);
    ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("AA401"));
    w->Txt[5]->setFocus();
    w->Txt[5]->selectAll();
    typeText(focused(), QStringLiteral("-5"));
    prompter->clear();
    alt(Qt::Key_S);  // 存檔
    EXPECT_EQ(shownTexts(), QStringList{refused});
    EXPECT_EQ(focused(), w->Txt[5]);
    EXPECT_EQ(state(), before);
    // The total is still that of AA301 alone, 2 x 500 x 1000 x 7.85 x 2 / 1000, so the refused
    // remnant didn't reach the list.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("15,700.00"));
  }
  // A receipt, a use and a return (合併) of -5 sheets.
  const std::function<void(frmSrp&)> commands[] = {
      [](frmSrp& w) {
        w.chooseKind(frmSrp::kReceipts);
        w.Command1_Click();
        fill(w, QStringLiteral("鐵板"), QStringLiteral("2T"), QStringLiteral("500"), QStringLiteral("1000"),
             QStringLiteral("-5"));
        w.Command4_Click();
      },
      [](frmSrp& w) {
        // The search accepts -5, as it moves no sheets. The refusal has to come from the button
        // pressed after it.
        search(w, QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("-5"));
        w.Command7_Click();
      },
      [](frmSrp& w) {
        search(w, QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("-5"));
        w.Command71_Click();
      },
  };
  // A new window for each command keeps the entry of one from affecting the next. The single
  // message also shows that no confirmation was asked before the refusal.
  for (const auto& command : commands) {
    frmSrp w;
    prompter->clear();
    command(w);
    EXPECT_EQ(shownTexts(), QStringList{refused});
    EXPECT_EQ(state(), before);
  }
}

TEST_F(SrpWindowTest, BrowsingLocksWhatNothingStoresAndTheSearchIsAtHand) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2);
  const auto window = shownWindow();
  frmSrp* w = window.get();
  const auto alt = [w](Qt::Key key) { pressAlt(*w, key); };
  // The receipts list before 新增, and the remnants after it while 存檔 is off: typing reaches no box.
  for (frmSrp::Kind kind : {frmSrp::kReceipts, frmSrp::kRemnants}) {
    // Changing the list puts the window back into browsing, where saving is off.
    w->chooseKind(kind);
    ASSERT_FALSE(w->Command4->isEnabled());
    const QString shown = w->Txt[3]->text();
    w->Txt[3]->setFocus();
    typeText(focused(), QStringLiteral("12"));
    EXPECT_EQ(w->Txt[3]->text(), shown) << kind;
    w->Combo1->setFocus();
    // The arrow key would otherwise pick another entry of the combo box. The remnants list shows
    // its first row's material there, while the receipts list, with no receipts stored, shows
    // nothing.
    pressKey(focused(), Qt::Key_Down);
    EXPECT_EQ(w->Combo1->currentText(), kind == frmSrp::kRemnants ? QStringLiteral("鐵板") : QString()) << kind;
  }
  // Alt+Q from the list opens the search's entry; what is typed there is searched with the next Alt+Q.
  w->fa->setFocus();
  alt(Qt::Key_Q);
  // The first Alt+Q only opens an entry, and the search itself runs with the second one, which
  // turns the mode to 搜尋.
  EXPECT_EQ(w->SrpMode, QStringLiteral("新增"));
  EXPECT_TRUE(focused() == w->Combo1 || focused() == w->Combo1->lineEdit());
  typeText(focused(), QStringLiteral("鐵板"));
  w->Txt[3]->setFocus();
  // Thickness and length stay empty and set no condition. The width of 400 is a least size, which
  // the 500 of AA301 meets.
  typeText(focused(), QStringLiteral("400"));
  alt(Qt::Key_Q);
  EXPECT_EQ(w->SrpMode, QStringLiteral("搜尋"));
  EXPECT_EQ(column(*w, 1), QStringLiteral("AA301"));
  // An Alt key no button takes types nothing.
  w->chooseKind(frmSrp::kMaterials);
  // Materials can't be searched, so Alt+Q has no button to press here, and its letter must not end
  // up in the name box either.
  w->Command1_Click();
  ASSERT_EQ(focused(), w->Txt[1]);
  alt(Qt::Key_Q);
  alt(Qt::Key_J);
  EXPECT_EQ(w->Txt[1]->text(), QString());
}

TEST_F(SrpWindowTest, NumberingChecksTheBoxesAndAFullPrefixGivesNoNumber) {
  // Uses up class 4 for this prefix, since counting goes on from the highest number and ends at
  // 99.
  addRemnantRow(QStringLiteral("AA499"), QStringLiteral("鐵板"), QStringLiteral("2T"), 800, 900, 1);
  frmSrp w;
  w.Command1_Click();
  // Saving stays off until the entry has a number.
  EXPECT_FALSE(w.Command4->isEnabled());
  fill(w, QStringLiteral("鐵板"), QStringLiteral("2T"), QStringLiteral("700"), QString(), QStringLiteral("1"));
  w.Command6_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("長度未輸入"));
  // focusWidget also answers for a window that isn't shown, where the application as a whole has
  // no focused widget.
  EXPECT_EQ(w.focusWidget(), w.Txt[4]);
  w.Txt[4]->setText(QStringLiteral("900"));
  prompter->clear();
  w.Command6_Click();  // width class 4 has no number left: nothing, and no message
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w.Txt[0]->text(), QString());
  EXPECT_FALSE(w.Command4->isEnabled());
  // The sizes swap again, so the width is 1000. That is class 5, which has no numbers yet, hence
  // AA501.
  w.Txt[3]->setText(QStringLiteral("1200"));
  w.Txt[4]->setText(QStringLiteral("1000"));
  w.Command6_Click();
  EXPECT_EQ(w.Txt[0]->text(), QStringLiteral("AA501"));
  w.Command6_Click();  // asked again: the same number, nothing is reserved
  EXPECT_EQ(w.Txt[0]->text(), QStringLiteral("AA501"));
  // A quantity that is no number as a whole is refused in words and kept.
  w.Txt[5]->setText(QStringLiteral("1x"));
  w.Command4_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("字元錯誤"));
  EXPECT_EQ(w.Txt[5]->text(), QStringLiteral("1x"));
  // -1 means that no row was stored, so the bad quantity wasn't read as its leading 1.
  EXPECT_EQ(quantityOf(QStringLiteral("AA501")), -1);
  // A leading blank is accepted, so correcting the text is enough and the number already given
  // stays valid.
  w.Txt[5]->setText(QStringLiteral(" 1"));
  w.Command4_Click();
  EXPECT_EQ(quantityOf(QStringLiteral("AA501")), 1);
  // After saving, the third button still cancels and hasn't gone back to deleting.
  EXPECT_EQ(w.Command3->text(), QStringLiteral("取   消 (&C)"));
}

// Seven sheets are needed from stocks of 5 and 4. The first remnant is used up and deleted, and
// the remaining 2 are taken from the next one found.
TEST_F(SrpWindowTest, UsingAsksToDeleteOnlyWhenEverySheetIsTakenAndCarriesTheRestOver) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
  addRemnantRow(QStringLiteral("AA302"), QStringLiteral("鐵板"), QStringLiteral("2T"), 600, 1000, 4);
  frmSrp w;
  // Typed as 1000 x 400 and searched as 400 x 1000, which both remnants fit. AA301 is the smaller
  // and is offered first.
  search(w, QStringLiteral("1000"), QStringLiteral("400"), QStringLiteral("7"));
  EXPECT_EQ(w.Txt[3]->text(), QStringLiteral("400"));
  EXPECT_EQ(w.Txt[4]->text(), QStringLiteral("1000"));
  // SrpQty is the stored quantity the window saw. It decides which question is asked and is what
  // the use is checked against.
  EXPECT_EQ(w.SrpQty, 5);
  // Answers the next question only. The presses further down queue nothing and go through.
  prompter->queue(platform::Answer::Cancel);
  w.Command7_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定使用並刪除餘料AA301\r\n注意：庫存餘料數 <= 要做數！"));
  // Cancelling leaves the stock alone. The question speaks of deleting because 7 is more than the
  // 5 in stock.
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 5);
  w.Command7_Click();
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), -1);
  EXPECT_EQ(w.Txt[5]->text(), QStringLiteral("2"));  // still needed
  // The search list is renewed after the use, and the buttons move on to the next remnant that
  // fits.
  EXPECT_EQ(column(w, 1), QStringLiteral("AA302"));
  EXPECT_EQ(w.Command7->text(), QStringLiteral("使用AA302"));
  w.Command7_Click();
  // Two of 4 leaves a rest, so this question doesn't mention deleting.
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定使用餘料AA302"));
  EXPECT_EQ(quantityOf(QStringLiteral("AA302")), 2);
  // Returning two sheets to it.
  w.Txt[5]->setText(QStringLiteral("2"));
  w.Command71_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定將此餘料入庫至AA302"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("合併餘料入庫"));
  EXPECT_EQ(quantityOf(QStringLiteral("AA302")), 4);
  // What was returned is no longer in hand, so the box goes to 0 as it does after a use.
  EXPECT_EQ(w.Txt[5]->text(), QStringLiteral("0"));
  // The checks come first.
  w.Txt[5]->clear();
  prompter->clear();
  w.Command7_Click();
  // The last message is the refusal and not a question, so an empty quantity is caught before the
  // user is asked anything.
  EXPECT_EQ(prompter->last().text, QStringLiteral("數量未輸入"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料錯誤"));
  EXPECT_EQ(quantityOf(QStringLiteral("AA302")), 4);
}

// Two windows search while 5 sheets are stored, and both want 3. The second must be refused on
// what it saw, then refresh itself and be able to go on without a new search.
TEST_F(SrpWindowTest, TwoWorkstationsUsingOneRemnantNeverUseItTwice) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5);
  frmSrp first;
  frmSrp second;  // its own connection, as another workstation's window has
  search(first, QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("3"));
  search(second, QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("3"));
  first.Command7_Click();
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 2);
  prompter->clear();
  second.Command7_Click();  // still showing 5
  // The confirmation and then the error: the user had agreed before the stored quantity was found
  // to be different.
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("-2147217864 ") + remnantChangedText(QStringLiteral("AA301")));
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 2);
  // The refused window shows the remnant as it is now, and decides on that.
  EXPECT_EQ(second.SrpQty, 2);
  EXPECT_EQ(column(second, 6), QStringLiteral("2"));
  // Three are wanted and 2 are left, so the remnant is deleted and 1 stays in the box as still
  // needed.
  second.Command7_Click();
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), -1);
  EXPECT_EQ(second.Txt[5]->text(), QStringLiteral("1"));
  // The first window's return to the used-up remnant is refused too.
  first.Txt[5]->setText(QStringLiteral("1"));
  prompter->clear();
  first.Command71_Click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), -1);
  // The list was renewed after the error and holds no fitting remnant, so there is nothing left to
  // offer for use.
  EXPECT_TRUE(first.Command7->isHidden());
}

// Tries a receipt with a date that doesn't exist, then with a text that is too long, then
// correctly. The window stays in the same entry throughout, so a failed save must leave it usable.
TEST_F(SrpWindowTest, AReceiptIsStoredWithItsRemnantOrNotAtAll) {
  frmSrp w;
  w.chooseKind(frmSrp::kReceipts);
  EXPECT_FALSE(w.Command4->isEnabled());
  EXPECT_EQ(w.Command3->text(), QStringLiteral("取   消 (&C)"));
  w.Command1_Click();
  // The number is proposed from today's month, 113/01, with the first count. It isn't reserved,
  // and the save may take a later one.
  EXPECT_EQ(w.Txt[0]->text(), QStringLiteral("11301001"));
  EXPECT_EQ(w.MBox_Imp0->text(), QStringLiteral("113/01/15"));
  fill(w, QStringLiteral("鐵板"), QStringLiteral("2T"), QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("2"));
  // A date that does not exist is told and stops the save.
  w.MBox_Imp0->setText(QStringLiteral("113/02/30"));
  const std::string before = state();
  w.Command4_Click();
  EXPECT_EQ(state(), before);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_NE(prompter->last().title, QStringLiteral("進貨完成"));
  // A material text too long for the receipt: the error, no success, nothing stored; the save stays open.
  w.MBox_Imp0->setText(QStringLiteral("113/01/10"));
  w.Combo1->setEditText(QStringLiteral("非常非常長的材質名稱甲乙丙丁戊"));
  w.Command4_Click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(state(), before);
  // The entry stays open after an error, so that the user can correct the text and save again.
  EXPECT_TRUE(w.Command4->isEnabled());
  w.Combo1->setEditText(QStringLiteral("鐵板"));
  w.Command4_Click();
  // Width 500 is class 3 and nothing is stored yet, so the receipt creates AA301.
  EXPECT_EQ(prompter->last().text, QStringLiteral("進貨完成！\n新增餘料編號：AA301庫存！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("進貨完成"));
  EXPECT_EQ(connection->scalar(QStringLiteral("SELECT 重量 FROM 進貨 WHERE 編號 = '11301001'")).toDouble(), 15700);
  EXPECT_EQ(column(w, 8), QStringLiteral("15700.00"));
  // A finished receipt ends the entry. The number box is empty and saving is off until 新增 starts
  // the next one.
  EXPECT_TRUE(w.Txt[0]->text().isEmpty());
  EXPECT_FALSE(w.Command4->isEnabled());
  w.Command1_Click();
  fill(w, QStringLiteral("鐵板"), QStringLiteral("2T"), QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("1"));
  w.Command4_Click();
  // The size is the same as before, so the sheet joins AA301, which then holds 2 + 1 = 3. The
  // message differs from that for a new remnant.
  EXPECT_EQ(prompter->last().text, QStringLiteral("進貨完成！\n加入原餘料編號：AA301的庫存！"));
  EXPECT_EQ(quantityOf(QStringLiteral("AA301")), 3);
}

TEST_F(SrpWindowTest, NotesAreStoredClearedOrLeftAlone) {
  addRemnantRow(QStringLiteral("AB801"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 5, QStringLiteral("舊註"));
  frmSrp w;
  QString prompt;
  // Opens the note dialog through the window's button and lets the given action stand in for the
  // user. The action is copied into the hook, because the static hook stays set after this call
  // returns.
  const auto answer = [&](std::function<void(frmSrpNote&)> act) {
    frmSrp::showNote = [&prompt, act](frmSrpNote& d) {
      // Shown without its own event loop. A modal dialog would wait here for a user.
      d.show();
      prompt = d.Label1->text();
      act(d);
    };
    w.Command8_Click();
  };
  const auto note = [&] {
    return connection->scalar(QStringLiteral("SELECT 備註 FROM 餘料 WHERE 編號 = 'AB801'")).toString();
  };
  answer([](frmSrpNote& d) { d.Command2_Click(); });
  EXPECT_EQ(prompt, QStringLiteral("請輸入餘料AB801的備註："));
  EXPECT_EQ(note(), QStringLiteral("舊註"));
  // Closing the dialog counts as cancelling and must not be taken for an empty note.
  answer([](frmSrpNote& d) { d.reject(); });  // the close box
  EXPECT_EQ(note(), QStringLiteral("舊註"));
  answer([](frmSrpNote& d) {
    d.Text1->setText(QStringLiteral("O'Neil 留用"));
    d.Command1_Click();
  });
  EXPECT_EQ(note(), QStringLiteral("O'Neil 留用"));
  // The grid is renewed after saving, with the note in column 9.
  EXPECT_EQ(w.fa->TextMatrix(1, 9), QStringLiteral("O'Neil 留用"));
  answer([](frmSrpNote& d) {
    d.Text1->clear();
    d.Command1_Click();
  });
  // Confirming an empty box clears the note, in contrast to the two ways of cancelling above.
  EXPECT_EQ(note(), QString());
  EXPECT_EQ(w.fa->TextMatrix(1, 9), QString());
}

// Prints a search result and then the whole list. The printout has to follow the rows shown in the
// grid and not the stored table.
TEST_F(SrpWindowTest, TheListPrintsToPdfInGridOrder) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2, QStringLiteral("留用"));
  addRemnantRow(QStringLiteral("AA501"), QStringLiteral("鐵板"), QStringLiteral("2T"), 900, 1000, 1);
  addRemnantRow(QStringLiteral("AA401"), QStringLiteral("鐵板"), QStringLiteral("2T"), 800, 900, 1);
  const QString pdf = tempPath(QStringLiteral("RptSrp.pdf"));
  // Writes the report to a file in place of opening it, so its text can be read back.
  frmSrp::showReport = [&](const report::Report& r, QWidget*) { report::exportPdf(r, pdf); };
  frmSrp w;
  // 800 x 900 fits AA401 and AA501. AA301 is only 500 wide and must be missing from the printout.
  search(w, QStringLiteral("800"), QStringLiteral("900"), QStringLiteral("1"));
  w.Command9_Click();
  const QString text = ganu::test::pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("餘料列印報表"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("列印日期：113/01/15"))) << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("AA401")), text.indexOf(QStringLiteral("AA501")));
  EXPECT_EQ(text.indexOf(QStringLiteral("AA301")), -1);
  // The rows for printing pass through TmpPrint, numbered from 1 in the grid's order.
  EXPECT_EQ(connection->scalar(QStringLiteral("SELECT group_concat(ItemS || P1, ',') FROM TmpPrint")).toString(),
            QStringLiteral("1AA401,2AA501"));
  w.chooseKind(frmSrp::kRemnants);
  w.Command9_Click();
  const QString all = ganu::test::pdfText(pdf);
  // The second print goes to the same path and has to show the full list. 113/01/01 is the stored
  // date of the remnants, not the day of printing.
  for (const char* piece : {"AA301", "AA401", "AA501", "15700.00", "113/01/01", "留用"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(piece))) << piece << all.toStdString();
  // A weight of five whole digits fits its box whole.
  report::Report layout = RptSrp({}, QDate(2024, 1, 15));
  // Five digits, a point and two decimals must fit the box in its own font, or a weight would be
  // cut off in print.
  const report::Control& weight = layout.control(QStringLiteral("Section1"), QStringLiteral("Text8"));
  EXPECT_GE(weight.Width, report::textWidth(QStringLiteral("99999.99"), weight.Font));
  // Page 1 as a picture under the folder GANU_SCREENSHOTS names, when it is set.
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) {
    QProcess render;
    render.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-singlefile"), pdf,
                  QDir(folder).filePath(QStringLiteral("polt-remnant-list"))});
    // Waits up to a minute for the picture, and this step runs only when the folder is set.
    EXPECT_TRUE(render.waitForFinished(60000));
  }
}

// Adds and deletes in both lists. The third button has two roles, cancelling during an entry and
// deleting while browsing, and its caption tells which one applies.
TEST_F(SrpWindowTest, MaterialsAndThicknessesAreNumberedKeptAndDeletedOnlyWhenUnused) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 2);
  frmSrp w;
  w.chooseKind(frmSrp::kMaterials);
  EXPECT_EQ(w.Label1[4]->text(), QStringLiteral("係數："));
  w.Command1_Click();
  // A is taken by the fixture's material, so the first free letter is B.
  EXPECT_EQ(w.Txt[0]->text(), QStringLiteral("B"));
  w.Txt[1]->setText(QStringLiteral("鋁板"));
  w.Txt[5]->setText(QStringLiteral("2.7"));
  w.Command4_Click();
  // Factors are shown with three decimals, whatever was typed.
  EXPECT_EQ(column(w, 3), QStringLiteral("7.850,2.700"));
  EXPECT_FALSE(w.fa->isEnabled());  // until 取消
  // This press cancels and brings back browsing. Only the next one, with a row selected, deletes.
  w.Command3_Click();
  EXPECT_EQ(w.Command3->text(), QStringLiteral("刪   除 (&D)"));
  w.fa->select(1, 1);
  w.Command3_Click();
  // The question comes before the check for use, so it is the last but one message, followed by
  // the refusal.
  EXPECT_EQ(prompter->shown[prompter->shown.size() - 2].text, QStringLiteral("確定刪除【材質】A 鐵板 ?"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("【材質】A 鐵板 尚有餘料使用中(AA301)，不能刪除！"));
  EXPECT_EQ(column(w, 1), QStringLiteral("A,B"));
  w.fa->select(2, 1);
  w.Command3_Click();
  EXPECT_EQ(column(w, 1), QStringLiteral("A"));
  w.chooseKind(frmSrp::kThicknesses);
  w.Command1_Click();
  // Thicknesses have their own codes: B is free here whatever the materials use.
  EXPECT_EQ(w.Txt[0]->text(), QStringLiteral("B"));
  w.Txt[2]->setText(QStringLiteral("1.5T"));
  w.Command4_Click();
  EXPECT_EQ(column(w, 2), QStringLiteral("2T,1.5T"));
}

// Every number box reads what is typed through the one number reader: digit groups and blanks are read as the
// users mean them, and a text that is no finite number is refused with the number message, nothing stored.
TEST_F(SrpWindowTest, NumberBoxesReadTypedNumbersAndRefuseWhatIsNone) {
  // 1e400 is too large for a double, and 7.9abc has text after the number, so both are refused.
  // Digit groups and blanks are dropped, and an empty box is stored as 0.
  const struct {
    const char* factor;
    const char* stored;  // the new material's row; empty when refused
  } cases[] = {
      {"1e400", ""}, {"7.9abc", ""}, {"1,500", "B 鋁板 1500"}, {" 2 .7 ", "B 鋁板 2.7"}, {"", "B 鋁板 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    frmSrp w;
    w.chooseKind(frmSrp::kMaterials);
    w.Command1_Click();
    w.Txt[1]->setText(QStringLiteral("鋁板"));
    w.Txt[5]->setText(QString::fromUtf8(c.factor));
    prompter->clear();
    w.Command4_Click();
    // Read through a connection opened for this, so the answer is what was stored and not
    // something the window holds.
    QString row = open()->scalar(QStringLiteral("SELECT 編號 || ' ' || 名稱 || ' ' || 係數 FROM 材質 WHERE 編號 = 'B'")).toString();
    // SQLite writes a whole real number as 1500.0, so the ending is removed before comparing. A
    // refused material has no row, and its null turns into the empty text expected.
    EXPECT_EQ(row.replace(QStringLiteral(".0"), QString()), QString::fromUtf8(c.stored));
    if (*c.stored == 0) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
      EXPECT_EQ(prompter->last().title, QStringLiteral("字元錯誤"));
    } else {
      EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join('\n').toStdString();
    }
    // Frees code B, which the next case expects to be given again.
    open()->execute(QStringLiteral("DELETE FROM 材質 WHERE 編號 = 'B'"));
  }

  // A remnant's sizes as typed: the number comes from the whole sizes, and a size that is no number is refused.
  frmSrp w;
  w.chooseKind(frmSrp::kRemnants);
  w.Command1_Click();
  // Read as 1200 and 800 and then swapped, so the width 800 gives class 4. Reading stopped at the
  // comma or the blank would give another class.
  fill(w, QStringLiteral("鐵板"), QStringLiteral("2T"), QStringLiteral("1,200"), QStringLiteral(" 8 00"), QStringLiteral("3"));
  w.Command6_Click();
  EXPECT_EQ(w.Txt[0]->text(), QStringLiteral("AA401"));
  w.Txt[5]->setText(QStringLiteral("3件"));
  prompter->clear();
  w.Command4_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
  // The entry already had its number, so the refusal of 3件 came at the save, and no remnant was
  // stored.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT count(*) FROM 餘料")).toInt(), 0);
}

TEST_F(SrpWindowTest, StatisticsShowThePreviousMonthAndOnlyTheScrapColumnTakesTyping) {
  addRemnantRow(QStringLiteral("AA301"), QStringLiteral("鐵板"), QStringLiteral("2T"), 500, 1000, 1);
  // 1121231 is the last day of the default period and 1130101 the day after it, so the 500 must
  // not be counted.
  connection->execute(QStringLiteral("INSERT INTO 進貨 VALUES ('11212001', '鐵板 2T', 20000, 1121231), "
                                     "('11301001', '鐵板 2T', 500, 1130101)"));
  frmSrpNs w;
  EXPECT_EQ(w.DTPicker1->date(), QDate(2023, 12, 1));
  EXPECT_EQ(w.DTPicker2->date(), QDate(2023, 12, 31));
  w.Command2_Click();
  ASSERT_EQ(w.DataGrid1->Rows(), 2);
  QStringList row;
  for (int c = 1; c <= 6; ++c) row << w.DataGrid1->TextMatrix(1, c);
  // Received 20000, stock 2 x 500 x 1000 x 7.85 / 1000 = 7850, and the difference of 12150 as
  // used.
  EXPECT_EQ(row.join(QLatin1Char('|')), QStringLiteral("1|AA301|鐵板 2T|20000.00|12150.00|7850.00"));
  // The grid asks this hook before an edit starts. Column 7 takes typing, while the computed
  // weights, such as column 4, refuse it.
  EXPECT_TRUE(w.DataGrid1->onBeforeEdit(1, 7));
  EXPECT_FALSE(w.DataGrid1->onBeforeEdit(1, 4));
}

TEST_F(SrpWindowTest, ThePanelButtonOpensOneWindow) {
  // Limits the registrations below to this test, so other tests don't find this opener.
  shell::ShellHooksScope hooks(shell::defaultShellHooks());
  registerWindows();
  ASSERT_TRUE(shell::hasOpener(QStringLiteral("Command15")));
  shell::openRegistered(QStringLiteral("Command15"));
  // The second press must bring up the window already open and not create another.
  shell::openRegistered(QStringLiteral("Command15"));
  int open = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<frmSrp*>(top) && top->isVisible()) {
      ++open;
      top->close();
    }
  EXPECT_EQ(open, 1);
  // Runs the deletions that closing has put off, so the window is gone before the fixture and its
  // database are.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace polt::remnants::test
