// The conversion of a stored customer order into one delivery note: what the note holds, its totals in the three
// tax modes, the links, the stock; converting again replaces the earlier note whole and refuses one that a
// statement or a reviewed voucher has taken; a second press converts once; a failure at any write leaves the
// state before.
#include "ganu/sales/delivery/OrderDelivery.h"

#include "ganu/core/SaveRun.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "tests/ganu/sales/conversions/ConversionFixture.h"

namespace ganu::sales::conversions::test {
namespace {

using delivery::ConvertOrderToDelivery;
using delivery::OrderDeliveryChoice;

class OrderDeliveryTest : public ConversionTest {
 protected:
  OrderDeliveryTest() {
    storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3}, {QStringLiteral("SalesTax"), 1}});
  }
  static OrderDeliveryChoice all(std::map<int, double> quantities = {{1, 2}, {2, 3}, {3, 1}}) {
    OrderDeliveryChoice c;
    c.quantities = std::move(quantities);
    return c;
  }
};

TEST_F(OrderDeliveryTest, AnOrderBecomesANoteWithItsHeaderLinesLinksStockAndMarks) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 40 WHERE 編號 = 'A'"));
  OrderDeliveryChoice choice = all();
  choice.quantities[2] = 1.5;  // an edited quantity: the amount is quantity x price
  choice.lineLinks = true;
  EXPECT_EQ(ConvertOrderToDelivery(QStringLiteral("O1"), QString(), choice), "1130115001");
  // The tax line is never converted; the totals are taxed at the delivery's 10 % (the order's is 5 %).
  EXPECT_EQ(notes(), "1130115001 C1 訂CPO-7 1 0 10 未入帳 20240110 20240131 35 4 39 39 0");
  EXPECT_EQ(noteLines(), "1130115001 1 A 40 2 10 20 訂PO-7 註|1130115001 2 B 100 1.5 10 15 訂PO-7 註");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 製單員, 業務員, 部門, 單據附註, 備註, 付款方式, 幣別, 匯率, 稅金種類, 折讓額, 現款 FROM 出貨單"),
            "王小明 李業務 業務部 急件 備 月結 NT$ 1 2 0 0");
  // The fresh stock goes onto the order lines too; each converted line has delivered its quantity.
  EXPECT_EQ(order(), "銷1130115001 / 1 40 2 -|2 100 1.5 -|3 100 0 -");
  EXPECT_EQ(stockText(), "A=38,B=98.5,C=100,D=100");
}

TEST_F(OrderDeliveryTest, TheLinksNameTheCustomersOrTheSystemsOrderNumber) {
  struct Case {
    bool customerNo, lineLinks;
    const char* header;
    const char* line;
  } cases[] = {{true, true, "訂CPO-7", "訂PO-7"}, {false, true, "訂SO1", "訂O1"}, {false, false, "訂SO1", "-"}};
  for (const Case& c : cases) {
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細"));
    setOrder("批轉單號 = NULL");
    OrderDeliveryChoice choice = all({{1, 2}});
    choice.customerOrderNo = c.customerNo;
    choice.lineLinks = c.lineLinks;
    ConvertOrderToDelivery(QStringLiteral("O1"), QString(), choice);
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 批轉單號 FROM 出貨單"), c.header);
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT IFNULL(單號, '-') FROM 出貨單明細"), c.line);
  }
}

TEST_F(OrderDeliveryTest, TheTotalsFollowTheDeliveryWindowInEachTaxMode) {
  session.gTaxRateOut = 0.05;
  session.gTaxRateIn = 0.2;  // the order's rate never reaches a delivery note
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 數量 = 100, 小計 = 1000 WHERE 項次 = 1"));
  struct Case {
    int taxMode;
    double rate;
    const char* totals;  // 折扣款 折扣率 合計 稅金 總計 應款
  } cases[] = {{0, 90, "100 90 900 0 900 900"},
               {2, 90, "100 90 900 45 945 945"},
               {1, 90, "100 90 857 43 900 900"},
               {0, 0, "0 0 1000 0 1000 1000"}};
  for (const Case& c : cases) {
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單 SET 批轉單號 = NULL, 稅金種類 = ?, 折扣率 = ?"),
                                   {c.taxMode, c.rate});
    ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all({{1, 100}}));
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 折扣款, 折扣率, 合計, 稅金, 總計, 應款 FROM 出貨單"), c.totals)
        << c.taxMode << " " << c.rate;
  }
}

