/*
 * Builds the printed layouts of the account listings and statements. Each public function starts
 * from newReport, places labels, rules and text boxes at fixed positions in twips, and ends with
 * bind, which attaches the print rows as a record set. Print rows reach the paper by name alone:
 * bind names the columns with fieldName, and the detail text boxes ask for the same names, so the
 * field count and digit width must agree in both places. The three listings carry their headings
 * in the report header, the three statements in the page header, where they repeat on every page.
 * Company name, print date and margins are read while the report is built.
 */
#include "ganu/accounting/books/BookReports.h"

#include <algorithm>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/report/Fonts.h"
#include "platform/report/PageLine.h"
#include "platform/services/Services.h"

namespace ganu::books {

namespace {

using report::Align;
using report::FontSpec;

const QString kMing = QStringLiteral("新細明體");
const QString kKai = QStringLiteral("標楷體");
const QString kTimes = QStringLiteral("Times New Roman");

FontSpec font(const QString& name, double size, bool bold = false) {
  FontSpec f;
  f.Name = name;
  f.Size = size;
  f.Bold = bold;
  return f;
}

// A new report of `width` twips on A4 with the print options' margins.
report::Report newReport(const QString& name, int width) {
  const Session& s = session();
  report::Report r;
  r.Name = name;
  // All positions are twips, 1440 to the inch. A4 is about 11906 wide, so a report of 11100 leaves
  // about 806 for both side margins together.
  r.ReportWidth = width;
  r.PaperSize = report::Paper::A4;
  // The right margin is not taken from the print options; a layout that needs a certain one sets
  // it itself, as RptAccFs2 does.
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  return r;
}

// Pads the field number with zeros: 1 with two digits is "P01", with three "P001". A text box
// finds its column only when both were named with the same width.
QString fieldName(int i, int digits) { return QStringLiteral("P%1").arg(i, digits, 10, QLatin1Char('0')); }

// The print record set: SNu and `fields` text fields, one record per print row in row order, read from the rows
// as the layout needs them.
void bind(report::Report& r, const PrintRows& rows, int fields, int digits = 2) {
  QStringList columns{QStringLiteral("SNu")};
  std::vector<int> cells{report::Table::kRowNumber};
  for (int i = 1; i <= fields; ++i) {
    columns << fieldName(i, digits);
    // Field numbers start at 1, the entries of `cells` at 0. A field with no entry or a negative
    // one becomes a blank column, so each text box still finds its field. With cells {0, -1, 3}
    // and four fields, P01 reads source column 0, P02 is blank, P03 reads column 3 and P04 is
    // blank.
    const int cell = i <= int(rows.cells.size()) ? rows.cells[size_t(i - 1)] : -1;
    cells.push_back(cell >= 0 ? cell : report::Table::kBlank);
  }
  r.setDataSource(report::Table(columns, rows.source, std::move(cells)));
}

// The date goes into a label as plain text, so a report keeps the date on which it was built.
QString today() { return FormatDispDateB(platform::clock().today()); }

// The place of one heading label or detail text box, in twips. An array of these is in column
// order, and the index, not the name, ties an entry to its caption and field. `grows` is read only
// for the detail boxes of the three listings; the heading entries just carry false.
struct Box {
  const char* name;
  int left, top, width, height;
  Align align;
  bool grows;
};

// The statements' report footer: a rule across the page and the three signature places under it.
void signatureFooter(report::Report& r, int height, const QString& lineName, int lineWidth, int top) {
  // As a report footer it comes once, after the last row, and not on every page. The caller names
  // the rule because the statements have used different line names by then: Line3 is the next one
  // in RptAccFs, Line7 in RptAccFsg.
  report::Section& f = r.reportFooter();
  f.Height = height;
  f.addLine(lineName, 0, 0, lineWidth, 0);
  f.addLabel(QStringLiteral("Label17"), QStringLiteral("負責人："), 585, top, 1050, 255, font(kMing, 11.25));
  f.addLabel(QStringLiteral("Label18"), QStringLiteral("主辦會計："), 4440, top, 1440, 255, font(kMing, 11.25));
  f.addLabel(QStringLiteral("Label19"), QStringLiteral("製表："), 8265, top, 1440, 255, font(kMing, 11.25));
}

// The page line: "頁次：" and the page numbers after it within the paper.
void pageLine(report::Report& r, report::Section& h, int left, int top, const FontSpec& labelFont,
              const FontSpec& numberFont) {
  report::PageLine line;
  line.left = left;
  line.top = top;
  line.captionFont = labelFont;
  line.numbersFont = numberFont;
  report::placePageLine(r, h, line);
}

}  // namespace

// A listing of ten columns whose title and captions come from the caller, so one layout can serve
// several listings. Column i takes caption i above and field i + 1 below; `heads`, `boxes` and the
// count given to bind have to change together.
report::Report RptAccDateWK(const QString& title, const QStringList& captions, const PrintRows& rows) {
  report::Report r = newReport(QStringLiteral("RptAccDateWK"), 11100);
  report::Section& h = r.reportHeader();
  h.Height = 795;
  h.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 0, 4080, 435, font(kKai, 14.25, true));
  h.addLabel(QStringLiteral("Label2"), title, 4080, 45, 3030, 390, font(kKai, 14.25, true));
  h.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7215, 75, 1365, 270, font(kKai, 12, true));
  h.addLabel(QStringLiteral("Label4"), today(), 8460, 75, 1095, 270, font(kTimes, 12));
  pageLine(r, h, 9705, 75, font(kKai, 12, true), font(kTimes, 9));
  const Box heads[10] = {{"Label5", 75, 510, 885, 240, Align::Left, false},    {"Label6", 990, 510, 810, 240, Align::Left, false},
                         {"Label7", 1875, 510, 900, 240, Align::Left, false},  {"Label8", 2940, 510, 915, 240, Align::Left, false},
                         {"Label9", 4035, 510, 1395, 240, Align::Left, false}, {"Label10", 5550, 510, 555, 240, Align::Right, false},
                         {"Label11", 6165, 510, 1245, 240, Align::Left, false}, {"Label12", 7620, 510, 1035, 240, Align::Right, false},
                         {"Label13", 9000, 510, 900, 240, Align::Right, false}, {"Label16", 10035, 510, 1035, 240, Align::Right, false}};
  // value() gives an empty text past the end of the list, so a caller with fewer than ten captions
  // gets blank headings instead of an index error.
  for (int i = 0; i < 10; ++i)
    h.addLabel(QString::fromUtf8(heads[i].name), captions.value(i), heads[i].left, heads[i].top, heads[i].width,
               heads[i].height, font(kMing, 9.75, true), heads[i].align);
  h.addLine(QStringLiteral("Shape1"), 0, 390, 11100, 0);
  h.addLine(QStringLiteral("Shape2"), 0, 780, 11100, 0);

  report::Section& d = r.detail();
  d.Height = 330;
  const Box boxes[10] = {{"Text1", 75, 45, 870, 210, Align::Left, false},    {"Text2", 990, 45, 780, 210, Align::Left, false},
                         {"Text3", 1845, 45, 1005, 210, Align::Left, false}, {"Text4", 2940, 45, 1005, 210, Align::Left, false},
                         {"Text5", 4035, 45, 1500, 210, Align::Left, true},  {"Text6", 5640, 45, 345, 210, Align::Right, false},
                         {"Text7", 6195, 45, 1275, 210, Align::Left, true},  {"Text8", 7545, 45, 1125, 210, Align::Right, false},
                         {"Text9", 8820, 45, 1095, 210, Align::Right, false}, {"Text10", 10035, 45, 1020, 210, Align::Right, false}};
  for (int i = 0; i < 10; ++i)
    d.addTextBox(QString::fromUtf8(boxes[i].name), fieldName(i + 1, 2), boxes[i].left, boxes[i].top, boxes[i].width,
                 boxes[i].height, font(kMing, 9.75), boxes[i].align)
        .CanGrow = boxes[i].grows;
  // The rule under each row lies at 300, below the boxes, which end at 45 + 210 = 255, and within
  // the section's height of 330.
  d.addLine(QStringLiteral("Shape5"), 0, 300, 11100, 0);
  r.Tag = title;
  bind(r, rows, 10);
  return r;
}

