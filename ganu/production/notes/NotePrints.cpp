/*
 * Turns a production note held in memory into a report ready to print. Both builders work in the
 * same order: they format the note's lines into rows of text, place the header labels, lay out the
 * detail band, hand over the rows as the data source and at last fit the labels to their texts.
 * Rows and paper are linked by position, as the first value of a row is printed by the box bound
 * to P01, the second by P02 and so on. The company name and the code and name captions come from
 * the session.
 */
#include "ganu/production/notes/NotePrints.h"

#include "ganu/core/Dates.h"
#include "ganu/print/reports/ReportParts.h"
#include "ganu/core/Session.h"
#include "ganu/records/FieldMap.h"
#include "platform/services/Services.h"
#include "platform/report/PageLine.h"

namespace ganu::production::notes {

namespace {

using print::reports::addLabels;
using print::reports::designFont;
using print::reports::marginedReport;
using print::reports::printedToday;
using print::reports::printFieldTable;
using print::reports::ReportLabel;
using report::Align;
using report::FontSpec;

// Ties the second printed row of an inspection line together: its captions in the page header and
// its boxes in the detail band both take this colour.
const QColor kDarkBlue(0, 0, 64);

QString quantityText(double value) { return records::formats::show(value, records::formats::Quantity); }

}  // namespace

report::Report stockNoteReport(const StockNoteKind& kind, const StockNote& n) {
  std::vector<QStringList> rows;
  rows.reserve(n.lines.size());
  // The order of these four values is the binding: code goes to P01, name to P02, quantity to P03
  // and unit to P04. A value put in between shifts those after it, and then the boxes below and
  // the count given to printFieldTable have to change too.
  for (const StockNoteLine& l : n.lines) rows.push_back({l.code, l.name, quantityText(l.quantity), l.unit});
  report::Report r = marginedReport(QStringLiteral("RptDGPrt"), 10650);
  report::Section& head = r.pageHeader();
  head.Height = 2055;
  const FontSpec big = designFont("標楷體", 15.75), f12 = designFont("新細明體", 12), b12 = designFont("新細明體", 12, true),
                 f11 = designFont("新細明體", 11.25);
  const Session& s = session();
  // The numbers of an entry are left, top, width and height. Captions and values are separate
  // labels, so moving a caption such as Label4 means moving its value Lab2 as well.
  addLabels(head, {{"Label1", s.gCompanyName, big, 2025, 45, 5370, 315, Align::Center},
                   {"Label2", kind.reportTitle, big, 3375, 360, 2700, 330, Align::Center},
                   {"Label13", QStringLiteral("列印日期："), f12, 8340, 60, 1380, 270},
                   {"LabD1", printedToday(), f12, 9570, 60, 990, 270},
                   {"Lab8", n.posted ? kind.stampDone : kind.stampNotDone, b12, 9555, 930, 1005, 315},
                   {"Label3", QStringLiteral("編號："), f12, 75, 960, 795, 270},
                   {"Lab1", n.number, f12, 810, 960, 1605, 270},
                   {"Label4", QStringLiteral("日期："), f12, 2580, 960, 795, 270},
                   {"Lab2", LongToDateStr(n.date), f12, 3330, 960, 1470, 270},
                   {"Label16", kind.personLabel, f12, 5040, 960, 1065, 255},
                   {"Lab4", n.person, f12, 5970, 960, 1005, 240},
                   {"Label5", QStringLiteral("製單員："), f12, 7095, 960, 1035, 240},
                   {"Lab5", n.maker, f12, 8040, 960, 1170, 240},
                   {"Label8", QStringLiteral("部門："), f12, 60, 1320, 810, 270},
                   {"Lab3", n.departmentCode + QLatin1Char(' ') + n.departmentName, f12, 765, 1320, 3105, 270},
                   {"Label18", QStringLiteral("備註："), f12, 3975, 1320, 810, 285},
                   {"Lab6", n.note, f12, 4650, 1320, 5910, 270},
                   {"Lab21", s.gPrtNoLabel, b12, 45, 1725, 2325, 255},
                   {"Lab22", s.gPrtNaLabel, b12, 2430, 1725, 2250, 255},
                   {"Lab24", QStringLiteral("數量"), b12, 8625, 1725, 990, 300, Align::Right},
                   {"Lab25", QStringLiteral("單位"), b12, 9705, 1725, 870, 255, Align::Center}});
  report::placePageLine(r, head, {.left = 8820, .top = 375, .captionFont = f12, .numbersFont = f12});
  // The control is fetched by its name, so it has to be among the labels placed above. A long
  // remark may then take more height instead of ending at the label's 270.
  head.control(QStringLiteral("Lab6")).CanGrow = true;
  head.addShape(QStringLiteral("Shape1"), 2715, 675, 4005, 15);
  // Frames the stock stamp Lab8: the frame starts 75 to the left of the label and 60 above it.
  head.addShape(QStringLiteral("Shape2"), 9480, 870, 960, 360);
  head.addShape(QStringLiteral("Shape3"), 0, 2025, 10590, 15);
  report::Section& detail = r.detail();
  // The boxes span 45 to 285 and the rule sits at 300, so 330 leaves 30 below the rule. A taller
  // box or another row needs a new height and a lower rule.
  detail.Height = 330;
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 75, 45, 2295, 240, f11).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P02"), 2490, 45, 5505, 240, f11);
  // The box is wider than its caption but ends at the same edge: 8100 + 1515 and 8625 + 990 are
  // both 9615, so the right-aligned figures stand under the right-aligned 數量.
  detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P03"), 8100, 45, 1515, 240, f11, Align::Right).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text6"), QStringLiteral("P04"), 9690, 45, 870, 240, f11, Align::Center);
  detail.addLine(QStringLiteral("Line1"), 0, 300, 10575, 0);
  r.pageFooter().Height = 480;
  r.setDataSource(printFieldTable(rows, 4));
  // The date, the names and the print date in the print faces, which run wider and lower than the design's.
  report::fitLabelsToText(r);
  return r;
}

