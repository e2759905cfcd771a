/*
 * Drives the asset form as a user would, by keys, buttons and toolbar commands, then compares the
 * stored rows, the shown cells and the messages with expected values. The fixture seeds assets and
 * depreciation lines, reads the tables back and records the prompts; RegisterTest adds a form
 * whose two dialogs are replaced by callbacks. Seeding comes before open(), because the form is
 * expected to show the stored record at once. An answer to a question is queued before the action
 * that asks it, since the question is put while the action still runs.
 */
#include "ganu/accounting/assets/frmAccFAss.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "ganu/accounting/assets/Depreciation.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/RecordPattern.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/accounting/assets/AssetsFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::assets::test {
namespace {

using ganu::test::Keyboard;
using platform::Answer;
namespace keys = records::keys;

// Holds what the form's callbacks report or return. They capture the fixture and read its fields
// when called, so a test can change nextPick after the form is open.
class RegisterTest : public AssetsTest {
 protected:
  // The refusal of a cell holding ' is expected to open with this same word, so the two must
  // change together.
  RegisterTest() { session.gPrtNoLabel = QStringLiteral("品號"); }
  // Returns a raw pointer to a shown window. The wait matters because keys go to the focused
  // widget, and a window that is not active yet would give the keyboard tests no reliable focus.
  frmAccFAss* open() {
    auto* w = new frmAccFAss;
    w->settingsDialog = [this](QWidget*) { ++settingsShown; };
    w->pickAccount = [this](QWidget*) { return nextPick; };
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // Reads a field by its database column through the form's field map, so a test need not know
  // whether a text box or a combo box shows it.
  static QString text(frmAccFAss* w, const char* column) { return w->fieldMap()->text(QString::fromUtf8(column)); }
  int settingsShown = 0;
  accounts::AccountPick nextPick;
};

// Follows one asset from an empty register to its stored row without a mouse. The focus and cell
// assertions between the steps pin the Enter order; if a box is added or moved, the later keys
// land in the wrong field.
TEST_F(RegisterTest, AnAssetKeyedInByKeyboardOnlyIsStoredWithItsHistory) {
  frmAccFAss* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(w->statusText(2), "無資料");
  EXPECT_EQ(w->Comb[1]->count(), 6);
  EXPECT_EQ(w->Comb[0]->itemText(0), "機器設備");  // 14 accounts without 累計
  EXPECT_EQ(w->Comb[0]->count(), 2);
  Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Adding);
  // The year 113 followed by a five-digit serial, which starts at 00001 in an empty register.
  EXPECT_EQ(text(w, "編號"), "11300001");
  EXPECT_EQ(text(w, "用途"), "0");
  EXPECT_EQ(w->Comb[1]->currentText(), "提列折舊");
  EXPECT_EQ(w->Comb[2]->currentText(), "平均法");
  // The record being added is already counted, although nothing is stored yet.
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_EQ(w->windowTitle(), "固定資產管理 - 新增模式 [王小明]");
  ASSERT_EQ(ganu::test::focused(), w->Txt[1]);
  keys.type(QStringLiteral("沖床"));
  keys.enter();  // 數量
  keys.type(QStringLiteral("2"));
  keys.enter(4);  // 廠商, 位置, 用途 -> 取得原價
  ASSERT_EQ(ganu::test::focused(), w->Txt[6]);
  // Selecting first makes the typed figure replace what the box already holds instead of joining
  // it.
  w->Txt[6]->selectAll();
  keys.type(QStringLiteral("1,000"));  // digit groups read as the whole number
  keys.enter();
  w->Txt[7]->selectAll();
  keys.type(QStringLiteral("5"));
  keys.enter();  // the residual value rule
  // The rule divides the cost by the life plus one and rounds: 1000 / 6 = 166.67 gives 167. With a
  // life of 6 it is 1000 / 7 = 142.86, hence the 143 below.
  EXPECT_EQ(text(w, "預留殘值"), "167");
  ASSERT_EQ(ganu::test::focused(), w->Txt[8]);
  // The focus is on the next box here, so the life must stay at 5. Had this key counted, the Up
  // pressed in the life box would lead to 7, not 6.
  keys.press(Qt::Key_Up);  // not in 預留殘值
  w->Txt[7]->setFocus();
  keys.press(Qt::Key_Up);
  EXPECT_EQ(text(w, "耐用年限"), "6");
  EXPECT_EQ(text(w, "預留殘值"), "143");
  keys.press(Qt::Key_Down);
  EXPECT_EQ(text(w, "耐用年限"), "5");
  keys.enter(3);  // 預留殘值, 改良金額 -> 折舊科目
  ASSERT_EQ(ganu::test::focused(), w->Txt[10]);
  keys.type(QStringLiteral("1419"));
  keys.enter();
  EXPECT_EQ(w->Lab[0]->text(), "累計折舊-機器設備");
  keys.type(QStringLiteral("6101"));
  keys.enter();
  EXPECT_EQ(w->Lab[1]->text(), "折舊費用");
  ASSERT_EQ(ganu::test::focused(), w->Txt12);
  // F4 jumps from the remarks to the first line of the grid, at the amount cell.
  keys.press(Qt::Key_F4);
  ASSERT_EQ(keys.cell(), "1,1");
  keys.type(QStringLiteral("16"));
  keys.enter();
  // Entering the amount is enough to number the line; the item itself is never typed.
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccFAss::kItem), "1");
  keys.type(QStringLiteral("16"));
  keys.enter();
  keys.type(QStringLiteral("113"));
  keys.enter();
  keys.type(QStringLiteral("1"));
  keys.enter();
  ASSERT_EQ(keys.cell(), "1,5");
  // Steps over the date cell without typing, which is why the stored line below has 0 as its date.
  keys.press(Qt::Key_Right);
  keys.type(QStringLiteral("開帳"));
  keys.enter();
  EXPECT_EQ(keys.cell(), "2,1");
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(assetRows(), QStringList{QStringLiteral("11300001 沖床 機器設備 1000 5 167 提列折舊")});
  EXPECT_EQ(lines(), QStringList{QStringLiteral("11300001 1 16 16 113 1 0 開帳")});
  EXPECT_EQ(w->windowTitle(), "固定資產管理 - 流覽模式 ( 11300001 ) [王小明]");
}

