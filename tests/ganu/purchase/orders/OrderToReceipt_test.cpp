// The conversion of a stored purchase order into goods receipts: whole, partial and repeated conversions with
// what they write, move and mark, the stock a converted receipt moves and gives back in boxes and variants, the
// amounts of a receipt of some lines, the earlier receipt a re-conversion replaces or must leave alone, the
// command's questions and refusals, the dialog's marks, and a failure at every write of a conversion.
#include "ganu/purchase/orders/OrderToReceipt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/purchase/orders/frmDBuyDcImp.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "platform/errors/NumberedError.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/orders/PurchaseOrderFixture.h"

namespace ganu::purchase::orders::test {
namespace {

using platform::Answer;

class ConversionTest : public PurchaseOrderTest {
 protected:
  ConversionTest() {
    storeOrder(QStringLiteral("P1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 2},
                                      {QStringLiteral("SalesTax"), 1}});
    storeOrder(QStringLiteral("P2"), {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 1}});
  }

  // The receipts with their lines, the orders' links, the order lines' stock, delivered quantities and marks, and
  // the stock of A, B and C.
  std::string state() const {
    return rows(&Session::gConnTrade,
                "SELECT 編號, IFNULL(批轉單號, '-'), 狀況, 折扣款, 折扣率, 合計, 稅金, 總計, 應款, 日期, Nu FROM 進貨單 "
                "ORDER BY 編號") +
           "\n" +
           rows(&Session::gConnTrade,
                "SELECT 編號, 項次, 品號, 庫存, 數量, IFNULL(單號, '-') FROM 進貨單明細 ORDER BY 編號, 項次") +
           "\n" + rows(&Session::gConnSubTrade, "SELECT 編號, IFNULL(批轉單號, '-') FROM 採購單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnSubTrade,
                "SELECT 編號, 項次, 庫存, 已交量, IFNULL(單號, '-') FROM 採購單明細 ORDER BY 編號, 項次") +
           "\n" + rows(&Session::gConnMaster, "SELECT 編號 || '=' || CAST(庫存 AS INTEGER) FROM 產品 WHERE 編號 <> 'D' ORDER BY 編號");
  }

