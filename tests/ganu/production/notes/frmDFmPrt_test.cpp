// The inspection window: a note keyed in by keyboard alone with the defect value and the ratio following each edit;
// the ratio recomputed when a note is shown and a typed defect value kept; F7 and F8; a new product offered without
// the price as its stock; the settings button opening the inspection's own dialog; every write of a save failing
// in turn.
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDGPrt_SET.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/production/notes/NoteFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::production::notes::test {
namespace {

using ganu::test::focused;
using ganu::test::pressKey;
using records::RecordMode;
namespace keys = records::keys;
using namespace inspection;

class InspectionTest : public NoteTest {
 protected:
  QStringList line(frmDFmPrt* w, int row) const {
    QStringList cells;
    for (int c = kCode; c <= kVerdict; ++c) cells << w->fa->TextMatrix(row, c);
    return cells;
  }
};

TEST_F(InspectionTest, AnInspectionIsKeyedInByKeyboardAloneWithItsDefectValueAndRatio) {
  session.gQtyFmt = QStringLiteral("0.00");
  session.gPriceFmt = QStringLiteral("0.00");
  session.gUnitList = QStringLiteral("個|支|");
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('S1', '乙供應商')"));
  frmDFmPrt* w = open<frmDFmPrt>();
  ganu::test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "1130115001");
  EXPECT_EQ(box(w, QStringLiteral("驗貨員"))->text(), session.gUserName);
  EXPECT_EQ(focused(), w->MBox_Imp0);
  keys.enter();
  ASSERT_EQ(focused(), box(w, QStringLiteral("廠商編號")));
  keys.type(QStringLiteral("S1"));
  keys.enter();  // the supplier's name looked up
  ASSERT_EQ(focused(), box(w, QStringLiteral("廠商名稱")));
  EXPECT_EQ(box(w, QStringLiteral("廠商名稱"))->text(), "乙供應商");
  keys.enter();
  keys.type(QStringLiteral("P-9"));
  for (int i = 0; i < 4; ++i) keys.enter();
  ASSERT_EQ(focused(), box(w, QStringLiteral("備註")));
  keys.press(Qt::Key_F4);
  ASSERT_EQ(focused(), w->fa);
  // The product brings its cost as the price and its unit; Enter walks the line a cell at a time, 單位 included,
  // 抽驗量 and 不良量 hand on as they compute, and the last column hands on to the next line.
  ganu::test::keyLine(keys, QStringLiteral("A"),
                      {{kInspected, QStringLiteral("100")}, {kUnit}, {kSampled, QStringLiteral("50")},
                       {kDefective, QStringLiteral("2")}, {kDefectValue}, {kRatio}, {kVerdict}},
                      1);
  EXPECT_EQ(line(w, 1), QStringList({"A", "A名", "12.50", "100.00", "個", "50.00", "2.00", "25.00", "4.00", "合格"}));
  // A product without a unit: the same walk.
  ganu::test::keyLine(keys, QStringLiteral("B"),
                      {{kInspected, QStringLiteral("10")}, {kUnit}, {kSampled, QStringLiteral("2")},
                       {kDefective, QStringLiteral("1")}, {kDefectValue}, {kRatio}, {kVerdict}},
                      2);
  EXPECT_EQ(w->fa->TextMatrix(2, kRatio), "50.00");
  // 單價 recomputes 不良小計 but not 比例%.
  w->fa->select(1, kPrice);
  ganu::test::typeCell(w->fa, QStringLiteral("10"));
  EXPECT_EQ(w->fa->TextMatrix(1, kDefectValue), "20.00");
  EXPECT_EQ(w->fa->TextMatrix(1, kRatio), "4.00");
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 編號, 廠商編號, 廠商名稱, 單號, 驗貨員, 委採別 FROM 驗貨單"),
            "1130115001 S1 乙供應商 P-9 " + session.gUserName.toStdString() + " ");
  EXPECT_EQ(rows(&Session::gConnAddDoc,
                 "SELECT 項次, 品號, 單價, 驗貨量, 單位, 抽驗量, 不良量, 不良小計, 狀況 FROM 驗貨單明細 ORDER BY 項次"),
            "1 A 10 100 個 50 2 20 合格|2 B 0 10  2 1 0 合格");
  EXPECT_EQ(stockOfAB(), "A=100 B=100");
}

