// The goods receipt's save and delete: stock, components and voucher in one run with the receipt (a failure at
// any write leaves every file as it was, and a retry stores once under one number), the edit's give-back, the
// delete under the edit lock, and the cost write-back under the product function's edit right.
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/receipts/ReceiptFixture.h"

namespace ganu::purchase::receipts::testing {
namespace {

using platform::Answer;

// A receipt of S1 with A 2 x 100 and B 1 x 50, stock mode 2 (the lines and their components: A brings 2 C each,
// B 1 C and 3 D), tax added at 5%: 250 + 13 = 263.
const std::vector<Line> kTwoLines = {{"A", 2, 100, {}}, {"B", 1, 50, {}}};
const char* const kSavedStock = "A=1002\nB=1001\nC=1005\nD=1003";
const char* const kVoucher =
    "進貨單:1130115001 進貨 借 250|進貨單:1130115001 進項稅額 借 13|進貨單:1130115001 應付帳款 貸 263";

TEST_F(ReceiptTest, ANewReceiptStoresItsLinesStockComponentsAndVoucherTogether) {
  frmDIMP* w = newReceipt(kTwoLines);
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "250");
  EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), "13");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "263");
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 廠商編號, 狀況, 拋轉傳票, Ts, Nu, 對帳單號, 製單員 FROM 進貨單"),
            "1130115001 S1 1 1 2 10 未入帳 王小明");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 項次, 品號, 數量, 單價, 小計 FROM 進貨單明細 ORDER BY 項次"),
            "1 A 2 100 200|2 B 1 50 50");
  EXPECT_EQ(stock(), kSavedStock);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 品號, 數量 FROM 進貨單明細組件 ORDER BY 項次"), "C 4|C 1|D 3");
  EXPECT_EQ(vouchers(), kVoucher);
}

TEST_F(ReceiptTest, WithoutTaxTheVoucherHasOneDebitLineAndVouchersOffPostNone) {
  frmDIMP* w = newReceipt({{"A", 1, 40, {}}});
  w->Op[0]->click();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(vouchers(), "進貨單:1130115001 進貨 借 40|進貨單:1130115001 應付帳款 貸 40");

  session.gAutoCm = 2;
  frmDIMP* off = newReceipt({{"A", 1, 40, {}}});
  off->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(off));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 拋轉傳票 FROM 進貨單 ORDER BY 編號"), "1130115001 1|1130115002 0");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "1");
}

// Stock and voucher after each way of ending an edit or removing the receipt: the edit gives the stored receipt
// back at its start only in memory, so whatever ends the edit leaves stock counting the receipt exactly once.
TEST_F(ReceiptTest, StockAndVoucherFollowSaveEditCancelCloseAndDelete) {
  struct Case {
    const char* name;
    std::function<void(frmDIMP*)> act;
    const char* stock;
    const char* voucherTotal;  // the voucher's credit, "" when none
  };
  const auto editA = [](frmDIMP* w) {
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    w->fa->setTextMatrix(1, frmDIMP::kQuantity, QStringLiteral("5"));
    w->fa->setTextMatrix(1, frmDIMP::kAmount, QStringLiteral("500"));
    w->RecalcTotals();
  };
  const Case cases[] = {
      {"saved", [](frmDIMP*) {}, kSavedStock, "263"},
      {"edited and saved",
       [&](frmDIMP* w) {
         editA(w);
         w->RunToolbarKey(keys::Save);
       },
       "A=1005\nB=1001\nC=1011\nD=1003", "578"},
      {"edited and cancelled",
       [&](frmDIMP* w) {
         editA(w);
         w->RunToolbarKey(keys::Cancel);
       },
       kSavedStock, "263"},
      {"edited and closed",
       [&](frmDIMP* w) {
         editA(w);
         prompter->queue(Answer::Ok);
         w->close();
       },
       kSavedStock, "263"},
      {"stock box cleared in an edit",
       [&](frmDIMP* w) {
         w->RunToolbarKey(keys::Edit);
         w->Chk[0]->setChecked(false);
         w->RunToolbarKey(keys::Save);
       },
       "A=1000\nB=1000\nC=1000\nD=1000", "263"},
      {"deleted",
       [&](frmDIMP* w) {
         prompter->queue(Answer::Yes);
         w->RunToolbarKey(keys::Delete);
       },
       "A=1000\nB=1000\nC=1000\nD=1000", ""},
  };
  backup(receiptFiles());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeWindows();
    restore(receiptFiles());
    frmDIMP* w = newReceipt(kTwoLines);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w));
    c.act(w);
    EXPECT_EQ(stock(), c.stock);
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 貸方合計 FROM 傳票"), c.voucherTotal);
    EXPECT_TRUE(lockHolders(36, QStringLiteral("1130115001")).isEmpty());
  }
}

