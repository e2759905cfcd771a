// The report windows as the production office uses them: query, step, print to PDF through the print buffer; the
// plan window's year, prompt and week rebuild.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "polt/core/PoltSettings.h"
#include "polt/reports/ReportLayouts.h"
#include "polt/reports/frmMaDate.h"
#include "polt/reports/frmQuSet.h"
#include "polt/reports/frmQuSet_ASK.h"
#include "polt/reports/frmSales.h"
#include "polt/reports/frmSalesDv.h"
#include "polt/reports/frmSalesYear.h"
#include "polt/reports/frmWkum.h"
#include "polt/reports/frmWorkDateR.h"
#include "polt/reports/frmWorkDateR_wkr.h"
#include "tests/polt/reports/ReportsFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/LaidOut.h"
#include "tests/support/PdfText.h"

namespace polt::reports::test {
namespace {

class ReportWindowTest : public ReportsTest {
 protected:
  ReportWindowTest() {
    showReport = [this](const report::Report& r, QWidget*) {
      const QString pdf = tempPath(r.Name + QStringLiteral(".pdf"));
      report::exportPdf(r, pdf);
      printedText = ganu::test::pdfText(pdf);
      printed.push_back(r);
    };
  }
  ~ReportWindowTest() override {
    showReport = nullptr;
    frmQuSet::showPrompt = [](frmQuSet_ASK& p) { p.exec(); };
    frmWorkDateR::showPicker = [](frmWorkDateR_wkr& p) { p.exec(); };
  }
  void staff() {
    user(QStringLiteral("A1"), QStringLiteral("甲"), 20000);
    user(QStringLiteral("A2"), QStringLiteral("王's"), 0);
    job(1, 100, 100, 1121215, QStringLiteral("2023-12-15 10:00:00"), QStringLiteral("A2"));
    job(2, 50, 10, 1121220, QStringLiteral("2023-12-21 10:00:00"));
    work(1, 3, QStringLiteral("A1"), 30, 12000, QStringLiteral("2023-12-31 15:00:00"));
  }
  std::vector<report::Report> printed;
  QString printedText;
};

TEST_F(ReportWindowTest, MonthlyPerformanceStepsMonthsAndPrintsItsRows) {
  staff();
  frmSales w;
  EXPECT_EQ(w.Text1->text(), QStringLiteral("民國 112/12"));
  EXPECT_EQ(w.DTPicker1->date(), QDate(2023, 12, 1));
  w.Command2_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("無資料列印,請先查詢統計資料!"));
  EXPECT_TRUE(printed.empty());
  w.Command1_Click();
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, 2), QStringLiteral("3,000.00"));
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, 3), QStringLiteral("3H20M"));
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, 2), QStringLiteral("出貨:10,000.00"));
  w.Command2_Click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_TRUE(printedText.contains(QStringLiteral("統計期間：112/12/01~112/12/31"))) << printedText.toStdString();
  EXPECT_TRUE(printedText.contains(QStringLiteral("王's")));
  w.stepMonth(1);
  EXPECT_EQ(w.Text1->text(), QStringLiteral("民國 113/01"));
  EXPECT_EQ(w.DTPicker2->date(), QDate(2024, 1, 31));
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, 2), QString());
}

// The staff windows switch to one another: the button closes its window and opens the other.
TEST_F(ReportWindowTest, TheStaffWindowsCloseAndOpenOneAnother) {
  QStringList opened;
  StaffWindows::openAnnual = [&opened] { opened << QStringLiteral("annual"); };
  StaffWindows::openAccuracy = [&opened] { opened << QStringLiteral("accuracy"); };
  frmSales w;
  w.show();
  w.Command3->click();
  EXPECT_FALSE(w.isVisible());
  w.show();
  w.Command5->click();
  EXPECT_EQ(opened, (QStringList{QStringLiteral("annual"), QStringLiteral("accuracy")}));
  StaffWindows::openAnnual = StaffWindows::openAccuracy = nullptr;
}

TEST_F(ReportWindowTest, AnnualPerformancePrintsUnderTheYearItShows) {
  staff();
  frmSalesYear w;
  EXPECT_EQ(w.Text1->text(), QStringLiteral("民國 113年"));
  w.stepYear(-1);
  w.Command1_Click();
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, 13), QStringLiteral("3,000"));
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, 14), QStringLiteral("3,000"));
  // Stepping without a query: the table still shows 112, and so does its title.
  w.stepYear(1);
  w.Command2_Click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].Orientation, QPageLayout::Landscape);
  EXPECT_EQ(printed[0].section(QStringLiteral("Section4")).control(QStringLiteral("Label4")).Caption,
            QStringLiteral("員工業績統計民國 112年度報表"));
}

