/*
 * Prints the write-off list and the statement statistics from the rows in their grids, without
 * querying the tables again. Both take the same path: a feed function turns grid rows into records
 * of numbered fields, an Rpt function lays out the sections whose text boxes name those fields as
 * P01, P02 and so on, and a Print function asks for the options, joins the two and outputs the
 * report. Records and boxes are matched by position alone, so the order of the cells, the field
 * count and the P numbers must change together.
 */
#include "ganu/finance/writeoffs/WriteOffReports.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/finance/writeoffs/StatementStatistics.h"
#include "ganu/finance/writeoffs/WriteOffs.h"
#include "ganu/print/reports/ReportParts.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

#include "ganu/finance/writeoffs/Helpers.h"
#include "platform/report/PageLine.h"

namespace ganu::finance::writeoffs {

using namespace helpers;

namespace {

using print::reports::designFont;
using report::Align;


void pageNumbers(report::Report& r, report::Section& head, int left, int top) {
  const report::FontSpec f = designFont("新細明體", 11.25);
  report::placePageLine(r, head, {.left = left, .top = top, .height = 255, .captionFont = f, .numbersFont = f});
}

// Each entry is a caption and the line to sign on: x, y and w place the label, lx, ly and lw the
// line. The line lies at the label's bottom edge, its y being the label's y plus the height 255
// (165 + 255 = 420), so the two have to be moved together.
void signatures(report::Section& foot, bool two) {
  const report::FontSpec kai = designFont("標楷體", 11.25);
  struct Sig {
    const char *label, *caption, *line;
    int x, y, w, lx, ly, lw;
  };
  const Sig chequeLine[] = {{"Label59", "主 管：", "Line8", 135, 165, 915, 915, 420, 2220},
                            {"Label63", "製 單：", "Line1", 3585, 165, 960, 4365, 420, 2205},
                            {"Label61", "收款人：", "Line10", 7080, 165, 1050, 7980, 420, 2085}};
  const Sig oneLine[] = {{"Label59", "主 管：", "Line8", 90, 180, 915, 870, 435, 2205},
                         {"Label63", "製 單：", "Line1", 3540, 195, 960, 4320, 450, 2175},
                         {"Label61", "收款人：", "Line10", 6960, 180, 1050, 7860, 435, 2085}};
  // Both arrays must keep the same length: the conditional yields an array only when the two types
  // match, and a loop over the pointer it would otherwise give does not compile.
  for (const Sig& s : two ? chequeLine : oneLine) {
    foot.addLabel(QString::fromUtf8(s.label), QString::fromUtf8(s.caption), s.x, s.y, s.w, 255, kai);
    foot.addLine(QString::fromUtf8(s.line), s.lx, s.ly, s.lw, 0);
  }
}

}  // namespace

// The date is matched as text, so the filter must be written exactly as the grid's date cells are.
// Null, not empty, means no filter: an empty but non-null string would keep just the rows whose
// date cell is blank.
std::vector<QStringList> WriteOffFeed(const grid::FlexGrid& grid, const QString& filterDate) {
  std::vector<QStringList> feed;
  for (int r = 1; r < grid.Rows(); ++r) {
    if (!filterDate.isNull() && grid.TextMatrix(r, ColDate) != filterDate) continue;
    QStringList p;
    // Both bounds are included and the order of the column constants becomes the order of the
    // fields. The posted mark added next is read by the report as P15, which needs exactly
    // fourteen columns from ColNumber to ColNote.
    for (int c = ColNumber; c <= ColNote; ++c) p << grid.TextMatrix(r, c);
    p << (grid.CellChecked(r, ColPosted) ? QStringLiteral("V") : QString());
    feed.push_back(std::move(p));
  }
  return feed;
}

QString WriteOffPrintTitle(StatementKind kind) {
  return receivable(kind) ? QStringLiteral("應收對帳沖帳作業 列印") : QStringLiteral("應付對帳沖帳作業 列印");
}

// `two` gives each record a second line with the cheque data. Both layouts take the same fifteen
// fields, the one-line layout leaving P09 to P14 unshown, so one feed serves either.
report::Report RptFCkMb(StatementKind kind, bool two, const std::vector<QStringList>& feed, const QString& month) {
  const bool in = receivable(kind);
  report::Report r = print::reports::marginedReport(two ? QStringLiteral("RptFCkMb2") : QStringLiteral("RptFCkMb"), two ? 10665 : 10680);
  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  // The second heading line runs from 1200 to 1440, so the two-line header grows from 1230 to 1515
  // and the rule under the headings moves from 1185 to 1470 to stay below it.
  head.Height = two ? 1515 : 1230;
  const report::FontSpec kai14 = designFont("標楷體", 14.25, true);
  const report::FontSpec small = designFont("新細明體", 11.25);
  const report::FontSpec bold = designFont("新細明體", 9.75, true);
  const report::FontSpec text = designFont("新細明體", 9.75);
  head.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 0, two ? 6825 : 6600, 300, kai14, Align::Center);
  const QString title = two ? (in ? QStringLiteral("應收款報表") : QStringLiteral("應付款報表"))
                            : (in ? QStringLiteral("應收款沖帳作業報表") : QStringLiteral("應付款沖帳作業報表"));
  head.addLabel(QStringLiteral("Label2"), title, two ? 0 : 30, 360, two ? 6825 : 6585, 300, kai14, Align::Center);
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 6975, 90, 1365, 255, small);
  head.addLabel(QStringLiteral("Label4"), print::reports::printedToday(), 8145, 90, 1020, 255, small);
  pageNumbers(r, head, 9210, 90);
  head.addLabel(QStringLiteral("Label12"), QStringLiteral("對帳月份："), 6975, 390, 1260, 255, small);
  head.addLabel(QStringLiteral("Lab2"), month, 8100, 390, 1515, 255, small);
  head.addLabel(QStringLiteral("La21"), QStringLiteral("對帳單號"), 135, 915, 1020, 240, bold);
  head.addLabel(QStringLiteral("Lab22"), in ? (two ? QStringLiteral("客戶") : QStringLiteral("客戶名稱")) : QStringLiteral("廠商"), 1710,
                915, 1350, 240, bold);
  const QString amounts[3] = {in ? QStringLiteral("本期應收") : QStringLiteral("本期應付"),
                              in ? QStringLiteral("本期未收") : QStringLiteral("本期未付"),
                              in ? QStringLiteral("本期收款") : QStringLiteral("本期付款")};
  head.addLabel(QStringLiteral("Lab23"), amounts[0], 4020, 915, 1080, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Lab24"), amounts[1], 5220, 915, 990, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Lab25"), amounts[2], 6465, 915, 885, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Lab26"), QStringLiteral("折讓款"), 7500, 915, 675, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Lab27"), QStringLiteral("現金"), 8400, 915, 660, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Lab28"), QStringLiteral("票據"), 9465, 915, 660, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Lab29"), QStringLiteral("入帳"), 10170, 915, 465, 240, bold, Align::Center);
  if (two) {
    const char* caps[6] = {in ? "收款日" : "付款日", "到期日", "支票號碼", "帳號", "付款行庫", "票據備註"};
    const int xs[6] = {150, 1185, 2220, 3945, 5790, 7740}, ws[6] = {1020, 990, 1725, 1800, 1650, 2910};
    for (int i = 0; i < 6; ++i)
      head.addLabel(QStringLiteral("Label%1").arg(5 + i), QString::fromUtf8(caps[i]), xs[i], 1200, ws[i], 240, bold);
  }
  head.addShape(QStringLiteral("Shape2"), 0, two ? 1470 : 1185, 10635, 15);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = two ? 600 : 330;
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 75, 30, 1575, 240, text);
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 1710, 30, two ? 1095 : 2235, 240, text);
  const int xs[6] = {3975, 5160, 6270, 7335, 8220, 9135}, ws[6] = {1125, 1050, 1080, 840, 825, 990};
  // The field number is padded to two digits: i = 0 gives Text3 bound to P03 and i = 5 gives Text8
  // bound to P08. These are the six amounts, in the order of the headings Lab23 to Lab28.
  for (int i = 0; i < 6; ++i)
    detail.addTextBox(QStringLiteral("Text%1").arg(3 + i), QStringLiteral("P%1").arg(3 + i, 2, 10, QLatin1Char('0')), xs[i], 30, ws[i],
                      240, text, Align::Right);
  // The posted mark is the last field of a record but prints on its first line, under 入帳, so P15
  // is placed ahead of P09 to P14.
  detail.addTextBox(QStringLiteral("Text9"), QStringLiteral("P15"), 10170, 30, 465, 240, text, Align::Center);
  if (two) {
    // The numbers in the names do not run with the fields: the second box is Text15 but shows P10,
    // the due date, and Text11 shows P11. The field follows the index i, so the order of cx and cw
    // has to follow the field order.
    const char* names[6] = {"Text10", "Text15", "Text11", "Text12", "Text13", "Text14"};
    const int cx[6] = {90, 1215, 2265, 3990, 5820, 7800}, cw[6] = {1035, 960, 1680, 1770, 1890, 2850};
    for (int i = 0; i < 6; ++i)
      detail.addTextBox(QString::fromUtf8(names[i]), QStringLiteral("P%1").arg(9 + i, 2, 10, QLatin1Char('0')), cx[i], 315, cw[i], 240,
                        text);
  }
  detail.addShape(QStringLiteral("Shape5"), 0, two ? 585 : 300, 10635, 15);

  report::Section& foot = r.pageFooter();
  foot.Name = QStringLiteral("Section3");
  foot.Height = 585;
  signatures(foot, two);
  r.setDataSource(print::reports::printFieldTable(feed, 15));
  return r;
}

