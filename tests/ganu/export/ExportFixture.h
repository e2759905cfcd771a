#pragma once
// An export quotation window over the test's files: customer C1 with its contact details, products A to D with a
// second-language name, product A with two specification rows, prices in two decimals, the login company's
// addresses in both languages, and helpers that store quotations and put outline lines into the grid.
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "ganu/core/Session.h"
#include "ganu/export/orders/ExportOrders.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/SalesDocumentFixture.h"

namespace ganu::exporting::test {

using namespace ganu::exporting::common;
using namespace ganu::exporting::quotations;
using namespace ganu::exporting::orders;
namespace keys = records::keys;
using platform::Answer;

// The header box of a column; a column the window's field map does not hold fails the test at once.
inline QLineEdit* box(const ExportDocumentWindow* w, const char* column) {
  QLineEdit* found = w->fieldBox(QString::fromUtf8(column));
  if (!found) throw std::logic_error(std::string("no header box for ") + column);
  return found;
}

// One outline line as the grid holds it.
struct Row {
  QString item, type, code, name, name2, quantity, unit, price, note = {};
};

// A rate typed over the lines of a new document: the prices and the total afterwards.
struct RateCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> lines;  // quantity, price of each line
  double newRate;
  Answer answer;
  std::vector<const char*> prices;  // afterwards
  const char* total;
  double lastRate;
};

// Any export document window of the test's files.
template <class Window>
class ExportWindowTest : public ganu::test::SalesDocumentTest<Window> {
 protected:
  ExportWindowTest() {
    Session& s = this->session;
    s.gPriceFmt = QStringLiteral("0.00");
    s.gAmtFmt = QStringLiteral("0.00");
    s.gQtyFmt = QStringLiteral("0");
    s.gUnitList = QStringLiteral("支|個|組|只|打|箱|盒|pcs|台|");
    s.gCompanyName = QStringLiteral("甲乙貿易公司");
    s.gCompanyFName = QStringLiteral("JY Trading Co.");
    s.gCompanyAddr = QStringLiteral("台北市中山路1號");
    s.gCompanyEAddr = QStringLiteral("No.1, Zhongshan Rd., Taipei");
    s.gCompanyTel = QStringLiteral("02-23456789");
    s.gCompanyFax = QStringLiteral("02-23456780");
    s.gCompanyWeb = QStringLiteral("www.jy.com.tw");
    s.gCompanyEmail = QStringLiteral("sales@jy.com.tw");
    s.gCompanyAreaCode = QStringLiteral("2");
    s.gConnMaster->execute(QStringLiteral("UPDATE 客戶 SET 電話 = '02-1234', 傳真 = '02-5678', 公司郵號 = '100', "
                                          "Email = 'buyer@c1.com' WHERE 編號 = 'C1'"));
    s.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 外語名稱 = 編號 || 'E', 單位 = '個', 售價 = 12.5"));
    s.gConnMaster->execute(QStringLiteral("INSERT INTO 產品詳規 (編號, 詳規, 外語詳規, 項次) VALUES "
                                          "('A', '規格一', 'Spec 1', 1), ('A', '規格二', 'Spec 2', 2)"));
  }

