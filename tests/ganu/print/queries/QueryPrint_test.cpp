// The print button of the three query dialogs: the query data check, the chooser's boxes from the result grid and
// the list laid out from the chosen columns, read back from the report the dialog shows.
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

#include "ganu/core/Dates.h"
#include "ganu/print/queries/frmCusFind.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmPRTFind.h"
#include "ganu/print/queries/frmPrintSelQ2.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Printers.h"
#include "tests/ganu/print/queries/PrintTestSupport.h"
#include "tests/ganu/print/queries/QueryTestSupport.h"
#include "tests/support/LaidOut.h"

namespace ganu::queries {
namespace {

using test::u;

// Scans heading row 0 from column 1 and gives the first column whose heading matches exactly, or
// -1 when there is none.
int gridColumn(const QueryDialog& dialog, const QString& heading) {
  for (int c = 1; c < dialog.fa->Cols(); ++c)
    if (dialog.fa->TextMatrix(0, c) == heading) return c;
  return -1;
}

// Seeds two customers, two products and one delivery note, so a search in each of the three
// dialogs can return exactly two rows.
class QueryPrintTest : public test::QueryWindowTest {
 protected:
  QueryPrintTest() {
    session.gCompanyName = u("永興機械股份有限公司");
    session.gConnMaster->execute(
        u("INSERT INTO 客戶 (編號, 名稱, 結帳日, 建檔日) VALUES ('C1', '大同', 25, 20230105), ('C2', '五金行', 5, 0)"));
    session.gConnMaster->execute(u("INSERT INTO 產品 (編號, 名稱, 庫存) VALUES ('P1', '螺絲', 10.5), ('P2', '螺帽', 3)"));
    // The note's lines come to 10 × 5 = 50 and 2 × 30 = 60, which is where the 110 expected as the
    // subtotal total comes from.
    addDelivery(u("D001"), 20240110, u("C1"), {{u("P1"), 10, 5}, {u("P2"), 2, 30}});
    // The document search shows a few columns: the delivery note's columns lie beyond the chooser's 39 boxes.
    const QString shown = u("出貨單.編號,日期,品號,數量,單價,小計");
    settings->save(u("SQLStr"), u("DDvrFind1"), shown);
    settings->save(u("SQLStr"), u("DDvrFind2"), shown);
  }
  // Presses the print button and ticks the columns headed `headings` in the chooser (and its totals box), OK.
  void printColumns(QueryDialog& dialog, const QStringList& headings, bool totals = false) {
    // Must be queued before the click: CmdPr_Click blocks while the chooser is open, and the zero
    // timer fires inside that modal event loop. The dialog can be captured by reference because
    // the click returns before this function does.
    test::onNextModal<frmPrintSelQ2>([&dialog, headings, totals](frmPrintSelQ2& chooser) {
      chooser.Cmd_CanSel_Click();
      // Box n stands for grid column n + 1, so Chk[0] is column 1. The heading has to be in the
      // grid, since gridColumn's -1 is not a usable index.
      for (const QString& h : headings) chooser.Chk[size_t(gridColumn(dialog, h) - 1)]->setChecked(true);
      chooser.Check2->setChecked(totals);
      chooser.Cmd_Ok_Click();
    });
    dialog.CmdPr_Click();
  }
  test::CapturedReports reports;
};

TEST_F(QueryPrintTest, EachDialogPrintsTheChosenColumnsWithTheirGridWidths) {
  struct Case {
    const char* name;
    std::function<QueryDialog*()> open;  // loaded and searched
    QStringList headings;
    QStringList numberColumns;  // right-aligned
    int gap;
    QString caption;
    QString title;
  };
  // Declared outside the table because the lambdas refer to them and return their addresses; the
  // master is also printed once more after the loop.
  frmCusFind master;
  frmPRTFind product;
  frmDIMPFind document;
  const Case cases[] = {
      {"master",
       [&] {
         master.STy = u("客戶");
         master.load();
         master.CmbTxt[0]->setEditText(u("C"));
         master.Command1_Click();
         return static_cast<QueryDialog*>(&master);
       },
       {u("編號"), u("結帳日"), u("建檔日")}, {u("結帳日")}, 30, u("客戶查詢 列印"), u("客戶查詢報表")},
      {"product",
       [&] {
         product.load();
         product.CmbTxt[0]->setEditText(u("P"));
         product.Command1_Click();
         return static_cast<QueryDialog*>(&product);
       },
       {u("名稱"), u("庫存")}, {}, 0, u("產品查詢 列印"), u("產品查詢報表")},
      {"document",
       [&] {
         document.STy = u("出貨單");
         document.SetTy = u("DDvrFind");
         document.load();
         document.Command1_Click();
         return static_cast<QueryDialog*>(&document);
       },
       {u("品號"), u("數量"), u("小計")}, {u("數量"), u("小計")}, 30, u("出貨單查詢 列印"), u("出貨單查詢報表")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading and searching happen here, on the case's own turn, not while the table is built.
    QueryDialog& dialog = *c.open();
    // The heading row plus two result rows.
    ASSERT_EQ(dialog.fa->Rows(), 3);
    // A width changed after the search has to reach the paper, which shows that the print reads
    // the grid's current widths.
    dialog.fa->setColWidth(gridColumn(dialog, c.headings.at(0)), 1700);
    // Without the reset, the previous case's report would satisfy the check below even if this
    // dialog printed nothing.
    reports.last.reset();
    printColumns(dialog, c.headings);
    ASSERT_TRUE(reports.last);
    EXPECT_EQ(reports.captions.last(), c.caption);
    const report::Page p = report::laidOut(*reports.last).pages.front();
    EXPECT_EQ(p.texts(u("Label2")), QStringList{c.title});
    EXPECT_EQ(p.texts(u("Label1")), QStringList{u("永興機械股份有限公司")});
    // Running right edge of the columns laid out so far. With a gap of 30 and a first column of
    // 1700, slot 1 starts at 30 past the margin, x becomes 1730 and slot 2 starts at 1760.
    int x = 0;
    for (int k = 1; k <= kFindSlots; ++k) {
      // Slot names carry two digits, as in La01 and Text01.
      const QString la = u("La%1").arg(k, 2, 10, QLatin1Char('0'));
      const QString text = u("Text%1").arg(k, 2, 10, QLatin1Char('0'));
      // Slots past the chosen columns must be missing from the page, not merely blank.
      if (k > c.headings.size()) {
        EXPECT_TRUE(p.find(la).empty()) << k;
        continue;
      }
      const QString heading = c.headings.at(k - 1);
      const int col = gridColumn(dialog, heading);
      const int width = dialog.fa->ColWidth(col);
      ASSERT_EQ(p.texts(la), QStringList{heading});
      EXPECT_EQ(p.find(la).front()->rect.left(), reports.last->LeftMargin + x + c.gap) << k;
      EXPECT_EQ(p.find(text).front()->rect.width(), width) << k;
      // The product case lists no number columns, so even its stock quantity is expected on the
      // left.
      EXPECT_EQ(p.find(text).front()->align,
                c.numberColumns.contains(heading) ? report::Align::Right : report::Align::Left) << k;
      x += width + c.gap;
      // Every grid row, as the grid shows it (dates in display form).
      const QStringList printed = p.texts(text);
      ASSERT_EQ(printed.size(), 2) << k;
      for (int r = 1; r <= 2; ++r) {
        const QString cell = dialog.fa->TextMatrix(r, col);
        // Row 0 holds the headings, so grid row r is printed entry r - 1. The date column's cell
        // goes through printedDate before the comparison.
        EXPECT_EQ(printed.at(r - 1), heading == u("建檔日") ? printedDate(cell) : cell) << k;
      }
    }
    EXPECT_EQ(reports.last->ReportWidth, x + 120);
    // Inside the sheet's margins: nothing starts at its edges.
    EXPECT_GE(reports.last->LeftMargin, 240);
    EXPECT_GE(reports.last->TopMargin, 240);
  }
  // The master list: 結帳日 is a day of the month, 建檔日 a date.
  printColumns(master, {u("結帳日"), u("建檔日")});
  const report::Page m = report::laidOut(*reports.last).pages.front();
  // The two days come back as plain numbers; the stored date 0 still prints an entry, in the form
  // LongToDateStr gives for 0.
  EXPECT_EQ(m.texts(u("Text01")), (QStringList{u("25"), u("5")}));
  EXPECT_EQ(m.texts(u("Text02")), (QStringList{LongToDateStr(20230105), LongToDateStr(0)}));
}

TEST_F(QueryPrintTest, TheDocumentSearchPrintsItsTotalsUnderTheirColumns) {
  frmDIMPFind dialog;
  dialog.STy = u("出貨單");
  dialog.SetTy = u("DDvrFind");
  dialog.load();
  dialog.Command1_Click();
  printColumns(dialog, {u("品號"), u("數量"), u("小計")}, true);
  ASSERT_TRUE(reports.last);
  const report::Page p = report::laidOut(*reports.last).pages.front();
  // The mark stands in slot 1 because the product number has no total of its own.
  EXPECT_EQ(p.texts(u("Text01")), (QStringList{u("P1"), u("P2"), u("/合計/")}));
  EXPECT_EQ(p.texts(u("Text02")).last(), dialog.LabTotalValue[0]->text());
  EXPECT_EQ(p.texts(u("Text03")).last(), dialog.LabTotalValue[2]->text());
  // Pins the label to a known sum, so the comparison above cannot pass on two empty texts.
  EXPECT_EQ(dialog.LabTotalValue[2]->text(), u("110"));
}

TEST_F(QueryPrintTest, TheWorkedOutOpenQuantityPrintsRightAlignedLikeTheQuantities) {
  session.gConnSubTrade->execute(u("INSERT INTO 訂貨單 (編號, 日期) VALUES ('O001', 20240110)"));
  // No open quantity is stored: the expected 6 and 3 are 10 - 4 and 3 - 0.
  session.gConnSubTrade->execute(
      u("INSERT INTO 訂貨單明細 (編號, 品號, 數量, 已交量, 項次) VALUES ('O001', 'P1', 10, 4, 1), ('O001', 'P2', 3, 0, 2)"));
  frmDIMPFind dialog;
  dialog.STy = u("訂貨單");
  dialog.SetTy = u("DOrdFind");
  dialog.load();
  dialog.Command1_Click();
  printColumns(dialog, {u("品號"), u("數量"), u("未交量")});
  ASSERT_TRUE(reports.last);
  const report::Page p = report::laidOut(*reports.last).pages.front();
  EXPECT_EQ(p.texts(u("La03")), QStringList{u("未交量")});
  EXPECT_EQ(p.texts(u("Text03")), (QStringList{u("6"), u("3")}));
  for (const QString& slot : {u("La03"), u("Text03"), u("Text02")})
    EXPECT_EQ(p.find(slot).front()->align, report::Align::Right) << slot.toStdString();
  EXPECT_EQ(p.find(u("Text01")).front()->align, report::Align::Left);
}

TEST_F(QueryPrintTest, WithoutQueryDataTheMasterAndDocumentDialogsSaySoAndTheChooserCancelledPrintsNothing) {
  frmCusFind master;
  master.STy = u("客戶");
  master.load();
  frmDIMPFind document;
  document.STy = u("出貨單");
  document.load();
  for (QueryDialog* dialog : {static_cast<QueryDialog*>(&master), static_cast<QueryDialog*>(&document)}) {
    // Cleared for each dialog, so the count of one below covers its message alone.
    prompter->clear();
    dialog->CmdPr_Click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, u("需先有查詢資料才可列印！"));
    EXPECT_EQ(prompter->last().title, u("列印"));
  }
  EXPECT_FALSE(reports.last);

  // The product dialog opens the chooser on its headings before any query; cancelled, nothing prints.
  frmPRTFind product;
  product.load();
  // Stays false if no chooser opens, as onNextModal then skips the action without failing.
  bool offered = false;
  test::onNextModal<frmPrintSelQ2>([&offered](frmPrintSelQ2& chooser) {
    // A box's caption is the heading, an opening bracket and the column width.
    offered = chooser.Chk[0]->text().startsWith(u("編號("));
    chooser.Cmd_Cancel_Click();
  });
  prompter->clear();
  product.CmdPr_Click();
  EXPECT_TRUE(offered);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_FALSE(reports.last);
}

TEST_F(QueryPrintTest, TheListPrintsToPdfWhenThePdfEntryIsTheProgramsPrinter) {
  ASSERT_FALSE(QStandardPaths::findExecutable(u("pdftotext")).isEmpty());
  // Answers with a path in place of a file dialog and checks the suggested name, the report
  // caption plus .pdf.
  const auto chooserBefore = report::setPdfPathChooser([this](const QString&, const QString& name) {
    EXPECT_EQ(name, u("客戶查詢 列印.pdf"));
    return tempPath(u("list.pdf"));
  });
  report::setProgramPrinter(report::pdfPrinterName());
  const auto captureBefore = showQueryReport;
  showQueryReport = reports.shown;  // the program's own output
  frmCusFind master;
  master.STy = u("客戶");
  master.load();
  master.CmbTxt[0]->setEditText(u("C"));
  master.Command1_Click();
  printColumns(master, {u("編號"), u("名稱")});
  // The output hook, path chooser and printer are set outside the fixture, so all three are put
  // back before the checks.
  showQueryReport = captureBefore;
  report::setPdfPathChooser(chooserBefore);
  report::setProgramPrinter({});
  const QString text = test::pdfText(tempPath(u("list.pdf")));
  // Neighbouring cells are expected run together, as in C1大同, with no space between columns.
  for (const QString& expected : {u("永興機械股份有限公司"), u("客戶查詢報表"), u("查詢條件：編號內含'C'"), u("編號名稱"),
                                  u("C1大同"), u("C2五金行")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  // Keeps a copy only when the variable names a folder; QFile::copy does not overwrite an existing
  // file.
  if (!qEnvironmentVariable("GANU_SCREENSHOTS").isEmpty())
    QFile::copy(tempPath(u("list.pdf")), qEnvironmentVariable("GANU_SCREENSHOTS") + u("/query-list.pdf"));
}

}  // namespace
}  // namespace ganu::queries
