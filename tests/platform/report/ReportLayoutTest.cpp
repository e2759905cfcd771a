// The report engine's layout, read from the display list of pages.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <numeric>

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "tests/support/LaidOut.h"

namespace report {
namespace {

// A point is 20 twips, so 12 points are 240 twips, the height of the detail boxes, which thus hold
// one line; 11.25 points are 225.
const FontSpec kMing{QStringLiteral("新細明體"), 12};
const FontSpec kKai{QStringLiteral("標楷體"), 11.25};

// A half-page style form: page header with the page line, a 400-twip detail row of three bound columns with
// separators and a rule, a page footer with the page's quantity total, a report footer with the grand total.
Report formReport() {
  // Sets no paper and no top or bottom margin; a test that depends on them sets them itself. The
  // left margin of 600 is added to the Left of the controls when they are laid out.
  Report r;
  r.Name = QStringLiteral("RptForm");
  r.Title = QStringLiteral("出貨單");
  r.ReportWidth = 10920;
  r.LeftMargin = 600;
  Section& ph = r.pageHeader();
  ph.Height = 2430;
  // %i prints the report's Title, here 出貨單.
  ph.addLabel(QStringLiteral("Label1"), QStringLiteral("%i"), 1260, 0, 5190, 405, kKai);
  ph.addLabel(QStringLiteral("LP202"), QStringLiteral("頁次："), 9510, 630, 765, 240, kKai);
  ph.addLabel(QStringLiteral("LP203"), QStringLiteral("%p"), 10185, 630, 225, 240, kKai, Align::Center);
  ph.addLabel(QStringLiteral("LP204"), QStringLiteral("/"), 10425, 630, 165, 240, kKai, Align::Center);
  ph.addLabel(QStringLiteral("LP205"), QStringLiteral("%P"), 10575, 630, 240, 240, kKai, Align::Center);
  Section& d = r.detail();
  d.Height = 400;
  d.addShape(QStringLiteral("Shape5"), 0, 0, 15, 400);
  // The last two numbers of a line are its extent and not its end point: this one runs from 0 down
  // to 400 at 1950, and LineM1 runs 10890 to the right at 390.
  d.addLine(QStringLiteral("Line11"), 1950, 0, 0, 400);
  d.addTextBox(QStringLiteral("Text21"), QStringLiteral("P06"), 75, 90, 1815, 240, kMing);
  d.addTextBox(QStringLiteral("Text22"), QStringLiteral("P07"), 2040, 90, 4665, 240, kMing);
  d.addTextBox(QStringLiteral("Text23"), QStringLiteral("P08"), 6795, 90, 900, 240, kMing, Align::Right);
  d.addLine(QStringLiteral("LineM1"), 0, 390, 10890, 0);
  Section& pf = r.pageFooter();
  pf.Height = 1620;
  // PageQty here and TotalQty in the report footer are the same Sum over P08. The section decides
  // the range: the rows of the page here, all rows there.
  pf.addFunction(QStringLiteral("PageQty"), FunctionType::Sum, QStringLiteral("P08"), 9150, 60, 1665, 255, kMing)
      .DataFormat = QStringLiteral("#,##0");
  Section& rf = r.reportFooter();
  rf.Height = 300;
  rf.addFunction(QStringLiteral("TotalQty"), FunctionType::Sum, QStringLiteral("P08"), 9150, 0, 1665, 255, kMing)
      .DataFormat = QStringLiteral("#,##0");
  rf.addFunction(QStringLiteral("Lines"), FunctionType::Count, QStringLiteral("P06"), 6000, 0, 1000, 255, kMing);
  return r;
}

// n rows: P06 "A001".., P07 a name, P08 the quantity i (as the print feed writes it, with separators).
Table feed(int n) {
  // With n = 0 the table still has its columns, so the bound fields are found although there are
  // no rows.
  Table t;
  t.columns = {QStringLiteral("SNum"), QStringLiteral("P06"), QStringLiteral("P07"), QStringLiteral("P08")};
  for (int i = 1; i <= n; ++i)
    t.rows.push_back({i, QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("品名%1").arg(i),
                      QString::number(i * 1000).insert(QString::number(i * 1000).size() - 3, QLatin1Char(','))});
  return t;
}

// Puts in the commas from the right, so an insertion does not move the places still to come:
// 1292000 becomes 1292,000 and then 1,292,000. Stopping at i > 0 keeps a comma from the front of
// 100000. A minus sign would count as a digit, so n must not be negative.
QString grouped(int n) {
  QString s = QString::number(n);
  for (qsizetype i = s.size() - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(','));
  return s;
}

// What one paper size must give for the same 200 rows.
struct PaperCase {
  Paper paper;
  int rowsPerPage;
  int pages;  // the report footer needs a page of its own when the last page is full
};

// GoogleTest finds this by the namespace of PaperCase, and the suite below uses its text as the
// name of each case. Such names must be unique and made of letters, digits or underscores, so a
// third paper needs a name of its own here.
void PrintTo(const PaperCase& c, std::ostream* os) { *os << (c.paper == Paper::A4 ? "A4" : "HalfLetter"); }

// Holds no state; it exists to hand the PaperCase to the test.
class PaginationTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaginationTest, TwoHundredRowsFillEveryPageWithPageNumbersAndTotals) {
  const PaperCase pc = GetParam();
  Report r = formReport();
  // Paper and margins must be set before the layout, as the expected places below are worked out
  // from them.
  r.PaperSize = pc.paper;
  r.TopMargin = 100;
  r.BottomMargin = 450;
  r.setDataSource(feed(200));
  const Document doc = report::laidOut(r);