  static ReceiptChoice chosen(std::set<int> lineNos, bool whole, bool intoStock, bool fresh = true, bool toOrder = true) {
    ReceiptChoice c;
    c.lineNos = std::move(lineNos);
    c.whole = whole;
    c.takeIntoStock = intoStock;
    c.freshStock = fresh;
    c.freshStockToOrder = toOrder;
    return c;
  }
};

TEST_F(ConversionTest, WholePartialAndRepeatedConversionsReceiveEachLineOnce) {
  struct Step {
    const char* order;
    const char* before;  // what another hand wrote first
    ReceiptChoice choice;
    const char* receipts;
    const char* receiptLines;
    const char* orders;
    const char* orderLines;
    const char* stock;
  };
  const Step steps[] = {
      // Two lines of P1 into stock, their stock read now and written into the order: the lines are linked.
      {"P1", "", chosen({1, 2}, false, true),
       "1130115001 - 1 0 100 150 8 158 158 20240110 10",
       "1130115001 1 A 100 10 採P1|1130115001 2 B 100 5 採P1",
       "P1 -|P2 -",
       "P1 1 100 10 進1130115001|P1 2 100 5 進1130115001|P1 3 100 0 -|P1 4 100 0 -|P2 1 100 0 -|P2 2 100 0 -",
       "A=110|B=105|C=100"},
      // The third line without stock, its stock as the order holds it: a second receipt.
      {"P1", "UPDATE 採購單明細 SET 庫存 = 7 WHERE 編號 = 'P1' AND 項次 = 3", chosen({3}, false, false, false),
       "1130115001 - 1 0 100 150 8 158 158 20240110 10|1130115002 - 0 0 100 20 1 21 21 20240110 10",
       "1130115001 1 A 100 10 採P1|1130115001 2 B 100 5 採P1|1130115002 1 C 7 2 採P1",
       "P1 -|P2 -",
       "P1 1 100 10 進1130115001|P1 2 100 5 進1130115001|P1 3 7 2 進1130115002|P1 4 100 0 -|P2 1 100 0 -|P2 2 100 0 -",
       "A=110|B=105|C=100"},
      // The whole of P2: the headers are linked and the receipt takes the order's own amounts.
      {"P2", "", chosen({1, 2}, true, true),
       "1130115001 - 1 0 100 150 8 158 158 20240110 10|1130115002 - 0 0 100 20 1 21 21 20240110 10|"
       "1130115003 採P2 1 0 100 50 2.5 52.5 52.5 20240110 10",
       "1130115001 1 A 100 10 採P1|1130115001 2 B 100 5 採P1|1130115002 1 C 7 2 採P1|1130115003 1 A 110 4 -|"
       "1130115003 2 B 105 1 -",
       "P1 -|P2 進1130115003",
       "P1 1 100 10 進1130115001|P1 2 100 5 進1130115001|P1 3 7 2 進1130115002|P1 4 100 0 -|P2 1 110 4 -|P2 2 105 1 -",
       "A=114|B=106|C=100"},
      // P2 whole again without stock: the earlier receipt's goods go out, its number stays.
      {"P2", "", chosen({1, 2}, true, false),
       "1130115001 - 1 0 100 150 8 158 158 20240110 10|1130115002 - 0 0 100 20 1 21 21 20240110 10|"
       "1130115003 採P2 0 0 100 50 2.5 52.5 52.5 20240110 10",
       "1130115001 1 A 100 10 採P1|1130115001 2 B 100 5 採P1|1130115002 1 C 7 2 採P1|1130115003 1 A 110 4 -|"
       "1130115003 2 B 105 1 -",
       "P1 -|P2 進1130115003",
       "P1 1 100 10 進1130115001|P1 2 100 5 進1130115001|P1 3 7 2 進1130115002|P1 4 100 0 -|P2 1 110 4 -|P2 2 105 1 -",
       "A=110|B=105|C=100"},
      // P2 whole again after its second line was taken by another receipt: that line is not received twice, and
      // the receipt's amounts are those of the first line alone.
      {"P2", "UPDATE 採購單明細 SET 單號 = '進R8' WHERE 編號 = 'P2' AND 項次 = 2", chosen({1}, true, true),
       "1130115001 - 1 0 100 150 8 158 158 20240110 10|1130115002 - 0 0 100 20 1 21 21 20240110 10|"
       "1130115003 採P2 1 0 100 40 2 42 42 20240110 10",
       "1130115001 1 A 100 10 採P1|1130115001 2 B 100 5 採P1|1130115002 1 C 7 2 採P1|1130115003 1 A 110 4 -",
       "P1 -|P2 進1130115003",
       "P1 1 100 10 進1130115001|P1 2 100 5 進1130115001|P1 3 7 2 進1130115002|P1 4 100 0 -|P2 1 110 4 -|P2 2 105 1 進R8",
       "A=114|B=105|C=100"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.receipts);
    if (*s.before) session.gConnSubTrade->execute(QString::fromUtf8(s.before));
    const QString order = QString::fromUtf8(s.order);
    ConvertOrderToReceipt(order, conversionsOf(order), s.choice);
    EXPECT_EQ(state(), std::string(s.receipts) + "\n" + s.receiptLines + "\n" + s.orders + "\n" + s.orderLines + "\n" + s.stock);
  }
  // Every line of P1 taken: converting the whole of it again, or a line another workstation took since the caller
  // read the order, writes nothing.
  const std::string before = state();
  const ConversionStart p1 = conversionsOf(QStringLiteral("P1"));
  EXPECT_EQ(p1.lineReceipts, (QStringList{QStringLiteral("1130115001"), QStringLiteral("1130115002")}));
  EXPECT_THROW(ConvertOrderToReceipt(QStringLiteral("P1"), p1, chosen({1, 2, 3}, true, true)), ConvertedMeanwhile);
  EXPECT_THROW(ConvertOrderToReceipt(QStringLiteral("P2"), ConversionStart{}, chosen({1}, false, true)), ConvertedMeanwhile);
  EXPECT_EQ(state(), before);
}

TEST_F(ConversionTest, AReceiptOfSomeLinesCarriesTheAmountsItsWindowComputes) {
  struct Case {
    int taxMode;
    double rate;
    const char* amounts;  // 折扣款, 折扣率, 折讓額, 合計, 稅金, 總計, 現款, 應款
  };
  const Case cases[] = {
      {2, 0, "0 0 0 100 5 105 0 105"},     // rate 0: no discount, not the whole sum off
      {1, 100, "0 100 0 95 5 100 0 100"},  // tax included: the total is the amount
      {0, 90, "10 90 0 90 0 90 0 90"},
      {2, 95, "5 95 0 95 5 100 0 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amounts);
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單 SET 稅金種類 = ?, 折扣率 = ?, 折讓額 = 9, 現款 = 9"),
                                   {c.taxMode, c.rate});
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單明細 SET 單號 = NULL"));
    const QString receipt = ConvertOrderToReceipt(QStringLiteral("P1"), ConversionStart{}, chosen({1}, false, false));
    EXPECT_EQ(rows(&Session::gConnTrade,
                   QString(QStringLiteral("SELECT 折扣款, 折扣率, 折讓額, 合計, 稅金, 總計, 現款, 應款 FROM 進貨單 WHERE 編號 = '") +
                           receipt + QStringLiteral("'")).toUtf8().constData()),
              c.amounts);
  }
}

TEST_F(ConversionTest, AReplacedReceiptTakesItsLinesComponentsAndVoucherAlongUnlessAStatementOrReviewHasTakenIt) {
  const QString receipt = ConvertOrderToReceipt(QStringLiteral("P2"), ConversionStart{}, chosen({1, 2}, true, true));
  const QString source = QStringLiteral("進貨單:") + receipt;
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 進貨單明細組件 (編號, 階層, 品號, 數量, 項次) VALUES (?, '1', 'D', 1, 1)"),
                              {receipt});
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號) VALUES ('V1', ?, 'A0001')"), {source});
  const std::string converted = state();
  // Stamped by a statement, or its voucher reviewed: never replaced, also when the stamp came after the caller looked.
  const struct {
    const char* sql;
    const char* undo;
    const char* message;
  } refusals[] = {
      {"UPDATE 進貨單 SET 對帳單號 = 'S-1'", "UPDATE 進貨單 SET 對帳單號 = '未入帳'", "已產生對帳單，不能刪除！"},
      {"UPDATE 傳票 SET 覆核 = '李主管'", "UPDATE 傳票 SET 覆核 = NULL", "已產生會計傳票且已覆核，不能修改！"},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.sql);
    ConnectionMember file = QString::fromUtf8(r.sql).contains(QStringLiteral("傳票 SET")) ? &Session::gConnAcct : &Session::gConnTrade;
    openConnection(file).execute(QString::fromUtf8(r.sql));
    try {
      ConvertOrderToReceipt(QStringLiteral("P2"), conversionsOf(QStringLiteral("P2")), chosen({1, 2}, true, true));
      ADD_FAILURE() << "replaced";
    } catch (const platform::NumberedError& e) {
      EXPECT_TRUE(e.description().endsWith(QString::fromUtf8(r.message))) << e.description().toStdString();
    }
    EXPECT_EQ(state(), converted);
    openConnection(file).execute(QString::fromUtf8(r.undo));
  }
  ConvertOrderToReceipt(QStringLiteral("P2"), conversionsOf(QStringLiteral("P2")), chosen({1, 2}, true, false));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單明細組件"), "0");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), "0");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單明細"), "2");
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品 WHERE 編號 = 'A'"), "100");
  // The number now held by a receipt that names no order of this one is left alone: a new receipt is drawn.
  session.gConnTrade->execute(QStringLiteral("UPDATE 進貨單 SET 批轉單號 = NULL"));
  const QString next = ConvertOrderToReceipt(QStringLiteral("P2"), conversionsOf(QStringLiteral("P2")), chosen({1, 2}, true, true));
  EXPECT_NE(next, receipt);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, IFNULL(批轉單號, '-') FROM 進貨單 ORDER BY 編號"),
            QString(receipt + QStringLiteral(" -|") + next + QStringLiteral(" 採P2")).toStdString());
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 批轉單號 FROM 採購單 WHERE 編號 = 'P2'"), QString(QStringLiteral("進") + next).toStdString());
}

