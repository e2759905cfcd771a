// The assembly note window keyed by keyboard only: a new note exploded and saved with "入庫" moves the stock; an
// edit moves nothing until it is saved, and cancelling or closing it leaves the stock as stored; a grid sorted
// by a column heading still moves each line's own stock; a delete gives everything back; a note without lines is
// stored as moving nothing; a failing write of the save leaves stock and note as they were.
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/manufacturing/frmMks.h"
#include "ganu/production/manufacturing/frmMksSET.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/production/records/ProductionFixture.h"
#include "tests/support/KeyInput.h"

namespace ganu::production::manufacturing::test {
namespace {

using ganu::test::pressKey;
using ganu::test::typeText;
using platform::Answer;

class frmMksTest : public ProductionTest {
 protected:
  frmMks* open() {
    auto* w = new frmMks;
    w->productPick = [](QWidget*) { return std::make_pair(QStringLiteral("A"), QStringLiteral("A名")); };
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    window_.reset(w);
    return w;
  }
  static void pressButton(QAbstractButton* b) {
    b->setFocus();
    pressKey(b, Qt::Key_Space);
  }
  static void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    typeText(box, text);
  }
  // A new note of `quantity` A, keyed and saved.
  void keyNewNote(frmMks* w, const QString& quantity, bool takeApart) {
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    pressButton(w->Command1);
    typeInto(box(w, QStringLiteral("組拆數量")), quantity);
    if (takeApart) pressButton(w->Op[1]);
    if (!w->Chk0->isChecked()) pressButton(w->Chk0);
    pressButton(w->Command2);
    pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  }
  std::string stockOf(const char* codes) const {
    std::string out;
    for (const char* c = codes; *c; ++c) out += std::string(1, *c) + "=" + QString::number(stock(QString(QChar(*c)))).toStdString() + " ";
    return out;
  }
  // 庫存 | 數量 | 組拆後庫存 of a grid row.
  static std::string figures(frmMks* w, int row) {
    return QString(w->fa->TextMatrix(row, 2) + "|" + w->fa->TextMatrix(row, 3) + "|" + w->fa->TextMatrix(row, 5)).toStdString();
  }
  std::unique_ptr<frmMks> window_;
};

TEST_F(frmMksTest, ANoteMovesStockOnlyWhenSavedAndGivesItBackOnDelete) {
  session.gPrtLevel = 2;
  frmMks* w = open();
  keyNewNote(w, QStringLiteral("2"), false);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stockOf("ABC"), "A=102 B=96 C=98 ");
  EXPECT_EQ(box(w, QStringLiteral("完成數量"))->text(), "2");  // 完成數
  EXPECT_EQ(w->fa->TextMatrix(1, 5), "102");

  // Editing moves nothing; cancelling leaves the stock as the stored note has it.
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  EXPECT_EQ(stockOf("ABC"), "A=102 B=96 C=98 ");
  pressKey(w, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(stockOf("ABC"), "A=102 B=96 C=98 ");

  // Edited to take three apart: only the new effect stands.
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  typeInto(box(w, QStringLiteral("組拆數量")), QStringLiteral("3"));
  pressButton(w->Op[1]);
  pressButton(w->Command2);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(stockOf("ABC"), "A=97 B=106 C=103 ");

  prompter->queue(Answer::Yes);
  pressKey(w, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(stockOf("ABC"), "A=100 B=100 C=100 ");
  EXPECT_EQ(notes(), "\n");
}

TEST_F(frmMksTest, ClosingDuringAnEditLeavesTheStockAsStored) {
  session.gPrtLevel = 2;
  frmMks* w = open();
  keyNewNote(w, QStringLiteral("1"), false);
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  prompter->queue(Answer::Ok);
  w->close();
  EXPECT_EQ(stockOf("ABC"), "A=101 B=98 C=99 ");
}

TEST_F(frmMksTest, ASortedGridWithThreeLevelsMovesEachLinesOwnStock) {
  session.gPrtLevel = 3;
  frmMks* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  pressButton(w->Chk0);
  pressButton(w->Command2);
  // Sorted by 數量, descending: a component comes to row 1; the entry row stays last, the lines renumbered.
  w->fa->Sort(3, Qt::DescendingOrder);
  EXPECT_NE(w->fa->TextMatrix(1, 1), "A　A名");
  EXPECT_EQ(w->fa->Rows(), 8);
  EXPECT_EQ(w->fa->TextMatrix(7, 1), "");
  EXPECT_EQ(w->fa->TextMatrix(6, 0), "6");
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stockOf("ABCDE"), "A=101 B=100 C=100 D=92 E=98 ");
}

TEST_F(frmMksTest, ANoteWithoutLinesIsStoredAsMovingNothing) {
  frmMks* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  pressButton(w->Chk0);
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(notes(), "11301150001 1 0 組 0\n");
  EXPECT_EQ(stockOf("A"), "A=100 ");
}

// A quantity pasted with a blank inside, "1 2", is the 12 the note explodes, moves and stores as 組拆數量 and, once
// posted, as 完成數量.
TEST_F(frmMksTest, AQuantityWithABlankInsideIsOneFigureForTheLinesTheStockAndTheStoredNote) {
  session.gPrtLevel = 2;
  frmMks* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  box(w, QStringLiteral("組拆數量"))->setText(QStringLiteral("1 2"));
  pressButton(w->Chk0);
  pressButton(w->Command2);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stockOf("ABC"), "A=112 B=76 C=88 ");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 組拆數量, 完成數量, 狀況 FROM 組拆單"), "12 12 1");
  EXPECT_EQ(box(w, QStringLiteral("完成數量"))->text(), "12");
}

