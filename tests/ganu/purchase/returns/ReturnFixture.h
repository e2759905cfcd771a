#pragma once
// A purchase-return window over the test's files: a supplier, products with stock and a cost, and helpers that
// store a return, put lines into the grid and read back what a save writes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/purchase/returns/frmDIRtn.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/support/OpenedWindows.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::purchase::returns::returntest {

namespace keys = records::keys;

// A line as the keyboard leaves it.
struct Line {
  QString code;
  double quantity = 1;
  double price = 10;
  QString unit = QStringLiteral("個");
  QString name = {};  // empty: the code followed by 名
};

class ReturnTest : public ganu::test::DocumentTest {
 protected:
  ReturnTest() {
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;  // never the return's: a total taxed at 10 % shows the wrong rate was taken
    session.gDefTax = 2;
    for (QString* format : {&session.gQtyFmt, &session.gPriceFmt, &session.gAmtFmt}) *format = QStringLiteral("0");
    session.gCompanyName = QStringLiteral("甲製造公司");
    session.gUnitList = QStringLiteral("個|箱|");
    for (const char* code : {"A", "B", "C"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '個', 售價 = 90, 合計成本 = 40"));
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 簡稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES "
        "('F1', '乙零件有限公司', '乙零件', '林二', '03-5678', '新竹市', 100)"));
    previousDialogs_ = documents::setDocumentDialogs({});
  }
  ~ReturnTest() override {
    closeWindows();
    documents::setDocumentDialogs(previousDialogs_);
  }

  void closeWindows() { windows_.close(); }

  // The window shown and active; the product-creation dialog of its saves answers nothing.
  frmDIRtn* open() {
    return windows_.open([](frmDIRtn& w) { w.addProductsDialog = [](QWidget*) {}; });
  }

  // A stored return of F1 with 入庫 ticked or not, and lines of the given codes and quantities.
  void storeReturn(const QString& number, const std::vector<std::pair<QString, double>>& lines, bool stock = true) {
    session.gConnTrade->execute(
        QStringLiteral("INSERT INTO 進退單 (編號, 廠商編號, 廠商名稱, 製單員, 日期, 匯率, 幣別, 稅金種類, 狀況, "
                       "對帳單號, Nu) VALUES (?, 'F1', '乙零件有限公司', '王小明', 20240110, 1, 'NT$', 2, ?, '未入帳', 0)"),
        {number, stock ? 1 : 0});
    for (size_t i = 0; i < lines.size(); ++i)
      session.gConnTrade->execute(
          QStringLiteral("INSERT INTO 進退單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次) "
                         "VALUES (?, ?, ?, 100, ?, '個', 10, ?, ?)"),
          {number, lines[i].first, QString(lines[i].first + QStringLiteral("名")), lines[i].second,
           10 * lines[i].second, int(i) + 1});
  }

  // Puts lines into the grid as the keyboard leaves them, then the totals.
  static void putLines(frmDIRtn* w, const std::vector<Line>& lines) {
    grid::FlexGrid* fa = w->fa;
    fa->setRows(fa->FixedRows());
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const Line& l = lines[size_t(i)];
      const int row = i + 1;
      const QString name = l.name.isEmpty() ? l.code + QStringLiteral("名") : l.name;
      const QString cells[] = {QString::number(row), l.code, name, QStringLiteral("100"),
                               text::numberText(l.quantity), l.unit, text::numberText(l.price),
                               text::numberText(l.quantity * l.price), text::numberText(100 - l.quantity)};
      for (int col = 0; col < 9; ++col) fa->setTextMatrix(row, col, cells[col]);
    }
    w->RecalcTotals();
  }

  // A new return to F1 with `lines` in the grid.
  frmDIRtn* newReturn(const std::vector<Line>& lines) {
    frmDIRtn* w = open();
    w->RunToolbarKey(keys::New);
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("F1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("乙零件有限公司"));
    putLines(w, lines);
    return w;
  }

  static bool browsing(frmDIRtn* w) { return w->mode() == records::RecordMode::Browse; }

  std::string rows(ConnectionMember file, const char* sql) const {
    return ganu::test::rowTexts(openConnection(file), QString::fromUtf8(sql), {}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .toStdString();
  }

 private:
  ganu::test::OpenedWindows<frmDIRtn> windows_;
  documents::DocumentDialogs previousDialogs_;
};

}  // namespace ganu::purchase::returns::returntest
