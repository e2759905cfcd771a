#pragma once
// A goods-receipt window over the test's files, with suppliers, products with bills of materials and two accepted
// requisitions to receive, and helpers that key a receipt in and read back everything a save writes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/documents/LinkMarks.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::purchase::receipts::testing {

namespace keys = records::keys;

struct Line {
  QString code;
  double quantity = 1;
  double price = 10;
  QString link;  // the hidden link record of an imported line
};

// Every file a receipt's save and delete can write, with the tables it writes.
inline const std::vector<ganu::test::WrittenFile>& receiptFiles() {
  static const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnTrade, {"進貨單", "進貨單明細", "進貨單明細組件"}},
      {&Session::gConnMaster, {"產品", "產品規格"}},
      {&Session::gConnAcct, {"傳票", "傳票明細"}},
      {&Session::gConnAddDoc, {"請採單明細"}},
  };
  return files;
}

class ReceiptTest : public ganu::test::DocumentTest {
 protected:
  ReceiptTest() {
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.1;  // never the receipt's
    session.gDefTax = 2;
    session.gQtyFmt = session.gPriceFmt = session.gAmtFmt = QStringLiteral("0");
    session.gCompanyNo = QStringLiteral("A0001");
    // The chart holds the accounts the receipt's voucher names.
    session.gConnAcct->execute(QStringLiteral(
        "INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('5111', '進貨'), ('1147', '進項稅額'), ('2141', '應付帳款')"));
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 1000);
    setBill(QStringLiteral("A"), {{"C", 2}});
    setBill(QStringLiteral("B"), {{"C", 1}, {"D", 3}});
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 簡稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('S1', '甲供應商', '甲', '陳一', '02-1234', '台北市', 100), ('S2', '乙供應商', '乙', '林二', '03-5678', '新竹市', 90)"));
    // Two requisitions: R1 with three lines of supplier 甲, R2 with one line of supplier 乙.
    session.gConnAddDoc->execute(
        QStringLiteral("INSERT INTO 請採單 (編號, 日期) VALUES ('Q1', 20240110), ('Q2', 20240111)"));
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 請採單明細 (編號, 品號, 品名, 規格, 用途, 數量, 單位, 單價, 小計, 已交量, 廠商, 單號, 項次) VALUES "
        "('Q1', 'A', 'A名', '紅', '生產', 100, '個', 10, 1000, 0, '甲', NULL, 1), "
        "('Q1', 'B', 'B名', NULL, NULL, 50, '個', 20, 1000, 0, '甲', NULL, 2), "
        "('Q1', 'A', 'A名', '藍', NULL, 10, '個', 10, 100, 4, '甲', '分進貨X0', 3), "
        "('Q2', 'D', 'D名', NULL, NULL, 8, '個', 5, 40, 0, '乙', NULL, 1)"));
  }
  ~ReceiptTest() override { closeWindows(); }

  void closeWindows() {
    for (frmDIMP* w : windows_) delete w;
    windows_.clear();
  }

  frmDIMP* open() {
    auto* w = new frmDIMP;
    windows_.push_back(w);
    w->addProductsDialog = [](QWidget*) {};
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }

  // The link record of an import of requisition line `lineNo` of Q1 taking `quantity`.
  static QString q1Link(int lineNo, double quantity) {
    struct Source {
      const char* code;
      const char* spec;
      const char* use;
      double ordered, delivered;
    };
    const Source lines[] = {{"A", "紅", "生產", 100, 0}, {"B", "", "", 50, 0}, {"A", "藍", "", 10, 4}};
    const Source& s = lines[lineNo - 1];
    return requisitionLinkText({QStringLiteral("Q1"), QString::fromUtf8(s.code), QString::fromUtf8(s.spec),
                                QString::fromUtf8(s.use), s.ordered, s.delivered + quantity});
  }

  // Puts lines into the grid as the keyboard or an import leaves them, then the totals.
  static void putLines(frmDIMP* w, const std::vector<Line>& lines) {
    grid::FlexGrid* fa = w->fa;
    w->ResetLineGrid();
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const Line& l = lines[size_t(i)];
      const int row = i + 1;
      fa->setTextMatrix(row, frmDIMP::kLineNo, QString::number(row));
      fa->setTextMatrix(row, frmDIMP::kCode, l.code);
      fa->setTextMatrix(row, frmDIMP::kName, l.code + QStringLiteral("名"));
      fa->setTextMatrix(row, frmDIMP::kStock, QStringLiteral("1000"));
      fa->setTextMatrix(row, frmDIMP::kQuantity, text::numberText(l.quantity));
      fa->setTextMatrix(row, frmDIMP::kUnit, QStringLiteral("個"));
      fa->setTextMatrix(row, frmDIMP::kPrice, text::numberText(l.price));
      fa->setTextMatrix(row, frmDIMP::kAmount, text::numberText(l.quantity * l.price));
      fa->setTextMatrix(row, frmDIMP::kNewStock, text::numberText(1000 + l.quantity));
      fa->setTextMatrix(row, frmDIMP::kRecord, l.link);
    }
    w->RecalcTotals();
  }

  // A new receipt of S1 keyed in: stock mode `Ts`, stock and voucher boxes ticked.
  frmDIMP* newReceipt(const std::vector<Line>& lines, int Ts = 2) {
    frmDIMP* w = open();
    w->RunToolbarKey(keys::New);
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("S1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲供應商"));
    w->Chk[0]->setChecked(true);
    w->Chk[2]->setChecked(true);
    w->Comb[2]->setCurrentIndex(Ts);
    putLines(w, lines);
    return w;
  }

  static bool saved(frmDIMP* w) { return w->mode() == records::RecordMode::Browse; }

  std::string rows(ConnectionMember file, const char* sql) const {
    return ganu::test::rowTexts(openConnection(file), QString::fromUtf8(sql), {}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .toStdString();
  }
  std::string stock() const { return allStock().toStdString(); }
  std::string requisitionLines() const {
    return rows(&Session::gConnAddDoc, "SELECT 編號, 項次, 已交量, IFNULL(單號, '') FROM 請採單明細 ORDER BY 編號, 項次");
  }
  std::string receipts() const {
    return rows(&Session::gConnTrade, "SELECT 編號, 狀況, 拋轉傳票, Ts, 合計 FROM 進貨單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnTrade, "SELECT 編號, 項次, 品號, 數量 FROM 進貨單明細 ORDER BY 編號, 項次") + "\n" +
           rows(&Session::gConnTrade, "SELECT 編號, 品號, 數量 FROM 進貨單明細組件 ORDER BY 編號, 項次");
  }
  std::string vouchers() const {
    return rows(&Session::gConnAcct,
                "SELECT v.傳票來源, d.科目名稱, d.借貸欄, d.金額 FROM 傳票 v JOIN 傳票明細 d ON d.編號 = v.編號 "
                "ORDER BY v.傳票來源, d.項次");
  }
  // Everything a save or a delete writes, as text.
  std::string everything() const {
    return receipts() + "\n" + stock() + "\n" + vouchers() + "\n" + requisitionLines() + "\n" +
           rows(&Session::gConnMaster, "SELECT 編號, 合計成本 FROM 產品 ORDER BY 編號");
  }

 private:
  std::vector<frmDIMP*> windows_;
};

}  // namespace ganu::purchase::receipts::testing
