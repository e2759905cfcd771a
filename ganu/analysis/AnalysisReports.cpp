/*
 * Lays out the printed analysis reports and prepares the tables they print from. Flat reports take
 * a feed from printFeed, whose columns P01, P02 and so on are the field names their text boxes
 * bind to; the trade detail report takes the two-level table that stagedTradeDetails reads from
 * the temporary database. Each report function sets the paper from the session, places its labels
 * and boxes section by section, attaches the data and fits the labels last, when all of them
 * exist. Paper, margins and company name are read from the session at build time, so a later
 * change affects only reports built after it.
 */
#include "ganu/analysis/AnalysisReports.h"
#include "ganu/analysis/AnalysisRun.h"

#include <QHash>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/services/Services.h"
#include "platform/report/PageLine.h"

namespace ganu::analysis {

namespace {

using report::Align;
using report::FontSpec;

// Paper and margins of the print options: the half page for modes 0 and 1, A4 for 2 and 3.
void setPaper(report::Report& r, int width) {
  // Any print mode other than 0 and 1 falls to A4, not just 2 and 3. The width comes from the
  // caller because each layout has its own.
  const Session& s = session();
  r.ReportWidth = width;
  r.PaperSize = s.gPrintMode == 0 || s.gPrintMode == 1 ? report::Paper::HalfLetter : report::Paper::A4;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
}

QString today() { return FormatDispDateB(platform::clock().today()); }

}  // namespace

// Turns numbered rows of text into a table with exactly count text columns, whatever the length of
// each row. With count 3, the row 7 with texts "a" and "b" becomes 7, "a", "b" and an empty text
// under SNu, P01, P02 and P03. Texts beyond count are dropped, and each text is cut to its first
// 100 characters.
report::Table printFeed(int count, const std::vector<std::pair<int, QStringList>>& rows) {
  report::Table t;
  t.columns << QStringLiteral("SNu");
  // The number is padded to two digits, 1 giving P01 and 10 giving P10. The report functions build
  // their field names with the same pattern, so the two must change together.
  for (int i = 1; i <= count; ++i) t.columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
  for (const auto& [number, texts] : rows) {
    std::vector<QVariant> record{number};
    for (int i = 0; i < count; ++i) record.emplace_back(i < texts.size() ? texts[i].left(100) : QString());
    t.rows.push_back(std::move(record));
  }
  return t;
}

// Needs a feed with the fields P01 to P07, in the order of the columns table below; printFeed with
// a count of at least 7 provides them.
report::Report tradeHistoryReport(const report::Table& feed, const HistoryHeading& heading) {
  report::Report r;
  r.Name = QStringLiteral("RptTradHs");
  setPaper(r, 11025);
  const FontSpec title{u("標楷體"), 14.25, true}, label{u("新細明體"), 12}, caption{u("新細明體"), 11.25, true},
      body{u("新細明體"), 11.25};
  report::Section& h = r.pageHeader();
  h.Height = 1095;
  h.addLabel(u("Label1"), session().gCompanyName, 0, 60, 4530, 330, title);
  h.addLabel(u("Label2"), u("歷史交易資料查詢"), 4575, 60, 2820, 330, title);
  h.addLabel(u("Label3"), u("列印日期："), 7455, 90, 1365, 270, label);
  h.addLabel(u("Label4"), today(), 8625, 90, 1020, 270, label);
  report::placePageLine(r, h, {.left = 9690, .top = 75, .height = 255, .captionFont = label, .numbersFont = label});
  h.addLabel(u("Label5"), u("查詢品項："), 30, 420, 1185, 270, label);
  h.addLabel(u("Label16"), heading.product, 1215, 420, 6150, 270, label);
  h.addLabel(u("Label12"), u("查詢期間："), 7455, 375, 1185, 270, label);
  h.addLabel(u("Lab2"), heading.period, 8625, 375, 2385, 270, label);
  report::Section& d = r.detail();
  d.Height = 345;
  // Caption and value have separate positions and widths, since a value box may be wider than its
  // caption: the first column has 1440 for the caption and 3360 for the name. The flag right
  // aligns both, so figures stand under their heading.
  struct Column {
    const char* caption;
    int capLeft, capWidth, left, width;
    bool right;
  };
  const Column columns[7] = {{"廠商名稱", 75, 1440, 75, 3360, false},   {"日期", 3510, 1005, 3510, 1110, false},
                             {"單號", 4665, 1005, 4665, 1785, false},    {"數量", 6540, 930, 6540, 900, true},
                             {"單價", 7530, 1005, 7530, 975, true},      {"總價", 8595, 1185, 8595, 1155, true},
                             {"進出累計", 9840, 1140, 9840, 1110, true}};
  // The position in the table decides the field: the fourth entry, 數量, gives the caption Cap4 and
  // the box Text4 bound to P04, right-aligned at 6540. Reordering the entries therefore changes
  // which field is printed under which caption.
  for (int i = 0; i < 7; ++i) {
    const Column& c = columns[i];
    const Align align = c.right ? Align::Right : Align::Left;
    h.addLabel(QStringLiteral("Cap%1").arg(i + 1), u(c.caption), c.capLeft, 810, c.capWidth, 255, caption, align);
    d.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')), c.left, 45,
                 c.width, 255, body, align);
  }
  h.addLine(u("Line1"), 0, 1065, 10980, 0);
  d.addLine(u("Line2"), 0, 330, 10980, 0);
  r.setDataSource(feed);
  report::fitLabelsToText(r);  // the labels sized to their texts in the print faces
  return r;
}

