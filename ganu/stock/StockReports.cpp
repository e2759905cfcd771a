/*
 * Lays out the stock printouts: start() makes the empty report, the builder puts captions and
 * rules into the page header and field-bound text boxes into the detail section, and table() turns
 * the rows into the data source. Boxes and table meet through the field names P01, P02 and so on,
 * so both sides must number them alike. The two count notes share one builder; the other three
 * reports lay out their own page. Figures arrive as finished texts and are not calculated here,
 * while the company name and some captions come from the session.
 */
#include "ganu/stock/StockReports.h"

#include <QDate>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/print/reports/ReportParts.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/report/PageLine.h"

namespace ganu::stock {

namespace {

// Longer texts are cut to their first 100 characters without notice, whichever report prints them,
// because table() applies the limit to each field.
constexpr int kFieldLength = 100;

report::FontSpec font(const char* name, double size, bool bold = false) {
  return print::reports::designFont(name, size, bold);
}

using text::u;

// Gives the data source an SNu column followed by as many P columns as asked for: 6 yields SNu and
// P01 to P06. Each row is fitted to that width, so a row with fewer texts gets empty cells and
// texts beyond the last column are dropped.
report::Table table(const std::vector<PrintRow>& rows, int fields) {
  report::Table t;
  t.columns << QStringLiteral("SNu");
  // The number is padded to two digits, so 7 becomes P07. The text boxes spell their field names
  // the same way; a name spelled otherwise would have no column here.
  for (int i = 1; i <= fields; ++i) t.columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
  for (const PrintRow& r : rows) {
    std::vector<QVariant> row{r.SNu};
    // QStringList::value gives an empty string past the end of the list, where indexing would be
    // out of bounds.
    for (int i = 0; i < fields; ++i) row.emplace_back(r.P.value(i).left(kFieldLength));
    t.rows.push_back(std::move(row));
  }
  return t;
}

// Common beginning of the builders. A4 is only the starting choice; the count notes replace it
// according to the print mode.
report::Report start(const char* name, int width) {
  report::Report r = print::reports::marginedReport(u(name), width);
  r.PaperSize = report::Paper::A4;
  return r;
}

QString printDate() { return print::reports::printedToday(); }


// The two count notes share their page: they differ in the title's place, the heads' places and the 入帳 box.
report::Report countNote(const char* name, const CountPrintHeader& h, const std::vector<PrintRow>& rows, bool defective) {
  const Session& s = session();
  report::Report r = start(name, 11280);
  // The half page for the half-page modes of the print options, A4 for the others.
  r.PaperSize = s.gPrintMode <= 1 ? report::Paper::HalfLetter : report::Paper::A4;
  report::Section& head = r.pageHeader();
  const report::FontSpec m11 = font("新細明體", 11.25);
  const report::FontSpec m12b = font("新細明體", 12, true);
  const report::FontSpec m12 = font("新細明體", 12);
  // The normal note has two lines of titles, so its box starts 390 lower than that of the
  // defective note. The caption row follows this value by itself, but head.Height and rule hold
  // their own numbers and have to be moved along with it.
  const int top = defective ? 390 : 780;  // the box under the titles
  if (defective) {
    head.Height = 1185;
    head.addLabel(QStringLiteral("Label1"), s.gCompanyName, 0, 45, 4515, 330, font("標楷體", 14.25, true));
    head.addLabel(QStringLiteral("Label2"), u("不堪品調整/廢棄報表"), 4560, 60, 2685, 300, font("標楷體", 12, true), report::Align::Center);
    head.addLabel(QStringLiteral("Label3"), u("列印日期："), 7395, 90, 1275, 270, font("標楷體", 12, true));
    head.addLabel(QStringLiteral("lab5"), printDate(), 8670, 90, 1110, 270, m12);
    report::placePageLine(r, head, {.left = 9825, .top = 60, .captionFont = font("標楷體", 12, true), .numbersFont = m12});
  } else {
    head.Height = 1575;
    head.addLabel(QStringLiteral("Label1"), s.gCompanyName, 1320, 0, 4920, 450, font("標楷體", 20.25));
    head.addLabel(QStringLiteral("Label2"), u("庫存盤點及異動單"), 6795, 0, 3465, 450, font("標楷體", 20.25), report::Align::Center);
    head.addLabel(QStringLiteral("Label3"), u("列印日期："), 6000, 465, 1575, 300, font("標楷體", 14.25, true));
    head.addLabel(QStringLiteral("lab5"), printDate(), 7575, 465, 1350, 270, font("Times New Roman", 11.25));
    report::placePageLine(r, head, {.left = 9525, .top = 465, .captionFont = font("標楷體", 12, true), .numbersFont = m12});
  }
  head.addLine(QStringLiteral("Line1"), 0, top, 11205, 0);
  head.addLine(QStringLiteral("Line2"), 0, top, 0, 780);
  head.addLine(QStringLiteral("Line3"), 11190, top, 0, 780);
  // The caption row lies 105 below the top of the box: at 885 on the normal note, at 495 on the
  // defective one.
  const int fields = top + 105;
  // Left edges in pairs, first a caption's and then its value's. The loop takes the caption's
  // width as the distance between the two, so 120 and 855 give 735. The pairs must keep the order
  // of labels and values.
  const int xs[] = {120, 855, defective ? 3120 : 3285, defective ? 3870 : 4035, defective ? 5400 : 6225,
                    defective ? 6360 : 7185, defective ? 7665 : 8655, defective ? 8625 : 9615};
  const char* labels[] = {"編號：", "日期：", "製單員：", "盤點員："};
  const QString values[] = {h.number, h.date, h.maker, h.counter};
  for (int i = 0; i < 4; ++i) {
    // Captions become Label10 to Label13 and values Lab1 to Lab4, which keeps them apart from
    // lab5, the date, and Lab6, the posted mark.
    head.addLabel(QStringLiteral("Label%1").arg(10 + i), u(labels[i]), xs[2 * i], fields, xs[2 * i + 1] - xs[2 * i], 255, m11);
    head.addLabel(QStringLiteral("Lab%1").arg(1 + i), values[i], xs[2 * i + 1], fields, defective ? 1200 : 1500, 255, m11);
  }
  // Only the defective note prints whether it is posted; on the normal note h.posted has no
  // effect.
  if (defective) {
    head.addLabel(QStringLiteral("Label14b"), u("入帳："), 9780, fields, 735, 255, m11);
    head.addLabel(QStringLiteral("Lab6"), h.posted ? u("是") : u("否"), 10515, fields, 600, 255, m11);
  }
  // Both numbers lie 435 below the top of the box: 390 + 435 = 825 and 780 + 435 = 1215. The
  // column heads hang on this rule.
  const int rule = defective ? 825 : 1215;
  head.addLine(QStringLiteral("Line4"), 0, rule, 11205, 0);
  const int heads = rule + 45;
  head.addLabel(QStringLiteral("Label20"), u("產品編號 / 產品名稱"), 120, heads, 3000, 255, m12b);
  if (defective) {
    head.addLabel(QStringLiteral("Label21"), u("不堪品量"), 5955, heads, 1110, 255, m12b, report::Align::Right);
    head.addLabel(QStringLiteral("Label22"), u("盤點量"), 7200, heads, 900, 255, m12b, report::Align::Right);
    head.addLabel(QStringLiteral("Label23"), u("調整量"), 8280, heads, 840, 255, m12b, report::Align::Right);
    head.addLabel(QStringLiteral("Label24"), u("備註"), 9195, heads, 900, 255, m12b);
  } else {
    // Each head ends where its column's figures end.
    head.addLabel(QStringLiteral("Label21"), u("庫存量"), 6165, heads, 915, 255, m12b, report::Align::Right);
    head.addLabel(QStringLiteral("Label22"), u("盤點量"), 7395, heads, 825, 255, m12b, report::Align::Right);
    head.addLabel(QStringLiteral("Label23"), u("調整量"), 8415, heads, 795, 255, m12b, report::Align::Right);
    head.addLabel(QStringLiteral("Label24"), u("備註"), 9300, heads, 900, 255, m12b);
  }
  // Placed 30 above the lower edge of the header, at 1155 or 1545, so it follows a change of the
  // height.
  head.addLine(QStringLiteral("Line5"), 0, head.Height - 30, 11205, 0);

  // In both layouts the boxes take P01 to P05 in the order of the heads: product, three
  // quantities, remark. The quantities are right-aligned so that their digits line up from row to
  // row.
  report::Section& detail = r.detail();
  detail.Height = defective ? 300 : 315;
  if (defective) {
    detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 120, 30, 5730, 255, m12);
    detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 5955, 30, 1050, 255, m12, report::Align::Right);
    detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P03"), 7110, 30, 945, 255, m12, report::Align::Right);
    detail.addTextBox(QStringLiteral("Text4"), QStringLiteral("P04"), 8160, 30, 915, 255, m12, report::Align::Right);
    // Only here may the remark box grow; on the normal note it keeps its fixed height.
    detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P05"), 9225, 30, 1905, 255, m12).CanGrow = true;
  } else {
    detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 120, 30, 5760, 255, m12);
    detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 5940, 30, 1140, 255, m12, report::Align::Right);
    detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P03"), 7170, 30, 1050, 255, m12, report::Align::Right);
    detail.addTextBox(QStringLiteral("Text4"), QStringLiteral("P04"), 8295, 30, 915, 255, m12, report::Align::Right);
    detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P05"), 9300, 30, 1830, 255, m12);
  }
  // The side lines take the section's own height so that they join from row to row into one frame.
  detail.addLine(QStringLiteral("Line6"), 0, 0, 0, detail.Height);
  detail.addLine(QStringLiteral("Line7"), 11190, 0, 0, detail.Height);
  detail.addLine(QStringLiteral("Line8"), 0, 300, 11205, 0);
  r.pageFooter().Height = 0;
  // The count given to table() has to cover the highest field a box names, here P05.
  r.setDataSource(table(rows, 6));
  return r;
}

}  // namespace

