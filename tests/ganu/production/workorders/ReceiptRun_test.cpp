// The conversion of a stored work order into outsourced receipts: the whole work order new or topped up, chosen
// lines new, merged into another earlier receipt or topped up into their own; the amounts of every receipt written
// as its window computes them, the stock they book, an earlier receipt deleted with its stock and quantities, a
// conversion made meanwhile, and a failure at every write.
#include "ganu/production/workorders/ReceiptRun.h"

#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "tests/ganu/production/workorders/WorkOrderFixture.h"

namespace ganu::production::workorders::test {
namespace {

class ReceiptRunTest : public WorkOrderTest {
 protected:
  ReceiptRunTest() {
    storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 4}});
    session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 已交量 = 2 WHERE 項次 = 1"));
  }
  // Receipts with their lines, the work order's link and lines, and the stock of A, B and C.
  std::string state() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 廠商編號, 狀況, 稅金種類, 折扣款, 合計, 稅金, 總計, 應款, Nu FROM 委入單 ORDER BY 編號") +
           "\n" +
           rows(&Session::gConnSubTrade,
                "SELECT 編號, 項次, 品號, 數量, 單位, 單價, 小計, 已交量 FROM 委入單明細 ORDER BY 編號, 項次") +
           "\n" + rows(&Session::gConnAddDoc, "SELECT 批轉單號 FROM 託工單") + "\n" +
           rows(&Session::gConnAddDoc, "SELECT 項次, 已交量, IFNULL(單號1, '') FROM 託工單明細 ORDER BY 項次") +
           "\nstock " + allStock().toStdString();
  }
  static ReceiptRunChoice choose(bool whole, std::vector<ConvertedLine> lines, bool intoStock = true) {
    ReceiptRunChoice c;
    c.vendorNo = QStringLiteral("F1");
    c.vendorName = QStringLiteral("加工廠");
    c.whole = whole;
    c.intoStock = intoStock;
    c.lines = std::move(lines);
    return c;
  }
  QStringList convert(const ReceiptRunChoice& c) {
    return ConvertWorkOrderToReceipts(QStringLiteral("W1"), c, receiptHistoryOf(QStringLiteral("W1")));
  }
  static ConvertedLine line(int lineNo, double quantity, bool merge = false, const char* target = "", const char* proposed = "") {
    return {lineNo, quantity, QStringLiteral("個"), merge, QString::fromUtf8(target), QString::fromUtf8(proposed)};
  }
};

TEST_F(ReceiptRunTest, TheThreeBranchesOfTheReceiptConversion) {
  struct Step {
    const char* name;
    ReceiptRunChoice choice;
    const char* receipts;
    const char* expected;
  };
  const Step steps[] = {
      {"whole, new: every line's open quantity, taxed on top, the link in the header",
       choose(true, {line(1, 8), line(2, 5), line(3, 4)}), "1130115001",
       "1130115001 F1 1 2 0 170 9 179 179 10|R7  1 2 0 0 0 0 0 0\n"
       "1130115001 1 A 8 個 10 80 2|1130115001 2 B 5 個 10 50 0|1130115001 3 C 4 個 10 40 0|R7 1 B 5 個 10 50 0\n"
       "委入1130115001\n1 10 |2 5 委入R7|3 4 \nstock A=108\nB=105\nC=104"},
      {"whole, topped up: the earlier receipt's first line of the product grows and its amounts follow",
       choose(true, {line(1, 1), line(3, 2)}, false), "1130115001",
       "1130115001 F1 1 2 0 200 10 210 210 10|R7  1 2 0 0 0 0 0 0\n"
       "1130115001 1 A 9 個 10 90 2|1130115001 2 B 5 個 10 50 0|1130115001 3 C 6 個 10 60 0|R7 1 B 5 個 10 50 0\n"
       "委入1130115001\n1 11 |2 5 委入R7|3 6 \nstock A=109\nB=105\nC=106"},
      {"chosen lines: one new without stock, one into another earlier receipt, one into its own",
       choose(false, {line(1, 1), line(2, 2, true, "R7", "R7"), line(3, 3, true, "R7", "R5")}, false),
       "1130115002\nR7",
       "1130115001 F1 1 2 0 200 10 210 210 10|1130115002 F1 0 2 0 10 1 11 11 10|R7  1 2 0 100 5 105 105 0\n"
       "1130115001 1 A 9 個 10 90 2|1130115001 2 B 5 個 10 50 0|1130115001 3 C 6 個 10 60 0|"
       "1130115002 1 A 1 個 10 10 11|R7 1 B 7 個 10 70 0|R7 2 C 3 個 10 30 6\n委入1130115001\n"
       "1 12 委入1130115002|2 7 委入R7|3 9 委入R7\nstock A=109\nB=107\nC=109"},
  };
  // R7: an earlier receipt of B's line that took its goods into stock.
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 委入單 (編號, 狀況, 稅金種類) VALUES ('R7', 1, 2)"));
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 單號1 = '委入R7' WHERE 項次 = 2"));
  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 委入單明細 (編號, 項次, 品號, 規格, 加工種類, 數量, 單位, 單價, 小計) VALUES ('R7', 1, 'B', ' 10mm ', '電鍍', 5, '個', 10, 50)"));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(convert(s.choice).join(QLatin1Char('\n')), s.receipts);
    EXPECT_EQ(state(), s.expected);
  }
}

