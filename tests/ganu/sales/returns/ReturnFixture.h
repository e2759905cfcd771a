#pragma once
// A return window of either kind over the test's files: a customer, products with stock and defective stock, a
// specification variant, and helpers that store a return, put lines into the grid and read back what a save wrote.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/sales/returns/ReturnWindow.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/support/GridTexts.h"
#include "tests/support/OpenedWindows.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::returns::returntest {

namespace keys = records::keys;

using Line = ganu::test::TradeLine;

class ReturnTest : public ganu::test::DocumentTest {
 protected:
  ReturnTest() {
    session.gTaxRateOut = 0.05;
    session.gTaxRateIn = 0.10;  // a sales return taxed at 10 % or a defective one at 5 % took the wrong rate
    session.gDefTax = 2;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    session.gCompanyNo = QStringLiteral("A0001");
    for (const char* code : {"A", "B", "C"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 不堪品量 = 10, 售價 = 30, 合計成本 = 20"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('A', '紅', 50, 1)"));
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('C1', '甲公司', '陳一', '02-1234', '台北市', 100)"));
  }
  ~ReturnTest() override { closeWindows(); }

  void closeWindows() { windows_.close(); }

  // The window shown and active; the product-creation dialog of its saves answers nothing.
  ReturnWindow* open(const ReturnKind& kind) {
    return windows_.adopt(new ReturnWindow(kind), [](ReturnWindow& w) { w.addProductsDialog = [](QWidget*) {}; });
  }

  // Puts lines into the grid as the keyboard leaves them, then the totals.
  static void putLines(ReturnWindow* w, const std::vector<Line>& lines) {
    ganu::test::putTradeLines(*w->fa, lines, 100, true);
    w->RecalcTotals();
  }

  // A new return of C1 with `lines`, its stock box as given and the voucher box clear.
  ReturnWindow* newReturn(const ReturnKind& kind, const std::vector<Line>& lines, bool stock = true) {
    ReturnWindow* w = open(kind);
    w->RunToolbarKey(keys::New);
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
    ganu::test::box<QCheckBox>(*w, "狀況")->setChecked(stock);
    ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(false);
    putLines(w, lines);
    return w;
  }

  static bool browsing(ReturnWindow* w) { return w->mode() == records::RecordMode::Browse; }

  // Stock, defective stock and the variant's stock of every product.
  std::string stockFigures() const {
    return rows(&Session::gConnMaster, "SELECT 編號, 庫存, 不堪品量 FROM 產品 ORDER BY 編號") + " / " +
           rows(&Session::gConnMaster, "SELECT 編號, 規格, 庫存 FROM 產品規格 ORDER BY 編號, 規格");
  }

 private:
  ganu::test::OpenedWindows<ReturnWindow> windows_;
};

}  // namespace ganu::sales::returns::returntest
