// The half-page style reports laid out from the layout settings, read back from the laid-out display list.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "ganu/core/SystemParameters.h"
#include "ganu/print/reports/StyleLayout.h"
#include "ganu/print/reports/TradeDocDesigns.h"
#include "ganu/print/reports/TradeDocPrint.h"
#include "platform/report/Report.h"
#include "tests/ganu/print/reports/ReportTestText.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/LaidOut.h"

namespace ganu::print::reports {
namespace {

using test_text::u;

// A style report laid out from the settings of the test, one page with one empty line.
class StyleLayoutTest : public test::SessionTest {
 protected:
  StyleLayoutTest() {
    // The product headings take their words from the session, so these must be set before a report
    // is created.
    session.gPrtNoLabel = u("產品編號");
    session.gPrtNaLabel = u("產品名稱");
  }

  void store(const std::map<QString, QString>& values) {
    // Adds to what is already stored. A test that wants the defaults back has to remove the
    // section first.
    for (const auto& [key, value] : values) settings->save(u("Settings"), key, value);
  }

  void lay(int style) {
    // The settings are read while the report is created, so store() has to come before lay().
    report = createStyleReport(style);
    report.setDataSource(feedTable({FeedLine{}}));  // one row, so that the detail band is laid out
    // Replaces the former document, so a pointer that item() returned earlier must not be used
    // after another lay().
    doc = report::laidOut(report);
    // item() reads the first page without checking that there is one.
    ASSERT_FALSE(doc.pages.empty());
  }

  const report::Item* item(const QString& control) const {
    const auto found = doc.pages.front().find(control);
    // A hidden control leaves no item in the display list, so null stands for hidden as well as
    // for a name that does not exist.
    return found.empty() ? nullptr : found.front();
  }

  // Where a section starts on the page: the page header under the top margin, the footer above the bottom margin.
  int sectionTop(const QString& section) const {
    // Items carry page coordinates counted from the top, so the footer's start is worked out back
    // from the bottom edge of the page.
    if (section == u("Section3")) return doc.pageSize.height() - report.BottomMargin - report.section(u("Section3")).Height;
    if (section == u("Section2")) return report.TopMargin;
    // Any other section is taken to be the detail band, which starts right below the page header
    // because the report has just one row.
    return report.TopMargin + report.section(u("Section2")).Height;
  }

  // A laid-out control's left edge and top within its section, as the layout placed it; none when it is hidden.
  std::optional<int> left(const QString& control) const {
    const report::Item* i = item(control);
    if (!i) return std::nullopt;
    // A line has end points and no rectangle. Taking off the left margin turns the page position
    // back into the one the layout gave the control.
    return (i->kind == report::Item::Kind::Line ? i->line.x1() : i->rect.left()) - report.LeftMargin;
  }
  std::optional<int> top(const QString& control) const {
    const report::Item* i = item(control);
    if (!i) return std::nullopt;
    return (i->kind == report::Item::Kind::Line ? i->line.y1() : i->rect.top()) - sectionTop(i->section);
  }