TEST_F(ReceiptRunTest, AnIncludedTaxIsPartOfTheAmountOfASelectiveReceipt) {
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單 SET 稅金種類 = 1"));
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 單價 = 105 WHERE 項次 = 1"));
  convert(choose(false, {line(1, 10)}, false));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 合計, 稅金, 總計 FROM 委入單"), "1000 50 1050");
}

TEST_F(ReceiptRunTest, DeletingTheEarlierReceiptGivesBackItsStockAndQuantities) {
  convert(choose(true, {line(1, 8), line(2, 5), line(3, 4)}));
  ReceiptRunChoice again = choose(true, {line(1, 3)}, false);
  again.removeEarlier = true;
  EXPECT_EQ(convert(again).join(QLatin1Char(',')), "1130115001");  // the deleted number is free again
  EXPECT_EQ(state(),
            "1130115001 F1 0 2 0 30 2 32 32 10\n1130115001 1 A 3 個 10 30 2\n委入1130115001\n"
            "1 5 |2 0 |3 0 \nstock A=100\nB=100\nC=100");
}

// A receipt moves its lines one by one by the mark alone: a marked name takes its variant into stock while
// specification stock is off, as the receipt window posts and gives back, and removing the receipt gives it back.
TEST_F(ReceiptRunTest, AMarkedNameMovesItsVariantWhileSpecificationStockIsOff) {
  session.gTradStSpe = 0;
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('A', '紅', 50, 1)"));
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 品名 = 'A名《紅' WHERE 項次 = 1"));
  const auto variant = [this] {
    return rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品規格 WHERE 編號 = 'A'") + " " +
           rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品 WHERE 編號 = 'A'");
  };
  convert(choose(true, {line(1, 8)}));
  EXPECT_EQ(variant(), "58 100");
  ReceiptRunChoice again = choose(true, {line(1, 3)}, false);
  again.removeEarlier = true;
  convert(again);
  EXPECT_EQ(variant(), "50 100");
}

// The receipt of a whole conversion deleted in the receipt window takes its link off the work order; a receipt
// keyed by hand under the freed number is then none of the work order's, and its next whole conversion, asked to
// delete the earlier receipt, writes a receipt of its own and leaves that one as it is.
TEST_F(ReceiptRunTest, AReceiptKeyedUnderTheNumberOfADeletedConvertedReceiptIsNeverTheWorkOrders) {
  convert(choose(true, {line(1, 8), line(2, 5), line(3, 4)}));
  {
    purchase::outsourcing::frmDEntImp receipts;
    receipts.show();
    ASSERT_TRUE(receipts.goToRecord(QStringLiteral("1130115001")));
    prompter->queue(platform::Answer::Yes);
    receipts.RunToolbarKey(records::keys::Delete);
    ASSERT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委入單"), "0");
  }
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT IFNULL(批轉單號, '-') FROM 託工單"), "-");
  EXPECT_EQ(earlierWholeReceipt(receiptHistoryOf(QStringLiteral("W1"))), "");

  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 委入單 (編號, 廠商編號, 狀況, Nu) VALUES ('1130115001', 'F9', 1, 10)"));
  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 委入單明細 (編號, 項次, 品號, 數量, 單價, 小計) VALUES ('1130115001', 1, 'B', 1, 10, 10)"));
  const auto handKeyed = [this] {
    return rows(&Session::gConnSubTrade, "SELECT * FROM 委入單 WHERE 編號 = '1130115001'") + "\n" +
           rows(&Session::gConnSubTrade, "SELECT * FROM 委入單明細 WHERE 編號 = '1130115001'");
  };
  const std::string before = handKeyed();
  ReceiptRunChoice again = choose(true, {line(1, 3)}, false);
  again.removeEarlier = true;
  EXPECT_EQ(convert(again).join(QLatin1Char(',')), "1130115002");
  EXPECT_EQ(handKeyed(), before);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 批轉單號 FROM 託工單"), "委入1130115002");
}

TEST_F(ReceiptRunTest, AConversionMadeMeanwhileWritesNothing) {
  const ReceiptHistory seen = receiptHistoryOf(QStringLiteral("W1"));
  convert(choose(false, {line(2, 5)}));
  const std::string before = state();
  EXPECT_THROW(ConvertWorkOrderToReceipts(QStringLiteral("W1"), choose(false, {line(2, 5)}), seen),
               purchase::outsourcing::ConvertedMeanwhile);
  EXPECT_EQ(state(), before);
}

TEST_F(ReceiptRunTest, AFailureAtEveryWriteLeavesTheStateBeforeAndTheRetryConvertsOnce) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnSubTrade, {"委入單", "委入單明細"}},
                                                      {&Session::gConnAddDoc, {"託工單", "託工單明細"}},
                                                      {&Session::gConnMaster, {"產品"}}};
  installWriteCounters(files);
  convert(choose(true, {line(1, 8), line(2, 5)}));
  for (const auto& file : files) {
    ReceiptRunChoice again = choose(true, {line(1, 1), line(3, 4)});
    again.removeEarlier = true;
    const int n = failEachWriteInTurn(file.member, [&] {
      try {
        convert(again);
        return true;
      } catch (const platform::NumberedError& e) {
        platform::inform(e.description(), QStringLiteral("錯誤"));
        return false;
      }
    }, [this] { return state(); }, QStringLiteral("錯誤"));
    EXPECT_GT(n, 1);
    failAt(file.member, 0);
  }
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委入單"), "1");
}

}  // namespace
}  // namespace ganu::production::workorders::test