// Every figure of a line, the ratio typed over included, is read as every number cell reads it: a refused text is
// answered in the cell, which keeps what it held, and the save stores what the cells held.
TEST_F(InspectionTest, ALinesFiguresAreReadAsEveryNumberCellReadsThem) {
  frmDFmPrt* w = open<frmDFmPrt>();
  ganu::test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  w->fa->setFocus();
  w->fa->select(1, kCode);
  keys.type(QStringLiteral("A"));
  keys.enter();
  for (int col : {kPrice, kInspected, kSampled, kDefective, kDefectValue, kRatio}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, ::text::NonNumberRule::stored(0));
  }
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 單價, 驗貨量, 抽驗量, 不良量, 不良小計 FROM 驗貨單明細"), "12 12 12 12 12");
}

// A supplier code typed is looked up when its box is left by Tab as by Enter, and when the note is saved from it:
// its name, or an empty name for a code that names no supplier.
TEST_F(InspectionTest, ASupplierCodeIsLookedUpWhenItsBoxIsLeftOrTheNoteSaved) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('S1', '乙供應商')"));
  frmDFmPrt* w = open<frmDFmPrt>();
  ganu::test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  keys.enter();
  ASSERT_EQ(focused(), box(w, QStringLiteral("廠商編號")));
  keys.type(QStringLiteral("S1"));
  keys.press(Qt::Key_Tab);
  EXPECT_NE(focused(), box(w, QStringLiteral("廠商編號")));
  EXPECT_EQ(box(w, QStringLiteral("廠商名稱"))->text(), "乙供應商");
  box(w, QStringLiteral("廠商編號"))->setFocus();
  box(w, QStringLiteral("廠商編號"))->selectAll();
  keys.type(QStringLiteral("X9"));
  keys.enter();
  EXPECT_EQ(box(w, QStringLiteral("廠商名稱"))->text(), "");
  box(w, QStringLiteral("廠商編號"))->setFocus();
  box(w, QStringLiteral("廠商編號"))->selectAll();
  keys.type(QStringLiteral("S1"));
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 廠商編號, 廠商名稱 FROM 驗貨單"), "S1 乙供應商");
}

// A shown note computes every line's ratio from what is stored and shows the defect value as stored, typed over
// or not; a sampled quantity of 0 gives 0.
TEST_F(InspectionTest, AShownNoteRecomputesTheRatioAndKeepsTheStoredDefectValue) {
  session.gQtyFmt = QStringLiteral("0.00");
  session.gPriceFmt = QStringLiteral("0.00");
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 驗貨單 (編號, 日期) VALUES ('1130115001', 20240115)"));
  session.gConnAddDoc->execute(QStringLiteral(
      "INSERT INTO 驗貨單明細 (編號, 項次, 品號, 單價, 抽驗量, 不良量, 不良小計, 狀況) VALUES "
      "('1130115001', 1, 'A', 12.5, 50, 2, 25, '合格'), ('1130115001', 3, 'B', 4, 0, 3, 99, '不合格'), "
      "('1130115001', 4, 'A', 1, 3, 1, 0, NULL)"));
  frmDFmPrt* w = open<frmDFmPrt>();
  ASSERT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(w->fa->TextMatrix(2, kLineNo), "3");
  EXPECT_EQ(line(w, 1).mid(5), QStringList({"50.00", "2.00", "25.00", "4.00", "合格"}));
  EXPECT_EQ(line(w, 2).mid(5), QStringList({"0.00", "3.00", "99.00", "0.00", "不合格"}));
  EXPECT_EQ(line(w, 3).mid(5), QStringList({"3.00", "1.00", "0.00", "33.33", ""}));
}

// F7 copies code, name, price and unit and zeroes the quantities and the defect value; F8 inserts an empty line,
// which the save leaves out, so the stored line numbers show the gap.
TEST_F(InspectionTest, CopyAndInsertKeysAndTheLineNumbersStored) {
  frmDFmPrt* w = open<frmDFmPrt>();
  w->RunToolbarKey(keys::New);
  w->lines()->lookupProduct(1, kCode, QStringLiteral("A"));
  w->fa->setTextMatrix(1, kSampled, QStringLiteral("5"));
  w->fa->setTextMatrix(1, kDefective, QStringLiteral("1"));
  w->fa->setTextMatrix(1, kDefectValue, QStringLiteral("12.5"));
  w->fa->setTextMatrix(1, kVerdict, QStringLiteral("不合格"));
  w->fa->setFocus();
  w->fa->select(2, kCode);
  pressKey(w->fa, Qt::Key_F7);
  EXPECT_EQ(line(w, 2), QStringList({"A", "A名", "12.50", "0.00", "個", "0.00", "0.00", "0.00", "", ""}));
  w->fa->select(2, kCode);
  pressKey(w->fa, Qt::Key_F8);
  EXPECT_EQ(w->fa->TextMatrix(2, kCode), "");
  EXPECT_EQ(w->fa->TextMatrix(3, kLineNo), "3");
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 項次, 品號, 狀況 FROM 驗貨單明細 ORDER BY 項次"), "1 A 不合格|3 A ");
}