  report::Report report;
  report::Document doc;
};

// One row of the layout table: the settings to store over the defaults, then the edges expected.
// Controls not listed are not checked.
struct LayoutCase {
  const char* what;
  int style;
  std::map<QString, QString> settings;
  std::vector<std::pair<const char*, std::optional<int>>> lefts;  // nullopt: hidden
  std::vector<std::pair<const char*, int>> tops;
};

// An optional without a value, equal to what left() returns for a control missing from the page.
const std::optional<int> hidden;

// Shown columns close up from 80. In style 1 they take 6700, 1300 and 1130, giving 6780, 8080 and
// 9210, with each separator 30 to the right of its heading. Hiding column 2 moves column 3 to 6780
// and column 4 to 6780 + 1130 = 7910. Controls tied to the right edge move with it: a border of
// 10600 instead of 10920 takes 320 off, so Label2 goes from 6480 to 6160.
TEST_F(StyleLayoutTest, ColumnsSeparatorsRightEdgeAndFooterFollowTheSettings) {
  // The three footer rows share PrSing less 60, divided by three and cut to a whole number. 828
  // gives 768 / 3 = 256, and half of what exceeds 254 moves the text down: (256 - 254) / 2 = 1, so
  // the tops are 1, 257 and 513. 800 gives 246, below 254, so nothing is shifted and the tops are
  // 0, 246 and 492. The default rows of 400 in style 1 are shifted by 73.
  const std::vector<LayoutCase> cases = {
      {"style 1, every setting absent", 1, {},
       {{"L212", 80}, {"L213", 6780}, {"L214", 8080}, {"L215", 9210}, {"Text21", 80}, {"Text24", 9210},
        {"Line1", 6810}, {"Line2", 8110}, {"Line3", 9240}, {"Line11", 6810}, {"Line13", 9240}, {"Label2", 6480},
        {"Label4", 6480}, {"Lab7", 9390}, {"L209", 8250}, {"Lab21", 9120}, {"L34", 8385}},
       {{"L34", 73}, {"L35", 473}, {"L36", 873}, {"Lab23", 873}, {"Line36", 400}, {"Line37", 800}, {"L37", 1260},
        {"L41", 1260}, {"Shape9", 1200}, {"Text21", 45}}},
      {"style 1, right border 10600", 1, {{u("PrRightLine"), u("10600")}},
       {{"Label2", 6160}, {"Shape20", 6160}, {"Label4", 6160}, {"L201", 7930}, {"L211", 7930}, {"Lab7", 9070},
        {"Lab10", 9070}, {"LP202", 9190}, {"LP203", 9865}, {"Shape4", 10555},
        {"Shape6", 10555}, {"Shape8", 10555}, {"Lab21", 8800}, {"L34", 8065}, {"Line34", 7990}, {"Line35", 8755},
        {"Line36", 8005}, {"Line37", 8005}, {"L38", 6565}},
       {}},
      {"style 2, right border 10600", 2, {{u("PrRightLine"), u("10600")}},
       {{"Lab11", 7000}, {"Lab12", 7000}, {"Label4", 6160}, {"Label2", 2280}, {"Shape20", 3045}}, {}},
      {"style 2 defaults", 2, {},
       {{"L212", 80}, {"L213", 1960}, {"L214", 6790}, {"L215", 7720}, {"L216", 8300}, {"L217", 9530},
        {"Line1", 1910}, {"Line2", 6790}, {"Line3", 7720}, {"Line4", 8300}, {"Line5", 9530}, {"Text26", 9530}},
       {{"L34", 26}, {"L35", 332}, {"L36", 638}, {"Line36", 306}, {"Line37", 612}, {"L37", 980}, {"Shape9", 920}}},
      {"style 3 defaults", 3, {},
       {{"L212", 80}, {"L213", 1210}, {"L214", 5540}, {"L215", 6420}, {"L216", 7000}, {"L217", 8130},
        {"L218", 9410}, {"Line1", 1160}, {"Line6", 9360}, {"Text27", 9410}},
       {}},
      {"style 4 defaults: cell 8 shifted", 4, {},
       {{"L212", 80}, {"L213", 2260}, {"L214", 4820}, {"L215", 5810}, {"L216", 6680}, {"L217", 7430},
        {"L218", 8310}, {"L219", 9220}, {"Text28", 9250}, {"Text27", 8310}, {"Line7", 9220}, {"Line17", 9220}},
       {}},
      {"style 5 defaults: cell 6 shifted, no title rule", 5, {},
       {{"L212", 80}, {"L213", 1960}, {"L214", 4850}, {"L215", 5980}, {"L216", 6770}, {"L217", 7900},
        {"Text26", 7930}, {"L218", 9330}, {"Text27", 9330}, {"Line6", 9330}, {"Shape20", hidden}},
       {}},
      {"style 1, column 2 hidden", 1, {{u("PrDvrSmSet11"), u("1,0,1,1,")}},
       {{"L214", 6780}, {"Line1", 6810}, {"Line2", hidden}, {"Line12", hidden}, {"L213", hidden},
        {"Text22", hidden}, {"Line3", 7940}, {"L215", 7910}},
       {}},
      {"style 1, only column 4", 1, {{u("PrDvrSmSet11"), u("0,0,0,1,")}},
       {{"L215", 80}, {"Line1", hidden}, {"Line2", hidden}, {"Line3", hidden}}, {}},
      {"style 1, a flag of 2 keeps the separator before it", 1, {{u("PrDvrSmSet11"), u("1,1,1,2,")}},
       {{"Line3", 9240}, {"L215", hidden}}, {}},
      {"style 4, only column 8: heading at 80, cell at 110", 4, {{u("PrDvrSmSet41"), u("0,0,0,0,0,0,0,1,")}},
       {{"L219", 80}, {"Text28", 110}, {"Line7", hidden}, {"Line1", hidden}}, {}},
      {"style 4, column 1 hidden", 4, {{u("PrDvrSmSet41"), u("0,1,1,1,1,1,1,1,")}},
       {{"L213", 130}, {"L214", 2690}, {"Line1", hidden}}, {}},
      {"style 5, column 6 hidden: no shift", 5, {{u("PrDvrSmSet51"), u("1,1,1,1,1,0,1,")}},
       {{"L218", 7900}, {"Text27", 7900}, {"Line5", 7900}, {"Line15", 7900}, {"Line6", hidden}, {"Text26", hidden}}, {}},
      {"style 3, column 2 hidden: no indent", 3, {{u("PrDvrSmSet31"), u("1,0,1,1,1,1,1,")}},
       {{"L214", 1160}}, {}},
      {"style 3, only the barcode column: indented", 3, {{u("PrDvrSmSet31"), u("0,0,0,0,0,0,1,")}},
       {{"L218", 130}, {"Line6", hidden}}, {}},
      {"footer from 800: no shift", 1, {{u("PrSing"), u("800")}},
       {}, {{"L34", 0}, {"L35", 246}, {"L36", 492}, {"L40", 800}}},
      {"footer from 828: shifted by 1", 1, {{u("PrSing"), u("828")}}, {}, {{"L34", 1}, {"Lab22", 257}, {"L36", 513}}},
      {"no column lines, no row rules", 1, {{u("PrSmCol"), u("0")}, {u("PrSmRow"), u("0")}},
       {{"Shape3", hidden}, {"Shape4", hidden}, {"Shape5", hidden}, {"Line1", hidden}, {"Line13", hidden},
        {"LineM1", hidden}, {"LineM3", 0}, {"Shape7", 0}},
       {}},
      {"row height and cell top", 2, {{u("PrSmHeight"), u("500")}, {u("PrSmTxTop"), u("100")}},
       {}, {{"Text23", 100}, {"LineM1", 500}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the keys of the case before, which store() would otherwise leave in force.
    settings->remove(u("Settings"));
    store(c.settings);
    lay(c.style);
    // Both sides are optional, so a control that should be hidden but is printed fails here, and
    // so does the reverse.
    for (const auto& [control, expected] : c.lefts) EXPECT_EQ(left(QLatin1String(control)), expected) << control;
    // The expected top is a plain number, so a hidden control fails as well.
    for (const auto& [control, expected] : c.tops) EXPECT_EQ(top(QLatin1String(control)), expected) << control;
  }
}

TEST_F(StyleLayoutTest, ReportWidthCaptionsAndFontSizes) {
  lay(1);
  // The right border is 10920 by default, and the report is 30 wider.
  EXPECT_EQ(report.ReportWidth, 10950);
  EXPECT_EQ(item(u("L212"))->text, u("產品編號 / 產品名稱"));
  EXPECT_EQ(doc.pages.front().texts(u("L215")), QStringList{u("小計")});
  EXPECT_EQ(item(u("L213"))->font.Size, 11);
  EXPECT_EQ(report.pageFooter().Height, 1620);

  store({{u("PrRightLine"), u("10600")}, {u("PrDvrSmSet14"), u("10.5")}, {u("PrSHeight"), u("1500")}});
  lay(1);
  EXPECT_EQ(report.ReportWidth, 10630);
  // The frame is 30 narrower than the border, the report 30 wider: 10570 and 10630 for 10600.
  EXPECT_EQ(item(u("Shape1"))->rect.width(), 10570);
  // Halves round to the even number, so 10.5 becomes 10 while 11.5 below becomes 12. Rounding
  // halves up would give 11 here.
  EXPECT_EQ(item(u("Text21"))->font.Size, 10);
  EXPECT_EQ(report.pageFooter().Height, 1500);
  // Overwrites the font size alone. The border and the footer height stored above are still in
  // force.
  store({{u("PrDvrSmSet14"), u("11.5")}});
  lay(1);
  EXPECT_EQ(item(u("Text21"))->font.Size, 12);

  settings->remove(u("Settings"));
  lay(5);
  QStringList headings;
  // Column k has its heading in L21 followed by k + 1, so the seven columns run from L212 to L218.
  for (int k = 1; k <= 7; ++k) headings << item(QStringLiteral("L21%1").arg(k + 1))->text;
  EXPECT_EQ(headings, (QStringList{u("訂單號碼"), u("產品名稱"), u("數量"), u("單位"), u("驗收量"), u("其他"), u("備註")}));
  lay(4);
  // Style 4 prints name and specification in columns of their own, where style 1 joins code and
  // name in one heading.
  EXPECT_EQ(item(u("L212"))->text, u("產品名稱"));
  EXPECT_EQ(item(u("L213"))->text, u("規格"));
}

TEST_F(StyleLayoutTest, PreprintedFormsHideWhatTheFormCarries) {
  // Both session values must be set before lay(), since they decide what is hidden while the
  // report is laid out.
  session.gSKMode = 1;
  session.gXSKMode1 = u("公用模式");
  lay(1);
  // In this mode the frames, the rules and some labels go, while the column headings and L201,
  // checked below, are still printed.
  for (const char* c : {"Shape1", "Shape2", "Shape20", "Shape5", "LineM1", "Shape9", "Line34", "L33", "L39"})
    EXPECT_FALSE(left(QLatin1String(c))) << c;
  // The totals get fixed places of their own in this mode, whatever the right border is.
  EXPECT_EQ(left(u("L40")), 7100);
  EXPECT_EQ(left(u("L41")), 9310);
  EXPECT_EQ(item(u("L40"))->font.Size, 12);
  // Tests that a position exists, not its value, so a control at 0 would pass too.
  EXPECT_TRUE(left(u("L212")));
  EXPECT_TRUE(left(u("L201")));

  // gSKMode is still 1, so this switches between two kinds of preprinted form. Here the column
  // headings are hidden as well, but the page count LP203 and the separator Line1 stay.
  session.gXSKMode1 = u("自訂模式");
  lay(4);
  for (const char* c : {"Label1", "Label2", "Lab11", "L201", "L203", "L211", "L212", "L219", "LP202"})
    EXPECT_FALSE(left(QLatin1String(c))) << c;
  for (const char* c : {"LP203", "Lab7", "Line1"}) EXPECT_TRUE(left(QLatin1String(c))) << c;
  EXPECT_EQ(item(u("LP203"))->text, u("1 / 1"));
}

TEST_F(StyleLayoutTest, AShortStoredListOrAnOversizedNumberStopsTheLayout) {
  // Each row holds style, key, stored value and expected error number: 9 for an item beyond the
  // end of a list, 6 for a number that does not fit. The 16-bit limit is 32767, so 40000 fails by
  // itself, while 32760 fails once the width adds 30 and reaches 32790.
  const std::vector<std::tuple<int, const char*, const char*, int>> cases = {
      {1, "PrDvrSmSet12", "產品,數量,單價", 9},     // three captions without the final comma: three items
      {4, "PrDvrSmSet42", "a,b,c,d,", 9},         // four captions for eight columns
      {1, "PrDvrSmSet11", "1,1,1", 9},            // a shown column reads the flags after it
      {2, "PrDvrSmSet23", "", 9},                 // an empty list has no item at all
      {1, "PrRightLine", "40000", 6},             // beyond 16 bits
      {1, "PrRightLine", "32760", 6},             // the report width R + 30 leaves 16 bits
  };
  for (const auto& [style, key, value, number] : cases) {
    SCOPED_TRACE(key);
    // Each case must fail through its own key, so the bad value stored by the one before is
    // removed.
    settings->remove(u("Settings"));
    store({{QLatin1String(key), u(value)}});
    try {
      // The error has to come from creating the report, before any data is bound or a page is laid
      // out.
      createStyleReport(style);
      ADD_FAILURE() << "laid out";
    } catch (const platform::NumberedError& e) {
      EXPECT_EQ(e.number(), number);
    }
  }
  // Three captions each followed by a comma make four items, the last one empty: nothing fails.
  settings->remove(u("Settings"));
  // The closing comma makes the difference: without it the list has three items and column 4 stops
  // the layout, with it column 4 gets an empty caption.
  store({{u("PrDvrSmSet12"), u("甲,乙,丙,")}});
  lay(1);
  EXPECT_EQ(item(u("L214"))->text, u("丙"));
  EXPECT_EQ(item(u("L215"))->text, QString());
}

}  // namespace
}  // namespace ganu::print::reports
