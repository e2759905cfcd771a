// The quotation's 批轉訂單 and its dialog frmDQuoteCD: a new order per conversion with the quotation's list of
// orders written in the same run, the amounts copied or computed, the question before a further conversion, and a
// failure at any write that leaves the state before.
#include "ganu/sales/conversions/frmDQuoteCD.h"

#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/orders/QuoteConversion.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "tests/ganu/sales/conversions/ConversionFixture.h"
#include "tests/support/OpenedWindows.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::conversions::test {
namespace {

using platform::Answer;

class QuoteToOrderTest : public ConversionTest {
 protected:
  QuoteToOrderTest() {
    registerWindows();
    // 1000 before tax, 90 % charged, tax added: the quotation's own amounts.
    session.gConnSubTrade->execute(QStringLiteral(
        "INSERT INTO 報價單 (編號, 廠商編號, 廠商名稱, 製單員, 日期, 請款日期, 計畫日期, 預交日期, 匯率, 幣別, 稅金種類, "
        "折扣款, 折扣率, 折讓額, 合計, 稅金, 總計, 現款, 應款, 備註, Nu) VALUES ('Q1', 'C1', '甲公司', '王小明', 20240110, "
        "20240120, 20240201, 20240215, '1', 'NT$', 2, 110, 90, 10, 980, 49, 1029, 29, 1000, '備', 0)"));
    const char* lines[][3] = {{"A", "60", "1"}, {"SalesTax", "1", "2"}, {"B", "40", "3"}};
    for (const auto& l : lines)
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 報價單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 明細備註, 項次) "
                         "VALUES ('Q1', ?, ?, 100, ?, '個', 10, ?, '註', ?)"),
          {QString::fromUtf8(l[0]), QString(QString::fromUtf8(l[0]) + QStringLiteral("名")), QString::fromUtf8(l[1]).toDouble(),
           QString::fromUtf8(l[1]).toDouble() * 10, QString::fromUtf8(l[2]).toInt()});
  }
  ~QuoteToOrderTest() override { unregisterWindow(QStringLiteral("frmDQuoteCD")); }

  std::string orders() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 廠商編號, 批轉來源, 日期, 請款日期, 計畫日期, 預交日期, 折扣款, 折扣率, 折讓額, 合計, 稅金, 總計, 現款, "
                "應款, Nu FROM 訂貨單 ORDER BY 編號");
  }
  std::string orderLines() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 項次, 品號, 庫存, 數量, 小計, 明細備註, 已交量, IFNULL(單號, '-') FROM 訂貨單明細 ORDER BY 編號, 項次");
  }
  std::string quoteMark() const { return rows(&Session::gConnSubTrade, "SELECT 批轉單號 FROM 報價單"); }

  ganu::test::OpenedWindows<quotations::frmDQuote> quotes_;
};

TEST_F(QuoteToOrderTest, EachConversionWritesANewOrderAndItsMarkOnTheQuotation) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 7 WHERE 編號 = 'B'"));
  quotations::frmDQuote* w = quotes_.open();
  w->RunToolbarKey(records::keys::First);
  onNextDialog<frmDQuoteCD>([](frmDQuoteCD& d) {
    EXPECT_EQ(d.windowTitle(), "報價單拋轉訂貨單 (共3個)");
    d.Cmd_Ok->click();
  });
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, "拋轉訂單完成");
  // The tax line in the middle leaves an unmarked row: the amounts are computed from the converted lines at the
  // order's 5 %, without allowance and cash.
  EXPECT_EQ(orders(), "1130115001 C1 報Q1 20240110 20240120 20240201 20240215 100 90 0 900 45 945 0 945 10");
  EXPECT_EQ(orderLines(), "1130115001 1 A 100 60 600 註 0 -|1130115001 2 B 7 40 400 註 0 -");
  EXPECT_EQ(ganu::test::box(*w, "批轉單號")->text(), "訂1130115001;");

  // Converted before: the question lists the orders, one a line; each conversion adds one more.
  prompter->clear();
  prompter->queue(Answer::Ok);
  onNextDialog<frmDQuoteCD>([](frmDQuoteCD& d) { d.Cmd_Ok->click(); });
  w->Command1->click();
  EXPECT_EQ(prompter->shown.front().text, "本報價單已拋轉過訂單：\r\n訂1130115001\r\n");
  EXPECT_EQ(quoteMark(), "訂1130115001;訂1130115002;");
  // Cancel at the question or in the dialog: nothing more.
  const std::string before = orders() + quoteMark();
  prompter->queue(Answer::Cancel);
  w->Command1->click();
  prompter->queue(Answer::Ok);
  onNextDialog<frmDQuoteCD>([](frmDQuoteCD& d) { d.Cmd_Cancel->click(); });
  w->Command1->click();
  EXPECT_EQ(orders() + quoteMark(), before);
}

TEST_F(QuoteToOrderTest, AWholeConversionTakesTheQuotationsAmountsAsTheyStand) {
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 報價單明細 SET 項次 = 9 WHERE 品號 = 'SalesTax'"));
  orders::ConvertQuoteToOrder(QStringLiteral("Q1"), {{1, 3}, true, false});
  EXPECT_EQ(orders(), "1130115001 C1 報Q1 20240110 20240120 20240201 20240215 110 90 10 980 49 1029 29 1000 10");
}

TEST_F(QuoteToOrderTest, AFailureAtEveryWriteLeavesNeitherAnOrderNorAMark) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnSubTrade, {"訂貨單", "訂貨單明細", "報價單"}}};
  installWriteCounters(files);
  const int writes = failEachWriteInTurn(
      &Session::gConnSubTrade,
      [] { return runShowingErrors([] { orders::ConvertQuoteToOrder(QStringLiteral("Q1"), {{1, 3}, false, true}); }); },
      [this] { return orders() + orderLines() + quoteMark(); }, QStringLiteral("錯誤"));
  EXPECT_EQ(writes, 5);  // the order, its two lines, the quotation's mark, then through
  EXPECT_EQ(quoteMark(), "訂1130115001;");
}

}  // namespace
}  // namespace ganu::sales::conversions::test
