// The product editor window: modes and rights, its save through the record-window base, locks, commands.
#include "ganu/master/product/frmPRT.h"

#include "ganu/core/Pickers.h"

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/product/Windows.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/product/ProductFixture.h"

namespace ganu::product {
namespace {

namespace keys = records::keys;
using platform::Answer;

// A picker of another subsystem as the editor reaches it by name: it answers with the values it was given.
class PickStandIn : public QDialog {
 public:
  // The vector is moved in, but each pair holds a bare `const char*`, so a name has to outlive the
  // picker. The tests pass string literals, which do.
  explicit PickStandIn(std::vector<std::pair<const char*, QString>> answers) : answers_(std::move(answers)) {}
  // Replaces the modal loop: nothing is shown and the call returns at once. The picks are left on
  // the dialog as dynamic properties under the names given, to be read after `Accepted` comes
  // back, so each test has to use the property names the editor asks for.
  int exec() override {
    for (const auto& [name, value] : answers_) setProperty(name, value);
    return Accepted;
  }

 private:
  std::vector<std::pair<const char*, QString>> answers_;
};

// Adds to the product fixture what tests of the window itself need: opening it, reading its
// toolbar as text, and editing grid cells through the same handler a user's edit ends in.
class frmPRTTest : public ProductTest {
 protected:
  ~frmPRTTest() override {
    unregisterWindow(QStringLiteral("frmPrtSQ"));
    unregisterWindow(QStringLiteral("frmCuFacSel"));
  }
  // The window is made on the heap and returned as a bare pointer. Tests that close it do not
  // touch the pointer again. Session rights, the date mask and stored products are set up before
  // this call, because the window is expected to show them from the start.
  frmPRT* open() {
    auto* w = new frmPRT;
    w->show();
    return w;
  }
  // The toolbar positions enabled, as "1"/"0" with "-" for separators.
  static QString toolbar(const frmPRT* w) {
    // Positions count from 1 and each gives one character, so a string can be read by index. In
    // "100-00-0000-00-11" position 1 is enabled, 4, 7, 12 and 15 are separators, and 16 and 17 are
    // enabled.
    QString s;
    for (int p = 1; p <= records::kToolbarPositions; ++p)
      s += records::isSeparatorPosition(p) ? QLatin1Char('-')
                                           : (w->Toolbar1->isPositionEnabled(p) ? QLatin1Char('1') : QLatin1Char('0'));
    return s;
  }
  // Types into a grid cell as the user does: the text, then the grid's after-edit.
  static void type(frmPRT* w, GridId id, int row, int col, const QString& text) {
    // The text has to be in the cell before `cellEdited` runs, since that call passes only the row
    // and column. `onBeforeEdit` is not asked here, so a locked column does not stop this helper;
    // tests of locks call `onBeforeEdit` themselves.
    w->view(id)->setTextMatrix(row, col, text);
    w->cellEdited(id, row, col);
  }
  // Later expectations are worked out from these figures: stock 10 less a posting of 4 gives 6,
  // and a large unit of 12 at the selling price 150 gives 1800. Changing them breaks those tests.
  void addSimpleProduct(const QString& code, const QString& name) {
    master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 合計成本, 售價) VALUES (?, ?, 10, 100, 150)"),
                     {code, name});
  }
};

// --- Modes and rights ----------------------------------------------------------------------------------------

