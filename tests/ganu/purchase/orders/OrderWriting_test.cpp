// The purchase order another function writes: each value in its own column, the fixed ones included.
#include "ganu/purchase/orders/OrderWriting.h"

#include "ganu/core/SaveRun.h"
#include "tests/ganu/purchase/orders/PurchaseOrderFixture.h"

namespace ganu::purchase::orders::test {
namespace {

// Builds a two-line order in memory, has WriteNewPurchaseOrder store it inside a save run, then
// reads header and lines back with SQL, so that both given and derived values are checked column
// by column.
TEST_F(PurchaseOrderTest, AnOrderWrittenByAnotherFunctionStoresEachValueInItsOwnColumn) {
  session.gTaxRateIn = 0.05;
  session.gPriceFmt = QStringLiteral("0");
  session.gAmtFmt = QStringLiteral("0");
  PurchaseOrder order;
  order.supplierCode = QStringLiteral("S1");
  order.supplierName = QStringLiteral("甲供應商");
  order.maker = QStringLiteral("王小明");
  order.memo = QStringLiteral("不足量轉入");
  order.currency = QStringLiteral("NT$");
  // The one date given; the header is expected to repeat it in all four date columns.
  order.date = 20240115;
  order.taxMode = 2;
  const auto line = [](const char* code, const char* name, const char* unit, double stock, double quantity,
                       double price) {
    PurchaseOrderLine l;
    l.code = QString::fromUtf8(code);
    l.name = QString::fromUtf8(name);
    l.unit = QString::fromUtf8(unit);
    l.stock = stock;
    l.quantity = quantity;
    l.price = price;
    return l;
  };
  // Stock, quantity and price differ within each line, so values stored in each other's columns
  // would show up in the comparison.
  order.lines = {line("A", "A名", "個", 100, 3, 10), line("B", "B名", "箱", 7, 2, 5)};
  const QString number =
      inSaveRun(&Session::gConnSubTrade, {}, [&](SaveRun& run) { return WriteNewPurchaseOrder(run, order); });
  // Amounts follow from the lines: 3 x 10 + 2 x 5 = 40, 5 % tax added makes 2, total 42. SQLite's
  // quote() keeps an empty string distinct from NULL and shows a real as 1.0.
  EXPECT_EQ(rows(&Session::gConnSubTrade,
                 "SELECT 廠商編號, 廠商名稱, 製單員, 單據附註, quote(匯率), 日期, 請款日期, 計畫日期, 預交日期, "
                 "quote(付款方式), 幣別, 稅金種類, 折扣款, quote(折扣率), quote(折讓額), 合計, 稅金, 總計, quote(現款), 應款 "
                 "FROM 採購單"),
            "S1 甲供應商 王小明 不足量轉入 1.0 20240115 20240115 20240115 20240115 '' NT$ 2 0 100.0 0.0 40 2 42 0.0 42");
  // 項次 and 小計 are not set above: the expected numbers follow the vector's order from 1, the
  // subtotals are quantity times price.
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 品號, 品名, 庫存, 數量, 單位, 單價, 小計 FROM 採購單明細 ORDER BY 項次"),
            "1 A A名 100 3 個 10 30|2 B B名 7 2 箱 5 10");
  // The lines and the header under the number returned.
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT DISTINCT 編號 FROM 採購單明細 UNION SELECT 編號 FROM 採購單"),
            number.toStdString());
}

}  // namespace
}  // namespace ganu::purchase::orders::test
