// The printed query list laid out at print time: slots, widths, alignment, dates, the totals row and the title
// block, read back from the laid-out pages.
#include <gtest/gtest.h>

#include "ganu/core/Dates.h"
#include "ganu/print/queries/FindReport.h"
#include "platform/errors/NumberedError.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/print/queries/PrintTestSupport.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/LaidOut.h"

namespace ganu::queries {
namespace {

using test::u;

class FindReportTest : public ganu::test::SessionTest {
 protected:
  // 編號 1000, 名稱 1500, 數量 800 (a floating-point field), 建檔日期 1200, 小計 900 (floating).
  static FindGrid sampleGrid() {
    FindGrid g;
    g.headings = {u("編號"), u("名稱"), u("數量"), u("建檔日期"), u("小計")};
    g.widths = {1000, 1500, 800, 1200, 900};
    g.floating = {false, false, true, false, true};
    g.rows = {{u("C1"), u("大同"), u("10"), u("20240110"), u("50")}, {u("C2"), u("五金行"), u("2.5"), u(""), u("7")}};
    return g;
  }
  static FindPrint samplePrint(Variant variant, const QString& choice) {
    FindPrint p;
    p.variant = variant;
    p.choice = choice.leftJustified(kChooserBoxes, QLatin1Char('0'));
    p.companyName = u("永興機械股份有限公司");
    p.title = u("客戶查詢報表");
    p.condition = u("名稱 Like '%A%' OR 類別 = 'B'");
    p.printDate = u("113/01/15");
    p.quantitySum = u("12.5");
    p.unitPriceSum = u("0");
    p.subtotalSum = u("57");
    return p;
  }
  static report::Page firstPage(const report::Report& r) { return report::laidOut(r).pages.front(); }
  static int left(const report::Page& p, const QString& control) {
    const auto items = p.find(control);
    return items.empty() ? -1 : items.front()->rect.left();
  }
};

// The chosen columns pack into the first slots with their grid widths; the master and document variants leave
// 30 twips before each column and right-align floating-point columns, the product variant does neither.
TEST_F(FindReportTest, TheChosenColumnsTakeTheirSlotsWidthsAndAlignmentInEveryVariant) {
  struct Case {
    Variant variant;
    std::vector<int> lefts;
    int reportWidth;
    bool numbersRight;
  };
  const Case cases[] = {
      {Variant::Master, {30, 1060, 1890, 3120}, 4140, true},
      {Variant::Product, {0, 1000, 1800, 3000}, 4020, false},
      {Variant::Document, {30, 1060, 1890, 3120}, 4140, true},
  };
  const std::vector<int> widths = {1000, 800, 1200, 900};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.variant));
    const report::Report r = buildFindReport(sampleGrid(), samplePrint(c.variant, u("10111")));
    EXPECT_EQ(r.ReportWidth, c.reportWidth);
    EXPECT_EQ(r.LeftMargin, 328);  // (A4 11906 - the designed 11250) / 2
    const report::Page p = firstPage(r);
    const QStringList headings = {u("編號"), u("數量"), u("建檔日期"), u("小計")};
    for (int k = 1; k <= 4; ++k) {
      const QString la = u("La%1").arg(k, 2, 10, QLatin1Char('0'));
      const QString text = u("Text%1").arg(k, 2, 10, QLatin1Char('0'));
      EXPECT_EQ(p.texts(la), QStringList{headings.at(k - 1)}) << k;
      // From the left margin, which keeps the page clear of the sheet's edge.
      EXPECT_EQ(left(p, la), r.LeftMargin + c.lefts[size_t(k - 1)]) << k;
      EXPECT_EQ(left(p, text), r.LeftMargin + c.lefts[size_t(k - 1)]) << k;
      EXPECT_EQ(p.find(text).front()->rect.width(), widths[size_t(k - 1)]) << k;
      const bool number = k == 2 || k == 4;
      EXPECT_EQ(p.find(la).front()->align, number && c.numbersRight ? report::Align::Right : report::Align::Left) << k;
      EXPECT_EQ(p.find(text).front()->align, number && c.numbersRight ? report::Align::Right : report::Align::Left) << k;
    }
    for (int k = 5; k <= kFindSlots; ++k) {
      EXPECT_TRUE(p.find(u("La%1").arg(k, 2, 10, QLatin1Char('0'))).empty()) << k;
      EXPECT_TRUE(p.find(u("Text%1").arg(k, 2, 10, QLatin1Char('0'))).empty()) << k;
    }
    // The rows in grid order; a date column in display form, an empty date cell as the empty date.
    EXPECT_EQ(p.texts(u("Text01")).mid(0, 2), (QStringList{u("C1"), u("C2")}));
    EXPECT_EQ(p.texts(u("Text03")).mid(0, 2), (QStringList{LongToDateStr(20240110), LongToDateStr(0)}));
    EXPECT_EQ(p.find(u("Shape2")).front()->line.dx(), c.reportWidth - 120);
  }
}