// Built like RptAccDateWK but with seven wider columns in 12 point type; title and captions are
// again the caller's.
report::Report RptAccTm(const QString& title, const QStringList& captions, const PrintRows& rows) {
  report::Report r = newReport(QStringLiteral("RptAccTm"), 11130);
  report::Section& h = r.reportHeader();
  h.Height = 795;
  h.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 30, 4080, 300, font(kKai, 14.25, true));
  h.addLabel(QStringLiteral("Label2"), title, 4080, 45, 3030, 285, font(kKai, 14.25, true));
  h.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7185, 105, 1305, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label4"), today(), 8370, 105, 1095, 270, font(kTimes, 12));
  pageLine(r, h, 9675, 105, font(kMing, 12), font(kTimes, 9));
  h.addLine(QStringLiteral("Shape1"), 0, 390, 11100, 0);
  const Box heads[7] = {{"Label5", 30, 465, 1080, 270, Align::Left, false},    {"Label6", 1590, 465, 1245, 270, Align::Left, false},
                        {"Label7", 3915, 495, 1230, 270, Align::Left, false},  {"Label8", 5460, 465, 1080, 270, Align::Right, false},
                        {"Label9", 6945, 465, 1080, 270, Align::Right, false}, {"Label10", 8445, 465, 1080, 270, Align::Right, false},
                        {"Label11", 9960, 465, 1080, 270, Align::Right, false}};
  for (int i = 0; i < 7; ++i)
    h.addLabel(QString::fromUtf8(heads[i].name), captions.value(i), heads[i].left, heads[i].top, heads[i].width,
               heads[i].height, font(kMing, 12, true), heads[i].align);
  h.addLine(QStringLiteral("Shape2"), 0, 780, 11100, 0);

  report::Section& d = r.detail();
  d.Height = 315;
  // The amount boxes begin further left than their headings to hold long numbers, but the right
  // edges are matched: Text4 ends at 5205 + 1335 = 6540, as Label8 does at 5460 + 1080. Moving a
  // column means moving both entries.
  const Box boxes[7] = {{"Text1", 30, 45, 1470, 255, Align::Left, false},    {"Text2", 1590, 45, 2250, 255, Align::Left, true},
                        {"Text3", 3900, 45, 1260, 255, Align::Left, false},  {"Text4", 5205, 45, 1335, 255, Align::Right, false},
                        {"Text5", 6645, 45, 1365, 255, Align::Right, true},  {"Text6", 8160, 45, 1365, 255, Align::Right, false},
                        {"Text7", 9645, 45, 1395, 255, Align::Right, true}};
  for (int i = 0; i < 7; ++i)
    d.addTextBox(QString::fromUtf8(boxes[i].name), fieldName(i + 1, 2), boxes[i].left, boxes[i].top, boxes[i].width,
                 boxes[i].height, font(kMing, 12), boxes[i].align)
        .CanGrow = boxes[i].grows;
  // At 314 the rule is still inside the section, which is 315 high; a taller box needs both
  // numbers raised.
  d.addLine(QStringLiteral("Shape5"), 0, 314, 11100, 0);
  r.reportFooter().Height = 60;
  r.Tag = title;
  bind(r, rows, 7);
  return r;
}

