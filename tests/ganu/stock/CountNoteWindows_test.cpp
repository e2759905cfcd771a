// The stock count note and the defective-stock note keyed by keyboard only: a new note counted and posted, the
// posted note refusing edit and delete, the date box open while writing, find moving to the chosen note, the
// list search, the settings, a failing write of the save, and the printouts.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "ganu/stock/frmDBad.h"
#include "ganu/stock/frmStkv.h"
#include "ganu/stock/frmStkvSET.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/stock/StockFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::stock::test {
namespace {

using ganu::test::pressKey;
using ganu::test::typeCell;
using ganu::test::typeText;
using platform::Answer;

class CountNoteWindowsTest : public StockTest {
 protected:
  CountNoteWindowsTest() {
    addProduct(QStringLiteral("A1"), 12);
    addProduct(QStringLiteral("B1"), 5);
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 不堪品量 = 5 WHERE 編號 = 'B1'"));
    platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("StkvSet"), QStringLiteral("0000"));
  }
  template <class W>
  W* open() {
    auto* w = new W;
    w->findDialog = [this](QWidget*) { return found; };
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // A new note: 盤點員 typed, the count of row `row` keyed into column `col`, 入帳 ticked when `post`, saved.
  void keyNote(CountNoteWindow* w, int row, int col, const QString& value, bool post) {
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->mode(), records::RecordMode::Adding);
    ASSERT_EQ(QApplication::focusWidget(), w->Txt[2]);
    pressKey(w->Txt[2], Qt::Key_A, Qt::ControlModifier);
    typeText(w->Txt[2], QStringLiteral("Lee"));
    pressKey(QApplication::focusWidget(), Qt::Key_F4);
    w->fa->select(row, col);
    typeCell(w->fa, value);
    if (post) {
      w->Chk2->setFocus();
      pressKey(w->Chk2, Qt::Key_Space);
    }
    pressKey(w, Qt::Key_I, Qt::AltModifier);
  }
  std::optional<QString> found;
};

