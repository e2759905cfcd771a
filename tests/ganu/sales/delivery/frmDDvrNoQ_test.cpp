// The shortage dialog: the table read from 產品分析 with its marking, the answer of each button (and none from a
// dialog that failed or was closed), the prints, the hand-over to the shortage analysis and its right, and the
// remembered widths.
#include "ganu/sales/delivery/frmDDvrNoQ.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Printers.h"
#include "platform/settings/Settings.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"

namespace ganu::sales::delivery {
namespace {

// Component rows put this corner before their code and top-level lines have none. Each level below
// the second adds one kWide in front: A1 at level 2 shows the corner alone, A11 at level 3 shows
// one wide blank and then the corner. kWide also separates code and name within the cell.
const QString kMarker = QString(QChar(0x2514)) + QLatin1Char(' ');
const QString kWide = QString(QChar(0x3000));

class ShortageDialogTest : public test::DocumentTest {
 protected:
  ShortageDialogTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("品名");
    session.gQtyFmt = QStringLiteral("0");
    session.gCompanyName = QStringLiteral("永興機械");
    // The first callback answers in place of the print options: it logs kind and default page,
    // then returns printOk. The second names the output file. It raises pdfs before building the
    // path, so pdfText(), which uses the same counter, reads the latest print.
    pdfPrints_.emplace(
        [this](const records::PrintRequest& r) {
          printRequests << r.documentKind + QLatin1Char('/') + QString::number(r.defaultPage);
          session.gPrintMode = 1;
          return printOk;
        },
        [this](const QString&, const QString&) {
          ++pdfs;
          return tempPath(QStringLiteral("shortage-%1.pdf").arg(pdfs));
        });
  }
  ~ShortageDialogTest() override {
    // The factory registered by standInForThePurchaseWindow() holds a reference to a test's local
    // counter, so it must not stay registered for a later test.
    unregisterWindow(QStringLiteral("frmPRTNoQsp"));
  }

  // A row of 產品分析: tree key, level, code, stock, required, short, class, composition, order text.
  void addRow(int nu, const QString& key, int level, const QString& code, double stock, double need, double shortage,
              const QString& orderText = {}) {
    // The values are bound in column order, not in parameter order: key and level go to A6 and A7,
    // after the three quantities. The name is the code followed by 名, so "A11" is stored with
    // "A11名".
    session.gConnTemp->execute(
        QStringLiteral("INSERT INTO 產品分析 (Nu, A1, A2, A3, A4, A5, A6, A7, A8, A9, A11) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '成品', 2, ?)"),
        {nu, code, QString(code + QStringLiteral("名")), stock, need, shortage, key, level, orderText});
  }
  // Line A (short) with component A1 (enough) and its component A11 (short); line B enough.
  int sampleRows() {
    // A component's key is its parent's key plus two digits: 101, 10101, 1010101. The return value
    // is the row count that load() must be told through CntNoQ.
    addRow(1, QStringLiteral("101"), 1, QStringLiteral("A"), 5, 8, 3, QStringLiteral("MO-1"));
    addRow(2, QStringLiteral("10101"), 2, QStringLiteral("A1"), 50, 16, 0);
    addRow(3, QStringLiteral("1010101"), 3, QStringLiteral("A11"), 10, 1500, 1490);
    addRow(4, QStringLiteral("102"), 1, QStringLiteral("B"), 9, 2, 0, QStringLiteral("MO-2"));
    return 4;
  }
  // Column 7 is read even while hidden, so a row without order text ends in a bare "|".
  static QString texts(const frmDDvrNoQ& d, int row) {
    QStringList cells;
    for (int col = 1; col <= 7; ++col) cells << d.fa->TextMatrix(row, col);
    return cells.join(QLatin1Char('|'));
  }
  // The purchase window the hand-over opens by name: a dialog that closes at once, counted in `opened`.
  void standInForThePurchaseWindow(int& opened) {
    registerWindow(QStringLiteral("frmPRTNoQsp"), [&opened] {
      ++opened;
      auto* d = new QDialog;
      // The timer fires once the new dialog's event loop runs, so a modal opening returns without
      // any input.
      QTimer::singleShot(0, d, &QDialog::accept);
      return d;
    });
  }
  // Shows the registered dialog from the common services and answers by `act` once it is up.
  int answer(int ksMode, int rows, const std::function<void(frmDDvrNoQ&)>& act) {
    // The timer is queued first because showModal() blocks until the dialog closes. `act`
    // therefore has to end the dialog, and the captured references stay valid while it runs.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmDDvrNoQ*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      act(*d);
    });
    return dialog->showModal(ksMode, rows);
  }
  QString pdfText() const {
    return ganu::test::pdfText(tempPath(QStringLiteral("shortage-%1.pdf").arg(pdfs)), ganu::test::Blanks::Kept);
  }

  std::shared_ptr<ShortageDialog> dialog = makeShortageDialog();
  bool printOk = true;
  QStringList printRequests;
  int pdfs = 0;

 private:
  // Declared after the counters and flags its callbacks use, so it is destroyed before them.
  std::optional<ganu::test::PdfPrintScope> pdfPrints_;
};