// A receipt deleted in its window takes the whole conversion's link off its order. An order that still names a
// number since drawn by a receipt that is not its own (stamped by a statement, even) counts as never converted:
// no question, no refusal, and the command converts into a receipt of its own, leaving that one as it is.
TEST_F(ConversionTest, ADeletedReceiptUnlinksItsOrderAndALaterReceiptUnderItsNumberIsNeverTheOrders) {
  const QString receipt = ConvertOrderToReceipt(QStringLiteral("P2"), ConversionStart{}, chosen({1, 2}, true, true));
  {
    purchase::receipts::frmDIMP receiptWindow;
    receiptWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&receiptWindow));
    ASSERT_EQ(ganu::test::box(receiptWindow, "編號")->text(), receipt);
    prompter->queue(Answer::Yes);
    receiptWindow.RunToolbarKey(keys::Delete);
    ASSERT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單"), "0");
  }
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT IFNULL(批轉單號, '-') FROM 採購單 WHERE 編號 = 'P2'"), "-");
  EXPECT_FALSE(conversionsOf(QStringLiteral("P2")).converted());

  // The link left by an older delete, the number drawn by a receipt keyed by hand and stamped since.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單 SET 批轉單號 = ? WHERE 編號 = 'P2'"),
                                 {QString(QStringLiteral("進") + receipt)});
  session.gConnTrade->execute(
      QStringLiteral("INSERT INTO 進貨單 (編號, 廠商編號, 對帳單號, Nu) VALUES (?, 'F9', 'S-1', 10)"), {receipt});
  session.gConnTrade->execute(
      QStringLiteral("INSERT INTO 進貨單明細 (編號, 品號, 數量, 項次) VALUES (?, 'C', 3, 1)"), {receipt});
  EXPECT_EQ(conversionsOf(QStringLiteral("P2")).wholeReceipt, "");
  const std::string handKeyed = rows(&Session::gConnTrade, "SELECT * FROM 進貨單 ORDER BY 編號") + "\n" +
                                rows(&Session::gConnTrade, "SELECT * FROM 進貨單明細 ORDER BY 編號");
  frmDBuy* w = open();
  w->conversionDialog = [&](QWidget*, const ConversionStart& start) {
    EXPECT_FALSE(start.converted());
    return std::optional<ReceiptChoice>(chosen({1, 2}, true, true));
  };
  w->RunToolbarKey(keys::Last);
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "P2");
  prompter->clear();
  w->convertToReceipt();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "拋轉進貨單完成");
  EXPECT_EQ(ganu::test::box(*w, "批轉單號")->text(), "進1130115002");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT * FROM 進貨單 WHERE 編號 = '1130115001'") + "\n" +
                rows(&Session::gConnTrade, "SELECT * FROM 進貨單明細 WHERE 編號 = '1130115001'"),
            handKeyed);
}

