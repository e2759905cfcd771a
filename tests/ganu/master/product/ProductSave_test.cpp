// The product record, its units and grids: load, copy and save in one run.
#include <gtest/gtest.h>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/master/product/ProductForm.h"
#include "platform/db/Error.h"
#include "platform/db/Snapshot.h"
#include "platform/grid/NumberFormat.h"
#include "tests/ganu/master/product/ProductFixture.h"

namespace ganu::product {
namespace {

// The tests fill or load forms, save them and then read the tables back, as productTables text or
// by SQL, so the checks see what was stored and not what a form holds.
class ProductSaveTest : public ProductTest {
 protected:
  // Saves the form as the editor's save does, in one run.
  void save(ProductForm& form, bool adding) {
    db::Snapshot records = db::Snapshot::open(*session.gConnMaster, QStringLiteral("產品"), QStringLiteral("0"));
    db::Snapshot::Changes changes(records);
    // The product row is written and updated before its units and grids, all in one run, so an
    // error in a later table takes the row back too.
    inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
      if (adding) records.addNew();
      writeProductRow(records, run, form, adding);
      records.update();
      writeProductDetails(run, form);
    });
    // An exception from the run passes this line by, so the snapshot's changes are kept just for a
    // save that went through.
    changes.keep();
  }
};

TEST_F(ProductSaveTest, AProductWithEverythingRoundTripsThroughItsSevenTables) {
  addComponent(QStringLiteral("C1"), 5);
  ProductForm form;
  fillFullProduct(form, QStringLiteral("P1"));
  save(form, true);
  const QString stored = productTables(QStringLiteral("P1"));

  ProductForm again;
  again.load(QStringLiteral("P1"));
  EXPECT_EQ(again.record.text(QStringLiteral("名稱")), QStringLiteral("齒輪箱"));
  EXPECT_EQ(again.record.text(QStringLiteral("計量方式")), QStringLiteral("0"));
  EXPECT_EQ(again.record.text(QStringLiteral("圖類")), QStringLiteral("舊圖"));
  EXPECT_EQ(again.grids.bom.text(1, 2), QStringLiteral("C1名"));
  // The grid shows the supplier's kind as text, while the table holds it as 2.
  EXPECT_EQ(again.grids.suppliers.text(1, 3), QStringLiteral("委外加工"));
  EXPECT_EQ(again.units.alias, QStringLiteral("GB"));
  // Saved again without a change, every table holds exactly what it held.
  save(again, false);
  EXPECT_EQ(productTables(QStringLiteral("P1")), stored);
  // Grid rows end in their line number. The variant's 125 and 300 were not typed in the grid but
  // come from the record's 合計成本 and 售價, and the component's 5 comes from product C1.
  EXPECT_EQ(stored, QStringLiteral(
                        "產品|P1|齒輪箱|12|0|3|BC|刀|D-1|pic.gif|備|100|20|5|125|300|350|1|2|3|4|2小時|密|F1|甲廠|M8|"
                        "a.dwg|Gear box|料|令|包|10|20240115|個|成品|NT$|0|1|0|1|0|1|1|舊圖\n"
                        "產品組成件|P1|C1|C1名|2|5|1\n"
                        "產品之廠商|P1|F1|甲廠|2|10|7.5|1\n"
                        "產品加工流程|P1|車削|1|30|4|自製|甲廠|粗車|1\n"
                        "產品詳規|P1|鋼製|Steel|1\n"
                        "產品規格|P1|藍色|6|125|300|1\n"
                        "產品單位|P1|箱|||12|0|0|3600|0|0|GB"));
}