TEST_F(ReportWindowTest, AccuracyOfAnEmptyPeriodShowsNoRateAndNoErrorBox) {
  staff();
  frmSalesDv w;
  w.Text4->setText(QStringLiteral("50.00%"));
  w.stepMonth(-3);
  EXPECT_EQ(w.Text2->text(), QStringLiteral("0"));
  EXPECT_TRUE(w.Text4->text().isEmpty());
  EXPECT_TRUE(prompter->shown.empty());
  w.stepMonth(3);
  EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
  EXPECT_EQ(w.Text3->text(), QStringLiteral("1"));
  EXPECT_EQ(w.Text4->text(), QStringLiteral("50.00%"));
  w.Option2->setChecked(true);
  w.Command1_Click();
  EXPECT_EQ(w.Text2->text(), QStringLiteral("110"));
  EXPECT_EQ(w.Text4->text(), QStringLiteral("90.91%"));
  w.Command2_Click();
  EXPECT_TRUE(printedText.contains(QStringLiteral("O1/M1"))) << printedText.toStdString();
  EXPECT_TRUE(printedText.contains(QStringLiteral("交期準確率：90.91%")));
}

// The daily work report's page line as its layout places it: "頁次：", then the page, "/" and the page count, each
// centred in a box of its own.
TEST_F(ReportWindowTest, DailyReportCentresItsPageNumbersEachInItsBox) {
  const QDate day(2024, 1, 15);
  const report::Document doc = report::laidOut(RptWorkDateR(db::Recordset(), day, day, day));
  ASSERT_FALSE(doc.pages.empty());
  const struct {
    const char* name;
    const char* text;
    int left, width;
    report::Align align;
  } boxes[] = {{"Label10", "頁次：", 8985, 765, report::Align::Left},
               {"Label11", "1", 9810, 375, report::Align::Center},
               {"Label17", "/", 10230, 195, report::Align::Center},
               {"Label16", "1", 10470, 405, report::Align::Center}};
  for (const auto& b : boxes) {
    const std::vector<const report::Item*> found = doc.pages.at(0).find(QString::fromLatin1(b.name));
    ASSERT_EQ(found.size(), 1u) << b.name;
    EXPECT_EQ(found[0]->text, QString::fromUtf8(b.text)) << b.name;
    EXPECT_EQ(found[0]->rect.x(), 400 + b.left) << b.name;
    EXPECT_EQ(found[0]->rect.width(), b.width) << b.name;
    EXPECT_EQ(found[0]->align, b.align) << b.name;
  }
}

// A period's picker typed with a day that does not exist is answered with the date message where the window reads
// it, and nothing is queried or printed with another day.
TEST_F(ReportWindowTest, APeriodDayThatDoesNotExistIsRefusedWhereItIsRead) {
  staff();
  rememberPoltSetting(QStringLiteral("SCuser"), QStringLiteral("A1 甲"));
  frmWorkDateR w;
  w.DTPicker1->setDate(QDate(2023, 12, 1));
  w.DTPicker2->setDate(QDate(2023, 12, 31));
  const int rowsBefore = w.MSHFlexGrid1->Rows();
  QLineEdit* end = w.DTPicker2->findChild<QLineEdit*>();
  end->selectAll();
  QTest::keyClicks(end, QStringLiteral("2023/02/30"));
  w.Command3_Click();
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
  EXPECT_EQ(end->text(), QStringLiteral("2023/02/30"));
  EXPECT_EQ(w.MSHFlexGrid1->Rows(), rowsBefore);
  prompter->clear();
  end->selectAll();
  QTest::keyClicks(end, QStringLiteral("20231231"));
  w.Command3_Click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, 0), QStringLiteral("A1 甲"));
  w.close();
}

