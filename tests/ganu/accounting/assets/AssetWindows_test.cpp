// The depreciation run window, the property catalogue and the asset-type dialog.
#include <QComboBox>
#include <QLineEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/layout/LayoutCheck.h"
#include "ganu/accounting/assets/Catalogue.h"
#include "ganu/accounting/assets/frmAccFACa.h"
#include "ganu/accounting/assets/frmAccFAsMr.h"
#include "ganu/accounting/assets/frmAccFAssSET.h"
#include "ganu/core/Session.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/accounting/assets/AssetsFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::assets::test {
namespace {

using ganu::test::focused;
using ganu::test::Keyboard;
using platform::Answer;

// The grid's rows below the header, each row's cells from column 1 to `last` joined by "|".
QStringList gridRows(const grid::FlexGrid& g, int last) {
  QStringList rows;
  for (int r = 1; r < g.Rows(); ++r) {
    QStringList cells;
    for (int c = 1; c <= last; ++c) cells << g.TextMatrix(r, c);
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

template <class W>
W* shown(W* w) {
  w->show();
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  return w;
}

TEST_F(AssetsTest, TheRunWindowIsDrivenByKeyboardAndBooksAMonthOnce) {
  asset("A001", 100000, 10000, 3);
  asset("A002", 30, 0, 1, "運輸設備");
  line("A002", 1, 2, 2);
  auto* w = shown(new frmAccFAsMr);
  EXPECT_EQ(w->MBox_Imp0->text(), dateText(2024, 1, 31));  // the month's end
  EXPECT_EQ(gridRows(*w->fa, 11).join(QLatin1Char('\n')).toStdString(),
            "財產類型：|機器設備|||||||||\n"
            "A001|資產A001|2,500|||||2023/01/01|100,000|10,000|3\n"
            "財產類型：|運輸設備|||||||||\n"
            "A002|資產A002|3||2|2|20231228|2023/01/01|30|0|1\n"
            "//總計//||2,503||||||100,030|10,000|");
  Keyboard keys(w->fa);
  ASSERT_EQ(focused(), w->MBox_Imp0);
  keys.press(Qt::Key_Tab);
  keys.press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Command2);
  keys.press(Qt::Key_Space);  // select all: the assets, never a heading
  EXPECT_TRUE(w->fa->CellChecked(2, frmAccFAsMr::kTick));
  EXPECT_FALSE(w->fa->CellChecked(1, frmAccFAsMr::kTick));
  keys.press(Qt::Key_Tab);
  keys.press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Command4);
  keys.press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text.toStdString(), "113/1月份提列折舊完成，共 2 筆！");
  EXPECT_EQ(prompter->last().title, "提列折舊");
  EXPECT_EQ(lines().join(QLatin1Char('|')).toStdString(),
            "A001 1 2500 2500 113 1 20240131 |A002 1 2 2 112 12 20231228 |A002 2 3 5 113 1 20240131 ");
  // Listed again: the lines just written and the vouchers beside their assets.
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccFAsMr::kLastItem), "1");
  EXPECT_FALSE(w->fa->TextMatrix(2, frmAccFAsMr::kVoucher).isEmpty());
  EXPECT_FALSE(w->fa->CellChecked(2, frmAccFAsMr::kTick));
  expectBooksAgree();

  // The same month once more, the first asset ticked in the grid with Space and its amount typed over.
  const std::string booked = state();
  w->fa->setFocus();
  w->fa->select(2, frmAccFAsMr::kTick);
  keys.press(Qt::Key_Space);
  EXPECT_TRUE(w->fa->CellChecked(2, frmAccFAsMr::kTick));
  keys.press(Qt::Key_Right);
  keys.press(Qt::Key_Right);
  keys.press(Qt::Key_Right);
  ASSERT_EQ(keys.cell(), "2,3");
  keys.type(QStringLiteral("1000"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(2, frmAccFAsMr::kAmount), "1,000");
  w->Command4->setFocus();
  keys.press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text.toStdString(), "113/1月份已提列過折舊，未再提列！");
  EXPECT_EQ(state(), booked);
  // Escape closes the window.
  keys.press(Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

// The amount of the month is read as every number cell reads it: a text that is no number is 0 in the cell, without
// a word, and the run books what the cell holds.
TEST_F(AssetsTest, TheRunsAmountIsReadAsEveryNumberCellReadsIt) {
  asset("A001", 100000, 10000, 3);
  auto* w = shown(new frmAccFAsMr);
  ganu::test::typeNumberForms(w->fa, 2, frmAccFAsMr::kAmount, *prompter, ::text::NonNumberRule::stored(0));
  w->fa->setCellChecked(2, frmAccFAsMr::kTick, true);
  w->Command4->click();
  EXPECT_EQ(lines().join(QLatin1Char('|')).toStdString(), "A001 1 12 12 113 1 20240131 ");
}

// The run window books assets whose expense account the chart lacks: told once, before the run's own message.
TEST_F(AssetsTest, TheRunWindowTellsAnAccountTheChartLacksBeforeItsMessage) {
  asset("A001", 1200, 0, 1);
  asset("A002", 2400, 0, 1);
  session.gConnAcct->execute(QStringLiteral("UPDATE 固定資產 SET 費用科目 = '6199'"));
  auto* w = shown(new frmAccFAsMr);
  w->Command2->click();  // select all
  w->Command4->click();
  QStringList texts;
  for (const auto& box : prompter->shown) texts << box.text;
  EXPECT_EQ(texts, (QStringList{"會計科目中沒有下列科目，傳票明細的科目名稱將為空白：\n6199", "113/1月份提列折舊完成，共 2 筆！"}));
  EXPECT_EQ(prompter->shown.at(0).title, "拋轉傳票");
}

TEST_F(AssetsTest, TheCatalogueListsBookValuesByTypeFromTheAmountsAsShown) {
  asset("A001", 100000, 10000, 3);
  line("A001", 2, 2500, 5000);
  line("A001", 1, 2500, 2500, 113, 6);  // a later date, a lower 項次: not the latest
  asset("A002", 1234.5, 0, 1, "運輸設備");
  asset("A003", 500, 0, 1, "運輸設備", "改良");
  asset("A004", 500, 0, 1, "運輸設備", "作廢");
  asset("A005", 700, 0, 1, "");
  session.gConnAcct->execute(QStringLiteral("UPDATE 固定資產 SET 改良金額 = 100, 位置 = '一廠' WHERE 編號 = 'A001'"));
  auto* w = shown(new frmAccFACa);
  EXPECT_EQ(w->Combo1->count(), 2);
  EXPECT_EQ(w->Combo1->currentText(), "");
  EXPECT_EQ(gridRows(*w->fa, 14).join(QLatin1Char('\n')).toStdString(),
            "A005|資產A005||1|台|2023/01/01|700|0|0|700|1|||700\n"
            "財產類型：|機器設備||||||||||||\n"
            "A001|資產A001|一廠|1|台|2023/01/01|100,000|100|10,000|90,100|3|2,500|5,000|95,000\n"
            "財產類型：|運輸設備||||||||||||\n"
            "A002|資產A002||1|台|2023/01/01|1,235|0|0|1,235|1|||1,235\n"
            "A003|資產A003||1|台|2023/01/01|500|0|0|500|1|||500\n"
            "//總計//||||||102,435|100|10,000|92,535||2,500|5,000|97,435");
  EXPECT_EQ(w->fa->CellBackColor(7, 15), QColor(255, 70, 163));
  // One type, chosen and listed by keyboard; a type no asset has leaves the total row alone.
  Keyboard keys(w->fa);
  ASSERT_TRUE(focused() == w->Combo1 || focused() == w->Combo1->lineEdit());
  keys.type(QStringLiteral("運輸設備"));
  keys.press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Command1);
  keys.press(Qt::Key_Space);
  EXPECT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(w->fa->TextMatrix(4, kCatCost), "1,735");
  w->Combo1->setEditText(QStringLiteral("無此類型"));
  keys.press(Qt::Key_Space);
  EXPECT_EQ(gridRows(*w->fa, 14), QStringList{QStringLiteral("//總計//||||||0|0|0|0||0|0|0")});
  // Printed to PDF, all types.
  w->Combo1->setEditText(QString());
  keys.press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Cmd_Print);
  const QString pdf = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/catalogue")), 3,
                                             [&] { keys.press(Qt::Key_Space); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("資產A001"))) << pdf.left(300).toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("95,000")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("//總計//")));
}