// Passing false selects the layout with two title lines and without the posted mark.
report::Report RptStkv(const CountPrintHeader& header, const std::vector<PrintRow>& rows) {
  return countNote("RptStkv", header, rows, false);
}

// Passing true selects the layout with a single title line, the posted mark and a remark that may
// grow.
report::Report RptDBad(const CountPrintHeader& header, const std::vector<PrintRow>& rows) {
  return countNote("RptDBad", header, rows, true);
}

// P01 holds code and name, P02 to P08 the seven amounts in the order of the captions. The captions
// read as a running sum: stock 10 less safety stock 15 is -5, and customer orders of 3 and
// purchase orders of 2 bring it to -6 when nothing is in production. The sum is not checked or
// worked out here, so the rows must already agree with it.
report::Report RptPRTNoQsp(const std::vector<PrintRow>& rows) {
  const Session& s = session();
  report::Report r = start("RptPRTNoQsp", 11250);
  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  head.Height = 765;
  const report::FontSpec kai = font("標楷體", 14.25, true);
  const report::FontSpec m12 = font("新細明體", 12);
  const report::FontSpec cap = font("新細明體", 9.75, true);
  head.addLabel(QStringLiteral("Label2"), s.gCompanyName, 165, 0, 4950, 330, kai);
  head.addLabel(QStringLiteral("Label1"), u("不足量分析報表"), 5280, 15, 2370, 330, kai);
  head.addLabel(QStringLiteral("Label3"), u("列印日期："), 8820, 75, 1245, 270, m12);
  head.addLabel(QStringLiteral("Label4"), printDate(), 10065, 60, 1095, 270, m12);
  head.addLine(QStringLiteral("Line1"), 0, 360, 11205, 0);
  head.addLabel(QStringLiteral("Label6"), u("產品編號/產品名稱"), 90, 450, 2500, 240, cap);
  const char* caps[] = {"庫存量", "-安全存量", "=不足量", "- 客訂量", "+ 採購量", "+ 在製量", "= 短少量"};
  const int xs[] = {4680, 5415, 6450, 7290, 8115, 8955, 9780};
  // Each caption reaches to the next one; the stock caption is right-aligned over its figures.
  const int ends[] = {5355, 6450, 7290, 8115, 8955, 9780, 11130};
  // The first six captions are named Label7 to Label12 and the last one Label5, a name the other
  // labels of this header leave free. Widths are ends less xs, for example 6450 - 5415 = 1035 for
  // the second caption.
  for (int i = 0; i < 7; ++i)
    head.addLabel(QStringLiteral("Label%1").arg(i == 6 ? 5 : 7 + i), u(caps[i]), xs[i], 450, ends[i] - xs[i], 240, cap,
                  i == 0 ? report::Align::Right : report::Align::Left);
  head.addLine(QStringLiteral("Line2"), 0, 735, 11220, 0);
  head.addLine(QStringLiteral("Line3"), 0, 360, 0, 405);
  head.addLine(QStringLiteral("Line4"), 11205, 360, 0, 405);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 330;
  const report::FontSpec cell = font("新細明體", 9.75);
  // Code and name share this box, so it may grow when a long name does not fit.
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 60, 50, 4470, 210, cell).CanGrow = true;
  // Each figure box ends short of the next one's left edge, for example 5430 + 885 = 6315 before
  // 6375, which keeps neighbouring right-aligned figures apart.
  const int dx[] = {4545, 5430, 6375, 7230, 8085, 8955};
  const int dw[] = {810, 885, 810, 810, 810, 780};
  // P01 is taken by the product, so index 0 is Text2 on P02 and index 5 is Text7 on P07.
  for (int i = 0; i < 6; ++i)
    detail.addTextBox(QStringLiteral("Text%1").arg(i + 2), QStringLiteral("P%1").arg(i + 2, 2, 10, QLatin1Char('0')), dx[i], 50,
                      dw[i], 210, cell, report::Align::Right);
  // The last column starts at the left edge of its caption, 9780, and is not right-aligned like
  // the figures before it.
  detail.addTextBox(QStringLiteral("Text8"), QStringLiteral("P08"), 9780, 50, 1350, 210, cell);
  detail.addLine(QStringLiteral("Line5"), 0, 315, 11220, 0);
  detail.addLine(QStringLiteral("Line6"), 0, 0, 0, 330);
  detail.addLine(QStringLiteral("Line7"), 11205, 0, 0, 330);
  r.pageFooter().Height = 0;
  r.setDataSource(table(rows, 8));
  return r;
}