// A line in boxes of 12 and a specification line: the conversion moves them as the receipt window's posting does
// under the receipt's own unit setting, whatever unit option another window left in the session, so that a
// re-conversion and the receipt window's delete give back exactly what was received.
TEST_F(ConversionTest, AConvertedReceiptMovesStockAsItsWindowDoesSoEveryGiveBackReturnsIt) {
  session.gTradStSpe = 1;
  session.gSpecMark = QStringLiteral("#");
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品單位 (編號, 單位一, 數量一) VALUES ('D', '箱', 12)"));
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('B', '紅', 50, 1)"));
  storeOrder(QStringLiteral("P3"), {{QStringLiteral("D"), 2}, {QStringLiteral("B"), 3}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單明細 SET 單位 = '箱' WHERE 編號 = 'P3' AND 項次 = 1"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單明細 SET 品名 = 'B名#紅' WHERE 編號 = 'P3' AND 項次 = 2"));
  const auto stock = [this] {
    return rows(&Session::gConnMaster, "SELECT 編號 || '=' || CAST(庫存 AS INTEGER) FROM 產品 WHERE 編號 IN ('B', 'D') ORDER BY 編號") + "|" +
           rows(&Session::gConnMaster, "SELECT 編號 || 規格 || '=' || CAST(庫存 AS INTEGER) FROM 產品規格");
  };
  const std::string before = "B=100|D=100|B紅=50";
  ASSERT_EQ(stock(), before);

  const struct {
    const char* setting;  // Trade / ImpUnitCs
    double leftOver;      // the unit option another window left in the session
    const char* received;
  } cases[] = {
      {"1", 0, "B=100|D=124|B紅=53"},
      {"1", 1, "B=100|D=124|B紅=53"},
      {"0", 1, "B=100|D=102|B紅=53"},
      {"0", 0, "B=100|D=102|B紅=53"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " left " + std::to_string(c.leftOver));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpUnitCs"), QString::fromUtf8(c.setting));
    session.gImpUnitCs = c.leftOver;
    ConvertOrderToReceipt(QStringLiteral("P3"), conversionsOf(QStringLiteral("P3")), chosen({1, 2}, true, true));
    EXPECT_EQ(stock(), c.received);
    EXPECT_EQ(session.gImpUnitCs, c.leftOver);  // the session is left as the conversion found it

    // Re-converted under the other leftover: the earlier receipt's goods go out in the units they came in.
    session.gImpUnitCs = 1 - c.leftOver;
    ConvertOrderToReceipt(QStringLiteral("P3"), conversionsOf(QStringLiteral("P3")), chosen({1, 2}, true, false));
    EXPECT_EQ(stock(), before);
    ConvertOrderToReceipt(QStringLiteral("P3"), conversionsOf(QStringLiteral("P3")), chosen({1, 2}, true, true));
    EXPECT_EQ(stock(), c.received);

    // Deleted in the receipt window, which shows the last stored receipt: the stock is back where it was.
    purchase::receipts::frmDIMP receiptWindow;
    receiptWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&receiptWindow));
    ASSERT_EQ(ganu::test::box(receiptWindow, "編號")->text(), conversionsOf(QStringLiteral("P3")).wholeReceipt);
    prompter->queue(Answer::Yes);
    receiptWindow.RunToolbarKey(keys::Delete);
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單"), "0");
    EXPECT_EQ(stock(), before);
    receiptWindow.close();
  }
}

