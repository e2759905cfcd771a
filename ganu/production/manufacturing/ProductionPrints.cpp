/*
 * Turns a manufacturing order or an assembly note, already read into records, into a report ready
 * to print. Both builders work the same way: the lines become rows of cell texts, the header
 * values become labels at fixed coordinates in the page header, the detail boxes are bound to the
 * cells by column name, and the rows go in last as the data source. A cell's place in its row and
 * the P name its box is bound to must therefore change together. Besides the arguments, the
 * session supplies the company name and the quantity format.
 */
#include "ganu/production/manufacturing/ProductionPrints.h"

#include <QDate>

#include "ganu/core/Dates.h"
#include "ganu/print/reports/ReportParts.h"
#include "ganu/core/Session.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/services/Services.h"
#include "platform/report/PageLine.h"

namespace ganu::production::manufacturing {

namespace {

using print::reports::addLabels;
using print::reports::designFont;
using print::reports::marginedReport;
using print::reports::printedToday;
using print::reports::printFieldTable;
using print::reports::ReportLabel;
using report::Align;
using report::FontSpec;

// A header quantity as its box shows it: the number as stored, without a format.
QString stored(double value) { return ::text::numberText(value); }
// A line figure as its cell shows it: in the quantity format; none is empty.
QString figure(std::optional<double> value) {
  // Only a missing value gives an empty cell. Zero is a value and goes through the format like any
  // other number.
  return value ? grid::formatNumber(*value, session().gQtyFmt) : QString();
}

}  // namespace

// Header quantities go through stored() and line quantities through figure(), so the same amount
// can look different in the two places. An order without lines gives an empty row list, while the
// header labels are filled all the same.
report::Report mfgOrderReport(const MfgOrder& h, const std::vector<MfgOrderLine>& lines) {
  std::vector<QStringList> rows;
  rows.reserve(lines.size());
  // The unit is joined to the figure without a space: a quantity that formats as 12 with the unit
  // 個 fills the single cell P02 as 12個. Inserting a cell here would shift the P names of those
  // behind it.
  for (const MfgOrderLine& l : lines)
    rows.push_back({l.item, figure(l.quantity) + l.unit, l.route, l.confirmed ? QStringLiteral("是") : QStringLiteral("否"),
                    l.note});
  report::Report r = marginedReport(QStringLiteral("RptMarkg"), 11055);
  // Held by reference, so that the labels, the page line and the rule below land in the report
  // itself and not in a copy.
  report::Section& head = r.pageHeader();
  // The lowest column captions end at 1950 + 300 = 2250 and the rule lies at 2265, which leaves 45
  // under it. Another header row needs this height and the rule moved down together.
  head.Height = 2310;
  const FontSpec big = designFont("標楷體", 15.75), f12 = designFont("新細明體", 12), f11 = designFont("新細明體", 11.25),
                 b12 = designFont("新細明體", 12, true);
  // Each entry gives name, text, font, left, top, width, height and, where it matters, the
  // alignment. The Label entries are fixed captions and the Lab entries values, except label1,
  // which shows the company name.
  addLabels(head, {{"label1", session().gCompanyName, big, 60, 60, 4515, 345},
                   {"Label2", QStringLiteral("製   令   單"), big, 4695, 60, 2355, 345, Align::Center},
                   {"Label13", QStringLiteral("列印日期："), f12, 7380, 135, 1275, 270},
                   {"lab5", printedToday(), f12, 8580, 135, 1140, 270},
                   {"Label3", QStringLiteral("編號："), f11, 105, 570, 735, 270},
                   {"Lab1", h.number, f11, 780, 570, 1845, 270},
                   {"Label5", QStringLiteral("產品編號："), f11, 2835, 570, 1320, 255},
                   {"Lab6", h.productCode, f11, 3960, 570, 4200, 240},
                   {"Label8", QStringLiteral("訂單編號："), f11, 8310, 570, 1200, 240},
                   {"Lab3", h.orderNo, f11, 9465, 570, 1530, 240},
                   {"Label4", QStringLiteral("日期："), f11, 105, 870, 735, 255},
                   {"Lab2", LongToDateStr(h.date), designFont("Arial", 11.25), 795, 870, 1860, 255},
                   {"Label18", QStringLiteral("產品名稱："), f11, 2820, 870, 1770, 240},
                   {"Lab7", h.productName, f11, 3975, 870, 7065, 240},
                   {"Label17", QStringLiteral("生產數量："), f11, 105, 1170, 1200, 240},
                   {"Lab8", stored(h.quantity), f11, 1230, 1170, 1335, 240},
                   {"Label6", QStringLiteral("單位："), f11, 2820, 1185, 720, 225},
                   {"Lab9", h.unit, f11, 3480, 1185, 840, 240},
                   {"Label16", QStringLiteral("完成數："), f11, 4410, 1185, 990, 240},
                   {"Lab4", stored(h.finished), designFont("Times New Roman", 11.25), 5295, 1185, 1320, 240},
                   {"Label19", QStringLiteral("製單員："), f11, 6675, 1185, 945, 240},
                   {"Lab10", h.maker, f11, 7545, 1185, 1005, 240},
                   {"Label20", QStringLiteral("部門："), f11, 8640, 1170, 1260, 240},
                   {"Lab11", h.department, f11, 9330, 1170, 1695, 240},
                   {"Label21", QStringLiteral("備註："), f11, 105, 1455, 750, 240},
                   {"Lab12", h.note, f11, 765, 1455, 10275, 375},
                   {"Label7", QStringLiteral("品項   /   製程別"), b12, 120, 1965, 2250, 255},
                   {"Label9", QStringLiteral("數量"), b12, 7830, 1950, 1110, 300, Align::Right},
                   {"Label12", QStringLiteral("確認"), b12, 9015, 1950, 600, 300},
                   {"Label22", QStringLiteral("附註"), b12, 9630, 1950, 750, 285}});
  report::placePageLine(r, head, {.left = 9705, .top = 135, .captionFont = f12, .numbersFont = f12});
  head.addLine(QStringLiteral("Shape3"), 0, 2265, 11010, 0);
  report::Section& detail = r.detail();
  // Each row takes two text lines. The routing under the item ends at 345 + 240 = 585, the note
  // box beside them at 30 + 585 = 615, and the rule at 660 closes the row.
  detail.Height = 690;
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 135, 30, 7665, 240, f11).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P02"), 7755, 30, 1155, 240, f11, Align::Right);
  detail.addTextBox(QStringLiteral("Text6"), QStringLiteral("P04"), 9075, 30, 390, 240, f11, Align::Center);
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P05"), 9645, 30, 1380, 585, f11).CanGrow = true;
  // Added last but bound to the third cell: the coordinates decide where a box prints, the column
  // name what it shows.
  detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P03"), 1200, 345, 6780, 240, f11).CanGrow = true;
  detail.addLine(QStringLiteral("Shape6"), 0, 660, 11055, 0);
  r.pageFooter().Height = 225;
  // The rows carry five cells for a table of six columns; no box is bound to P06.
  r.setDataSource(printFieldTable(rows, 6));
  return r;
}