// P01 holds code and name, P02 to P07 the opening stock, the four movements and the closing stock.
// frmDateStock::printRows fills the fields in this order, so captions, boxes and that method have
// to be changed together.
report::Report RptDateStock(const std::vector<PrintRow>& rows) {
  const Session& s = session();
  report::Report r = start("RptDateStock", 11280);
  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  head.Height = 780;
  const report::FontSpec m12 = font("新細明體", 12);
  const report::FontSpec m12b = font("新細明體", 12, true);
  head.addLabel(QStringLiteral("Label2"), s.gCompanyName, 150, 60, 4665, 345, font("標楷體", 15.75, true));
  head.addLabel(QStringLiteral("Label1"), u("庫存日報表"), 4815, 60, 2115, 345, font("標楷體", 14.25, true), report::Align::Center);
  head.addLabel(QStringLiteral("Label3"), u("列印日期："), 7260, 150, 1380, 270, m12);
  head.addLabel(QStringLiteral("Label4"), printDate(), 8490, 135, 1230, 270, m12);
  head.addLabel(QStringLiteral("Label30"), u("頁次："), 9780, 135, 765, 270, m12);
  // The texts before and after the slash differ only in case, %p and %P, so their spelling has to
  // be kept exactly.
  head.addLabel(QStringLiteral("Label14"), QStringLiteral("%p"), 10545, 135, 135, 270, m12);
  head.addLabel(QStringLiteral("Label31"), QStringLiteral("/"), 10680, 135, 180, 270, m12, report::Align::Center);
  head.addLabel(QStringLiteral("Label15"), QStringLiteral("%P"), 10860, 135, 300, 270, m12);
  head.addLabel(QStringLiteral("Label5"), u("產品編號/產品名稱"), 90, 480, 2145, 285, m12b);
  const char* caps[] = {"上期庫存", "進貨量", "進退量", "銷售量", "銷退量", "期末庫存"};
  // From the second column on, captions and figures have the same edges, for example 7065 + 960 =
  // 8025, so right-aligned captions sit over right-aligned figures. Moving a column means changing
  // xs and ws here as well as dx and dw below.
  const int xs[] = {5010, 6120, 7065, 8025, 8985, 9945};
  const int ws[] = {1125, 960, 960, 960, 960, 1185};
  for (int i = 0; i < 6; ++i)
    head.addLabel(QStringLiteral("Label%1").arg(6 + i), u(caps[i]), xs[i], 480, ws[i], 285, m12b, report::Align::Right);
  head.addLine(QStringLiteral("Line1"), 0, 435, 11205, 0);
  head.addLine(QStringLiteral("Line2"), 0, 765, 11205, 0);
  head.addLine(QStringLiteral("Line3"), 0, 435, 0, 345);
  head.addLine(QStringLiteral("Line4"), 11205, 435, 0, 345);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 375;
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 75, 60, 4470, 240, m12).CanGrow = true;
  const int dx[] = {4980, 6120, 7065, 8025, 8985, 9945};
  const int dw[] = {1140, 960, 960, 960, 960, 1185};
  // Index i serves field i + 2: the closing stock, index 5, is Text7 on P07.
  for (int i = 0; i < 6; ++i)
    detail.addTextBox(QStringLiteral("Text%1").arg(i + 2), QStringLiteral("P%1").arg(i + 2, 2, 10, QLatin1Char('0')), dx[i], 60,
                      dw[i], 240, m12, report::Align::Right);
  detail.addLine(QStringLiteral("Line5"), 0, 0, 0, 360);
  detail.addLine(QStringLiteral("Line6"), 11205, 0, 0, 360);
  detail.addLine(QStringLiteral("Line7"), 0, 375, 11205, 0);
  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 18;
  r.setDataSource(table(rows, 8));
  return r;
}

