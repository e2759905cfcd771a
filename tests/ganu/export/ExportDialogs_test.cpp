#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/EditLocks.h"
#include "ganu/export/common/ProductWriteBack.h"
#include "ganu/export/quotations/frmDExQuCOd.h"
#include "ganu/export/quotations/frmDExQuImp.h"
#include "ganu/export/quotations/frmDExQu_SET.h"
#include "tests/ganu/export/ExportFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::exporting::test {
namespace {

// An item N1 with two specification lines, then a text line.
std::vector<Row> itemWithSpecs(const QString& code) {
  return {{QStringLiteral("a"), QStringLiteral("A"), code, QStringLiteral("新品"), QStringLiteral("New"), QStringLiteral("2"),
           QStringLiteral("組"), QStringLiteral("3.50")},
          {{}, QStringLiteral("H"), {}, QStringLiteral("規'一"), QStringLiteral("Spec'1"), {}, {}, {}},
          {{}, QStringLiteral("H"), {}, QStringLiteral("規二"), {}, {}, {}, {}},
          {QStringLiteral("b"), QStringLiteral("S"), {}, QStringLiteral("另計"), {}, {}, {}, {}}};
}

TEST_F(ExportQuoteTest, TheWriteBackCreatesOrReplacesAProductUnderItsRightAndLockAndInOneRun) {
  const auto product = [this](const char* code) {
    return rows(&Session::gConnMaster, (std::string("SELECT 名稱, 外語名稱, 單位, 售價, 建檔日期, 類別 FROM 產品 WHERE 編號 = '") +
                                        code + "'").c_str()) +
           "|" +
           rows(&Session::gConnMaster,
                (std::string("SELECT 項次, 詳規, IFNULL(外語詳規, '-') FROM 產品詳規 WHERE 編號 = '") + code + "' ORDER BY 項次").c_str());
  };
  // In browse mode too: a stored quotation shown.
  storeQuote(QStringLiteral("Q1"), itemWithSpecs(QStringLiteral("N1")));
  frmDExQu* w = open();
  w->fa->setRow(1);
  w->saveBackProduct();
  EXPECT_EQ(prompter->last().text, "品項：N1 資料回存完成。");
  EXPECT_EQ(product("N1"), "新品 New 組 3.5 20240115 成品|1 規'一 Spec'1|2 規二 ");
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  // Refusals: a specification line, an item without one.
  w->fa->setRow(2);
  w->saveBackProduct();
  EXPECT_EQ(prompter->last().text, "請選擇類型為 A~F 之項目。");
  w->fa->setRow(4);
  prompter->clear();
  w->saveBackProduct();
  EXPECT_EQ(prompter->last().text, "請選擇類型為 A~F 之項目。");

  // An existing product: No leaves it, Yes replaces names, unit, price and every specification row.
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 類別 = '零件', 建檔日期 = 20200101 WHERE 編號 = 'A'"));
  const ProductWriteBack values = *collectProductWriteBack(w->record().lines, 1);
  ProductWriteBack onA = values;
  onA.code = QStringLiteral("A");
  onA.specifications.resize(1);
  const std::string before = product("A");
  prompter->queue(Answer::No);
  EXPECT_FALSE(saveBackToProduct(onA));
  EXPECT_EQ(product("A"), before);
  // Without the product function's edit right, or with the product open on another computer: refused.
  setRights(QStringLiteral("P00001"), 17, QStringLiteral("1101111"));
  prompter->queue(Answer::Yes);
  EXPECT_FALSE(saveBackToProduct(onA));
  EXPECT_EQ(prompter->last().title, "權限不足");
  setRights(QStringLiteral("P00001"), 17, QStringLiteral("1111111"));
  secondComputer().run([] { AcquireDocLock(17, QStringLiteral("A")); });
  prompter->queue(Answer::Yes);
  EXPECT_FALSE(saveBackToProduct(onA));
  EXPECT_EQ(prompter->last().title, "重複使用");
  secondComputer().run([] { ReleaseDocLock(17, QStringLiteral("A")); });
  EXPECT_EQ(product("A"), before);
  // Every write refused in turn leaves the product as it was.
  installWriteCounters({{&Session::gConnMaster, {"產品", "產品詳規"}}});
  const auto state = [&] { return product("A"); };
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnMaster, [&] {
              prompter->queue(Answer::Yes);
              return saveBackToProduct(onA);
            }, state, QStringLiteral("Orlune")),
            5);  // the update, two old rows deleted, one new row: four writes
  EXPECT_EQ(product("A"), "新品 New 組 3.5 20200101 零件|1 規'一 Spec'1");
  EXPECT_TRUE(lockHolders(17, QStringLiteral("A")).isEmpty());
}