void PrintWriteOff(StatementKind kind, const grid::FlexGrid& grid, const QString& month, QWidget* parent) {
  records::PrintRequest request;
  request.kind = QStringLiteral("收付款沖帳作業");
  // A refusal ends the job without a message. The call stands outside the try, so an exception
  // from it reaches the caller, while a std::exception from the steps below is shown to the user.
  if (!records::askPrintOptions(request)) return;
  try {
    const QString section = QStringLiteral("PrintSet");
    // Any text other than exactly "0" selects the two-line layout, whereas the date filter below
    // needs a value that reads as the number 1.
    const bool two = platform::GetSetting(section, QStringLiteral("Prt1901"), QStringLiteral("0")) != QStringLiteral("0");
    QString filter;  // null: every row
    // Prt1903 holds the day as a number, 20030101 by default, and LongToDateStr gives it the text
    // form WriteOffFeed compares with the date cells. With the filter off the string stays null.
    if (text::readNumber(platform::GetSetting(section, QStringLiteral("Prt1902"), QStringLiteral("0"))) == 1)
      filter = LongToDateStr(text::clampToInt<qint32>(
          text::readNumber(platform::GetSetting(section, QStringLiteral("Prt1903"), QStringLiteral("20030101")))));
    const std::vector<QStringList> feed = WriteOffFeed(grid, filter);
    // Checked before the report is built, so a filter that matches no row ends in a message
    // instead of a report with headings alone.
    if (feed.empty()) {
      platform::inform(QStringLiteral("無資料列印！"), QStringLiteral("列印"));
      return;
    }
    report::Report r = RptFCkMb(kind, two, feed, month);
    // The half-page preview's note carries the statistics' print title, as it always has; the report's own is the
    // write-off's.
    records::outputReport(r, session().gPrintMode == 0 ? kStatisticsPrintTitle : WriteOffPrintTitle(kind), parent);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// `detail` must be the view the grid was filled with, since the same column means different things
// in the two: column 3 is the item in the detail and the total in the summary. The grid's fixed
// column 0 is left out in both.
report::Table StatisticsFeed(const grid::FlexGrid& grid, bool detail) {
  return print::reports::printFieldTable(
      grid.shownRows(1),
      [detail](const QStringList& cells) {
        // value() gives an empty string for an index past the end, so a short row yields blank
        // fields.
        const auto cell = [&](int c) { return cells.value(c); };
        if (detail) {
          namespace col = detailcol;
          // Quantity and unit share one field, so eight grid columns make seven fields: a quantity
          // of 12 with the unit 箱 prints as 12箱. A statement's totals row has no unit and prints
          // its quantity alone.
          return QStringList{cell(col::kNumber), cell(col::kDate), cell(col::kItem),
                             cell(col::kQuantity) + cell(col::kUnit), cell(col::kPrice),
                             cell(col::kAmount), cell(col::kTax)};
        }
        namespace col = summarycol;
        return QStringList{cell(col::kNumber), cell(col::kPartner), cell(col::kTotal),
                           cell(col::kOpen), cell(col::kContact), cell(col::kNote)};
      },
      detail ? 7 : 6);
}

// The feed comes ready made and is moved into the report; its records must fit `detail`, seven
// fields for the detail and six for the summary. `kind` changes just the summary's headings, as
// the detail layout words both sides alike. The month texts are printed as given.
report::Report RptFPRSQ(StatementKind kind, bool detail, report::Table feed, const QString& startMonth,
                        const QString& endMonth) {
  const bool in = receivable(kind);
  report::Report r = print::reports::marginedReport(detail ? QStringLiteral("RptFPRSQ2") : QStringLiteral("RptFPRSQ"), detail ? 10650 : 11010);
  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  head.Height = detail ? 1260 : 1185;
  const report::FontSpec kai14 = designFont("標楷體", 14.25, true);
  const report::FontSpec small = designFont("新細明體", 11.25);
  const report::FontSpec smallBold = designFont("新細明體", 11.25, true);
  const report::FontSpec bold = designFont("新細明體", 9.75, true);
  const report::FontSpec text = designFont("新細明體", 9.75);
  const QString company = session().gCompanyName;
  const QString title = QStringLiteral("應收付款統計報表");
  if (!detail) {
    head.addLabel(QStringLiteral("Label1"), company, 0, 15, 4650, 300, kai14);
    head.addLabel(QStringLiteral("Label2"), title, 0, 375, 3000, 300, kai14);
    head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7365, 30, 1365, 255, small);
    head.addLabel(QStringLiteral("Label4"), print::reports::printedToday(), 8535, 30, 1020, 255, small);
    pageNumbers(r, head, 9600, 15);
    head.addLabel(QStringLiteral("Label12"), QStringLiteral("對帳月份："), 7365, 315, 1260, 255, small);
    head.addLabel(QStringLiteral("Lab2"), startMonth, 8625, 330, 2220, 240, small);
    head.addLabel(QStringLiteral("Label11"), QStringLiteral(" 統 計 至 ："), 7350, 585, 1260, 240, small);
    head.addLabel(QStringLiteral("Lab3"), endMonth, 8640, 585, 2205, 240, small);
    head.addLabel(QStringLiteral("Label5"), QStringLiteral("對帳單號"), 75, 915, 1440, 225, bold);
    head.addLabel(QStringLiteral("Label6"), in ? QStringLiteral("客戶名稱") : QStringLiteral("廠商名稱"), 2385, 915, 1125, 225, bold);
    head.addLabel(QStringLiteral("Label7"), in ? QStringLiteral("本期應收") : QStringLiteral("本期應付"), 4560, 915, 1260, 225, bold, Align::Right);
    head.addLabel(QStringLiteral("Label8"), in ? QStringLiteral("本期未收") : QStringLiteral("本期未付"), 6105, 915, 1095, 225, bold, Align::Right);
    head.addLabel(QStringLiteral("Label9"), QStringLiteral("聯絡人/電話"), 7275, 915, 1920, 225, bold);
    head.addLabel(QStringLiteral("Label10"), QStringLiteral("備註"), 9420, 915, 1500, 225, bold);
    head.addShape(QStringLiteral("Shape2"), 0, 1140, 10920, 15);
    report::Section& d = r.detail();
    d.Name = QStringLiteral("Section1");
    d.Height = 315;
    struct Place {
      int x, w;
      Align a;
    };
    const Place places[6] = {{75, 2235, Align::Left},   {2400, 2265, Align::Left}, {4710, 1095, Align::Right},
                             {5895, 1275, Align::Right}, {7275, 2160, Align::Left}, {9480, 1455, Align::Left}};
    // Binds P01 to P06 from left to right in the order StatisticsFeed lists the summary's cells;
    // the two amounts, P03 and P04, are right-aligned like their headings.
    for (int i = 0; i < 6; ++i)
      d.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')), places[i].x, 45,
                   places[i].w, 225, text, places[i].a);
    d.addShape(QStringLiteral("Shape5"), 0, 285, 10965, 15);
  } else {
    head.addLabel(QStringLiteral("Label1"), company, 0, 0, 4650, 300, kai14, Align::Center);
    head.addLabel(QStringLiteral("Label2"), title, 960, 405, 2595, 300, kai14);
    head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 6975, 180, 1365, 255, small);
    head.addLabel(QStringLiteral("Label4"), print::reports::printedToday(), 8145, 180, 1020, 255, small);
    pageNumbers(r, head, 9210, 165);
    head.addLabel(QStringLiteral("Label12"), QStringLiteral("對帳月份："), 5280, 525, 1260, 255, small);
    head.addLabel(QStringLiteral("Lab2"), startMonth, 6405, 525, 1515, 240, small);
    head.addLabel(QStringLiteral("Label11"), QStringLiteral(" 統 計 至 ："), 7920, 510, 1185, 240, small);
    head.addLabel(QStringLiteral("Lab3"), endMonth, 9045, 510, 1530, 240, small);
    struct Heading {
      const char *name, *caption;
      int x, w;
      Align a;
    };
    // Label13 follows Label10 because Label11 and Label12 already name the month captions above.
    // The unit has no heading of its own, as it is printed inside the quantity field.
    const Heading headings[7] = {{"Label5", "單號", 135, 750, Align::Left},    {"Label6", "日期", 1920, 1350, Align::Left},
                                 {"Label7", "品項", 3240, 1125, Align::Left},  {"Label8", "數量", 7200, 645, Align::Right},
                                 {"Label9", "單價", 8115, 675, Align::Right},  {"Label10", "小計", 9150, 735, Align::Right},
                                 {"Label13", "稅金", 9915, 660, Align::Right}};
    for (const Heading& h : headings)
      head.addLabel(QString::fromUtf8(h.name), QString::fromUtf8(h.caption), h.x, 915, h.w, 270, smallBold, h.a);
    head.addShape(QStringLiteral("Shape2"), 0, 1230, 10635, 15);
    report::Section& d = r.detail();
    d.Name = QStringLiteral("Section1");
    d.Height = 360;
    struct Place {
      int x, w;
      Align a;
    };
    const Place places[7] = {{75, 1815, Align::Left},   {1920, 1320, Align::Left},  {3240, 3615, Align::Left},
                             {6915, 930, Align::Right}, {7905, 855, Align::Right},  {8835, 1020, Align::Right},
                             {9915, 690, Align::Right}};
    for (int i = 0; i < 7; ++i)
      d.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')), places[i].x, 45,
                   places[i].w, 255, small, places[i].a);
    d.addShape(QStringLiteral("Shape5"), 0, 330, 10635, 15);
  }
  // The footer is given a name but no height, so it takes no room on the page; the signature lines
  // belong to the write-off report alone.
  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 0;
  r.setDataSource(std::move(feed));
  return r;
}

void PrintStatistics(StatementKind kind, bool detail, const grid::FlexGrid& grid, const QString& startMonth,
                     const QString& endMonth, QWidget* parent) {
  records::PrintRequest request;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  try {
    // The same `detail` goes to the feed and to the layout, which keeps the number of fields and
    // the text boxes in step.
    report::Report r = RptFPRSQ(kind, detail, StatisticsFeed(grid, detail), startMonth, endMonth);
    records::outputReport(r, kStatisticsPrintTitle, parent);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

}  // namespace ganu::finance::writeoffs