TEST_F(ProductSaveTest, ASaveFailingAtAnyTableLeavesEveryTableAsBefore) {
  addComponent(QStringLiteral("C1"), 5);
  ProductForm form;
  fillFullProduct(form, QStringLiteral("P1"));
  save(form, true);
  // The counters go in after the first save, so its writes do not count, and they watch the same
  // seven tables whose text is compared.
  installWriteCounters({{&Session::gConnMaster, productTableNames()}});
  const QString before = productTables(QStringLiteral("P1"));

  // Each write of the save fails in turn (the row, the units, each grid's delete and inserts), until the limit
  // lies beyond the last write and the save goes through.
  int n = 1;
  // There is no end condition: the loop ends when a save succeeds or when ASSERT finds a changed
  // table. n lives outside it because its last value is checked below.
  for (;; ++n) {
    ProductForm edited;
    edited.load(QStringLiteral("P1"));
    edited.record.setText(QStringLiteral("名稱"), QStringLiteral("新齒輪箱"));
    edited.grids.details.setText(1, 1, QStringLiteral("不鏽鋼"));
    failAt(&Session::gConnMaster, n);
    try {
      save(edited, false);
      break;
    } catch (const db::Error&) {
      ASSERT_EQ(productTables(QStringLiteral("P1")), before) << n;
    }
  }
  // Each grid has one line, so there are 1 + 2 + 5 x 2 = 13 writes, and 14 is the first limit that
  // no write reaches.
  EXPECT_EQ(n, 14);  // the row, the units' two writes and the five grids' delete and insert each
  QString after = before;
  // Both words occur once in the text, so replacing them changes the two edited fields and nothing
  // else.
  after.replace(QStringLiteral("齒輪箱"), QStringLiteral("新齒輪箱")).replace(QStringLiteral("鋼製"), QStringLiteral("不鏽鋼"));
  EXPECT_EQ(productTables(QStringLiteral("P1")), after);
}

TEST_F(ProductSaveTest, StockPostedByAnotherWorkstationMeanwhileIsNeverWrittenBack) {
  ProductForm form;
  fillFullProduct(form, QStringLiteral("P1"));
  save(form, true);

  ProductForm shown;
  shown.load(QStringLiteral("P1"));  // stock 12, variant 藍色 6, step 車削 4
  // Another workstation posts while the product is on screen.
  master().execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 - 5, 合計成本 = 130 WHERE 編號 = 'P1'"));
  master().execute(QStringLiteral("UPDATE 產品規格 SET 庫存 = 9 WHERE 編號 = 'P1'"));
  master().execute(QStringLiteral("UPDATE 產品加工流程 SET 庫存 = 1 WHERE 編號 = 'P1'"));

  shown.record.setText(QStringLiteral("名稱"), QStringLiteral("新名"));
  shown.grids.variants.setText(1, 3, QStringLiteral("126"));
  save(shown, false);
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 庫存 || '|' || 合計成本 || '|' || 名稱 FROM 產品")).toString(),
            QStringLiteral("7.0|130.0|新名"));
  // The line was edited in its cost, yet its stock is the posted 9 and not the 6 on screen. Grids
  // are saved by delete and insert, so the stock has to be carried over from the stored row.
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 庫存 || '|' || 成本 FROM 產品規格")).toString(),
            QStringLiteral("9.0|126.0"));
  EXPECT_EQ(NzNum(master().scalar(QStringLiteral("SELECT 庫存 FROM 產品加工流程"))), 1);

  // A figure the user typed over while another workstation changed it: the save is refused whole.
  ProductForm stale;
  stale.load(QStringLiteral("P1"));
  master().execute(QStringLiteral("UPDATE 產品 SET 庫存 = 0 WHERE 編號 = 'P1'"));
  // The form was loaded with stock 7, the table now has 0 and the user types 50. The save throws
  // RowChanged, and the new name is not stored either.
  stale.record.setText(QStringLiteral("庫存"), QStringLiteral("50"));
  stale.record.setText(QStringLiteral("名稱"), QStringLiteral("再改"));
  try {
    save(stale, false);
    // FAIL returns from the test, so the last check runs just after a refused save.
    FAIL() << "saved over another workstation's stock";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::RowChanged);
  }
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 庫存 || '|' || 名稱 FROM 產品")).toString(),
            QStringLiteral("0.0|新名"));
}

TEST_F(ProductSaveTest, AFigureTheUserDidNotChangeIsStoredAsRead) {
  // Shown without decimals, 1.25 looks like 1 and 1.5 like 2. Saving the shown text would store
  // those rounded figures.
  session.gQtyFmt = QStringLiteral("0");
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存) VALUES ('P1', '甲', 1.25)"));
  master().execute(QStringLiteral(
      "INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES ('P1', 'C1', 'C1名', 1.5, 2, 1), "
      "('P1', 'C2', 'C2名', 1.5, 2, 2)"));
  master().execute(QStringLiteral("INSERT INTO 產品單位 (編號, 單位一, 數量一) VALUES ('P1', '箱', 2.5)"));
  ProductForm form;
  form.load(QStringLiteral("P1"));
  EXPECT_EQ(form.grids.bom.text(1, 3), QStringLiteral("2"));
  form.grids.bom.setText(2, 3, QStringLiteral("3"));  // typed over: the typed figure counts
  form.grids.afterEdit(GridId::Bom, 2, 3);
  save(form, false);
  // The first line keeps the 1.5 behind the shown 2, and the second takes the typed 3.
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT group_concat(組成量, ',') FROM 產品組成件 ORDER BY 項次")).toString(),
            QStringLiteral("1.5,3.0"));
  EXPECT_EQ(NzNum(master().scalar(QStringLiteral("SELECT 庫存 FROM 產品"))), 1.25);
  EXPECT_EQ(NzNum(master().scalar(QStringLiteral("SELECT 數量一 FROM 產品單位"))), 2.5);
}