TEST_F(ReportWindowTest, DailyReportKeepsItsEmployeesAndPrintsNumberedPages) {
  staff();
  rememberPoltSetting(QStringLiteral("SCuser"), QStringLiteral("A1 甲,A2 王's"));
  {
    frmWorkDateR w;
    EXPECT_EQ(w.List1->count(), 2);
    w.Command5_Click();
    EXPECT_EQ(prompter->last().text, QStringLiteral("無資料列印,請先查詢統計資料!"));
    w.DTPicker1->setDate(QDate(2023, 12, 1));
    w.DTPicker2->setDate(QDate(2023, 12, 31));
    w.Command3_Click();
    EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, 0), QStringLiteral("A1 甲"));
    w.Command5_Click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printedText.contains(QStringLiteral("頁次：1/1"))) << printedText.toStdString();
    EXPECT_TRUE(printedText.contains(QStringLiteral("當月累積=3,000/20,000")));
    w.List1->setCurrentRow(1);
    w.Command2_Click();
    EXPECT_EQ(w.List1->count(), 1);
    frmWorkDateR::showPicker = [](frmWorkDateR_wkr& p) {
      p.ListView1->item(1)->setCheckState(Qt::Checked);
      p.Command1_Click();
    };
    w.Command1_Click();
    EXPECT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("A2 王's"));
    w.close();
  }
  EXPECT_EQ(poltSetting(QStringLiteral("SCuser")), QStringLiteral("A2 王's"));
}

TEST_F(ReportWindowTest, UnitStatusAndManagementItemsFillTheirGrids) {
  queue(1, QStringLiteral("11111111"), 10, 5, 1121201);
  frmWkum units;
  units.DTPicker1->setDate(QDate(2023, 12, 5));
  units.Command1_Click();
  EXPECT_EQ(units.MSHFlexGrid1->TextMatrix(1, 1), QStringLiteral("1"));
  EXPECT_EQ(units.MSHFlexGrid1->TextMatrix(3, 1), QStringLiteral("50"));
  EXPECT_EQ(units.MSHFlexGrid1->TextMatrix(6, 9), QStringLiteral("0"));
  EXPECT_EQ(units.MSHFlexGrid1->TextMatrix(9, 1), QStringLiteral("_"));
  frmMaDate management;
  EXPECT_EQ(management.Text5->text(), QStringLiteral("民國 112/12"));
  management.txt[0]->setText(QStringLiteral("1,200"));
  EXPECT_EQ(management.txt[8]->text(), QStringLiteral("1200"));
  // A purchase box that holds no number stops the query with the number message.
  management.txt[3]->setText(QStringLiteral("1e400"));
  management.Command1_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
  EXPECT_EQ(management.MSHFlexGrid1->TextMatrix(1, 3), QString());
  management.txt[3]->clear();
  management.Command1_Click();
  EXPECT_EQ(management.MSHFlexGrid1->TextMatrix(1, 3), QStringLiteral("0"));
  management.stepMonth(1);
  EXPECT_EQ(management.Text5->text(), QStringLiteral("民國 113/01"));
  EXPECT_EQ(management.DTPicker2->date(), QDate(2024, 1, 31));
}

TEST_F(ReportWindowTest, PlanWindowOpensAYearAfterItsPromptAndRebuildsWeeksWhole) {
  frmQuSet w;
  w.Combo1->setEditText(QStringLiteral("115"));
  frmQuSet::showPrompt = [](frmQuSet_ASK& p) { p.CmdCancel_Click(); };
  w.Command1_Click();
  EXPECT_FALSE(w.openYear().has_value());
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM U_Year")).toInt(), 0);
  EXPECT_FALSE(w.Command3->isEnabled());
  frmQuSet::showPrompt = [](frmQuSet_ASK& p) {
    p.Text1->setText(QStringLiteral("3650000"));
    p.CmdOk_Click();
  };
  w.Command1_Click();
  EXPECT_EQ(w.openYear().value_or(0), 115);
  EXPECT_EQ(w.Text2->text(), QStringLiteral("11,661"));
  EXPECT_EQ(w.Text3->text(), QStringLiteral("313"));
  EXPECT_EQ(w.DataGrid1->Rows(), 14);
  EXPECT_EQ(w.DataGrid1->TextMatrix(1, 4), QStringLiteral("310,000"));
  EXPECT_EQ(w.DataGrid2->TextMatrix(1, 2), QStringLiteral("1"));
  EXPECT_TRUE(w.Command3->isEnabled());
  EXPECT_FALSE(w.Command2->isEnabled());
  // A month's holidays edited, then the weeks rebuilt: one failing write keeps every stored week.
  w.DataGrid1->setTextMatrix(1, 6, QStringLiteral("1,4,11,18,25,"));
  w.monthEdited(1, 6);
  EXPECT_EQ(w.DataGrid1->TextMatrix(1, 2), QStringLiteral("5"));
  EXPECT_TRUE(w.Command2->isEnabled());
  db->execute(QStringLiteral("CREATE TRIGGER fail_week BEFORE INSERT ON U_Week WHEN NEW.Weekm = 30 "
                             "BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  w.Command3_Click();
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM U_Week WHERE Yearm = 115")).toInt(), 53);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT WorkDays FROM U_Week WHERE Yearm = 115 AND Weekm = 1")).toInt(), 3);
  db->execute(QStringLiteral("DROP TRIGGER fail_week"));
  w.Command3_Click();
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT WorkDays FROM U_Week WHERE Yearm = 115 AND Weekm = 1")).toInt(), 2);
  w.Command2_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("產值資料更新完成!"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT HmDays FROM U_Month WHERE Yearm = 115 AND Monthm = '1'")).toInt(), 5);
}