// The layout is the same for both variants; byCustomer changes only the title. The caller's
// captions name the columns: entry 0 heads the name in P01, entries 1 to 5 head the figures in P02
// to P06. A list that is too short leaves the remaining headings empty, because value returns an
// empty string for a missing index.
report::Report grossProfitReport(const report::Table& feed, bool byCustomer, const QString& period,
                                 const QStringList& captions) {
  report::Report r;
  r.Name = QStringLiteral("RptImDvSm");
  setPaper(r, 10815);
  const FontSpec title{u("標楷體"), 14.25}, label{u("新細明體"), 12}, serif{u("MS Serif"), 12},
      bold{u("新細明體"), 12, true}, body{u("新細明體"), 12}, numbers{u("Times New Roman"), 12};
  report::Section& h = r.pageHeader();
  h.Height = 1215;
  h.addLabel(u("Label1"), session().gCompanyName, 0, 15, 5550, 300, title);
  h.addLabel(u("Label2"), byCustomer ? u("客戶銷售毛利統計報表") : u("業務銷售毛利統計報表"), 0, 375, 5550, 315, title);
  h.addLabel(u("Label3"), u("列印日期："), 5760, 45, 1365, 270, label);
  h.addLabel(u("Label4"), today(), 6975, 45, 1440, 270, serif);
  report::placePageLine(r, h, {.left = 9360, .top = 45, .captionFont = label, .numbersFont = label});
  h.addLabel(u("Label12"), u("日期區間："), 5760, 375, 1305, 270, label);
  h.addLabel(u("Lab2"), period, 6975, 375, 2760, 270, label);
  h.addLabel(u("Lab31"), captions.value(0), 0, 930, 2820, 270, bold);
  const int capLeft[5] = {4020, 5430, 6870, 8235, 9690}, capWidth[5] = {1335, 1320, 1305, 1365, 1050};
  for (int i = 0; i < 5; ++i)
    h.addLabel(QStringLiteral("Lab3%1").arg(i + 2), captions.value(i + 1), capLeft[i], 930, capWidth[i], 270, bold, Align::Right);
  h.addShape(u("Shape1"), 0, 1200, 10755, 15);
  report::Section& d = r.detail();
  d.Height = 375;
  d.addTextBox(u("Text1"), u("P01"), 45, 45, 3885, 255, body);
  // These offsets differ slightly from the caption offsets above, so moving a column means
  // changing both pairs of arrays.
  const int left[5] = {3975, 5385, 6795, 8220, 9675}, width[5] = {1350, 1350, 1350, 1350, 1050};
  for (int i = 0; i < 5; ++i) {
    report::Control& c = d.addTextBox(QStringLiteral("Text%1").arg(i + 2), QStringLiteral("P%1").arg(i + 2, 2, 10, QLatin1Char('0')),
                                      left[i], 15, width[i], 255, numbers, Align::Right);
    // Only the boxes of P02 and P05 may grow downwards; the other three figures keep their single
    // line.
    c.CanGrow = i == 0 || i == 3;
  }
  d.addLine(u("Line1"), 0, 330, 10725, 0);
  r.reportFooter().Height = 270;
  r.setDataSource(feed);
  report::fitLabelsToText(r);  // the labels sized to their texts in the print faces
  return r;
}

