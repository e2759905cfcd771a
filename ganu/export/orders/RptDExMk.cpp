/*
 * Builds the printed manufacturing order in two steps: a fixed layout with empty captions, then
 * the captions and the line feed from the record on display. The lines pass through the export
 * order's own document rules, so numbering and texts follow that print, and the money of the item
 * lines is then replaced. Leaving out prices changes the finished layout and not the feed.
 */
#include "ganu/export/orders/RptDExMk.h"

#include <QDate>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/export/common/RptDExQu.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

namespace {

using report::Align;
using report::FontSpec;

// The name goes through fromUtf8 because the callers pass Chinese font names as plain literals.
FontSpec font(const char* name, double size, bool bold = false) {
  FontSpec f;
  f.Name = QString::fromUtf8(name);
  f.Size = size;
  f.Bold = bold;
  return f;
}

// Places the controls without any record data. Controls whose caption is given as {} here are
// filled by RptDExMk, which finds them by name, so a renamed control must be renamed there too.
report::Report layout() {
  report::Report r = exportReportLayout(QStringLiteral("RptDExMk"), 10782);
  report::Section& h = r.reportHeader();
  h.Height = 3660;
  h.addLabel(QStringLiteral("Label2"), {}, 0, 105, 10545, 510, font("標楷體", 30), Align::Center);
  FontSpec title = font("標楷體", 24);
  title.Underline = true;
  h.addLabel(QStringLiteral("LabCap"), QStringLiteral("製  造  工  作  單"), 750, 825, 9120, 525, title, Align::Center);
  const int tops[] = {1725, 2040, 2340, 2670, 3015, 3345};
  for (int i = 0; i < 6; ++i) {
    // Lab1 to Lab6 stand one below the other at the six tops. From the third on (i >= 2, Lab3 to
    // Lab6) they may grow, as address, places, terms and other matters can run over one line; Lab1
    // and Lab2 keep their height.
    report::Control& c = h.addLabel(QStringLiteral("Lab%1").arg(i + 1), {}, 0, tops[i], 10530, 255, font("細明體", 12));
    c.CanGrow = i >= 2;
  }
  report::Section& ph = r.pageHeader();
  ph.Height = 405;
  ph.addShape(QStringLiteral("Shape1"), 0, 15, 10545, 15, true);
  ph.addShape(QStringLiteral("Shape9"), 0, 375, 10545, 15, true);
  const FontSpec bold = font("細明體", 11.25, true);
  ph.addLabel(QStringLiteral("Lab21"), QStringLiteral("項"), 0, 90, 615, 240, bold);
  ph.addLabel(QStringLiteral("Lab22"), QStringLiteral("品名規格"), 675, 90, 1575, 240, bold);
  ph.addLabel(QStringLiteral("Lab201"), {}, 2325, 90, 5400, 240, bold, Align::Right);
  ph.addLabel(QStringLiteral("Label1"), QStringLiteral("數量"), 7920, 90, 1020, 240, bold, Align::Right);
  ph.addLabel(QStringLiteral("Lab23"), QStringLiteral("價格"), 9495, 90, 1020, 240, bold, Align::Right);
  report::Section& d = r.detail();
  d.Height = 315;
  const FontSpec line = font("細明體", 11.25);
  // The second argument names the feed column that a box shows, P01 to P04. Of the four only the
  // description may grow, which lets a long text wrap.
  d.addTextBox(QStringLiteral("Text4"), QStringLiteral("P01"), 30, 45, 555, 240, line);
  d.addTextBox(QStringLiteral("Text11"), QStringLiteral("P02"), 660, 45, 6765, 240, line).CanGrow = true;
  d.addTextBox(QStringLiteral("Text7"), QStringLiteral("P03"), 7455, 45, 1485, 240, line, Align::Right);
  d.addTextBox(QStringLiteral("Text1"), QStringLiteral("P04"), 8970, 45, 1530, 240, line, Align::Right);
  r.pageFooter().Height = 0;
  report::Section& f = r.reportFooter();
  f.Height = 837;
  const FontSpec sign = font("新細明體", 11.25);
  f.addLabel(QStringLiteral("Lab51"), QStringLiteral("董事長／總經理："), 135, 420, 1995, 255, sign, Align::Right);
  f.addLine(QStringLiteral("Line1"), 2055, 675, 2970, 0);
  f.addLabel(QStringLiteral("Lab52"), QStringLiteral("製表人："), 6300, 420, 1995, 255, sign, Align::Right);
  f.addLine(QStringLiteral("Line2"), 8220, 675, 2220, 0);
  f.addLabel(QStringLiteral("Lab53"), {}, 8235, 435, 1875, 255, sign);
  return r;
}

}  // namespace

