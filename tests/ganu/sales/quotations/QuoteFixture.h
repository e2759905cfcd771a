#pragma once
// A quotation window over the test's files: a customer, products with stock, process items, and helpers that store
// a quotation, put lines into the grid and read back what a save writes.
#include <QLineEdit>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::quotations::quotetest {

namespace keys = records::keys;

struct Line {
  QString code;
  double quantity = 1;
  double price = 10;
  QString extra = {};
};

class QuoteTest : public ganu::test::DocumentTest {
 protected:
  QuoteTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;  // never the quotation's: a total taxed at 10 % shows the wrong rate was taken
    session.gDefTax = 2;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    for (const char* code : {"A", "B", "C"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('C1', '甲公司', '陳一', '02-1234', '台北市', 100)"));
    session.gConnProd->execute(QStringLiteral("INSERT INTO 加工項目 (編號, 名稱) VALUES ('02', '車床'), ('01', '切割'), "
                                              "('03', '烤漆')"));
  }
  ~QuoteTest() override { closeWindows(); }

  void closeWindows() {
    for (frmDQuote* w : windows_) delete w;
    windows_.clear();
  }

  static void setTrade(const char* key, const char* value) {
    platform::SaveSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(value));
  }

  frmDQuote* open() {
    auto* w = new frmDQuote;
    windows_.push_back(w);
    w->addProductsDialog = [](QWidget*) {};
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }

  // A stored quotation of C1 with lines of the given codes and quantities, each line's 其他 "舊".
  void storeQuote(const QString& number, const std::vector<std::pair<QString, double>>& lines) {
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 報價單 (編號, 廠商編號, 廠商名稱, 製單員, 日期, 匯率, 幣別, 稅金種類, 有效期限, Nu) "
                       "VALUES (?, 'C1', '甲公司', '王小明', 20240110, '1', 'NT$', 2, '15天', 0)"),
        {number});
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 報價單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次, 其他) "
                         "VALUES (?, ?, ?, 100, ?, '個', 10, ?, ?, '舊')"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second,
           10 * lines[i].second, int(i) + 1});
  }

  // Puts lines into the grid as the keyboard leaves them, then the totals.
  static void putLines(frmDQuote* w, const std::vector<Line>& lines) {
    grid::FlexGrid* fa = w->fa;
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const Line& l = lines[size_t(i)];
      const int row = i + 1;
      const QString cells[] = {QString::number(row), l.code, l.code + QStringLiteral("名"), QStringLiteral("100"),
                               text::numberText(l.quantity), QStringLiteral("個"), text::numberText(l.price),
                               text::numberText(l.quantity * l.price), text::numberText(100 - l.quantity),
                               QStringLiteral("備") + l.code, l.extra};
      for (int col = 0; col < 11; ++col) fa->setTextMatrix(row, col, cells[col]);
    }
    w->RecalcTotals();
  }

  // A new quotation of C1 with `lines` in the grid.
  frmDQuote* newQuote(const std::vector<Line>& lines) {
    frmDQuote* w = open();
    w->RunToolbarKey(keys::New);
    w->Txt[1]->setText(QStringLiteral("C1"));
    w->Txt[2]->setText(QStringLiteral("甲公司"));
    putLines(w, lines);
    return w;
  }

  static bool browsing(frmDQuote* w) { return w->mode() == records::RecordMode::Browse; }

  std::string rows(ConnectionMember file, const char* sql) const {
    return ganu::test::rowTexts(openConnection(file), QString::fromUtf8(sql), {}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .toStdString();
  }

 private:
  std::vector<frmDQuote*> windows_;
};

}  // namespace ganu::quotations::quotetest