TEST_F(FindReportTest, TheDocumentSearchAddsItsTotalsRowUnderTheChosenColumnsOnly) {
  FindPrint print = samplePrint(Variant::Document, u("10111"));
  print.totalsRow = true;
  report::Page p = firstPage(buildFindReport(sampleGrid(), print));
  EXPECT_EQ(p.texts(u("Text01")), (QStringList{u("C1"), u("C2"), u("/合計/")}));
  EXPECT_EQ(p.texts(u("Text02")), (QStringList{u("10"), u("2.5"), u("12.5")}));
  EXPECT_EQ(p.texts(u("Text03")).last(), QString());
  EXPECT_EQ(p.texts(u("Text04")), (QStringList{u("50"), u("7"), u("57")}));
  // The quantity in the first slot replaces the mark.
  print.choice = u("001").leftJustified(kChooserBoxes, QLatin1Char('0'));
  p = firstPage(buildFindReport(sampleGrid(), print));
  EXPECT_EQ(p.texts(u("Text01")).last(), u("12.5"));
  // The master and product variants never add it.
  for (Variant v : {Variant::Master, Variant::Product}) {
    print.variant = v;
    EXPECT_EQ(firstPage(buildFindReport(sampleGrid(), print)).texts(u("Text01")).size(), 2) << int(v);
  }
}

TEST_F(FindReportTest, TheTitleBlockOrTheShortHeaderWithoutIt) {
  const report::Page p = firstPage(buildFindReport(sampleGrid(), samplePrint(Variant::Master, u("11"))));
  EXPECT_EQ(p.texts(u("Label1")), QStringList{u("永興機械股份有限公司")});
  EXPECT_EQ(p.texts(u("Label2")), QStringList{u("客戶查詢報表")});
  EXPECT_EQ(p.texts(u("Label4")), QStringList{u("113/01/15")});
  EXPECT_EQ(p.texts(u("Label5")), QStringList{u("查詢條件：名稱 內含 'A'  或  類別 = 'B'")});
  EXPECT_EQ(p.texts(u("Label7")), QStringList{u("1 / 1")});
  // A date with a four-digit year stays whole on its line, the page number moving right to make room.
  FindPrint western = samplePrint(Variant::Master, u("11"));
  western.printDate = u("2024/01/15");
  const report::Page w = firstPage(buildFindReport(sampleGrid(), western));
  const report::Item* date = w.find(u("Label4")).front();
  EXPECT_GE(date->rect.width(), report::textWidth(u("2024/01/15"), date->font));
  EXPECT_FALSE(date->wordWrap);
  EXPECT_GE(w.find(u("Label6")).front()->rect.left(), date->rect.right());
  EXPECT_EQ(w.find(u("Label7")).front()->rect.right(), p.find(u("Label7")).front()->rect.right());  // still at the edge

  FindPrint bare = samplePrint(Variant::Document, u("11"));
  bare.noTitles = true;
  const report::Page short_ = firstPage(buildFindReport(sampleGrid(), bare));
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
    EXPECT_TRUE(short_.find(QLatin1String(name)).empty()) << name;
  // The headings and their rule stay above the rows, inside the 350-twip header.
  const int headerTop = short_.find(u("La01")).front()->rect.top();
  const int firstRowTop = short_.find(u("Text01")).front()->rect.top();
  EXPECT_EQ(firstRowTop - headerTop, 350 - 60 + 40);

  // The product variant prints its title block whatever FindPrHand says, and its condition as built.
  FindPrint product = bare;
  product.variant = Variant::Product;
  product.title = u("產品查詢報表");
  const report::Page withTitles = firstPage(buildFindReport(sampleGrid(), product));
  EXPECT_EQ(withTitles.texts(u("Label2")), QStringList{u("產品查詢報表")});
  EXPECT_EQ(withTitles.texts(u("Label5")), QStringList{u("查詢條件：名稱 Like '%A%' OR 類別 = 'B'")});
}

