// The purchase-return window: its totals at the purchase tax rate, a return keyed in by keyboard alone, the stock
// that its save, edit, cancel and delete move, its voucher, its lines under a changed or deleted number, the
// failures of its commands and a failure at every write of a save and a delete.
#include "ganu/purchase/returns/frmDIRtn.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/returns/ReturnFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyedDocument.h"

namespace ganu::purchase::returns::returntest {
namespace {

using platform::Answer;
using records::RecordMode;
using test::focused;
using test::pressKey;
using test::typeCell;
using test::typeText;

TEST_F(ReturnTest, TotalsFollowTheTaxModeTheDiscountAndTheAmountFormatAtThePurchaseRate) {
  struct Case {
    int taxMode;
    const char* format;
    double lineSum;
    const char* rate;
    const char* allowance;
    const char* discount;
    const char* subtotal;
    const char* tax;
    const char* total;
  };
  const Case cases[] = {
      {0, "0", 1000, "", "0", "0", "1000", "0", "1000"},        // exempt; an empty rate counts as 100
      {1, "0", 1000, "100", "0", "0", "952", "48", "1000"},     // included
      {2, "0", 1000, "0", "0", "0", "1000", "50", "1050"},      // added; rate 0 counts as 100
      {2, "0", 1000, "90", "40", "100", "860", "43", "903"},    // discount and allowance before the tax
      {1, "0.0", 1000.5, "100", "0", "0.0", "953.0", "48.0", "1001.0"},  // the net rounds to a whole number
      {0, "0", 1000, "-1", "0", "1010", "-10", "0", "-10"},     // no bounds on the rate
  };
  frmDIRtn* w = newReturn({{QStringLiteral("A")}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.taxMode << " " << c.format << " " << c.rate);
    session.gAmtFmt = QString::fromUtf8(c.format);
    putLines(w, {{QStringLiteral("A"), 1, c.lineSum}});
    w->Op[size_t(c.taxMode)]->click();
    ganu::test::box(*w, "折扣率")->setText(QString::fromUtf8(c.rate));
    ganu::test::box(*w, "折讓額")->setText(QString::fromUtf8(c.allowance));
    EXPECT_EQ(ganu::test::box(*w, "折扣款")->text(), c.discount);
    EXPECT_EQ(ganu::test::box(*w, "合計")->text(), c.subtotal);
    EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), c.tax);
    EXPECT_EQ(ganu::test::box(*w, "總計")->text(), c.total);
    EXPECT_EQ(ganu::test::box(*w, "應款")->text(), c.total);  // nothing paid: all payable
  }
  // Paid and payable follow each other: 300 paid of 1050 leaves 750.
  session.gAmtFmt = QStringLiteral("0");
  putLines(w, {{QStringLiteral("A"), 1, 1000}});
  w->Op[2]->click();
  ganu::test::box(*w, "折扣率")->setText(QStringLiteral("100"));
  ganu::test::box(*w, "折讓額")->setText(QStringLiteral("0"));
  ganu::test::box(*w, "現款")->setText(QStringLiteral("300"));
  EXPECT_EQ(ganu::test::box(*w, "應款")->text(), "750");
  ganu::test::box(*w, "應款")->setText(QStringLiteral("1000"));
  EXPECT_EQ(ganu::test::box(*w, "現款")->text(), "50");
  // The supplier is paid: the pair is captioned 現付 / 應付.
  QStringList labels;
  for (QLabel* l : w->Frame3->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("現    付："))) << labels.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("應    付：")));
  EXPECT_FALSE(labels.contains(QStringLiteral("現    收：")));
}