  // ASSERT, since the row counts checked page by page make no sense with a wrong number of pages.
  ASSERT_EQ(doc.pageCount(), pc.pages);
  // The number of the row expected next, counted from 1 and carried on from page to page.
  int next = 1;
  for (const Page& page : doc.pages) {
    const QStringList codes = page.texts(QStringLiteral("Text21"));
    // The last page takes what is left. On A4, page 7 starts with next = 181 and expects 201 - 181
    // = 20 rows; on half letter, page 26 starts with 201 and expects none.
    const int expected = std::min(pc.rowsPerPage, 201 - next);
    ASSERT_EQ(codes.size(), expected) << "page " << page.number;
    int pageSum = 0;
    for (int i = 0; i < codes.size(); ++i, ++next) {
      EXPECT_EQ(codes[i], QStringLiteral("A%1").arg(next, 3, 10, QLatin1Char('0')));
      // Row n holds n x 1000, so the first half-letter page gives 36 x 1000, printed as 36,000.
      // The page without rows gives 0, which its page footer prints too.
      pageSum += next * 1000;
    }
    EXPECT_EQ(page.texts(QStringLiteral("LP203")), QStringList{QString::number(page.number)});
    EXPECT_EQ(page.texts(QStringLiteral("LP205")), QStringList{QString::number(pc.pages)});
    EXPECT_EQ(page.texts(QStringLiteral("Label1")), QStringList{QStringLiteral("出貨單")});
    EXPECT_EQ(page.texts(QStringLiteral("PageQty")), QStringList{grouped(pageSum)});
    // Rows stack 400 twips apart below the page header; the page footer sits at the bottom margin.
    const auto rows = page.find(QStringLiteral("Text21"));
    // Top margin, page header and the box's own 90 come before the first row: 2620, then 3020,
    // 3420 and so on.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->rect.top(), 100 + 2430 + 90 + int(i) * 400);
    // Measured from the bottom edge, so it does not depend on how many rows the page has: 7920 -
    // 450 - 1620 + 60 = 5910 on half letter and 14828 on A4.
    EXPECT_EQ(page.find(QStringLiteral("PageQty")).front()->rect.top(), r.pageSize().height() - 450 - 1620 + 60);
    // A page without rows has no first item to read, so the check then compares the expected value
    // with itself.
    EXPECT_EQ(rows.empty() ? 600 + 75 : rows.front()->rect.left(), 600 + 75);
  }
  // Together with the codes checked in order, this shows that each of the 200 rows was printed
  // once, with none lost at a page break.
  EXPECT_EQ(next, 201);
  const Page& last = doc.pages.back();
  // 200 x 201 / 2 = 20100, times 1000.
  EXPECT_EQ(last.texts(QStringLiteral("TotalQty")), QStringList{QStringLiteral("20,100,000")});
  EXPECT_EQ(last.texts(QStringLiteral("Lines")), QStringList{QStringLiteral("200")});
  // Writing p + 1 < size instead of p < size - 1 keeps the unsigned count from wrapping round at
  // zero.
  for (size_t p = 0; p + 1 < doc.pages.size(); ++p) EXPECT_TRUE(doc.pages[p].find(QStringLiteral("TotalQty")).empty());
}

// Half letter (8.5 x 5.5 in): 7920 - 100 - 450 - 2430 - 1620 = 3320 twips, 8 rows; 25 full pages, the totals on a
// 26th. A4: 16838 - 100 - 450 - 4050 = 12238 twips, 30 rows; 7 pages, the last with 20 rows and the totals.
INSTANTIATE_TEST_SUITE_P(Papers, PaginationTest,
                         ::testing::Values(PaperCase{Paper::HalfLetter, 8, 26}, PaperCase{Paper::A4, 30, 7}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Sizes are in twips, 1440 to the inch, so 8.5 x 5.5 inches give 12240 x 7920. Half letter is
// wider than high in portrait, and landscape turns it upright: the orientation swaps the two sides
// and does not pick the longer one as the width.
TEST(ReportLayout, PaperSizesFollowTheOrientation) {
  Report r;
  r.PaperSize = Paper::HalfLetter;
  EXPECT_EQ(r.pageSize(), QSize(12240, 7920));
  r.Orientation = QPageLayout::Landscape;
  EXPECT_EQ(r.pageSize(), QSize(7920, 12240));
  r.PaperSize = Paper::A4;
  r.Orientation = QPageLayout::Portrait;
  EXPECT_EQ(r.pageSize(), QSize(11906, 16838));
}

TEST(ReportLayout, EmptyDataPrintsOnePageOfHeaderAndFooter) {
  Report r = formReport();
  r.setDataSource(feed(0));
  const Document doc = report::laidOut(r);
  // One page also means that the report footer found room on the page of the headers.
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_TRUE(doc.pages[0].find(QStringLiteral("Text21")).empty());
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("LP205")), QStringList{QStringLiteral("1")});
  // A sum over no rows is 0 and not an empty text.
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("PageQty")), QStringList{QStringLiteral("0")});
}