TEST_F(FindReportTest, OrientationFontSizeAndTheSlotLimit) {
  // Wide columns keep the page width of the orientation.
  FindGrid wide = sampleGrid();
  wide.widths = {6000, 6000, 6000, 100, 100};
  FindPrint print = samplePrint(Variant::Master, u("11"));
  EXPECT_EQ(buildFindReport(wide, print).ReportWidth, 11250);
  print.landscape = true;
  const report::Report landscape = buildFindReport(wide, print);
  EXPECT_EQ(landscape.ReportWidth, 12060 + 120);
  EXPECT_EQ(landscape.Orientation, QPageLayout::Landscape);
  print.choice = u("111").leftJustified(kChooserBoxes, QLatin1Char('0'));
  EXPECT_EQ(buildFindReport(wide, print).ReportWidth, 16300);

  // The data font: 9 points without a setting, the stored size rounded to whole points.
  EXPECT_EQ(firstPage(buildFindReport(sampleGrid(), print)).find(u("Text01")).front()->font.Size, 9);
  platform::SaveSetting(u("PrintSet"), u("FindPrFontSize"), u("10.6"));
  const report::Page p = firstPage(buildFindReport(sampleGrid(), print));
  EXPECT_EQ(p.find(u("Text01")).front()->font.Size, 11);
  EXPECT_EQ(p.find(u("La01")).front()->font.Size, 11);
  EXPECT_TRUE(p.find(u("La01")).front()->font.Bold);

  // Twenty-four columns are more than the report's slots: a clear error before anything is laid out.
  FindGrid many;
  for (int c = 1; c <= 30; ++c) {
    many.headings << u("欄%1").arg(c);
    many.widths.push_back(300);
  }
  print.choice = QString(24, QLatin1Char('1')).leftJustified(kChooserBoxes, QLatin1Char('0'));
  try {
    buildFindReport(many, print);
    ADD_FAILURE() << "no error";
  } catch (const platform::NumberedError& e) {
    EXPECT_EQ(e.description(), tooManyColumnsText());
  }
  print.choice = QString(23, QLatin1Char('1')).leftJustified(kChooserBoxes, QLatin1Char('0'));
  EXPECT_EQ(firstPage(buildFindReport(many, print)).texts(u("La23")), QStringList{u("欄23")});
}

TEST_F(FindReportTest, DateColumnsChooserCaptionsAndConditionLines) {
  EXPECT_TRUE(isDateHeading(Variant::Master, u("建檔日期")));
  EXPECT_FALSE(isDateHeading(Variant::Master, u("結帳日")));
  EXPECT_TRUE(isDateHeading(Variant::Product, u("結帳日")));
  EXPECT_FALSE(isDateHeading(Variant::Document, u("數量")));
  EXPECT_EQ(printedDate(u("20230105")), LongToDateStr(20230105));
  for (const char* blank : {"", "0", "abc", "12.5"}) EXPECT_EQ(printedDate(QString::fromUtf8(blank)), LongToDateStr(0)) << blank;
  EXPECT_EQ(chooserCaption(u("名稱"), 1500), u("名稱(1500"));
  EXPECT_EQ(conditionLine(Variant::Document, u("A AND B")), u("A  且  B"));
  EXPECT_EQ(conditionLine(Variant::Product, u("A AND B")), u("A AND B"));
  EXPECT_EQ(chosenColumns(u("0101"), 3), (std::vector<int>{2}));
}

}  // namespace
}  // namespace ganu::queries
