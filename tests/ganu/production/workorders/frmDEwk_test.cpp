// The contract work-order window: its totals at the purchase rate, a work order keyed in by keyboard alone, what a
// save stores and shows again, the columns other documents write kept by an edit, renumbering, the lock of edit and
// delete, the quick find while editing, a failure at every write of save and delete, and the analysis.
#include "ganu/production/workorders/frmDEwk.h"

#include <QLabel>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/ShortageAnalysis.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/production/workorders/WorkOrderFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyedDocument.h"
#include "tests/support/RowTexts.h"

namespace ganu::production::workorders::test {
namespace {

using platform::Answer;
using records::RecordMode;
using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeCell;
using ganu::test::typeText;

void saveSetting(const char* key, const char* value) {
  platform::SaveSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(value));
}

TEST_F(WorkOrderTest, TotalsFollowTheTaxModeAtThePurchaseRate) {
  struct Case {
    int taxMode;
    double lineSum;
    const char* amountFormat;
    const char* rate;
    const char* discount;
    const char* subtotal;
    const char* tax;
    const char* total;
  };
  const Case cases[] = {
      {2, 1000, "0", "90", "100", "900", "45", "945"},
      {2, 1000, "0", "100", "0", "1000", "50", "1050"},
      {1, 1000, "0", "0", "0", "952", "48", "1000"},
      {2, 999, "0", "0", "0", "999", "50", "1049"},  // the tax is the difference of the two written amounts
      // Net 999.6 is taxed as 1000; the total is not reduced to a whole number before it is written.
      {2, 999.6, "0.00", "0", "0.00", "1000.00", "50.00", "1050.00"},
      {2, 1000.4, "0.00", "", "0.00", "1000.00", "50.00", "1050.00"},
      {0, 1000, "0", "100", "0", "1000", "0", "1000"},
  };
  frmDEwk* w = newWorkOrder({{QStringLiteral("A"), 1, 0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.taxMode << " " << c.lineSum << " " << c.amountFormat);
    session.gAmtFmt = QString::fromUtf8(c.amountFormat);
    putLines(w, {{QStringLiteral("A"), 1, c.lineSum}});
    w->Op[size_t(c.taxMode)]->click();
    box(w, QStringLiteral("折扣率"))->setText(QString::fromUtf8(c.rate));
    EXPECT_EQ(box(w, QStringLiteral("折扣款"))->text(), c.discount);
    EXPECT_EQ(box(w, QStringLiteral("合計"))->text(), c.subtotal);
    EXPECT_EQ(box(w, QStringLiteral("稅金"))->text(), c.tax);
    EXPECT_EQ(box(w, QStringLiteral("總計"))->text(), c.total);
    EXPECT_EQ(box(w, QStringLiteral("應款"))->text(), c.total);  // nothing paid yet
  }
}

// A new user keys a whole work order in without the mouse: every key goes to the control that has the focus. The
// code brings the product at its selling price and stops on the process type, typed through the input method,
// whose route price (500 for 4) becomes the unit price while the cursor stays to show it; Enter walks on through
// every column shown to 備註 (the delivered unit, off by default, and the stored row behind 備註 are no stops).
TEST_F(WorkOrderTest, AWholeWorkOrderIsKeyedInByKeyboardAlone) {
  saveSetting("EwkLisPr", "1");
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 產品加工流程 (編號, 加工流程, 數量, 價格, 項次) VALUES ('A', '電鍍', 4, 500, 1)"));
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 售價 = 9, 合計成本 = 7, 單位 = '個'"));
  frmDEwk* w = open();
  ganu::test::Keyboard keys(w->fa);
  ganu::test::keyTradeHeader(keys, w, QStringLiteral("C1"), QString(), QStringLiteral("李業務"));
  EXPECT_EQ(box(w, QStringLiteral("對帳單號"))->text(), "未入帳");
  EXPECT_EQ(box(w, QStringLiteral("廠商名稱"))->text(), "大同公司");
  EXPECT_EQ(box(w, QStringLiteral("折扣率"))->text(), "95");
  EXPECT_EQ(w->Lab_Imp->text(), "陳一 02-1234 台北市");
  ASSERT_TRUE(w->fa->ColHidden(kDeliveredUnit));
  ganu::test::keyLine(keys, QStringLiteral("A"),
                      {{kProcess, QStringLiteral("電鍍"), true}, {5, QStringLiteral("8")}, {6}, {kPrice}, {kAmount}, {9},
                       {kDue, LongToDateStr(20240301)}, {12}, {13}, {14, QStringLiteral("M1")}, {15, QStringLiteral("急件")}},
                      1);
  EXPECT_EQ(w->fa->TextMatrix(1, kName), "A名");
  EXPECT_EQ(w->fa->TextMatrix(1, kPrice), "125.00");
  EXPECT_EQ(w->fa->TextMatrix(1, kAmount), "1000.00");
  // 95 % of 1000, taxed on top at the purchase rate.
  EXPECT_EQ(box(w, QStringLiteral("折扣款"))->text(), "50");
  EXPECT_EQ(box(w, QStringLiteral("總計"))->text(), "998");
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 項次, 品號, 加工種類, 數量, 單價, 小計, 預交日, 製別, 明細備註 FROM 託工單明細"),
            "1 A 電鍍 8 125 1000 20240301 M1 急件");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 編號, 廠商編號, 業務員, 折扣款, 合計, 稅金, 總計, 應款, 對帳單號, Nu, 狀況 FROM 託工單"),
            "1130115001 C1 李業務 50 950 48 998 998 未入帳 10 0");
  EXPECT_EQ(w->windowTitle(), "託工單管理 - 流覽模式 ( 1130115001 ) [" + session.gUserName + "]");
}