// Shares the header arrangement of mfgOrderReport but needs one text line per row. The stock gets
// a column of its own, and the unit has its own cell instead of being joined to the quantity.
report::Report assemblyNoteReport(const AssemblyNote& h, const std::vector<AssemblyLine>& lines) {
  std::vector<QStringList> rows;
  rows.reserve(lines.size());
  // A line without a stock figure prints an empty cell, which keeps it apart from a stock of zero,
  // printed as a number.
  for (const AssemblyLine& l : lines) rows.push_back({l.item, figure(l.stock), figure(l.quantity), l.unit, l.note});
  report::Report r = marginedReport(QStringLiteral("RptMKs"), 11055);
  report::Section& head = r.pageHeader();
  // The captions end at 1905 + 255 = 2160 and the rule lies at 2190, again 45 above the section's
  // end.
  head.Height = 2235;
  const FontSpec big = designFont("標楷體", 15.75), f12 = designFont("新細明體", 12), f11 = designFont("新細明體", 11.25),
                 b11 = designFont("新細明體", 11.25, true);
  addLabels(head, {{"label1", session().gCompanyName, big, 60, 0, 4515, 345},
                   {"Label2", QStringLiteral("組   拆   單"), big, 4695, 0, 2355, 345, Align::Center},
                   {"Label13", QStringLiteral("列印日期："), f12, 7380, 75, 1260, 270},
                   {"lab5", printedToday(), f12, 8565, 75, 1155, 270},
                   {"Label3", QStringLiteral("編號："), f11, 105, 510, 735, 270},
                   {"Lab1", h.number, f11, 780, 510, 1575, 270},
                   {"Label5", QStringLiteral("產品編號："), f11, 2535, 510, 1200, 240},
                   {"Lab6", h.productCode, f11, 3660, 510, 4290, 240},
                   {"Label8", QStringLiteral("訂單編號："), f11, 8310, 495, 1200, 240},
                   {"Lab3", QString(), f11, 9465, 495, 1530, 240},
                   {"Label4", QStringLiteral("日期："), f11, 105, 825, 735, 255},
                   {"Lab2", LongToDateStr(h.date), designFont("Arial", 11.25), 795, 825, 1545, 255},
                   {"Label18", QStringLiteral("產品名稱："), f11, 2520, 810, 1200, 240},
                   {"Lab7", h.productName, f11, 3675, 810, 6495, 240},
                   {"Label17", QStringLiteral("生產數量："), f11, 105, 1110, 1200, 240},
                   {"Lab8", stored(h.quantity), f11, 1230, 1110, 1170, 240},
                   {"Label6", QStringLiteral("單位："), f11, 2535, 1110, 720, 225},
                   {"Lab9", h.unit, f11, 3210, 1110, 840, 240},
                   {"Label16", QStringLiteral("完成數："), f11, 4275, 1110, 990, 240},
                   {"Lab4", stored(h.finished), designFont("Times New Roman", 11.25), 5160, 1110, 1320, 240},
                   {"Label19", QStringLiteral("製單員："), f11, 6570, 1110, 945, 240},
                   {"Lab10", h.maker, f11, 7440, 1110, 1065, 240},
                   {"Label20", QStringLiteral("部門："), f11, 8625, 1095, 1020, 240},
                   {"Lab11", h.department, f11, 9270, 1095, 1785, 240},
                   {"Label21", QStringLiteral("備註："), f11, 105, 1395, 750, 240},
                   {"Lab12", h.note, f11, 765, 1395, 10290, 435},
                   {"Label7", QStringLiteral("品項"), b11, 75, 1905, 1905, 240},
                   {"Label10", QStringLiteral("庫存"), b11, 7350, 1905, 600, 240, Align::Right},
                   {"Label9", QStringLiteral("數量"), b11, 8385, 1905, 660, 255, Align::Right},
                   {"Label12", QStringLiteral("單位"), b11, 9045, 1905, 540, 255},
                   {"Label22", QStringLiteral("附註"), b11, 9600, 1890, 735, 255}});
  report::placePageLine(r, head, {.left = 9690, .top = 75, .captionFont = f12, .numbersFont = f12});
  // The customer order's caption and its empty value box stay in the layout but do not print. Both
  // are found by name, so these lines must follow addLabels and use the names given there.
  head.control(QStringLiteral("Label8")).Visible = false;
  head.control(QStringLiteral("Lab3")).Visible = false;
  head.addLine(QStringLiteral("Shape3"), 0, 2190, 11040, 0);
  report::Section& detail = r.detail();
  // The tallest box ends at 30 + 255 = 285, and the rule at 330 closes the row.
  detail.Height = 345;
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 90, 30, 6660, 255, f11).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P02"), 6600, 30, 1335, 240, f11, Align::Right);
  // P03 is the quantity here and the routing in the other report, so detail boxes cannot be copied
  // between the two without checking their columns.
  detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P03"), 7995, 30, 1020, 240, f11, Align::Right).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text6"), QStringLiteral("P04"), 9060, 30, 495, 240, f11, Align::Center);
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P05"), 9570, 30, 1470, 240, f11).CanGrow = true;
  detail.addLine(QStringLiteral("Shape6"), 0, 330, 11025, 0);
  r.pageFooter().Height = 360;
  r.setDataSource(printFieldTable(rows, 6));
  return r;
}

}  // namespace ganu::production::manufacturing
