// The shortage analysis and its conversions into a purchase order and into outsourced deliveries.
#include "ganu/stock/Shortage.h"

#include "platform/settings/Settings.h"
#include "ganu/core/SaveRun.h"
#include "tests/ganu/stock/StockFixture.h"

namespace ganu::stock::test {
namespace {

// Renders rows as one comparable string, with a letter before each figure: B stock minus safety
// stock, C open customer orders, P open purchase orders, N the net and Q the quantity to order.
// The brackets hold the text handed over with the row, so an empty pair means none came. Rows are
// joined by "|" in list order, which makes the order part of each comparison.
std::string describe(const std::vector<ShortageRow>& rows) {
  std::string out;
  for (const ShortageRow& r : rows) {
    if (!out.empty()) out += "|";
    out += QStringLiteral("%1 %2 B%3 C%4 P%5 N%6 Q%7 [%8]")
               .arg(r.code, r.name)
               .arg(r.below)
               .arg(r.customerOrders)
               .arg(r.purchaseOrders)
               .arg(r.net())
               .arg(r.toOrder())
               .arg(r.workOrder)
               .toStdString();
  }
  return out;
}

// Starts without products: ListBelowSafety takes no arguments and picks its own products, so a
// product seeded here could show up in the expected strings.
class ShortageTest : public StockTest {};

TEST_F(ShortageTest, TheMenuListsOnlyProductsStrictlyBelowSafetyStockNettedByTheirOpenOrders) {
  product("A", 10, 30);
  product("B", 30, 30);   // equal: not listed
  product("C", 5, 0);     // above
  product("D", 1, 6);
  // Written directly because product() takes the stock as a double and cannot pass NULL. E has a
  // safety stock of 5 but is not listed: an unknown stock does not count as 0.
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 安全存量) VALUES ('E', 'E名', NULL, 5)"));
  customerOrderLine("A", 8, 3);     // open 5
  // If the NULL counted as 0, this line would add 2 and A would show C7 instead of C5.
  customerOrderLine("A", 2, QVariant());  // an empty delivered quantity: left out
  customerOrderLine("D", 4, 6);     // delivered beyond: lowers the sum by 2
  purchaseOrderLine("A", 50, 10);   // open 40
  // The net is B - C + P, and Q is the net with its sign turned, or 0 when nothing is lacking. A:
  // -20 - 5 + 40 = 15, so Q0, yet A stays listed because the listing looks at safety stock alone.
  // D: -5 + 2 + 0 = -3, so Q3.
  EXPECT_EQ(describe(ListBelowSafety()), "A A名 B-20 C5 P40 N15 Q0 []|D D名 B-5 C-2 P0 N-3 Q3 []");
  session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 採購單明細"));
  // rfind with position 0 succeeds only at the start of the string, so this is a prefix test.
  // Without the purchase order A falls to -20 - 5 = -25 and the whole 25 must be ordered.
  EXPECT_EQ(describe(ListBelowSafety()).rfind("A A名 B-20 C5 P0 N-25 Q25 []|D D名", 0), 0u);
}

// The third field serves as demand and as text. Its leading number counts as C (12, or 3.5 from
// "3.5abc"), a text that starts with no number counts 0, and the text itself is kept unchanged. A
// code handed over three times gives three rows, unmerged, and the unknown X9 is kept with zeros.
TEST_F(ShortageTest, HandedProductsAreListedInTheirOrderWithTheirExtraDemand) {
  product("A", 10, 30);
  // The count travels apart from the buffer, so it has to match the four rows filled in below.
  session.gPickCnt = 4;
  const char* rows[4][3] = {{"A", "甲", "12"}, {"X9", "無此品", "0"}, {"A", "甲", "MK0001"}, {"A", "甲", "3.5abc"}};
  for (int r = 0; r < 4; ++r)
    for (int f = 0; f < 3; ++f) session.gPickBuf.at(r, f) = QString::fromUtf8(rows[r][f]);
  EXPECT_EQ(describe(ListHandedProducts(HandedProductsFromBuffer())),
            "A 甲 B-20 C12 P0 N-32 Q32 [12]|X9 無此品 B0 C0 P0 N0 Q0 [0]|A 甲 B-20 C0 P0 N-20 Q20 [MK0001]|"
            "A 甲 B-20 C3.5 P0 N-23.5 Q23.5 [3.5abc]");
  // The count is checked while the buffer is read: 101 throws from HandedProductsFromBuffer,
  // before any list is made.
  session.gPickCnt = 101;
  EXPECT_THROW(HandedProductsFromBuffer(), std::exception);
}

class ShortageConversionTest : public StockTest {
 protected:
  // The cost given to each product comes back as the purchase price, and its unit and stock come
  // back on the order line. B has a price with two decimals and another unit, so a value taken
  // from the wrong product shows.
  ShortageConversionTest() {
    product("A", 10, 30, 33.3);
    product("B", 0, 5, 0.75, "kg");
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('F1', '加工廠'), ('F2', '電鍍廠')"));
  }
  // Headers first, then a newline and the lines, both sorted so that the text is stable. It also
  // serves as the before-and-after picture in the write failure test. Order B0 is left out because
  // purchaseOrderLine() writes its lines without a header.
  std::string orders() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 廠商編號, 廠商名稱, 製單員, 單據附註, 匯率, 日期, 預交日期, 幣別, 稅金種類, Nu, 折扣率, 合計, 稅金, "
                "總計, 應款 FROM 採購單 ORDER BY 編號") +
           "\n" + rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 品號, 品名, 庫存, 數量, 單位, 單價, 小計 FROM 採購單明細 "
                                                "WHERE 編號 <> 'B0' ORDER BY 編號, 項次");
  }
  std::string deliveries() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 廠商編號, 廠商名稱, 稅金種類, 合計, 稅金, 總計, 應款, 幣別, Nu, 帶料 FROM 委出單 ORDER BY 編號") +
           "\n" + rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 品號, 加工種類, 數量, 單位, 單價, 小計, 明細備註 FROM 委出單明細 "
                                                "ORDER BY 編號, 項次");
  }
};