TEST_F(frmPRTTest, EachModeEnablesWhatItsTableSays) {
  // No product is stored yet, so this is the state for an empty table, which has its own toolbar
  // pattern, status text and title.
  frmPRT* w = open();
  EXPECT_EQ(toolbar(w), QStringLiteral("100-00-0000-00-11"));
  EXPECT_EQ(w->statusText(2), QStringLiteral("無資料"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("產品管理 - 無資料 [王小明]"));

  // The record being added is counted in the status text, so an empty table reads 1/1 here. The
  // code box is open in this mode, unlike in edit mode further down.
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(toolbar(w), QStringLiteral("000-11-0000-00-00"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/1"));
  EXPECT_FALSE(w->Txt_PRT[0]->isReadOnly());
  EXPECT_FALSE(w->Txt_PRT[1]->isReadOnly());
  EXPECT_TRUE(w->Check_PRT[0]->isEnabled());
  EXPECT_TRUE(w->Command9->isEnabled());
  EXPECT_EQ(w->fa2->Editable(), grid::EditMode::KeyboardMouse);
  EXPECT_EQ(w->Command5->text(), QStringLiteral("複製"));
  EXPECT_TRUE(w->Command5->isEnabled());
  // Code and name are both filled in before the save. A blank code would be refused and leave the
  // window in add mode, and the browse checks below would then be looking at the wrong state.
  w->Txt_PRT[0]->setText(QStringLiteral("P1"));
  w->Txt_PRT[1]->setText(QStringLiteral("甲"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);

  EXPECT_EQ(toolbar(w), QStringLiteral("111-00-1111-11-11"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("產品管理 - 流覽模式 ( P1 ) [王小明]"));
  EXPECT_TRUE(w->Txt_PRT[0]->isReadOnly());
  EXPECT_TRUE(w->Txt_PRT[1]->isReadOnly());
  EXPECT_TRUE(w->Txt_PRT[21]->isReadOnly());  // the note right 0 locks it in browse mode like every field
  EXPECT_FALSE(w->Check_PRT[0]->isEnabled());
  EXPECT_FALSE(w->Command9->isEnabled());
  EXPECT_EQ(w->fa2->Editable(), grid::EditMode::None);
  EXPECT_EQ(w->Command5->text(), QStringLiteral("速查"));

  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(toolbar(w), QStringLiteral("000-11-0000-00-00"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("產品管理 - 修改模式 ( P1 ) [王小明]"));
  // The code identifies the product in its lock and its grid rows, so an edit keeps it read-only
  // while the name beside it opens.
  EXPECT_TRUE(w->Txt_PRT[0]->isReadOnly());
  EXPECT_FALSE(w->Txt_PRT[1]->isReadOnly());
  EXPECT_FALSE(w->Command5->isEnabled());
  // `onBeforeEdit` answers whether a cell may be edited. Column 0 carries the line number, which
  // the grid maintains itself, so it is refused even in edit mode.
  EXPECT_TRUE(w->fa9->onBeforeEdit(1, 1));
  EXPECT_FALSE(w->fa9->onBeforeEdit(1, 0));
}

TEST_F(frmPRTTest, ThePriceRightHidesOrLocksThePriceBoxesAndTheGridsPriceColumnsAlike) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  // Boxes 24 and 25 mirror 13 and 14. They have to be in this list with their partners, or a price
  // hidden in one box could still be read in the other.
  const int priceBoxes[] = {10, 11, 12, 13, 14, 15, 16, 17, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  struct Column {
    GridId grid;
    int col;
  };
  // The same right has to cover the grids, or a price kept from the boxes would show up in a
  // column. The component quantity, column 3 of the bill, is left out on purpose and serves below
  // as the counter-check.
  const Column priceColumns[] = {{GridId::Bom, 4},      {GridId::Bom, 5},      {GridId::Variants, 3},
                                 {GridId::Variants, 4}, {GridId::Suppliers, 5}, {GridId::Routing, 3}};

  // Value 1 hides and value 2 shows but locks. The price right governs the boxes and columns
  // listed above, the note right governs box 21. Both are set before the window is opened.
  session.gPriceRight = 1;
  session.gConfNoteRight = 1;
  frmPRT* hidden = open();
  // Changing mode sets the fields' states anew, so the check runs in browse mode and again after
  // Edit. A hidden price must not reappear when the boxes are opened for typing.
  for (RecordMode m : {RecordMode::Browse, RecordMode::Editing}) {
    if (m == RecordMode::Editing) hidden->RunToolbarKey(keys::Edit);
    for (int i : priceBoxes) EXPECT_TRUE(hidden->Txt_PRT[size_t(i)]->isHidden()) << i;
    EXPECT_TRUE(hidden->Txt_PRT[21]->isHidden());
    EXPECT_FALSE(hidden->Txt_PRT[2]->isHidden());
    for (const Column& c : priceColumns) EXPECT_TRUE(hidden->view(c.grid)->ColHidden(c.col)) << c.col;
    EXPECT_FALSE(hidden->fa2->ColHidden(3));
  }
  // Closing during an edit asks a question first. Cancelling beforehand returns the window to
  // browse mode, so the close needs no queued answer.
  hidden->RunToolbarKey(keys::Cancel);
  hidden->close();

  session.gPriceRight = 2;
  session.gConfNoteRight = 2;
  frmPRT* locked = open();
  locked->RunToolbarKey(keys::Edit);
  // This has to hold before the read-only checks mean anything: in browse mode the boxes are
  // read-only whatever the right says, and the loop below would pass without testing it.
  ASSERT_EQ(locked->mode(), RecordMode::Editing);
  for (int i : priceBoxes) {
    EXPECT_FALSE(locked->Txt_PRT[size_t(i)]->isHidden()) << i;
    EXPECT_TRUE(locked->Txt_PRT[size_t(i)]->isReadOnly()) << i;
  }
  EXPECT_TRUE(locked->Txt_PRT[21]->isReadOnly());
  // The stock box is open in the same mode, which shows that the price boxes are locked by the
  // right and not by the mode.
  EXPECT_FALSE(locked->Txt_PRT[2]->isReadOnly());
  for (const Column& c : priceColumns) {
    EXPECT_FALSE(locked->view(c.grid)->ColHidden(c.col));
    EXPECT_FALSE(locked->view(c.grid)->onBeforeEdit(1, c.col)) << c.col;
  }
  EXPECT_TRUE(locked->fa2->onBeforeEdit(1, 3));
}

// --- Save, locks and two workstations ----------------------------------------------------------------------

TEST_F(frmPRTTest, AProductTypedIntoTheWindowIsSavedWithItsGridsAndAnUnchangedSaveChangesNothing) {
  // The component's price of 5 is what the bill line picks up when its code is typed. With the
  // quantity 2 entered below, the total in `Label6` becomes 2 × 5 = 10.
  addComponent(QStringLiteral("C1"), 5);
  frmPRT* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt_PRT[0]->setText(QStringLiteral("P1"));
  w->Txt_PRT[1]->setText(QStringLiteral("齒輪箱"));
  w->Txt_PRT[2]->setText(QStringLiteral("12"));
  w->Txt_PRT[13]->setText(QStringLiteral("125"));
  EXPECT_EQ(w->Txt_PRT[24]->text(), QStringLiteral("125"));  // the mirror
  // The other pair is typed from the mirror's side. Together with the lines above this shows a
  // value passing from 13 to 24 and from 25 to 14, so neither box is a mere display.
  w->Txt_PRT[25]->setText(QStringLiteral("300"));
  EXPECT_EQ(w->Txt_PRT[14]->text(), QStringLiteral("300"));
  type(w, GridId::Bom, 1, 1, QStringLiteral("C1"));
  type(w, GridId::Bom, 1, 3, QStringLiteral("2"));
  EXPECT_EQ(w->Label6->text(), QStringLiteral("10"));
  // A new variant line starts with the product's own cost and price, which is why boxes 13 and 25
  // are filled in earlier. The stored line then reads 125 and 300 although neither was typed in
  // the grid.
  type(w, GridId::Variants, 1, 1, QStringLiteral("藍色"));
  EXPECT_EQ(w->fa9->TextMatrix(1, variantcol::kCost), QStringLiteral("125.00"));
  type(w, GridId::Variants, 1, 2, QStringLiteral("6"));
  type(w, GridId::Details, 1, 2, QStringLiteral("Steel"));
  // Only the code is typed. The name 甲廠 expected in the stored row is looked up from it.
  type(w, GridId::Suppliers, 1, 1, QStringLiteral("F1"));
  type(w, GridId::Routing, 1, 1, QStringLiteral("車削"));
  w->Cmb_PRT[3]->setEditText(QStringLiteral("箱"));
  w->SUnit_txt[0]->setText(QStringLiteral("12"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  // The dump has one line per row, the table name first and the fields parted by "|". The product
  // row comes first and the units row last, without a line break, hence `startsWith` and
  // `endsWith`. The closing 1 of each grid row is its line number.
  const QString stored = productTables(QStringLiteral("P1"));
  EXPECT_TRUE(stored.contains(QStringLiteral("產品組成件|P1|C1|C1名|2|5|1\n")));
  EXPECT_TRUE(stored.contains(QStringLiteral("產品規格|P1|藍色|6|125|300|1\n")));
  EXPECT_TRUE(stored.contains(QStringLiteral("產品詳規|P1||Steel|1\n")));
  EXPECT_TRUE(stored.contains(QStringLiteral("產品之廠商|P1|F1|甲廠|0|0|0|1\n")));
  // Two layouts are accepted, with four or three empty fields between the figures and the line
  // number. The values that matter are the same in both.
  EXPECT_TRUE(stored.contains(QStringLiteral("產品加工流程|P1|車削|0|0|0|||||1\n")) ||
              stored.contains(QStringLiteral("產品加工流程|P1|車削|0|0|0||||1\n")));
  EXPECT_TRUE(stored.endsWith(QStringLiteral("產品單位|P1|箱|||12|0|0|0|0|0|")));
  EXPECT_TRUE(stored.startsWith(QStringLiteral("產品|P1|齒輪箱|12|0|0|")));

  // Comparing the whole dump catches what a single field would miss: a reformatted number, a
  // renumbered line, or an empty value turned into 0 by reading the boxes back.
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(productTables(QStringLiteral("P1")), stored);
}

TEST_F(frmPRTTest, ClosingReleasesTheLockAndASecondWorkstationCannotEditMeanwhile) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  frmPRT* mine = open();
  mine->RunToolbarKey(keys::Edit);
  ASSERT_EQ(mine->mode(), RecordMode::Editing);
  // The lock is kept under the product's code and names the computer holding it. That name is what
  // the other workstation's refusal quotes below.
  EXPECT_EQ(lockHolders(17, QStringLiteral("P1")), QStringList{QStringLiteral("PC-ONE")});

  test::Workstation& other = secondComputer();
  // The window is created, and later commanded, inside `run`, so that it acts as the other
  // computer. Left outside, its commands would run as the lock's own holder and meet no conflict.
  // Plain reads such as `mode()` are made directly.
  frmPRT* theirs = other.run([] {
    auto* w = new frmPRT;
    w->show();
    return w;
  });
  other.run([&] { theirs->RunToolbarKey(keys::Edit); });
  EXPECT_EQ(other.prompter->last().text, QStringLiteral("編號：P1 正被 PC-ONE 使用中，請稍後！"));
  EXPECT_EQ(theirs->mode(), RecordMode::Browse);
  // Edit and Delete are refused with the same text. Without clearing, the check after Delete could
  // be satisfied by the message Edit left behind.
  other.prompter->clear();
  other.run([&] { theirs->RunToolbarKey(keys::Delete); });
  EXPECT_EQ(other.prompter->last().text, QStringLiteral("編號：P1 正被 PC-ONE 使用中，請稍後！"));
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT count(*) FROM 產品")).toInt(), 1);

  // The answer has to be queued before `close()`, because the question is asked and answered
  // within that call. Ok leaves without saving, and the lock has to go with the window all the
  // same.
  prompter->queue(Answer::Ok);
  mine->close();
  EXPECT_EQ(prompter->last().text, QStringLiteral("本功能目前為 [修改] 狀態，確定離開嗎？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("關閉產品"));
  EXPECT_TRUE(lockHolders(17, QStringLiteral("P1")).isEmpty());

  other.run([&] { theirs->RunToolbarKey(keys::Edit); });
  EXPECT_EQ(theirs->mode(), RecordMode::Editing);
}

TEST_F(frmPRTTest, AStockPostingWhileTheProductIsEditedSurvivesItsSave) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  frmPRT* w = open();
  w->RunToolbarKey(keys::Edit);
  test::Workstation& other = secondComputer();
  // The posting lands while the stock box here still shows 10. Were the save to write every box
  // back, it would put 10 over the 6 now stored and undo the posting. The statement needs no
  // condition, as there is one product.
  other.run([&other] { other.session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 - 4")); });
  w->Txt_PRT[1]->setText(QStringLiteral("乙"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  // Stock is a floating-point column, and SQLite joins it into text as "6.0". The box shows the
  // same value formatted as "6".
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 庫存 || 名稱 FROM 產品")).toString(), QStringLiteral("6.0乙"));
  EXPECT_EQ(w->Txt_PRT[2]->text(), QStringLiteral("6"));  // shown as it stands after the save
}

// Another workstation, in a process of its own, renames the product being renamed here: the save asks the reload
// question and its Yes shows the product as stored.
TEST_F(frmPRTTest, AProductChangedElsewhereInWhatTheEditChangesOffersTheReload) {
  // A second product gives the reload somewhere wrong to land. The check on the code box at the
  // end therefore proves that the window came back to P1.
  addSimpleProduct(QStringLiteral("P0"), QStringLiteral("零"));
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  // The step is prepared here and takes effect only at `other->run()`. It writes by plain SQL and
  // so does not ask for the lock that the edit holds on P1.
  std::unique_ptr<test::ChildStep> other = anotherProcess([](Session& s) {
    s.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 名稱 = '丙' WHERE 編號 = 'P1'"));
  });
  frmPRT* w = open();
  ASSERT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P1"));
  w->RunToolbarKey(keys::Edit);
  w->Txt_PRT[1]->setText(QStringLiteral("乙"));
  // The outside change has to fall between typing and saving. Should it fail, the save would meet
  // no conflict and the checks below would fail for the wrong reason, so the test stops here.
  ASSERT_TRUE(other->run());
  prompter->clear();
  prompter->queue(Answer::Yes);
  // A posting to a field this edit leaves alone goes through unasked, as the stock test above
  // shows. Here both sides changed the name, so the save stops with one question. Yes drops the
  // typed 乙 and keeps the stored 丙.
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 名稱 FROM 產品 WHERE 編號 = 'P1'")).toString(), QStringLiteral("丙"));
  // Reloaded on the same product, showing the stored name.
  EXPECT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P1"));
  EXPECT_EQ(w->Txt_PRT[1]->text(), QStringLiteral("丙"));
  EXPECT_TRUE(lockHolders(17, QStringLiteral("P1")).isEmpty());
}

// --- Keys ------------------------------------------------------------------------------------------------------

TEST_F(frmPRTTest, EnterAndTheArrowsMoveAsTheFieldTableSaysAndNumberBoxesTakeNumbersOnly) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  frmPRT* w = open();
  w->activateWindow();
  // Keyboard focus moves as it does for a user only within the active window, so the test waits
  // for activation before pressing keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // Puts the focus on a box, presses the key and reports where the focus ends: the index of a text
  // box, 100 for the first combo box, -1 for anything else. An editable combo box may report
  // itself or its inner line editor, so both count.
  const auto press = [w](int box, int key) -> int {
    w->Txt_PRT[size_t(box)]->setFocus();
    QTest::keyClick(w->Txt_PRT[size_t(box)], Qt::Key(key));
    for (int i = 0; i < 33; ++i)
      if (w->focusWidget() == w->Txt_PRT[size_t(i)]) return i;
    return w->focusWidget() == w->Cmb_PRT[0] || w->focusWidget() == w->Cmb_PRT[0]->lineEdit() ? 100 : -1;
  };
  EXPECT_EQ(press(1, Qt::Key_Return), 1);  // browse mode: the keys do nothing here
  w->RunToolbarKey(keys::Edit);
  // Each case is the starting box, the key and the landing place; landing on the starting box
  // means the key moved nothing. The path is not in index order: Return goes from 1 to 24, Down
  // from 24 to 25, and Return from 25 to 2.
  struct Case {
    int box, key, lands;
  } cases[] = {{0, Qt::Key_Return, 1},  {1, Qt::Key_Return, 24}, {24, Qt::Key_Down, 25}, {25, Qt::Key_Return, 2},
               {2, Qt::Key_Up, 25},     {9, Qt::Key_Return, 100}, {9, Qt::Key_Up, 9},    {22, Qt::Key_Up, 9},
               {23, Qt::Key_Return, 23}, {26, Qt::Key_Return, 26}};
  for (const Case& c : cases) EXPECT_EQ(press(c.box, c.key), c.lands) << c.box << " " << c.key;
  // Boxes on a page that is not showing cannot take the focus, so the second page is brought up
  // before its boxes are tried, and the first again afterwards.
  w->SSTab1->setCurrentIndex(1);
  EXPECT_EQ(press(20, Qt::Key_Down), 21);
  EXPECT_EQ(press(21, Qt::Key_Return), 21);
  EXPECT_EQ(press(11, Qt::Key_Up), 10);
  w->Check_PRT[1]->setFocus();
  QTest::keyClick(w->Check_PRT[1], Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->Check_PRT[2]);
  // `keyClick` delivers to the widget it is given, so the option button needs no focus of its own
  // before the press.
  QTest::keyClick(w->Option_PRT[1], Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->Check_PRT[0]);
  w->SSTab1->setCurrentIndex(0);

  // The mirror of the total cost takes digits only and passes them on at once.
  w->Txt_PRT[24]->clear();
  // Taken key by key: "1" is kept, "a" is refused, ".5" is kept and the last "." is refused as a
  // second point. That leaves 1.5 and two messages, the letter's before the point's.
  QTest::keyClicks(w->Txt_PRT[24], QStringLiteral("1a.5."));
  EXPECT_EQ(w->Txt_PRT[13]->text(), QStringLiteral("1.5"));
  ASSERT_GE(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[prompter->shown.size() - 2].text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("小數點重覆!"));
  QTest::keyClicks(w->Txt_PRT[20], QStringLiteral("2h"));
  EXPECT_TRUE(w->Txt_PRT[20]->text().endsWith(QStringLiteral("2h")));  // a text box takes any character
}

TEST_F(frmPRTTest, TheCreationDateBoxTakesDigitsOnlyWithBlanksShownAsUnderscores) {
  session.gDateMask = QStringLiteral("####/##/##");
  frmPRT* w = open();
  w->RunToolbarKey(keys::New);
  // The mask is translated, not passed on. In a Qt input mask "#" also accepts plus and minus
  // signs, while "0" takes an optional digit. The ";_" part sets the character shown for blanks.
  EXPECT_EQ(w->MBox_Imp0->inputMask(), QStringLiteral("0000/00/00;_"));
  w->MBox_Imp0->clear();
  EXPECT_EQ(w->MBox_Imp0->displayText(), QStringLiteral("____/__/__"));
  // The plus sign is dropped and the four digits fill the year. `text()` leaves out the blanks but
  // keeps the separators, so a half-filled date reads "2024//".
  QTest::keyClicks(w->MBox_Imp0, QStringLiteral("+2024"));
  EXPECT_EQ(w->MBox_Imp0->text(), QStringLiteral("2024//"));
}

TEST_F(frmPRTTest, TheGridButtonsRefuseAtTheEndsAndTheUnitsTakeTheirPriceFromTheSellingPrice) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  master().execute(QStringLiteral("INSERT INTO 產品之廠商 (編號, 廠商編號, 廠商名稱, 項次) VALUES "
                                  "('P1', 'F1', '甲廠', 1), ('P1', 'F2', '乙廠', 2)"));
  master().execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('P1', '藍色', 5, 1)"));
  frmPRT* w = open();
  w->RunToolbarKey(keys::Edit);
  // The selection travels with the moved line. After one step down F1 stands in row 2 and is still
  // selected, and the next click is refused because below it there is just the empty entry row.
  w->fa3->select(1, suppliercol::kCode);
  w->CmdPrtUp6->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("無法再上移!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法上移"));
  w->CmdPrtDw6->click();
  EXPECT_EQ(w->fa3->TextMatrix(1, suppliercol::kCode), QStringLiteral("F2"));
  EXPECT_EQ(w->fa3->TextMatrix(2, suppliercol::kCode), QStringLiteral("F1"));
  w->CmdPrtDw6->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("無法再下移!"));

  // The supplier picker fills a supplier line, and a routing step's firm by its short name.
  registerWindow(QStringLiteral("frmCuFacSel"), [] {
    return new PickStandIn({{"FacNum", QStringLiteral("F1")}, {"FacNa", QStringLiteral("甲廠")}});
  });
  // Row 3 is the entry row after the two stored suppliers. Filling it adds a fresh one, so the
  // grid then has five rows: the heading, three suppliers and the new entry row.
  w->fa3->select(3, suppliercol::kName);
  EXPECT_TRUE(w->gridKey(GridId::Suppliers, Qt::Key_F3));
  EXPECT_EQ(w->fa3->TextMatrix(3, suppliercol::kCode) + w->fa3->TextMatrix(3, suppliercol::kName), QStringLiteral("F1甲廠"));
  EXPECT_EQ(w->fa3->Rows(), 5);
  w->fa5->select(1, routingcol::kVendor);
  EXPECT_TRUE(w->gridKey(GridId::Routing, Qt::Key_F3));
  EXPECT_EQ(w->fa5->TextMatrix(1, routingcol::kVendor), QStringLiteral("甲"));

  // The component picker is told that its picks go to this window's components.
  struct ComponentPicker : ProductPicker {
    QString kind;
    int shown = 0;
    QString startMe() const override { return kind; }
    void setCaller(const QString& startMe, const QString&) override { kind = startMe; }
    void showFiltered(const ProductTextFilter&) override { ++shown; }
  };
  auto componentPicker = std::make_shared<ComponentPicker>();
  const Pickers kept = pickers();
  Pickers withPicker = kept;
  withPicker.productPicker = componentPicker;
  setPickers(withPicker);
  w->fa2->select(1, bomcol::kCode);
  EXPECT_TRUE(w->gridKey(GridId::Bom, Qt::Key_F3));
  setPickers(kept);
  EXPECT_EQ(componentPicker->kind, QStringLiteral("組成件"));
  EXPECT_EQ(componentPicker->shown, 1);

  // A variant with stock is deleted only after the question; Cancel keeps it.
  w->fa9->select(1, variantcol::kSpec);
  // The stored stock of 5 is what triggers the question. `gridKey` answers true even when the user
  // cancels: the key has been dealt with, though the line stays.
  prompter->queue(Answer::Cancel);
  EXPECT_TRUE(w->gridKey(GridId::Variants, Qt::Key_Delete));
  EXPECT_EQ(prompter->last().text, QStringLiteral("藍色 規格已有庫存，確定要刪除?"));
  EXPECT_EQ(w->fa9->TextMatrix(1, variantcol::kSpec), QStringLiteral("藍色"));
  prompter->queue(Answer::Ok);
  w->gridKey(GridId::Variants, Qt::Key_Delete);
  // What remains is the heading and the entry row, and the entry row has been renumbered to 1.
  EXPECT_EQ(w->fa9->Rows(), 2);
  EXPECT_EQ(w->fa9->TextMatrix(1, 0), QStringLiteral("1"));

  // Enter in a quantity box prices the large unit from the selling price (150).
  w->SUnit_txt[0]->setText(QStringLiteral("12"));
  QTest::keyClick(w->SUnit_txt[0], Qt::Key_Return);
  EXPECT_EQ(w->SUnit_txt[3]->text(), QStringLiteral("1800"));
  // A large unit equal to the base unit is refused.
  w->Cmb_PRT[0]->setEditText(QStringLiteral("箱"));
  w->Cmb_PRT[3]->addItem(QStringLiteral("箱"));
  w->Cmb_PRT[3]->setCurrentIndex(w->Cmb_PRT[3]->count() - 1);
  // `setCurrentIndex` does not emit `activated`, which Qt reserves for a choice made by the user.
  // It is emitted by hand so that the window's check on the unit runs.
  w->Cmb_PRT[3]->activated(w->Cmb_PRT[3]->currentIndex());
  EXPECT_EQ(prompter->last().text, QStringLiteral("大單位不能與基本單位相同!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("Orlune"));
  EXPECT_EQ(w->Cmb_PRT[3]->currentText(), QString());
}

// --- Commands ------------------------------------------------------------------------------------------------

TEST_F(frmPRTTest, DeleteTakesTheProductsOwnRowsAndOnRequestTheBillLinesThatUseIt) {
  addSimpleProduct(QStringLiteral("A"), QStringLiteral("組合"));
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  // P1 stands in two lines of A's bill, which gives the count of 2 in the second question. Its own
  // bill and units row below show that the product's own rows go as well.
  setBill(QStringLiteral("A"), {{QStringLiteral("P1"), 1}, {QStringLiteral("P1"), 2}});
  setBill(QStringLiteral("P1"), {{QStringLiteral("C9"), 1}});
  master().execute(QStringLiteral("INSERT INTO 產品單位 (編號, 單位一) VALUES ('P1', '箱')"));
  frmPRT* w = open();  // on the last product, P1
  // A posting after the window read its rows: the product is no longer as read, and the delete offers the reload
  // alone; reloaded, it deletes the product as stored.
  master().execute(QStringLiteral("UPDATE 產品 SET 庫存 = 3 WHERE 編號 = 'P1'"));
  // This Yes answers the reload, not the deletion. Unlike a save, the delete is stopped by a
  // change to a field nobody edited here, and it has to be asked for again once the reload has
  // been made.
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P1"));
  prompter->clear();
  // The first Yes confirms the deletion, the second also removes the bill lines of other products
  // that use P1. Both are queued ahead, as the questions follow each other within one command.
  prompter->queue(Answer::Yes);
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  ASSERT_GE(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[0].text, QStringLiteral("確定要刪除產品嗎?"));
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("注意！\n本產品(工件)已被設定為組成件(共2項)，\n請問是否依並刪除？"));
  EXPECT_EQ(prompter->shown[1].title, QStringLiteral("組成件併刪"));
  EXPECT_EQ(productTables(QStringLiteral("P1")), QString());
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT count(*) FROM 產品組成件")).toInt(), 0);
  EXPECT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("A"));
  EXPECT_TRUE(lockHolders(17, QStringLiteral("P1")).isEmpty());
}

// The row set has moved on to the next product when the delete's own steps run: they work on the deleted one.
TEST_F(frmPRTTest, DeletingAProductWithOthersAfterItTakesOnlyItsOwnBillLines) {
  addSimpleProduct(QStringLiteral("A"), QStringLiteral("組合"));
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  addSimpleProduct(QStringLiteral("P2"), QStringLiteral("乙"));
  // One line names the product to be deleted and one the product after it. Were the later steps to
  // read the window's current record, they would remove P2's line and leave P1's.
  setBill(QStringLiteral("A"), {{QStringLiteral("P1"), 1}, {QStringLiteral("P2"), 2}});
  frmPRT* w = open();
  ASSERT_TRUE(w->goToRecord(QStringLiteral("P1")));
  prompter->queue(Answer::Yes);
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("注意！\n本產品(工件)已被設定為組成件(共1項)，\n請問是否依並刪除？"));
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT group_concat(組件號) FROM 產品組成件")).toString(), QStringLiteral("P2"));
}

// An empty creation date left alone stays empty, and Alt+I saves from a number box.
TEST_F(frmPRTTest, AnEditSavedByAltIFromANumberBoxKeepsAnEmptyCreationDate) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  master().execute(QStringLiteral("UPDATE 產品 SET 建檔日期 = NULL"));
  frmPRT* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Txt_PRT[13]->setFocus();
  w->Txt_PRT[13]->setText(QStringLiteral("48.5"));
  prompter->queue(Answer::No);  // a question about the new cost, should one be asked
  // The box's key filter has to let a key with Alt through to the toolbar shortcut. Were the "I"
  // treated as typed text, it would be refused as a non-digit under the title 字元錯誤, which the loop
  // below rules out.
  QTest::keyClick(w->Txt_PRT[13], Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  for (const auto& shown : prompter->shown) EXPECT_NE(shown.title, QStringLiteral("字元錯誤"));
  // The date has to remain NULL. Writing the empty box back as text would change a field the user
  // never touched.
  EXPECT_TRUE(master().scalar(QStringLiteral("SELECT 建檔日期 FROM 產品")).isNull());
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 合計成本 FROM 產品")).toDouble(), 48.5);
}

// A number box stores the number its text starts with: blanks anywhere are skipped and digit groups read whole; a
// text that starts with no number, or with one that is not finite, stores 0. Nothing is refused.
TEST_F(frmPRTTest, ANumberBoxStoresTheNumberItsTextStartsWithElse0) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  frmPRT* w = open();
  // What the box of the case stores: 安全存量 of the product or 數量一 of its shipping units.
  const auto stored = [this](int unitBox) {
    return master()
        .scalar(unitBox < 0 ? QStringLiteral("SELECT 安全存量 FROM 產品") : QStringLiteral("SELECT 數量一 FROM 產品單位"))
        .toString();
  };
  // Each expected value differs from the one before it for the same box, so a save that wrote
  // nothing would fail the next case. 1e400 is beyond the range of a double and becomes infinite,
  // and "Infinity" is no finite number either, so both store 0.
  const struct {
    int unitBox;  // -1: the safety-stock box 安全存量 on the first page; else that shipping-unit box
    const char* typed;
    const char* stored;
  } cases[] = {{-1, " 1 2", "12"}, {-1, "1,500", "1500"}, {-1, "abc", "0"}, {-1, "12.5kg", "12.5"},
               {-1, "1e400", "0"}, {0, " 2 4", "24"},     {0, "2x", "2"},    {0, "Infinity", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter->clear();
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    w->SSTab1->setCurrentIndex(0);
    QLineEdit* box = c.unitBox < 0 ? w->Txt_PRT[4] : w->SUnit_txt[size_t(c.unitBox)];
    // `setText` goes round the key filter, so letters and blanks reach the box as a paste or a
    // program would bring them. What is tested is how the save reads the text, not what the
    // keyboard lets in.
    box->setText(QString::fromUtf8(c.typed));
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Browse);
    for (const auto& shown : prompter->shown) EXPECT_NE(shown.title, QStringLiteral("字元錯誤"));
    EXPECT_EQ(stored(c.unitBox), c.stored);
  }
}

// The number boxes take digits and one decimal point at the keyboard: a digit group "," or a second point is
// refused with its message and dropped, and the box stores what it then holds.
TEST_F(frmPRTTest, TheSafetyStockTakesOnlyDigitsAndOnePointTypedByKeys) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  frmPRT* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->SSTab1->setCurrentIndex(0);
  w->Txt_PRT[4]->setFocus();
  // Selecting the old content makes the first key replace it. Otherwise the digits would be added
  // to whatever the product already showed.
  w->Txt_PRT[4]->selectAll();
  QTest::keyClicks(w->Txt_PRT[4], QStringLiteral("1,200.5."));
  EXPECT_EQ(w->Txt_PRT[4]->text(), "1200.5");
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[0].text, "字元輸入錯誤，請輸入數字!");
  EXPECT_EQ(prompter->shown[0].title, "字元錯誤");
  EXPECT_EQ(prompter->shown[1].text, "小數點重覆!");
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 安全存量 FROM 產品")).toDouble(), 1200.5);
}

TEST_F(frmPRTTest, ANewNameAndCostReachOnlyThisProductsLinesAfterTheQuestions) {
  // These settings switch on the follow-up questions of the save: two for a changed name and one
  // for a changed cost.
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("PrtAEdit"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("NspAEdit"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet30"), QStringLiteral("1"));
  addSimpleProduct(QStringLiteral("P2"), QStringLiteral("螺絲"));
  // P1 is stored after P2 and shares its name. The window opens on the product stored last, so P1
  // is the one edited, and P2 shows whether the follow-up updates go by code or, wrongly, by name.
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("螺絲"));
  master().execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 價格, 項次) VALUES "
                                  "('A', 'P1', '螺絲', 100, 1), ('A', 'P2', '螺絲', 100, 2)"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名) VALUES "
                                             "('D1', 1, 'P1', '螺絲'), ('D1', 2, 'P2', '螺絲')"));
  frmPRT* w = open();
  w->RunToolbarKey(keys::Edit);
  w->Txt_PRT[1]->setText(QStringLiteral("六角螺絲"));
  w->Txt_PRT[13]->setText(QStringLiteral("120"));
  // The answers are used up in the order asked: Yes for the names on documents, Yes for the names
  // in bills, Ok for the component prices. The third question takes Ok where the first two take
  // Yes.
  for (int i = 0; i < 3; ++i) prompter->queue(i < 2 ? Answer::Yes : Answer::Ok);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  ASSERT_EQ(prompter->shown.size(), 3u);
  EXPECT_EQ(prompter->shown[0].text,
            QStringLiteral("重大更新！\n變更產品名稱，請問是否同時修正系統內全部單據品名？"));
  EXPECT_EQ(prompter->shown[1].text,
            QStringLiteral("重大更新！\n變更產品名稱，請問是否同時修正系統內全部組成件品名？"));
  EXPECT_EQ(prompter->shown[2].text, QStringLiteral("確定自動修改全部已設本組件之價格？"));
  // The inner query fixes the order of the lines, since `group_concat` joins rows as they reach
  // it. The shipping lines are in another database, reached by its own connection.
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT group_concat(品號 || 品名, ',') FROM "
                                                      "(SELECT * FROM 出貨單明細 ORDER BY 項次)"))
                .toString(),
            QStringLiteral("P1六角螺絲,P2螺絲"));
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT group_concat(組件號 || 組件名 || 價格, ',') FROM "
                                           "(SELECT * FROM 產品組成件 ORDER BY 項次)"))
                .toString(),
            QStringLiteral("P1六角螺絲120.0,P2螺絲100.0"));
}

