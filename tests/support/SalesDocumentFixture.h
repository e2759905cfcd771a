#pragma once
// Header only: a sales-document window (the customer order, the quotation) over the test's files: customer C1,
// products A, B, C and D with a stock of 100, whole-number formats, the purchase tax rate 5 % beside a sales rate
// of 10 % that a document must never take, and helpers that open windows, put lines into the grid, start a new
// document and read rows back.
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <string>
#include <vector>

#include "ganu/core/Session.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/support/OpenedWindows.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::test {

// One line as the keyboard leaves it: code, quantity, price; the name is the code + "名", the stock 100.
struct SalesLine {
  QString code;
  double quantity = 1;
  double price = 10;
};

// One case of a sales document's totals: tax kind, amount format, the sum of the lines and what is typed into the
// rate, allowance and cash boxes; then what the discount, subtotal, tax, total and receivable boxes show.
struct SalesTotalsCase {
  int taxMode;
  const char* format;
  double lineSum;
  const char* rate;
  const char* allowance;
  const char* cash;
  const char* discount;
  const char* subtotal;
  const char* tax;
  const char* total;
  const char* receivable;
};

template <class Window>
class SalesDocumentTest : public DocumentTest {
 protected:
  SalesDocumentTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;
    session.gDefTax = 2;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('C1', '甲公司', '陳一', '02-1234', '台北市', 100)"));
  }
  ~SalesDocumentTest() override { closeWindows(); }

  void closeWindows() { windows_.close(); }

  // The window shown and active; the product-creation dialog of its saves answers nothing.
  Window* open() {
    return windows_.open([](Window& w) { w.addProductsDialog = [](QWidget*) {}; });
  }

  // Puts lines into grid columns 0 to 8 as the keyboard leaves them, then the totals.
  static void putSalesLines(Window* w, const std::vector<SalesLine>& lines) {
    grid::FlexGrid* fa = w->fa;
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const SalesLine& l = lines[size_t(i)];
      const int row = i + 1;
      const QString cells[] = {QString::number(row), l.code, l.code + QStringLiteral("名"), QStringLiteral("100"),
                               text::numberText(l.quantity), QStringLiteral("個"), text::numberText(l.price),
                               text::numberText(l.quantity * l.price), text::numberText(100 - l.quantity)};
      for (int col = 0; col < 9; ++col) fa->setTextMatrix(row, col, cells[col]);
    }
    w->RecalcTotals();
  }

  // A new document of C1 with `lines` in the grid.
  Window* newSalesDocument(const std::vector<SalesLine>& lines) {
    Window* w = open();
    w->RunToolbarKey(records::keys::New);
    w->Txt[1]->setText(QStringLiteral("C1"));
    w->Txt[2]->setText(QStringLiteral("甲公司"));
    putSalesLines(w, lines);
    return w;
  }

  // Each case over one line of the sum in a new document.
  void expectTotals(const std::vector<SalesTotalsCase>& cases) {
    Window* w = newSalesDocument({{QStringLiteral("A"), 1, 0}});
    for (const SalesTotalsCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.taxMode << " " << c.format << " " << c.lineSum << " " << c.rate);
      session.gAmtFmt = QString::fromUtf8(c.format);
      putSalesLines(w, {{QStringLiteral("A"), 1, c.lineSum}});
      w->Op[size_t(c.taxMode)]->click();
      w->Txt[9]->setText(QString::fromUtf8(c.rate));
      w->Txt[10]->setText(QString::fromUtf8(c.allowance));
      w->Txt[14]->setText(QString::fromUtf8(c.cash));
      const char* shown[] = {c.discount, c.subtotal, c.tax, c.total, c.receivable};
      const int boxes[] = {8, 11, 12, 13, 15};
      for (int i = 0; i < 5; ++i) EXPECT_EQ(w->Txt[size_t(boxes[i])]->text(), shown[i]) << "Txt(" << boxes[i] << ")";
      w->Txt[14]->setText(QStringLiteral("0"));
    }
  }

  static bool browsing(Window* w) { return w->mode() == records::RecordMode::Browse; }

  std::string rows(ConnectionMember file, const char* sql) const {
    return rowTexts(openConnection(file), QString::fromUtf8(sql), {}, QLatin1Char(' ')).join(QLatin1Char('|')).toStdString();
  }

 private:
  OpenedWindows<Window> windows_;
};

}  // namespace ganu::test
