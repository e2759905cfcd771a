/*
 * Turns an analysis grid into a table of print rows and lays out the two reports that print it,
 * one for process costs and one for materials. The rows are built first and handed to a layout
 * function, which reads the same grid again for its titles. Table and layout meet only through the
 * numbered field names, so both must count the columns alike.
 */
#include "ganu/master/costing/CostPrints.h"

#include "ganu/core/Session.h"
#include "ganu/master/costing/CostAnalysis.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Literal.h"
#include "platform/report/PageLine.h"

namespace ganu::costing {

using text::u;

namespace {

constexpr int kFields = 15;

// The number is padded to three digits: 1 gives P001, 15 gives P015.
QString fieldName(int m) { return QStringLiteral("P%1").arg(m, 3, 10, QLatin1Char('0')); }

// The page line "頁次：" %p / %P from x.
void addPageNumbers(report::Report& r, report::Section& header, int x, int y) {
  const report::FontSpec font{u("新細明體"), 12};
  report::placePageLine(r, header, {.numbersName = u("Label18"), .left = x, .top = y, .captionFont = font, .numbersFont = font});
}

}  // namespace

report::Table costPrintRows(const grid::FlexGrid& g, bool material, bool pricesHidden) {
  report::Table t;
  t.columns << u("SNu");
  for (int m = 1; m <= kFields; ++m) t.columns << fieldName(m);
  // Grid row 0 holds the titles, so printing starts at row 1, and that row number becomes SNu.
  for (int r = 1; r < g.Rows(); ++r) {
    std::vector<QVariant> row{r};
    // SNu already takes one place in the row, so the loop stops at 16 values, which is SNu and 15
    // fields.
    for (int c = 1; c < g.Cols() && int(row.size()) <= kFields; ++c) {
      if (g.ColHidden(c)) continue;
      // The test uses the grid column, not the field number, since hidden columns shift the
      // fields. A hidden price still pushes an empty text, so the fields after it keep their
      // numbers.
      const bool price = material ? (c == 5 || c == 6) : c > 4;
      row.push_back(pricesHidden && price ? QString() : g.TextMatrix(r, c));
    }
    while (int(row.size()) <= kFields) row.push_back(QString());
    t.rows.push_back(row);
  }
  return t;
}

report::Report buildCostReport(const grid::FlexGrid& g, const report::Table& rows, const QString& code,
                               const QString& name) {
  report::Report r;
  r.Name = u("RptPrt_Ms");
  r.ReportWidth = 12420;
  r.RightMargin = 200;
  r.BottomMargin = 800;
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.Orientation = QPageLayout::Landscape;
  const report::FontSpec font{u("新細明體"), 9};

  report::Section& header = r.pageHeader();
  header.Height = 675;
  header.addLabel(u("Lab1"), u("加工流程成本分析：") + code + u(" / ") + name, 30, 45, 10815, 315,
                  {u("標楷體"), 12, true});
  addPageNumbers(r, header, 10995, 60);
  report::Section& detail = r.detail();
  detail.Height = 345;

  // The fields the last row filled: the number of visible columns printed.
  int filled = 0;
  for (int c = 1; c < g.Cols() && filled < kFields; ++c)
    if (!g.ColHidden(c)) ++filled;
  int x = 0, used = 0;
  for (int c = 1; c < g.Cols() && used < kFields; ++c) {
    if (g.ColHidden(c)) continue;
    // Counts visible columns just as costPrintRows does, so box n reads the field filled from the
    // same grid column; column visibility must not change between the two calls.
    ++used;
    int left = 0, width = 0;
    if (c == costcol::ColItem) {
      width = g.ColWidth(costcol::ColItem);
    } else {
      left = x + 10;
      width = used == filled ? 1100 : 750;
    }
    // x is the sum of the widths so far. With an item column 4000 wide, the second column starts
    // at 4010 and moves x to 4750, so the third starts at 4760, where the second ends.
    x = (c == 1 ? 0 : x) + width;
    const report::Align align = c == 1 ? report::Align::Left : report::Align::Right;
    header.addLabel(QStringLiteral("Label%1").arg(used), g.TextMatrix(0, c), left, 420, width, 240, font, align);
    // Only the item box may grow in height, for long names; the number boxes keep theirs.
    detail.addTextBox(QStringLiteral("Text%1").arg(used), fieldName(used), left, 45, width, 240, font, align)
        .CanGrow = c == 1;
  }
  // Both rules end at the final x, so they follow the number of columns printed.
  header.addLine(u("Line2"), 0, 660, x, 0);
  detail.addLine(u("Line1"), 0, 315, x, 0);
  r.setDataSource(rows);
  return r;
}

report::Report buildMaterialReport(const grid::FlexGrid& g, const report::Table& rows, bool withSuppliers,
                                   bool pricesHidden, const QString& code, const QString& name) {
  report::Report r;
  r.Name = withSuppliers ? u("RptPrt_Ms3") : u("RptPrt_Ms2");
  r.ReportWidth = withSuppliers ? 15585 : 10785;
  r.LeftMargin = 600;
  r.BottomMargin = 800;
  r.TopMargin = session().gTopMargin;
  if (withSuppliers) r.Orientation = QPageLayout::Landscape;
  const report::FontSpec heading{u("新細明體"), 11.25, true};
  const report::FontSpec text{u("新細明體"), 11.25};

  report::Section& header = r.pageHeader();
  header.Height = withSuppliers ? 870 : 897;
  header.addLabel(u("Lab1"), u("物料成本分析：") + code + u(" / ") + name, 45, 150, withSuppliers ? 10635 : 9255, 330,
                  {u("標楷體"), 14.25, true});
  struct Column {
    int labelX, labelY, labelW, textX, textW;
    report::Align align;
  };
  // Fixed places for grid columns 1 to 8; the last two, supplier and remark, are used only on the
  // wider landscape page.
  const Column columns[8] = {{0, 600, 5865, 0, 6015, report::Align::Left},
                             {5970, 585, 810, 6030, 855, report::Align::Left},
                             {6810, 585, 855, 6780, 915, report::Align::Right},
                             {7725, 585, 735, 7710, 765, report::Align::Right},
                             {8535, 585, 1005, 8520, 1065, report::Align::Right},
                             {9585, 585, 1140, 9630, 1125, report::Align::Right},
                             {10830, 585, 810, 10860, 1215, report::Align::Left},
                             {12210, 585, 1125, 12150, 3390, report::Align::Left}};
  report::Section& detail = r.detail();
  detail.Height = withSuppliers ? 363 : 378;
  const int count = withSuppliers ? 8 : 6;
  // Here m is both grid column and field number, which agree as long as no grid column up to m is
  // hidden.
  for (int m = 1; m <= count; ++m) {
    const Column& c = columns[m - 1];
    // A column the grid does not have gets an empty title; its field still exists, because the
    // rows are padded to 15 fields.
    const QString title = m < g.Cols() ? g.TextMatrix(0, m) : QString();
    report::Control& label = header.addLabel(QStringLiteral("Label%1").arg(m), title, c.labelX, c.labelY, c.labelW,
                                             240, heading, c.align);
    // This hides only the titles of unit price and subtotal. Their values are blanked in
    // costPrintRows, so both calls need the same pricesHidden.
    if (pricesHidden && (m == 5 || m == 6)) label.Visible = false;
    detail.addTextBox(QStringLiteral("Text%1").arg(m), fieldName(m), c.textX, 60, c.textW, 240, text, c.align)
        .CanGrow = m == 1 || m == 8;
  }
  const int lineWidth = withSuppliers ? 15555 : 10740;
  header.addLine(u("Line2"), 0, 855, lineWidth, 0);
  report::Control& rule = detail.addLine(u("Line1"), 0, 330, withSuppliers ? 15510 : 10740, 0);
  rule.ForeColor = QColor(0x80, 0x80, 0x80);
  addPageNumbers(r, header, withSuppliers ? 14040 : 9375, withSuppliers ? 135 : 120);
  r.setDataSource(rows);
  return r;
}

}  // namespace ganu::costing
