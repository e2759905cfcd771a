// The two add dialogs: the exchange-buffer lists they show, their checks, and every ticked row written in one run.
#include "ganu/master/product/frmPRT_Add.h"

#include <QPushButton>

#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/master/product/AddProducts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/product/ProductFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::product {
namespace {

// Checks the two dialogs that add products from the exchange buffer to the 產品 table. Entries are
// put into the session buffer first, because a dialog builds its rows from them when it is
// constructed. The test then ticks rows, edits cells and clicks Command3, which checks the ticked
// rows and writes them in one run. The outcome is read from the table, the dialog result and the
// last message; a refused or failed run writes nothing and leaves the dialog not accepted.
class AddProductsTest : public ProductTest {
 protected:
  AddProductsTest() {
    session.gPickCnt = 0;
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("產品名稱");
    session.gQtyFmt = QStringLiteral("0.00");
    session.gPriceFmt = QStringLiteral("0.00");
  }
  // One entry of a component list as the component check writes it.
  void listComponent(const QString& code, const QString& name, const QString& kind, const QString& stock = {},
                     const QString& unit = {}, const QString& cost = {}, const QString& category = {}) {
    // The new entry goes to index gPickCnt and the count is raised afterwards, so a test that
    // lists again in the same run must first set the count back to 0.
    const int n = session.gPickCnt;
    const QString blocks[] = {code, name, stock, unit, cost, category, kind};
    for (int b = 0; b < 7; ++b) session.gPickBuf.at(n, b) = blocks[b];
    session.gPickCnt = qint16(n + 1);
  }
  QString product(const QString& code) const {
    const db::Recordset r = master().query(
        QStringLiteral("SELECT 名稱, 庫存, 單位, 成本, 合計成本, 售價, 建檔日期, 類別 FROM 產品 WHERE 編號 = ?"), {code});
    if (r.isEmpty()) return QStringLiteral("<none>");
    QStringList fields;
    for (int c = 0; c < r.columnCount(); ++c) fields << r.value(0, c).toString();
    return fields.join(QLatin1Char('|'));
  }
  int products() const { return master().scalar(QStringLiteral("SELECT COUNT(*) FROM 產品")).toInt(); }
};

TEST_F(AddProductsTest, TheMissingProductsShowInTheFormatsAndAreStoredByThePriceSwitch) {
  // 成品 is preselected in the rows although 零件 stands first in the list.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet7"), QStringLiteral("零件,成品"));
  setToday(QDate(2024, 3, 9));
  struct Case {
    const char* priceColumn;
    const char* stored;  // 名稱|庫存|單位|成本|合計成本|售價|建檔日期|類別
  };
  // The column named in gAddPriceCol receives the price. With 成本 it also becomes 合計成本 and 售價 is 0;
  // with 售價 both costs are 0.
  for (const Case& c : {Case{"成本", "O'Neil 螺絲|1.5|個|12.35|12.35|0|20240309|成品"},
                        Case{"售價", "O'Neil 螺絲|1.5|個|0|0|12.35|20240309|成品"}}) {
    master().execute(QStringLiteral("DELETE FROM 產品"));
    // Without this the second round would list the first round's entries as well.
    session.gPickCnt = 0;
    session.gAddPriceCol = QString::fromUtf8(c.priceColumn);
    // The product is stored with the figures as shown: 1.499 is shown as 1.50 and stored as 1.5,
    // 12.345 becomes 12.35.
    CollectMissingProduct(QStringLiteral("N1"), QStringLiteral("O'Neil 螺絲"), 1.499, QStringLiteral("個"), 12.345);
    CollectMissingProduct(QStringLiteral("N2"), QStringLiteral("墊片"), 0, QString(), 0);
    frmPRT_Add w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("新增產品"));
    ASSERT_EQ(w.fa->Rows(), 3);
    EXPECT_EQ(w.fa->TextMatrix(0, frmPRT_Add::ColPrice), QString::fromUtf8(c.priceColumn));
    EXPECT_EQ(w.fa->TextMatrix(1, frmPRT_Add::ColStock), QStringLiteral("1.50"));
    EXPECT_EQ(w.fa->TextMatrix(1, frmPRT_Add::ColPrice), QStringLiteral("12.35"));
    EXPECT_EQ(w.fa->TextMatrix(2, frmPRT_Add::ColCategory), QStringLiteral("成品"));
    // Only N1 is ticked, so N2 must not reach the table.
    w.fa->setCellChecked(1, frmPRT_Add::ColTick, true);
    w.Command3->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(product(QStringLiteral("N1")), QString::fromUtf8(c.stored)) << c.priceColumn;
    EXPECT_EQ(product(QStringLiteral("N2")), QStringLiteral("<none>"));
  }
}

