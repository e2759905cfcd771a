#pragma once
// Products with stock, safety stock, cost and routing, open customer and purchase orders, a supplier, and helpers
// that read back what a conversion or a count wrote.
#include <QString>

#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"

namespace ganu::stock::test {

class StockTest : public ganu::test::DocumentTest {
 protected:
  StockTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;  // never the purchase side's
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0.00");
    session.gAmtFmt = QStringLiteral("0");
    session.gLocalCurrency = QStringLiteral("NT$");
  }
  // A product with its stock, safety stock, total unit cost and unit.
  void product(const char* code, double stock, double safety, double cost = 0, const char* unit = "個") {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 安全存量, 合計成本, 單位, 類別) VALUES (?, ?, ?, ?, ?, ?, '材料')"),
        {QString::fromUtf8(code), QString(QString::fromUtf8(code) + QStringLiteral("名")), stock, safety, cost, QString::fromUtf8(unit)});
  }
  void customerOrderLine(const char* code, QVariant quantity, QVariant delivered) {
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 訂貨單明細 (編號, 品號, 數量, 已交量) VALUES ('O1', ?, ?, ?)"),
                                   {QString::fromUtf8(code), quantity, delivered});
  }
  void purchaseOrderLine(const char* code, double quantity, double delivered) {
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 採購單明細 (編號, 品號, 數量, 已交量) VALUES ('B0', ?, ?, ?)"),
                                   {QString::fromUtf8(code), quantity, delivered});
  }
  void step(const char* code, int item, const char* process, QVariant price, const char* vendor) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品加工流程 (編號, 項次, 加工流程, 價格, 廠商) VALUES (?, ?, ?, ?, ?)"),
        {QString::fromUtf8(code), item, QString::fromUtf8(process), price, QString::fromUtf8(vendor)});
  }
};

}  // namespace ganu::stock::test
