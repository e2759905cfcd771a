#pragma once
// A work-order window over the test's files: a customer, products with stock, process items, and helpers that
// store a work order, put lines into the grid and read back what a save or a conversion wrote.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

#include "ganu/core/Session.h"
#include "ganu/records/FieldMap.h"
#include "ganu/production/workorders/frmDEwk.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/support/RecordFixture.h"

namespace ganu::production::workorders::test {

// A header box of the window by the column its field map shows in it.
inline QLineEdit* box(const records::RecordWindow* w, const QString& column) {
  auto* found = qobject_cast<QLineEdit*>(w->fieldMap()->control(column));
  if (!found) throw std::logic_error("no text box for " + column.toStdString());
  return found;
}

namespace keys = records::keys;

struct Line {
  QString code;
  double quantity = 1;
  double price = 10;
};

class WorkOrderTest : public ganu::test::DocumentTest {
 protected:
  WorkOrderTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;  // never the work order's
    session.gDefTax = 2;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0.00");
    session.gAmtFmt = QStringLiteral("0");
    for (const char* code : {"A", "B", "C"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES ('C1', '大同公司', '陳一', '02-1234', '台北市', 95)"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('F1', '加工廠')"));
    session.gConnProd->execute(QStringLiteral("INSERT INTO 加工項目 (編號, 名稱) VALUES ('01', '電鍍'), ('02', '烤漆')"));
  }
  ~WorkOrderTest() override { closeWindows(); }

  void closeWindows() {
    for (frmDEwk* w : windows_) delete w;
    windows_.clear();
  }

  frmDEwk* open() {
    auto* w = new frmDEwk;
    windows_.push_back(w);
    w->addProductsDialog = [](QWidget*) {};
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }

  // A stored work order of C1 with lines of (code, quantity) at 10 each, taxed on top; `marks` go into 單號1.
  void storeWorkOrder(const QString& number, const std::vector<std::pair<QString, double>>& lines) {
    double sum = 0;
    for (const auto& l : lines) sum += 10 * l.second;
    const double tax = std::round(sum * 0.05);
    session.gConnAddDoc->execute(
        QStringLiteral("INSERT INTO 託工單 (編號, 廠商編號, 廠商名稱, 製單員, 業務員, 部門, 單據附註, 日期, 請款日期, 計畫日期, "
                       "預交日期, 匯率, 幣別, 付款方式, 稅金種類, 狀況, 帶料, 對帳單號, Nu, 折扣率, 合計, 稅金, 總計, 應款, 備註) "
                       "VALUES (?, 'C1', '大同公司', '王小明', '李業務', '生產部', '急件', 20240110, 20240111, 20240112, 20240120, "
                       "1, 'NT$', '月結', 2, 1, 0, '未入帳', 0, 0, ?, ?, ?, ?, '備')"),
        {number, sum, tax, sum + tax, sum + tax});
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnAddDoc->execute(
          QStringLiteral("INSERT INTO 託工單明細 (編號, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, 交單位, "
                         "預交日, 項次) VALUES (?, ?, ?, ' 10mm ', '電鍍', ?, '個', 10, ?, 0, 0, 20240125, ?)"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second, 10 * lines[i].second,
           int(i) + 1});
  }

  // Puts lines into the grid as the keyboard leaves them, then the totals.
  static void putLines(frmDEwk* w, const std::vector<Line>& lines) {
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

  // A new work order of C1 with `lines` in the grid.
  frmDEwk* newWorkOrder(const std::vector<Line>& lines) {
    frmDEwk* w = open();
    w->RunToolbarKey(keys::New);
    box(w, QStringLiteral("廠商編號"))->setText(QStringLiteral("C1"));
    box(w, QStringLiteral("廠商名稱"))->setText(QStringLiteral("大同公司"));
    putLines(w, lines);
    return w;
  }

  static bool browsing(frmDEwk* w) { return w->mode() == records::RecordMode::Browse; }

 private:
  std::vector<frmDEwk*> windows_;
};

}  // namespace ganu::production::workorders::test
