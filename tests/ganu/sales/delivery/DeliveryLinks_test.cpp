// The delivery note's commands beyond its own rows: the two line choosers, the order and work-order imports, the
// stock analysis button, and printing a note to PDF with every line.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/sales/delivery/LineChoosers.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Printers.h"
#include "platform/settings/Settings.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::delivery {
namespace {

namespace keys = records::keys;

// --- The line choosers ------------------------------------------------------------------------------------------

class LineChooserTest : public test::DocumentTest {
 protected:
  // Row 0 of the pick buffer is the deleted line: code, name, quantity 5, unit and line number 3,
  // which the choosers' label shows as "3.A；A名；5；個". Rows 1 and 2 are the candidates to choose
  // from.
  LineChooserTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名");
    PickBuffer& buf = session.gPickBuf;
    buf.at(0, 0) = QStringLiteral("A");
    buf.at(0, 1) = QStringLiteral("A名");
    buf.at(0, 3) = QStringLiteral("5");
    buf.at(0, 4) = QStringLiteral("個");
    buf.at(0, 5) = QStringLiteral("3");
    // Each cell names its own place, so a grid cell shows where it came from: TextMatrix(2, 1)
    // reads "r2b0", buffer column 0 moved right by the row-number column.
    for (int r = 1; r <= 2; ++r)
      for (int b = 0; b < 9; ++b) buf.at(r, b) = QStringLiteral("r%1b%2").arg(r).arg(b);
    // The line numbers go in after the loop, which would otherwise overwrite them. All four
    // differ, so an answer tells which row and which chooser's column it was taken from.
    buf.at(1, 7) = QStringLiteral("4");  // the order chooser's line number
    buf.at(2, 7) = QStringLiteral("7");
    buf.at(1, 8) = QStringLiteral("2");  // the work-order chooser's line number
    buf.at(2, 8) = QStringLiteral("9");
    session.gPickCnt = 2;
  }
  // The choosers write their answer over the first two cells of the deleted line, so the same
  // cells are input before load() and output after it.
  QString answer() const { return session.gPickBuf.at(0, 0) + QLatin1Char('/') + session.gPickBuf.at(0, 1); }
};

TEST_F(LineChooserTest, TheOrderChooserPresetsTheFirstLineAndAnswersWithTheChosenOne) {
  // The widths are read during load(), so the setting comes first. Its first entry belongs to grid
  // column 1, as column 0 has no entry.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelEwLWs"), QStringLiteral("1500,abc"));
  frmDDvrDelOd d;
  d.load();
  EXPECT_EQ(d.windowTitle(), "刪除出貨單明細同時刪除訂單紀錄");
  EXPECT_EQ(d.Label1->text(),
            "系統檢查您所刪除之出貨單明細：3.A；A名；5；個，可能與下列訂單出貨紀錄關聯，請選擇要刪除出貨紀錄之訂單明細。");
  ASSERT_EQ(d.fa->Rows(), 3);
  ASSERT_EQ(d.fa->Cols(), 9);
  EXPECT_EQ(d.fa->TextMatrix(0, 2), "客戶訂單號");
  EXPECT_EQ(d.fa->TextMatrix(0, 4), "產品編號");
  EXPECT_EQ(d.fa->TextMatrix(2, 1), "r2b0");
  EXPECT_EQ(d.fa->ColWidth(1), 1500);
  EXPECT_EQ(d.fa->ColWidth(2), 1300);  // not a number: the default
  EXPECT_EQ(answer(), "r1b0/4");       // preset: closing with the close box answers with the first line
  // The answer follows the row; the selected column plays no part in it.
  d.fa->select(2, 3);
  d.Cmd_Ok->click();
  EXPECT_EQ(answer(), "r2b0/7");
}

TEST_F(LineChooserTest, TheWorkOrderChooserSpeaksOfRequisitionsInReceiptMode) {
  frmDvrDelEw d;
  // load() takes its wording from this value, so it is set before each load.
  d.sInKg = QStringLiteral("出貨單");
  d.load();
  EXPECT_EQ(d.windowTitle(), "刪除出貨單明細同時刪除託工單紀錄");
  EXPECT_TRUE(d.Label1->text().startsWith(QStringLiteral("系統檢查您所刪除之出貨單明細：3.A；")));
  EXPECT_EQ(d.fa->TextMatrix(0, 1), "託工單號");
  EXPECT_EQ(d.fa->TextMatrix(0, 6), "加工種類");
  EXPECT_EQ(answer(), "r1b0/2");
  session.gPickBuf.at(0, 0) = QStringLiteral("A");  // the answer overwrote the deleted line's code and name
  session.gPickBuf.at(0, 1) = QStringLiteral("A名");
  d.sInKg = QStringLiteral("進貨單");
  d.load();
  EXPECT_EQ(d.windowTitle(), "刪除進貨單明細同時刪除請採單紀錄");
  EXPECT_EQ(d.Label1->text(),
            "系統檢查您所刪除之進貨單明細：3.A；A名；5；個，可能與下列請採單進貨紀錄關聯，請選擇要刪除進貨紀錄之請採單明細。");
  EXPECT_EQ(d.fa->TextMatrix(0, 1), "請採單號");
  EXPECT_EQ(d.fa->TextMatrix(0, 6), "用途");
  d.fa->select(2, 1);
  d.Cmd_Ok->click();
  EXPECT_EQ(answer(), "r2b0/9");
}