TEST_F(CountNoteWindowsTest, ACountKeyedAndPostedSetsTheStockAndLocksTheNote) {
  auto* w = open<frmStkv>();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  keyNote(w, 1, CountNoteWindow::kDifference, QStringLiteral("5"), true);
  ASSERT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(w->fa->TextMatrix(1, CountNoteWindow::kCounted), "17");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 製單員, 盤點員, 入帳 FROM 盤點單"), "1130115001 王小明 Lee 1");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 庫存量, 盤點量, 調整量 FROM 盤點單明細"), "A1 12 17 5");
  EXPECT_EQ(stock(QStringLiteral("A1")), 17);
  EXPECT_EQ(stock(QStringLiteral("B1")), 5);
  pressKey(w, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "本盤點單已入帳不得再修改，如有錯誤請以新盤點單方式輸入！");
  EXPECT_EQ(prompter->last().title, "已入帳");
  pressKey(w, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(prompter->last().text, "本盤點單已入帳不得刪除，如有錯誤請以新盤點單方式輸入！");
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  // An unposted note: its date can be changed while writing; a zero difference stores no line.
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(w->MBox_Imp0->isEnabled() && !w->MBox_Imp0->isReadOnly());
  EXPECT_EQ(w->Txt[0]->text(), "1130115002");
  EXPECT_EQ(w->fa->TextMatrix(1, CountNoteWindow::kListed), "17");
  w->fa->select(2, CountNoteWindow::kCounted);
  typeCell(w->fa, QStringLiteral("0"));
  EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kDifference), "-5");
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 品號, 調整量 FROM 盤點單明細 ORDER BY 編號"), "1130115001 A1 5|1130115002 B1 -5");
  EXPECT_EQ(stock(QStringLiteral("B1")), 5);  // not posted
  // Find moves to the note chosen in the search dialog.
  found = QStringLiteral("1130115001");
  pressKey(w, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(w->Txt[0]->text(), "1130115001");
  // A delete takes the lines with the note.
  pressKey(w, Qt::Key_N, Qt::AltModifier);
  prompter->queue(Answer::Yes);
  pressKey(w, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 盤點單明細 WHERE 編號 = '1130115002'"), "0");
  // The printout of the note on screen, every listed row.
  const QString pdf = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/stkv")), 3, [&] { pressKey(w, Qt::Key_P, Qt::AltModifier); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("庫存盤點及異動單"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("B1B1名"))) << pdf.toStdString();
}

TEST_F(CountNoteWindowsTest, TwoWorkstationsCountingOneProductPostItsCountOnce) {
  addProduct(QStringLiteral("C2"), 200);
  auto* mine = open<frmStkv>();
  pressKey(mine, Qt::Key_A, Qt::AltModifier);
  mine->fa->select(1, CountNoteWindow::kCounted);
  typeCell(mine->fa, QStringLiteral("10"));  // A1: 12 listed
  mine->fa->select(3, CountNoteWindow::kCounted);
  typeCell(mine->fa, QStringLiteral("190"));
  ASSERT_EQ(mine->fa->TextMatrix(3, CountNoteWindow::kListed), "200");

  // The other workstation lists C2 at 200 too, counts 190 and posts first.
  ganu::test::Workstation& other = secondComputer();
  QString theirNumber;
  other.run([&] {
    auto* theirs = new frmStkv;
    theirs->show();
    theirs->RunToolbarKey(records::keys::New);
    theirs->fa->setTextMatrix(3, CountNoteWindow::kCounted, QStringLiteral("190"));
    theirs->deriveQuantity(3, CountNoteWindow::kCounted);
    theirs->Chk2->setChecked(true);
    theirs->RunToolbarKey(records::keys::Save);
    EXPECT_EQ(theirs->mode(), records::RecordMode::Browse);
    theirNumber = theirs->Txt[0]->text();
    delete theirs;
  });
  ASSERT_EQ(stock(QStringLiteral("C2")), 190);

  // This posting would take C2's 10 off again: refused, naming the product and the note, with nothing written.
  mine->Chk2->setChecked(true);
  pressKey(mine, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(mine->mode(), records::RecordMode::Adding);
  EXPECT_EQ(prompter->last().title, "已入帳");
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("C2（盤點單 ") + theirNumber + QStringLiteral("）"))) << prompter->last().text.toStdString();
  EXPECT_FALSE(prompter->last().text.contains(QStringLiteral("A1")));
  EXPECT_EQ(allStock(), "A1=12\nB1=5\nC2=190");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 盤點單"), "1");
  // C2 is listed again at today's stock, the count kept as typed.
  EXPECT_EQ(mine->fa->TextMatrix(3, CountNoteWindow::kListed), "190");
  EXPECT_EQ(mine->fa->TextMatrix(3, CountNoteWindow::kCounted), "190");
  EXPECT_EQ(mine->fa->TextMatrix(3, CountNoteWindow::kDifference), "0");
  // Saved again, the note posts what it alone counted.
  pressKey(mine, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(mine->mode(), records::RecordMode::Browse);
  EXPECT_EQ(allStock(), "A1=10\nB1=5\nC2=190");
  const std::string lines = "SELECT 品號, 庫存量, 盤點量, 調整量 FROM 盤點單明細 WHERE 編號 = '" + mine->Txt[0]->text().toStdString() + "'";
  EXPECT_EQ(rows(&Session::gConnSubTrade, lines.c_str()), "A1 12 10 -2");
}

TEST_F(CountNoteWindowsTest, TheListSearchAndTheCategorySettingsFollowTheTyping) {
  auto* w = open<frmStkv>();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->Txt2[0]->setFocus();
  typeText(w->Txt2[0], QStringLiteral("b"));
  EXPECT_EQ(w->fa->Row(), 2);
  pressKey(w, Qt::Key_C, Qt::AltModifier);
  frmStkvSET settings;
  ASSERT_EQ(settings.List1->count(), 4);
  settings.show();
  settings.List1->setFocus();
  settings.List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  pressKey(settings.List1, Qt::Key_Down);
  pressKey(settings.List1, Qt::Key_Down);
  pressKey(settings.List1, Qt::Key_Space);
  settings.CmdOK->setFocus();
  pressKey(settings.CmdOK, Qt::Key_Space);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("StkvSet")), "0010");
}