TEST(ReportLayout, AGrowableFieldPushesTheRowsAndControlsBelowIt) {
  Report r = formReport();
  Control& name = r.detail().control(QStringLiteral("Text22"));
  name.CanGrow = true;
  Table data = feed(4);
  // Row index 1 is the second row and column index 2 is P07. The 240 full-width characters take
  // 240 twips each, 19 to a line of 4665, so they need 13 lines or so.
  data.rows[1][2] = QStringLiteral("很長的品名，").repeated(40);  // several lines at 4665 twips
  r.setDataSource(data);
  // Kept in a local because the items found below are pointers and the Document is a temporary.
  const Page page = report::laidOut(r).pages.at(0);

  const auto names = page.find(QStringLiteral("Text22"));
  const auto codes = page.find(QStringLiteral("Text21"));
  const auto rules = page.find(QStringLiteral("LineM1"));
  const auto separators = page.find(QStringLiteral("Line11"));
  ASSERT_EQ(names.size(), 4u);
  // The growth is taken from the laid out item and not worked out here, so the test does not rest
  // on the exact line spacing of the font.
  const int growth = names[1]->rect.height() - 240;
  EXPECT_GT(growth, 240 * 3);  // grown to its text
  EXPECT_EQ(names[0]->rect.height(), 240);
  EXPECT_EQ(codes[1]->rect.height(), 240);  // a box beside it keeps its size and place
  EXPECT_EQ(codes[1]->rect.top(), codes[0]->rect.top() + 400);
  // The rule under the grown row moves down; the separator and the frame stretch; the next row follows.
  EXPECT_EQ(rules[1]->line.y1(), rules[0]->line.y1() + 400 + growth);
  // What decides is where a control lies against the field, whose box ends at 330. The rule at 390
  // starts below that and moves; the separator and the frame start above it and reach past it, so
  // they keep their top and get longer.
  EXPECT_EQ(separators[1]->line.y2() - separators[1]->line.y1(), 400 + growth);
  EXPECT_EQ(page.find(QStringLiteral("Shape5"))[1]->rect.height(), 400 + growth);
  EXPECT_EQ(codes[2]->rect.top(), codes[1]->rect.top() + 400 + growth);
  // The growth counts once: the row after the grown one is 400 high again.
  EXPECT_EQ(codes[3]->rect.top(), codes[2]->rect.top() + 400);
}