TEST_F(ConversionTest, TheCommandAsksConvertsAndShowsWhatIsStoredWhileRefusalsWriteNothing) {
  std::vector<ConversionStart> starts;
  ReceiptChoice next = chosen({1}, false, true);
  frmDBuy* w = open();
  w->conversionDialog = [&](QWidget*, const ConversionStart& start) {
    starts.push_back(start);
    return std::optional<ReceiptChoice>(next);
  };
  w->RunToolbarKey(keys::Last);
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "P2");
  w->convertToReceipt();
  EXPECT_EQ(prompter->last().text, "拋轉進貨單完成");
  EXPECT_EQ(prompter->last().title, "拋轉完成");
  EXPECT_EQ(w->fa->TextMatrix(1, frmDBuy::kDelivered), "4");  // the window shows what is stored
  EXPECT_EQ(w->fa->TextMatrix(1, frmDBuy::kMarks), "進1130115001");
  // Pressed again: the question on the lines taken first; Cancel converts nothing.
  prompter->clear();
  prompter->answers.push_back(Answer::Cancel);
  w->convertToReceipt();
  EXPECT_EQ(prompter->last().text, "本採購單已分批轉進貨單，編號：1130115001,，\r\n確定重新再轉一次嗎？");
  EXPECT_EQ(prompter->last().title, "已轉進貨單");
  EXPECT_EQ(starts.size(), 1u);
  // OK: the second line as a further receipt.
  prompter->answers.push_back(Answer::Ok);
  next = chosen({2}, false, true);
  w->convertToReceipt();
  EXPECT_EQ(prompter->last().text, "拋轉進貨單完成");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].lineReceipts, QStringList{QStringLiteral("1130115001")});
  // Made a whole conversion by hand: a re-conversion replaces that receipt, unless something refuses it.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單明細 SET 單號 = NULL WHERE 編號 = 'P2'"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單 SET 批轉單號 = '進1130115002' WHERE 編號 = 'P2'"));
  session.gConnTrade->execute(QStringLiteral("UPDATE 進貨單 SET 批轉單號 = '採P2' WHERE 編號 = '1130115002'"));
  w->RunToolbarKey(keys::Last);
  const std::string before = state();
  const auto refused = [&](const char* text) {
    prompter->clear();
    prompter->answers.push_back(Answer::Ok);
    w->convertToReceipt();
    EXPECT_EQ(prompter->last().text, text);
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_EQ(state(), before);
  };
  session.gConnTrade->execute(QStringLiteral("UPDATE 進貨單 SET 對帳單號 = 'S-1' WHERE 編號 = '1130115002'"));
  refused("進貨單:1130115002 已產生對帳單，不能刪除！");
  session.gConnTrade->execute(QStringLiteral("UPDATE 進貨單 SET 對帳單號 = '未入帳'"));
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (36, 'PC-TWO', '1130115002')"));
  refused("編號：1130115002 正被 PC-TWO 使用中，請稍後！");
  session.gConnOther->execute(QStringLiteral("DELETE FROM LgFun"));
  setRights(QStringLiteral("P00001"), 36, QStringLiteral("1110111"));
  refused("使用者：王小明 無[刪除]權限！");
  setRights(QStringLiteral("P00001"), 36, QStringLiteral("1111111"));
  EXPECT_TRUE(lockHolders(24, QStringLiteral("P2")).isEmpty());
  // OK converts the whole order again under the same number.
  prompter->answers.push_back(Answer::Ok);
  next = chosen({1, 2}, true, true);
  w->convertToReceipt();
  EXPECT_EQ(prompter->last().text, "拋轉進貨單完成");
  EXPECT_EQ(starts.back().wholeReceipt, "1130115002");
  EXPECT_EQ(ganu::test::box(*w, "批轉單號")->text(), "進1130115002");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 批轉單號 FROM 進貨單 ORDER BY 編號"), "1130115001 |1130115002 採P2");
  EXPECT_TRUE(lockHolders(36, QStringLiteral("1130115002")).isEmpty());
}