TEST_F(ShortageDialogTest, ListsTheLinesWithTheirComponentsAndMarksTheShortRows) {
  frmDDvrNoQ d;
  d.MeCap = QStringLiteral("交易產品與組成件同時增減");
  d.KsMode = 1;
  d.SKg = QStringLiteral("出");
  d.CntNoQ = sampleRows();
  d.load();
  EXPECT_EQ(d.windowTitle(), "產品分析 - 交易產品與組成件同時增減");
  // load() uses up the announced count and leaves 0, which is why a later load has to set CntNoQ
  // again.
  EXPECT_EQ(d.CntNoQ, 0);
  ASSERT_EQ(d.fa->Rows(), 5);
  EXPECT_EQ(d.fa->TextMatrix(0, 1), "產品編號 / 品名");
  EXPECT_EQ(texts(d, 1), "A" + kWide + "A名|2|成品|5|8|3|");
  EXPECT_EQ(texts(d, 2), kMarker + "A1" + kWide + "A1名|2|成品|50|16|0|");
  EXPECT_EQ(texts(d, 3), kWide + kMarker + "A11" + kWide + "A11名|2|成品|10|1,500|1,490|");
  EXPECT_EQ(texts(d, 4), "B" + kWide + "B名|2|成品|9|2|0|");
  EXPECT_TRUE(d.fa->ColHidden(7));
  // Rows 1 and 3 are short by 3 and 1,490: code in blue, shortage in red. Row 2 has a shortage of
  // 0 and must not turn red.
  for (int row : {1, 3}) {
    EXPECT_EQ(d.fa->CellForeColor(row, 1), QColor(0, 0, 255)) << row;
    EXPECT_EQ(d.fa->CellForeColor(row, 6), QColor(255, 0, 0)) << row;
  }
  EXPECT_NE(d.fa->CellForeColor(2, 6), QColor(255, 0, 0));
  EXPECT_FALSE(d.Command4->isVisibleTo(&d));
  EXPECT_TRUE(d.Cmd_Ok->isVisibleTo(&d));
  EXPECT_TRUE(d.Command1->isVisibleTo(&d));

  // A customer order shows and keeps its manufacturing-order texts; analysis only offers the hand-over alone.
  d.SKg = QStringLiteral("訂");
  d.KsMode = 0;
  d.CntNoQ = 4;
  d.load();
  EXPECT_FALSE(d.fa->ColHidden(7));
  EXPECT_EQ(d.fa->TextMatrix(1, 7), "MO-1");
  EXPECT_TRUE(d.Command4->isVisibleTo(&d));
  EXPECT_FALSE(d.Cmd_Ok->isVisibleTo(&d));
  EXPECT_FALSE(d.Command1->isVisibleTo(&d));
}

