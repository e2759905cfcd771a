#pragma once
// A delivery-note window over the test's files, with customers, products with bills of materials, an order and a
// work order to deliver, and helpers that key a note in and read back everything a save writes.
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::delivery::saving {

namespace keys = records::keys;

struct Line {
  QString code;
  double quantity = 1;
  double price = 10;
  QString link;  // the hidden link record of an imported line
};

// Every file a delivery-note save and delete can write, with the tables it writes.
inline const std::vector<ganu::test::WrittenFile>& noteFiles() {
  static const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnTrade, {"出貨單", "出貨單明細", "出貨單明細組件"}},
      {&Session::gConnMaster, {"產品", "產品規格"}},
      {&Session::gConnAcct, {"傳票", "傳票明細"}},
      {&Session::gConnStmt, {"發票單", "發票單明細"}},
      {&Session::gConnSubTrade, {"訂貨單明細"}},
      {&Session::gConnAddDoc, {"託工單明細"}},
  };
  return files;
}

// A shortage dialog that answers as told and counts its openings.
class AnsweringShortageDialog : public ShortageDialog {
 public:
  explicit AnsweringShortageDialog(std::function<int()> answer) : answer_(std::move(answer)) {}
  void setKind(const QString&) override {}
  void setStockModeText(const QString&) override {}
  int showModal(int, int) override {
    ++shown;
    return answer_();
  }
  int shown = 0;

 private:
  std::function<int()> answer_;
};

class DeliverySaveTest : public ganu::test::DocumentTest {
 protected:
  DeliverySaveTest() {
    session.gTaxRateOut = 0.05;
    session.gDefTax = 1;
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    session.gCompanyNo = QStringLiteral("A0001");
    // The chart holds the accounts the note's voucher names.
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('4111', '銷貨收入'), ('2171', '銷項稅額')"));
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 1000);
    setBill(QStringLiteral("A"), {{"C", 2}});
    setBill(QStringLiteral("B"), {{"C", 1}, {"D", 3}});
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 統一編號, 發票郵號, 發票地址, 折扣率) VALUES "
        "('C1', '甲公司', '12345678', '100', '台北市中正路1號', 100), ('C2', '乙公司', NULL, NULL, NULL, 100)"));
    // An order of C1 with two lines and a work order of C1 with two lines.
    session.gConnSubTrade->execute(QStringLiteral(
        "INSERT INTO 訂貨單 (編號, 日期, 廠商編號, 廠商名稱, 客戶單號) VALUES ('O1', 20240110, 'C1', '甲公司', 'PO-9')"));
    session.gConnSubTrade->execute(QStringLiteral(
        "INSERT INTO 訂貨單明細 (編號, 品號, 數量, 已交量, 單號, 項次) VALUES ('O1', 'A', 10, 0, NULL, 1), "
        "('O1', 'B', 5, 0, NULL, 2)"));
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單 (編號, 日期, 廠商編號) VALUES ('W1', 20240110, 'C1')"));
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 品號, 規格, 加工種類, 數量, 單號2, 項次) VALUES "
        "('W1', 'A', '紅', '電鍍', 100, NULL, 1), ('W1', 'B', NULL, NULL, 20, '分出貨X1', 2)"));
  }
  ~DeliverySaveTest() override { closeWindows(); }

  void closeWindows() {
    for (frmDDvr* w : windows_) delete w;
    windows_.clear();
  }

  template <class Window = frmDDvr>
  Window* open() {
    auto* w = new Window;
    windows_.push_back(w);
    w->oldInvoiceQuestion = [this](QWidget*) {
      ++oldInvoiceAsked;
      return oldInvoiceAnswer;
    };
    w->addProductsDialog = [](QWidget*) {};
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }

  static QString orderLink(int lineNo, double open, double taken) {
    return QStringLiteral("訂單\nO1\nA\n10\n%1\n%2\nPO-9\n%3").arg(open).arg(taken).arg(lineNo);
  }
  static QString workOrderLink(const QString& code, const QString& spec, const QString& kind, double quantity,
                               double delivered) {
    return QStringLiteral("託工\nW1\n%1\n%2\n%3\n%4\n%5").arg(code, spec, kind).arg(quantity).arg(delivered);
  }

  // Puts lines into the grid as the keyboard or an import leaves them, then the totals.
  static void putLines(frmDDvr* w, const std::vector<Line>& lines) {
    grid::FlexGrid* fa = w->fa;
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const Line& l = lines[size_t(i)];
      const int row = i + 1;
      fa->setTextMatrix(row, 0, QString::number(row));
      fa->setTextMatrix(row, 1, l.code);
      fa->setTextMatrix(row, 2, l.code + QStringLiteral("名"));
      fa->setTextMatrix(row, 3, QStringLiteral("1000"));
      fa->setTextMatrix(row, 4, text::numberText(l.quantity));
      fa->setTextMatrix(row, 5, QStringLiteral("個"));
      fa->setTextMatrix(row, 6, text::numberText(l.price));
      fa->setTextMatrix(row, 7, text::numberText(l.quantity * l.price));
      fa->setTextMatrix(row, 8, text::numberText(1000 - l.quantity));
      fa->setTextMatrix(row, 12, l.link);
    }
    w->RecalcTotals();
  }

  // A new note of C1 keyed in: stock mode `Ts`, the voucher box ticked, the invoice number given.
  template <class Window = frmDDvr>
  Window* newNote(const std::vector<Line>& lines, const QString& invoice = {}, int Ts = 2) {
    Window* w = open<Window>();
    w->RunToolbarKey(keys::New);
    ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
    ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
    ganu::test::box(*w, "發票號碼")->setText(invoice);
    ganu::test::box<QCheckBox>(*w, "狀況")->setChecked(true);
    ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
    ganu::test::box<QComboBox>(*w, "Ts")->setCurrentIndex(Ts);
    putLines(w, lines);
    return w;
  }

  static bool saved(frmDDvr* w) { return w->mode() == records::RecordMode::Browse; }

  std::string stock() const { return allStock().toStdString(); }

  // Everything a save or a delete writes, as text.
  std::string everything() const {
    return QString(deliveryNotes() + QLatin1Char('\n') + allStock() + QLatin1Char('\n')).toStdString() +
           rows(&Session::gConnTrade, "SELECT 編號, 狀況, 拋轉傳票, 發票號碼 FROM 出貨單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnStmt, "SELECT 編號, 出貨單號, 總計, 作廢 FROM 發票單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnStmt, "SELECT 編號, 品號, 數量, 項次 FROM 發票單明細 ORDER BY 編號, 項次") + "\n" +
           rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 單號, 已交量 FROM 訂貨單明細 ORDER BY 編號, 項次") +
           "\n" + rows(&Session::gConnAddDoc, "SELECT 編號, 項次, 單號2 FROM 託工單明細 ORDER BY 編號, 項次");
  }

  int oldInvoiceAnswer = 0;
  int oldInvoiceAsked = 0;

 private:
  std::vector<frmDDvr*> windows_;
};

}  // namespace ganu::sales::delivery::saving