TEST_F(ConversionTest, AnOrderWithoutLinesIsNotConverted) {
  session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 採購單明細 WHERE 編號 = 'P2'"));
  frmDBuy* w = open();
  bool asked = false;
  w->conversionDialog = [&](QWidget*, const ConversionStart&) {
    asked = true;
    return std::optional<ReceiptChoice>();
  };
  w->RunToolbarKey(keys::Last);
  w->convertToReceipt();
  EXPECT_EQ(prompter->last().text, "本採購單尚未輸入明細，無法執行拋轉作業！");
  EXPECT_EQ(prompter->last().title, "無法拋轉");
  EXPECT_FALSE(asked);
}

TEST_F(ConversionTest, AFailureAtEveryWriteOfAConversionLeavesTheStateBeforeAndNeverReportsSuccess) {
  // A whole re-conversion writes the most: the earlier receipt with its component row and voucher goes.
  const QString receipt = ConvertOrderToReceipt(QStringLiteral("P2"), ConversionStart{}, chosen({1, 2}, true, true));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 進貨單明細組件 (編號, 階層, 品號, 數量, 項次) VALUES (?, '1', 'D', 1, 1)"),
                              {receipt});
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號) VALUES ('V1', ?, 'A0001')"),
                             {QString(QStringLiteral("進貨單:") + receipt)});
  installWriteCounters({{&Session::gConnTrade, {"進貨單", "進貨單明細", "進貨單明細組件"}},
                        {&Session::gConnSubTrade, {"採購單", "採購單明細"}},
                        {&Session::gConnMaster, {"產品"}},
                        {&Session::gConnAcct, {"傳票"}}});
  frmDBuy* w = open();
  w->conversionDialog = [](QWidget*, const ConversionStart&) { return std::optional<ReceiptChoice>(chosen({1, 2}, true, false)); };
  w->RunToolbarKey(keys::Last);
  const auto all = [this] {
    return state() + "\n" + rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單明細組件") +
           rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票");
  };
  const std::string before = all();
  for (ConnectionMember file : {&Session::gConnTrade, &Session::gConnSubTrade, &Session::gConnMaster, &Session::gConnAcct}) {
    int n = 1;
    for (;; ++n) {
      failAt(file, n);
      prompter->clear();
      prompter->answers.push_back(Answer::Ok);
      w->convertToReceipt();
      if (prompter->last().title == QStringLiteral("拋轉完成")) break;
      ASSERT_EQ(all(), before) << "write " << n;
      EXPECT_NE(prompter->last().text, "拋轉進貨單完成");
      ASSERT_LT(n, 30);
    }
    EXPECT_GT(n, 1);
    failAt(file, 0);
    // Back to the same start for the next file.
    ConvertOrderToReceipt(QStringLiteral("P2"), conversionsOf(QStringLiteral("P2")), chosen({1, 2}, true, true));
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 進貨單明細組件 (編號, 階層, 品號, 數量, 項次) VALUES (?, '1', 'D', 1, 1)"),
                                {receipt});
    session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號) VALUES ('V1', ?, 'A0001')"),
                               {QString(QStringLiteral("進貨單:") + receipt)});
    ASSERT_EQ(all(), before);
  }
}