// A total cost typed with a blank inside, "1 200", is the 1200 the product stores and the price its bill lines
// take.
TEST_F(frmPRTTest, ATotalCostWithABlankInsideReachesTheComponentPricesAsTheProductStoresIt) {
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet30"), QStringLiteral("1"));
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("螺絲"));
  master().execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 價格, 項次) VALUES ('A', 'P1', '螺絲', 100, 1)"));
  frmPRT* w = open();
  w->RunToolbarKey(keys::Edit);
  // The product and its bill lines have to read this text in the same way. If one stopped at the
  // blank it would store 1 while the other stored 1200.
  w->Txt_PRT[13]->setText(QStringLiteral("1 200"));
  prompter->queue(Answer::Ok);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定自動修改全部已設本組件之價格？"));
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 合計成本 FROM 產品")).toDouble(), 1200);
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 價格 FROM 產品組成件")).toDouble(), 1200);
}

TEST_F(frmPRTTest, TheQuickPickCopiesAnotherProductIntoANewOneWithoutItsStock) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  setBill(QStringLiteral("P1"), {{QStringLiteral("C9"), 3}});
  registerWindow(QStringLiteral("frmPrtSQ"), [] {
    return new PickStandIn({{"SQPrtNu", QStringLiteral("P1")}, {"SQPrtNa", QStringLiteral("甲")}});
  });
  frmPRT* w = open();
  w->RunToolbarKey(keys::New);
  // Yes brings the related rows along, which is how C9 gets into the new product's bill. The code
  // and name get "-1" added so that they differ from the original's, and the price of 150 is
  // copied while the stock of 10 is not.
  prompter->queue(Answer::Yes);
  w->Command5->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請問是否一併複製其他相關資料？"));
  EXPECT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P1-1"));
  EXPECT_EQ(w->Txt_PRT[1]->text(), QStringLiteral("甲-1"));
  EXPECT_EQ(w->Txt_PRT[2]->text(), QStringLiteral("0"));
  EXPECT_EQ(w->Txt_PRT[14]->text(), QStringLiteral("150"));
  EXPECT_EQ(w->fa2->TextMatrix(1, bomcol::kCode), QStringLiteral("C9"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(NzNum(master().scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = 'P1-1'"))), 0);
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT count(*) FROM 產品組成件 WHERE 編號 = 'P1-1'")).toInt(), 1);
}

TEST_F(frmPRTTest, TheWindowsAreFoundByNameAndTheSettingsKeyOpensTheSettingsWindow) {
  registerWindows();
  // The factory is called directly and the result is never shown, so the title is still the plain
  // one without mode or product. The caller owns the window it gets.
  const std::unique_ptr<QWidget> editor(windowFactory(QStringLiteral("frmPRT"))());
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("產品管理系統"));
  EXPECT_TRUE(dynamic_cast<frmPRT*>(editor.get()));
  EXPECT_TRUE(isWindowRegistered(QStringLiteral("frmPRTInSize")));

  frmPRT* w = open();
  QString shown;
  // The timer has to be set before the command, because the dialog blocks in its own event loop
  // until it closes. The timer fires inside that loop, notes the title and rejects the dialog.
  // With no modal dialog open the title stays empty and the check below fails.
  QTimer::singleShot(0, [&shown] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shown = dialog->windowTitle();
      dialog->reject();
    }
  });
  w->RunToolbarKey(keys::Settings);
  EXPECT_EQ(shown, QStringLiteral("產品參數設定"));
  for (const char* name : {"frmPRT", "frmPRTInSize", "frmPRTInSize2", "frmPRTSET", "frmPRT_Add", "frmPRT_Add2",
                           "frmProList", "frmPrtInMkAsk", "frmPRT_CostAm"})
    unregisterWindow(QString::fromUtf8(name));
}

