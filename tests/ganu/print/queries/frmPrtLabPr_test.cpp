// The product label chooser and the product label sheet, printed to PDF and read back with pdftotext.
#include <QComboBox>
#include <QStandardPaths>

#include "ganu/print/queries/frmPRTFind.h"
#include "ganu/print/queries/frmPrtLabPr.h"
#include "tests/ganu/print/queries/LabelTestSupport.h"
#include "tests/support/GridTexts.h"

namespace ganu::queries {
namespace {

using test::u;

class ProductLabelTest : public test::LabelWindowTest {
 protected:
  QStringList listed(const frmLabPr& chooser) const { return ganu::test::columnTexts(*chooser.fa, 1); }
  QString stored(const QString& key) const { return settings->get(u("Settings"), key, u("<none>")); }
};

TEST_F(ProductLabelTest, FirstUseListsEveryColumnWithTheFirstTwoTickedAndPrintStoresTheChoice) {
  frmPrtLabPr chooser;
  chooser.load();
  EXPECT_EQ(chooser.windowTitle(), u("產品標籤列印"));
  const QStringList names = listed(chooser);
  ASSERT_GT(names.size(), 10);
  EXPECT_EQ(names.mid(0, 3), (QStringList{u("編號"), u("名稱"), u("庫存")}));
  EXPECT_TRUE(names.contains(u("售價")));
  EXPECT_TRUE(chooser.fa->CellChecked(1, frmLabPr::ColTick));
  EXPECT_TRUE(chooser.fa->CellChecked(2, frmLabPr::ColTick));
  EXPECT_FALSE(chooser.fa->CellChecked(3, frmLabPr::ColTick));
  EXPECT_FALSE(chooser.Chk->isChecked());
  EXPECT_TRUE(chooser.Op[0]->isChecked());

  // Row 1 cannot go up nor the last row down; a moved row keeps its tick.
  chooser.fa->select(1, 1);
  chooser.Command3_Click();
  EXPECT_EQ(prompter->last().text, u("無法再上移!"));
  EXPECT_EQ(prompter->last().title, u("無法上移"));
  chooser.fa->select(int(names.size()), 1);
  chooser.Command4_Click();
  EXPECT_EQ(prompter->last().text, u("無法再下移!"));
  chooser.fa->select(1, 1);
  chooser.Command4_Click();
  EXPECT_EQ(listed(chooser).mid(0, 2), (QStringList{u("名稱"), u("編號")}));
  EXPECT_EQ(chooser.currentRow(), 2);
  EXPECT_TRUE(chooser.fa->CellChecked(2, frmLabPr::ColTick));

  // Seven ticks are refused, none too; nothing is stored.
  test::LabelWindowTest::tickOnly(chooser, names.mid(0, 7));
  prompter->clear();
  chooser.CmdPr_Click();
  EXPECT_EQ(prompter->last().text, u("標籤列印項目不得超過6項，請重新設定！"));
  EXPECT_EQ(prompter->last().title, u("標籤列印"));
  test::LabelWindowTest::tickOnly(chooser, {});
  chooser.CmdPr_Click();
  EXPECT_EQ(prompter->last().text, u("未選擇要列印項目！"));
  EXPECT_EQ(prompter->last().title, u("列印項目"));
  EXPECT_EQ(stored(u("PrtLabSet22")), u("<none>"));
  EXPECT_TRUE(chooser.PrLabStr.isEmpty());

  test::LabelWindowTest::tickOnly(chooser, {u("編號"), u("庫存")});
  chooser.Chk->setChecked(true);
  chooser.Op[1]->setChecked(true);
  chooser.CmdPr_Click();
  EXPECT_EQ(chooser.PrLabStr, u("編號,庫存,"));
  EXPECT_EQ(stored(u("PrtLabSet21")), u("2,3,"));
  EXPECT_TRUE(stored(u("PrtLabSet22")).startsWith(u("名稱,編號,庫存,")));
  EXPECT_EQ(stored(u("PrtLabSet23")), u("1"));
  EXPECT_EQ(stored(u("PrtLabSet24")), u("1"));
  EXPECT_EQ(stored(u("TmpRptLabPr")), u("1"));

  // The next opening shows that choice; leaving gives the empty list.
  frmPrtLabPr again;
  again.load();
  EXPECT_EQ(listed(again).mid(0, 3), (QStringList{u("名稱"), u("編號"), u("庫存")}));
  EXPECT_FALSE(again.fa->CellChecked(1, frmLabPr::ColTick));
  EXPECT_TRUE(again.fa->CellChecked(2, frmLabPr::ColTick));
  EXPECT_TRUE(again.fa->CellChecked(3, frmLabPr::ColTick));
  EXPECT_TRUE(again.Chk->isChecked());
  EXPECT_TRUE(again.Op[1]->isChecked());
  again.CmdExit_Click();
  EXPECT_TRUE(again.PrLabStr.isEmpty());
}

TEST_F(ProductLabelTest, StoredNamesThatAreNoColumnsAndPricesTheRightHidesAreNotListed) {
  session.gPriceRight = 1;
  settings->save(u("Settings"), u("PrtLabSet22"), u("編號,售價,名稱) FROM 密碼表 --,名稱,庫存,"));
  settings->save(u("Settings"), u("PrtLabSet21"), u("2,3,5,"));
  frmPrtLabPr chooser;
  chooser.load();
  EXPECT_EQ(listed(chooser), (QStringList{u("編號"), u("名稱"), u("庫存")}));
  // The ticks stay with the names they ticked: 名稱 (row 4 before) is not ticked, 庫存 (row 5) is.
  EXPECT_FALSE(chooser.fa->CellChecked(1, frmLabPr::ColTick));
  EXPECT_FALSE(chooser.fa->CellChecked(2, frmLabPr::ColTick));
  EXPECT_TRUE(chooser.fa->CellChecked(3, frmLabPr::ColTick));

  // Nor does a price column reach the labels' statement, whatever the chooser hands back.
  const ColumnCatalog catalog = ColumnCatalog::read(*session.gConnMaster, {u("產品")});
  EXPECT_EQ(labelColumns(catalog, u("產品"), u("名稱,售價,不存在,名稱) FROM 密碼表 --,庫存,"), {u("售價")}),
            (QStringList{u("名稱"), u("庫存")}));
  const Sql sql = labelStatement(u("產品"), {u("名稱"), u("庫存")}, {});
  EXPECT_EQ(sql.text, u("SELECT \"名稱\", \"庫存\" FROM \"產品\""));
}

TEST_F(ProductLabelTest, AProductLabelSheetPrintsEveryLabelsFieldsInOrder) {
  ASSERT_FALSE(QStandardPaths::findExecutable(u("pdftotext")).isEmpty());
  frmPRTFind dialog;
  dialog.load();
  // Before any query every product is labelled.
  chooseLabels({u("編號"), u("名稱"), u("庫存")}, true);
  dialog.Cmd_LabPr_Click();
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  ASSERT_EQ(pdfCount, 1);
  const QString text = test::pdfText(lastPdf());
  EXPECT_EQ(text, u("編號：P1名稱：不鏽鋼螺絲庫存：10.5"
                    "編號：P2名稱：六角螺帽庫存：3"
                    "編號：P3名稱：平華司庫存："));

  // After a query only its rows, values alone.
  dialog.CmbSql[0]->setCurrentText(u("名稱"));
  dialog.CmbSql_Click(0);
  dialog.CmbTxt[0]->setEditText(u("螺"));
  dialog.Command1_Click();
  chooseLabels({u("名稱")});
  dialog.Cmd_LabPr_Click();
  ASSERT_EQ(pdfCount, 2);
  EXPECT_EQ(test::pdfText(lastPdf()), u("不鏽鋼螺絲六角螺帽"));

  // Left without printing: nothing.
  test::onNextModal<frmLabPr>([](frmLabPr& chooser) { chooser.CmdExit_Click(); });
  dialog.Cmd_LabPr_Click();
  EXPECT_EQ(pdfCount, 2);
  EXPECT_TRUE(prompter->shown.empty());
}

}  // namespace
}  // namespace ganu::queries