// The tax uses the 5% purchase rate; the fixture's other rate of 10% would give 10 instead of 5.
// Exempt: 100.65 is stored as 101. Tax added: 101 x 0.05 = 5.05, stored as 5, total 106. Tax
// included: the total stays 101, of which 101 - 101 / 1.05 = 4.81 is tax, stored as 5, leaving 96.
TEST_F(ShortageConversionTest, APurchaseOrderCarriesTheTotalsItsOwnWindowComputes) {
  struct Case {
    int taxMode;
    const char* header;
  };
  // Lines 3 x 33.3 = 99.9 and 1 x 0.75: sum 100.65.
  const Case cases[] = {
      // Exempt: the amounts in the amount format, as the order window shows and stores them.
      {0, "1130115001 F1 加工廠 王小明 不足量轉入 1 20240115 20240115 NT$ 0 10 100 101 0 101 101"},
      {2, "1130115001 F1 加工廠 王小明 不足量轉入 1 20240115 20240115 NT$ 2 10 100 101 5 106 106"},
      // Tax included: the total is the amount, the tax the part of it that is tax, as the order window has it.
      {1, "1130115001 F1 加工廠 王小明 不足量轉入 1 20240115 20240115 NT$ 1 10 100 96 5 101 101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxMode);
    // Both tables are emptied for each mode, so that numbering starts again at 001 and orders()
    // sees one order only.
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 採購單"));
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 採購單明細"));
    session.gDefTax = c.taxMode;
    const QString number = ConvertShortageToPurchaseOrder(
        {{QStringLiteral("A"), QStringLiteral("甲"), 3, {}}, {QStringLiteral("B"), QStringLiteral("乙"), 1, {}},
         {QStringLiteral("X9"), QStringLiteral("無"), 0, {}}},
        QStringLiteral("F1"), QStringLiteral("加工廠"));
    // The number is the date in the ROC calendar, 2024 - 1911 = 113 followed by 0115, and then a
    // three-digit sequence.
    EXPECT_EQ(number, "1130115001");
    // The name is the one handed over (甲, not A名), while stock, unit and price come from the
    // product. X9 has no product and quantity 0 but still becomes a line, with an empty unit and
    // zeros.
    EXPECT_EQ(orders(), std::string(c.header) +
                            "\n1130115001 1 A 甲 10 3 個 33.3 99.9|1130115001 2 B 乙 0 1 kg 0.75 0.75|1130115001 3 X9 無 0 0  0 0");
  }
}

TEST_F(ShortageConversionTest, APurchaseOrderTakesANumberNoOtherOrderHolds) {
  // The two orders differ in Nu, and both numbers count as taken, so the next free one is 003.
  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 採購單 (編號, Nu) VALUES ('1130115001', 10), ('1130115002', 0)"));
  EXPECT_EQ(ConvertShortageToPurchaseOrder({{QStringLiteral("A"), QStringLiteral("甲"), 1, {}}}, QStringLiteral("F1"),
                                           QStringLiteral("加工廠")),
            "1130115003");
}

TEST_F(ShortageConversionTest, AFailureAtEveryWriteOfEitherConversionLeavesNothing) {
  installWriteCounters({{&Session::gConnSubTrade, {"採購單", "採購單明細", "委出單", "委出單明細"}}});
  // The returned counts are compared exactly, so a conversion that gains or loses a write on these
  // tables needs its number changed here too.
  const int orderWrites = failEachWriteInTurn(&Session::gConnSubTrade, [&] {
    return runShowingErrors([&] {
      ConvertShortageToPurchaseOrder({{QStringLiteral("A"), QStringLiteral("甲"), 3, {}}, {QStringLiteral("B"), QStringLiteral("乙"), 1, {}}},
                                     QStringLiteral("F1"), QStringLiteral("加工廠"));
    });
  }, [this] { return orders(); }, QStringLiteral("錯誤"));
  EXPECT_EQ(orderWrites, 4);
  failAt(&Session::gConnSubTrade, 0);
  // Two vendors make two notes, so some failures strike when part of the work is already written.
  // The first note must then vanish together with the second.
  std::vector<StepRow> rows = {{true, "A", "甲", "", "電鍍", "3", "個", "33.3", "加工廠", "MK1"},
                               {true, "B", "乙", "", "烤漆", "1", "kg", "0.75", "電鍍廠", ""}};
  const int deliveryWrites = failEachWriteInTurn(&Session::gConnSubTrade, [&] {
    return runShowingErrors([&] {
      ConvertStepsToDeliveries(rows, 2);
    });
  }, [this] { return deliveries(); }, QStringLiteral("錯誤"));
  EXPECT_EQ(deliveryWrites, 5);
}

TEST_F(ShortageConversionTest, StepsBecomeOneDeliveryPerVendorInNameOrder) {
  step("A", 1, "電鍍", 10, "加工廠");
  step("A", 2, "烤漆", QVariant(), "電鍍廠");
  step("A", 3, "包裝", 2, "加工廠");
  std::vector<StepRow> steps = ListShortageSteps({{QStringLiteral("A"), QStringLiteral("甲"), 3, QStringLiteral("MK1")},
                                                  {QStringLiteral("B"), QStringLiteral("乙"), 0, {}}});
  // Three steps of A plus one row for B, which has no routing. That row has process, quantity and
  // vendor blank, for the user to fill in.
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ((QStringList{steps[1].code, steps[1].process, steps[1].quantity, steps[1].unit, steps[1].price, steps[1].vendor,
                         steps[1].workOrder}.join(QLatin1Char(' ')).toStdString()),
            "A 烤漆 3 個  電鍍廠 MK1");
  EXPECT_EQ((QStringList{steps[3].code, steps[3].name, steps[3].process, steps[3].quantity, steps[3].vendor}.join(QLatin1Char(' ')).toStdString()),
            "B 乙   ");
  for (StepRow& r : steps) r.ticked = true;
  steps[3].vendor = QStringLiteral("無名廠");  // no supplier bears it: kept without a code
  steps[3].quantity = QStringLiteral("2");
  // A's second step has no price, so this also puts a line worth 0 among the priced ones of F1.
  steps[1].vendor = QStringLiteral("加工廠");  // moved to that supplier's note
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EntDvrANum"), QStringLiteral("0"));
  // Tax mode 2 adds the tax. F1 gets 3 x 10 + 3 x 0 + 3 x 2 = 36, tax 1.8 stored as 2, total 38.
  // Lines are numbered from 1 within each note and keep the order of the rows.
  const QStringList numbers = ConvertStepsToDeliveries(steps, 2);
  EXPECT_EQ(numbers.join(QLatin1Char(',')), "1130115001,1130115002");
  // An empty price counts 0; numbers drawn free even without automatic numbering (Nu 0).
  EXPECT_EQ(deliveries(),
            "1130115001 F1 加工廠 2 36 2 38 38 NT$ 0 0|1130115002  無名廠 2 0 0 0 0 NT$ 0 0\n"
            "1130115001 1 A 電鍍 3 個 10 30 MK1|1130115001 2 A 烤漆 3 個 0 0 MK1|1130115001 3 A 包裝 3 個 2 6 MK1|"
            "1130115002 1 B  2  0 0 ");
  // The conversion does not remember what it has converted: the same rows give two more notes
  // under new numbers. Refusing a second run is left to the caller, as the outsourcing dialog
  // does.
  EXPECT_EQ(ConvertStepsToDeliveries(steps, 0).join(QLatin1Char(',')), "1130115003,1130115004");
}

TEST_F(ShortageConversionTest, ARowThatCannotBecomeALineIsRefusedByItsPlaceAndNothingIsWritten) {
  struct Case {
    const char* process;
    const char* quantity;
    const char* price;
    const char* vendor;
    const char* refusal;  // "" when the rows convert
  };
  // Quantity and price must be numbers as a whole, so "1x" is refused, but blanks inside are
  // skipped and " 1 0" reads as 10. An empty quantity is refused while an empty price passes. A
  // missing process alone is no obstacle once a vendor is given, as the last case shows.
  const Case cases[] = {
      {"", "", "", "", "第 2 列 B 沒有加工流程及廠商，無法拋轉委外出貨單！\r\n請填入加工種類、數量、單價及廠商，或取消勾選。"},
      {"烤漆", "abc", "1", "加工廠", "第 2 列 B 的數量或單價不是數字，無法拋轉委外出貨單！"},
      {"烤漆", "", "1", "加工廠", "第 2 列 B 的數量或單價不是數字，無法拋轉委外出貨單！"},
      {"烤漆", "2", "1x", "加工廠", "第 2 列 B 的數量或單價不是數字，無法拋轉委外出貨單！"},
      {"", " 1 0", "", "加工廠", ""},  // filled in by the user: an empty price is 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委出單"));
    // The first row is valid on its own, so a refusal of the second shows that nothing is written
    // for the good rows either.
    const std::vector<StepRow> steps = {
        {true, "A", "甲", "", "電鍍", "3", "個", "10", "加工廠", ""},
        {true, "B", "乙", "", QString::fromUtf8(c.process), QString::fromUtf8(c.quantity), "", QString::fromUtf8(c.price),
         QString::fromUtf8(c.vendor), ""},
        {false, "C", "丙", "", "", "", "", "", "", ""}};  // not ticked: never looked at
    // RefusedStepRow reports the reason as text, empty when the rows can be converted, so a window
    // can ask before it converts.
    EXPECT_EQ(RefusedStepRow(steps).toStdString(), c.refusal);
    if (*c.refusal) {
      // The conversion makes the check itself as well, so a caller that did not ask first still
      // cannot write a bad row.
      EXPECT_THROW(ConvertStepsToDeliveries(steps, 0), std::exception);
      EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "0");
    } else {
      EXPECT_EQ(ConvertStepsToDeliveries(steps, 0).size(), 1);
      EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量, 單價 FROM 委出單明細 WHERE 品號 = 'B'"), "B 10 0");
    }
  }
}