// A typed name takes the code of the product it names; it never renames the product a line's code names. A figure
// typed into the entry row starts no new line.
TEST_F(frmPRTTest, BillLinesKeepTheirProductsNameAndAFigureInTheEntryRowStartsNoLine) {
  addComponent(QStringLiteral("C1"), 5);
  addComponent(QStringLiteral("C2"), 7);
  frmPRT* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt_PRT[0]->setText(QStringLiteral("P1"));
  w->Txt_PRT[1]->setText(QStringLiteral("齒輪箱"));
  type(w, GridId::Bom, 1, 1, QStringLiteral("C1"));
  // The line already has a code, and the code decides: the typed name is replaced by the name of
  // C1. On the next line there is no code yet, so the name is used to find one.
  type(w, GridId::Bom, 1, 2, QStringLiteral("隨手改名"));
  EXPECT_EQ(w->fa2->TextMatrix(1, bomcol::kName), QStringLiteral("C1名"));
  type(w, GridId::Bom, 2, 2, QStringLiteral("C2名"));
  EXPECT_EQ(w->fa2->TextMatrix(2, bomcol::kCode), QStringLiteral("C2"));
  type(w, GridId::Bom, 3, 2, QStringLiteral("新零件"));  // no product yet: kept for the component check
  EXPECT_EQ(w->fa2->TextMatrix(3, bomcol::kName), QStringLiteral("新零件"));
  // Heading, three lines and the entry row make five, so row 4 is the entry row that the figure
  // goes into next.
  ASSERT_EQ(w->fa2->Rows(), 5);
  type(w, GridId::Bom, 4, 4, QStringLiteral("9"));
  EXPECT_EQ(w->fa2->Rows(), 5);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  // Two of the four touched rows are stored. The line whose name matched no product and the row
  // holding just a figure have no code, and neither reaches the table.
  EXPECT_EQ(master()
                .scalar(QStringLiteral("SELECT group_concat(組件號 || ':' || 組件名, ',') FROM "
                                       "(SELECT * FROM 產品組成件 WHERE 編號 = 'P1' ORDER BY 項次)"))
                .toString(),
            QStringLiteral("C1:C1名,C2:C2名"));
}

