/*
 * Copies grid rows into a flat record table, lays out a report whose text boxes name the record's
 * columns, and sends it to the preview or the printer. The record builders decide which rows and
 * texts appear; the report builders decide only placement, so the column names P01 onward are the
 * contract between them. Both print functions ask for the print options first and read the
 * settings and print mode afterwards. Failures while building or printing end in an error box and
 * a false result.
 */
#include "ganu/production/schedule/SchedulePrints.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/production/schedule/ScheduleList.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/report/PageLine.h"

namespace ganu::production::schedule {

namespace {

using report::Align;
using report::FontSpec;

// Passed to askPrintOptions as both the kind and the document kind, so it is more than a display
// text.
const QString kScheduleTitle = QStringLiteral("工令表作業");
const QString kStatsTitle = QStringLiteral("已交量統計");

FontSpec scheduleFont(const char* name, double size, bool bold = false) {
  return FontSpec{QString::fromUtf8(name), size, bold};
}

// Only the exact text "1" counts as on; any other stored text is off. The fallback applies when
// the setting is not stored.
bool printSetting(const char* key, const char* fallback) {
  return platform::GetSetting(QStringLiteral("PrintSet"), QString::fromUtf8(key), QString::fromUtf8(fallback)) ==
         QLatin1String("1");
}

// Compares the whole text, so a cell with several receipt dates is cleared only if it equals one
// blank date, not when a blank date is among its lines.
QString unlessBlankDate(const QString& text) { return text == session().gDateBlank ? QString() : text; }

// The right margin is not set here and keeps the report's own value.
void setMarginsFromOptions(report::Report& r) {
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
}

// A page-header label or a detail box: name, caption or field, left, width, font, alignment, can grow.
struct Place {
  // The tables in scheduleReport fill these fields by position, so their order must not change;
  // align and grows may be left out at the end of an entry.
  const char* name;
  QString text;
  int left, width;
  FontSpec font;
  Align align = Align::Left;
  // Used for detail boxes only; the loop that adds the captions does not read it.
  bool grows = false;
};

// The top of 60 puts the page numbers level with the print date labels of scheduleReport.
void addPageNumbers(report::Report& r, report::Section& head, int left, const FontSpec& f) {
  report::placePageLine(r, head, {.left = left, .top = 60, .captionFont = f, .numbersFont = f});
}

}  // namespace

SchedulePrintChoice schedulePrintChoice() {
  SchedulePrintChoice c;
  // Here "0" means on, the reverse of the two settings below, so printSetting cannot be used.
  c.shopFloor = platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt201"), QStringLiteral("0")) ==
                QLatin1String("0");
  c.onlyWithMachine = printSetting("Prt202", "1");
  c.onlyTicked = printSetting("Prt203", "0");
  return c;
}

report::Table schedulePrintRecord(const grid::FlexGrid& fa, const SchedulePrintChoice& choice) {
  report::Table t;
  t.columns << QStringLiteral("SNu");
  // The number is padded to two digits, giving P01 to P16. These names must match the fields given
  // to the text boxes.
  for (int i = 1; i <= 16; ++i) t.columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
  QString lastCustomer, lastName;
  // Row 0 holds the captions.
  for (int r = 1; r < fa.Rows(); ++r) {
    // Skipped rows leave lastCustomer and lastName untouched. If a customer's first row is
    // filtered out, the next row that prints still shows the customer and product.
    if (choice.onlyWithMachine && fa.TextMatrix(r, kMachine).isEmpty()) continue;
    if (choice.onlyTicked && !fa.CellChecked(r, kTick)) continue;
    const auto cell = [&](int c) { return fa.TextMatrix(r, c); };
    const QString customer = cell(kCustomer), name = cell(kName);
    const bool newCustomer = customer != lastCustomer;
    const double delivered = text::readNumber(cell(kDelivered));
    QString quantity = cell(kQuantity) + QLatin1Char(' ') + cell(kUnit);
    // On the shop-floor table a partly delivered line shows both figures: 30 delivered of 100 桶
    // prints as "*30/100 桶". The detailed table leaves the quantity plain because it has its own
    // box for the delivered quantity, P12.
    if (choice.shopFloor && delivered > 0)
      quantity = QLatin1Char('*') + text::numberText(delivered) + QLatin1Char('/') + quantity;
    // The position sets the column: the first entry is P01, the last P16. Inserting an entry in
    // the middle would shift the texts under the wrong captions in both layouts.
    const QString fields[16] = {
        newCustomer ? customer : QString(),
        newCustomer || name != lastName ? name : QString(),
        cell(kSpec),
        quantity,
        cell(kUnit),
        unlessBlankDate(cell(kDue)),
        cell(kNote),
        cell(kMachine),
        unlessBlankDate(cell(kDate)),
        unlessBlankDate(cell(kReceiptDates)),
        sumOfCellLines(cell(kReceived)) != 0 ? cell(kReceived) : QString(),
        delivered != 0 ? cell(kDelivered) + QLatin1Char(' ') + cell(kDeliveredAmount) : QString(),
        cell(kDocNote),
        cell(kProductNote),
        cell(kDeliveredAmount),
        cell(kReceivedAmount),
    };
    // The braces make a list of one value, the grid row number; parentheses would make r empty
    // values instead. Rows left out by the choice leave gaps in SNu.
    std::vector<QVariant> row{r};
    for (const QString& f : fields) row.emplace_back(f);
    t.rows.push_back(std::move(row));
    // Updated only for rows that print, so the comparison is with the line above on paper, not in
    // the grid.
    lastCustomer = customer;
    lastName = name;
  }
  return t;
}

// Both tables share the frame, title, date and page labels; shopFloor picks the sizes and the set
// of columns. The flag must be the one the record was made with, since it also shaped the quantity
// text in P04.
report::Report scheduleReport(const report::Table& record, bool shopFloor) {
  report::Report r;
  r.Name = shopFloor ? QStringLiteral("RptDEwkSc") : QStringLiteral("RptDEwkSc2");
  r.ReportWidth = shopFloor ? 15855 : 16185;
  r.Orientation = QPageLayout::Landscape;
  r.PaperSize = report::Paper::A4;
  setMarginsFromOptions(r);
  const Session& s = session();
  const FontSpec title = scheduleFont("標楷體", 14.25, true), small = scheduleFont("新細明體", 12);
  const FontSpec caption = scheduleFont("標楷體", shopFloor ? 11.25 : 9.75, true);
  const FontSpec body = scheduleFont("標楷體", shopFloor ? 11.25 : 9.75);
  // Keeps the machine at 11.25 in the detailed table, where the other boxes use 9.75.
  const FontSpec machine = scheduleFont("標楷體", 11.25);
  report::Section& head = r.pageHeader();
  head.Height = shopFloor ? 810 : 795;
  report::Section& detail = r.detail();
  detail.Height = shopFloor ? 375 : 315;
  const int shift = shopFloor ? 0 : 495;  // the detailed table's date and page labels lie further right
  head.addLabel(QStringLiteral("Label1"), s.gCompanyName + QStringLiteral("工令表"), shopFloor ? 3480 : 2805, 0,
                shopFloor ? 7050 : 7110, 360, title, Align::Center);
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 11835 + shift, 60, 1365, 270, small);
  head.addLabel(QStringLiteral("Label4"), FormatDispDateB(platform::clock().today()), 13020 + shift, 60, 1155, 270, small);
  addPageNumbers(r, head, 14250 + shift, small);
  // The captions are 270 high, so they end at 750 above a rule at 780 on the shop-floor table, and
  // at 765, right on the rule, on the detailed one. A taller caption needs a taller header.
  const int captionTop = shopFloor ? 480 : 495, ruleTop = head.Height - 30;
  std::vector<Place> captions, boxes;
  // Each entry gives name, text, left and width. 回報量 and 備註 have captions but no boxes below.
  if (shopFloor) {
    captions = {{"Label5", QStringLiteral("客戶"), 75, 675, caption},
                {"Label6", s.gPrtNaLabel, 960, 1170, caption},
                {"Label7", QStringLiteral("規格"), 2850, 1200, caption},
                {"Label13", QStringLiteral("製程條件"), 6135, 1755, caption},
                {"Label2", QStringLiteral("工令號碼"), 8760, 1350, caption},
                {"Label8", QStringLiteral("數(重)量/單位"), 10440, 1905, caption, Align::Right},
                {"Label10", QStringLiteral("交期"), 12435, 705, caption},
                {"Label12", QStringLiteral("機台"), 13335, 570, caption, Align::Center},
                {"Label11", QStringLiteral("回報量"), 13965, 885, caption, Align::Center},
                {"Label16", QStringLiteral("備註"), 14940, 705, caption}};
    // Boxes and captions are tied only by their left positions, so a column must be moved in both
    // lists. 製程條件 prints P14, the first line of the product's note, and 工令號碼 prints P07, the
    // grid's kNote cell.
    boxes = {{"Text1", QStringLiteral("P01"), 60, 810, body},
             {"Text2", QStringLiteral("P02"), 930, 1845, body, Align::Left, true},
             {"Text3", QStringLiteral("P03"), 2835, 3255, body, Align::Left, true},
             {"Text9", QStringLiteral("P14"), 6135, 2625, body, Align::Left, true},
             {"Text8", QStringLiteral("P07"), 8760, 1605, body},
             {"Text4", QStringLiteral("P04"), 10380, 1965, body, Align::Right},
             {"Text6", QStringLiteral("P06"), 12435, 945, body},
             {"Text7", QStringLiteral("P08"), 13410, 405, body, Align::Center}};
  } else {
    captions = {{"Label5", QStringLiteral("客戶"), 75, 675, caption},
                {"Label6", s.gPrtNaLabel, 840, 1170, caption},
                {"Label7", QStringLiteral("規格"), 2490, 1200, caption},
                {"Label2", QStringLiteral("工令號碼"), 5775, 1005, caption},
                {"Label10", QStringLiteral("交期"), 7035, 630, caption},
                {"Label12", QStringLiteral("機台"), 7845, 495, caption, Align::Center},
                {"Label13", QStringLiteral("託工日"), 8460, 825, caption},
                {"Label8", QStringLiteral("數(重)量/單位"), 9270, 1530, caption, Align::Right},
                {"Label16", QStringLiteral("委入日"), 10875, 840, caption},
                {"Label9", QStringLiteral("數(重)量"), 11640, 1380, caption, Align::Right},
                {"Label11", QStringLiteral("完工量"), 13065, 1170, caption, Align::Right},
                {"Label19", QStringLiteral("注意事項"), 14280, 1230, caption}};
    // P10, P11 and P16 can hold one line per receipt, so their boxes must be able to grow or the
    // later receipts would be cut off. P11 and P16 stand side by side under the single caption
    // 數(重)量, which spans 11640 to 13020.
    boxes = {{"Text1", QStringLiteral("P01"), 60, 720, body},
             {"Text2", QStringLiteral("P02"), 810, 1635, body},
             {"Text3", QStringLiteral("P03"), 2475, 3300, body, Align::Left, true},
             {"Text8", QStringLiteral("P07"), 5790, 1200, body},
             {"Text6", QStringLiteral("P06"), 7035, 795, body},
             {"Text7", QStringLiteral("P08"), 7890, 405, machine, Align::Center},
             {"Text11", QStringLiteral("P09"), 8445, 825, body, Align::Left, true},
             {"Text4", QStringLiteral("P04"), 9300, 1515, body, Align::Right, true},
             {"Text10", QStringLiteral("P10"), 10920, 885, body, Align::Left, true},
             {"Text5", QStringLiteral("P11"), 11745, 855, body, Align::Right, true},
             {"Text12", QStringLiteral("P16"), 12630, 405, body, Align::Right, true},
             {"Text9", QStringLiteral("P12"), 13065, 1140, body, Align::Right},
             {"Text14", QStringLiteral("P13"), 14280, 1905, body}};
  }
  for (const Place& p : captions)
    head.addLabel(QString::fromUtf8(p.name), p.text, p.left, captionTop, p.width, 270, p.font, p.align);
  // The box starts at 45 and is 75 lower than the section: 300 in a detail of 375, ending at 345,
  // just above the rule at 360. The detailed table gives 240 in 315, ending at 285 above a rule at
  // 300.
  for (const Place& p : boxes)
    detail.addTextBox(QString::fromUtf8(p.name), p.text, p.left, 45, p.width, detail.Height - 75, p.font, p.align)
        .CanGrow = p.grows;
  head.addLine(QStringLiteral("Shape1"), 0, ruleTop, r.ReportWidth, 0);
  // Kept by reference so that the detailed table can recolour it below.
  report::Control& rule = detail.addLine(QStringLiteral("Shape5"), 0, detail.Height - 15, r.ReportWidth, 0);
  if (shopFloor) {
    // The boxes under 回報量 and 備註 that the shop floor fills in by hand.
    detail.addLine(QStringLiteral("Line3"), 13950, 0, 0, detail.Height);
    // Falls in the gap between the two captions: 回報量 ends at 14850 and 備註 begins at 14940.
    detail.addLine(QStringLiteral("Line1"), 14910, 0, 0, detail.Height);
  } else {
    // Grey for the detailed table; the shop-floor rule keeps the default colour.
    rule.ForeColor = QColor(0x80, 0x80, 0x80);
  }
  r.setDataSource(record);
  return r;
}