// Reads the staged rows into one table of groups, with a child table of lines for each. The key 編號
// ties a line to its group; tradeDetailReport prints A01 in the group header and the B fields
// below it.
report::Table stagedTradeDetails() {
  db::Connection& temp = openConnection(&Session::gConnTemp);
  report::Table groups({QStringLiteral("編號"), QStringLiteral("A01")}, {});
  // Maps a group's key to its row index. An index stays valid while the rows vector grows, where a
  // pointer to a row would not.
  QHash<QString, size_t> at;
  {
    // The enclosing block ends this statement before the second one is prepared on the same
    // connection.
    db::Statement st = temp.prepare(QStringLiteral("SELECT 編號, A01 FROM 列印 ORDER BY 編號"));
    while (st.step()) {
      // The size before push_back is the index the new row is about to get, 0 for the first group.
      // Should a key occur twice, the later row replaces the earlier in the map and receives the
      // lines.
      at.insert(st.text(0), groups.rows.size());
      groups.rows.push_back({st.text(0), st.text(1)});
    }
  }
  const QStringList lineColumns{QStringLiteral("編號"), QStringLiteral("B01"), QStringLiteral("B02"), QStringLiteral("B03"),
                                QStringLiteral("B04"), QStringLiteral("B05"), QStringLiteral("B06"), QStringLiteral("B07"),
                                QStringLiteral("項次")};
  // Done only after all groups are read, so that children[i] belongs to rows[i]. A group without
  // lines keeps an empty table that still has its columns.
  groups.children.assign(groups.rows.size(), report::Table(lineColumns, {}));
  // Sorted by 項次 alone, so lines of different groups may come interleaved. Each is appended to its
  // own group's table, which leaves every group in 項次 order.
  db::Statement st = temp.prepare(
      QStringLiteral("SELECT 編號, B01, B02, B03, B04, B05, B06, B07, 項次 FROM 列印明細 ORDER BY 項次"));
  while (st.step()) {
    const auto it = at.find(st.text(0));
    // A line whose key has no group row is left out of the report.
    if (it == at.end()) continue;
    std::vector<QVariant> row;
    // The first eight columns are taken as text, ready to print; 項次 is kept as a number.
    for (int c = 0; c < 8; ++c) row.emplace_back(st.text(c));
    row.emplace_back(st.int64(8));
    groups.children[*it].rows.push_back(std::move(row));
  }
  return groups;
}