// The title and captions are fixed here, so the caller hands over only the rows, with the fields
// in the order date, voucher number, summary, debit, credit, balance.
report::Report RptAccALKm(const PrintRows& rows) {
  report::Report r = newReport(QStringLiteral("RptAccALKm"), 10980);
  report::Section& h = r.reportHeader();
  h.Height = 795;
  h.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 30, 4080, 300, font(kKai, 14.25, true));
  h.addLabel(QStringLiteral("Label2"), QStringLiteral("明細分類帳報表"), 4080, 45, 3030, 285, font(kKai, 14.25, true));
  h.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7200, 45, 1305, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label4"), today(), 8385, 45, 1095, 270, font(kTimes, 12));
  pageLine(r, h, 9540, 45, font(kMing, 12), font(kMing, 12));
  const Box heads[6] = {{"Label5", 30, 495, 945, 270, Align::Left, false},     {"Label6", 1125, 495, 1245, 270, Align::Left, false},
                        {"Label7", 2685, 525, 3660, 270, Align::Left, false},  {"Label8", 6660, 495, 1215, 270, Align::Right, false},
                        {"Label9", 8205, 495, 1230, 270, Align::Right, false}, {"Label10", 9765, 495, 1140, 270, Align::Right, false}};
  const QStringList captions{QStringLiteral("日期"),     QStringLiteral("傳票編號"), QStringLiteral("摘要"),
                             QStringLiteral("借方金額"), QStringLiteral("貸方金額"), QStringLiteral("結餘金額")};
  // The captions are indexed directly, unlike in the listings above, so the list must hold one for
  // each entry of `heads`.
  for (int i = 0; i < 6; ++i)
    h.addLabel(QString::fromUtf8(heads[i].name), captions[i], heads[i].left, heads[i].top, heads[i].width,
               heads[i].height, font(kMing, 12, true), heads[i].align);
  h.addLine(QStringLiteral("Shape2"), 0, 780, 10950, 0);

  report::Section& d = r.detail();
  d.Height = 330;
  const Box boxes[6] = {{"Text1", 30, 45, 1020, 255, Align::Left, false},   {"Text2", 1125, 45, 1515, 255, Align::Left, true},
                        {"Text3", 2670, 45, 3690, 255, Align::Left, false}, {"Text4", 6405, 45, 1470, 255, Align::Right, false},
                        {"Text5", 7905, 45, 1515, 255, Align::Right, true}, {"Text6", 9480, 45, 1425, 255, Align::Right, false}};
  // The summary, at index 2, is set in 11.25 points against 12 for the rest. Its box does not
  // grow, and the smaller type fits more of a long text on the line.
  for (int i = 0; i < 6; ++i)
    d.addTextBox(QString::fromUtf8(boxes[i].name), fieldName(i + 1, 2), boxes[i].left, boxes[i].top, boxes[i].width,
                 boxes[i].height, font(kMing, i == 2 ? 11.25 : 12), boxes[i].align)
        .CanGrow = boxes[i].grows;
  d.addLine(QStringLiteral("Shape5"), 0, 315, 10950, 0);
  r.Tag = QStringLiteral("明細分類帳報表 列印");
  bind(r, rows, 6);
  return r;
}