// A new user keys a whole return in without the mouse: every key goes to the control that has the focus. Each line
// walks from its quantity through every column to 備註 and on to the next line.
TEST_F(ReturnTest, AWholeReturnIsKeyedInByKeyboardAloneAndTakesItsQuantitiesOutOfStock) {
  frmDIRtn* w = open();
  ganu::test::Keyboard keys(w->fa);
  ganu::test::keyTradeHeader(keys, w, QStringLiteral("F1"), QString(), QStringLiteral("李業務"));
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  EXPECT_EQ(ganu::test::box(*w, "製單員")->text(), session.gUserName);
  EXPECT_EQ(ganu::test::box(*w, "對帳單號")->text(), "未入帳");
  EXPECT_TRUE(w->Chk[0]->isChecked());  // 入庫 by default
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "乙零件有限公司");
  EXPECT_EQ(w->Lab_Imp->text(), "林二 03-5678 新竹市");
  // Two lines through the lookup: the code, Enter (the cost 40 as price), the quantity, Enter ...
  const char* codes[] = {"A", "B"};
  for (int i = 0; i < 2; ++i) {
    const int row = i + 1;
    ganu::test::keyLine(keys, QString::fromUtf8(codes[i]),
                        {{4, QString::number(row * 5)}, {5}, {6}, {7}, {8}, {9}, {10, QStringLiteral("退回")}}, row);
    EXPECT_EQ(w->fa->TextMatrix(row, frmDIRtn::kName), QString::fromUtf8(codes[i]) + "名");
    EXPECT_EQ(w->fa->TextMatrix(row, frmDIRtn::kPrice), "40");
    EXPECT_EQ(w->fa->TextMatrix(row, frmDIRtn::kAmount), QString::number(row * 200));
    EXPECT_EQ(w->fa->TextMatrix(row, frmDIRtn::kNewStock), QString::number(100 - row * 5));
  }
  // 200 + 400 = 600, taxed on top at the purchase rate of 5 %.
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "600");
  EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), "30");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "630");
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 項次, 品號, 數量, 單位, 單價, 小計, 明細備註 FROM 進退單明細 ORDER BY 項次"),
            "1 A 5 個 40 200 退回|2 B 10 個 40 400 退回");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 廠商編號, 業務員, 總計, 狀況, 對帳單號, Nu FROM 進退單"),
            "1130115001 F1 李業務 630 1 未入帳 10");
  EXPECT_EQ(allStock().toStdString(), "A=95\nB=90\nC=100");
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
}