TEST_F(ExportQuoteTest, TheSettingsDialogInsertsItsRowsChecksTheLengthAndKeepsTheUnitListsParallel) {
  frmDExQu_SET d;
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 名稱, 值 FROM 設定 ORDER BY 名稱"), "ExQutANumS 4|ExQutANumTxt C");
  EXPECT_EQ(d.Txt->text(), "C");
  EXPECT_EQ(d.Text7->text(), "4");
  ASSERT_EQ(d.fa->Rows(), 11);  // the heading, nine units, the entry row
  EXPECT_EQ(d.fa->TextMatrix(9, 1), "台");
  // Five characters and eight digits are too long; four and eight fit exactly.
  d.Txt->setText(QStringLiteral("ABCDE"));
  d.Text7->setText(QStringLiteral("8"));
  // The length is checked on 存檔 as on 確定.
  for (QPushButton* button : {d.CmdOK, d.CmdKs}) {
    prompter->clear();
    button->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, "依定義自動產生編碼不得大於12位！");
    EXPECT_EQ(rows(&Session::gConnExport, "SELECT 值 FROM 設定 WHERE 名稱 = 'ExQutANumTxt'"), "C");
  }
  d.Txt->setText(QStringLiteral("ABCD"));
  for (int i = 0; i < 3; ++i) d.stepDigits(1);
  EXPECT_EQ(d.Text7->text(), "9");  // the spinner stops at 9
  d.Text7->setText(QStringLiteral("8"));
  d.Text1->setText(QStringLiteral("150"));
  d.fa->setRow(2);
  d.fa->setFocus();
  QTest::keyClick(d.fa, Qt::Key_Delete);  // 個 leaves both lists
  d.fa->setTextMatrix(1, 1, QStringLiteral("pc"));
  d.Text6[2]->setText(QStringLiteral("2.5"));
  d.Text6[3]->setText(QStringLiteral(" 1 2"));
  d.ok();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("ExQutLHW")), "200");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6")), "支,組,只,打,箱,盒,pcs,台");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet61")), "pc,組,只,打,箱,盒,pcs,台");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("ExQutC")), "2.5");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("ExQutD")), "12");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 名稱, 值 FROM 設定 ORDER BY 名稱"), "ExQutANumS 8|ExQutANumTxt ABCD");
}

TEST_F(ExportQuoteTest, TheHistoryImportCopiesTheTickedLinesFromTheCurrentRow) {
  storeQuote(QStringLiteral("Q1"), outline());
  storeQuote(QStringLiteral("Q2"), {{{}, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("螺帽"), QStringLiteral("Nut"), {}, {}, {}}});
  frmDExQu* w = newQuote({{QStringLiteral("x"), QStringLiteral("A"), {}, QStringLiteral("一"), {}, {}, {}, {}, QStringLiteral("備1")},
                          {QStringLiteral("y"), QStringLiteral("A"), {}, QStringLiteral("二"), {}, {}, {}, {}, QStringLiteral("備2")}});
  w->fa->setRow(2);
  frmDExQuImp d(*w->fa);
  d.Txt2->setText(QStringLiteral("S"));  // Screw, Stainless, Spares: Q1 only
  d.search();
  ASSERT_EQ(d.fa->Rows(), 2);
  EXPECT_EQ(d.fa->TextMatrix(1, 1), "Q1");
  EXPECT_EQ(d.fa->TextMatrix(1, 2), "甲公司");
  ASSERT_EQ(d.fa2->Rows(), 6);
  EXPECT_FALSE(d.importTicked());
  EXPECT_EQ(prompter->last().text, "未選取要匯入之報價資料！");
  for (int r : {2, 3, 4}) d.fa2->setCellChecked(r, 0, true);
  d.fa2->setTextMatrix(2, kQuantity, QStringLiteral("7"));
  EXPECT_TRUE(d.importTicked());
  EXPECT_EQ(w->fa->Rows(), 6);  // lines 1 to 4 and the empty row
  EXPECT_EQ(w->fa->TextMatrix(2, kName), "螺絲");
  EXPECT_EQ(w->fa->TextMatrix(2, kQuantity), "7");
  EXPECT_EQ(w->fa->TextMatrix(2, kNote), "備2");  // the note stays where it was
  EXPECT_EQ(w->fa->TextMatrix(4, kName2), "M6");
  EXPECT_TRUE(w->fa->TextMatrix(5, kName).isEmpty());
}

TEST_F(ExportQuoteTest, TheConversionDialogListsTheStoredLinesAndReportsTheNewOrder) {
  storeQuote(QStringLiteral("Q1"), outline());
  frmDExQuCOd d(QStringLiteral("Q1"), QString());
  EXPECT_EQ(d.windowTitle(), "報價單拋轉 (共5個)");
  EXPECT_EQ(d.ALShake, 2);
  d.fa->setTextMatrix(2, kPrice, QStringLiteral("3"));
  d.convert();
  EXPECT_EQ(d.ALShake, 0);
  EXPECT_EQ(prompter->last().text, "拋轉訂單完成，單號：1130115001。");
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 合計 FROM 出訂單"), "30");
}

// The conversion's review grid and the history import's line list read a typed quantity, price and amount as every
// number cell reads them: a refused text is answered in the cell, and the order or the target grid gets what the
// cell held before.
TEST_F(ExportQuoteTest, TheConversionAndTheHistoryImportReadTypedNumbersAsEveryNumberCellReadsThem) {
  storeQuote(QStringLiteral("Q1"), outline());
  {
    frmDExQuCOd d(QStringLiteral("Q1"), QString());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (int col : {kQuantity, kPrice, kAmount}) {
      SCOPED_TRACE(col);
      ganu::test::typeNumberForms(d.fa, 2, col, *prompter, ::text::NonNumberRule::stored(0));
    }
    d.convert();
    EXPECT_EQ(d.ALShake, 0);
  }
  // The order's amount is its quantity times its price.
  EXPECT_EQ(rows(&Session::gConnExport, "SELECT 數量, 單價, 小計 FROM 出訂單明細 WHERE 項次 = 2"), "12 12 144");

  frmDExQu* w = newQuote({});
  frmDExQuImp d(*w->fa);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.Txt->setText(QStringLiteral("螺絲"));
  d.search();
  ASSERT_EQ(d.fa2->Rows(), 6);
  for (int col : {kQuantity, kPrice, kAmount}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(d.fa2, 2, col, *prompter, ::text::NonNumberRule::stored(0));
  }
  d.fa2->setCellChecked(2, kLineNo, true);
  EXPECT_TRUE(d.importTicked());
  for (int col : {kQuantity, kPrice, kAmount}) EXPECT_EQ(w->fa->TextMatrix(1, col), "12");
}

}  // namespace
}  // namespace ganu::exporting::test