TEST_F(WorkOrderTest, ASaveStoresTheLinesAsShownAndTheSecondUnitByItsSetting) {
  saveSetting("EwkANum", "0");
  frmDEwk* w = newWorkOrder({{QStringLiteral("A"), 2, 10}, {QString(), 5, 5}, {QStringLiteral("B"), 1, 7}});
  box(w, QStringLiteral("編號"))->setText(QStringLiteral("W-1"));
  w->fa->setTextMatrix(1, kDue, LongToDateStr(20240201));
  w->fa->setTextMatrix(3, kDue, QStringLiteral("2024/13/45"));  // no date: refused at the save
  w->fa->setTextMatrix(1, kDeliveredUnit, QStringLiteral("3"));
  w->fa->setTextMatrix(3, 0, QStringLiteral("4"));  // the line number is stored as shown
  w->RunToolbarKey(keys::Save);
  EXPECT_FALSE(browsing(w));
  EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT COUNT(*) FROM 託工單明細"), "0");
  w->fa->setTextMatrix(3, kDue, QString());  // none: stored as 0
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 項次, 品號, 預交日, 交單位 FROM 託工單明細 ORDER BY 項次"),
            "1 A 20240201 3|4 B 0 0");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 編號, Nu FROM 託工單"), "W-1 0");
  EXPECT_EQ(w->fa->TextMatrix(1, kDeliveredUnit), "3.00");
  EXPECT_EQ(w->fa->TextMatrix(2, kDeliveredUnit), "0.00");
  EXPECT_EQ(w->fa->TextMatrix(2, kDue), LongToDateStr(0));
  EXPECT_TRUE(w->fa->ColHidden(kDeliveredUnit));
  // As text, shown: the typed text comes back unchanged.
  saveSetting("EwkSmUi3", "1");
  saveSetting("EwkSmUi2", "1");
  w->settingsDialog = [](QWidget*) {};
  w->RunToolbarKey(keys::Settings);
  EXPECT_FALSE(w->fa->ColHidden(kDeliveredUnit));
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(1, kDeliveredUnit, QStringLiteral("3箱"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 交單位 FROM 託工單明細 WHERE 項次 = 1"), "3箱");
  EXPECT_EQ(w->fa->TextMatrix(1, kDeliveredUnit), "3箱");
}

TEST_F(WorkOrderTest, AnEditKeepsWhatOtherDocumentsWroteIntoItsLinesMeanwhile) {
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}});
  frmDEwk* w = open();
  EXPECT_EQ(w->fa->TextMatrix(1, kSpec), " 10mm ");
  w->RunToolbarKey(keys::Edit);
  // A receipt, a delivery note and the schedule write into the lines while this edit is open.
  session.gConnAddDoc->execute(QStringLiteral(
      "UPDATE 託工單明細 SET 已交量 = 4, 單號1 = '委入分R9', 單號2 = '分出貨S1', 製別 = 'M2', 預交日 = 20240301 WHERE 項次 = 1"));
  w->fa->setTextMatrix(1, kQuantity, QStringLiteral("12"));
  w->fa->setTextMatrix(2, kDelivered, QStringLiteral("20"));  // typed over: the user's figure
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 項次, 數量, 已交量, 單號1, 單號2, 製別, 預交日 FROM 託工單明細 ORDER BY 項次"),
            "1 12 4 委入分R9 分出貨S1 M2 20240301|2 20 20    20240125");
  EXPECT_TRUE(lockHolders(kWorkOrderFunction, QStringLiteral("W1")).isEmpty());
}