// The creation dialog gets no stock figure from an inspection line: its third column is the price.
TEST_F(InspectionTest, AnUnknownProductIsOfferedWithoutThePriceAsItsStock) {
  frmDFmPrt* w = open<frmDFmPrt>();
  QStringList offered;
  w->addProductsDialog = [&](QWidget*) {
    for (int i = 0; i < session.gPickCnt; ++i)
      offered << session.gPickBuf.at(i, 0) + "/" + session.gPickBuf.at(i, 2) + "/" + session.gPickBuf.at(i, 3);
  };
  w->RunToolbarKey(keys::New);
  w->fa->setRows(3);
  w->fa->setTextMatrix(1, kCode, QStringLiteral("NEW"));
  w->fa->setTextMatrix(1, kPrice, QStringLiteral("12.5"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(offered, QStringList({"NEW/0/0"}));
  EXPECT_EQ(session.gAddPriceCol, "售價");
}

TEST_F(InspectionTest, TheSettingsButtonOpensTheInspectionsOwnSettings) {
  frmDFmPrt* w = open<frmDFmPrt>();
  QString caption;
  QTimer::singleShot(0, [&caption] {
    auto* dialog = qobject_cast<frmDGPrt_SET*>(QApplication::activeModalWidget());
    if (!dialog) return;
    caption = dialog->windowTitle();
    dialog->Text1->setText(QStringLiteral("360"));
    dialog->CmdOK->click();
  });
  pressKey(w, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(caption, "驗貨單設定");
  EXPECT_EQ(w->rowHeight(), 360);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DvrLHW"), QStringLiteral("-")), "-");
  // The widths are kept at every close, whatever the width mode.
  w->fa->setColWidth(1, 2222);
  w->close();
  EXPECT_TRUE(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DFmPrtLWs")).startsWith(QStringLiteral("2222,")));
}

TEST_F(InspectionTest, AFailureAtEveryWriteOfSaveAndDeleteLeavesTheNoteAsItWas) {
  const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnAddDoc, {QStringLiteral("驗貨單"), QStringLiteral("驗貨單明細")}}};
  installWriteCounters(files);
  frmDFmPrt* w = open<frmDFmPrt>();
  const auto state = [&] {
    return rows(&Session::gConnAddDoc, "SELECT 編號, 廠商編號 FROM 驗貨單") + "\n" +
           rows(&Session::gConnAddDoc, "SELECT 編號, 項次, 品號, 不良量 FROM 驗貨單明細 ORDER BY 項次");
  };
  const auto save = [&] {
    w->RunToolbarKey(keys::Save);
    return w->mode() == RecordMode::Browse;
  };
  w->RunToolbarKey(keys::New);
  box(w, QStringLiteral("廠商編號"))->setText(QStringLiteral("S1"));
  w->lines()->lookupProduct(1, kCode, QStringLiteral("A"));
  w->lines()->lookupProduct(2, kCode, QStringLiteral("B"));
  EXPECT_GT(failEachWriteInTurn(&Session::gConnAddDoc, save, state), 3);
  EXPECT_EQ(state(), "1130115001 S1\n1130115001 1 A 0|1130115001 2 B 0");
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(2, kDefective, QStringLiteral("4"));
  EXPECT_GT(failEachWriteInTurn(&Session::gConnAddDoc, save, state), 1);
  EXPECT_EQ(state(), "1130115001 S1\n1130115001 1 A 0|1130115001 2 B 4");
  const auto remove = [&] {
    prompter->queue(platform::Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    return w->records().isEmpty();
  };
  EXPECT_GT(failEachWriteInTurn(&Session::gConnAddDoc, remove, state), 1);
  EXPECT_EQ(state(), "\n");
}

}  // namespace
}  // namespace ganu::production::notes::test