// --- The window's commands ---------------------------------------------------------------------------------------

class DeliveryCommandsTest : public test::DocumentTest {
 protected:
  DeliveryCommandsTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名規格");
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    session.gDefTax = 0;
    session.gCompanyName = QStringLiteral("永興機械");
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 折扣率) VALUES ('C1', '甲公司', 100)"));
    // The first callback takes the place of the print options dialog and notes each request as
    // "kind/document kind/default page"; the second names the output file. Both read the fixture's
    // members when called, so a test may change the heading after construction.
    pdfPrints_.emplace(
        [this](const records::PrintRequest& r) {
          printRequests << r.kind + QLatin1Char('/') + r.documentKind + QLatin1Char('/') + QString::number(r.defaultPage);
          print::printSel().PrHand = heading;
          session.gPrintMode = 1;
          session.gPickBuf[0] = QString();
          session.gPickBuf[1] = QStringLiteral("0");
          return true;
        },
        [this](const QString&, const QString&) {
          // Counting before naming makes the first file note-1.pdf and lets pdfText() find the
          // latest print by the same counter.
          ++pdfs;
          return tempPath(QStringLiteral("note-%1.pdf").arg(pdfs));
        });
  }
  // The import test registers factories that hold references to its local variables. Removing them
  // here, even when an assertion ended the test early, keeps them from being called once those
  // variables are gone.
  ~DeliveryCommandsTest() override {
    unregisterWindow(QStringLiteral("frmDDvrOd"));
    unregisterWindow(QStringLiteral("frmDDvrFromEw"));
  }

  static QString productName(int line) { return QStringLiteral("不鏽鋼螺絲%1").arg(line, 2, 10, QLatin1Char('0')); }
  // A stored note of `lines` lines, each of its own product.
  void storeNote(const QString& number, int lines) {
    // The stored totals agree with each other (12345 + 617 = 12962) but not with the lines: 25
    // lines add up to 3250. A print showing 12,345 therefore took the stored header and did not
    // add up the lines.
    session.gConnTrade->execute(
        QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 廠商名稱, 批轉單號, 製單員, 業務員, 折扣款, 折扣率, 折讓額, 合計, 稅金, 總計, "
                       "應款, 對帳單號, 匯率, 日期, 幣別, 稅金種類, Ts, Nu, 狀況, 送貨地址, 收貨人) VALUES (?, 'C1', '甲公司', '訂O-9', "
                       "'王小明', '李業務', 100, 92.5, 30, 12345, 617, 12962, 12962, '未入帳', 1, 20240110, 'NT$', 0, 0, 0, 0, "
                       "'台中市送貨路3號', '陳收貨')"),
        {number});
    for (int i = 1; i <= lines; ++i)
      session.gConnTrade->execute(
          QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 項次) VALUES (?, ?, ?, 100, ?, '個', 10, ?, ?)"),
          {number, QStringLiteral("SC-%1").arg(i), productName(i), i, 10 * i, i});
  }
  // The window shows a stored note as soon as it opens, so tests call storeNote() first.
  frmDDvr* open() {
    auto* w = new frmDDvr;
    w->show();
    return w;
  }
  QString pdfText() const {
    return ganu::test::pdfText(tempPath(QStringLiteral("note-%1.pdf").arg(pdfs)), ganu::test::Blanks::Kept);
  }

  QString heading = QStringLiteral("出貨單");
  QStringList printRequests;
  int pdfs = 0;

 private:
  std::optional<ganu::test::PdfPrintScope> pdfPrints_;
};

TEST_F(DeliveryCommandsTest, APrintedNoteCarriesEveryLineAndItsHeaderValues) {
  storeNote(QStringLiteral("D1"), 25);
  frmDDvr* w = open();
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "D1");
  heading = QStringLiteral("送貨單");  // the user picked another heading in the print options
  // The options are asked before the note is read, because the callback sets the heading that
  // notePrint() puts in the title.
  const print::reports::TradeDocPrint doc = [&] {
    records::askPrintOptions({});
    return w->notePrint();
  }();
  EXPECT_EQ(doc.header.title, "送貨單");
  EXPECT_EQ(doc.header.field8, "O-9");
  EXPECT_EQ(doc.header.total, "12,345");
  EXPECT_EQ(doc.header.discountText, "折扣:100(92%) 折讓:30");  // 92.5 rounds to the even 92
  EXPECT_EQ(doc.header.deliveryAddress, "台中市送貨路3號");
  EXPECT_EQ(doc.header.consignee, "陳收貨");
  EXPECT_EQ(doc.partyCode, "C1");

  // The options asked above already left a request in the list, though they printed nothing.
  printRequests.clear();
  w->RunToolbarKey(keys::Print);
  EXPECT_EQ(printRequests.join(QLatin1Char(',')), "交易單/出貨單/0");
  ASSERT_EQ(pdfs, 1);
  const QString text = pdfText();
  for (int line = 1; line <= 25; ++line) EXPECT_TRUE(text.contains(productName(line))) << line;
  EXPECT_TRUE(text.contains(QStringLiteral("D1")));
  // Nothing of the note stays behind for the next document another window prints.
  EXPECT_EQ(session.gPickBuf[20], QString());
  EXPECT_EQ(session.gPickBuf[120], QString());
}

