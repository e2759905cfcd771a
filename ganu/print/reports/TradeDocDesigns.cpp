/*
 * Builds the half-page trade-document reports as fixed designs, with the positions held in code
 * and in two tables. The styles share one header, detail frame and footer, drawn at the places of
 * style 1; then the style's own column band is added, and for styles 2 to 5 a second table moves
 * the shared frame and some fonts and alignments change. The control names form numbered runs that
 * the layout step walks by number, so a control that is renamed or removed here must be followed
 * up there.
 */
#include "ganu/print/reports/TradeDocDesigns.h"

#include <array>
#include <stdexcept>

#include "ganu/print/reports/DesignFonts.h"
#include "platform/report/PageLine.h"

namespace ganu::print::reports {

namespace {

using report::Align;
using report::FontSpec;
using report::Section;

struct Box {
  int left, top, width, height;
};

// One column of a style's band: heading box, whether the heading is left-aligned, bound field, cell alignment,
// cell box, and the left edge of the separator pair after it (0 for the last column).
struct BandColumn {
  // Left edges and widths are starting values: for shown columns the layout replaces them. It also
  // replaces the cell's top, while heading tops, heights, fields and alignments come from here
  // alone.
  Box heading;
  bool headingLeft;
  const char* field;
  Align cellAlign;
  Box cell;
  int separator;
};

constexpr Align L = Align::Left, C = Align::Center, R = Align::Right;  // the design tables' alignments

// One band per style, at index style - 1, built on the first call and shared by later ones. The
// row count of a band is the style's column count, which styleColumns hands to the layout, so a
// row added or removed here also needs the default flags, captions and widths of that style
// changed in styleKeys.
const std::array<std::vector<BandColumn>, kStyleCount>& bands() {
  static const std::array<std::vector<BandColumn>, kStyleCount> all = {{
      {{{90, 2090, 6300, 260}, true, "P01", L, {60, 45, 6705, 270}, 6855},
       {{6915, 2090, 1305, 260}, false, "P02", R, {6930, 45, 1290, 270}, 8295},
       {{8400, 2090, 1065, 260}, false, "P03", R, {8340, 45, 1125, 270}, 9525},
       {{9615, 2090, 1200, 260}, false, "P04", R, {9570, 45, 1260, 255}, 0}},
      {{{90, 2100, 1650, 255}, true, "P06", L, {75, 90, 1815, 240}, 1950},
       {{2040, 2100, 3885, 255}, true, "P07", L, {2040, 90, 4665, 240}, 6750},
       {{6810, 2100, 900, 255}, false, "P08", R, {6795, 90, 900, 240}, 7740},
       {{7740, 2100, 555, 255}, false, "P05", C, {7755, 90, 540, 240}, 8325},
       {{8385, 2100, 1080, 255}, false, "P03", R, {8355, 90, 1110, 240}, 9525},
       {{9615, 2100, 1200, 255}, false, "P04", R, {9540, 90, 1290, 240}, 0}},
      {{{90, 2100, 1080, 255}, true, "P06", L, {75, 75, 1050, 240}, 1170},
       {{1260, 2100, 3885, 255}, true, "P07", L, {1260, 75, 4260, 240}, 5550},
       {{5610, 2100, 765, 255}, false, "P08", R, {5595, 75, 765, 255}, 6420},
       {{6420, 2100, 555, 255}, false, "P05", C, {6435, 75, 540, 255}, 7005},
       {{7065, 2100, 930, 255}, false, "P03", R, {7035, 75, 960, 255}, 8040},
       {{8130, 2100, 1095, 255}, false, "P04", R, {8055, 75, 1185, 255}, 9285},
       {{9330, 2100, 1485, 255}, false, "P09", L, {9330, 75, 1515, 255}, 0}},
      {{{90, 2100, 2010, 255}, true, "P06", L, {75, 75, 2130, 240}, 2235},
       {{2310, 2100, 2535, 255}, true, "P07", L, {2295, 75, 2535, 240}, 4875},
       {{4920, 2085, 960, 255}, false, "P13", C, {4920, 75, 960, 240}, 5910},
       {{5985, 2100, 810, 255}, false, "P08", R, {5970, 75, 840, 240}, 6855},
       {{6915, 2100, 660, 255}, false, "P05", C, {6900, 75, 720, 240}, 7635},
       {{7740, 2100, 795, 255}, false, "P03", R, {7680, 75, 855, 240}, 8565},
       {{8700, 2100, 705, 255}, false, "P04", R, {8610, 75, 885, 240}, 9525},
       {{9585, 2085, 1215, 255}, false, "P14", L, {9570, 75, 1290, 240}, 0}},
      {{{90, 2100, 1830, 255}, true, "P16", L, {75, 75, 1815, 240}, 1965},
       {{2040, 2100, 2640, 255}, true, "P06", L, {2025, 75, 2790, 240}, 4875},
       {{4920, 2085, 960, 255}, false, "P08", R, {4935, 75, 945, 240}, 5910},
       {{5985, 2100, 570, 255}, false, "P05", C, {5970, 75, 570, 240}, 6615},
       {{6645, 2100, 945, 255}, false, "P20", L, {6705, 75, 885, 240}, 7635},
       {{7845, 2100, 1530, 255}, false, "P15", L, {7710, 75, 1665, 240}, 9435},
       {{9540, 2100, 1215, 255}, false, "P14", L, {9510, 75, 1350, 240}, 0}},
  }};
  return all;
}

// Frame controls whose box differs from style 1, for styles 2, 3, 4 and 5 (a zero width and height: as style 2).
struct FrameBoxes {
  const char* name;
  std::array<Box, 4> boxes;
};

// Marks an entry that repeats the box of style 2, not that of the style before it: Lab1 stands at
// 1215 in style 2, at 1200 in style 3, and at 1215 again in styles 4 and 5.
constexpr Box same{0, 0, 0, 0};

// The first box of a row must be a real one, as the others fall back on it. A control not named
// here, such as Shape2, Line31 or Line37, keeps its style 1 box in the other styles.
const std::vector<FrameBoxes>& frameBoxes() {
  static const std::vector<FrameBoxes> all = {
      {"Image1", {{{60, 30, 1125, 795}, same, same, same}}},
      {"Label1", {{{1605, 0, 5640, 405}, {1500, 0, 5730, 390}, {1455, 0, 5835, 390}, {1560, 0, 5715, 375}}}},
      {"Label2", {{{2280, 435, 4245, 390}, {2340, 450, 4245, 390}, {2310, 435, 4245, 420}, {2310, 420, 4245, 405}}}},
      {"L203", {{{60, 990, 1260, 210}, same, same, same}}},
      {"L204", {{{60, 1470, 1260, 210}, same, same, same}}},
      {"L206", {{{5655, 990, 795, 210}, same, same, same}}},
      {"L207", {{{5655, 1245, 795, 210}, same, same, same}}},
      {"L208", {{{60, 1230, 1275, 210}, same, same, same}}},
      {"L209", {{{8205, 990, 1260, 210}, {8235, 990, 1260, 210}, {8220, 990, 1260, 210}, {8220, 990, 1260, 210}}}},
      {"L210", {{{8205, 1470, 1260, 210}, {8235, 1470, 1260, 210}, {8220, 1470, 1260, 210}, {8220, 1470, 1260, 210}}}},
      {"L211", {{{8205, 1695, 1260, 210}, {8235, 1695, 1260, 210}, {8220, 1695, 1260, 210}, {8220, 1695, 1260, 210}}}},
      {"L205", {{{60, 1710, 1260, 225}, {60, 1710, 1260, 210}, {60, 1710, 1260, 210}, {60, 1710, 1260, 210}}}},
      {"Lab11", {{{7320, 0, 3495, 240}, same, same, same}}},
      {"Lab12", {{{7335, 255, 3495, 225}, same, same, same}}},
      {"L201", {{{8205, 1230, 1260, 225}, {8235, 1230, 1260, 225}, {8220, 1230, 1260, 225}, {8220, 1230, 1260, 225}}}},
      {"LP202", {{{9510, 555, 780, 240}, {9525, 510, 780, 240}, same, same}}},
      {"Lab1", {{{1215, 975, 4290, 225}, {1200, 975, 4305, 225}, same, same}}},
      {"Lab2", {{{1200, 1470, 6900, 210}, {1185, 1470, 6900, 210}, same, same}}},
      {"Lab3", {{{1200, 1710, 6915, 210}, {1185, 1710, 6915, 210}, same, same}}},
      {"Lab4", {{{6315, 990, 1785, 210}, {6330, 990, 1725, 210}, {6315, 990, 1755, 210}, {6315, 990, 1755, 210}}}},
      {"Lab5", {{{6315, 1230, 1785, 210}, {6345, 1230, 1725, 210}, {6330, 1230, 1755, 210}, {6330, 1230, 1755, 210}}}},
      {"Lab6", {{{1215, 1230, 2145, 210}, {1200, 1230, 2160, 210}, same, same}}},
      {"Lab7", {{{9360, 990, 1440, 210}, {9390, 990, 1440, 210}, {9375, 990, 1440, 210}, {9375, 990, 1440, 210}}}},
      {"Lab8", {{{9360, 1470, 1455, 210}, {9390, 1470, 1455, 210}, {9375, 1470, 1455, 210}, {9375, 1470, 1455, 210}}}},
      {"Lab9", {{{9360, 1710, 1470, 210}, {9390, 1710, 1470, 210}, {9375, 1710, 1470, 210}, {9375, 1710, 1470, 210}}}},
      {"Lab10", {{{9345, 1230, 1470, 225}, {9375, 1230, 1470, 225}, {9360, 1230, 1470, 225}, {9360, 1230, 1470, 225}}}},
      {"Shape20", {{{3045, 840, 2700, 15}, {3105, 855, 2700, 15}, {3075, 840, 2700, 15}, {3075, 825, 2700, 15}}}},
      {"Label4", {{{7560, 570, 1890, 225}, {7350, 495, 1890, 225}, same, same}}},
      {"L33", {{{5715, 150, 300, 870}, {5625, 165, 300, 870}, {5715, 165, 300, 870}, same}}},
      {"L34", {{{8400, 60, 660, 255}, same, same, same}}},
      {"Shape8", {{{10875, 0, 15, 1200}, {10875, 0, 15, 1210}, {10875, 0, 15, 1210}, {10875, 0, 15, 1210}}}},
      {"Line34", {{{8325, 0, 0, 1210}, same, same, same}}},
      {"L38", {{{6885, 1260, 3975, 240}, {6870, 1260, 3975, 240}, {6870, 1260, 3975, 240}, {6870, 1260, 3975, 240}}}},
      {"Line35", {{{9090, 0, 0, 1210}, same, same, same}}},
      {"Line32", {{{5655, 0, 0, 1210}, {5550, 0, 0, 1210}, same, same}}},
      {"Line33", {{{6060, 0, 0, 1210}, {6000, 0, 0, 1210}, same, same}}},
      {"L31", {{{105, 120, 300, 285}, {105, 165, 300, 285}, {105, 165, 300, 285}, {105, 180, 300, 285}}}},
      {"Lab21", {{{9150, 60, 1665, 255}, same, same, same}}},
      {"Label28", {{{525, 45, 5100, 1140}, {525, 45, 4905, 1115}, {525, 45, 5100, 1130}, {525, 45, 5100, 1130}}}},
      {"L35", {{{8400, 465, 660, 255}, same, same, same}}},
      {"Lab22", {{{9150, 465, 1665, 255}, same, same, same}}},
      {"L36", {{{8400, 870, 660, 255}, same, same, same}}},
      {"Lab23", {{{9150, 870, 1665, 255}, same, same, same}}},
      {"L32", {{{105, 765, 300, 300}, {105, 750, 300, 285}, {105, 720, 300, 330}, {105, 765, 300, 330}}}},
      {"L39", {{{15, 1260, 4455, 240}, {0, 1260, 4455, 240}, {0, 1260, 4455, 240}, {0, 1260, 4455, 240}}}},
      {"Line36", {{{8340, 390, 2550, 0}, same, same, same}}},
      {"L37", {{{5355, 1260, 645, 240}, {5340, 1260, 645, 240}, {5340, 1260, 645, 240}, {5340, 1260, 645, 240}}}},
      {"L41", {{{5940, 1260, 930, 240}, {5925, 1260, 930, 240}, {5925, 1260, 930, 240}, {5925, 1260, 930, 240}}}},
      {"L40", {{{4410, 1260, 930, 240}, {4395, 1260, 930, 240}, {4395, 1260, 930, 240}, {4395, 1260, 930, 240}}}},
      {"LabSM", {{{6105, 930, 2925, 210}, {6045, 945, 2925, 210}, {6105, 960, 2925, 210}, same}}},
  };
  return all;
}

// Draws the header at the places of style 1, with the heading frame from Shape2 at 2000 down to
// Shape1 at 2400. Labels added with an empty caption carry no text in the design. L203 to L211
// must stay a run without gaps, because preprintedForms in the layout hides them by counting.
void addPageHeader(report::Report& r, Section& ph) {
  const FontSpec k11 = kai(11.25);
  ph.addImage(QStringLiteral("Image1"), 60, 30, 1125, 840);
  ph.addLabel(QStringLiteral("Label1"), {}, 1260, 0, 5190, 405, kai(20.25));
  ph.addLabel(QStringLiteral("Label2"), {}, 6480, 0, 4245, 465, kai(24), C);
  ph.addLabel(QStringLiteral("L203"), {}, 90, 990, 1245, 240, k11);
  ph.addLabel(QStringLiteral("L204"), QStringLiteral("公司地址："), 90, 1470, 1245, 240, k11);
  ph.addLabel(QStringLiteral("L206"), QStringLiteral("電話："), 5655, 990, 795, 240, k11);
  ph.addLabel(QStringLiteral("L207"), QStringLiteral("傳真："), 5655, 1230, 795, 240, k11);
  ph.addLabel(QStringLiteral("L208"), QStringLiteral("統一編號："), 90, 1230, 1245, 240, k11);
  ph.addLabel(QStringLiteral("L209"), {}, 8250, 990, 1275, 240, k11);
  ph.addLabel(QStringLiteral("L210"), QStringLiteral("發票號碼："), 8250, 1455, 1275, 240, k11);
  ph.addLabel(QStringLiteral("L211"), QStringLiteral("訂單編號："), 8250, 1695, 1275, 240, k11);
  ph.addLabel(QStringLiteral("L205"), {}, 90, 1710, 1245, 240, k11);
  ph.addLabel(QStringLiteral("Lab11"), {}, 1260, 405, 5085, 240, k11);
  ph.addLabel(QStringLiteral("Lab12"), {}, 1260, 660, 5085, 255, k11);
  ph.addLabel(QStringLiteral("L201"), QStringLiteral("貨單日期："), 8250, 1230, 1275, 240, k11);
  ph.addShape(QStringLiteral("Shape2"), 0, 2000, 10890, 15);
  ph.addShape(QStringLiteral("Shape3"), 0, 2000, 15, 400);
  ph.addShape(QStringLiteral("Shape4"), 10875, 2000, 15, 400);
  // Places the page caption LP202 and the page numbers LP203 as a pair; both names are looked up
  // again when the layout moves the line.
  report::placePageLine(r, ph, {.captionName = QStringLiteral("LP202"), .numbersName = QStringLiteral("LP203"), .left = 9510,
                                 .top = 630, .height = 240, .captionFont = k11, .numbersFont = k11});
  ph.addLabel(QStringLiteral("Lab1"), {}, 1260, 990, 4290, 240, kai(12));
  ph.addLabel(QStringLiteral("Lab2"), {}, 1260, 1470, 6720, 240, k11);
  ph.addLabel(QStringLiteral("Lab3"), {}, 1260, 1710, 6720, 240, k11);
  ph.addLabel(QStringLiteral("Lab4"), {}, 6360, 990, 1605, 240, k11);
  ph.addLabel(QStringLiteral("Lab5"), {}, 6375, 1230, 1605, 240, k11);
  ph.addLabel(QStringLiteral("Lab6"), {}, 1260, 1230, 4290, 240, k11);
  ph.addLabel(QStringLiteral("Lab7"), {}, 9405, 990, 1395, 240, k11);
  ph.addLabel(QStringLiteral("Lab8"), {}, 9405, 1455, 1410, 240, k11);
  ph.addLabel(QStringLiteral("Lab9"), {}, 9405, 1695, 1425, 240, k11);
  ph.addLabel(QStringLiteral("Lab10"), {}, 9405, 1230, 1395, 240, k11);
  // The rule under Label2 in style 1: the label ends at 465 and the rule lies at 480 with the same
  // left edge.
  ph.addShape(QStringLiteral("Shape20"), 6480, 480, 4215, 15, true);
  ph.addLabel(QStringLiteral("Label4"), {}, 7755, 645, 1680, 240, k11);
  ph.addShape(QStringLiteral("Shape1"), 0, 2400, 10890, 15);
}

// The side borders are 400 high, the height styleDesign gives the detail section, so those of
// successive rows meet.
void addDetailFrame(Section& d) {
  d.addShape(QStringLiteral("Shape5"), 0, 0, 15, 400);
  d.addShape(QStringLiteral("Shape6"), 10875, 0, 15, 400);
  d.addLine(QStringLiteral("LineM1"), 0, 390, 10890, 0);
}

void addPageFooter(Section& pf) {
  const FontSpec m12 = ming(12);
  const FontSpec m975 = ming(9.75);
  pf.addLabel(QStringLiteral("Lab23"), {}, 9120, 870, 1695, 255, m12, R);
  pf.addLabel(QStringLiteral("L33"), QStringLiteral("簽收欄"), 5700, 45, 300, 870, m12);
  pf.addLabel(QStringLiteral("L34"), QStringLiteral("合 計"), 8385, 60, 615, 255, m12);
  pf.addShape(QStringLiteral("Shape7"), 0, 0, 15, 1210);
  pf.addShape(QStringLiteral("Shape8"), 10875, 0, 15, 1210);
  pf.addLine(QStringLiteral("Line34"), 8310, 0, 0, 1210);
  pf.addShape(QStringLiteral("Shape9"), 0, 1200, 10890, 15);
  pf.addLabel(QStringLiteral("L38"), QStringLiteral("第一聯：留底    第二聯：請款    第三聯：客戶"), 6885, 1260, 3975, 240, m975, R);
  pf.addLine(QStringLiteral("Line35"), 9075, 0, 0, 1210);
  pf.addLine(QStringLiteral("Line31"), 465, 0, 0, 1210);
  pf.addLine(QStringLiteral("Line32"), 5655, 0, 0, 1210);
  pf.addLine(QStringLiteral("Line33"), 6060, 0, 0, 1210);
  pf.addLabel(QStringLiteral("L31"), QStringLiteral("備"), 105, 90, 300, 285, m12);
  pf.addLabel(QStringLiteral("Lab21"), {}, 9120, 60, 1695, 255, m12, R);
  pf.addLabel(QStringLiteral("Label28"), {}, 525, 45, 5100, 1130, m12);
  pf.addLabel(QStringLiteral("L35"), QStringLiteral("稅 金"), 8385, 465, 615, 255, m12);
  pf.addLabel(QStringLiteral("Lab22"), {}, 9120, 465, 1695, 255, m12, R);
  pf.addLabel(QStringLiteral("L36"), QStringLiteral("總 價"), 8385, 870, 615, 255, m12);
  pf.addLabel(QStringLiteral("L32"), QStringLiteral("註"), 105, 570, 300, 330, m12);
  pf.addLabel(QStringLiteral("L39"),
              QStringLiteral("主管：               會計：               倉管：                業務："), 15, 1260, 4455,
              240, m975);
  pf.addLine(QStringLiteral("Line36"), 8325, 390, 2565, 0);
  pf.addLine(QStringLiteral("Line37"), 8325, 795, 2565, 0);
  pf.addLabel(QStringLiteral("L37"), QStringLiteral("製單："), 5355, 1260, 645, 240, m975);
  pf.addLabel(QStringLiteral("L41"), {}, 5940, 1260, 930, 240, kai(9.75));
  pf.addLabel(QStringLiteral("L40"), {}, 4395, 1260, 945, 240, kai(9.75));
  // LabSM, like L31, L32 and L33, keeps its top when the layout moves the signature row.
  pf.addLabel(QStringLiteral("LabSM"), {}, 6120, 930, 2925, 210, m975);
  // Lies on the footer's top edge, where it closes the last row when the rows have no rule of
  // their own.
  pf.addLine(QStringLiteral("LineM3"), 0, 0, 10890, 0);
}

// Adds a heading and a cell for each column and, except after the last, a pair of separators.
// Column 3, for example, has the heading L214, the cell Text23 and the separators Line3 and
// Line13. Eight columns is the limit of this numbering: a ninth heading would be named L2110,
// while preprintedForms would count to L220.
void addColumnBand(int style, Section& ph, Section& d) {
  const std::vector<BandColumn>& band = bands()[style - 1];
  const int n = int(band.size());
  for (int k = 1; k <= n; ++k) {
    const BandColumn& c = band[k - 1];
    // The layout changes only the size of these fonts, so face and weight are decided here.
    const FontSpec headingFont = style == 1 ? ming(12, true) : kai(11.25, true);
    const FontSpec cellFont = style == 1 ? ming(12) : (k <= 2 ? ming(11.25) : arial(11.25));
    ph.addLabel(QStringLiteral("L21%1").arg(k + 1), {}, c.heading.left, c.heading.top, c.heading.width,
                c.heading.height, headingFont, c.headingLeft ? L : C);
    d.addTextBox(QStringLiteral("Text2%1").arg(k), QLatin1String(c.field), c.cell.left, c.cell.top, c.cell.width,
                 c.cell.height, cellFont, c.cellAlign);
    if (k < n) {
      // Starts below the rule Shape2 (2000 + 15) and ends at Shape1 (2015 + 385 = 2400); its
      // partner in the detail section runs the full 400 of a row.
      ph.addLine(QStringLiteral("Line%1").arg(k), c.separator, 2015, 0, 385);
      d.addLine(QStringLiteral("Line1%1").arg(k), c.separator, 0, 0, 400);
    }
  }
}

void setBox(report::Control& c, const Box& b) {
  c.Left = b.left, c.Top = b.top, c.Width = b.width, c.Height = b.height;
}

// The frame of styles 2 to 5: the title centred under the company name, the company lines at the top right,
// their own boxes and fonts.
void applySharedFrame(int style, report::Report& r) {
  // Needs the shared controls in place already and a style of at least 2, since the boxes are
  // indexed by style - 2.
  for (const FrameBoxes& f : frameBoxes()) {
    const Box& own = f.boxes[style - 2];
    // A line has no width or no height but still counts as a real box, such as Line34 with 8325,
    // 0, 0, 1210; only four zeros fall back on style 2.
    const Box& box = own.width == 0 && own.height == 0 && own.left == 0 && own.top == 0 ? f.boxes[0] : own;
    // The table does not say which section holds a control, so each of the three is searched and a
    // null result is passed over.
    for (Section* s : {&r.pageHeader(), &r.detail(), &r.pageFooter()})
      if (report::Control* c = s->find(QLatin1String(f.name))) setBox(*c, box);
  }
  Section& ph = r.pageHeader();
  ph.control(QStringLiteral("Label1")).Alignment = C;
  ph.control(QStringLiteral("Label2")).Font = kai(20.25);
  ph.control(QStringLiteral("Lab12")).Font = thinMing(9.75);
  // LP203 has no row in the box table, so the page line is placed again from the new box of LP202,
  // which the loop above must have set.
  const report::Control& pages = ph.control(QStringLiteral("LP202"));
  report::placePageLine(r, ph, {.captionName = pages.Name, .numbersName = QStringLiteral("LP203"), .left = pages.Left,
                                .top = pages.Top, .height = pages.Height, .captionFont = pages.Font,
                                .numbersFont = thinMing(11.25)});
  // Hidden rather than left out, so preprintedForms can still find it by name.
  if (style == 5) ph.control(QStringLiteral("Shape20")).Visible = false;
  Section& pf = r.pageFooter();
  for (const char* name : {"L34", "L35", "L36"}) {
    report::Control& c = pf.control(QLatin1String(name));
    c.Font = kai(12);
    c.Alignment = C;
  }
  for (const char* name : {"Lab21", "Lab22", "Lab23"}) {
    report::Control& c = pf.control(QLatin1String(name));
    c.Font = arial(11.25);
    c.Alignment = R;
  }
}

}  // namespace

// The check of the style number: it throws before the table is indexed, and both styleDesign and
// the Layout constructor rely on it.
int styleColumns(int style) {
  if (style < 1 || style > kStyleCount) throw std::out_of_range("trade-document style");
  return int(bands()[style - 1].size());
}

// Style 1 has no number in its name: RptDDvr, then RptDDvr2 to RptDDvr5. The style is not checked
// here.
QString styleReportName(int style) {
  return style == 1 ? QStringLiteral("RptDDvr") : QStringLiteral("RptDDvr%1").arg(style);
}

report::Report styleDesign(int style) {
  styleColumns(style);  // checks the style
  report::Report r;
  r.Name = styleReportName(style);
  // Size, margins and paper are fixed here, not taken from the session; the layout later replaces
  // the width by the border plus 30 and the footer height by PrSHeight.
  r.ReportWidth = 10920;
  r.LeftMargin = 600;
  r.RightMargin = 0;
  r.TopMargin = 0;
  r.BottomMargin = 800;
  r.PaperSize = report::Paper::HalfLetter;
  r.pageHeader().Height = 2430;
  r.detail().Height = 400;
  r.pageFooter().Height = 1620;
  addPageHeader(r, r.pageHeader());
  addDetailFrame(r.detail());
  addPageFooter(r.pageFooter());
  addColumnBand(style, r.pageHeader(), r.detail());
  // Comes last, because it finds and changes controls that the calls above add; for style 1 their
  // result stands as it is.
  if (style > 1) applySharedFrame(style, r);
  return r;
}

}  // namespace ganu::print::reports