TEST_F(ConversionTest, TheDialogMarksTheFreeLinesAndRefusesAnEmptyChoice) {
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單明細 SET 單號 = '進R1' WHERE 編號 = 'P1' AND 項次 = 2"));
  {
    frmDBuyDcImp dialog(conversionsOf(QStringLiteral("P1")));
    ASSERT_EQ(dialog.fa->Rows(), 4);  // A, B and C; the sales-tax line is not listed
    EXPECT_FALSE(dialog.Op1[0]->isEnabled());  // lines taken before: chosen lines only
    EXPECT_TRUE(dialog.Op1[1]->isChecked());
    EXPECT_EQ(dialog.fa->TextMatrix(2, frmDBuyDcImp::kTaken), "進R1");
    dialog.toggleRow(2);  // a line a receipt took is never marked
    dialog.toggleRow(1);
    EXPECT_EQ(dialog.windowTitle(), "拋轉進貨單 (共1個)");
    EXPECT_EQ(dialog.choice().lineNos, std::set<int>{3});
    dialog.toggleRow(3);
    dialog.accept();
    EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.Check1->setChecked(false);
    EXPECT_FALSE(dialog.Check2->isEnabled());
    EXPECT_FALSE(dialog.Check2->isChecked());
    dialog.reject();
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcImpSt"), QString()), "0");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcImpSt2"), QString()), "0");
  // A first conversion: both options, every line marked; unmarking one chooses the lines.
  frmDBuyDcImp first(conversionsOf(QStringLiteral("P2")));
  EXPECT_FALSE(first.Check1->isChecked());  // remembered
  EXPECT_TRUE(first.Op1[0]->isChecked());
  EXPECT_TRUE(first.Op2[0]->isChecked());
  first.toggleRow(1);
  EXPECT_FALSE(first.choice().whole);
  first.Op1[0]->click();
  const ReceiptChoice c = first.choice();
  EXPECT_TRUE(c.whole);
  EXPECT_EQ(c.lineNos, (std::set<int>{1, 2}));
  // Converted whole before: whole again, fixed.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單 SET 批轉單號 = '進R2' WHERE 編號 = 'P2'"));
  frmDBuyDcImp again(conversionsOf(QStringLiteral("P2")));
  EXPECT_FALSE(again.Op1[1]->isEnabled());
  again.toggleRow(1);
  EXPECT_TRUE(again.choice().whole);
  EXPECT_EQ(again.choice().lineNos, (std::set<int>{1, 2}));
}

// The focus walks the whole-or-chosen options before the stock options, each frame in turn.
TEST_F(ConversionTest, TheDialogsOptionsAreWalkedOneFrameAfterTheOther) {
  frmDBuyDcImp dialog(conversionsOf(QStringLiteral("P1")));
  const QList<QWidget*> options = {dialog.Op1[0], dialog.Op1[1], dialog.Op2[0], dialog.Op2[1]};
  QList<QWidget*> walked;
  for (QWidget* w = dialog.Op1[0]; walked.size() < options.size(); w = w->nextInFocusChain())
    if (options.contains(w)) walked << w;
  EXPECT_EQ(walked, options);
}

// The ten column widths the user leaves come back at the next opening, and the close box stores them and the stock
// options once, as OK and Cancel do; a stored list of nine (as the default holds) gives 備註 1000.
TEST_F(ConversionTest, TheDialogKeepsItsWidthsAndOptionsHoweverItCloses) {
  {
    frmDBuyDcImp dialog(conversionsOf(QStringLiteral("P1")));
    dialog.fa->setColWidth(2, 2500);
    dialog.fa->setColWidth(10, 3000);
    dialog.Check1->setChecked(false);
    dialog.show();
    dialog.close();
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcImpLWs"), QString()),
            "1700,2500,900,900,650,900,900,900,900,3000,");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcImpSt"), QString()), "0");
  {
    frmDBuyDcImp again(conversionsOf(QStringLiteral("P1")));
    EXPECT_EQ(again.fa->ColWidth(2), 2500);
    EXPECT_EQ(again.fa->ColWidth(10), 3000);
    EXPECT_FALSE(again.Check1->isChecked());
  }
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DcImpLWs"),
                        QStringLiteral("1700,2500,900,900,650,900,900,900,900,"));
  EXPECT_EQ(frmDBuyDcImp(conversionsOf(QStringLiteral("P1"))).fa->ColWidth(10), 1000);
}

}  // namespace
}  // namespace ganu::purchase::orders::test
