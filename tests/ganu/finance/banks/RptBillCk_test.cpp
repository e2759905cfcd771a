// The shared cheque list printout: the rows as the lists show them under the list headings, ticks as "ˇ", on the
// paper and to the output the print mode chooses.
#include "ganu/finance/banks/RptBillCk.h"

#include <QApplication>

#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/LaidOut.h"

namespace ganu::finance::banks {
namespace {

class RptBillCkTest : public ganu::test::RecordTest {
 protected:
  static std::vector<BillCkRow> rows() {
    BillCkRow cheque{QStringLiteral("C0001"), QStringLiteral("113/01/20"), QStringLiteral("大同公司"), QStringLiteral("AB123"),
                     QStringLiteral("0501"), QStringLiteral("12,000"), QStringLiteral("台灣銀行"), QStringLiteral("111-222"),
                     QStringLiteral("月結"), true};
    BillCkRow total = billCkHeading(QStringLiteral("合計金額："));
    total.amount = QStringLiteral("12,000");
    return {billCkHeading(QStringLiteral("應收票據：")), cheque, total, billCkHeading(QString()),
            billCkHeading(QStringLiteral("應付票據："))};
  }
  // Prints in direct-print mode `mode` with the PDF entry as the program's printer; the PDF's text.
  QString printedPdf(const QString& name, int mode, const std::function<void()>& print) {
    session.gPrintMode = mode;
    const QString target = tempPath(name);
    {
      const ganu::test::PdfPrintScope pdf([](const records::PrintRequest&) { return true; },
                                          [&](const QString&, const QString&) -> QString { return target + QStringLiteral(".pdf"); });
      print();
    }
    return ganu::test::pdfText(target + QStringLiteral(".pdf"));
  }
  static int openPreviews() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<report::PreviewWindow*>(w) && w->isVisible()) ++n;
    return n;
  }
};

TEST_F(RptBillCkTest, PrintsTheRowsAsShownUnderTheListHeadingsWithTheTickAndTheTitle) {
  session.gCompanyName = QStringLiteral("甲公司");
  const report::Report r = RptBillCk(QStringLiteral("票據兌現報表"), rows());
  EXPECT_EQ(r.dataSource().columns.size(), 11);  // SNu, P01 .. P10
  const report::Document doc = report::laidOut(r);
  ASSERT_EQ(doc.pageCount(), 1);
  const report::Page& page = doc.pages[0];
  EXPECT_EQ(page.texts(QStringLiteral("Label2")), QStringList{QStringLiteral("票據兌現報表")});
  EXPECT_EQ(page.texts(QStringLiteral("Label1")), QStringList{QStringLiteral("甲公司")});
  EXPECT_EQ(page.texts(QStringLiteral("Text1")),
            (QStringList{"應收票據：", "C0001", "合計金額：", "", "應付票據："}));
  EXPECT_EQ(page.texts(QStringLiteral("Text6")), (QStringList{"", "12,000", "12,000", "", ""}));
  EXPECT_EQ(page.texts(QStringLiteral("Text10")), (QStringList{"", "ˇ", "", "", ""}));
  EXPECT_EQ(page.texts(QStringLiteral("Text9")), (QStringList{"", "月結", "", "", ""}));

  const QString pdf = printedPdf(QStringLiteral("billck"), 3, [] {
    printBillCk(QStringLiteral("票據兌現報表"), rows(), QStringLiteral("票據兌現 列印"), PreviewKind::Modal);
  });
  for (const char* expected : {"票據兌現報表", "客戶/廠商名稱", "託收/付款銀行", "應收票據：", "大同公司", "12,000", "ˇ", "應付票據："})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(expected))) << expected;
}

// A cheque list's rows below its captions, each with its tick, in list order.
TEST_F(RptBillCkTest, TakesAListsRowsBelowItsCaptionsWithTheirTicks) {
  grid::FlexGrid list;
  list.setCols(11);
  list.setRows(3);
  list.setFixedCols(0);
  list.setColDataType(0, grid::ColType::Check);
  for (int col = 1; col <= 10; ++col) {
    list.setTextMatrix(1, col, QStringLiteral("a%1").arg(col));
    list.setTextMatrix(2, col, QStringLiteral("b%1").arg(col));
  }
  list.setCellChecked(2, 0, true);
  std::vector<BillCkRow> taken;
  appendBillCkRows(taken, list);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].number, QStringLiteral("a1"));
  EXPECT_EQ(taken[0].remark, QStringLiteral("a9"));  // column 10 is not printed
  EXPECT_FALSE(taken[0].ticked);
  EXPECT_EQ(taken[1].amount, QStringLiteral("b6"));
  EXPECT_TRUE(taken[1].ticked);
}

// The print mode decides: the half-page preview stays open beside its window and shows its note; the A4 preview
// of the query window stays open too; a direct print shows no preview.
TEST_F(RptBillCkTest, OutputsAsThePrintModeSays) {
  session.gPrintMode = 0;
  printBillCk(QStringLiteral("應收/應付票據明細報表"), rows(), QStringLiteral("票據明細報表 列印"), PreviewKind::Modeless);
  EXPECT_EQ(openPreviews(), 1);
  EXPECT_EQ(prompter->last().text, QStringLiteral("中一刀預覽列印，以直印方式輸出印表機！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("票據明細報表 列印"));
  session.gPrintMode = 2;
  printBillCk(QStringLiteral("應收/應付票據明細報表"), rows(), QStringLiteral("票據明細報表 列印"), PreviewKind::Modeless);
  EXPECT_EQ(openPreviews(), 2);
  EXPECT_EQ(prompter->shown.size(), 1u);
  const QString pdf = printedPdf(QStringLiteral("direct"), 1, [] {
    printBillCk(QStringLiteral("應收/應付票據明細報表"), rows(), QStringLiteral("票據明細報表 列印"), PreviewKind::Modeless);
  });
  EXPECT_TRUE(pdf.contains(QStringLiteral("應收/應付票據明細報表")));
  EXPECT_EQ(openPreviews(), 2);
}

}  // namespace
}  // namespace ganu::finance::banks