TEST_F(OrderDeliveryTest, ConvertingAgainReplacesTheEarlierNoteWholeUnderItsNumber) {
  ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all());
  storeVoucher(QStringLiteral("1130115001"));
  ASSERT_EQ(stockText(), "A=98,B=97,C=100,D=100");
  // Line 2 is no longer delivered: its stock comes back and its delivered quantity goes.
  EXPECT_EQ(ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all({{1, 4}})), "1130115001");
  EXPECT_EQ(noteLines(), "1130115001 1 A 100 4 10 40 - 註");
  EXPECT_EQ(stockText(), "A=96,B=100,C=100,D=100");
  EXPECT_EQ(order(), "銷1130115001 / 1 100 4 -|2 100 0 -|3 100 0 -");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票明細"), "0");  // the unreviewed voucher went
  // A note removed meanwhile gives nothing back; the new one takes its number.
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細"));
  ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all({{1, 1}}));
  EXPECT_EQ(stockText(), "A=95,B=100,C=100,D=100");
  EXPECT_EQ(noteLines(), "1130115001 1 A 96 1 10 10 - 註");
}

// The conversion delivers the product lines only: the tax line, and a line without a product, keep the delivered
// quantity they hold through the first conversion and every later one.
TEST_F(OrderDeliveryTest, OnlyTheLinesTheConversionDeliversTakeNewDeliveredQuantities) {
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 訂貨單明細 (編號, 品名, 數量, 已交量, 項次) VALUES ('O1', '運費', 1, 1, 4)"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 1 WHERE 品號 = 'SalesTax'"));
  ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all());
  EXPECT_EQ(order(), "銷1130115001 / 1 100 2 -|2 100 3 -|3 100 1 -|4 0 1 -");
  ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all({{1, 4}}));
  EXPECT_EQ(order(), "銷1130115001 / 1 100 4 -|2 100 0 -|3 100 1 -|4 0 1 -");
  ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all({{1, 1}, {2, 2}, {3, 1}, {4, 1}}));
  EXPECT_EQ(order(), "銷1130115001 / 1 100 1 -|2 100 2 -|3 100 1 -|4 0 1 -");
}

// The order's note gone, its number drawn by a note keyed by hand, while the order still names it: that note is
// not the order's. The order counts as never converted, and converting it leaves that note alone.
TEST_F(OrderDeliveryTest, ANoteThatDoesNotNameTheOrderIsNeverReplaced) {
  ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all());
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細"));
  delivery::NoteContent hand;
  hand.header.customerCode = QStringLiteral("C9");
  hand.lines.push_back({QStringLiteral("D"), QStringLiteral("D名"), QStringLiteral("個"), 100, 7, 10, 70, {}, {}});
  inSaveRun(&Session::gConnTrade, delivery::noteFiles(),
            [&](SaveRun& run) { delivery::WriteNote(run, QStringLiteral("1130115001"), hand); });
  const auto handKeyed = [this] {
    return rows(&Session::gConnTrade, "SELECT * FROM 出貨單 WHERE 編號 = '1130115001'") + "\n" +
           rows(&Session::gConnTrade, "SELECT * FROM 出貨單明細 WHERE 編號 = '1130115001'");
  };
  const std::string before = handKeyed();
  ASSERT_EQ(order(), "銷1130115001 / 1 100 2 -|2 100 3 -|3 100 0 -");

  const delivery::OrderDeliveryState state = delivery::orderDeliveryState(QStringLiteral("O1"));
  EXPECT_EQ(state.earlier, "");
  EXPECT_EQ(state.linkBox, "");
  // A caller that still takes the note for the order's finds the order otherwise inside the run.
  EXPECT_THROW(ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all()),
               delivery::ConvertedMeanwhile);
  EXPECT_EQ(ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all({{1, 1}})), "1130115002");
  EXPECT_EQ(handKeyed(), before);
  EXPECT_EQ(noteLines(), "1130115001 1 D 100 7 10 70 - |1130115002 1 A 98 1 10 10 - 註");
  // The order's first note was taken away without giving its stock back; the new one takes out what it delivers.
  EXPECT_EQ(stockText(), "A=97,B=97,C=100,D=93");
  EXPECT_EQ(order(), "銷1130115002 / 1 98 1 -|2 100 0 -|3 100 0 -");
}