bool printSchedule(const grid::FlexGrid& schedule, QWidget* parent) {
  records::PrintRequest request;
  request.kind = kScheduleTitle;
  request.documentKind = kScheduleTitle;
  request.defaultPage = 2;
  // Outside the try block, so an exception from the dialog itself reaches the caller instead of
  // the error box.
  if (!records::askPrintOptions(request)) return false;
  try {
    // Must follow askPrintOptions, as the dialog stores the choice in the settings; read earlier,
    // it would be the choice of the previous print.
    const SchedulePrintChoice choice = schedulePrintChoice();
    // The same choice shapes both the record and the layout, so the two cannot disagree.
    report::Report rpt = scheduleReport(schedulePrintRecord(schedule, choice), choice.shopFloor);
    const QString title = choice.shopFloor ? QStringLiteral("工令表(簡表) 列印") : QStringLiteral("工令表(詳表) 列印");
    if (session().gPrintMode == 2) {
      // The preview stays open beside the schedule without holding it up.
      rpt.Tag = title;
      report::showPreview(rpt, false, parent);
    } else {
      records::outputReport(rpt, title, parent);
    }
  } catch (const std::exception& e) {
    // Covers building the record and the report as well as the output.
    platform::showError(e);
    return false;
  }
  return true;
}

// No row is filtered, so SNu runs from 1 without gaps. A grid with only its caption row gives a
// table with columns and no rows.
report::Table statsPrintRecord(const grid::FlexGrid& stats) {
  report::Table t({QStringLiteral("SNu"), QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03")}, {});
  for (int r = 1; r < stats.Rows(); ++r)
    t.rows.push_back({r, stats.TextMatrix(r, statscol::kPeriod), stats.TextMatrix(r, statscol::kQuantity),
                      stats.TextMatrix(r, statscol::kAmount)});
  return t;
}

report::Report statsReport(const report::Table& record, const QString& period, int printMode) {
  report::Report r;
  r.Name = QStringLiteral("RptDEwkAm");
  r.ReportWidth = 7635;
  // Modes 0 and 1 print on half-letter paper; any other mode, the preview mode 2 included, uses
  // A4.
  r.PaperSize = printMode == 0 || printMode == 1 ? report::Paper::HalfLetter : report::Paper::A4;
  setMarginsFromOptions(r);
  const FontSpec title = scheduleFont("標楷體", 14.25, true), f12 = scheduleFont("新細明體", 12),
                 caption = scheduleFont("新細明體", 11.25, true);
  report::Section& head = r.pageHeader();
  head.Height = 1050;
  head.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 0, 4530, 300, title);
  head.addLabel(QStringLiteral("Label2"), QStringLiteral("已交(完工)量統計"), 4575, 0, 2820, 300, title);
  head.addLabel(QStringLiteral("Label12"), QStringLiteral("期間："), 30, 375, 885, 270, f12);
  head.addLabel(QStringLiteral("Lab2"), period, 720, 375, 2385, 255, f12);
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 3810, 390, 1365, 255, f12);
  head.addLabel(QStringLiteral("Label4"), FormatDispDateB(platform::clock().today()), 4980, 390, 1020, 255, f12);
  // Placed directly, not through addPageNumbers, because this header's second row lies at 375 and
  // needs its own height.
  report::placePageLine(r, head, {.left = 6075, .top = 375, .height = 255, .captionFont = f12, .numbersFont = f12});
  // The captions end at 990, above the rule at 1020, inside the header's 1050.
  head.addLabel(QStringLiteral("Label5"), QStringLiteral("日期"), 75, 765, 1350, 225, caption);
  head.addLabel(QStringLiteral("Label6"), QStringLiteral("已交(完工)量"), 2115, 765, 2520, 225, caption, Align::Right);
  head.addLabel(QStringLiteral("Label7"), QStringLiteral("單位(桶)"), 5310, 765, 2085, 225, caption, Align::Right);
  head.addLine(QStringLiteral("Shape2"), 0, 1020, 7425, 0);
  report::Section& detail = r.detail();
  detail.Height = 375;
  // The boxes repeat the captions' left edges, with 5295 against 5310 for the last, so a column
  // has to be moved in both places. They end at 300, clear of the rule at 360.
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 75, 45, 1950, 255, f12);
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 2115, 45, 2505, 255, f12, Align::Right);
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P03"), 5295, 45, 2085, 255, f12, Align::Right);
  detail.addLine(QStringLiteral("Shape5"), 15, 360, 7425, 0);
  // Nothing is placed in the footer; its height only keeps space below the lines.
  r.pageFooter().Height = 240;
  r.setDataSource(record);
  return r;
}

bool printStats(const grid::FlexGrid& stats, const QString& period, QWidget* parent) {
  records::PrintRequest request;
  request.documentKind = kStatsTitle;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return false;
  try {
    // The mode is read after the options are confirmed, so the paper size fits the mode
    // outputReport runs under. Unlike printSchedule, the preview has no branch of its own here:
    // every mode goes through outputReport.
    report::Report rpt = statsReport(statsPrintRecord(stats), period, session().gPrintMode);
    records::outputReport(rpt, QStringLiteral("已交(完工)量統計 列印"), parent);
  } catch (const std::exception& e) {
    platform::showError(e);
    return false;
  }
  return true;
}

}  // namespace ganu::production::schedule