TEST_F(ShortageConversionTest, AVendorTypedByItsCodeIsTheSupplierOfThatCode) {
  // Codes match without regard to case, and the result carries the code as stored. A text that
  // matches neither code nor name comes back as the name with an empty code.
  EXPECT_EQ(ResolveStepVendor(QStringLiteral("f2")).code, "F2");
  EXPECT_EQ(ResolveStepVendor(QStringLiteral("f2")).name, "電鍍廠");
  EXPECT_EQ(ResolveStepVendor(QStringLiteral("電鍍廠")).code, "F2");
  EXPECT_EQ(ResolveStepVendor(QStringLiteral("F9")).code, "");
  EXPECT_EQ(ResolveStepVendor(QStringLiteral("F9")).name, "F9");
  // The code and the name land on one note for that supplier.
  std::vector<QString> numberOfRow;
  const QStringList numbers = ConvertStepsToDeliveries({{true, "A", "甲", "", "電鍍", "3", "個", "10", "F2", ""},
                                                        {false, "A", "甲", "", "包裝", "3", "個", "1", "F1", ""},
                                                        {true, "B", "乙", "", "烤漆", "1", "kg", "2", "電鍍廠", ""}},
                                                       0, &numberOfRow);
  EXPECT_EQ(numbers.join(QLatin1Char(',')), "1130115001");
  // One entry for each row handed in, at the same index, and empty for a row that was not ticked,
  // so a caller can tell which note took which row.
  EXPECT_EQ(numberOfRow, (std::vector<QString>{"1130115001", "", "1130115001"}));
  EXPECT_EQ(deliveries(), "1130115001 F2 電鍍廠 0 32 0 32 32 NT$ 10 0\n"
                          "1130115001 1 A 電鍍 3 個 10 30 |1130115001 2 B 烤漆 1 kg 2 2 ");
}

TEST_F(ShortageConversionTest, DeliveryTotalsFollowTheTaxModeAsTheDeliveryWindowComputesThem) {
  struct Case {
    int taxMode;
    const char* price;
    const char* totals;
  };
  // Exempt rounds 100.65 to 101. Tax included splits 1050 into 1050 / 1.05 = 1000 and 50. Tax
  // added takes 1000.4 as 1000 and puts 50 on top.
  const Case cases[] = {{0, "100.65", "101 0 101 101"}, {1, "1050", "1000 50 1050 1050"}, {2, "1000.4", "1000 50 1050 1050"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxMode);
    // The query below has no condition, so a header left from the previous mode would appear in
    // its result.
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委出單"));
    ConvertStepsToDeliveries({{true, "A", "甲", "", "電鍍", "1", "個", QString::fromUtf8(c.price), "加工廠", ""}}, c.taxMode);
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 合計, 稅金, 總計, 應款 FROM 委出單"), c.totals);
  }
}

}  // namespace
}  // namespace ganu::stock::test