TEST_F(ReportWindowTest, PlanValuesAreReadWholeAndRefusedInWords) {
  frmQuSet w;
  w.show();
  QApplication::setActiveWindow(&w);
  w.Combo1->setEditText(QStringLiteral("115"));
  // The prompt keeps a refused value for correction.
  QStringList prompts;
  frmQuSet::showPrompt = [this, &prompts](frmQuSet_ASK& p) {
    for (const char* typed : {"1e400", "abc", "3000000000", " 3 650 000"}) {
      p.Text1->setText(QString::fromUtf8(typed));
      p.CmdOk_Click();
      if (p.SYN == 1) break;
      prompts << prompter->last().text + QLatin1Char('|') + p.Text1->text();
    }
  };
  w.Command1_Click();
  EXPECT_EQ(prompts, (QStringList{QStringLiteral("年產值只允許輸入數字,請重新輸入!|1e400"),
                                  QStringLiteral("年產值只允許輸入數字,請重新輸入!|abc"),
                                  QStringLiteral("年產值超出範圍,請重新輸入!|3000000000")}));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT ProQu FROM U_Year WHERE Yearm = 115")).toInt(), 3650000);
  // A typed annual value is stored by the store, which it turns on.
  EXPECT_FALSE(w.Command2->isEnabled());
  w.Text1->setFocus();
  w.Text1->selectAll();
  QTest::keyClicks(w.Text1, QStringLiteral("4 000 000"));
  EXPECT_TRUE(w.Command2->isEnabled());
  w.Command2_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("產值資料更新完成!"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT ProQu FROM U_Year WHERE Yearm = 115")).toInt(), 4000000);
  w.Text1->setText(QStringLiteral("4e999"));
  w.Command2_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("年產值只允許輸入數字,請重新輸入!"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT ProQu FROM U_Year WHERE Yearm = 115")).toInt(), 4000000);
  // A cell value that is no number, or beyond the week's 32 bits, is refused in words and the cell keeps its value.
  struct Cell {
    grid::FlexGrid* grid;
    int col;
    const char* typed;
    const char* message;
  };
  const Cell cells[] = {{w.DataGrid1, 4, "1e400", "產值只允許輸入數字,請重新輸入!"},
                        {w.DataGrid2, 7, "1e400", "產值只允許輸入數字,請重新輸入!"},
                        {w.DataGrid2, 7, "3000000000", "產值超出範圍,請重新輸入!"},
                        {w.DataGrid2, 7, "800000000", "產值超出範圍,請重新輸入!"}};
  for (const Cell& c : cells) {
    const QString before = c.grid->TextMatrix(1, c.col);
    c.grid->select(1, c.col);
    ganu::test::typeCell(c.grid, QString::fromUtf8(c.typed));
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.message)) << c.typed;
    // 800,000,000 a day is a number, but three working days of it pass 32 bits: the week keeps its figures.
    if (QString::fromUtf8(c.typed) != QStringLiteral("800000000")) {
      EXPECT_EQ(c.grid->TextMatrix(1, c.col), before) << c.typed;
    }
  }
  EXPECT_EQ(w.DataGrid2->TextMatrix(1, 6), QStringLiteral("34,983"));
}

}  // namespace
}  // namespace polt::reports::test