QString powerLine(const std::array<QString, 4>& p) {
  // One filled value is enough to print the whole line. {"220", "60", "3", "4"} gives "電源：220Ｖ
  // 60Ｈz  3 相  4 線", and a missing value leaves its unit standing without a number.
  if (p[0].isEmpty() && p[1].isEmpty() && p[2].isEmpty() && p[3].isEmpty()) return {};
  return QStringLiteral("電源：") + p[0] + QStringLiteral("Ｖ  ") + p[1] + QStringLiteral("Ｈz  ") + p[2] +
         QStringLiteral(" 相  ") + p[3] + QStringLiteral(" 線");
}

report::Report RptDExMk(const ExportRecord& record, bool withoutPrices) {
  report::Report r = layout();
  const ExportHeader& h = record.header;
  const std::vector<OutlineLine>& lines = record.lines;
  // The lines by the export order's rules in the first language; an item line's money is its amount.
  ExportRecord outline;
  // Only the currency and the lines go into the temporary record; the rest of the header is
  // written straight into the captions below.
  outline.header.currency = h.currency;
  outline.lines = lines;
  const ExportDocument doc = exportDocument(orderPrintKind(), Language::Native, std::move(outline));
  report::Table feed = exportReportFeed(doc);
  // Feed row i belongs to line i, which is why the index serves both. The double bound keeps the
  // loop inside the shorter of the two, whichever has extra rows.
  for (size_t i = 0; i < feed.rows.size() && i < lines.size(); ++i) {
    if (lines[i].type != QLatin1String("A")) continue;
    // Currency, a space and the line's amount: with currency USD the cell starts with "USD ". Rows
    // of other types keep what the feed gave them.
    feed.rows[i][4] = QString(h.currency + QLatin1Char(' ') + priceText(lines[i].amount));
    feed.rows[i][5] = QVariant();
  }
  // Finds a control by section and name and sets its caption. The section names follow the layout
  // above: Section4 is the report header, Section2 the page header, Section1 the detail and
  // Section5 the report footer.
  const auto set = [&](const char* section, const char* control, const QString& caption) -> report::Control& {
    report::Control& c = r.control(QString::fromLatin1(section), QString::fromLatin1(control));
    c.Caption = caption;
    return c;
  };
  set("Section4", "Label2", session().gCompanyName);
  set("Section4", "Lab1", PadRightBytes(QStringLiteral("版次：") + h.revision, 32) +
                              PadRightBytes(QStringLiteral("編號：") + h.number, 40) + QStringLiteral("日期：") +
                              FormatDispDateB(QDate::currentDate()));
  set("Section4", "Lab2", QStringLiteral("客戶名稱：") + h.customerName);
  // The address comes from the partner's details and not from the record, so it is looked up at
  // printing time. Without a customer code there is no lookup and the label prints alone.
  QString address = h.customerCode.isEmpty() ? QString() : partnerDetails(h.customerCode).address;
  while (!address.isEmpty() && address.front().isSpace()) address.remove(0, 1);
  set("Section4", "Lab3", QStringLiteral("地    址：") + address);
  set("Section4", "Lab4", PadRightBytes(QStringLiteral("訂貨日期：") + h.date, 28) +
                              PadRightBytes(QStringLiteral("交貨日期：") + h.dueDate, 28) + QStringLiteral("交貨地點：") + h.place);
  set("Section4", "Lab5", QStringLiteral("交易條件：") + h.delivery);
  set("Section4", "Lab6", QStringLiteral("其他事項：") + h.other);
  set("Section2", "Lab201", powerLine(h.power));
  set("Section5", "Lab53", h.maker);
  if (withoutPrices) {
    r.control(QStringLiteral("Section2"), QStringLiteral("Lab23")).Visible = false;
    r.control(QStringLiteral("Section1"), QStringLiteral("Text1")).Visible = false;
    // The quantity moves into the room the price column leaves: Text7 is 1485 wide, so its right
    // edge goes from 8940 to 10360. The heading has to move along with it, and the description
    // widens from 6765 to 8250.
    r.control(QStringLiteral("Section2"), QStringLiteral("Label1")).Left = 9400;
    r.control(QStringLiteral("Section1"), QStringLiteral("Text7")).Left = 8875;
    r.control(QStringLiteral("Section1"), QStringLiteral("Text11")).Width = 8250;
  }
  r.Tag = QStringLiteral("製造工作單列印");
  r.Title = r.Tag;
  r.setDataSource(feed);
  return r;
}

}  // namespace ganu::exporting::orders