TEST_F(frmMksTest, AFailureAtEveryWriteOfSaveAndDeleteLeavesStockAndNoteAsTheyWere) {
  session.gPrtLevel = 3;
  const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnTrade, {QStringLiteral("組拆單"), QStringLiteral("組拆單明細")}},
      {&Session::gConnMaster, {QStringLiteral("產品")}}};
  installWriteCounters(files);
  frmMks* w = open();
  keyNewNote(w, QStringLiteral("2"), false);
  ASSERT_EQ(stockOf("ABCDE"), "A=102 B=100 C=100 D=84 E=96 ");
  const auto state = [&] { return stockAndNotes(); };
  const auto save = [&] {
    pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
    return w->mode() == records::RecordMode::Browse;
  };
  const auto remove = [&] {
    prompter->queue(Answer::Yes);
    pressKey(w, Qt::Key_D, Qt::AltModifier);
    return rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 組拆單") == "0";
  };
  backup(files);
  for (ConnectionMember file : {&Session::gConnTrade, &Session::gConnMaster}) {
    SCOPED_TRACE(file == &Session::gConnTrade ? "trade file" : "master file");
    // An edit to take five apart, saved with each write failing in turn.
    pressKey(w, Qt::Key_E, Qt::AltModifier);
    typeInto(box(w, QStringLiteral("組拆數量")), QStringLiteral("5"));
    pressButton(w->Op[1]);
    pressButton(w->Command2);
    EXPECT_GT(failEachWriteInTurn(file, save, state), 2);
    EXPECT_EQ(stockOf("ABCDE"), "A=95 B=100 C=100 D=140 E=110 ");
    EXPECT_GT(failEachWriteInTurn(file, remove, state), 2);
    EXPECT_EQ(stockOf("ABCDE"), "A=100 B=100 C=100 D=100 E=100 ");
    failAt(file, 0);
    window_.reset();
    restore(files);
    w = open();
  }
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

using SettingsTest = ProductionTest;