// The stock and the price typed read as every number cell reads them: a refused text is answered in the cell and
// the product is stored with what the cell held before.
TEST_F(AddProductsTest, ATypedStockAndPriceAreReadAsEveryNumberCellReadsThem) {
  setToday(QDate(2024, 3, 9));
  session.gAddPriceCol = QStringLiteral("售價");
  CollectMissingProduct(QStringLiteral("N1"), QStringLiteral("墊片"), 1, QStringLiteral("個"), 5);
  frmPRT_Add w;
  w.show();
  // Key input needs the active window, so the typing waits for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  for (int col : {frmPRT_Add::ColStock, frmPRT_Add::ColPrice}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w.fa, 1, col, *prompter, ::text::NonNumberRule::stored(0));
  }
  w.fa->setCellChecked(1, frmPRT_Add::ColTick, true);
  w.Command3->click();
  // Both cells end at 12 after the typed forms. The section call leaves out the date and the
  // category, which are not the subject here.
  EXPECT_EQ(product(QStringLiteral("N1")).section(QLatin1Char('|'), 0, 5), QStringLiteral("墊片|12|個|0|0|12"));
}

TEST_F(AddProductsTest, AFailureAtTheThirdProductLeavesNoneAndTheRetryAddsEachOnce) {
  session.gAddPriceCol = QStringLiteral("售價");
  for (const char* code : {"A1", "A2", "A3"})
    CollectMissingProduct(QString::fromUtf8(code), QStringLiteral("品"), 1, QStringLiteral("個"), 10);
  // Counts the writes to 產品 so that failAt can make a chosen one fail. At 3 the first two inserts
  // have already run, and an unchanged product count shows that they were rolled back.
  installWriteCounters({{&Session::gConnMaster, {QStringLiteral("產品")}}});
  failAt(&Session::gConnMaster, 3);
  const int before = products();
  frmPRT_Add w;
  // Ticks all rows; Command2 takes the ticks away again.
  w.Command1->click();
  w.Command3->click();
  EXPECT_EQ(products(), before);
  EXPECT_NE(w.result(), QDialog::Accepted);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("注入的寫入失敗")));
  // The ticks outlive the failure, so the retry needs no more than another click.
  EXPECT_TRUE(w.fa->CellChecked(3, frmPRT_Add::ColTick));

  // 0 switches the failure off.
  failAt(&Session::gConnMaster, 0);
  w.Command3->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(products(), before + 3);
  EXPECT_EQ(product(QStringLiteral("A3")), QStringLiteral("品|1|個|0|0|10|20240115|成品"));
}

TEST_F(AddProductsTest, RefusalsWriteNothingAndKeepTheWindowOpen) {
  session.gAddPriceCol = QStringLiteral("成本");
  addComponent(QStringLiteral("OLD"), 5);
  struct Case {
    const char* first;
    const char* second;
    const char* text;
    const char* title;
  };
  // The first case is a duplicate within the list, the second an empty code, the third a duplicate
  // of the stored OLD. Codes are compared without regard to case, and the message names the code
  // as typed.
  for (const Case& c : {Case{"p1", "P1", "p1 品號重複，無法加入產品資料，請重新選擇。", "品號重複"},
                        Case{"", "X1", "編號空白,請重新輸入!", "編號空白"},
                        Case{"X1", "old", "old 品號重複，無法加入產品資料，請重新選擇。", "品號重複"}}) {
    session.gPickCnt = 0;
    CollectMissingProduct(QStringLiteral("Z1"), QStringLiteral("甲"), 0, QString(), 0);
    CollectMissingProduct(QStringLiteral("Z2"), QStringLiteral("乙"), 0, QString(), 0);
    const int before = products();
    frmPRT_Add w;
    // The codes are overwritten in the grid after the window is built, as a user would, so the
    // check has to read the cells and not the buffer.
    w.fa->setTextMatrix(1, frmPRT_Add::ColCode, QString::fromUtf8(c.first));
    w.fa->setTextMatrix(2, frmPRT_Add::ColCode, QString::fromUtf8(c.second));
    w.Command1->click();
    w.Command3->click();
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(c.title));
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(products(), before) << c.text;
  }
}