// A text that does not fit a box which does not grow prints whole in a smaller size: a value or caption wider
// than a box of one line (it would wrap below the box and be cut), or a wrapped text with more lines than its box
// holds. What fits keeps its designed size.
TEST(ReportLayout, ATextThatDoesNotFitItsBoxIsShrunkToPrintWhole) {
  Report r = formReport();
  Section& d = r.detail();
  // The same field is bound to boxes of different heights, so the same text is tried with room for
  // one line and for two. That the boxes overlap does not matter, as each item is checked against
  // its own box.
  d.addTextBox(QStringLiteral("Text30"), QStringLiteral("P07"), 2040, 90, 1425, 240, kMing);  // one line
  d.addTextBox(QStringLiteral("Text31"), QStringLiteral("P07"), 2040, 90, 1425, 500, kMing);  // two lines
  // Nine full-width characters need 9 x 240 = 2160 twips, far more than 900, so the caption cannot
  // stay at 12 points.
  d.addLabel(QStringLiteral("Label32"), QStringLiteral("單據號碼與發票號碼"), 6000, 90, 900, 240, kMing);
  Table data = feed(3);
  data.rows[0][2] = QStringLiteral("銷11303010001");
  data.rows[1][2] = QStringLiteral("銷1130301");
  // 24 characters at 240 twips, five to a line of 1425, make five lines, while the higher box
  // holds two.
  data.rows[2][2] = QStringLiteral("很長的品名，").repeated(4);
  r.setDataSource(data);
  const Page page = report::laidOut(r).pages.at(0);
  // Measures a printed item afresh, with the font size the layout chose for it: the text must be
  // no wider than the box, give or take rounding, and take no more lines than the box has room
  // for.
  const auto whole = [](const Item* it) {
    const QFontMetricsF fm(printFont(it->font));
    const double line = fm.lineSpacing();
    // The height of 1e7 stands for no limit, so the result shows all lines the text needs and not
    // just those that fit.
    const QRectF needed = fm.boundingRect(QRectF(0, 0, it->rect.width(), 1e7), it->wordWrap ? Qt::TextWordWrap : 0, it->text);
    // The spacing of the last line beyond the font size may hang over the bottom edge. With 12
    // points and a line spacing of 250, a box of 240 gives (240 + 10) / 250 = 1 line and a box of
    // 500 gives 510 / 250, so 2. A box always counts as at least one line.
    const int room = std::max(1, int(std::floor((it->rect.height() + std::max(0.0, line - it->font.Size * 20)) / line)));
    return needed.width() <= it->rect.width() + 0.5 && std::lround(needed.height() / line) <= room;
  };
  const auto oneLine = page.find(QStringLiteral("Text30"));
  ASSERT_EQ(oneLine.size(), 3u);
  EXPECT_LT(oneLine[0]->font.Size, 12);
  // The size may drop only as far as needed: a text a little too wide must not come out tiny.
  EXPECT_GE(oneLine[0]->font.Size, 9);
  EXPECT_LE(textWidth(oneLine[0]->text, oneLine[0]->font), 1425);
  EXPECT_EQ(oneLine[1]->font.Size, 12);  // fits as designed
  EXPECT_EQ(oneLine[0]->rect, QRect(oneLine[0]->rect.topLeft(), QSize(1425, 240)));  // the box keeps its place
  const auto twoLines = page.find(QStringLiteral("Text31"));
  EXPECT_EQ(twoLines[0]->font.Size, 12);  // wraps onto its second line
  EXPECT_LT(twoLines[2]->font.Size, 12);
  // Goes through the fitting items as well as the shrunk ones, so a text left at 12 points must
  // really fit.
  for (const auto& items : {oneLine, twoLines, page.find(QStringLiteral("Label32"))})
    for (const Item* it : items) EXPECT_TRUE(whole(it)) << it->control.toStdString() << " " << it->text.toStdString();
}

TEST(ReportLayout, AGrowableFieldInThePageHeaderPushesTheHeaderDown) {
  Report r = formReport();
  Section& ph = r.pageHeader();
  // A label grows by its caption just as a bound box grows by its value. The box runs from 1065 to
  // 1785, so L50 at 1935 lies below it and LP202 at 630 above.
  Control& rule = ph.addLabel(QStringLiteral("LabRule"), QStringLiteral("公司甲 , ").repeated(60), 5250, 1065, 5415,
                              720, FontSpec{QStringLiteral("新細明體"), 11.25});
  rule.CanGrow = true;
  ph.addLabel(QStringLiteral("L50"), QStringLiteral("項    目"), 75, 1935, 1000, 300);
  r.setDataSource(feed(3));
  const Page page = report::laidOut(r).pages.at(0);
  const int growth = page.find(QStringLiteral("LabRule"))[0]->rect.height() - 720;
  // ASSERT, because with no growth the sums below would hold even if nothing were pushed down.
  ASSERT_GT(growth, 0);
  EXPECT_EQ(page.find(QStringLiteral("L50"))[0]->rect.top(), 1935 + growth);
  // The detail follows the grown header: formReport sets no top margin, so the first row starts at
  // 2430 plus the growth, and its box 90 below that.
  EXPECT_EQ(page.find(QStringLiteral("Text21"))[0]->rect.top(), 2430 + growth + 90);
  EXPECT_EQ(page.find(QStringLiteral("LP202"))[0]->rect.top(), 630);  // above the field: stays
}

TEST(ReportLayout, HiddenControlsAndSectionsPrintNothing) {
  Report r = formReport();
  // Hides single controls in two sections and one section as a whole; the Visible of TotalQty
  // itself stays true.
  r.pageHeader().control(QStringLiteral("LP202")).Visible = false;
  r.detail().control(QStringLiteral("Text23")).Visible = false;
  r.reportFooter().Visible = false;
  r.setDataSource(feed(3));
  Document doc = report::laidOut(r);
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_TRUE(doc.pages[0].find(QStringLiteral("LP202")).empty());
  EXPECT_TRUE(doc.pages[0].find(QStringLiteral("Text23")).empty());
  EXPECT_TRUE(doc.pages[0].find(QStringLiteral("TotalQty")).empty());
  // The other boxes of the row still print when a neighbour is hidden.
  EXPECT_EQ(doc.pages[0].find(QStringLiteral("Text21")).size(), 3u);

  // A hidden page header takes no room: the rows start at the top margin.
  r.pageHeader().Visible = false;
  // The same report is laid out again and must follow its changed state, with nothing kept from
  // the first layout.
  doc = report::laidOut(r);
  EXPECT_EQ(doc.pages[0].find(QStringLiteral("Text21"))[0]->rect.top(), 90);
  EXPECT_TRUE(doc.pages[0].find(QStringLiteral("LP203")).empty());
}