// Expects the table from stagedTradeDetails: A01 on the group level and B01 to B07 with 項次 on the
// line level. The value of party selects the title and the label before the party's name, nothing
// else in the layout.
report::Report tradeDetailReport(const report::Table& groups, int party, const QString& period, bool pagePerParty) {
  report::Report r;
  r.Name = QStringLiteral("RptTradDI");
  setPaper(r, 10815);
  r.detail().Name = QStringLiteral("StockDetail");
  r.pageHeader().Name = QStringLiteral("Section1");
  r.pageFooter().Name = QStringLiteral("Section2");
  const FontSpec label{u("新細明體"), 12}, group{u("標楷體"), 12, true}, body{u("Arial"), 11.25};
  static const char* const titles[3] = {"銷貨明細表", "進貨明細表", "業務銷貨明細表"};
  static const char* const parties[3] = {"客戶名稱：", "廠商名稱：", "業務員："};
  // Keeps the index inside both three-entry arrays: -1 becomes 0 and 5 becomes 2.
  const int kind = std::clamp(party, 0, 2);
  report::Section& h = r.pageHeader();
  h.Height = 315;
  h.addLabel(u("Label10"), session().gCompanyName + u(titles[kind]), 0, 30, 4275, 240, label);
  h.addLabel(u("Label12"), u("期間："), 4275, 30, 780, 240, label);
  h.addLabel(u("Lab2"), period, 4950, 30, 2190, 255, label);
  h.addLabel(u("Label1"), u("列印日期："), 7185, 30, 1365, 255, label);
  h.addLabel(u("Label8"), today(), 8355, 30, 1020, 255, label);
  report::placePageLine(r, h, {.left = 9420, .top = 15, .height = 255, .captionFont = label, .numbersFont = label});

  r.addGroup(QStringLiteral("StockGroup_Header"), 600, QStringLiteral("StockGroup_Footer"), 255);
  report::Section& g = r.groupHeader();
  // Returns the control it was given, so it can wrap an addLabel call directly; the group's label
  // and the column captions get their background this way.
  const auto shaded = [&](report::Control& c) -> report::Control& {
    c.Filled = true;
    c.FillColor = QColor(192, 255, 255);
    return c;
  };
  shaded(g.addLabel(u("Label15"), u(parties[kind]), 15, 0, 1335, 255, group));
  g.addTextBox(u("Text6"), u("A01"), 1335, 0, 5655, 255, group);
  struct Cap {
    const char* name;
    const char* text;
    int left, top, width;
    Align align;
  };
  const Cap caps[7] = {{"Label3", "日期", 15, 330, 975, Align::Left},     {"Label4", "單號", 1065, 330, 1320, Align::Left},
                       {"Label2", "品項", 2475, 330, 1605, Align::Left},   {"Label11", "數量", 6690, 345, 975, Align::Right},
                       {"Label5", "單位", 7710, 345, 570, Align::Right},   {"Label6", "單價", 8325, 330, 1110, Align::Right},
                       {"Label7", "小計", 9495, 330, 1275, Align::Right}};
  for (const Cap& c : caps) shaded(g.addLabel(u(c.name), u(c.text), c.left, c.top, c.width, 255, group, c.align));
  g.addLine(u("Line4"), 0, 585, 10740, 0);
  g.KeepTogether = true;

  report::Section& d = r.detail();
  d.Height = 300;
  struct Box {
    const char* name;
    const char* field;
    int left, width;
    Align align;
    bool grows;
  };
  // The last flag lets a box grow downwards for long content. It is set for B02, B03 and B06,
  // while the other fields stay on one line.
  const Box boxes[7] = {{"Text11", "B01", 45, 990, Align::Left, false},     {"Text4", "B02", 1080, 1290, Align::Left, true},
                        {"Text5", "B03", 2475, 4110, Align::Left, true},    {"Text7", "B04", 6630, 1050, Align::Right, false},
                        {"Text15", "B05", 7785, 525, Align::Center, false}, {"Text16", "B06", 8370, 1065, Align::Right, true},
                        {"Text17", "B07", 9510, 1230, Align::Right, false}};
  for (const Box& b : boxes) d.addTextBox(u(b.name), u(b.field), b.left, 45, b.width, 240, body, b.align).CanGrow = b.grows;
  report::Control& number = d.addTextBox(u("Text3"), u("項次"), 9840, 45, 420, 195, FontSpec{u("Arial"), 9});
  // The box lies within the area of B07, which runs from 9510 to 10740, so showing it would print
  // over the amounts.
  number.Visible = false;
  number.ForeColor = QColor(192, 0, 0);
  // The break hangs on the group footer, so each party's lines are finished before the next party
  // starts on a new page.
  r.groupFooter().ForcePageBreak = pagePerParty ? report::PageBreak::After : report::PageBreak::None;
  r.pageFooter().Height = 315;
  r.setDataSource(groups);
  report::fitLabelsToText(r);  // the labels sized to their texts in the print faces
  return r;
}