TEST_F(AssetsTest, TheAssetTypesAreReplacedWholeOrNotAtAll) {
  const QStringList delivered = ReadAssetTypes();
  ASSERT_EQ(delivered.size(), 8);
  auto* d = new frmAccFAssSET;
  d->setAttribute(Qt::WA_DeleteOnClose);
  shown(d);
  EXPECT_EQ(d->fa->Rows(), 10);
  EXPECT_EQ(d->fa->TextMatrix(1, 1), "辦公設備");
  // Delete removes a line, never the entry row.
  d->fa->setFocus();
  d->fa->select(9, 1);
  ganu::test::pressKey(d->fa, Qt::Key_Delete);
  EXPECT_EQ(d->fa->Rows(), 10);
  d->fa->select(8, 1);
  ganu::test::pressKey(d->fa, Qt::Key_Delete);
  EXPECT_EQ(d->fa->Rows(), 9);
  // A name twice: refused, the table as it was, the dialog open.
  d->fa->select(8, 1);
  ganu::test::typeCell(d->fa, QStringLiteral("Hello"));
  EXPECT_EQ(d->fa->Rows(), 10);
  d->fa->setTextMatrix(2, 1, QStringLiteral("Hello"));
  d->CmdOK->click();
  EXPECT_EQ(prompter->last().text, "Hello 資料重複，請重新設定！");
  EXPECT_EQ(prompter->last().title, "資料重複");
  EXPECT_EQ(ReadAssetTypes(), delivered);
  EXPECT_TRUE(d->isVisible());
  d->fa->setTextMatrix(2, 1, QStringLiteral("一二三四五六七八九十一二三四五六七八九十一"));
  d->CmdKs->click();
  EXPECT_EQ(prompter->last().title, "資料重複");
  EXPECT_EQ(ReadAssetTypes(), delivered);
  d->fa->setTextMatrix(2, 1, QStringLiteral("O'Neil"));
  d->CmdKs->setFocus();
  ganu::test::pressKey(focused(), Qt::Key_Space);  // Apply keeps the dialog open
  EXPECT_TRUE(d->isVisible());
  const QStringList applied = ReadAssetTypes();
  EXPECT_EQ(applied.size(), 8);
  EXPECT_EQ(applied.at(1), "O'Neil");
  EXPECT_EQ(applied.last(), "Hello");
  d->CmdCan->click();
  EXPECT_EQ(ReadAssetTypes(), applied);
}

}  // namespace
}  // namespace ganu::assets::test

namespace ganu::assets::test {
namespace {

// Put low on the screen (as a second computer's desktop cascades it below the windows open there), the run window
// is shown whole, its grid and buttons reachable.
TEST_F(AssetsTest, TheRunWindowIsShownWholeOnTheScreen) {
  auto* w = new frmAccFAsMr;
  EXPECT_EQ(ganu::test::outsideScreenWhenPutLow(w).toStdString(), "");
  delete w;
}

}  // namespace
}  // namespace ganu::assets::test
