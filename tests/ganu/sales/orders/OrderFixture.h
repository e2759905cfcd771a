#pragma once
// A customer-order window over the shared sales-document files (customer C1, products A to D), with helpers that
// store an order, put lines into the grid and read back what a save or a conversion writes.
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
#include "tests/support/SalesDocumentFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::orders::ordertest {

namespace keys = records::keys;

using Line = ganu::test::TradeLine;

class OrderTest : public ganu::test::SalesDocumentTest<frmDCusOrder> {
 protected:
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
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
    putLines(w, lines);
    return w;
  }

};

}  // namespace ganu::sales::orders::ordertest