TEST_F(ShortageDialogTest, EachButtonGivesItsAnswerAndNothingElseCountsAsPermission) {
  const int rows = sampleRows();
  EXPECT_EQ(answer(1, rows, [](frmDDvrNoQ& d) { d.Cmd_Ok->click(); }), 1);
  EXPECT_EQ(answer(1, rows, [](frmDDvrNoQ& d) { d.Command1->click(); }), 2);
  EXPECT_EQ(answer(1, rows, [](frmDDvrNoQ& d) { d.Cmd_Cancel->click(); }), 0);
  EXPECT_EQ(answer(1, rows, [](frmDDvrNoQ& d) { d.close(); }), 0);
  // click() also works on a hidden button, so this checks the answer itself and not merely that
  // Command1 is out of sight in mode 0.
  EXPECT_EQ(answer(0, rows, [](frmDDvrNoQ& d) { d.Command1->click(); }), 0);  // analysis only: never permission

  // A load that fails (more rows than announced, a broken width list) still answers 0 when closed.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DDvrNoQLWs"), QStringLiteral("x,,"));
  // Two rows are announced while the table holds four, and the stored width list has no usable
  // number.
  EXPECT_EQ(answer(1, 2, [](frmDDvrNoQ& d) { d.close(); }), 0);
  EXPECT_TRUE(shownTexts().join(QString()).contains(QStringLiteral("9 ")));

  // Through the analysis of a save: a short line and the dialog closed is no permission to save.
  ShortageDialogScope scope(dialog);
  addProduct(QStringLiteral("P"), 1);
  DocLine line;
  line.code = QStringLiteral("P");
  line.name = QStringLiteral("P名");
  line.stock = 1;
  line.quantity = 5;
  // The stock after the line: 1 on hand less 5 delivered.
  line.newStock = -4;
  PlainLines lines({line});
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(AnalyzeStockShortage(lines, 1, 0, 1, QStringLiteral("出")), 0);
}

TEST_F(ShortageDialogTest, TheKeysOfASaveCheckAnswerAsItsButtonsDo) {
  const int rows = sampleRows();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int answer;
  };
  const Case cases[] = {
      {Qt::Key_O, Qt::AltModifier, 1},   {Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1},
      {Qt::Key_C, Qt::AltModifier, 0},   {Qt::Key_D, Qt::AltModifier, 2},     {Qt::Key_Escape, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    bool closed = false;
    const int answered = answer(1, rows, [&](frmDDvrNoQ& d) {
      // Without an active window there may be no focus widget, and shortcuts would not reach the
      // dialog.
      EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, c.key, c.modifiers);
      closed = test::waitUntil([&d] { return !d.isVisible(); });
      // A key that does nothing would leave showModal() waiting forever; closing here turns that
      // into a failed expectation.
      if (!closed) d.close();
    });
    // Needed beside the answer: Alt+C and Escape expect 0, which the fallback close gives as well,
    // so a dead key would otherwise pass.
    EXPECT_TRUE(closed);
    EXPECT_EQ(answered, c.answer);
  }
}

TEST_F(ShortageDialogTest, PrintsAllRowsOrTheShortRowsWithoutTheMarker) {
  frmDDvrNoQ d;
  d.CntNoQ = sampleRows();
  d.load();
  std::vector<ShortagePrintRow> rows = d.printRows(true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].SNu, 1);
  // SNu stays the row's number in the full list; the short rows are not renumbered to 1 and 2.
  EXPECT_EQ(rows[1].SNu, 3);
  // In the short list the indentation and corner are gone, while the full list below keeps them. P
  // starts at grid column 1, so P[5] is the shortage of column 6.
  EXPECT_EQ(rows[1].P[0], "A11" + kWide + "A11名");
  EXPECT_EQ(rows[1].P[5], "1,490");
  EXPECT_EQ(d.printRows(false).size(), 4u);
  EXPECT_EQ(d.printRows(false)[2].P[0], kWide + kMarker + "A11" + kWide + "A11名");

  d.Command3->click();
  EXPECT_EQ(printRequests.join(QLatin1Char(',')), "產品分析(不足量)報表/2");
  ASSERT_EQ(pdfs, 1);
  QString text = pdfText();
  EXPECT_TRUE(text.contains(QStringLiteral("產品分析(不足量)報表"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("永興機械")));
  EXPECT_TRUE(text.contains(QStringLiteral("A11名")));
  EXPECT_FALSE(text.contains(QStringLiteral("B名")));
  d.Command2->click();
  ASSERT_EQ(pdfs, 2);
  text = pdfText();
  for (const char* name : {"產品分析報表", "A名", "A1名", "A11名", "B名"}) EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;

  printOk = false;  // a cancelled print options dialog prints nothing
  d.Command2->click();
  EXPECT_EQ(pdfs, 2);
}