TEST(ReportLayout, BoundValuesFormatsAndTextBoxesWithoutAField) {
  Report r;
  r.detail().Height = 300;
  // The fields are written amount, AMOUNT and note while the columns are Amount and Note, so the
  // test also shows that columns are found without regard to case.
  r.detail().addTextBox(QStringLiteral("Amount"), QStringLiteral("amount"), 0, 0, 1000, 250).DataFormat =
      QStringLiteral("#,##0.00");
  r.detail().addTextBox(QStringLiteral("Plain"), QStringLiteral("AMOUNT"), 1000, 0, 1000, 250);
  r.detail().addTextBox(QStringLiteral("Note"), QStringLiteral("note"), 2000, 0, 1000, 250);
  r.detail().addTextBox(QStringLiteral("Unbound"), QString(), 3000, 0, 1000, 250);
  r.setDataSource(Table({QStringLiteral("Amount"), QStringLiteral("Note")},
                        {{1234.5, QVariant()}, {5.0, QStringLiteral("x")}, {QStringLiteral("1,500"), 12}}));
  const Page page = report::laidOut(r).pages.at(0);
  // A format turns its value into a number first, even the text 1,500 with its comma, which comes
  // out as 1,500.00.
  EXPECT_EQ(page.texts(QStringLiteral("Amount")),
            (QStringList{QStringLiteral("1,234.50"), QStringLiteral("5.00"), QStringLiteral("1,500.00")}));
  // Without a format the value prints as it is: 5.0 as 5, and the text 1,500 unchanged.
  EXPECT_EQ(page.texts(QStringLiteral("Plain")),
            (QStringList{QStringLiteral("1234.5"), QStringLiteral("5"), QStringLiteral("1,500")}));
  // A null value and a box without a field both print an empty text and raise no error, and they
  // still give one item for each row.
  EXPECT_EQ(page.texts(QStringLiteral("Note")), (QStringList{QString(), QStringLiteral("x"), QStringLiteral("12")}));
  EXPECT_EQ(page.texts(QStringLiteral("Unbound")), (QStringList{QString(), QString(), QString()}));
}

TEST(ReportLayout, NamesThatDoNotExistFailWithAnError) {
  Report r = formReport();
  // Compares addresses, as the lookup must give the section itself and not a copy; a change made
  // through the name would otherwise be lost.
  EXPECT_EQ(&r.section(QStringLiteral("section1")), &r.detail());  // names compare without regard to case
  EXPECT_EQ(r.control(QStringLiteral("Section2"), QStringLiteral("lp203")).Caption, QStringLiteral("%p"));
  try {
    r.section(QStringLiteral("Section9"));
    // Reached only when nothing was thrown. FAIL returns from the test and does not throw, so the
    // catch below cannot hide it.
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), Error::kNotFound);
    EXPECT_TRUE(e.description().contains(QStringLiteral("Section9")));
  }
  EXPECT_THROW(r.detail().control(QStringLiteral("Text99")), Error);

  // Setting an unknown field raises nothing yet. The error comes with the layout, when the field
  // is looked up in the columns of the data.
  r.detail().control(QStringLiteral("Text23")).DataField = QStringLiteral("P99");
  r.setDataSource(feed(2));
  try {
    report::laidOut(r);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), Error::kNoDataField);
    EXPECT_TRUE(e.description().contains(QStringLiteral("P99")));
  }
}

TEST(ReportLayout, ARowThatDoesNotFitMovesWholeOrSplitsBetweenItsControls) {
  Report r;
  r.PaperSize = Paper::HalfLetter;  // 7920 high
  r.pageHeader().Height = 1000;
  r.pageFooter().Height = 1000;
  Section& d = r.detail();
  d.Height = 2000;
  d.addTextBox(QStringLiteral("Top"), QStringLiteral("v"), 0, 0, 1000, 500);
  d.addTextBox(QStringLiteral("Bottom"), QStringLiteral("v"), 0, 1500, 1000, 500);
  r.setDataSource(Table({QStringLiteral("v")}, {{1}, {2}, {3}}));
  // Body: 7920 - 2000 = 5920 twips; two rows fit, the third does not (1920 left).
  Document doc = report::laidOut(r);
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.pages[1].texts(QStringLiteral("Top")), QStringList{QStringLiteral("3")});
  // The row moved whole starts right below the page header, which is 1000 high.
  EXPECT_EQ(doc.pages[1].find(QStringLiteral("Top"))[0]->rect.top(), 1000);

  // d refers to the section inside r, so the next layout sees the change.
  d.KeepTogether = false;
  doc = report::laidOut(r);
  ASSERT_EQ(doc.pageCount(), 2);
  // Of the 1920 twips left, the third row needs 500 for Top but 2000 for Bottom, so the split
  // falls between them.
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("Top")), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("Bottom")), (QStringList{"1", "2"}));
  EXPECT_EQ(doc.pages[1].texts(QStringLiteral("Bottom")), QStringList{QStringLiteral("3")});
  // Bottom drops its offset of 1500 within the row and starts at the top of the body, below the
  // page header.
  EXPECT_EQ(doc.pages[1].find(QStringLiteral("Bottom"))[0]->rect.top(), 1000);  // the rest starts the new page
}