TEST_F(OrderDeliveryTest, ANoteOfComponentStockGivesBackWhatItTookOut) {
  setOrder("Ts = 1");
  ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all());
  EXPECT_EQ(stockText(), "A=98,B=97,C=100,D=100");
  OrderDeliveryChoice noStock = all();
  noStock.takeStock = false;
  ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), noStock);
  EXPECT_EQ(stockText(), "A=100,B=100,C=100,D=100");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 狀況 FROM 出貨單"), "0");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單明細組件"), "0");
}

TEST_F(OrderDeliveryTest, ANoteAStatementOrAReviewedVoucherHasTakenIsNotReplaced) {
  struct Case {
    const char* stamp;
    const char* reviewer;
    const char* text;
    const char* title;
  } cases[] = {{"S-01", "", "出貨單:1130115001 已產生對帳單，不能刪除！", "對帳單已存在"},
               {"未入帳", "陳會計", "出貨單:1130115001 已產生會計傳票且已覆核，不能刪除！", "傳票已存在"}};
  for (const Case& c : cases) {
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細"));
    setOrder("批轉單號 = NULL");
    ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all());
    session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 對帳單號 = ?"), {QString::fromUtf8(c.stamp)});
    storeVoucher(QStringLiteral("1130115001"), QString::fromUtf8(c.reviewer));
    const std::string before = everything();
    // Asked before the run, and again inside it (a statement may take the note in between).
    prompter->clear();
    EXPECT_FALSE(documents::targetReplaceable(&Session::gConnTrade, delivery::kNoteTable, QStringLiteral("1130115001")));
    EXPECT_EQ(prompter->last().text, c.text);
    try {
      ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all({{1, 5}}));
      ADD_FAILURE() << "replaced";
    } catch (const delivery::NoteTaken& e) {
      EXPECT_EQ(e.description(), c.text);
      EXPECT_EQ(e.title(), c.title);
    }
    EXPECT_EQ(everything(), before);
  }
}

TEST_F(OrderDeliveryTest, ASecondPressOrAnotherWorkstationsConversionMakesOneNote) {
  ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all());
  const std::string after = everything();
  // Both read the order as never converted; the second finds it converted inside its run.
  EXPECT_THROW(ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all()), delivery::ConvertedMeanwhile);
  EXPECT_EQ(everything(), after);
  // A line delivered one by one from a delivery note meanwhile stops a whole conversion too.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 單號 = '分銷X' WHERE 項次 = 2"));
  EXPECT_THROW(ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all()),
               delivery::ConvertedMeanwhile);
}

TEST_F(OrderDeliveryTest, AFailureAtEveryWriteLeavesTheStateBeforeAndTheRetryConvertsOnce) {
  ConvertOrderToDelivery(QStringLiteral("O1"), QString(), all());
  storeVoucher(QStringLiteral("1130115001"));
  const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnTrade, {"出貨單", "出貨單明細", "出貨單明細組件"}},
      {&Session::gConnSubTrade, {"訂貨單", "訂貨單明細"}},
      {&Session::gConnMaster, {"產品"}},
      {&Session::gConnAcct, {"傳票", "傳票明細"}}};
  installWriteCounters(files);
  backup(files);
  for (const ganu::test::WrittenFile& file : files) {
    SCOPED_TRACE(openConnection(file.member).path().toStdString());
    restore(files);
    const int writes = failEachWriteInTurn(
        file.member,
        [] {
          return runShowingErrors([] {
            ConvertOrderToDelivery(QStringLiteral("O1"), QStringLiteral("1130115001"), all({{1, 5}}));
          });
        },
        [this] { return everything(); }, QStringLiteral("錯誤"));
    EXPECT_GT(writes, 1) << "the conversion never wrote this file";
    EXPECT_EQ(noteLines(), "1130115001 1 A 100 5 10 50 - 註");
    EXPECT_EQ(stockText(), "A=95,B=100,C=100,D=100");
  }
}

}  // namespace
}  // namespace ganu::sales::conversions::test
