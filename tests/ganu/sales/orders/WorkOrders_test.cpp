// The conversion of a stored order into manufacturing orders: numbers, message, level codes, item texts, routes
// and marks of a three-line order with a two-level component; the re-conversion under its question, rights and
// locks; the numbers past the serial's width; the failures that leave everything as it was.
#include "ganu/production/manufacturing/OrderConversion.h"
#include "ganu/production/records/ManufacturingOrders.h"

#include <QPushButton>

#include "ganu/core/EditLocks.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/sales/orders/OrderFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::orders::ordertest {
namespace {

using platform::Answer;

class WorkOrderTest : public OrderTest {
 protected:
  WorkOrderTest() {
    production::manufacturing::registerOrderConversion();
    session.gPrtLevel = 3;
    // P1 is bought in and made in-house, made of two M1, each made of three S1 that is processed outside; M1 has a
    // route of two steps; P2 has no components; P3 is no product at all.
    for (const char* code : {"P1", "P2", "M1", "S1"}) addProduct(QString::fromUtf8(code), 0);
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '個', 外購 = 1, 自製 = 1 WHERE 編號 = 'P1'"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '組', 加工成本 = 7 WHERE 編號 = 'M1'"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '片', 委外加工 = 1 WHERE 編號 = 'S1'"));
    setBill(QStringLiteral("P1"), {{QStringLiteral("M1"), 2}});
    setBill(QStringLiteral("M1"), {{QStringLiteral("S1"), 3}});
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 產品加工流程 (編號, 加工流程, 項次) VALUES ('M1', '切割', 1), ('M1', '焊接', 2)"));
    storeOrder(QStringLiteral("O1"), {{QStringLiteral("P1"), 5}, {QStringLiteral("P2"), 1}, {QStringLiteral("P3"), 2}},
               {1, 2, 4});
  }

  std::string workOrders() const {
    return rows(&Session::gConnProd,
                "SELECT 編號, 產品號, 生產數量, 生產單位, 完成數量, 製單員, 部門, 訂單編號, 日期 FROM 製令單 ORDER BY 編號");
  }
  std::string workOrderLines() const {
    return rows(&Session::gConnProd, "SELECT 編號, 項次, 品項, 數量, 單位, 製程別, 確認 FROM 製令單明細 ORDER BY 編號, 項次");
  }
  std::string marks() const {
    return rows(&Session::gConnSubTrade, "SELECT 項次, 製程 FROM 訂貨單明細 WHERE 編號 = 'O1' ORDER BY 項次");
  }
  std::string everything() const { return workOrders() + "\n" + workOrderLines() + "\n" + marks(); }

  frmDCusOrder* convert() {
    frmDCusOrder* w = open();
    w->RunToolbarKey(records::keys::First);
    w->Command1->click();
    return w;
  }
};

TEST_F(WorkOrderTest, AThreeLineOrderBecomesThreeManufacturingOrdersWithTheirComponentTrees) {
  frmDCusOrder* w = convert();
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, "拋轉製令單11301150001，11301150002，11301150003，完成！");
  EXPECT_EQ(prompter->last().title, "拋轉製令單");
  // Numbered with the day of the conversion, dated with the order.
  EXPECT_EQ(workOrders(),
            "11301150001 P1 5 個 0 王小明 業務部 O1 20240110|11301150002 P2 1 個 0 王小明 業務部 O1 20240110|"
            "11301150003 P3 2 個 0 王小明 業務部 O1 20240110");
  EXPECT_EQ(workOrderLines(),
            "11301150001 1 P1　P1名 5 個 外購；自製 0|11301150001 2 └ M1　M1名 10 組 ○切割○焊接 0|"
            "11301150001 3 　└ S1　S1名 30 片 委外加工 0|11301150002 1 P2　P2名 1 個  0|11301150003 1 P3　P3名 2 個  0");
  // Each order line carries its own manufacturing order, the line numbers 1, 2 and 4 included.
  EXPECT_EQ(marks(), "1 轉製令單11301150001|2 轉製令單11301150002|4 轉製令單11301150003");
  EXPECT_EQ(w->fa->TextMatrix(3, 12), "轉製令單11301150003");
  // The explosion stays in the scratch table: level codes, levels, quantities, units and sourcing.
  EXPECT_EQ(rows(&Session::gConnTemp, "SELECT Nu, A1, A6, A7, A3, A4, A9, A10, A11 FROM 產品分析 ORDER BY Nu"),
            "1 P1 101 1 5 5 1 個 外購；自製|2 P2 102 1 1 1 1 個 |3 P3 103 1 2 2 1 個 |4 M1 101201 2 7 10 2 組 |"
            "5 S1 101201301 3 0 30 3 片 委外加工");
}

TEST_F(WorkOrderTest, ALevelLimitOfOneGivesEachManufacturingOrderOnlyItsProduct) {
  session.gPrtLevel = 1;
  convert();
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單明細"), "3");
}