TEST_F(ReceiptTest, FailureAtEveryWriteOfASaveLeavesEverythingAsBeforeAndTheRetryStoresOnce) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpACPr"), QStringLiteral("1"));
  const std::vector<Line> lines = {{"A", 60, 10, q1Link(1, 60)}, {"B", 50, 20, q1Link(2, 50)}, {"D", 1, 7, {}}};
  installWriteCounters(receiptFiles());
  backup(receiptFiles());
  const std::string before = everything();
  for (const ganu::test::WrittenFile& file : receiptFiles()) {
    SCOPED_TRACE(openConnection(file.member).path().toStdString());
    closeWindows();
    restore(receiptFiles());
    frmDIMP* w = newReceipt(lines);
    int n = 1;
    for (;; ++n) {
      for (const ganu::test::WrittenFile& f : receiptFiles()) failAt(f.member, f.member == file.member ? n : 0);
      prompter->clear();
      w->RunToolbarKey(keys::Save);
      if (saved(w)) break;
      ASSERT_EQ(everything(), before) << "write " << n;
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().title, "系統錯誤");
      EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");  // the retry keeps the number: no second receipt
      ASSERT_LT(n, 100);
    }
    EXPECT_GT(n, 1) << "the save never wrote this file";
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號 FROM 進貨單"), "1130115001");
    EXPECT_EQ(stock(), "A=1060\nB=1050\nC=1170\nD=1151");
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "1");
    EXPECT_EQ(requisitionLines(), "Q1 1 60 分進貨1130115001|Q1 2 50 進貨1130115001|Q1 3 4 分進貨X0|Q2 1 0 ");
    EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 合計成本 FROM 產品 WHERE 編號 IN ('A', 'B', 'D') ORDER BY 編號"),
              "10|20|7");
    EXPECT_EQ(prompter->last().text, "從請採單出貨 2 筆資料。");
  }
}