// Guards two ways a save could damage the history: writing back the rounded figure the cell shows,
// and replacing the stored lines by the grid's, which would drop the line booked after the form
// read them.
TEST_F(RegisterTest, ASaveKeepsStoredAmountsAndTheLinesTheRunAppendedMeanwhile) {
  asset("A001", 100000, 10000, 3);
  session.gConnAcct->execute(QStringLiteral("UPDATE 固定資產 SET 建立傳票 = '11301150001' WHERE 編號 = 'A001'"));
  line("A001", 1, 4567.89, 4567.89);
  frmAccFAss* w = open();
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccFAss::kAmount), "4568");  // shown rounded
  EXPECT_EQ(w->LabNum->text(), "11301150001");
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  // The depreciation run books January while the asset is being edited.
  std::vector<DepreciationOrder> orders{{"A001", "資產A001", 2500, "", "6101", "1419", 1}};
  // The order's last figure, 1, is the latest item its list knew. It still matches the stored
  // history, so the run books item 2 with 4567.89 + 2500 = 7067.89 accumulated.
  ASSERT_TRUE(RunDepreciation(dateText(2024, 1, 31), orders));
  w->Txt[1]->setText(QStringLiteral("新名稱"));
  // Changes the line while its amount cell still reads 4568, so the save has a reason to write the
  // line but must keep the stored 4567.89.
  w->fa->setTextMatrix(1, frmAccFAss::kNote, QStringLiteral("改過"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(lines(), (QStringList{"A001 1 4567.89 4567.89 112 12 20231228 改過", "A001 2 2500 7067.89 113 1 20240131 "}));
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT 名稱 || '/' || 建立傳票 FROM 固定資產")).toString(),
            "新名稱/11301150001");
  expectBooksAgree();
}

TEST_F(RegisterTest, AnAssetOfManyLinesSavesAndPrintsThemAll) {
  asset("A001", 1000000, 0, 100);
  // Spreads the lines over consecutive months: i = 1 gives year 100, month 2, printed as 2011/02,
  // and i = 300 gives 100 + 25 = 125, month 1, printed as 2036/01.
  for (int i = 1; i <= 300; ++i) line("A001", i, 10, 10 * i, 100 + i / 12, i % 12 + 1);
  frmAccFAss* w = open();
  // A header row, the 300 lines and one blank row at the end.
  ASSERT_EQ(w->fa->Rows(), 302);
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(300, frmAccFAss::kNote, QStringLiteral("最後"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(lines().size(), 300);
  EXPECT_EQ(lines().last(), "A001 300 10 3000 125 1 20360128 最後");
  const QString pdf = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/asset")), 3,
                                             [&] { ganu::test::pressKey(w, Qt::Key_P, Qt::AltModifier); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("編號：A001"))) << pdf.left(200).toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("資產A001")));
  // Every line is printed, the last one too.
  EXPECT_TRUE(pdf.contains(QStringLiteral("2011/02/28"))) << "the first line";
  EXPECT_TRUE(pdf.contains(QStringLiteral("2036/01/28最後"))) << "the last line";
}