TEST_F(WorkOrderTest, AConversionAgainReplacesTheEarlierOnesOnlyWhenAskedAndUnlocked) {
  convert();
  const std::string first = everything();
  closeWindows();
  // No: nothing changes.
  prompter->clear();
  prompter->answers.push_back(Answer::No);
  convert();
  EXPECT_EQ(prompter->shown.front().text, "製令單已有本訂單之資料，請問是否重新拋轉？");
  EXPECT_EQ(everything(), first);
  closeWindows();
  // Another computer edits one of them: refused with the lock's message, nothing changes.
  ASSERT_TRUE(secondComputer().run([] { return AcquireDocLock(production::kMfgOrderFunction, QStringLiteral("11301150002")); }));
  prompter->clear();
  prompter->answers.push_back(Answer::Yes);
  convert();
  EXPECT_EQ(prompter->last().title, "重複使用");
  EXPECT_EQ(everything(), first);
  closeWindows();
  secondComputer().run([] { ReleaseDocLock(production::kMfgOrderFunction, QStringLiteral("11301150002")); });
  // Yes with the locks free: the earlier ones go, the new ones take the freed numbers of the day.
  session.gConnProd->execute(QStringLiteral("INSERT INTO 製令單 (編號, 訂單編號) VALUES ('11301150009', 'O2')"));
  prompter->clear();
  prompter->answers.push_back(Answer::Yes);
  convert();
  EXPECT_EQ(prompter->last().text, "拋轉製令單11301150010，11301150011，11301150012，完成！");
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 訂單編號, COUNT(*) FROM 製令單 GROUP BY 訂單編號"), "O1 3|O2 1");
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單明細"), "5");
  EXPECT_TRUE(lockHolders(production::kMfgOrderFunction, QStringLiteral("11301150002")).isEmpty());
}

TEST_F(WorkOrderTest, TheNextNumberCountsOnAsANumberPastTheSerialsWidth) {
  session.gConnProd->execute(QStringLiteral(
      "INSERT INTO 製令單 (編號, 訂單編號) VALUES ('11301159999', 'X'), ('113011510000', 'X'), ('11301140500', 'X')"));
  convert();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 製程 FROM 訂貨單明細 WHERE 項次 = 1"), "轉製令單113011510001");
}

TEST_F(WorkOrderTest, RefusalsAndFailuresWriteNothing) {
  const std::string before = everything();
  // A component missing from the products fails the run after the manufacturing orders were drawn.
  setBill(QStringLiteral("M1"), {{QStringLiteral("S1"), 3}, {QStringLiteral("NOPE"), 1}});
  convert();
  EXPECT_EQ(prompter->last().title, "錯誤");
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("3021 ")));
  EXPECT_EQ(everything(), before);
  closeWindows();
  setBill(QStringLiteral("M1"), {{QStringLiteral("S1"), 3}});
  // Without the manufacturing-order function's add right: refused by the right check.
  setRights(QStringLiteral("P00001"), production::kMfgOrderFunction, QStringLiteral("1011111"));
  prompter->clear();
  convert();
  EXPECT_EQ(prompter->last().title, "權限不足");
  EXPECT_EQ(everything(), before);
  closeWindows();
  // With the hand-over switched on, the button hands the order over instead.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("OrdToMkg"), QStringLiteral("1"));
  setRights(QStringLiteral("P00001"), production::kMfgOrderFunction, QStringLiteral("1111111"));
  frmDCusOrder* w = open();
  QString handedOver;
  w->handOverToProduction = [&](QWidget*, const QString& number) { handedOver = number; };
  w->Command1->click();
  EXPECT_EQ(handedOver, "O1");
  EXPECT_EQ(everything(), before);
}

TEST_F(WorkOrderTest, AnOrderWithoutLinesIsNotConverted) {
  storeOrder(QStringLiteral("O2"), {});
  frmDCusOrder* w = open();
  w->RunToolbarKey(records::keys::Last);
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "O2");
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, "明細未輸入無法拋轉！");
  EXPECT_EQ(prompter->last().title, "拋轉錯誤");
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單"), "0");
}

TEST_F(WorkOrderTest, AFailureAtEveryWriteOfTheConversionLeavesTheStateBeforeAndTheRetryStoresOnce) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnProd, {"製令單", "製令單明細"}},
                                                       {&Session::gConnSubTrade, {"訂貨單明細"}},
                                                       {&Session::gConnTemp, {"產品分析"}}};
  installWriteCounters(files);
  backup(files);
  const std::string before = everything();
  for (const ganu::test::WrittenFile& file : files) {
    SCOPED_TRACE(openConnection(file.member).path().toStdString());
    closeWindows();
    restore(files);
    frmDCusOrder* w = open();
    w->RunToolbarKey(records::keys::First);
    int n = 1;
    for (;; ++n) {
      for (const ganu::test::WrittenFile& f : files) failAt(f.member, f.member == file.member ? n : 0);
      prompter->clear();
      w->Command1->click();
      if (prompter->last().title == QStringLiteral("拋轉製令單")) break;
      ASSERT_EQ(everything(), before) << "write " << n;
      EXPECT_EQ(prompter->last().title, "錯誤");
      ASSERT_LT(n, 40);
    }
    EXPECT_GT(n, 1) << "the conversion never wrote this file";
    EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單"), "3");
    EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單明細"), "5");
  }
}

}  // namespace
}  // namespace ganu::sales::orders::ordertest