TEST_F(SettingsTest, TheStockBoxDefaultIsSetInTheSettingsDialogAndTakenByTheNextNewNote) {
  frmMks w;
  w.settingsDialog = [](QWidget* parent) {
    frmMksSET dialog(parent);
    EXPECT_FALSE(dialog.Check1->isChecked());
    dialog.Check1->click();
    dialog.CmdOK->click();
  };
  w.show();
  w.RunToolbarKey(records::keys::New);
  EXPECT_FALSE(w.Chk0->isChecked());
  w.RunToolbarKey(records::keys::Cancel);
  ganu::test::pressKey(&w, Qt::Key_S, Qt::AltModifier);  // 設定
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Mark"), QStringLiteral("InStockDf")), "1");
  w.RunToolbarKey(records::keys::New);
  EXPECT_TRUE(w.Chk0->isChecked());
  // 取消 stores nothing.
  frmMksSET dialog;
  dialog.Check1->click();
  dialog.CmdCan->click();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Mark"), QStringLiteral("InStockDf")), "1");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

TEST_F(frmMksTest, ADeleteOrEditWhileAnotherComputerEditsIsRefusedAndMovesNoStock) {
  session.gPrtLevel = 2;
  frmMks* w = open();
  keyNewNote(w, QStringLiteral("2"), false);
  secondComputer().run([] {
    ganu::session().gConnOther->execute(
        QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (43, 'PC-TWO', '11301150001')"));
  });
  prompter->queue(Answer::Yes);
  pressKey(w, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "編號：11301150001 正被 PC-TWO 使用中，請稍後！");
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stockOf("ABC"), "A=102 B=96 C=98 ");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 組拆單明細"), "3");
}

// Another workstation raises the note's product line from 2 to 3 in place, with its stock, after this window read
// the note, or began editing it. The note is no longer the one shown: the delete is refused with the reload question
// alone, and the note shown again as stored is then deleted with the 3 it stores given back; the edit's save, whose
// give-back was kept since the edit began, is refused with the reload question and moves nothing, and the note shown
// again as stored is then saved by what it stores.
TEST_F(frmMksTest, ANoteRaisedElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  session.gPrtLevel = 2;
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edited" : "deleted");
    frmMks* w = open();
    keyNewNote(w, QStringLiteral("2"), false);
    ASSERT_EQ(stockOf("ABC"), "A=102 B=96 C=98 ");
    if (edit) {
      pressKey(w, Qt::Key_E, Qt::AltModifier);
      ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    }
    secondComputer().run([] {
      ganu::session().gConnTrade->execute(QStringLiteral("UPDATE 組拆單明細 SET 數量 = 3 WHERE 品號 = 'A'"));
      ganu::session().gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + 1 WHERE 編號 = 'A'"));
    });
    prompter->clear();  // every question answered 是: the delete question, the reload question
    if (edit) {
      pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
      // The stock of the 3 stored: A assembled from B and C, which moved by what was read.
      EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 數量 FROM 組拆單明細 WHERE 品號 = 'A'") + " " + stockOf("ABC"),
                "3 A=103 B=96 C=98 ");
      ASSERT_FALSE(prompter->shown.empty());
      EXPECT_EQ(prompter->last().text, "本資料已被其他使用者刪除,請問使否自動更新資料？");
      ASSERT_EQ(w->mode(), records::RecordMode::Browse);
      pressKey(w, Qt::Key_E, Qt::AltModifier);
      ASSERT_EQ(w->mode(), records::RecordMode::Editing);
      pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
      EXPECT_EQ(w->mode(), records::RecordMode::Browse);
      EXPECT_EQ(stockOf("ABC"), "A=103 B=96 C=98 ");
    } else {
      const auto stored = notes();
      pressKey(w, Qt::Key_D, Qt::AltModifier);
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, "本資料已被其他使用者刪除,請問使否自動更新資料？");
      EXPECT_EQ(stockOf("ABC"), "A=103 B=96 C=98 ");
      EXPECT_EQ(notes(), stored);
      pressKey(w, Qt::Key_D, Qt::AltModifier);
      EXPECT_EQ(stockOf("ABC"), "A=100 B=100 C=100 ");
      EXPECT_EQ(notes(), "\n");
    }
    window_.reset();
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 組拆單"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 組拆單明細"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 100"));
  }
}