// Code and name are separate fields here, P01 and P02, so the five right-aligned columns start at
// P03: stock, unit, 分離量, unit price and subtotal.
report::Report RptPRT_Us(const std::vector<PrintRow>& rows) {
  const Session& s = session();
  report::Report r = start("RptPRT_Us", 10995);
  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  head.Height = 765;
  const report::FontSpec kai = font("標楷體", 14.25, true);
  const report::FontSpec m12 = font("新細明體", 12);
  const report::FontSpec cap = font("新細明體", 11.25, true);
  head.addLabel(QStringLiteral("Label1"), s.gCompanyName, 0, 0, 4080, 300, kai);
  head.addLabel(QStringLiteral("Label2"), u("原物料庫存統計"), 4080, 15, 2820, 285, kai);
  head.addLabel(QStringLiteral("Label3"), u("列印日期："), 7050, 15, 1305, 270, m12);
  head.addLabel(QStringLiteral("Label4"), printDate(), 8235, 15, 1095, 270, font("MS Serif", 12));
  head.addLabel(QStringLiteral("Label30"), u("頁次："), 9390, 15, 795, 270, m12);
  head.addLabel(QStringLiteral("Label14"), QStringLiteral("%p"), 10095, 15, 165, 270, m12);
  head.addLabel(QStringLiteral("Label31"), QStringLiteral("/"), 10260, 15, 165, 270, m12, report::Align::Center);
  head.addLabel(QStringLiteral("Label15"), QStringLiteral("%P"), 10440, 15, 300, 270, m12);
  // These two headings are the session's own words for code and name, where the other reports
  // print fixed ones.
  head.addLabel(QStringLiteral("Label5"), s.gPrtNoLabel, 30, 465, 2130, 240, cap);
  head.addLabel(QStringLiteral("Label6"), s.gPrtNaLabel, 2475, 465, 2745, 240, cap);
  const char* caps[] = {"庫存", "單位", "分離量", "單價", "小計"};
  const int xs[] = {5925, 7095, 7740, 8610, 9735};
  const int ws[] = {1095, 615, 810, 1005, 1005};
  for (int i = 0; i < 5; ++i)
    head.addLabel(QStringLiteral("Label%1").arg(7 + i), u(caps[i]), xs[i], 465, ws[i], 240, cap, report::Align::Right);
  head.addLine(QStringLiteral("Shape1"), 0, 735, 10755, 0);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 300;
  const report::FontSpec cell = font("新細明體", 11.25);
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 30, 40, 2400, 240, cell);
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 2475, 40, 3405, 240, cell).CanGrow = true;
  const int dx[] = {5910, 7080, 7770, 8640, 9630};
  const int dw[] = {1125, 630, 765, 975, 1095};
  for (int i = 0; i < 5; ++i) {
    report::Control& c = detail.addTextBox(QStringLiteral("Text%1").arg(i + 3), QStringLiteral("P%1").arg(i + 3, 2, 10, QLatin1Char('0')),
                                           dx[i], 40, dw[i], 240, cell, report::Align::Right);
    // Index 2 is P05, the column headed 分離量; of these five boxes only this one may grow.
    if (i == 2) c.CanGrow = true;
  }
  detail.addLine(QStringLiteral("Shape5"), 0, 300, 10755, 0);
  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 255;
  // Seven fields: code and name, plus the five of the loop.
  r.setDataSource(table(rows, 7));
  return r;
}

}  // namespace ganu::stock