// Prints a name and seven figures per row and needs the fields P01 to P08. Entry n of captions
// heads field n + 1, so entry 0 belongs to P01 and entry 7 to P08.
report::Report movementReport(const report::Table& feed, const QString& period, const QStringList& captions) {
  report::Report r;
  r.Name = QStringLiteral("RptTradDF");
  setPaper(r, 10770);
  const FontSpec title{u("標楷體"), 14.25, true}, label{u("新細明體"), 12}, small{u("新細明體"), 9.75};
  report::Section& h = r.pageHeader();
  h.Height = 1155;
  h.addLabel(u("Label1"), session().gCompanyName, 0, 0, 7005, 300, title, Align::Center);
  h.addLabel(u("Label2"), u("產品物料異動查詢"), 1860, 345, 3495, 300, title, Align::Center);
  h.addLabel(u("Label3"), u("列印日期："), 7140, 30, 1365, 255, label);
  h.addLabel(u("Label4"), today(), 8310, 30, 1020, 255, label);
  report::placePageLine(r, h, {.left = 9375, .top = 15, .height = 255, .captionFont = label, .numbersFont = label});
  h.addLabel(u("Label12"), u("查詢期間："), 7140, 315, 1260, 255, label);
  h.addLabel(u("Lab2"), period, 8310, 315, 2385, 255, label);
  // Seven figure columns of the print's width and font: the name column gives up the room of the other movement
  // (its text box grows downwards for a long name). On the paper the other movement stands before the end stock.
  struct Figure {
    const char* caption;
    const char* box;
    int field;  // P02 .. P08
    int captionIndex;
  };
  // The array order is the order on paper, while field and captionIndex say what is printed there.
  // The last two entries are crossed: the sixth column shows P08 under caption 7, and the seventh
  // shows P07 under caption 6. Swap whole entries only, or a figure ends up under the wrong
  // heading.
  const Figure figures[7] = {{"Label6", "Text2", 2, 1},  {"Label7", "Text3", 3, 2},  {"Label8", "Text4", 4, 3},
                             {"Label9", "Text5", 5, 4},  {"Label10", "Text6", 6, 5}, {"Label13", "Text8", 8, 7},
                             {"Label11", "Text7", 7, 6}};
  // Columns start every 1100 and are 1050 wide, which leaves a gap of 50. The seventh starts at
  // 3080 + 6 * 1100 = 9680 and ends at 10730, just inside the report width of 10770, so a wider
  // step needs a smaller start. The name box runs from 75 to 3050 and stops short of the first
  // figure.
  constexpr int kFirstFigure = 3080, kFigureStep = 1100, kFigureWidth = 1050;
  h.addLabel(u("Label5"), captions.value(0), 90, 855, kFirstFigure - 120, 210, small);
  for (int i = 0; i < 7; ++i)
    h.addLabel(u(figures[i].caption), captions.value(figures[i].captionIndex), kFirstFigure + i * kFigureStep, 855,
               kFigureWidth, 210, small, Align::Right);
  h.addShape(u("Shape2"), 15, 1110, 10755, 15);
  report::Section& d = r.detail();
  d.Height = 300;
  d.addTextBox(u("Text1"), u("P01"), 75, 45, kFirstFigure - 105, 210, small).CanGrow = true;
  for (int i = 0; i < 7; ++i)
    d.addTextBox(u(figures[i].box), QStringLiteral("P%1").arg(figures[i].field, 2, 10, QLatin1Char('0')),
                 kFirstFigure + i * kFigureStep, 45, kFigureWidth, 210, small, Align::Right);
  report::Control& rule = d.addShape(u("Shape5"), 0, 285, 10770, 0);
  rule.ForeColor = QColor(0x40, 0x40, 0x40);
  r.pageFooter().Height = 267;
  r.setDataSource(feed);
  report::fitLabelsToText(r);  // the labels sized to their texts in the print faces
  return r;
}

}  // namespace ganu::analysis
