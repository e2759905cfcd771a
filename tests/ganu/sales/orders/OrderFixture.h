#pragma once
// A customer-order window over the test's files: customers, products with stock, bills of materials and routes,
// and helpers that store an order, put lines into the grid and read back what a save or a conversion writes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/support/GridTexts.h"
#include "tests/support/OpenedWindows.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::orders::ordertest {

namespace keys = records::keys;

using Line = ganu::test::TradeLine;

class OrderTest : public ganu::test::DocumentTest {
 protected:
  OrderTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;  // never the order's: a total taxed at 10 % shows the wrong rate was taken
    session.gDefTax = 2;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('C1', '甲公司', '陳一', '02-1234', '台北市', 100)"));
  }
  ~OrderTest() override { closeWindows(); }

  void closeWindows() { windows_.close(); }

  // The window shown and active; the product-creation dialog of its saves answers nothing.
  frmDCusOrder* open() {
    return windows_.open([](frmDCusOrder& w) { w.addProductsDialog = [](QWidget*) {}; });
  }

  // A stored order of C1 with lines of the given codes, quantities and line numbers.
  void storeOrder(const QString& number, const std::vector<std::pair<QString, double>>& lines,
                  const std::vector<int>& lineNos = {}) {
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 訂貨單 (編號, 廠商編號, 廠商名稱, 製單員, 部門, 日期, 匯率, 幣別, 稅金種類, Ts, Nu) "
                       "VALUES (?, 'C1', '甲公司', '王小明', '業務部', 20240110, '1', 'NT$', 2, 0, 0)"),
        {number});
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 訂貨單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次) "
                         "VALUES (?, ?, ?, 100, ?, '個', 10, ?, ?)"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second,
           10 * lines[i].second, lineNos.empty() ? int(i) + 1 : lineNos[i]});
  }

  // Puts lines into the grid as the keyboard leaves them, then the totals.
  static void putLines(frmDCusOrder* w, const std::vector<Line>& lines) {
    ganu::test::putTradeLines(*w->fa, lines, 100, false);
    w->RecalcTotals();
  }

  // A new order of C1 with `lines` in the grid.
  frmDCusOrder* newOrder(const std::vector<Line>& lines) {
    frmDCusOrder* w = open();
    w->RunToolbarKey(keys::New);
    w->Txt[1]->setText(QStringLiteral("C1"));
    w->Txt[2]->setText(QStringLiteral("甲公司"));
    putLines(w, lines);
    return w;
  }

  static bool browsing(frmDCusOrder* w) { return w->mode() == records::RecordMode::Browse; }

 private:
  ganu::test::OpenedWindows<frmDCusOrder> windows_;
};

}  // namespace ganu::orders::ordertest