// The number is used again on purpose: a line left behind by the delete would turn up as history
// of the new asset.
TEST_F(RegisterTest, ADeletedAssetTakesItsHistoryAndANewAssetOfItsNumberShowsNone) {
  asset("A001", 1200, 0, 1);
  line("A001", 1, 100, 100);
  frmAccFAss* w = open();
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除固定資產嗎?");
  EXPECT_TRUE(assetRows().isEmpty());
  EXPECT_TRUE(lines().isEmpty());
  EXPECT_EQ(w->statusText(2), "無資料");
  w->RunToolbarKey(keys::New);
  w->Txt[0]->setText(QStringLiteral("A001"));
  w->Txt[1]->setText(QStringLiteral("新資產"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  // Only the header and the blank row, so no old line was picked up.
  EXPECT_EQ(w->fa->Rows(), 2);
  EXPECT_TRUE(lines().isEmpty());
}

// The refusals come one after another in the same unsaved record, each fault being mended before
// the next is tried. The form has to stay in Adding throughout for this to work.
TEST_F(RegisterTest, TheSaveRefusesWhatItCannotStore) {
  asset("A001", 1200, 0, 1);
  frmAccFAss* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt[1]->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "名稱空白,請重新輸入!");
  EXPECT_EQ(prompter->last().title, "名稱空白");
  w->Txt[1]->setText(QStringLiteral("車"));
  // Differs from the stored A001 only in case and still counts as a duplicate.
  w->Txt[0]->setText(QStringLiteral("a001"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(prompter->last().title, "編號重複");
  w->Txt[0]->setText(QStringLiteral("A002"));
  w->fa->setTextMatrix(1, frmAccFAss::kAmount, QStringLiteral("1'0"));
  // The cell was set directly, not typed, so the grid did not grow by itself. A third row puts row
  // 1 before the blank last row, where a real line stands.
  w->fa->setRows(3);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text.toStdString(), "品號：1'0 不允許有 ' 字元！");
  EXPECT_EQ(w->mode(), records::RecordMode::Adding);
  EXPECT_EQ(assetRows().size(), 1);
  // Closing while adding asks; Cancel keeps the window.
  prompter->queue(Answer::Cancel);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(prompter->last().text, "本功能目前為 [新增] 狀態，確定離開嗎？");
}

// The record's number boxes take any text; the save stores the number each starts with, 0 when it starts with none.
TEST_F(RegisterTest, ARecordsFigureIsTheNumberItsTextStartsWithElse0) {
  frmAccFAss* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt[1]->setText(QStringLiteral("車"));
  // The four boxes are quantity, cost, life and improvement amount. They cover no leading number
  // (0), a number with a tail (12), a value too large for a double (0) and a leading blank with a
  // digit group (1200).
  w->Txt[2]->setText(QStringLiteral("abc"));
  w->Txt[6]->setText(QStringLiteral("12abc"));
  w->Txt[7]->setText(QStringLiteral("1e400"));
  w->Txt[9]->setText(QStringLiteral(" 1,200"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 數量, 取得原價, 耐用年限, 改良金額 FROM 固定資產"), "0 12 0 1200");
}

// The residual value rule and the arrows read the cost and the life as the save stores them: a blank inside a
// number ("1 200") is skipped, never the end of it.
TEST_F(RegisterTest, TheResidualValueIsComputedFromTheFiguresTheBoxesStore) {
  frmAccFAss* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt[1]->setText(QStringLiteral("車"));
  w->Txt[6]->setText(QStringLiteral("1 200"));
  w->Txt[7]->setText(QStringLiteral("5"));
  w->Txt[7]->setFocus();
  Keyboard::enter();
  EXPECT_EQ(text(w, "預留殘值"), "200");  // 1200 ÷ 6
  // Read as 10, so Up gives 11. If the blank ended the number, the life would go from 1 to 2 and
  // the residual would be 1200 / 3 = 400.
  w->Txt[7]->setText(QStringLiteral("1 0"));
  w->Txt[7]->setFocus();
  Keyboard::press(Qt::Key_Up);
  EXPECT_EQ(text(w, "耐用年限"), "11");
  EXPECT_EQ(text(w, "預留殘值"), "100");  // 1200 ÷ 12
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 取得原價, 耐用年限, 預留殘值 FROM 固定資產"), "1200 11 100");
  delete w;
}

// A depreciation line's figures are read as every number cell reads them, and one that is no number is 0, put in
// the cell without a word; an amount cleared leaves no line.
TEST_F(RegisterTest, ALinesAmountsAreReadAsEveryNumberCellReadsThem) {
  frmAccFAss* w = open();
  w->RunToolbarKey(keys::New);
  for (int col : {frmAccFAss::kAmount, frmAccFAss::kAccumulated, frmAccFAss::kYear, frmAccFAss::kMonth}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, ::text::NonNumberRule::stored(0));
  }
  w->fa->select(1, frmAccFAss::kAmount);
  ganu::test::typeCell(w->fa, QStringLiteral(" "));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_TRUE(w->fa->TextMatrix(1, frmAccFAss::kAmount).isEmpty());
  w->RunToolbarKey(keys::Cancel);
  delete w;
}

// What the save stores of a line's figures typed: the number each is, and 0 for a text that is no number; the
// asset saves with its line.
TEST_F(RegisterTest, ALinesFigureThatIsNoNumberSavesAs0) {
  // The stored text is item, amount, accumulated, year, month, date and note; the date is 0 and
  // the empty note leaves the trailing space. Year and month take 1200 like the amounts, so no
  // range is applied to them.
  const struct {
    const char* typed;
    const char* stored;  // the line as lines() gives it
  } cases[] = {{"abc", "1 0 0 0 0 0 "},        {"1e400", "1 0 0 0 0 0 "},
               {"1,200", "1 1200 1200 1200 1200 0 "}, {" 1 2", "1 12 12 12 12 0 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    frmAccFAss* w = open();
    w->RunToolbarKey(keys::New);
    w->fieldMap()->setText(QStringLiteral("名稱"), QStringLiteral("沖床"));
    for (int col : {frmAccFAss::kAmount, frmAccFAss::kAccumulated, frmAccFAss::kYear, frmAccFAss::kMonth}) {
      w->fa->select(1, col);
      ganu::test::typeCell(w->fa, QString::fromUtf8(c.typed));
    }
    EXPECT_TRUE(prompter->shown.empty());
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), records::RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
    // Each pass stores one more asset, so the lines are filtered by this pass's number. The blank
    // after the number in the pattern keeps it from matching a longer number that starts alike.
    const QString number = text(w, "編號");
    EXPECT_EQ(lines().filter(QRegularExpression(QLatin1Char('^') + number + QLatin1Char(' '))),
              QStringList{number + QLatin1Char(' ') + QString::fromUtf8(c.stored)});
    delete w;
  }
}

// The amounts' own check leaves the line's depreciation date checked as every date cell is: a text that names no
// date is answered where it is typed and the cell keeps what it held; a date is shown as dates are.
TEST_F(RegisterTest, ALinesDateIsCheckedWhereItIsTyped) {
  frmAccFAss* w = open();
  w->RunToolbarKey(keys::New);
  for (const char* refused : {"2024/13/45", "abc"}) {
    SCOPED_TRACE(refused);
    w->fa->select(1, frmAccFAss::kDate);
    ganu::test::typeCell(w->fa, QString::fromUtf8(refused));
    // A refused text may leave the cell's editor open; Escape closes it so that the cell's own
    // content can be read.
    if (w->fa->isEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    EXPECT_TRUE(w->fa->TextMatrix(1, frmAccFAss::kDate).isEmpty());
    // The next pass expects exactly one message, so this one must not remain.
    prompter->clear();
  }
  w->fa->select(1, frmAccFAss::kDate);
  ganu::test::typeCell(w->fa, QStringLiteral("2024/2/5"));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->fa->TextMatrix(1, frmAccFAss::kDate), LongToDateStr(20240205));
  w->RunToolbarKey(keys::Cancel);
  delete w;
}

TEST_F(RegisterTest, AFailingWriteOfTheSaveLeavesTheAssetAsItWas) {
  asset("A001", 1200, 0, 1);
  line("A001", 1, 100, 100);
  line("A001", 2, 100, 200);
  frmAccFAss* w = open();
  installWriteCounters({{&Session::gConnAcct, {QStringLiteral("固定資產"), QStringLiteral("固定資產明細")}}});
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  w->Txt[1]->setText(QStringLiteral("改名"));
  w->fa->setTextMatrix(2, frmAccFAss::kNote, QStringLiteral("註"));
  // The step reports success by the mode: a failed save leaves the form in Editing with the new
  // name and note still in it, so the same step can simply be tried again.
  const int writes = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        w->RunToolbarKey(keys::Save);
        return w->mode() == records::RecordMode::Browse;
      },
      [&] { return state(); });
  EXPECT_GE(writes, 4);  // the row, the lines removed and written again
  EXPECT_EQ(lines(), (QStringList{"A001 1 100 100 112 12 20231228 ", "A001 2 100 200 112 12 20231228 註"}));
  // The delete: the row and its history together, or nothing.
  const int deleteWrites = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        // Each attempt asks for confirmation anew, so the answer is queued inside the step. The
        // form browses before and after a delete, so the table, not the mode, tells whether it
        // went through.
        prompter->queue(Answer::Yes);
        w->RunToolbarKey(keys::Delete);
        return assetRows().isEmpty();
      },
      [&] { return state(); });
  EXPECT_GE(deleteWrites, 2);
  EXPECT_TRUE(lines().isEmpty());
}

