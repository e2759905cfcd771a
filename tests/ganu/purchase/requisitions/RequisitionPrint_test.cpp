// The requisition printouts: the print rows of the marked lines padded to pages of nine, and each of the three
// half-page layouts printed to PDF with every marked line and its stage's footer.
#include "ganu/purchase/requisitions/RequisitionPrint.h"

#include <QDir>

#include "ganu/core/Dates.h"
#include "ganu/records/RecordPrint.h"
#include "platform/report/Fonts.h"
#include "platform/report/Output.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/requisitions/RequisitionFixture.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::purchase::requisitions::reqtest {
namespace {

TEST(RequisitionPrintRows, TheMarkedLinesAreNumberedInGridOrderAndPaddedToNineAndEveryMarkIsEmptied) {
  struct Case {
    int lines;
    std::vector<int> marked;  // 1-based grid rows
    int rows;
  };
  const Case cases[] = {{1, {1}, 9}, {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9}, {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 18},
                        {3, {1, 3}, 9}, {2, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.marked.size() << " marked");
    grid::FlexGrid g;
    g.setCols(15);
    g.setRows(c.lines + 2);
    for (int row = 1; row <= c.lines; ++row) {
      g.setTextMatrix(row, frmDCmp::kName, QStringLiteral("N%1").arg(row));
      g.setTextMatrix(row, frmDCmp::kDelivered, QStringLiteral("7"));
    }
    for (int row : c.marked) g.setTextMatrix(row, kPrintMarkColumn, QStringLiteral("+"));
    const std::vector<RequisitionPrintRow> rows = RequisitionPrintRows(g, false);
    ASSERT_EQ(int(rows.size()), c.rows);
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].SNu, int(i) + 1);
      if (i < c.marked.size()) {
        EXPECT_EQ(rows[i].P[1], QStringLiteral("N%1").arg(c.marked[i]));
        EXPECT_EQ(rows[i].P[12], "+");
        EXPECT_EQ(rows[i].P[8], "");  // the delivered quantity only when asked for
      } else {
        EXPECT_EQ(rows[i].P[0], " ");
        EXPECT_EQ(rows[i].P[1], "");
      }
    }
    for (int row = 1; row <= c.lines; ++row) EXPECT_EQ(g.TextMatrix(row, kPrintMarkColumn), "");
  }
  grid::FlexGrid g;
  g.setCols(15);
  g.setRows(3);
  g.setTextMatrix(1, frmDCmp::kDelivered, QStringLiteral("7"));
  g.setTextMatrix(1, kPrintMarkColumn, QStringLiteral("+"));
  EXPECT_EQ(RequisitionPrintRows(g, true)[0].P[8], "7");
}

TEST(RequisitionPrintouts, Prt301ChoosesTheStageAndAnyOtherValueTheAcceptance) {
  EXPECT_EQ(printoutOf(0), Printout::Requisition);
  EXPECT_EQ(printoutOf(1), Printout::Purchase);
  for (int v : {2, 3, -1, 255}) EXPECT_EQ(printoutOf(v), Printout::Acceptance) << v;
}

TEST_F(RequisitionTest, FormsOnlyHideTheFramesAndSeparatorsCanBeSwitchedOff) {
  RequisitionPrint print;
  print.printout = Printout::Purchase;
  print.formsOnly = true;
  print.separators = false;
  report::Report r = RequisitionReport(print, {});
  for (const char* name : {"Shape21", "Shape24", "L201", "L203"}) EXPECT_FALSE(r.pageHeader().control(QString::fromUtf8(name)).Visible) << name;
  for (const char* name : {"Shape10", "LineM1", "Line16"}) EXPECT_FALSE(r.detail().control(QString::fromUtf8(name)).Visible) << name;
  for (const char* name : {"Shape31", "L39", "Label10"}) EXPECT_FALSE(r.pageFooter().control(QString::fromUtf8(name)).Visible) << name;
  EXPECT_TRUE(r.pageHeader().control(QStringLiteral("Label2")).Visible);
  EXPECT_TRUE(r.pageFooter().control(QStringLiteral("Line303")).Visible);
}

// Each label's text on one line within its box, and no two labels of a line over each other.
TEST_F(RequisitionTest, ThePrintoutLabelsFitTheirBoxes) {
  for (Printout p : {Printout::Requisition, Printout::Purchase, Printout::Acceptance}) {
    RequisitionPrint print;
    print.printout = p;
    report::Report r = RequisitionReport(print, {});
    QStringList problems;
    for (const report::Section* section : {&r.pageHeader(), &r.pageFooter()}) {
      std::vector<const report::Control*> labels;
      for (const report::Control& c : section->controls())
        if (c.Kind == report::ControlKind::Label && !c.Caption.isEmpty() && !c.Caption.startsWith(QLatin1Char('%')))
          labels.push_back(&c);
      for (const report::Control* c : labels) {
        const int needs = report::textWidth(c->Caption, c->Font);
        if (needs > c->Width) problems << QStringLiteral("%1 \"%2\" needs %3 of %4").arg(c->Name, c->Caption).arg(needs).arg(c->Width);
        for (const report::Control* o : labels)
          if (o != c && o->Top == c->Top && o->Left > c->Left && o->Left < c->Left + c->Width)
            problems << QStringLiteral("%1 over %2").arg(c->Name, o->Name);
      }
    }
    EXPECT_TRUE(problems.isEmpty()) << r.Name.toStdString() << ": " << problems.join(QLatin1Char('\n')).toStdString();
    const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
    if (!folder.isEmpty()) {
      std::vector<RequisitionPrintRow> rows(9);
      for (int i = 0; i < 9; ++i) rows[size_t(i)] = {i + 1, {QStringLiteral("Q%1").arg(i), QStringLiteral("品名%1").arg(i)}};
      report::Report filled = RequisitionReport(print, rows);
      report::exportPdf(filled, folder + QLatin1Char('/') + r.Name + QStringLiteral(".pdf"));
    }
  }
}

