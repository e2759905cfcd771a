// The conversion of a stored work order into an outsourced delivery: what it copies, the material it moves, the
// question before a repeated conversion, a conversion made meanwhile elsewhere, the rights it needs, a failure at
// every write; and the vendor prompt that asks for the processor.
#include "ganu/production/workorders/DeliveryConversion.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/production/workorders/frmDEwkEFc.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/production/workorders/WorkOrderFixture.h"

namespace ganu::production::workorders::test {
namespace {

using platform::Answer;

class DeliveryConversionTest : public WorkOrderTest {
 protected:
  DeliveryConversionTest() {
    storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}});
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 品號, 品名, 數量, 單價, 小計, 項次) VALUES ('W1', 'SalesTax', '營業稅', 1, 8, 8, 3), "
        "('W1', '', '空', 9, 9, 81, 4)"));
    session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 預交日 = 0, 已交量 = 2 WHERE 項次 = 2"));
  }
  std::string deliveries() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 廠商編號, 廠商名稱, 批轉單號, 製單員, 業務員, 部門, 單據附註, 合計, 稅金, 總計, 應款, 備註, 日期, "
                "預交日期, 付款方式, 幣別, 稅金種類, 帶料, Nu, Ts FROM 委出單 ORDER BY 編號") +
           "\n" +
           rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 品號, '[' || 規格 || ']', 加工種類, 數量, 單位, 單價, 小計, 已交量, "
                                         "預交日, IFNULL(單號, '-') FROM 委出單明細 ORDER BY 編號, 項次") +
           "\nA=" + std::to_string(int(stock(QStringLiteral("A")))) + " B=" + std::to_string(int(stock(QStringLiteral("B"))));
  }
  frmDEwk* openWithVendor() {
    frmDEwk* w = open();
    w->vendorPrompt = [this](QWidget*) {
      ++prompts;
      return std::make_pair(QStringLiteral("F1"), QStringLiteral("加工廠"));
    };
    return w;
  }
  int prompts = 0;
};

TEST_F(DeliveryConversionTest, ADeliveryCopiesTheStoredWorkOrderAndItsMaterialLeavesStock) {
  frmDEwk* w = openWithVendor();
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, "轉委外出貨單完成！");
  EXPECT_EQ(prompter->last().title, "轉委外單");
  // Typed work-order number, automatic delivery number; the tax line copied, the line without a code not.
  EXPECT_EQ(deliveries(),
            "1130115001 F1 加工廠 託W1 王小明 李業務 生產部 急件 150 8 158 158 備 20240110 20240120 月結 NT$ 2 0 10 0\n"
            "1130115001 1 A [10mm] 電鍍 10 個 10 100 0 20240125 -|1130115001 2 B [10mm] 電鍍 5 個 10 50 2 0 -|"
            "1130115001 3 SalesTax []  1  8 8 0 0 -\nA=100 B=100");
  // With material: the lines leave stock as the delivery window's own save would take them.
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單 SET 帶料 = 1"));
  prompter->queue(Answer::Ok);
  w->Command1->click();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 批轉單號, 帶料 FROM 委出單 ORDER BY 編號"),
            "1130115001 託W1 0|1130115002 託W1 1");
  EXPECT_EQ(stock(QStringLiteral("A")), 90);
  EXPECT_EQ(stock(QStringLiteral("B")), 95);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 單號1, 單號2 FROM 託工單明細 WHERE 項次 = 1"), " ");  // the work order stays
}

// What the stored work order leaves empty (Null) the delivery leaves empty too: no 0 for a date or rate, no blank
// text, where the work order has none.
TEST_F(DeliveryConversionTest, WhatTheWorkOrderLeavesNullTheDeliveryLeavesNull) {
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 託工單 (編號) VALUES ('W2')"));
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 託工單明細 (編號, 項次, 品號) VALUES ('W2', 1, 'A')"));
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單 SET 匯率 = NULL, 計畫日期 = NULL, 稅金種類 = NULL, 合計 = NULL WHERE 編號 = 'W2'"));
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 預交日 = NULL WHERE 編號 = 'W2'"));
  ConvertWorkOrderToDelivery(QStringLiteral("W2"), QStringLiteral("F1"), QStringLiteral("加工廠"), {});
  EXPECT_EQ(rows(&Session::gConnSubTrade,
                 "SELECT 單據附註 IS NULL, 備註 IS NULL, 匯率 IS NULL, 計畫日期 IS NULL, 稅金種類 IS NULL, 合計 IS NULL FROM 委出單"),
            "1 1 1 1 1 1");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品名 IS NULL, 單位 IS NULL, 預交日 IS NULL, 規格, 數量 FROM 委出單明細"),
            "1 1 1  0");
}