TEST_F(CountNoteWindowsTest, ADefectiveNoteMovesOnlyTheDefectiveQuantityAndARemarkMovesOn) {
  auto* w = open<frmDBad>();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->fa->TextMatrix(0, CountNoteWindow::kListed), "不堪品量");
  EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kListed), "5");
  w->fa->select(2, CountNoteWindow::kDifference);
  typeCell(w->fa, QStringLiteral("-2"));
  EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kCounted), "3");
  w->fa->select(1, CountNoteWindow::kNote);
  typeCell(w->fa, QStringLiteral("ok"));
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(w->fa->Col(), 1);
  w->Chk2->setChecked(true);
  pressKey(w, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 編號, 庫存, 不堪品量 FROM 產品 ORDER BY 編號"), "A1 12 0|B1 5 3");
  const QString pdf = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/dbad")), 3, [&] { pressKey(w, Qt::Key_P, Qt::AltModifier); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("不堪品調整/廢棄報表"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("入帳：是"))) << pdf.toStdString();
}

TEST_F(CountNoteWindowsTest, ATypedQuantityIsOneNumberOrIs0WithoutAWord) {
  auto* w = open<frmDBad>();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  struct Case {
    int col;
    const char* typed;
    const char* counted;  // B1 stands at 5
    const char* difference;
  };
  const Case cases[] = {
      {CountNoteWindow::kCounted, "abc", "0", "-5"},  // no number: 0
      {CountNoteWindow::kCounted, "-5abc", "0", "-5"},
      {CountNoteWindow::kCounted, " 1 2", "12", "7"},  // blanks skipped
      {CountNoteWindow::kDifference, "2x", "5", "0"},
      {CountNoteWindow::kDifference, "1,000", "1005", "1000"},
      {CountNoteWindow::kCounted, "0", "0", "-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter->clear();
    w->fa->select(2, c.col);
    typeCell(w->fa, QString::fromUtf8(c.typed));
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kCounted).toStdString(), c.counted);
    EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kDifference).toStdString(), c.difference);
  }
}

// The count and the adjustment are read as every number cell reads them: a text that is no number is 0 in the cell,
// and the other cell follows.
TEST_F(CountNoteWindowsTest, ACountAndAnAdjustmentTypedAreReadAsEveryNumberCellReadsThem) {
  auto* w = open<frmDBad>();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  ganu::test::typeNumberForms(w->fa, 2, CountNoteWindow::kCounted, *prompter, ::text::NonNumberRule::stored(0));
  EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kDifference), "7");  // B1 stands at 5
  ganu::test::typeNumberForms(w->fa, 2, CountNoteWindow::kDifference, *prompter, ::text::NonNumberRule::stored(0));
  EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kCounted), "17");
}

// Goods on hand are never below 0: in both notes a typed count below 0, or an adjustment taking the count below 0,
// is refused with a word and the cell keeps what it held; a line counting below 0 by any other way stops the save,
// and nothing is stored.
TEST_F(CountNoteWindowsTest, ACountBelowZeroIsRefusedInTheCellAndAtTheSave) {
  const struct Window {
    const char* name;
    bool defective;
    const char* table;
  } windows[] = {{"count", false, "盤點單"}, {"defective", true, "堪盤單"}};
  struct Case {
    int col;
    const char* typed;
    bool refused;
  };
  const Case cases[] = {
      {CountNoteWindow::kCounted, "-5", true},
      {CountNoteWindow::kCounted, "-0.5", true},
      {CountNoteWindow::kDifference, "-6", true},  // B1 is listed at 5
      {CountNoteWindow::kDifference, "-5", false},
      {CountNoteWindow::kCounted, "0", false},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    CountNoteWindow* w = window.defective ? static_cast<CountNoteWindow*>(open<frmDBad>()) : open<frmStkv>();
    pressKey(w, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kListed), "5");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      prompter->clear();
      const QString counted = w->fa->TextMatrix(2, CountNoteWindow::kCounted);
      w->fa->select(2, c.col);
      typeCell(w->fa, QString::fromUtf8(c.typed));
      ASSERT_EQ(prompter->shown.size(), c.refused ? 1u : 0u);
      if (c.refused) {
        EXPECT_EQ(prompter->last().text, "盤點量不得小於 0，請重新輸入！");
        EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kCounted), counted);
      }
      EXPECT_GE(w->fa->TextMatrix(2, CountNoteWindow::kCounted).toDouble(), 0);
    }
    w->fa->setTextMatrix(1, CountNoteWindow::kCounted, QStringLiteral("-5"));
    w->fa->setTextMatrix(1, CountNoteWindow::kDifference, QStringLiteral("-5"));
    prompter->clear();
    pressKey(w, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(w->mode(), records::RecordMode::Adding);
    EXPECT_EQ(prompter->last().text, "盤點量不得小於 0，請重新輸入！");
    EXPECT_EQ(w->fa->Row(), 1);
    EXPECT_EQ(rows(&Session::gConnSubTrade, (std::string("SELECT COUNT(*) FROM ") + window.table).c_str()), "0");
    pressKey(w, Qt::Key_C, Qt::AltModifier);
    w->close();
  }
}