TEST(ReportLayout, ASectionTallerThanAPageIsCutInsteadOfLoopingForever) {
  Report r;
  r.PaperSize = Paper::HalfLetter;
  r.detail().Height = 400;
  Control& c = r.detail().addTextBox(QStringLiteral("Text"), QStringLiteral("v"), 0, 0, 500, 300);
  // 3000 characters in a box 500 twips wide grow the row far beyond the 7920 of the page, so
  // moving it to a new page would never make it fit.
  c.CanGrow = true;
  r.setDataSource(Table({QStringLiteral("v")}, {{QStringLiteral("長").repeated(3000)}, {QStringLiteral("next")}}));
  const Document doc = report::laidOut(r);
  ASSERT_GE(doc.pageCount(), 2);
  // The box must end within the page.
  EXPECT_LE(doc.pages[0].find(QStringLiteral("Text"))[0]->rect.bottom(), 7920);
  // The row after the oversized one must still be printed, so the layout has moved on past the
  // cut.
  EXPECT_EQ(doc.pages.back().texts(QStringLiteral("Text")).last(), QStringLiteral("next"));
}

TEST(ReportLayout, GroupsOverParentAndChildRows) {
  Report r;
  r.PaperSize = Paper::A4;
  // Gives the names and heights of both group sections. The group repeats for each parent row,
  // with the detail running over the child table of that row.
  r.addGroup(QStringLiteral("StockGroup_Header"), 600, QStringLiteral("StockGroup_Footer"), 400);
  r.groupHeader().addTextBox(QStringLiteral("Partner"), QStringLiteral("名稱"), 0, 0, 3000, 300);
  // A section can be renamed; the last check finds it by the new name.
  r.detail().Name = QStringLiteral("StockDetail");
  r.detail().Height = 300;
  r.detail().addTextBox(QStringLiteral("Text201"), QStringLiteral("日期"), 0, 0, 1500, 300);
  r.detail().addTextBox(QStringLiteral("Text208"), QStringLiteral("小計"), 1500, 0, 1500, 300);
  // 名稱 is not a column of the child tables, so the value comes from the parent row and repeats on
  // each detail row.
  r.detail().addTextBox(QStringLiteral("Owner"), QStringLiteral("名稱"), 3000, 0, 1500, 300);  // a parent field
  r.groupFooter().addFunction(QStringLiteral("GroupSum"), FunctionType::Sum, QStringLiteral("小計"), 1500, 0, 1500, 300);
  r.groupFooter().ForcePageBreak = PageBreak::After;
  r.reportFooter().Height = 300;
  r.reportFooter().addFunction(QStringLiteral("All"), FunctionType::Sum, QStringLiteral("小計"), 1500, 0, 1500, 300);

  Table parents({QStringLiteral("編號"), QStringLiteral("名稱")},
                {{QStringLiteral("C1"), QStringLiteral("甲公司")}, {QStringLiteral("C2"), QStringLiteral("乙公司")}});
  // The second 小計 is a fraction while the others are whole numbers; the sum must keep it: 100 +
  // 250.5 = 350.5.
  parents.children = {Table({QStringLiteral("日期"), QStringLiteral("小計")}, {{20240101, 100}, {20240102, 250.5}}),
                      Table({QStringLiteral("日期"), QStringLiteral("小計")}, {{20240103, 7}})};
  r.setDataSource(parents);
  const Document doc = report::laidOut(r);

  // The break after the last group gets its page here because the report footer has a sum to print
  // on it. With an empty report footer no such page would follow.
  ASSERT_EQ(doc.pageCount(), 3);  // a page per partner; the report footer after the last forced break
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("Partner")), QStringList{QStringLiteral("甲公司")});
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("Text201")), (QStringList{"20240101", "20240102"}));
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("Owner")), (QStringList{"甲公司", "甲公司"}));
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("GroupSum")), QStringList{QStringLiteral("350.5")});
  EXPECT_EQ(doc.pages[1].texts(QStringLiteral("Partner")), QStringList{QStringLiteral("乙公司")});
  EXPECT_EQ(doc.pages[1].texts(QStringLiteral("GroupSum")), QStringList{QStringLiteral("7")});
  // 350.5 + 7: the report footer adds up the rows of all groups, while each group's sum starts
  // again from zero.
  EXPECT_EQ(doc.pages[2].texts(QStringLiteral("All")), QStringList{QStringLiteral("357.5")});
  EXPECT_EQ(r.section(QStringLiteral("StockDetail")).Kind, SectionKind::Detail);
}

