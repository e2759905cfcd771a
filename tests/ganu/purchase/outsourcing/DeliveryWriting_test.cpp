// The outsourced delivery another function writes: each value in its own column, the fixed ones included.
#include "ganu/purchase/outsourcing/DeliveryWriting.h"

#include "ganu/core/SaveRun.h"
#include "tests/ganu/purchase/outsourcing/OutsourcedFixture.h"

namespace ganu::purchase::outsourcing::test {
namespace {

// Writes one delivery through WriteNewDelivery inside a save run, once numbered automatically and
// once not, then reads header and lines back with SQL. Only the flag Nu > 0 should differ between
// the two passes.
TEST_F(OutsourcedTest, ADeliveryWrittenByAnotherFunctionStoresEachValueInItsOwnColumn) {
  OutsourcedDelivery delivery;
  delivery.supplierCode = QStringLiteral("F1");
  delivery.supplierName = QStringLiteral("加工廠");
  delivery.maker = QStringLiteral("王小明");
  delivery.currency = QStringLiteral("NT$");
  delivery.date = 20240115;
  delivery.taxMode = 2;
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    // Both tables are emptied so that each pass reads back its own delivery alone.
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委出單"));
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委出單明細"));
    delivery.numberedAutomatically = automatic;
    // The sixth text, W1, comes back as 明細備註, while 單號 stays empty.
    delivery.lines = {
        {QStringLiteral("A"), QStringLiteral("A名"), QStringLiteral("S1"), QStringLiteral("電鍍"), QStringLiteral("個"),
         QStringLiteral("W1"), 3, 10},
        {QStringLiteral("B"), QStringLiteral("B名"), {}, {}, QStringLiteral("箱"), {}, 2, 5}};
    const QString number =
        inSaveRun(&Session::gConnSubTrade, {}, [&](SaveRun& run) { return WriteNewDelivery(run, delivery); });
    // Lines of 3 × 10 and 2 × 5 make 40; tax mode 2 adds 5 % on top, so 2 and 42. quote() tells an
    // empty text from NULL and a real 100.0 from an integer.
    EXPECT_EQ(rows(&Session::gConnSubTrade,
                   "SELECT 廠商編號, 廠商名稱, quote(批轉單號), 製單員, quote(業務員), quote(部門), quote(單據附註), 折扣款, "
                   "quote(折扣率), quote(折讓額), 合計, 稅金, 總計, quote(現款), 應款, quote(客戶單號), quote(備註), "
                   "quote(匯率), 日期, 請款日期, 計畫日期, 預交日期, quote(付款方式), 幣別, quote(帶料), 稅金種類, Nu > 0 "
                   "FROM 委出單"),
              std::string("F1 加工廠 '' 王小明 '' '' '' 0 100.0 0.0 40 2 42 0.0 42 '' '' 1.0 20240115 20240115 "
                          "20240115 20240115 '' NT$ 0 2 ") +
                  (automatic ? "1" : "0"));
    // B's empty 規格 and 加工種類 show as three spaces in a row.
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, quote(單號), "
                                            "明細備註 FROM 委出單明細 ORDER BY 項次"),
              "1 A A名 S1 電鍍 3 個 10 30 '' W1|2 B B名   2 箱 5 10 '' ");
    // UNION drops duplicates, so a single number proves that header and lines share the returned
    // one.
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT DISTINCT 編號 FROM 委出單明細 UNION SELECT 編號 FROM 委出單"),
              number.toStdString());
  }
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