TEST_F(frmMksTest, EachWindowChecksItsOwnFunctionsRights) {
  // No add right on the assembly notes (43), every right on the manufacturing orders (52).
  setRights(QStringLiteral("P00001"), kAssemblyFunction, QStringLiteral("0111111"));
  frmMks* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(prompter->last().title, "權限不足");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

// The note takes no typing, while adding or editing either: F5 alone appends a phrase to it.
TEST_F(frmMksTest, EnterWalksTheHeaderAndF5AppendsAPhraseToTheNoteWhileEditing) {
  documents::DocumentDialogs dialogs = documents::documentDialogs();
  dialogs.pickPhrase = [](QWidget*) { return QStringLiteral("急件"); };
  const documents::DocumentDialogs previous = documents::setDocumentDialogs(dialogs);
  frmMks* w = open();
  pressKey(box(w, QStringLiteral("備註")), Qt::Key_F5);  // browsing: nothing changes
  EXPECT_EQ(box(w, QStringLiteral("備註"))->text(), "");
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  box(w, QStringLiteral("組拆數量"))->setFocus();
  pressKey(box(w, QStringLiteral("組拆數量")), Qt::Key_Return);
  EXPECT_EQ(ganu::test::focused(), box(w, QStringLiteral("製單員")));
  pressKey(box(w, QStringLiteral("製單員")), Qt::Key_Return);
  EXPECT_EQ(ganu::test::focused(), w->fa);
  box(w, QStringLiteral("備註"))->setFocus();
  EXPECT_TRUE(box(w, QStringLiteral("備註"))->isReadOnly());
  QTest::keyClicks(box(w, QStringLiteral("備註")), QStringLiteral("rush "));
  EXPECT_EQ(box(w, QStringLiteral("備註"))->text(), "");
  pressKey(box(w, QStringLiteral("備註")), Qt::Key_F5);
  EXPECT_EQ(box(w, QStringLiteral("備註"))->text(), "急件");
  pressKey(w, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(box(w, QStringLiteral("備註"))->isReadOnly());
  documents::setDocumentDialogs(previous);
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

// The item pick puts the picked product behind the line's branch mark, and the saved note moves the stock of the
// picked product, not of the one the line held before.
TEST_F(frmMksTest, TheItemPickReplacesTheLinesProductAndItsStockMovement) {
  session.gPrtLevel = 2;
  frmMks* w = open();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  typeInto(box(w, QStringLiteral("組拆數量")), QStringLiteral("1"));
  pressButton(w->Chk0);
  pressButton(w->Command2);
  ASSERT_EQ(w->fa->TextMatrix(3, 1), "└ C　C名");
  w->productPick = [](QWidget*) { return std::make_pair(QStringLiteral("F"), QStringLiteral("F名")); };
  w->fa->select(3, 1);
  pressKey(w->fa, Qt::Key_F3);
  EXPECT_EQ(w->fa->TextMatrix(3, 1), "└ F　F名");
  EXPECT_EQ(w->fa->TextMatrix(3, 3), "1");
  // On a line without a branch mark the text starts with the code, and the line moves as a product line.
  w->productPick = [](QWidget*) { return std::make_pair(QStringLiteral("E"), QStringLiteral("E名")); };
  w->fa->select(4, 1);
  ganu::test::typeCell(w->fa, QStringLiteral("x"));
  w->fa->select(4, 3);
  ganu::test::typeCell(w->fa, QStringLiteral("1"));
  doubleClickCell(w->fa, 4, 1);
  EXPECT_FALSE(w->fa->isEditing());
  EXPECT_EQ(w->fa->TextMatrix(4, 1), "E　E名");
  EXPECT_EQ(w->fa->Rows(), 6);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stockOf("ABCEF"), "A=101 B=98 C=100 E=101 F=99 ");
}

TEST_F(frmMksTest, TheWindowOpensInItsNormalSizeAndEnterInTheEntryRowAppendsOne) {
  frmMks* w = open();
  EXPECT_FALSE(w->isMaximized());
  // Restored at the left edge, 10 twips (less than a pixel) below the top of the screen's free area.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(w->x(), area.left());
  EXPECT_LE(w->y() - area.top(), 1);
  EXPECT_EQ(w->windowTitle(), "組拆單管理 - 無資料 [" + session.gUserName + "]");
  EXPECT_EQ(w->Frame1->title(), "組拆單");
  EXPECT_EQ(w->Frame2->title(), "組拆單明細 (F4)");
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->select(1, 2);
  ganu::test::typeCell(w->fa, QString());
  EXPECT_EQ(w->fa->Rows(), 3);
  w->fa->select(2, 4);
  ganu::test::typeCell(w->fa, QStringLiteral("個"));
  EXPECT_EQ(w->fa->Rows(), 3);
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

// A line's item text typed over by hand names the product the line moves: the code before the full-width space,
// or, typed without one, before the first blank.
TEST_F(frmMksTest, AnItemTextTypedOverAnExplodedLineMovesTheTypedProduct) {
  session.gPrtLevel = 2;
  for (const char* typed : {"└ F　F名", "└ F F名", "└ F"}) {
    SCOPED_TRACE(typed);
    window_.reset();
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 100"));
    session.gConnTrade->executeScript(QStringLiteral("DELETE FROM 組拆單; DELETE FROM 組拆單明細;"));
    frmMks* w = open();
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    pressButton(w->Command1);
    typeInto(box(w, QStringLiteral("組拆數量")), QStringLiteral("1"));
    pressButton(w->Chk0);
    pressButton(w->Command2);
    w->fa->select(3, 1);
    ganu::test::typeCell(w->fa, QString::fromUtf8(typed));
    pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), records::RecordMode::Browse);
    EXPECT_EQ(stockOf("ABCF"), "A=101 B=98 C=100 F=99 ");
  }
}

// A line the save would post but that names no product is refused by its line number and text: nothing is
// stored, the stored note's stock stays as it was, and the cursor stands on the line. A note that moves no stock
// stores such a line.
TEST_F(frmMksTest, ALineNamingNoProductStopsTheSaveOfANoteThatMovesStock) {
  session.gPrtLevel = 2;
  frmMks* w = open();
  keyNewNote(w, QStringLiteral("2"), false);
  const std::string stored = stockAndNotes();
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  for (const char* typed : {"└ Z9　Z9名", "└ 　無編號"}) {
    SCOPED_TRACE(typed);
    w->fa->select(3, 1);
    ganu::test::typeCell(w->fa, QString::fromUtf8(typed));
    w->fa->select(1, 2);
    pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(w->mode(), records::RecordMode::Editing);
    EXPECT_EQ(prompter->last().text, "第 3 行 " + QString::fromUtf8(typed) + " 查無此產品，無法增減庫存，請修正後再存檔！");
    EXPECT_EQ(prompter->last().title, "產品不存在");
    EXPECT_EQ(w->fa->Row(), 3);
    EXPECT_EQ(stockAndNotes(), stored);
  }
  pressButton(w->Chk0);  // 入庫 off: the note moves nothing
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stockOf("ABC"), "A=100 B=100 C=100 ");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 品項 FROM 組拆單明細 WHERE 項次 = 3"), "└ 　無編號");
}

}  // namespace
}  // namespace ganu::production::manufacturing::test