TEST_F(DeliveryConversionTest, AConversionAsksAgainAfterAnEarlierOneAndNothingIsWrittenWithoutAVendor) {
  frmDEwk* w = openWithVendor();
  w->vendorPrompt = [](QWidget*) { return std::make_pair(QString(), QString()); };
  const size_t shown = prompter->shown.size();
  w->Command1->click();
  EXPECT_EQ(prompter->shown.size(), shown);  // no message at all
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "0");
  w = openWithVendor();
  w->Command1->click();
  prompter->queue(Answer::Cancel);
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, "本託工單已轉委外出貨單，編號：1130115001，\r確定重新再轉一次嗎？");
  EXPECT_EQ(prompter->last().title, "已轉委外出貨單");
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "1");
}

TEST_F(DeliveryConversionTest, AConversionMadeMeanwhileMakesNoSecondDelivery) {
  // Two presses (or two workstations) that both saw no delivery: the second writes nothing.
  ConvertWorkOrderToDelivery(QStringLiteral("W1"), QStringLiteral("F1"), QStringLiteral("加工廠"), {});
  EXPECT_THROW(ConvertWorkOrderToDelivery(QStringLiteral("W1"), QStringLiteral("F1"), QStringLiteral("加工廠"), {}),
               purchase::outsourcing::ConvertedMeanwhile);
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單明細"), "3");
  // The window asks again over what is stored now.
  frmDEwk* w = openWithVendor();
  w->vendorPrompt = [&](QWidget*) {
    if (++prompts == 1)
      ConvertWorkOrderToDelivery(QStringLiteral("W1"), QStringLiteral("F2"), QStringLiteral("他廠"), {QStringLiteral("1130115001")});
    return std::make_pair(QStringLiteral("F1"), QStringLiteral("加工廠"));
  };
  prompter->queue(Answer::Ok);
  prompter->queue(Answer::Cancel);
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, "本託工單已轉委外出貨單，編號：1130115001,1130115002，\r確定重新再轉一次嗎？");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 廠商編號 FROM 委出單 ORDER BY 編號"), "F1|F2");
}

TEST_F(DeliveryConversionTest, WithoutTheDeliveriesAddRightNothingIsConverted) {
  setRights(QStringLiteral("P00001"), 29, QStringLiteral("0111111"));
  frmDEwk* w = openWithVendor();
  w->Command1->click();
  EXPECT_EQ(prompts, 0);
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("新增")));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "0");
}

TEST_F(DeliveryConversionTest, AFailureAtEveryWriteLeavesTheStateBeforeAndTheRetryConvertsOnce) {
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單 SET 帶料 = 1"));
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnSubTrade, {"委出單", "委出單明細"}},
                                                      {&Session::gConnMaster, {"產品"}}};
  installWriteCounters(files);
  frmDEwk* w = openWithVendor();
  for (const auto& file : files) {
    const int n = failEachWriteInTurn(file.member, [&] {
      const std::string before = deliveries();
      if (!deliveriesOfWorkOrder(QStringLiteral("W1")).isEmpty()) prompter->queue(Answer::Ok);
      w->Command1->click();
      return deliveries() != before;
    }, [this] { return deliveries(); }, QStringLiteral("錯誤"));
    EXPECT_EQ(n, file.member == &Session::gConnMaster ? 3 : 5);
    failAt(file.member, 0);  // this file writes freely in the next round
  }
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "2");
  EXPECT_EQ(stock(QStringLiteral("A")), 80);
}

TEST_F(DeliveryConversionTest, TheVendorPromptHandsBackANumberAndAName) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('F12', '精密廠')"));
  frmDEwkEFc d;
  d.show();
  d.vendorNoBox->setFocus();
  QTest::keyClicks(d.vendorNoBox, QStringLiteral("F12"));
  EXPECT_EQ(d.vendorNameBox->text(), "加工廠");  // looked up as it stood before the last key: F1
  QTest::keyClick(d.vendorNoBox, Qt::Key_Return);
  EXPECT_EQ(d.vendorNameBox->text(), "精密廠");
  d.vendorNameBox->clear();
  d.Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "請輸入委外廠商資料！");
  EXPECT_EQ(prompter->last().title, "廠商資料");
  EXPECT_TRUE(d.isVisible());
  d.vendorNoBox->setText(QStringLiteral("X9"));  // no such supplier: taken as typed
  d.vendorNameBox->setText(QStringLiteral("臨時廠"));
  d.Cmd_Ok->click();
  EXPECT_EQ(d.sFacNu, "X9");
  EXPECT_EQ(d.sFacNa, "臨時廠");
  frmDEwkEFc closed;
  closed.setWindowTitle(QStringLiteral("請輸入採購廠商名稱"));
  closed.show();
  closed.vendorNoBox->setText(QStringLiteral("F1"));
  closed.vendorNameBox->setText(QStringLiteral("加工廠"));
  closed.close();
  EXPECT_TRUE(closed.sFacNu.isEmpty());
  EXPECT_TRUE(closed.sFacNa.isEmpty());
  EXPECT_EQ(frmDEwkEFc().windowTitle(), "請輸入委外廠商名稱");
}

}  // namespace
}  // namespace ganu::production::workorders::test