TEST_F(RegisterTest, TheAccountButtonsAndTheSettingsDialogFillTheRecord) {
  asset("A001", 1200, 0, 1);
  frmAccFAss* w = open();
  w->RunToolbarKey(keys::Edit);
  nextPick = accounts::AccountPick{QStringLiteral("1419"), QStringLiteral("累計折舊-機器設備"), QStringLiteral("貸"), {}};
  w->Command1[0]->click();
  EXPECT_EQ(text(w, "折舊科目"), "1419");
  EXPECT_EQ(w->Lab[0]->text(), "累計折舊-機器設備");
  // An empty pick stands for a dialog closed without a choice; the expense account must keep its
  // 6101.
  nextPick = {};
  w->Command1[1]->click();
  EXPECT_EQ(text(w, "費用科目"), "6101");
  w->RunToolbarKey(keys::Cancel);
  w->RunToolbarKey(keys::Settings);
  EXPECT_EQ(settingsShown, 1);
  EXPECT_EQ(w->Comb[3]->count(), 9);  // the unit list once
}

TEST_F(RegisterTest, ThePhraseKeysActInTheRemarksAsInTheOtherTextBoxes) {
  asset("A001", 1200, 0, 1);
  frmAccFAss* w = open();
  // The dialogs object is reached through a function and outlives this test, so the callback is
  // taken out again below, lest other tests get this phrase.
  documents::documentDialogs().pickPhrase = [](QWidget*) { return QStringLiteral("片語"); };
  ganu::test::pressKey(w->Txt12, Qt::Key_F5);  // browsing: no phrase
  EXPECT_EQ(text(w, "備註"), "");
  w->RunToolbarKey(keys::Edit);
  for (QWidget* box : {static_cast<QWidget*>(w->Txt[3]), static_cast<QWidget*>(w->Txt12)}) {
    box->setFocus();
    ganu::test::pressKey(box, Qt::Key_F5);
  }
  ganu::test::pressKey(w->Txt12, Qt::Key_F5);  // appended at the end
  documents::documentDialogs().pickPhrase = nullptr;
  EXPECT_EQ(text(w, "廠商"), "片語");
  EXPECT_EQ(text(w, "備註"), "片語片語");
  prompter->clear();
  // Moving the cursor drops any selection, which F6 needs to have something to store.
  w->Txt12->moveCursor(QTextCursor::End);
  ganu::test::pressKey(w->Txt12, Qt::Key_F6);  // nothing selected: the hint
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "按[F6]鍵：存入片語。\n未選取要存入片語的字元！");
}

}  // namespace
}  // namespace ganu::assets::test