TEST_F(ProductSaveTest, ACopyTakesEverythingButCodeNameDateAndStock) {
  addComponent(QStringLiteral("C1"), 5);
  ProductForm source;
  fillFullProduct(source, QStringLiteral("P1"));
  save(source, true);

  ProductForm copy;
  // Code, name and date are set before copyFrom, which leaves them as they are.
  copy.record.setText(QStringLiteral("編號"), QStringLiteral("P1-1"));
  copy.record.setText(QStringLiteral("名稱"), QStringLiteral("齒輪箱-1"));
  copy.record.setText(QStringLiteral("建檔日期"), QString());
  copy.copyFrom(QStringLiteral("P1"));
  EXPECT_EQ(copy.record.text(QStringLiteral("庫存")), QStringLiteral("0"));
  EXPECT_EQ(copy.record.text(QStringLiteral("不堪品量")), QStringLiteral("0"));
  EXPECT_EQ(copy.record.text(QStringLiteral("售價")), QStringLiteral("300"));
  save(copy, true);
  // Besides the record's stock, the routing step's 4 and the variant's 6 become 0, and the empty
  // date is stored as 0.
  EXPECT_EQ(productTables(QStringLiteral("P1-1")),
            QStringLiteral("產品|P1-1|齒輪箱-1|0|0|3|BC|刀|D-1|pic.gif|備|100|20|5|125|300|350|1|2|3|4|2小時|密|F1|甲廠|M8|"
                           "a.dwg|Gear box|料|令|包|10|0|個|成品|NT$|0|1|0|1|0|1|1|舊圖\n"
                           "產品組成件|P1-1|C1|C1名|2|5|1\n"
                           "產品之廠商|P1-1|F1|甲廠|2|10|7.5|1\n"
                           "產品加工流程|P1-1|車削|1|30|0|自製|甲廠|粗車|1\n"
                           "產品詳規|P1-1|鋼製|Steel|1\n"
                           "產品規格|P1-1|藍色|0|125|300|1\n"
                           "產品單位|P1-1|箱|||12|0|0|3600|0|0|GB"));
}

TEST_F(ProductSaveTest, LineNumbersStayUniqueAfterAnEmptiedRow) {
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('P1', '甲')"));
  master().execute(QStringLiteral("INSERT INTO 產品詳規 (編號, 詳規, 外語詳規, 項次) VALUES ('P1', 'a', '', 1), "
                                  "('P1', 'b', '', 2), ('P1', 'c', '', 3)"));
  ProductForm form;
  form.load(QStringLiteral("P1"));
  // The row is emptied, not deleted, so it keeps its place in the grid until the save leaves it
  // out.
  form.grids.details.setText(2, 1, QString());
  save(form, false);
  form.load(QStringLiteral("P1"));
  const int entry = form.grids.details.lastRow();
  form.grids.details.setText(entry, 1, QStringLiteral("d"));
  form.grids.afterEdit(GridId::Details, entry, 1);
  save(form, false);
  // Had a and c kept the numbers 1 and 3, the new line, typed in entry row 3, could have got 3 a
  // second time. The lines are numbered by place instead, 1 to 3.
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT group_concat(項次 || 詳規, ',') FROM "
                                           "(SELECT * FROM 產品詳規 ORDER BY 項次)"))
                .toString(),
            QStringLiteral("1a,2c,3d"));
}

