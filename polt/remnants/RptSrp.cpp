/*
 * Turns the texts of the remnant grid into a printable report in two steps. The first stages the
 * rows in a print table and reads them back as a report table; the second lays out an A4 page and
 * binds that table to it. Only the first step needs the database, so it must run first and hand
 * its result on.
 */
#include "polt/remnants/RptSrp.h"

#include "platform/text/RocDates.h"
#include "polt/core/PrintBuffer.h"

namespace polt::remnants {

namespace {

report::FontSpec ming(double size, bool bold = false) { return {QStringLiteral("新細明體"), size, bold}; }

}  // namespace

report::Table stageRemnantPrint(db::Connection& connection, const std::vector<QStringList>& rows) {
  return report::tableFrom(stagePrintRows(connection, rows));
}

QString printDateCaption(const QDate& today) { return QStringLiteral("列印日期：") + text::rocDateText(today); }

report::Report RptSrp(report::Table rows, const QDate& today) {
  report::Report r;
  r.Name = QStringLiteral("RptSrp");
  r.Title = QStringLiteral("餘料列印報表");
  r.Tag = r.Title;
  r.ReportWidth = 10230;
  r.LeftMargin = 800;
  r.RightMargin = 800;
  r.TopMargin = 200;
  r.BottomMargin = 800;
  r.PaperSize = report::Paper::A4;

  report::Section& header = r.pageHeader();
  header.Height = 930;
  header.addLabel(QStringLiteral("Label4"), r.Title, 2385, 0, 4560, 360, {QStringLiteral("標楷體"), 15.75, true},
                  report::Align::Center);
  header.addLine(QStringLiteral("Line1"), 2220, 330, 5010, 0);
  header.addLabel(QStringLiteral("Label1"), printDateCaption(today), 7740, 120, 2400, 240, ming(12), report::Align::Right);
  header.addLine(QStringLiteral("Line2"), 0, 900, 10140, 0);

  // One entry describes both the heading label and the detail box of a column, so the two share
  // one alignment.
  struct Column {
    const char* heading;
    const char* label;
    int labelX, labelWidth;
    const char* box;
    int boxX, boxWidth;
    report::Align align;
  };
  const report::Align L = report::Align::Left;
  const report::Align R = report::Align::Right;
  // The boxes must not overlap: the date box ends at 5475 + 1035 = 6510, the weight box runs from
  // 6520 to 7560, and the note box starts at 7575.
  const Column columns[] = {
      {"編號", "Label2", 0, 690, "Text1", 0, 825, L},          {"材質", "Label3", 885, 930, "Text2", 870, 1335, L},
      {"板厚", "Label5", 2280, 675, "Text3", 2295, 705, L},     {"寬", "Label6", 3045, 735, "Text4", 3090, 690, R},
      {"長", "Label7", 3930, 720, "Text5", 3900, 720, R},       {"數量", "Label8", 4725, 630, "Text6", 4725, 570, R},
      {"建檔日期", "Label9", 5430, 1080, "Text7", 5475, 1035, L}, {"重量", "Label10", 6600, 825, "Text8", 6520, 1040, R},
      {"備註", "Label11", 7560, 1890, "Text9", 7575, 2610, L},
  };
  // The weight box reaches left into the gap after the date, so that a weight of five whole digits prints whole.
  report::Section& detail = r.detail();
  detail.Height = 345;
  int field = 0;
  for (const Column& c : columns) {
    // Counted up before use, so the boxes bind to P1 to P9 in array order. Moving an entry
    // therefore changes which staged text stands under its heading.
    ++field;
    // The headings stand as the list's columns do: numbers right, texts left.
    header.addLabel(QString::fromLatin1(c.label), QString::fromUtf8(c.heading), c.labelX, 615, c.labelWidth, 300,
                    ming(12, true), c.align);
    detail.addTextBox(QString::fromLatin1(c.box), QStringLiteral("P%1").arg(field), c.boxX, 30, c.boxWidth, 255, ming(12),
                      c.align);
  }
  detail.addLine(QStringLiteral("Line3"), 0, 315, 10170, 0);
  r.reportFooter().Height = 165;
  r.setDataSource(std::move(rows));
  return r;
}

}  // namespace polt::remnants