TEST_F(DeliveryCommandsTest, TheImportsAskForACustomerAndRecomputeAfterTheDialogsLines) {
  frmDDvr* w = open();
  w->RunToolbarKey(keys::New);
  w->Command1->click();
  // value(0) gives an empty string when no message was shown, so that case fails the comparison
  // instead of reading past the list.
  EXPECT_EQ(shownTexts().value(0), "請先輸入廠商(客戶)資料！");
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
  w->Command1->click();  // no import dialog registered yet: nothing happens
  QStringList given;
  // Builds a window factory whose dialog fills one line and accepts. The property that reports
  // success differs between the two import dialogs, so its name is a parameter; it is captured by
  // value because it ends with this call, before the factory runs.
  const auto importer = [&](const char* answer) {
    return [&, answer] {
      auto* d = new QDialog;
      // The window sets the customer and target grid on the dialog after the factory returns. The
      // zero timer delays this step until the dialog's event loop runs, when both are there.
      QTimer::singleShot(0, d, [&, d, answer] {
        given << d->property("customer").toString();
        auto* grid = qobject_cast<grid::FlexGrid*>(d->property("targetGrid").value<QObject*>());
        ASSERT_TRUE(grid);
        given << QString::number(grid->Row());
        grid->setTextMatrix(1, 1, QStringLiteral("A"));
        grid->setTextMatrix(1, 4, QStringLiteral("3"));
        grid->setTextMatrix(1, 6, QStringLiteral("10"));
        grid->setTextMatrix(1, 7, QStringLiteral("30"));
        grid->setTextMatrix(1, 12, QStringLiteral("訂單\nO1\nA\n10\n10\n3\n\n1"));
        // Three rows are the heading, the imported line and a blank row for further entry.
        grid->setRows(3);
        // The flag is set before accept(), so it is in place when the window resumes.
        d->setProperty(answer, 1);
        d->accept();
      });
      return d;
    };
  };
  registerWindow(QStringLiteral("frmDDvrOd"), importer("ALShakeDod"));
  w->Command1->click();
  EXPECT_EQ(given.join(QLatin1Char(',')), "C1,1");
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "30");
  EXPECT_EQ(w->fa->TextMatrix(1, 12), "訂單\nO1\nA\n10\n10\n3\n\n1");

  registerWindow(QStringLiteral("frmDDvrFromEw"), importer("sOpenEntimp"));
  // With the amount at 0, a recalculation that missed the second dialog's line would give 0 and
  // not 30.
  w->fa->setTextMatrix(1, 7, QStringLiteral("0"));
  // A leftover count; the test dialog does not touch it, so the 0 below comes from the window.
  session.gPickCnt = 5;
  w->Command4->click();
  EXPECT_EQ(session.gPickCnt, 0);
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "30");
  w->RunToolbarKey(keys::Cancel);
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(DeliveryCommandsTest, TheStockAnalysisShowsTheDialogForAnalysisOnly) {
  storeNote(QStringLiteral("D1"), 2);
  // The stock of 100 covers the quantities 1 and 2, so the dialog opens here without a shortage.
  addProduct(QStringLiteral("SC-1"), 100);
  addProduct(QStringLiteral("SC-2"), 100);
  // The calls are kept in order, so the joined text also checks that the kind and the stock mode
  // are set before the dialog is shown.
  struct Recorder : ShortageDialog {
    void setKind(const QString& k) override { calls << k; }
    void setStockModeText(const QString& t) override { calls << t; }
    int showModal(int ksMode, int rows) override {
      calls << QString::number(ksMode) + QLatin1Char('/') + QString::number(rows);
      // During a save this answer lets the note be stored; after a mere analysis the notes must
      // still be unchanged.
      return 2;
    }
    QStringList calls;
  };
  auto recorder = std::make_shared<Recorder>();
  ShortageDialogScope scope(recorder);
  frmDDvr* w = open();
  const QString before = deliveryNotes();
  w->Command2->click();
  EXPECT_EQ(recorder->calls.join(QLatin1Char(',')), "出,僅增減交易產品，不增減組成件,0/2");
  EXPECT_EQ(deliveryNotes(), before);
}

}  // namespace
}  // namespace ganu::sales::delivery