namespace ganu::assets::test {
namespace {

// No box of the record covers a caption of another group: the unit box ends before "現況：".
TEST_F(RegisterTest, TheRecordsBoxesLeaveTheCaptionsBesideThemFree) {
  frmAccFAss* w = open();
  // Labels come from the whole window, but a box is compared only with labels of the same parent,
  // because geometry() is relative to the parent and would mean nothing across groups.
  const QList<QLabel*> labels = w->findChildren<QLabel*>();
  QStringList overlaps;
  for (QWidget* box : w->Frame1->findChildren<QWidget*>()) {
    if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QComboBox*>(box)) continue;
    // An editable combo box contains a line edit of its own. It is skipped, since the combo box
    // around it is already checked.
    if (!box->isVisible() || qobject_cast<QComboBox*>(box->parentWidget())) continue;
    for (QLabel* label : labels)
      if (label->isVisible() && label->parentWidget() == box->parentWidget() && !label->text().isEmpty() &&
          label->geometry().intersects(box->geometry()))
        overlaps << box->objectName() + QStringLiteral(" / ") + label->text();
  }
  // Overlaps are gathered first, so a failure names all of them at once.
  EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QStringLiteral(", ")).toStdString();
  delete w;
}

}  // namespace
}  // namespace ganu::assets::test