TEST_F(WorkOrderTest, ARenumberedWorkOrderTakesItsLinesAndReleasesItsLock) {
  saveSetting("EwkANum", "0");
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}});
  frmDEwk* w = open();
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(lockHolders(kWorkOrderFunction, QStringLiteral("W1")).size(), 1);
  box(w, QStringLiteral("編號"))->setText(QStringLiteral("W2"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 編號 FROM 託工單"), "W2");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 編號, 品號 FROM 託工單明細"), "W2 A");
  EXPECT_TRUE(lockHolders(kWorkOrderFunction, QStringLiteral("W1")).isEmpty());
}

TEST_F(WorkOrderTest, AQuickFindWhileEditingLeavesTheEditAndItsLockWhereTheyAre) {
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}});
  storeWorkOrder(QStringLiteral("W2"), {{QStringLiteral("B"), 5}});
  frmDEwk* w = open();
  w->RunToolbarKey(keys::Edit);
  w->TxtFind->setText(QStringLiteral("W1"));
  pressKey(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "W2");
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  w->RunToolbarKey(keys::Cancel);
  EXPECT_TRUE(lockHolders(kWorkOrderFunction, QStringLiteral("W2")).isEmpty());
  EXPECT_TRUE(lockHolders(kWorkOrderFunction, QStringLiteral("W1")).isEmpty());
  // Browsing, it moves; an unknown number is reported in the box.
  pressKey(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "W1");
  w->TxtFind->setText(QStringLiteral("W9"));
  pressKey(w->TxtFind, Qt::Key_Return);
  EXPECT_EQ(w->TxtFind->text(), "查無W9");
}

TEST_F(WorkOrderTest, DeleteTakesTheLinesAndIsRefusedWhileAnotherComputerEdits) {
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}});
  storeWorkOrder(QStringLiteral("W2"), {{QStringLiteral("B"), 5}});
  frmDEwk* w = open();
  secondComputer().run([] { ganu::session().gConnOther->execute(QStringLiteral(
      "INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (28, 'PC-TWO', 'W2')")); });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "編號：W2 正被 PC-TWO 使用中，請稍後！");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT COUNT(*) FROM 託工單明細"), "2");
  session.gConnOther->execute(QStringLiteral("DELETE FROM LgFun"));
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 編號, 品號 FROM 託工單明細"), "W1 A");
  EXPECT_EQ(box(w, QStringLiteral("編號"))->text(), "W1");
  EXPECT_TRUE(lockHolders(kWorkOrderFunction, QStringLiteral("W2")).isEmpty());
}