namespace ganu::production::manufacturing::test {
namespace {

// A stored note shows stock and quantity in the quantity format (the stock after the note as a plain number); a
// figure shown rounded keeps its stored value through an edit that leaves its cell alone.
TEST_F(frmMksTest, StoredLinesShowTheQuantityDecimalsAndKeepTheFiguresTheyRound) {
  session.gPrtLevel = 2;
  session.gQtyFmt = QStringLiteral("0.00");
  frmMks* w = open();
  keyNewNote(w, QStringLiteral("1.25"), false);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(figures(w, 1), "100.00|1.25|101.25");
  EXPECT_EQ(figures(w, 2), "100.00|2.50|97.5");
  session.gQtyFmt = QStringLiteral("0");
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  pressKey(w, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(figures(w, 2), "100|3|97.5");
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 庫存, 數量 FROM 組拆單明細 ORDER BY 項次"), "100 1.25|100 2.5|100 1.25");
  EXPECT_EQ(stockOf("ABC"), "A=101.25 B=97.5 C=98.75 ");
  // A quantity typed over is the number typed.
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  w->fa->select(2, 3);
  ganu::test::typeCell(w->fa, QStringLiteral("4"));
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(stockOf("ABC"), "A=101.25 B=96 C=98.75 ");
}

// A product 產品 does not hold has no stock: its 庫存 cell stays empty, is stored empty and shows empty again.
TEST_F(frmMksTest, AProductWithoutAProductRowHasAnEmptyStock) {
  session.gPrtLevel = 2;
  frmMks* w = open();
  w->productPick = [](QWidget*) { return std::make_pair(QStringLiteral("X"), QStringLiteral("X名")); };
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  pressButton(w->Command1);
  pressButton(w->Command2);
  EXPECT_EQ(figures(w, 1), "|1|1");
  pressKey(w->fa, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 品項, IFNULL(庫存, 'null') FROM 組拆單明細"), "X　X名 null");
  EXPECT_EQ(figures(w, 1), "|1.00|1");  // the fixture's quantity format "#,##0.00"
}

}  // namespace
}  // namespace ganu::production::manufacturing::test