TEST(ReportLayout, AGroupHeaderNeverEndsAPageAlone) {
  Report r;
  r.PaperSize = Paper::HalfLetter;  // 7920 high, no margins
  // A group footer of height 0 takes no room, so the heights of the header and the rows alone
  // decide the break.
  r.addGroup(QStringLiteral("GH"), 500, QStringLiteral("GF"), 0);
  r.groupHeader().addTextBox(QStringLiteral("Head"), QStringLiteral("k"), 0, 0, 1000, 300);
  r.detail().Height = 1000;
  r.detail().addTextBox(QStringLiteral("Line"), QStringLiteral("v"), 0, 0, 1000, 300);
  Table parents({QStringLiteral("k")}, {{QStringLiteral("A")}, {QStringLiteral("B")}});
  // Group A fills 500 + 6 x 1000 = 6500; group B's header would fit (1420 left) but its first row would not.
  std::vector<std::vector<QVariant>> six(6, std::vector<QVariant>{1});
  parents.children = {Table({QStringLiteral("v")}, six), Table({QStringLiteral("v")}, {{2}})};
  r.setDataSource(parents);
  const Document doc = report::laidOut(r);
  // Header and first row of group B need 1500 together and would end at 8000, beyond 7920, so the
  // header waits for the next page with its row.
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.pages[0].texts(QStringLiteral("Head")), QStringList{QStringLiteral("A")});
  EXPECT_EQ(doc.pages[1].texts(QStringLiteral("Head")), QStringList{QStringLiteral("B")});
}

// A page is added only for something to print on it: a break forced after the last group, or a report footer with
// nothing on it that no longer fits below the last group, leaves no blank page at the end. The last page holds the
// last group.
TEST(ReportLayout, NoPageIsAddedAfterTheLastContent) {
  // The initialisers below follow the order of these members, so a new member belongs at the end
  // or needs a value in each case.
  const struct {
    const char* name;
    int rows;  // rows of each of the two groups
    PageBreak headerBreak, footerBreak;
    int reportFooter;  // height of the report footer, which has no controls
    int pages;
  } cases[] = {
      {"a page per group", 2, PageBreak::None, PageBreak::After, 0, 2},
      {"a page per group, the last exactly full", 7, PageBreak::None, PageBreak::After, 0, 2},
      {"a page per group, a report footer 300 high", 2, PageBreak::None, PageBreak::After, 300, 2},
      {"a break before each group, the last exactly full", 7, PageBreak::Before, PageBreak::None, 300, 2},
      {"no breaks, the last group exactly full", 7, PageBreak::None, PageBreak::None, 300, 2},
  };
  for (const auto& c : cases) {
    // Adds the name of the case to each failure, as all cases share the same checks.
    SCOPED_TRACE(c.name);
    Report r;
    r.PaperSize = Paper::HalfLetter;  // 7920 high, no margins
    // Set to 0 so that the groups have the full 7920 twips and a group of 7 rows fits to the twip;
    // a group of 2 rows takes 2920.
    r.pageHeader().Height = 0;
    r.pageFooter().Height = 0;
    // A group of 7 rows fills its page exactly: 420 + 7 x 1000 + 500.
    r.addGroup(QStringLiteral("GH"), 420, QStringLiteral("GF"), 500);
    r.groupHeader().addTextBox(QStringLiteral("Head"), QStringLiteral("k"), 0, 0, 1000, 300);
    r.groupFooter().addTextBox(QStringLiteral("Foot"), QStringLiteral("k"), 0, 0, 1000, 300);
    // A break before each group must not put an empty page in front of the first one either, or
    // the count would be 3.
    r.groupHeader().ForcePageBreak = c.headerBreak;
    r.groupFooter().ForcePageBreak = c.footerBreak;
    r.detail().Height = 1000;
    r.detail().addTextBox(QStringLiteral("Line"), QStringLiteral("v"), 0, 0, 1000, 300);
    // With 7 rows nothing is left for these 300 twips, and as the footer has no controls it must
    // not open a page for itself.
    r.reportFooter().Height = c.reportFooter;
    Table parents({QStringLiteral("k")}, {{QStringLiteral("A")}, {QStringLiteral("B")}});
    // The round brackets ask for c.rows copies of a row with the single value 1.
    const std::vector<std::vector<QVariant>> rows(size_t(c.rows), std::vector<QVariant>{1});
    parents.children = {Table({QStringLiteral("v")}, rows), Table({QStringLiteral("v")}, rows)};
    r.setDataSource(parents);
    const Document doc = report::laidOut(r);
    EXPECT_EQ(doc.pageCount(), c.pages);
    // The right page count alone could hide a lost group, so the last page must also show the
    // footer of group B.
    EXPECT_EQ(doc.pages.back().texts(QStringLiteral("Foot")), QStringList{QStringLiteral("B")});
  }
}