// Starting or giving up an edit shows the product again but keeps its analysis tree; moving rebuilds it.
TEST_F(frmPRTTest, EditAndItsCancelKeepTheAnalysisTree) {
  addSimpleProduct(QStringLiteral("P1"), QStringLiteral("甲"));
  addSimpleProduct(QStringLiteral("P2"), QStringLiteral("乙"));
  frmPRT* w = open();
  // Looks for the marker as the last top-level item. It is added to the model by hand, so any
  // rebuild of the tree loses it, and its presence shows that no rebuild took place.
  const auto marked = [w] {
    return w->treeModel()->rowCount() > 0 &&
           w->treeModel()->item(w->treeModel()->rowCount() - 1)->text() == QStringLiteral("標記");
  };
  w->treeModel()->appendRow(new QStandardItem(QStringLiteral("標記")));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_TRUE(marked());
  w->RunToolbarKey(keys::Cancel);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_TRUE(marked());
  w->RunToolbarKey(keys::First);
  EXPECT_FALSE(marked());
}

// The quick-find button reads "複製" from add until the next toolbar command, a refused save included.
TEST_F(frmPRTTest, ARefusedSaveTurnsTheCopyButtonBackToQuickFind) {
  // With nothing typed after New, the save is refused for its blank code. The window stays in add
  // mode, yet the button has already changed back, so its caption follows the last command and not
  // the mode.
  frmPRT* w = open();
  EXPECT_EQ(w->Command5->text(), QStringLiteral("速查"));
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->Command5->text(), QStringLiteral("複製"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().title, QStringLiteral("編號空白"));
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->Command5->text(), QStringLiteral("速查"));
}