class RequisitionPrintTest : public RequisitionTest {
 protected:
  QString print(frmDCmp* w, int printout) {
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt301"), QString::number(printout));
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt304"), QStringLiteral("1"));
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("out/requisition%1").arg(printout)), 1,
                                  [w] { w->RunToolbarKey(keys::Print); },
                                  [](const records::PrintRequest& r) {
                                    EXPECT_EQ(r.kind, "請採單");
                                    EXPECT_EQ(r.defaultPage, 0);
                                    ASSERT_NE(r.lines, nullptr);
                                    // The options mark every line, as the dialog opens with all ticked.
                                    for (int row = 1; row <= r.lines->Rows() - 2; ++row)
                                      r.lines->setTextMatrix(row, kPrintMarkColumn, QStringLiteral("+"));
                                  });
  }
};

TEST_F(RequisitionPrintTest, EachOfTheThreePrintoutsCarriesEveryLineAndItsStagesFooter) {
  std::vector<StoredLine> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back({QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')), double(i), 1});
  storeRequisition(QStringLiteral("R1"), lines);
  session.gConnAddDoc->execute(QStringLiteral(
      "UPDATE 請採單 SET 請購人 = '張請購', 採購人 = '林採購', 驗收人 = '陳驗收', 預算 = '預算內', 付款方式 = '月結現金', "
      "請購備註 = '生產線用', 整批驗收 = 0, 檢驗合格 = 1, 總計 = 1234"));
  frmDCmp* w = open();
  struct Expected {
    int printout;
    std::vector<const char*> texts;
  };
  const Expected expected[] = {
      {0, {"甲製造公司", "請購單", "R1", "張請購", "預算內", "生產線用", "預計需求日", "作業流程"}},
      {1, {"採購單", "林採購", "月結現金", "預計進貨日", "1234", "乙零件"}},
      {2, {"驗收單", "陳驗收", "分批驗收", "合格", "驗收量"}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.printout);
    const QString text = print(w, e.printout);
    ASSERT_FALSE(text.isEmpty());
    for (const StoredLine& l : lines) EXPECT_TRUE(text.contains(l.code + QStringLiteral("名"))) << l.code.toStdString();
    for (const char* t : e.texts) EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << " missing from " << text.toStdString();
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(w->fa->TextMatrix(row, kPrintMarkColumn), "");
  }
}

TEST_F(RequisitionTest, TheRecordHoldsTheShownHeaderByColumnAndTheLinesWithAProduct) {
  storeRequisition(QStringLiteral("R2"), {{QStringLiteral("A"), 5, 2, QStringLiteral("進P1")}, {QStringLiteral("B"), 3}});
  session.gConnAddDoc->execute(QStringLiteral(
      "UPDATE 請採單 SET 請購人 = '張請購', 採購部門 = '採購課', 請購日期 = 20240105, 採核日期 = 20240120, "
      "比議價表 = 1, 整批驗收 = 0, 檢驗合格 = 1, 合計 = 80, 稅金 = 4, 總計 = 84"));
  frmDCmp* w = open();
  const Requisition r = w->requisition();
  EXPECT_EQ(r.number, "R2");
  EXPECT_EQ(r.maker, "王小明");
  EXPECT_EQ(r.requester, "張請購");
  EXPECT_EQ(r.purchaseDepartment, "採購課");
  EXPECT_EQ(r.date, 20240110);
  EXPECT_EQ(r.requestDate, 20240105);
  EXPECT_EQ(r.purchaseCheckDate, 20240120);
  EXPECT_TRUE(r.quoteComparison);
  EXPECT_FALSE(r.wholeAcceptance);
  EXPECT_TRUE(r.passed);
  EXPECT_EQ(r.total, 84);
  EXPECT_EQ(r.taxMode, 2);
  ASSERT_EQ(r.lines.size(), 2u);  // the entry row is no line
  EXPECT_EQ(r.lines[0].lineNo, 1);
  EXPECT_EQ(r.lines[0].code, "A");
  EXPECT_EQ(r.lines[0].name, "A名");
  EXPECT_EQ(r.lines[0].quantity, 5);
  EXPECT_EQ(r.lines[0].delivered, 2);
  EXPECT_EQ(r.lines[0].supplier, "乙零件");
  EXPECT_EQ(r.lines[0].marks, "進P1");
  EXPECT_EQ(r.lines[1].code, "B");

  // The purchase printout's captions come from the record: its date, choices and amounts.
  const std::map<QString, QString> c = RequisitionCaptions(r, Printout::Purchase);
  EXPECT_EQ(c.at(QStringLiteral("Lab7")), "R2");
  EXPECT_EQ(c.at(QStringLiteral("Lab301")), "附比、議價比較表");
  EXPECT_EQ(c.at(QStringLiteral("Lab304")), "採購課");
  EXPECT_EQ(c.at(QStringLiteral("Lab306")), LongToDateStr(20240120));
  EXPECT_EQ(c.at(QStringLiteral("Lab23")), "84");
}

}  // namespace
}  // namespace ganu::purchase::requisitions::reqtest