TEST(ReportLayout, LinesShapesAndPictures) {
  QTemporaryDir dir;
  QImage logo(164, 114, QImage::Format_RGB32);
  // The pixels are undefined until they are filled.
  logo.fill(Qt::red);
  const QString path = dir.filePath(QStringLiteral("logo.gif"));  // never written
  ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("logo.png"))));
  Report r;
  r.LeftMargin = 600;
  r.pageHeader().Height = 1000;
  // Used again after two more controls have been added to the section, so adding a control must
  // leave references to earlier ones valid.
  Control& image = r.pageHeader().addImage(QStringLiteral("Image1"), 60, 30, 1125, 840);
  r.pageHeader().addShape(QStringLiteral("Shape20"), 6480, 480, 4215, 15, true);
  r.pageHeader().addLine(QStringLiteral("Line1"), 6855, 15, 0, 385);

  EXPECT_FALSE(image.loadPicture(path));  // no such file: no picture, no error
  Document doc = report::laidOut(r);
  // An image control without a picture gives no item at all, not an empty box.
  EXPECT_TRUE(doc.pages[0].find(QStringLiteral("Image1")).empty());
  const Item* shape = doc.pages[0].find(QStringLiteral("Shape20")).at(0);
  EXPECT_EQ(shape->rect, QRect(600 + 6480, 480, 4215, 15));
  EXPECT_TRUE(shape->filled);
  // The left margin moves both ends, and the extent is added to the start: 15 + 385 = 400.
  EXPECT_EQ(doc.pages[0].find(QStringLiteral("Line1")).at(0)->line, QLine(600 + 6855, 15, 600 + 6855, 400));

  EXPECT_TRUE(image.loadPicture(dir.filePath(QStringLiteral("LOGO.Png"))));  // the name as another system wrote it
  // This replaces the pages that shape points into, so items must be looked up again from here on.
  doc = report::laidOut(r);
  const Item* picture = doc.pages[0].find(QStringLiteral("Image1")).at(0);
  EXPECT_EQ(picture->kind, Item::Kind::Image);
  // The item has the box of the control, not the size of the picture; the picture itself stays at
  // its own 164 x 114 pixels.
  EXPECT_EQ(picture->rect, QRect(660, 30, 1125, 840));
  // ASSERT, because the next line reads through this pointer.
  ASSERT_TRUE(picture->image);
  EXPECT_EQ(picture->image->size(), QSize(164, 114));
  // Back to the state before loading: the control stays in the section but prints nothing.
  image.clearPicture();
  EXPECT_TRUE(report::laidOut(r).pages[0].find(QStringLiteral("Image1")).empty());
}

TEST(ReportLayout, ACopyStartsFromTheStateItWasCopiedIn) {
  const Report created = formReport();
  // The copy must have sections and controls of its own. If it shared them with created, the
  // changes below would reach created and so also again, whose LP202 would then have Left 20 and
  // be hidden.
  Report printed = created;
  printed.pageHeader().control(QStringLiteral("LP202")).Left = 20;
  printed.pageHeader().control(QStringLiteral("LP202")).Visible = false;
  const Report again = created;
  EXPECT_EQ(again.section(QStringLiteral("Section2")).control(QStringLiteral("LP202")).Left, 9510);
  EXPECT_TRUE(again.section(QStringLiteral("Section2")).control(QStringLiteral("LP202")).Visible);
}

// A face without a mapping keeps its name, as Noto Sans CJK TC shows. The loop at the end asks
// QFontInfo, which gives the face really used, since a QFont just repeats the family it was asked
// for. It compares the first eight characters, such as AR PL UM.
TEST(ReportFonts, DesignFacesMapToTheInstalledPrintFaces) {
  EXPECT_EQ(mapFont(QStringLiteral("新細明體")), QStringLiteral("AR PL UMing TW"));
  EXPECT_EQ(mapFont(QStringLiteral("細明體")), QStringLiteral("AR PL UMing TW"));
  EXPECT_EQ(mapFont(QStringLiteral("標楷體")), QStringLiteral("AR PL UKai TW"));
  EXPECT_EQ(mapFont(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(mapFont(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(mapFont(QStringLiteral("Noto Sans CJK TC")), QStringLiteral("Noto Sans CJK TC"));
  const QFont f = printFont(FontSpec{QStringLiteral("標楷體"), 11.25, true});
  EXPECT_EQ(f.family(), QStringLiteral("AR PL UKai TW"));
  // 11.25 points x 20 = 225. With the pixel size set in twips, font metrics come out in the unit
  // of the boxes and can be compared with them directly.
  EXPECT_EQ(f.pixelSize(), 225);  // twips
  EXPECT_TRUE(f.bold());
  // The mapped faces are installed: the font database knows them.
  for (const QString& face : {QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UKai TW"),
                              QStringLiteral("Liberation Sans")})
    EXPECT_TRUE(QFontInfo(QFont(face)).family().startsWith(face.left(8))) << face.toStdString();
}

}  // namespace
}  // namespace report
