#pragma once
// A requisition window over the test's files: products with a cost, a supplier with a short name, and helpers that
// store a requisition, put lines into the grid and read back what a save writes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "tests/support/OpenedWindows.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::purchase::requisitions::reqtest {

namespace keys = records::keys;

// A line as the keyboard leaves it: code, quantity and unit price.
struct Line {
  QString code;
  double quantity;
  double price;
};

// A stored line: code, quantity, delivered quantity and receipt marks.
struct StoredLine {
  StoredLine(QString code, double quantity = 10, double delivered = 0, QString marks = {})
      : code(std::move(code)), quantity(quantity), delivered(delivered), marks(std::move(marks)) {}
  QString code;
  double quantity;
  double delivered;
  QString marks;
};

class RequisitionTest : public ganu::test::DocumentTest {
 protected:
  RequisitionTest() {
    session.gTaxRateIn = 0.05;
    session.gTaxRateOut = 0.10;  // never the requisition's: a total taxed at 10 % shows the wrong rate was taken
    session.gDefTax = 2;
    for (QString* format : {&session.gQtyFmt, &session.gPriceFmt, &session.gAmtFmt}) *format = QStringLiteral("0");
    session.gCompanyName = QStringLiteral("甲製造公司");
    session.gUnitList = QStringLiteral("個|箱|");
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '個', 售價 = 90, 合計成本 = 40"));
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 廠商 (編號, 名稱, 簡稱) VALUES ('F1', '乙零件有限公司', '乙零件')"));
    previousDialogs_ = documents::setDocumentDialogs({});
  }
  ~RequisitionTest() override {
    closeWindows();
    documents::setDocumentDialogs(previousDialogs_);
  }

  void closeWindows() { windows_.close(); }

  // The window shown and active; the product-creation dialog of its saves answers nothing.
  frmDCmp* open() {
    return windows_.open([](frmDCmp& w) { w.addProductsDialog = [](QWidget*) {}; });
  }

  void storeRequisition(const QString& number, const std::vector<StoredLine>& lines) {
    session.gConnAddDoc->execute(
        QStringLiteral("INSERT INTO 請採單 (編號, 製單員, 對帳單號, 日期, 匯率, 幣別, 稅金種類, 合計, Nu) "
                       "VALUES (?, '王小明', '未入帳', 20240110, 1, 'NT$', 2, 0, 0)"),
        {number});
    for (size_t i = 0; i < lines.size(); ++i) {
      const StoredLine& l = lines[i];
      session.gConnAddDoc->execute(
          QStringLiteral("INSERT INTO 請採單明細 (編號, 品號, 品名, 規格, 用途, 數量, 單位, 單價, 小計, 已交量, 廠商, 單號, 項次) "
                         "VALUES (?, ?, ?, '', '', ?, '個', 10, ?, ?, '乙零件', ?, ?)"),
          {number, l.code, QString(l.code + QStringLiteral("名")), l.quantity, 10 * l.quantity, l.delivered,
           l.marks.isNull() ? QVariant() : QVariant(l.marks), int(i) + 1});
    }
  }

  // Puts lines into the grid as the keyboard leaves them, then the totals.
  static void putLines(frmDCmp* w, const std::vector<Line>& lines) {
    grid::FlexGrid* fa = w->fa;
    fa->setRows(fa->FixedRows());  // no text of earlier lines stays behind
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const Line& l = lines[size_t(i)];
      const int row = i + 1;
      fa->setTextMatrix(row, frmDCmp::kLineNo, QString::number(row));
      fa->setTextMatrix(row, frmDCmp::kCode, l.code);
      fa->setTextMatrix(row, frmDCmp::kName, l.code.isEmpty() ? QString() : l.code + QStringLiteral("名"));
      fa->setTextMatrix(row, frmDCmp::kQuantity, text::numberText(l.quantity));
      fa->setTextMatrix(row, frmDCmp::kUnit, QStringLiteral("個"));
      fa->setTextMatrix(row, frmDCmp::kPrice, text::numberText(l.price));
      fa->setTextMatrix(row, frmDCmp::kAmount, text::numberText(l.quantity * l.price));
    }
    w->RecalcTotals();
  }

  frmDCmp* newRequisition(const std::vector<Line>& lines) {
    frmDCmp* w = open();
    w->RunToolbarKey(keys::New);
    putLines(w, lines);
    return w;
  }

  static bool browsing(frmDCmp* w) { return w->mode() == records::RecordMode::Browse; }

  std::string rows(const char* sql) const {
    return ganu::test::rowTexts(openConnection(&Session::gConnAddDoc), QString::fromUtf8(sql), {}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .toStdString();
  }

 private:
  ganu::test::OpenedWindows<frmDCmp> windows_;
  documents::DocumentDialogs previousDialogs_;
};

}  // namespace ganu::purchase::requisitions::reqtest