TEST_F(AddProductsTest, AddingFromADocumentNeedsTheProductAddRight) {
  session.gAddPriceCol = QStringLiteral("成本");
  CollectMissingProduct(QStringLiteral("R1"), QStringLiteral("甲"), 0, QString(), 0);
  // The 0 in the second place takes the add right away; the other rights stay.
  setRights(QStringLiteral("P00001"), 17, QStringLiteral("1011111"));
  frmPRT_Add w;
  w.Command1->click();
  w.Command3->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[新增]權限！"));
  EXPECT_EQ(product(QStringLiteral("R1")), QStringLiteral("<none>"));

  // Nothing ticked closes without a check and without writing; so does Cancel.
  w.Command2->click();
  w.Command3->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(product(QStringLiteral("R1")), QStringLiteral("<none>"));
}

TEST_F(AddProductsTest, ComponentsAreInsertedOrUpdatedByWhatTheTableHolds) {
  session.gAddPriceCol = QStringLiteral("成本");
  // Name, unit and costs differ from the listed values, so the result shows which fields an update
  // touches.
  master().execute(QStringLiteral(
      "INSERT INTO 產品 (編號, 名稱, 庫存, 單位, 成本, 合計成本, 類別) VALUES ('E1', '舊名', 7, '支', 3, 9, '零件')"));
  listComponent(QStringLiteral("E1"), QStringLiteral("新名"), QStringLiteral("舊品"), QStringLiteral("7"),
                QStringLiteral("支"), QStringLiteral("9"), QStringLiteral("零件"));
  listComponent(QStringLiteral("N1"), QStringLiteral("新件"), QStringLiteral("新品"));
  // Listed as new, but another workstation has added it since: it is updated, never inserted twice.
  listComponent(QStringLiteral("E1"), QStringLiteral("新名"), QStringLiteral("新品"));
  listComponent(QStringLiteral("U1"), QStringLiteral("不勾"), QStringLiteral("新品"));

  frmPRT_Add2 w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("新增/修改產品資料"));
  ASSERT_EQ(w.fa->Cols(), 8);
  EXPECT_EQ(w.fa->TextMatrix(1, frmPRT_Add::ColPrice), QStringLiteral("9.00"));
  // A stock that was not given stays an empty cell instead of 0.00, and is stored as 0.
  EXPECT_EQ(w.fa->TextMatrix(2, frmPRT_Add::ColStock), QString());
  EXPECT_EQ(w.fa->TextMatrix(2, frmPRT_Add::ColKind), QStringLiteral("新品"));
  for (int r : {1, 2, 3}) w.fa->setCellChecked(r, frmPRT_Add::ColTick, true);
  // Row 3 is the second entry for E1. Rows are written in list order, so its values win over those
  // of row 1.
  w.fa->setTextMatrix(3, frmPRT_Add::ColUnit, QStringLiteral("盒"));
  w.fa->setTextMatrix(3, frmPRT_Add::ColPrice, QStringLiteral("4.00"));
  w.Command3->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // Row 1 sets 支/9, row 3 then 盒/4; name, stock and total cost stay.
  EXPECT_EQ(product(QStringLiteral("E1")), QStringLiteral("舊名|7|盒|4|9|0|0|"));
  EXPECT_EQ(product(QStringLiteral("N1")), QStringLiteral("新件|0||0|0|0|20240115|"));
  EXPECT_EQ(product(QStringLiteral("U1")), QStringLiteral("<none>"));
}

TEST_F(AddProductsTest, AComponentFailureWritesNoneAndTheRetryInsertsOnce) {
  listComponent(QStringLiteral("K1"), QStringLiteral("甲"), QStringLiteral("新品"));
  listComponent(QStringLiteral("K2"), QStringLiteral("乙"), QStringLiteral("新品"));
  installWriteCounters({{&Session::gConnMaster, {QStringLiteral("產品")}}});
  // K1 is inserted before the second write fails, so its absence afterwards shows the rollback.
  failAt(&Session::gConnMaster, 2);
  frmPRT_Add2 w;
  w.Command1->click();
  w.Command3->click();
  EXPECT_EQ(product(QStringLiteral("K1")), QStringLiteral("<none>"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  failAt(&Session::gConnMaster, 0);
  w.Command3->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // Exactly 2 shows that the failed run left no first copy behind.
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT COUNT(*) FROM 產品 WHERE 編號 IN ('K1', 'K2')")).toInt(), 2);
}

}  // namespace
}  // namespace ganu::product