TEST_F(WorkOrderTest, AFailureAtEveryWriteOfASaveOrADeleteLeavesTheStateBeforeAndTheRetryStoresOnce) {
  installWriteCounters({{&Session::gConnAddDoc, {"託工單", "託工單明細"}}});
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 1}});
  const auto state = [this] {
    return rows(&Session::gConnAddDoc, "SELECT 編號, 總計 FROM 託工單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnAddDoc, "SELECT 編號, 項次, 品號 FROM 託工單明細 ORDER BY 編號, 項次");
  };
  frmDEwk* w = newWorkOrder({{QStringLiteral("A"), 1, 10}, {QStringLiteral("B"), 2, 10}});
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnAddDoc, [w] {
    w->RunToolbarKey(keys::Save);
    return browsing(w);
  }, state), 4);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT COUNT(*) FROM 託工單明細 WHERE 編號 = '1130115001'"), "2");
  const std::string before = state();
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnAddDoc, [&] {
    prompter->queue(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    return state() != before;
  }, state), 4);
  EXPECT_EQ(state(), "W1 11\nW1 1 A");
}

TEST_F(WorkOrderTest, AnEmptyTableOpensWithoutDataAndNewTakesTheOutsourcedDefault) {
  saveSetting("DefEwkToEi", "1");
  frmDEwk* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(w->windowTitle(), "託工單管理 - 無資料 [" + session.gUserName + "]");
  EXPECT_EQ(w->fa->Rows(), 2);
  EXPECT_EQ(w->fa->Cols(), 16);
  EXPECT_EQ(w->fa->ColComboList(kProcess), "|電鍍|烤漆| |");  // offered, and typed as well
  EXPECT_EQ(w->MBox_Imp[2]->text(), LongToDateStr(20240115));
  w->Chk[1]->setChecked(true);
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_TRUE(w->Chk[0]->isChecked());
  EXPECT_TRUE(w->Chk[1]->isChecked());  // 帶料 keeps its tick
  EXPECT_TRUE(w->Op[2]->isChecked());
  EXPECT_EQ(box(w, QStringLiteral("匯率"))->text(), "1");
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command4->isEnabled());  // the schedule's window is not part of the program here
  w->RunToolbarKey(keys::Cancel);
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Chk[0]->isEnabled());
}

// Records the lines the shortage analysis is given.
class RecordingShortage : public ShortageDialog {
 public:
  void setKind(const QString&) override {}
  void setStockModeText(const QString&) override {}
  int showModal(int, int rows) override {
    shownRows = rows;
    return 2;
  }
  int shownRows = -1;
};

TEST_F(WorkOrderTest, TheAnalysisJudgesTheLinesAgainstStoredStockNotTheSpecification) {
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 150}, {QStringLiteral("B"), 5}});
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 規格 = '500'"));  // a number in 規格 is no stock
  auto dialog = std::make_shared<RecordingShortage>();
  ShortageDialogScope scope(dialog);
  frmDEwk* w = open();
  w->Command3->click();
  EXPECT_EQ(dialog->shownRows, 2);
  EXPECT_EQ(ganu::test::rowTexts(openConnection(&Session::gConnTemp),
                                 QStringLiteral("SELECT A1, A3 FROM 產品分析 ORDER BY A1"), {}, QLatin1Char(' ')),
            QStringList({"A 100", "B 100"}));
}

}  // namespace
}  // namespace ganu::production::workorders::test

#include "tests/support/PrintToPdf.h"

namespace ganu::production::workorders::test {
namespace {

TEST_F(WorkOrderTest, ThePrintKeyPrintsTheWorkOrderLinesForTheCustomer) {
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}});
  frmDEwk* w = open();
  const QString text = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/workorder")), 1,
                                              [w] { w->RunToolbarKey(keys::Print); },
                                              [](const records::PrintRequest& r) {
                                                EXPECT_EQ(r.kind, "交易單");
                                                EXPECT_EQ(r.documentKind, "託工單");
                                              });
  for (const char* expected : {"W1", "大同公司", "A名", "B名", "200.00"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(session.gPrtEntGrid);
}

}  // namespace
}  // namespace ganu::production::workorders::test