TEST_F(ReceiptTest, FailureAtEveryWriteOfADeleteLeavesEverythingAndTheDeleteTakesItsRowsAndMarks) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpDelEp"), QStringLiteral("1"));
  installWriteCounters(receiptFiles());
  frmDIMP* w = newReceipt({{"A", 60, 10, q1Link(1, 60)}, {"B", 1, 10, {}}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  backup(receiptFiles());
  const std::string before = everything();
  for (const ganu::test::WrittenFile& file : receiptFiles()) {
    SCOPED_TRACE(openConnection(file.member).path().toStdString());
    closeWindows();
    restore(receiptFiles());
    w = open();
    int n = 1;
    for (;; ++n) {
      for (const ganu::test::WrittenFile& f : receiptFiles()) failAt(f.member, f.member == file.member ? n : 0);
      prompter->clear();
      prompter->queue(Answer::Yes);
      w->RunToolbarKey(keys::Delete);
      EXPECT_TRUE(lockHolders(36, QStringLiteral("1130115001")).isEmpty());
      if (rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單") == "0") break;
      ASSERT_EQ(everything(), before) << "write " << n;
      EXPECT_EQ(prompter->last().title, "系統錯誤");
      ASSERT_LT(n, 100);
    }
    EXPECT_GT(n, 1) << "the delete never wrote this file";
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單明細"), "0");
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單明細組件"), "0");
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");
    EXPECT_EQ(requisitionLines(), "Q1 1 0 |Q1 2 0 |Q1 3 4 分進貨X0|Q2 1 0 ");
    EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1000");
  }
}

// A delete takes the edit lock as an edit does: while another computer edits the receipt (its stock given back in
// that computer's memory), the delete is refused, so the receipt's stock is never taken back twice.
TEST_F(ReceiptTest, ADeleteWhileAnotherComputerEditsIsRefusedAndTakesNoStockBack) {
  frmDIMP* w = newReceipt(kTwoLines);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  ganu::test::Workstation& other = secondComputer();
  other.run([&] {
    frmDIMP editor;
    editor.show();
    editor.RunToolbarKey(keys::Edit);
    ASSERT_EQ(editor.mode(), records::RecordMode::Editing);
    other.session.services.prompter = nullptr;  // keeps the edit (and its lock) when the window goes
  });
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().title, "重複使用");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單"), "1");
  EXPECT_EQ(stock(), kSavedStock);
}

TEST_F(ReceiptTest, TheCostWriteBackNeedsTheProductEditRight) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpACPr"), QStringLiteral("1"));
  setRights(QStringLiteral("P00001"), 17, QStringLiteral("1101111"));  // no edit right on 產品
  frmDIMP* w = newReceipt({{"A", 1, 77, {}}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 合計成本 FROM 產品 WHERE 編號 = 'A'"), "0");
  EXPECT_EQ(prompter->shown.front().title, "權限不足");

  setRights(QStringLiteral("P00001"), 17, QStringLiteral("1111111"));
  frmDIMP* granted = newReceipt({{"A", 1, 77, {}}});
  granted->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(granted));
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 合計成本 FROM 產品 WHERE 編號 = 'A'"), "77");
}

TEST_F(ReceiptTest, UnitsAreConvertedIntoStockOnlyWithTheConversionSetting) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品單位 (編號, 單位一, 數量一) VALUES ('D', '箱', 12)"));
  std::vector<frmDIMP*> opened;
  for (const char* setting : {"0", "1"}) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpUnitCs"), QString::fromUtf8(setting));
    frmDIMP* w = newReceipt({{"D", 2, 10, {}}}, 0);
    opened.push_back(w);
    w->fa->setTextMatrix(1, frmDIMP::kUnit, QStringLiteral("箱"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w));
    EXPECT_EQ(session.gImpUnitCs, text::readNumber(QString::fromUtf8(setting)));
  }
  EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1026");  // 2 plain, then 2 boxes of 12
  for (frmDIMP* w : opened) w->close();
  EXPECT_EQ(session.gImpUnitCs, 0);
}

// Another receipt window closing while this one stays open leaves this window's unit conversion on: its save, the
// give-back of its edit and its delete still count boxes in base units.
TEST_F(ReceiptTest, AnotherReceiptWindowClosingKeepsTheUnitConversionOfThisOne) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品單位 (編號, 單位一, 數量一) VALUES ('D', '箱', 12)"));
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpUnitCs"), QStringLiteral("1"));
  const auto closeAnother = [this] { open()->close(); };
  frmDIMP* w = newReceipt({{"D", 2, 10, {}}}, 0);
  w->fa->setTextMatrix(1, frmDIMP::kUnit, QStringLiteral("箱"));
  closeAnother();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1024");

  closeAnother();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  closeAnother();
  w->fa->setTextMatrix(1, frmDIMP::kQuantity, QStringLiteral("3"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1036");

  closeAnother();
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1000");
}

}  // namespace
}  // namespace ganu::purchase::receipts::testing