TEST_F(CountNoteWindowsTest, StoredLinesLandOnTheirOwnRowsAndAProductGoneFromTheListIsAppended) {
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 盤點單 (編號, 日期, 入帳) VALUES ('1130115001', 20240115, 0)"));
  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 盤點單明細 (編號, 品號, 庫存量, 盤點量, 調整量, 調整備註) VALUES ('1130115001', 'a1', 9, 8, -1, '舊'), "
      "('1130115001', 'A', 3, 4, 1, NULL)"));
  auto* w = open<frmStkv>();
  ASSERT_EQ(w->fa->Rows(), 4);
  EXPECT_EQ(w->fa->TextMatrix(1, CountNoteWindow::kCode), "A1");  // letter case ignored
  EXPECT_EQ(w->fa->TextMatrix(1, CountNoteWindow::kDifference), "-1");
  EXPECT_EQ(w->fa->TextMatrix(1, CountNoteWindow::kNote), "舊");
  EXPECT_EQ(w->fa->TextMatrix(2, CountNoteWindow::kCounted), "5");  // not counted: today's stock twice
  EXPECT_EQ(w->fa->TextMatrix(3, CountNoteWindow::kCode), "A");     // not listed: a row of its own, no name
  EXPECT_EQ(w->fa->TextMatrix(3, CountNoteWindow::kName), "");
  EXPECT_EQ(w->fa->TextMatrix(3, CountNoteWindow::kCounted), "4");
}

TEST_F(CountNoteWindowsTest, TheDefectiveSettingsCommandStoresDraggedWidthsAtOnceOnlyWhenTheyAreNotKeptForTheClose) {
  auto* w = open<frmDBad>();
  w->fa->setColWidth(2, 2000);
  pressKey(w, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DBadLWs")), "1800,2000,1000,1000,1000,1800,");
  EXPECT_EQ(w->fa->Rows(), 3);  // the whole list, with no note stored
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DBadLW"), QStringLiteral("1"));
  w->fa->setColWidth(2, 2500);
  pressKey(w, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(w->fa->ColWidth(2), 2000);
  w->fa->setColWidth(2, 2500);
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DBadLWs")), "1800,2500,1000,1000,1000,1800,");
}

TEST_F(CountNoteWindowsTest, AFailureAtEveryWriteOfTheSaveLeavesNoteAndStockAsTheyWere) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnSubTrade, {"盤點單", "盤點單明細"}},
                                                      {&Session::gConnMaster, {"產品"}}};
  installWriteCounters(files);
  auto* w = open<frmStkv>();
  pressKey(w, Qt::Key_A, Qt::AltModifier);
  w->fa->select(1, CountNoteWindow::kCounted);
  typeCell(w->fa, QStringLiteral("10"));
  w->fa->select(2, CountNoteWindow::kCounted);
  typeCell(w->fa, QStringLiteral("6"));
  w->Chk2->setChecked(true);
  const auto state = [&] {
    return rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 盤點單") + rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 盤點單明細") +
           rows(&Session::gConnMaster, "SELECT group_concat(庫存) FROM 產品");
  };
  const auto save = [&] {
    pressKey(w, Qt::Key_I, Qt::AltModifier);
    return w->mode() == records::RecordMode::Browse;
  };
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnMaster, save, state), 3);
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT group_concat(庫存) FROM 產品"), "10.0,6.0");
}

}  // namespace
}  // namespace ganu::stock::test