TEST_F(ReturnTest, StockFollowsTheSaveEditCancelAndDeleteOfAReturn) {
  // Each step on the return "R1" of 10 A and 4 B (stock 100 each) and the stock it leaves.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("IRtnANum"), QStringLiteral("0"));
  frmDIRtn* w = newReturn({{QStringLiteral("A"), 10}, {QStringLiteral("B"), 4}, {QStringLiteral("SalesTax"), 1, 25}});
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R1"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(allStock().toStdString(), "A=90\nB=96\nC=100");  // the sales-tax line moves nothing
  // An edit started and cancelled writes nothing; the stock stays as the save left it.
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(allStock().toStdString(), "A=90\nB=96\nC=100");
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(allStock().toStdString(), "A=90\nB=96\nC=100");
  // An edit that changes a quantity posts only the difference.
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(1, frmDIRtn::kQuantity, QStringLiteral("3"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(allStock().toStdString(), "A=97\nB=96\nC=100");
  // An edit that unticks 入庫: the return no longer counts in stock.
  w->RunToolbarKey(keys::Edit);
  w->Chk[0]->setChecked(false);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(allStock().toStdString(), "A=100\nB=100\nC=100");
  // Ticked again, then deleted: the stock is as before the return.
  w->RunToolbarKey(keys::Edit);
  w->Chk[0]->setChecked(true);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(allStock().toStdString(), "A=97\nB=96\nC=100");
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除進退單嗎?");
  EXPECT_EQ(allStock().toStdString(), "A=100\nB=100\nC=100");
  // The lines go with the header.
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進退單明細"), "0");
  EXPECT_EQ(w->statusText(2), "無資料");
}

// A return takes stock out by its own 入庫 box, whatever the receipt its line names did: the receipt's stock box
// changed between the return's save and its edit and delete, either way round, changes nothing. At every step
// the product's stock is its opening figure less what the stored returns with 入庫 ticked move; cancelling an
// edit writes nothing.
TEST_F(ReturnTest, AReturnMovesAndTakesBackByItsOwnBoxWhateverTheReceiptItNamesDid) {
  const auto stockOfB = [this] { return rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品 WHERE 編號 = 'B'"); };
  const auto storedMovements = [this] {
    return rows(&Session::gConnTrade,
                "SELECT 100 - IFNULL(SUM(d.數量), 0) FROM 進退單明細 d JOIN 進退單 h ON h.編號 = d.編號 "
                "WHERE h.狀況 <> 0 AND d.品號 = 'B'");
  };
  for (const bool receiptMoved : {true, false}) {
    SCOPED_TRACE(receiptMoved ? "receipt unticked after the save" : "receipt ticked after the save");
    closeWindows();
    for (const char* table : {"進貨單", "進退單", "進退單明細"})
      session.gConnTrade->execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 100"));
    session.gConnTrade->execute(
        QStringLiteral("INSERT INTO 進貨單 (編號, 廠商編號, 日期, 狀況) VALUES ('R1', 'F1', 20240110, ?)"),
        {receiptMoved ? 1 : 0});
    frmDIRtn* w = newReturn({{QStringLiteral("B"), 2}});
    w->fa->setTextMatrix(1, frmDIRtn::kReceiptNo, QStringLiteral("R1"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    EXPECT_EQ(stockOfB(), "98");
    EXPECT_EQ(stockOfB(), storedMovements());

    session.gConnTrade->execute(QStringLiteral("UPDATE 進貨單 SET 狀況 = ?"), {receiptMoved ? 0 : 1});
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    w->fa->setTextMatrix(1, frmDIRtn::kQuantity, QStringLiteral("3"));
    w->RunToolbarKey(keys::Cancel);
    EXPECT_EQ(stockOfB(), "98");
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 數量 FROM 進退單明細"), "2");

    w->RunToolbarKey(keys::Edit);
    w->fa->setTextMatrix(1, frmDIRtn::kQuantity, QStringLiteral("3"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    EXPECT_EQ(stockOfB(), "97");
    EXPECT_EQ(stockOfB(), storedMovements());

    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(stockOfB(), "100");
    EXPECT_EQ(stockOfB(), storedMovements());
  }
}

TEST_F(ReturnTest, TheUnitOptionCountsBoxesInBaseUnitsAndASpecificationLineMovesItsVariant) {
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品單位 (編號, 單位一, 數量一) VALUES ('A', '箱', 12)"));
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存) VALUES ('B', '紅', 50)"));
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpUnitCs"), QStringLiteral("1"));
  // A return moves its lines one by one: a marked name moves its variant whether specification stock is on or not.
  for (int specStock : {1, 0}) {
    SCOPED_TRACE(specStock);
    session.gTradStSpe = specStock;
    frmDIRtn* w = newReturn({{QStringLiteral("A"), 2, 10, QStringLiteral("箱")},
                             {QStringLiteral("B"), 2, 10, QStringLiteral("個"), QStringLiteral("B名《紅")},
                             {QStringLiteral("C"), 2, 10, QStringLiteral("打")}});  // a unit without a factor
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(allStock().toStdString(), "A=76\nB=100\nC=98");
    EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品規格 WHERE 編號 = 'B'"), "48");
    // The give-back of an edit and of the delete counts the same way.
    w->RunToolbarKey(keys::Edit);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(allStock().toStdString(), "A=76\nB=100\nC=98");
    EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品規格 WHERE 編號 = 'B'"), "48");
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(allStock().toStdString(), "A=100\nB=100\nC=100");
    EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品規格 WHERE 編號 = 'B'"), "50");
    closeWindows();
  }
}

TEST_F(ReturnTest, TheVoucherDebitsPayablesAndGoesWithTheDeletedReturn) {
  frmDIRtn* w = newReturn({{QStringLiteral("A"), 10, 100}});
  w->Chk[2]->setChecked(true);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 傳票來源, 借方合計 FROM 傳票"), "進退單:1130115001 1050");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT 項次, 借貸欄, 科目名稱, 金額, 摘要欄 FROM 傳票明細 ORDER BY 項次"),
            "1 借 應付帳款 1050 乙零件有限公司|2 貸 進貨退出 1000 |3 貸 進項稅額 50 ");
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");

  // Tax exempt: one credit line. Asked first and declined: saved without a voucher, the box unticked.
  session.gAutoCm = 1;
  w = newReturn({{QStringLiteral("A"), 10, 100}});
  w->Op[0]->click();
  w->Chk[2]->setChecked(true);
  prompter->answers.push_back(Answer::No);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");
  EXPECT_FALSE(w->Chk[2]->isChecked());
  // Vouchers switched off: none, whatever the box says.
  session.gAutoCm = 2;
  w->RunToolbarKey(keys::Edit);
  w->Chk[2]->setChecked(true);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 拋轉傳票 FROM 進退單"), "0");
}

TEST_F(ReturnTest, ALineWithoutACodeIsNotStoredAndAnApostropheStopsTheSave) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("IRtnANum"), QStringLiteral("0"));
  frmDIRtn* w = newReturn({{QStringLiteral("A"), 1}, {QString(), 5}, {QStringLiteral("B"), 2}});
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R1"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 項次, 品號 FROM 進退單明細 ORDER BY 項次"), "1 A|3 B");

  w = newReturn({{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C'1")}});
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R2"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(prompter->last().title, "字元錯誤");
  EXPECT_EQ(w->fa->Row(), 3);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進退單"), "1");
  // A typed number another return has: refused, still adding.
  ganu::test::box(*w, "編號")->setText(QStringLiteral("r1"));
  w->fa->setTextMatrix(3, frmDIRtn::kCode, QStringLiteral("C"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(allStock().toStdString(), "A=99\nB=98\nC=100");
}

// A return numbered by hand may hold the next automatic number: the number box is locked while adding, so the
// window proposes, and draws again at the save, the next number nobody holds.
TEST_F(ReturnTest, AnAutomaticNumberPassesOverNumbersTypedByHand) {
  storeReturn(QStringLiteral("1130115001"), {{QStringLiteral("A"), 1}});
  storeReturn(QStringLiteral("1130115003"), {{QStringLiteral("A"), 1}});
  frmDIRtn* w = newReturn({{QStringLiteral("A"), 1}});
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), QStringLiteral("1130115002"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  w = newReturn({{QStringLiteral("A"), 1}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, Nu FROM 進退單 ORDER BY 編號"),
            "1130115001 0|1130115002 10|1130115003 0|1130115004 10");
}

// A hand-typed number corrected in an edit to one another return holds is refused with the typed number's words,
// nothing written.
TEST_F(ReturnTest, ANumberCorrectedInAnEditToATakenOneIsRefused) {
  storeReturn(QStringLiteral("1130115001"), {{QStringLiteral("A"), 1}});
  storeReturn(QStringLiteral("1130115004"), {{QStringLiteral("A"), 1}});
  frmDIRtn* w = open();
  ASSERT_TRUE(w->goToRecord(QStringLiteral("1130115001")));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  ganu::test::box(*w, "編號")->setText(QStringLiteral("1130115004"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(prompter->last().title, "編號重複");
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進退單明細 WHERE 編號 = '1130115001'"), "1");
}

TEST_F(ReturnTest, TheLinesMoveWithARenumberedReturnAndAnEditOfARemovedReturnMovesNoStock) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("IRtnANum"), QStringLiteral("0"));
  storeReturn(QStringLiteral("R1"), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
  storeReturn(QStringLiteral("R2"), {{QStringLiteral("C"), 3}});
  // Lines left behind by an earlier return of the number are replaced, not added to.
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 進退單明細 (編號, 品號, 數量, 項次) VALUES ('R9', 'C', 7, 1)"));
  frmDIRtn* w = open();
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());  // a typed number may change in an edit
  ganu::test::box(*w, "編號")->setText(QStringLiteral("R9"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 項次, 品號 FROM 進退單明細 ORDER BY 編號, 項次"),
            "R2 1 C|R9 1 A|R9 2 B");
  // The stored stock figures were never posted by these rows; the edit gave back and took again the same lines.
  EXPECT_EQ(allStock().toStdString(), "A=100\nB=100\nC=100");

  // Another workstation removes R9 while it is edited here: the save asks to reload, and nothing is posted.
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->fa->setTextMatrix(1, frmDIRtn::kQuantity, QStringLiteral("50"));
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 進退單 WHERE 編號 = 'R9'"));
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "本資料已被其他使用者刪除,請問使否自動更新資料？");
  EXPECT_TRUE(browsing(w));
  EXPECT_EQ(allStock().toStdString(), "A=100\nB=100\nC=100");
  EXPECT_TRUE(lockHolders(37, QStringLiteral("R9")).isEmpty());
}

// A stored return shows each line's stock after the return in the new-stock column, and its rows at the height the
// settings give, as the lines a user keys in.
TEST_F(ReturnTest, AStoredReturnShowsTheStockAfterEachLineAtTheSettingsRowHeight) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("IRtnLHW"), QStringLiteral("450"));
  storeReturn(QStringLiteral("R1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 4}});
  frmDIRtn* w = open();
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "R1");
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIRtn::kNewStock), "90");
  EXPECT_EQ(w->fa->TextMatrix(2, frmDIRtn::kNewStock), "96");
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(w->fa->RowHeight(row), 450) << row;
}

// A statement run on another workstation, in a process of its own, stamps the return while it is edited here: the
// save is refused with the statement text, and nothing of it is written.
TEST_F(ReturnTest, AStatementStampSetDuringAnEditRefusesTheSave) {
  storeReturn(QStringLiteral("R1"), {{QStringLiteral("A"), 5}});
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 95 WHERE 編號 = 'A'"));
  std::unique_ptr<test::ChildStep> statementRun = anotherProcess([](Session& s) {
    s.gConnTrade->execute(QStringLiteral("UPDATE 進退單 SET 對帳單號 = 'S001' WHERE 編號 = 'R1'"));
  });
  frmDIRtn* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  ASSERT_TRUE(statementRun->run());
  w->fa->setTextMatrix(1, frmDIRtn::kQuantity, QStringLiteral("1"));
  ganu::test::box(*w, "備註")->setText(QStringLiteral("改"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(prompter->last().text, "進退單:R1 已產生對帳單，不能修改！");
  EXPECT_EQ(prompter->last().title, "對帳單已存在");
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 對帳單號, IFNULL(備註, '-') FROM 進退單"), "S001 -");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 數量 FROM 進退單明細"), "5");
  EXPECT_EQ(stock(QStringLiteral("A")), 95);
  w->RunToolbarKey(keys::Cancel);
  // Stamped, the return can no longer be edited.
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(prompter->last().title, "對帳單已存在");
  EXPECT_TRUE(browsing(w));
}

TEST_F(ReturnTest, AFailureAtEveryWriteOfASaveOrADeleteLeavesTheStateBeforeAndTheRetryStoresOnce) {
  const std::vector<test::WrittenFile> files = {
      {&Session::gConnTrade, {"進退單", "進退單明細"}},
      {&Session::gConnMaster, {"產品", "產品規格"}},
      {&Session::gConnAcct, {"傳票", "傳票明細"}},
  };
  storeReturn(QStringLiteral("R0"), {{QStringLiteral("C"), 1}}, false);
  installWriteCounters(files);
  const auto state = [this] {
    return rows(&Session::gConnTrade, "SELECT 編號, 總計 FROM 進退單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnTrade, "SELECT 編號, 項次, 品號 FROM 進退單明細 ORDER BY 編號, 項次") + "\n" +
           allStock().toStdString() + "\n" + rows(&Session::gConnAcct, "SELECT 傳票來源 FROM 傳票");
  };
  backup(files);
  for (const test::WrittenFile& file : files) {
    SCOPED_TRACE(file.tables.join(' ').toStdString());
    restore(files);
    // A new return of two lines with stock and a voucher; each write of the file refused once. The refusal is a
    // failure of the write, not a duplicate number: the box says so.
    frmDIRtn* w = newReturn({{QStringLiteral("A"), 1, 10}, {QStringLiteral("B"), 2, 10}});
    w->Chk[2]->setChecked(true);
    EXPECT_GT(failEachWriteInTurn(file.member, [&] {
                w->RunToolbarKey(keys::Save);
                return browsing(w);
              }, state),
              1);
    EXPECT_EQ(state(), "1130115001 32|R0 0\n1130115001 1 A|1130115001 2 B|R0 1 C\nA=99\nB=98\nC=100\n進退單:1130115001");
    // Its delete: the header, the lines, the stock and the voucher together.
    const std::string saved = state();
    EXPECT_GT(failEachWriteInTurn(file.member, [&] {
                prompter->answers.push_back(Answer::Yes);
                w->RunToolbarKey(keys::Delete);
                return state() != saved;
              }, state),
              1);
    EXPECT_EQ(state(), "R0 0\nR0 1 C\nA=100\nB=100\nC=100\n");
    closeWindows();
  }
}

TEST_F(ReturnTest, AnEmptyTableOpensWithoutDataAndTheModesEnableWhatTheyShould) {
  frmDIRtn* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(w->statusText(2), "無資料");
  EXPECT_FALSE(w->Command1->isEnabled());
  for (QCheckBox* box : w->Chk) EXPECT_FALSE(box->isEnabled());
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_TRUE(w->Command1->isEnabled());
  for (QCheckBox* box : w->Chk) EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(ganu::test::box(*w, "對帳單號")->isReadOnly());  // the statement stamp is never typed
  EXPECT_TRUE(ganu::test::box(*w, "編號")->isReadOnly());   // an automatic number
  w->Command1->click();                   // the receipt import needs the supplier first
  EXPECT_EQ(prompter->last().text, "請先輸入廠商(客戶)資料！");
  EXPECT_EQ(prompter->last().title, "進貨單轉入");
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->statusText(2), "無資料");
}

TEST_F(ReturnTest, TheRecordHoldsTheShownHeaderByColumnAndTheLinesWithAProduct) {
  storeReturn(QStringLiteral("T1"), {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 2}}, false);
  session.gConnTrade->execute(QStringLiteral(
      "UPDATE 進退單 SET 發票號碼 = 'INV-2', 合計 = 50, 稅金 = 3, 總計 = 53 WHERE 編號 = 'T1'"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 進退單明細 SET 單號 = '1130110001', 明細備註 = '瑕疵' WHERE 項次 = 1"));
  frmDIRtn* w = open();
  const PurchaseReturn r = w->purchaseReturn();
  EXPECT_EQ(r.number, "T1");
  EXPECT_EQ(r.supplierCode, "F1");
  EXPECT_EQ(r.supplierName, "乙零件有限公司");
  EXPECT_EQ(r.invoiceNo, "INV-2");
  EXPECT_EQ(r.statement, "未入帳");
  EXPECT_EQ(r.date, 20240110);
  EXPECT_EQ(r.total, 53);
  EXPECT_FALSE(r.outOfStock);
  ASSERT_EQ(r.lines.size(), 2u);  // the entry row is no line
  EXPECT_EQ(r.lines[0].lineNo, 1);
  EXPECT_EQ(r.lines[0].code, "A");
  EXPECT_EQ(r.lines[0].quantity, 3);
  EXPECT_EQ(r.lines[0].amount, 30);
  EXPECT_EQ(r.lines[0].marks, "1130110001");
  EXPECT_EQ(r.lines[0].note, "瑕疵");
  EXPECT_EQ(r.lines[1].code, "B");
}

}  // namespace
}  // namespace ganu::purchase::returns::returntest