TEST_F(ProductSaveTest, RenamingTouchesOnlyTheLinesOfThisProductsCode) {
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('P1', '螺絲'), ('P2', '螺絲')"));
  // Beside the line to rename stand one with the same name under another code and one with the
  // right code but another name. Both code and name must match for a change.
  master().execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 項次) VALUES "
                                  "('A', 'P1', '螺絲', 1), ('A', 'P2', '螺絲', 2), ('B', 'P1', '舊稱', 1)"));
  // The third line has text added to the old name and stays as it is, so the name has to match
  // whole, not just at its start.
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名) VALUES "
                                             "('D1', 1, 'P1', '螺絲'), ('D1', 2, 'P2', '螺絲'), ('D1', 3, 'P1', '螺絲《白')"));
  const std::vector<DocumentLineTable> tables = renameTables();
  ASSERT_FALSE(tables.empty());
  // The document lines lie in the trade database, so its connection joins the run beside the
  // master's.
  inSaveRun(&Session::gConnMaster, {&Session::gConnTrade, &Session::gConnSubTrade}, [&](SaveRun& run) {
    renameInDocuments(run, tables, QStringLiteral("P1"), QStringLiteral("螺絲"), QStringLiteral("六角螺絲"));
    renameInComponents(run, QStringLiteral("P1"), QStringLiteral("螺絲"), QStringLiteral("六角螺絲"));
  });
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT group_concat(品號 || 品名, ',') FROM "
                                                      "(SELECT * FROM 出貨單明細 ORDER BY 項次)"))
                .toString(),
            QStringLiteral("P1六角螺絲,P2螺絲,P1螺絲《白"));
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT group_concat(編號 || 組件號 || 組件名, ',') FROM "
                                           "(SELECT * FROM 產品組成件 ORDER BY 編號, 項次)"))
                .toString(),
            QStringLiteral("AP1六角螺絲,AP2螺絲,BP1舊稱"));
}

TEST_F(ProductSaveTest, ComponentLinesTakeTheStockAndFiguresOfTheirProductsByCode) {
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 單位, 合計成本, 類別) VALUES "
                                  "('AB', '甲', 12.5, '支', 4.5, '零件'), ('E', '空', NULL, NULL, NULL, NULL)"));
  ProductGrids grids;
  EntryGrid& bom = grids.bom;
  // Codes as typed: another case, one the table lacks, one twice, one whose product has no figures.
  const char* const typed[] = {"ab", "ZZ", "AB", "E"};
  for (int r = 1; r <= 4; ++r) {
    bom.setText(r, 1, QString::fromUtf8(typed[r - 1]));
    bom.setText(r, 2, QStringLiteral("件%1").arg(r));
    // A marker in the stock column, to tell a refreshed cell from one left alone.
    bom.setText(r, 6, QStringLiteral("舊"));
    bom.startLine(r);
  }
  grids.refreshComponentStock(true);
  const QString stock = grid::formatNumber(12.5, quantityPattern());
  // ab finds product AB without regard to case, and both lines show its 12.5. ZZ has no product
  // and keeps its marker, while E has a NULL stock and shows 0.
  EXPECT_EQ((QStringList{bom.text(1, 6), bom.text(2, 6), bom.text(3, 6), bom.text(4, 6)}),
            (QStringList{stock, QStringLiteral("舊"), stock, grid::formatNumber(0, quantityPattern())}));
  grids.refreshComponentStock(false);
  // With false the column is cleared on all four lines, the unknown ZZ too.
  EXPECT_EQ((QStringList{bom.text(1, 6), bom.text(2, 6), bom.text(3, 6), bom.text(4, 6)}),
            (QStringList{QString(), QString(), QString(), QString()}));

  ASSERT_EQ(grids.fillComponentList(), 4);
  QStringList listed;
  for (int slot = 0; slot < 4; ++slot) {
    QStringList blocks;
    for (int block = 0; block < 7; ++block) blocks << session.gPickBuf.at(slot, block);
    listed << blocks.join(QLatin1Char('|'));
  }
  // The stock is not taken from the grid, which is blank by now. Code and name stay as typed, and
  // ab and AB each keep a slot. NULL figures give empty blocks, but E counts as 舊品 because its
  // product exists, while ZZ is 新品.
  EXPECT_EQ(listed, (QStringList{QStringLiteral("ab|件1|12.5|支|4.5|零件|舊品"), QStringLiteral("ZZ|件2|||||新品"),
                                 QStringLiteral("AB|件3|12.5|支|4.5|零件|舊品"), QStringLiteral("E|件4|||||舊品")}));
}

}  // namespace
}  // namespace ganu::product