report::Report inspectionReport(const InspectionNote& n) {
  std::vector<QStringList> rows;
  rows.reserve(n.lines.size());
  // The lines print as the window's grid shows them: prices without digit groups.
  const auto priceText = [](double value) { return records::formats::priceText(value, records::formats::Grouping::None); };
  // The ratio is worked out here from the sampled and defective quantities, whereas the defect
  // value is printed as the line holds it. Ten values go in, in the order P01 to P10.
  for (const InspectionNoteLine& l : n.lines)
    rows.push_back({l.code, l.name, priceText(l.price), quantityText(l.inspected), l.unit, quantityText(l.sampled),
                    quantityText(l.defective), priceText(l.defectValue),
                    inspectionRatioText(l.sampled, l.defective, session().gQtyFmt), l.verdict});
  report::Report r = marginedReport(QStringLiteral("RptDFmPrt"), 10275);
  report::Section& head = r.pageHeader();
  // Leaves room for two rows of captions, at 1950 and 2280, matching the two rows a line takes in
  // the detail band; the closing rule at 2610 is 15 thick and ends exactly at 2625.
  head.Height = 2625;
  const FontSpec big = designFont("標楷體", 15.75), f12 = designFont("新細明體", 12), b11 = designFont("新細明體", 11.25, true),
                 f11 = designFont("新細明體", 11.25);
  const Session& s = session();
  addLabels(head, {{"Label1", s.gCompanyName, big, 1980, 0, 5370, 315, Align::Center},
                   {"Label13", QStringLiteral("列印日期："), f12, 7965, 30, 1380, 270},
                   {"LabD1", printedToday(), f12, 9195, 30, 990, 270},
                   {"Label2", QStringLiteral("驗   貨   單"), big, 3330, 315, 2700, 330, Align::Center},
                   {"Label3", QStringLiteral("編號："), f12, 30, 915, 795, 270},
                   {"Lab1", n.number, f12, 765, 915, 1605, 270},
                   {"Label4", QStringLiteral("日期："), f12, 2535, 915, 795, 270},
                   {"Lab2", LongToDateStr(n.date), f12, 3285, 915, 1470, 255},
                   {"Label6", QStringLiteral("廠商："), f12, 4980, 915, 1065, 255},
                   {"Lab3", n.supplierCode + QLatin1Char(' ') + n.supplierName, f12, 5685, 915, 3105, 255},
                   {"Label5", QStringLiteral("驗貨單號："), f12, 30, 1215, 1260, 255},
                   {"Lab4", n.kind + QLatin1Char(' ') + n.sourceNo, f12, 1185, 1215, 2280, 255},
                   {"Label8", QStringLiteral("部門："), f12, 3525, 1200, 810, 270},
                   {"Lab7", n.department, f12, 4200, 1215, 3495, 240},
                   {"Label16", QStringLiteral("驗貨員："), f12, 7920, 1215, 1065, 255},
                   {"Lab5", n.inspector, f12, 8865, 1230, 1215, 240},
                   {"Label18", QStringLiteral("備註："), f12, 30, 1530, 810, 285},
                   {"Lab8", n.note, f12, 705, 1530, 7170, 270},
                   {"Label9", QStringLiteral("製單員："), f12, 7935, 1530, 1065, 255},
                   {"Lab6", n.maker, f12, 8880, 1545, 1215, 240},
                   {"Lab21", s.gPrtNoLabel, b11, 45, 1950, 1650, 240},
                   {"Lab22", s.gPrtNaLabel, b11, 1785, 1950, 2040, 240},
                   {"Label11", QStringLiteral("單價"), b11, 6840, 1950, 1080, 240, Align::Right},
                   {"Lab24", QStringLiteral("驗貨量"), b11, 8010, 1950, 1020, 240, Align::Right},
                   {"Lab25", QStringLiteral("單位"), b11, 9105, 1950, 825, 240, Align::Center},
                   {"Label12", QStringLiteral("抽驗量"), b11, 4545, 2280, 1124, 240, Align::Right},
                   {"Label17", QStringLiteral("不良量"), b11, 5669, 2280, 1134, 240, Align::Right},
                   {"Label19", QStringLiteral("不良小計"), b11, 6803, 2280, 1134, 240, Align::Right},
                   {"Label20", QStringLiteral("比例%"), b11, 8085, 2280, 986, 240, Align::Right},
                   {"Label10", QStringLiteral("狀況"), b11, 9210, 2280, 720, 240}});
  report::placePageLine(r, head, {.left = 8445, .top = 345, .captionFont = f12, .numbersFont = f12});
  head.control(QStringLiteral("Lab8")).CanGrow = true;
  for (const char* name : {"Label12", "Label17", "Label19", "Label20", "Label10"})
    head.control(QString::fromUtf8(name)).ForeColor = kDarkBlue;
  head.addShape(QStringLiteral("Shape1"), 2670, 630, 4005, 15);
  head.addShape(QStringLiteral("Shape3"), 0, 2610, 10200, 15);
  report::Section& detail = r.detail();
  // The first row spans 45 to 285 and the second 330 to 570; the rule at 615 then separates one
  // note line from the next.
  detail.Height = 630;
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 75, 45, 1620, 240, f11).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P02"), 1815, 45, 4800, 240, f11);
  detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P03"), 6705, 45, 1200, 240, f11, Align::Right).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P04"), 8040, 45, 975, 240, f11, Align::Right);
  detail.addTextBox(QStringLiteral("Text6"), QStringLiteral("P05"), 9150, 45, 795, 240, f11, Align::Center);
  // The five boxes of the second row share top, height and font, so just name, field, left edge,
  // width and alignment vary here. The verdict is text and stands left, the four figures stand
  // right.
  const struct {
    const char* name;
    const char* field;
    int x, w;
    Align align;
  } second[] = {{"Text4", "P06", 4535, 1075, Align::Right}, {"Text7", "P07", 5670, 1095, Align::Right},
                {"Text8", "P08", 6810, 1095, Align::Right}, {"Text9", "P09", 8055, 975, Align::Right},
                {"Text10", "P10", 9225, 870, Align::Left}};
  for (const auto& c : second) {
    // The new control comes back by reference, so the two settings below reach the box inside the
    // report; set on a copy they would be lost.
    report::Control& box = detail.addTextBox(QString::fromUtf8(c.name), QString::fromUtf8(c.field), c.x, 330, c.w, 240, f11, c.align);
    box.CanGrow = true;
    box.ForeColor = kDarkBlue;
  }
  detail.addLine(QStringLiteral("Line1"), 0, 615, 10200, 0);
  r.pageFooter().Height = 360;
  // Ten is the number of values pushed per line above and matches the last field a box is bound
  // to, P10.
  r.setDataSource(printFieldTable(rows, 10));
  // The header's labels are lower and narrower than a line of the print faces; sized to their texts they print whole.
  report::fitLabelsToText(r);
  return r;
}

}  // namespace ganu::production::notes