  static void setTrade(const char* key, const char* value) {
    platform::SaveSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(value));
  }

  // A stored quotation of C1 with its lines; `link` its 批轉單號.
  void storeQuote(const QString& number, const std::vector<Row>& lines, const QString& link = {}) {
    this->session.gConnExport->execute(
        QStringLiteral("INSERT INTO 出報單 (編號, 廠商編號, 廠商名稱, 批轉單號, 製單員, 報價項目, 報價項目2, 交貨條件, 交貨條件2, "
                       "匯率, 日期, 預交日期, 幣別, 合計, Nu) VALUES (?, 'C1', '甲公司', ?, '王小明', '螺絲', 'Screws', "
                       "'FOB', 'FOB Keelung', 1, 20240110, 20240220, 'US$', 0, 0)"),
        {number, link});
    int n = 0;
    for (const Row& r : lines)
      this->session.gConnExport->execute(
          QStringLiteral("INSERT INTO 出報單明細 (編號, 項目, 類型, 品號, 品名, 品名2, 數量, 單位, 單價, 小計, 明細備註, 項次) "
                         "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
          {number, r.item, r.type, r.code, r.name, r.name2, r.quantity.toDouble(), r.unit, r.price.toDouble(),
           r.quantity.toDouble() * r.price.toDouble(), r.note, ++n});
  }

  // The rows into the grid (rows 1 to n, the entry row after them), then the total.
  static void putLines(ExportDocumentWindow* w, const std::vector<Row>& lines) {
    grid::FlexGrid* fa = w->fa;
    fa->setRows(int(lines.size()) + 2);
    for (int i = 0; i < int(lines.size()); ++i) {
      const Row& r = lines[size_t(i)];
      const QString amount = r.quantity.isEmpty() && r.price.isEmpty()
                                 ? QString()
                                 : QString::number(r.quantity.toDouble() * r.price.toDouble(), 'f', 2);
      const QString cells[] = {QString::number(i + 1), r.item, r.type, r.code, r.name, r.name2,
                               r.quantity, r.unit, r.price, amount, r.note};
      for (int c = 0; c < 11; ++c) fa->setTextMatrix(i + 1, c, cells[c]);
    }
    for (int c = 0; c < 11; ++c) fa->setTextMatrix(fa->Rows() - 1, c, QString());
    w->SumLineTotals();
  }

  // A new quotation of C1 with `lines`.
  Window* newQuote(const std::vector<Row>& lines) {
    Window* w = this->open();
    w->RunToolbarKey(keys::New);
    box(w, "廠商編號")->setText(QStringLiteral("C1"));
    box(w, "廠商名稱")->setText(QStringLiteral("甲公司"));
    putLines(w, lines);
    return w;
  }

  // `print` in each print mode of the print options, the program's printer the PDF entry: every one opens a
  // preview of its own and writes no file.
  void expectEveryPrintModeToPreview(const std::function<void()>& print) {
    const auto previews = [] {
      int n = 0;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QStringLiteral("PreviewWindow")) ++n;
      return n;
    };
    for (const int mode : {0, 1, 2, 3}) {
      SCOPED_TRACE(mode);
      const int before = previews();
      const QString pdf = ganu::test::printToPdf(this->session, this->tempPath(QStringLiteral("out/mode%1").arg(mode)),
                                                 mode, print);
      EXPECT_TRUE(pdf.isEmpty()) << pdf.toStdString();
      EXPECT_EQ(previews(), before + 1);
    }
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QStringLiteral("PreviewWindow")) top->close();
  }

  // Each case in a new document of the window, cancelled afterwards.
  void expectRateCases(const std::vector<RateCase>& cases) {
    for (const RateCase& c : cases) {
      SCOPED_TRACE(c.name);
      std::vector<Row> rows;
      for (const auto& [quantity, price] : c.lines)
        rows.push_back({{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QString::fromUtf8(quantity),
                        QStringLiteral("個"), QString::fromUtf8(price)});
      Window* w = newQuote(rows);
      this->prompter->clear();
      this->prompter->queue(c.answer);
      box(w, "匯率")->setText(QString::number(c.newRate));
      w->rateEntered();
      for (size_t i = 0; i < c.prices.size(); ++i) EXPECT_EQ(w->fa->TextMatrix(int(i) + 1, kPrice), c.prices[i]) << i;
      EXPECT_EQ(box(w, "合計")->text(), c.total);
      EXPECT_EQ(w->lastRate(), c.lastRate);
      w->RunToolbarKey(records::keys::Cancel);
    }
  }

  // The applied rate is the rate of the document shown until a confirmed re-pricing: a rate typed over an empty grid
  // asks nothing and leaves it, so the lines added later convert from it; an applied rate of 0 converts nothing.
  void expectTheAppliedRateToStayOverAnEmptyGrid(const char* headerTable) {
    const QString insert = QStringLiteral("INSERT INTO %1 (編號, 廠商編號, 廠商名稱, 匯率, 日期) VALUES "
                                         "('D1', 'C1', '甲公司', 0, 20240110), ('D2', 'C1', '甲公司', 30, 20240111)");
    this->session.gConnExport->execute(insert.arg(QString::fromUtf8(headerTable)));
    Window* w = this->open();
    ASSERT_EQ(box(w, "編號")->text(), "D2");
    w->RunToolbarKey(keys::Edit);
    this->prompter->clear();
    for (const char* typed : {"0", "２", "31"}) {
      SCOPED_TRACE(typed);
      box(w, "匯率")->setText(QString::fromUtf8(typed));
      QTest::keyClick(box(w, "匯率"), Qt::Key_Return);
      EXPECT_TRUE(this->prompter->shown.empty());
      EXPECT_EQ(w->lastRate(), 30);
    }
    const Row line{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("3"),
                   QStringLiteral("個"), QStringLiteral("10")};
    putLines(w, {line});
    this->prompter->queue(Answer::Yes);
    QTest::keyClick(box(w, "匯率"), Qt::Key_Return);
    EXPECT_EQ(this->prompter->last().text, "匯率變更是否修正明細的[單價]欄位？");
    EXPECT_EQ(w->fa->TextMatrix(1, kPrice), "9.68");
    EXPECT_EQ(w->fa->TextMatrix(1, kAmount), "29.04");
    EXPECT_EQ(box(w, "合計")->text(), "29.04");
    EXPECT_EQ(w->lastRate(), 31);
    w->RunToolbarKey(keys::Cancel);

    w->RunToolbarKey(keys::First);
    ASSERT_EQ(box(w, "編號")->text(), "D1");
    w->RunToolbarKey(keys::Edit);
    putLines(w, {line});
    this->prompter->clear();
    box(w, "匯率")->setText(QStringLiteral("31"));
    QTest::keyClick(box(w, "匯率"), Qt::Key_Return);
    EXPECT_TRUE(this->prompter->shown.empty());
    EXPECT_EQ(w->fa->TextMatrix(1, kPrice), "10");
    EXPECT_EQ(w->lastRate(), 0);
    w->RunToolbarKey(keys::Cancel);
  }

  // New leaves the applied rate of the document shown before, though the rate box starts at 1: the rate 31 entered
  // over a new line of 3 at 10 converts its price from a shown rate of 30 to 9.68 (the amount 3 x 9.68, the rounded
  // price), and converts nothing after a shown rate of 0.
  void expectANewDocumentToConvertFromTheRateShownBefore(const char* headerTable) {
    const struct {
      const char* shownRate;
      bool asked;
      const char* price;
      const char* amount;
      double lastRate;
    } cases[] = {{"30", true, "9.68", "29.04", 31}, {"0", false, "10", "30.00", 0}};
    const QString table = QString::fromUtf8(headerTable);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.shownRate);
      this->session.gConnExport->execute(QStringLiteral("DELETE FROM %1").arg(table));
      this->session.gConnExport->execute(
          QStringLiteral("INSERT INTO %1 (編號, 廠商編號, 廠商名稱, 匯率, 日期) VALUES ('D1', 'C1', '甲公司', ?, 20240110)").arg(table),
          {QString::fromUtf8(c.shownRate)});
      Window* w = this->open();
      ASSERT_EQ(box(w, "匯率")->text(), c.shownRate);
      w->RunToolbarKey(keys::New);
      EXPECT_EQ(box(w, "匯率")->text(), "1");
      putLines(w, {{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("3"),
                    QStringLiteral("個"), QStringLiteral("10")}});
      this->prompter->clear();
      this->prompter->queue(Answer::Yes);
      box(w, "匯率")->setText(QStringLiteral("31"));
      QTest::keyClick(box(w, "匯率"), Qt::Key_Return);
      EXPECT_EQ(this->prompter->shown.size(), c.asked ? 1u : 0u);
      EXPECT_EQ(w->fa->TextMatrix(1, kPrice), c.price);
      EXPECT_EQ(w->fa->TextMatrix(1, kAmount), c.amount);
      EXPECT_EQ(box(w, "合計")->text(), c.amount);
      EXPECT_EQ(w->lastRate(), c.lastRate);
      this->prompter->answers.clear();
      w->RunToolbarKey(keys::Cancel);
    }
  }

  // The save of the document shown, with its first write failing, then its second ... until it goes through; each
  // refused attempt leaves `state` as it was. The writes it made + 1.
  int saveFailingEachWrite(Window* w, const std::function<std::string()>& state) {
    return this->failEachWriteInTurn(&Session::gConnExport, [&] {
      w->RunToolbarKey(records::keys::Save);
      return w->mode() == records::RecordMode::Browse;
    }, state);
  }

  // The delete of the document shown, answered Yes, with its first write failing, then its second ... until it
  // goes through; each refused attempt leaves `state` as it was. The writes it made + 1.
  int deleteFailingEachWrite(Window* w, const std::function<std::string()>& state) {
    const std::string before = state();
    return this->failEachWriteInTurn(&Session::gConnExport, [&] {
      this->prompter->queue(Answer::Yes);
      w->RunToolbarKey(records::keys::Delete);
      return state() != before;
    }, state);
  }

  std::string quotes() const {
    return this->rows(&Session::gConnExport, "SELECT 編號, 合計, 批轉單號, Nu FROM 出報單 ORDER BY 編號") + "\n" +
           this->rows(&Session::gConnExport, "SELECT 編號, 項次, 類型, 品號, 品名 FROM 出報單明細 ORDER BY 編號, 項次");
  }
  std::string orders() const {
    return this->rows(&Session::gConnExport, "SELECT 編號, 批轉單號, 合計, Nu FROM 出訂單 ORDER BY 編號") + "\n" +
           this->rows(&Session::gConnExport, "SELECT 編號, 項次, 類型, 品號, 數量, 單價, 小計 FROM 出訂單明細 ORDER BY 編號, 項次");
  }
};

using ExportQuoteTest = ExportWindowTest<frmDExQu>;

// Lines of every kind: a heading, an item with two specification lines, a text line.
inline std::vector<Row> outline() {
  return {{QStringLiteral("1."), QStringLiteral("B"), {}, QStringLiteral("五金"), QStringLiteral("Hardware"), {}, {}, {}},
          {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), QStringLiteral("Screw"),
           QStringLiteral("10"), QStringLiteral("個"), QStringLiteral("2.50")},
          {{}, QStringLiteral("H"), {}, QStringLiteral("不鏽鋼"), QStringLiteral("Stainless"), {}, {}, {}},
          {{}, QStringLiteral("H"), {}, QStringLiteral("M6"), QStringLiteral("M6"), {}, {}, {}},
          {QStringLiteral("b"), QStringLiteral("S"), {}, QStringLiteral("備品另計"), QStringLiteral("Spares extra"), {}, {}, {}}};
}

}  // namespace ganu::exporting::test