// One income statement in three forms. `layout` changes the headings only: 1 compares with last
// year's amount, 2 shows subtotal and total, and any other value shows the amount accumulated over
// the year. The same five fields are bound each time, so the caller must fill the rows to suit the
// form it asks for.
report::Report RptAccFs(int layout, const QString& start, const QString& end, const PrintRows& rows) {
  report::Report r = newReport(QStringLiteral("RptAccFs"), 11190);
  report::Section& h = r.pageHeader();
  h.Height = 1080;
  h.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 195, 4560, 300, font(kKai, 14.25, true), Align::Center);
  h.addLabel(QStringLiteral("Label2"), QStringLiteral("損 益 表"), 4875, 180, 1425, 300, font(kKai, 14.25, true));
  h.addLabel(QStringLiteral("Label3"), QStringLiteral("製表日期："), 7245, 15, 1335, 270, font(kKai, 12, true));
  h.addLabel(QStringLiteral("Label4"), today(), 8520, 30, 1095, 270, font(kMing, 12));
  pageLine(r, h, 9645, 15, font(kKai, 12, true), font(kTimes, 9));
  h.addLabel(QStringLiteral("Label5"), QStringLiteral("起始："), 7245, 375, 900, 270, font(kKai, 12, true));
  h.addLabel(QStringLiteral("Label12"), start, 8040, 390, 1095, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label13"), QStringLiteral("終止："), 9240, 375, 870, 270, font(kKai, 12, true));
  h.addLabel(QStringLiteral("Label16"), end, 10005, 390, 1080, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label6"), QStringLiteral("類別 & 科目名稱"), 75, 765, 2040, 270, font(kMing, 12, true));
  h.addLabel(QStringLiteral("Label7"), QStringLiteral("本期金額"), 4620, 765, 1275, 270, font(kMing, 12, true), Align::Right);
  h.addLabel(QStringLiteral("Label8"), layout == 2 ? QStringLiteral("小計") : QStringLiteral("比例 %"), 6480, 765, 900, 270,
             font(kMing, 12, true), Align::Right);
  h.addLabel(QStringLiteral("Label9"),
             layout == 1   ? QStringLiteral("上年度金額")
             : layout == 2 ? QStringLiteral("總計")
                           : QStringLiteral("年度累計金額"),
             7950, 750, 1680, 270, font(kMing, 12, true), Align::Right);
  // In layout 2 the last heading is hidden, but Text9 below it still prints whatever P05 holds;
  // the rows decide whether that column stays empty.
  h.addLabel(QStringLiteral("Label11"), QStringLiteral("比例 %"), 10200, 750, 945, 270, font(kMing, 12, true), Align::Right)
      .Visible = layout != 2;
  h.addLine(QStringLiteral("Line1"), 0, 705, 11190, 0);
  // Zero width makes this a vertical rule; it runs from 705 to 705 + 345 = 1050, inside the
  // header's 1080.
  h.addLine(QStringLiteral("Line2"), 5670, 705, 0, 345);

  report::Section& d = r.detail();
  d.Height = 300;
  // The box names do not follow the column order: Text11 is the second box and shows P02, the
  // current period's amount.
  const Box boxes[5] = {{"Text4", 120, 35, 4335, 255, Align::Left, false},  {"Text11", 4650, 35, 1215, 255, Align::Right, false},
                        {"Text7", 6660, 35, 720, 255, Align::Right, false}, {"Text8", 8025, 35, 1590, 255, Align::Right, false},
                        {"Text9", 9885, 35, 1215, 255, Align::Right, false}};
  for (int i = 0; i < 5; ++i)
    d.addTextBox(QString::fromUtf8(boxes[i].name), fieldName(i + 1, 2), boxes[i].left, boxes[i].top, boxes[i].width,
                 boxes[i].height, font(kMing, i == 0 ? 11.25 : 12), boxes[i].align);
  // Nothing is placed in the page footer; its height only keeps some space free at the foot of
  // each page.
  r.pageFooter().Height = 75;
  signatureFooter(r, 315, QStringLiteral("Line3"), 11190, 75);
  r.Tag = QStringLiteral("損益表 列印");
  bind(r, rows, 5);
  return r;
}

// A landscape comparison of one name column and twelve amount columns. `captions` holds the name
// column's heading first and then the twelve others, and the fields run from P001 to P013 in the
// same order.
report::Report RptAccFs2(const QStringList& captions, const PrintRows& rows) {
  report::Report r = newReport(QStringLiteral("RptAccFs2"), 16440);
  r.Orientation = QPageLayout::Landscape;
  // These margins replace the ones newReport took from the print options. The layout is 16440
  // twips wide and the long side of A4 about 16838, which leaves hardly any room at the sides.
  r.LeftMargin = 200;
  r.RightMargin = 200;
  r.TopMargin = 0;
  r.BottomMargin = 800;
  report::Section& h = r.pageHeader();
  h.Height = 780;
  h.addLabel(QStringLiteral("Lab1"), QStringLiteral("期間月表比較式"), 0, 0, 12285, 270, font(kKai, 12, true));
  h.addLabel(QStringLiteral("Label1"), captions.value(0), 105, 480, 3165, 240, font(kMing, 9));
  // The last column ends at 15510 + 930 = 16440, exactly the report's width, so it cannot move
  // right or get wider unless the report does too.
  const int headLefts[12] = {3435, 4440, 5505, 6600, 7665, 8745, 9855, 10980, 12150, 13230, 14355, 15510};
  // The name column has already used Label1 and caption 0, hence the offsets: i = 0 gives Label2
  // with caption 1, i = 11 gives Label13 with caption 12.
  for (int i = 0; i < 12; ++i)
    h.addLabel(QStringLiteral("Label%1").arg(i + 2), captions.value(i + 1), headLefts[i], 480, 930, 240, font(kMing, 9),
               Align::Right);
  report::Section& d = r.detail();
  d.Height = 285;
  d.addTextBox(QStringLiteral("Text1"), fieldName(1, 3), 105, 45, 2850, 225, font(kMing, 9)).CanGrow = true;
  const int boxLefts[12] = {3420, 4440, 5505, 6585, 7680, 8745, 9855, 10980, 12135, 13230, 14340, 15510};
  // The same shift applies to the fields: i = 0 is Text2 on P002 and i = 11 is Text13 on P013.
  for (int i = 0; i < 12; ++i)
    d.addTextBox(QStringLiteral("Text%1").arg(i + 2), fieldName(i + 2, 3), boxLefts[i], 45, i == 2 ? 975 : 930, 225,
                 font(kMing, 9), Align::Right);
  r.reportFooter().Height = 360;
  // The 3 must match the digits used for the text boxes above. With bind's default of 2 the record
  // set would offer P01 while the boxes ask for P001.
  bind(r, rows, 13, 3);
  return r;
}

// The balance sheet prints its two sides next to each other from one record: P01 to P03 are an
// asset account, its amount and its percentage, P04 to P06 the same for liabilities and equity. A
// print row therefore carries a line of both sides, and the shorter side needs blank cells in the
// rows that remain.
report::Report RptAccFsg(const QString& start, const QString& end, const PrintRows& rows) {
  report::Report r = newReport(QStringLiteral("RptAccFsg"), 11205);
  report::Section& h = r.pageHeader();
  h.Height = 1155;
  h.addLabel(QStringLiteral("Label1"), session().gCompanyName, 2917, 105, 5370, 300, font(kKai, 14.25, true), Align::Center);
  h.addLabel(QStringLiteral("Label2"), QStringLiteral("資 產 負 債 表"), 4188, 465, 2828, 300, font(kKai, 14.25, true),
             Align::Center);
  h.addLabel(QStringLiteral("Label3"), QStringLiteral("製表日期："), 7350, 480, 1335, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label4"), today(), 8550, 480, 1170, 270, font(kMing, 12));
  pageLine(r, h, 9750, 480, font(kMing, 12), font(kMing, 12));
  h.addLabel(QStringLiteral("Label5"), QStringLiteral("起始："), 60, 510, 900, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label12"), start, 795, 510, 1155, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label13"), QStringLiteral("終止："), 2055, 510, 870, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label16"), end, 2760, 510, 1140, 270, font(kMing, 12));
  h.addLabel(QStringLiteral("Label6"), QStringLiteral("資產類會計科目"), 75, 855, 1905, 270, font(kMing, 12, true));
  h.addLabel(QStringLiteral("Label7"), QStringLiteral("金額"), 3855, 840, 750, 270, font(kMing, 12, true), Align::Right);
  h.addLabel(QStringLiteral("Label8"), QStringLiteral("比例 %"), 4695, 840, 900, 270, font(kMing, 12, true), Align::Right);
  h.addLabel(QStringLiteral("Label9"), QStringLiteral("負債及股東權益會計科目"), 5730, 840, 3060, 270, font(kMing, 12, true));
  h.addLabel(QStringLiteral("Label10"), QStringLiteral("金額"), 9405, 840, 720, 270, font(kMing, 12, true), Align::Right);
  h.addLabel(QStringLiteral("Label11"), QStringLiteral("比例 %"), 10200, 840, 945, 270, font(kMing, 12, true), Align::Right);
  h.addLine(QStringLiteral("Line1"), 0, 795, 11205, 0);
  h.addLine(QStringLiteral("Line2"), 0, 1140, 11205, 0);
  h.addLine(QStringLiteral("Line3"), 5670, 795, 0, 345);

  report::Section& d = r.detail();
  d.Height = 360;
  // Keeps a row whole at a page break, so that both sides and the vertical rules beside them stay
  // on the same page.
  d.KeepTogether = true;
  const Box boxes[6] = {{"Text4", 75, 35, 3195, 255, Align::Left, false},    {"Text11", 3420, 35, 1215, 255, Align::Right, false},
                        {"Text7", 4860, 35, 720, 255, Align::Right, false},  {"Text8", 5760, 35, 3165, 255, Align::Left, false},
                        {"Text9", 8970, 35, 1215, 255, Align::Right, false}, {"Text10", 10245, 35, 870, 255, Align::Right, false}};
  for (int i = 0; i < 6; ++i)
    d.addTextBox(QString::fromUtf8(boxes[i].name), fieldName(i + 1, 2), boxes[i].left, boxes[i].top, boxes[i].width,
                 boxes[i].height, font(kMing, i == 0 ? 11.25 : 12), boxes[i].align);
  // The three vertical rules are as high as the section, 360, so those of successive rows join
  // into unbroken lines; a change to d.Height has to be made here too. The middle one, at 5670,
  // continues Line3 of the header.
  d.addLine(QStringLiteral("Line4"), 0, 0, 0, 360);
  d.addLine(QStringLiteral("Line5"), 5670, 0, 0, 360);
  d.addLine(QStringLiteral("Line6"), 11205, 0, 0, 360);
  signatureFooter(r, 330, QStringLiteral("Line7"), 11205, 90);
  r.Tag = QStringLiteral("資產負債表 列印");
  bind(r, rows, 6);
  return r;
}

}  // namespace ganu::books
