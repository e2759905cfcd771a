#pragma once
// A purchase-order window over the test's files: supplier S1, products A to D with a stock of 100, whole-number
// formats and the purchase tax rate 5 %; helpers store an order and read back the receipts a conversion writes.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ganu/core/Session.h"
#include "ganu/purchase/orders/frmDBuy.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/support/SalesDocumentFixture.h"

namespace ganu::purchase::orders::test {

namespace keys = records::keys;
using Line = ganu::test::SalesLine;

class PurchaseOrderTest : public ganu::test::SalesDocumentTest<frmDBuy> {
 protected:
  PurchaseOrderTest() {
    session.gCompanyNo = QStringLiteral("A0001");
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 簡稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('S1', '甲供應商', '甲', '陳一', '02-1234', '台北市', 100)"));
  }

  // A stored order of S1 with lines (code, quantity) at a price of 10, numbered 1, 2, 3 ...; its amounts are those
  // of its lines with tax added at 5 %.
  void storeOrder(const QString& number, const std::vector<std::pair<QString, double>>& lines) {
    double sum = 0;
    for (const auto& [code, quantity] : lines) sum += 10 * quantity;
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 採購單 (編號, 廠商編號, 廠商名稱, 製單員, 業務員, 部門, 日期, 匯率, 幣別, 稅金種類, "
                       "折扣率, 合計, 稅金, 總計, 應款, Nu) VALUES (?, 'S1', '甲供應商', '王小明', '李採購', '採購部', "
                       "20240110, 1, 'NT$', 2, 100, ?, ?, ?, ?, 10)"),
        {number, sum, sum * 0.05, sum * 1.05, sum * 1.05});
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 採購單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 已交量, 項次) "
                         "VALUES (?, ?, ?, 100, ?, '個', 10, ?, 0, ?)"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second,
           10 * lines[i].second, int(i) + 1});
  }

  // A new order of S1 with `lines` in the grid.
  frmDBuy* newOrder(const std::vector<Line>& lines) {
    frmDBuy* w = newSalesDocument(lines);
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("S1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲供應商"));
    return w;
  }
};

}  // namespace ganu::purchase::orders::test