TEST_F(frmPRTTest, ANewProductGetsTheNextCodeAndTheConfiguredProcessSteps) {
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet1"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet14"), QStringLiteral("1"));
  // The steps are stored out of order and one is not marked as fixed. The new product gets 01 and
  // then 02, sorted by code, and 03 is left out. With the heading and the entry row that makes
  // four grid rows.
  session.gConnProd->execute(QStringLiteral(
      "INSERT INTO 加工項目 (編號, 名稱, 固定製程) VALUES ('02', '銑削', 1), ('01', '車削', 1), ('03', '烤漆', 0)"));
  addSimpleProduct(QStringLiteral("P00007"), QStringLiteral("甲"));
  frmPRT* w = open();
  w->RunToolbarKey(keys::New);
  // The next code is the highest number plus one with its leading zeros kept: P00007 gives P00008.
  // It is a proposal and reserves nothing until the save.
  EXPECT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P00008"));
  EXPECT_EQ(w->fa5->Rows(), 4);
  EXPECT_EQ(w->fa5->TextMatrix(1, routingcol::kProcess), QStringLiteral("車削"));
  EXPECT_EQ(w->fa5->TextMatrix(2, routingcol::kProcess), QStringLiteral("銑削"));
  // Another workstation stores the proposed code first: the save takes the next free one without a word.
  addSimpleProduct(QStringLiteral("P00008"), QStringLiteral("乙"));
  w->Txt_PRT[1]->setText(QStringLiteral("丙"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 名稱 FROM 產品 WHERE 編號 = 'P00009'")).toString(), QStringLiteral("丙"));
  // The process steps have to be written under the code finally used. Saved under the proposed
  // P00008, they would end up with the other workstation's product.
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT count(*) FROM 產品加工流程 WHERE 編號 = 'P00009'")).toInt(), 2);

  // Typed codes: a taken one is refused with its message and the typed data stays.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet1"), QStringLiteral("0"));
  w->RunToolbarKey(keys::New);
  // The lower-case "p00007" is treated as the stored P00007, so codes that differ in case alone
  // count as duplicates.
  w->Txt_PRT[0]->setText(QStringLiteral("p00007"));
  w->Txt_PRT[1]->setText(QStringLiteral("丁"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號重複，請重新輸入！"));
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->Txt_PRT[1]->text(), QStringLiteral("丁"));
}

}  // namespace
}  // namespace ganu::product