TEST_F(ShortageDialogTest, HandsTheShortRowsOverWithThePurchaseAddRight) {
  int opened = 0;
  standInForThePurchaseWindow(opened);
  frmDDvrNoQ d;
  d.SKg = QStringLiteral("出");
  d.CntNoQ = sampleRows();
  d.load();
  d.Command4->click();
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(session.gPickCnt, 2);
  const PickBuffer& buf = session.gPickBuf;
  // For 出 the third field is a quantity, written without digit grouping: 1490, where the grid
  // shows 1,490. Line A passes 0 although its own shortage is 3.
  EXPECT_EQ(buf.at(0, 0) + "|" + buf.at(0, 1) + "|" + buf.at(0, 2), "A|A名|0");
  EXPECT_EQ(buf.at(1, 0) + "|" + buf.at(1, 1) + "|" + buf.at(1, 2), "A11|A11名|1490");
  d.SKg = QStringLiteral("訂");
  d.CntNoQ = 4;
  d.load();
  // Fills the buffer without opening the purchase window. For 訂 the third field carries the order
  // text instead of a quantity, and it is empty for A11, which has none.
  d.fillHandOver();
  EXPECT_EQ(buf.at(0, 2), "MO-1");
  EXPECT_EQ(buf.at(1, 2), "");

  // Without the purchase add right nothing is handed over.
  setRights(QStringLiteral("P00001"), 24, QStringLiteral("1011111"));
  // A value no hand-over here would produce, so a refused click that still touched the count would
  // show.
  session.gPickCnt = 7;
  d.Command4->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(session.gPickCnt, 7);
  EXPECT_TRUE(shownTexts().join(QString()).contains(QStringLiteral("權限"))) << shownTexts().join(QLatin1Char('/')).toStdString();
}

TEST_F(ShortageDialogTest, AHundredShortRowsFitAndOneMoreStopsTheHandOver) {
  int opened = 0;
  standInForThePurchaseWindow(opened);
  // Keys run from 1001 to 1101, all at level 1, and each row is short by 1, so every loaded row
  // counts towards the hand-over.
  for (int i = 1; i <= 101; ++i) addRow(i, QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0')), 1, QStringLiteral("P%1").arg(i), 0, 1, 1);
  frmDDvrNoQ d;
  d.CntNoQ = 100;
  d.load();  // the 101st row does not fit the announced count: the error box, the rows so far stay
  EXPECT_EQ(d.fa->Rows(), 101);
  d.Command4->click();
  EXPECT_EQ(session.gPickCnt, 100);
  EXPECT_EQ(opened, 1);
  d.CntNoQ = 101;
  d.load();
  d.Command4->click();
  // Still the count of the first hand-over: with 101 short rows the click ends in the error box
  // and the purchase window is not opened again.
  EXPECT_EQ(session.gPickCnt, 100);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(shownTexts().last().startsWith(QStringLiteral("9 ")));
}

TEST_F(ShortageDialogTest, RemembersSevenWidthsFromAListOfSix) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DDvrNoQLWs"), QStringLiteral("3000,600,700,1000,1100,1200,"));
  frmDDvrNoQ d;
  d.load();
  EXPECT_EQ(d.fa->ColWidth(1), 3000);
  // The stored list has no seventh entry, so this column gets 1600 and the six stored widths still
  // apply.
  EXPECT_EQ(d.fa->ColWidth(7), 1600);
  d.fa->setColWidth(2, 800);
  // Leaving through Cancel stores the widths too, now with all seven entries and the trailing
  // comma.
  d.Cmd_Cancel->click();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DDvrNoQLWs"), QString()),
            "3000,800,700,1000,1100,1200,1600,");
}

}  // namespace
}  // namespace ganu::sales::delivery
