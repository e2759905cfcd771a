/*
 * Builds the layouts of two printouts control by control and attaches the rows to print as a
 * table. Both builders take their margins from the session, share the page top and hand their rows
 * to rowsTable. The text boxes find their cells by column name, and field() makes that name for
 * the box and the table alike. The figures arrive as finished texts and none is calculated here.
 * Positions and sizes are in the report's own units, not in pixels.
 */
#include "ganu/finance/cashbook/CashBookPrint.h"

#include "ganu/core/Session.h"
#include "ganu/print/reports/DesignFonts.h"
#include "platform/report/PageLine.h"

namespace ganu::finance::cashbook {

namespace {

using print::reports::kai;
using print::reports::ming;
using report::Align;

// Pads the number to two digits: 3 gives "P03" and 10 gives "P10".
QString field(int i) { return QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')); }

// Turns the rows into a table with a running number from 1 in SNu and the cells from P01 on.
// `fields` must be at least 8, since all eight cells are always added and a smaller count would
// leave a row with more values than columns. With 10 a row is filled up with two empty texts to
// its eleven values.
report::Table rowsTable(const std::vector<std::array<QString, 8>>& rows, int fields) {
  report::Table t;
  t.columns = {QStringLiteral("SNu")};
  for (int i = 1; i <= fields; ++i) t.columns << field(i);
  int n = 0;
  for (const auto& cells : rows) {
    // The braces make a row of one value, the running number; with parentheses it would be a row
    // of that many empty values.
    std::vector<QVariant> row{++n};
    for (const QString& cell : cells) row.emplace_back(cell);
    while (int(row.size()) < fields + 1) row.emplace_back(QString());
    t.rows.push_back(std::move(row));
  }
  return t;
}

// The margins are read when a report is built, so a later change in the session reaches the next
// report and not one already made.
void margins(report::Report& r) {
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
}

// The company, the title, the print date and the page numbers across the top of both printouts.
void pageTop(report::Report& r, report::Section& head, const QString& company, const QString& title, const QString& date) {
  head.addLabel(QStringLiteral("Label1"), company, 0, 0, 4080, 360, kai(14.25, true));
  head.addLabel(QStringLiteral("Label2"), title, 4080, 45, 3030, 315, kai(14.25, true));
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7215, 75, 1365, 270, ming(12));
  head.addLabel(QStringLiteral("Label4"), date, 8460, 75, 1095, 270, ming(12));
  report::placePageLine(r, head, {.left = 9705, .top = 75, .captionFont = ming(12), .numbersFont = ming(12)});
}

}  // namespace

// Serves both journals: the texts that tell them apart come in with `page`, while the report name
// and the layout are the same.
report::Report JournalReport(const JournalPrintout& page) {
  report::Report r;
  r.Name = QStringLiteral("RptAcDayPm");
  r.Title = page.title;
  r.ReportWidth = 11130;
  margins(r);
  report::Section& head = r.pageHeader();
  head.Height = 1095;
  pageTop(r, head, page.company, page.title, page.printDate);
  head.addLabel(QStringLiteral("Label16"), QStringLiteral("月份："), 105, 465, 810, 270, ming(12));
  // The number is printed in two parts, the five characters of the month key and the serial after
  // them: "11305001" gives "11305" and "001", and "113051000" gives "11305" and "1000". A number
  // of five characters or fewer leaves the serial blank.
  head.addLabel(QStringLiteral("Label17"), page.number.left(5), 855, 480, 900, 270, ming(12));
  head.addLabel(QStringLiteral("Label18"), QStringLiteral("編號："), 1845, 480, 810, 270, ming(12));
  head.addLabel(QStringLiteral("Label19"), page.number.size() > 5 ? page.number.mid(5) : QString(), 2595, 495, 1380,
                270, ming(12));
  // A heading and its text box have separate positions, so moving a column means changing both
  // pairs.
  struct Column {
    const char* heading;
    int headingLeft, headingWidth;
    int left, width;
    Align align;
    bool grows;
  };
  const Column columns[] = {{"日期", 105, 480, 75, 510, Align::Center, false},
                            {"品項", 660, 2625, 660, 3720, Align::Left, true},
                            {"數量", 4485, 765, 4455, 765, Align::Right, false},
                            {"單價", 5310, 900, 5310, 900, Align::Right, false},
                            {"稅金", 6270, 840, 6270, 840, Align::Right, true},
                            {"總計", 7170, 1110, 7185, 1110, Align::Right, false},
                            {"發票號碼", 8370, 1245, 8400, 1275, Align::Left, true},
                            {"附註", 9825, 1260, 9810, 1290, Align::Left, false}};
  report::Section& detail = r.detail();
  detail.Height = 360;
  // The index ties everything together: column 0 gets the heading Label5, the box Text1 and the
  // field P01. The order of `columns` must therefore stay that of the cells in
  // JournalPrintout::lines.
  for (int i = 0; i < 8; ++i) {
    const Column& c = columns[i];
    // The headings keep the alignment of their column, the day's and the texts' on the left.
    const Align headingAlign = c.align == Align::Right ? Align::Right : Align::Left;
    head.addLabel(QStringLiteral("Label%1").arg(5 + i), QString::fromUtf8(c.heading), c.headingLeft, 795,
                  c.headingWidth, 240, ming(9.75, true), headingAlign);
    detail.addTextBox(QStringLiteral("Text%1").arg(1 + i), field(1 + i), c.left, 75, c.width, 210, ming(9.75), c.align)
        .CanGrow = c.grows;
  }
  head.addLine(QStringLiteral("Shape2"), 0, 1065, 11100, 0);
  detail.addLine(QStringLiteral("Shape5"), 0, 330, 11100, 0);
  report::Section& foot = r.reportFooter();
  foot.Height = 1170;
  foot.addLabel(QStringLiteral("Lab1"), QStringLiteral("小計合：") + page.subtotal, 4530, 90, 2115, 255, ming(11.25));
  foot.addLabel(QStringLiteral("Lab2"), QStringLiteral("稅金合：") + page.tax, 6750, 90, 2115, 255, ming(11.25));
  foot.addLabel(QStringLiteral("Lab3"), QStringLiteral("總計合：") + page.total, 8970, 90, 2115, 255, ming(11.25));
  // Without remarks the label stays in place but empty, so that the caption does not stand alone.
  foot.addLabel(QStringLiteral("Label13"), page.remarks.isEmpty() ? QString() : QStringLiteral("備註：") + page.remarks, 0,
                510, 11100, 555, ming(11.25));
  r.setDataSource(rowsTable(page.lines, 8));
  return r;
}

// The first two headings belong to the receipts and the last two to the payments. Each side ends
// in a total with a fixed heading, and the result closes the row.
report::Report StatisticsReport(const StatisticsPrintout& statistics) {
  report::Report r;
  r.Name = QStringLiteral("RptAcDayPR");
  r.Title = QStringLiteral("日常帳收付統計");
  r.ReportWidth = 11100;
  margins(r);
  report::Section& head = r.pageHeader();
  head.Height = 1140;
  pageTop(r, head, statistics.company, QStringLiteral("日常帳收付統計"), statistics.printDate);
  const report::FontSpec bold = ming(11.25, true);
  head.addLabel(QStringLiteral("Label17"), QStringLiteral("收      款"), 975, 540, 1305, 240, bold);
  head.addLabel(QStringLiteral("Label18"), QStringLiteral("付      款"), 5640, 555, 1185, 240, bold);
  head.addLabel(QStringLiteral("Label5"), QStringLiteral("月份"), 45, 825, 885, 240, bold);
  head.addLabel(QStringLiteral("Label6"), statistics.headings[0], 960, 825, 1440, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Label7"), statistics.headings[1], 2535, 825, 1365, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Label8"), QStringLiteral("總計合"), 4005, 825, 1365, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Label9"), statistics.headings[2], 5625, 825, 1245, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Label10"), statistics.headings[3], 6945, 825, 1335, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Label11"), QStringLiteral("總計合"), 8370, 825, 1275, 240, bold, Align::Right);
  head.addLabel(QStringLiteral("Label12"), QStringLiteral("盈虧"), 9735, 825, 1245, 240, bold, Align::Right);
  head.addLine(QStringLiteral("Shape2"), 0, 1110, 11100, 0);
  report::Section& detail = r.detail();
  detail.Height = 348;
  struct Box {
    int left, width;
    Align align;
    QColor colour;
    bool grows;
  };
  // The three receipt columns print in navy and the result in maroon; the month and the payments
  // stay black.
  const QColor navy(0, 0, 128), maroon(128, 0, 0), black(Qt::black);
  const Box boxes[] = {{75, 870, Align::Left, black, false},     {990, 1410, Align::Right, navy, false},
                       {2445, 1425, Align::Right, navy, false},  {3945, 1410, Align::Right, navy, false},
                       {5595, 1300, Align::Right, black, true},  {6960, 1300, Align::Right, black, false},
                       {8355, 1300, Align::Right, black, true},  {9720, 1300, Align::Right, maroon, false}};
  // Box i shows cell i of a row through its field name, so `boxes` has to follow the order of
  // StatisticsPrintout::rows. The headings above are placed one by one and do not move with it.
  for (int i = 0; i < 8; ++i) {
    const Box& b = boxes[i];
    report::Control& c =
        detail.addTextBox(QStringLiteral("Text%1").arg(1 + i), field(1 + i), b.left, 60, b.width, 210, ming(11.25), b.align);
    c.ForeColor = b.colour;
    c.CanGrow = b.grows;
  }
  detail.addLine(QStringLiteral("Shape5"), 0, 315, 11100, 0);
  // The upright line stands between the sides: the receipts end at 3945 + 1410 = 5355 and the
  // payments begin at 5595.
  detail.addLine(QStringLiteral("Line1"), 5460, 0, 0, 330);
  r.pageFooter().Height = 342;
  r.setDataSource(rowsTable(statistics.rows, 10));
  return r;
}

}  // namespace ganu::finance::cashbook
