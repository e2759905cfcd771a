#pragma once
// An outsourced-delivery window over the test's files: a supplier, products with stock, bills of materials and
// routes, and helpers that store a delivery, put lines into the grid and read back what a save or a conversion
// wrote.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/frmDEntDvr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::purchase::outsourcing::test {

namespace keys = records::keys;

struct Line {
  QString code;
  double quantity = 1;
  double price = 10;
};

// Answers the shortage dialog with the answer the test sets and counts its openings.
class ShortageAnswer : public ShortageDialog {
 public:
  void setKind(const QString&) override {}
  void setStockModeText(const QString&) override {}
  int showModal(int, int rows) override {
    ++shown;
    lastRows = rows;
    return answer;
  }
  int answer = 2;
  int shown = 0;
  int lastRows = 0;
};

// The files and the window helpers both outsourced documents share; `Window` is the document's window class.
template <class Window>
class OutsourcedWindowTest : public ganu::test::DocumentTest {
 protected:
  OutsourcedWindowTest() : shortage(std::make_shared<ShortageAnswer>()), scope(shortage) {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;  // never the delivery's: a total taxed at 10 % shows the wrong rate was taken
    session.gDefTax = 2;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0.00");
    session.gAmtFmt = QStringLiteral("0");
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('F1', '加工廠', '林二', '04-5678', '台中市', 100)"));
    session.gConnProd->execute(QStringLiteral("INSERT INTO 加工項目 (編號, 名稱) VALUES ('01', '電鍍'), ('02', '烤漆')"));
  }
  ~OutsourcedWindowTest() override { closeWindows(); }

  void closeWindows() {
    for (Window* w : windows_) delete w;
    windows_.clear();
  }

  Window* open() {
    auto* w = new Window;
    windows_.push_back(w);
    w->addProductsDialog = [](QWidget*) {};
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }

  // A stored delivery of F1 with lines of (code, quantity), 帶料 and the stock mode as given; the stock it moved is
  // not posted (the test sets the stock it needs).
  void storeDelivery(const QString& number, const std::vector<std::pair<QString, double>>& lines, bool material = false,
                     int Ts = 0) {
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 委出單 (編號, 廠商編號, 廠商名稱, 製單員, 日期, 匯率, 幣別, 稅金種類, 帶料, Ts, Nu, "
                       "折扣率, 合計, 稅金, 總計, 應款) VALUES (?, 'F1', '加工廠', '王小明', 20240110, '1', 'NT$', 2, ?, ?, 0, "
                       "100, ?, ?, ?, ?)"),
        {number, material ? 1 : 0, Ts, 0, 0, 0, 0});
    double sum = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      sum += 10 * lines[i].second;
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 委出單明細 (編號, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, 項次) "
                         "VALUES (?, ?, ?, '', '電鍍', ?, '個', 10, ?, 0, ?)"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second,
           10 * lines[i].second, int(i) + 1});
    }
    const double tax = std::round(sum * 0.05);
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單 SET 合計 = ?, 稅金 = ?, 總計 = ?, 應款 = ? WHERE 編號 = ?"),
                                   {sum, tax, sum + tax, sum + tax, number});
  }

  // Puts lines into the grid as the keyboard leaves them, then the totals.
  static void putLines(OutsourcedWindow* w, const std::vector<Line>& lines) {
    grid::FlexGrid* fa = w->fa;
    w->ResetLineGrid();
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const Line& l = lines[size_t(i)];
      const int row = i + 1;
      const QString cells[] = {QString::number(row), l.code, l.code + QStringLiteral("名"), QString(), QStringLiteral("電鍍"),
                               text::numberText(l.quantity), QStringLiteral("個"), text::numberText(l.price),
                               text::numberText(l.quantity * l.price)};
      for (int col = 0; col < 9; ++col) fa->setTextMatrix(row, col, cells[col]);
    }
    w->RecalcTotals();
  }

  // A new document of F1 with the stock box as given and `lines` in the grid.
  Window* newDocument(const std::vector<Line>& lines, bool stockBox) {
    Window* w = open();
    w->RunToolbarKey(keys::New);
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("F1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("加工廠"));
    w->Chk[0]->setChecked(stockBox);
    putLines(w, lines);
    return w;
  }

  static bool browsing(OutsourcedWindow* w) { return w->mode() == records::RecordMode::Browse; }

  std::string rows(ConnectionMember file, const char* sql) const {
    return ganu::test::rowTexts(openConnection(file), QString::fromUtf8(sql), {}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .toStdString();
  }

  std::shared_ptr<ShortageAnswer> shortage;
  ShortageDialogScope scope;

 private:
  std::vector<Window*> windows_;
};

class OutsourcedTest : public OutsourcedWindowTest<frmDEntDvr> {
 protected:
  // A new delivery of F1 with `lines` in the grid, 帶料 and the stock mode as given.
  frmDEntDvr* newDelivery(const std::vector<Line>& lines, bool material = false, int Ts = 0) {
    frmDEntDvr* w = newDocument(lines, material);
    w->Comb[2]->setCurrentIndex(Ts);
    return w;
  }
};

}  // namespace ganu::purchase::outsourcing::test
