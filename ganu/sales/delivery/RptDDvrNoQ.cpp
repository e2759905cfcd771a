/*
 * Lays out the shortage report and hands it its rows. RptDDvrNoQ takes company name, captions and
 * margins from the session, builds the page header, one detail band and the footer, then attaches
 * the table made by rowsTable. The text boxes find their texts through that table's column names,
 * so the names in both places must agree.
 */
#include "ganu/sales/delivery/RptDDvrNoQ.h"

#include <QDate>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/report/PageLine.h"

namespace ganu::sales::delivery {

namespace {

constexpr int kPrintFieldLength = 100;  // the print fields hold at most 100 characters

// The name is read as UTF-8 because some callers pass Chinese font names as plain char literals.
report::FontSpec font(const char* name, double size, bool bold = false) {
  report::FontSpec f;
  f.Name = QString::fromUtf8(name);
  f.Size = size;
  f.Bold = bold;
  return f;
}

// SNu travels with the row, but no text box of the layout prints it.
report::Table rowsTable(const std::vector<ShortagePrintRow>& rows) {
  report::Table t;
  t.columns = {QStringLiteral("SNu"), QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03"),
               QStringLiteral("P04"), QStringLiteral("P05"), QStringLiteral("P06")};
  for (const ShortagePrintRow& r : rows) {
    std::vector<QVariant> row{r.SNu};
    // Longer texts are cut without notice: of 130 characters the first 100 are printed. The array
    // order gives the columns P01 to P06.
    for (const QString& p : r.P) row.emplace_back(p.left(kPrintFieldLength));
    t.rows.push_back(std::move(row));
  }
  return t;
}

}  // namespace

report::Report RptDDvrNoQ(const QString& title, const std::vector<ShortagePrintRow>& rows) {
  const Session& s = session();
  report::Report r;
  r.Name = QStringLiteral("RptDDvrNoQ");
  r.Title = title;
  // The rules run to 11100 and the last text box to 9945 + 1110 = 11055, so both stay inside this
  // width. A wider column has to take its room from a neighbour.
  r.ReportWidth = 11115;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  r.PaperSize = report::Paper::A4;

  report::Section& head = r.pageHeader();
  head.Height = 750;
  const report::FontSpec kai = font("標楷體", 14.25, true);
  const report::FontSpec ming12 = font("新細明體", 12);
  const report::FontSpec caption = font("新細明體", 9.75, true);
  head.addLabel(QStringLiteral("Label1"), s.gCompanyName, 0, 0, 4080, 360, kai);
  head.addLabel(QStringLiteral("Label2"), title, 4080, 15, 3030, 360, kai);
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7185, 30, 1305, 270, ming12);
  head.addLabel(QStringLiteral("Label4"), FormatDispDateB(QDate::currentDate()), 8370, 30, 1095, 270, font("Times New Roman", 12));
  report::placePageLine(r, head, {.left = 9675, .top = 30, .captionFont = ming12, .numbersFont = ming12});
  head.addLabel(QStringLiteral("Label5"), s.gPrtNoLabel + QStringLiteral(" / ") + s.gPrtNaLabel, 30, 495, 2805, 225, caption);
  head.addLabel(QStringLiteral("Label6"), QStringLiteral("組量"), 5460, 495, 915, 225, caption, report::Align::Right);
  head.addLabel(QStringLiteral("Label7"), QStringLiteral("類別"), 6525, 495, 840, 225, caption);
  head.addLabel(QStringLiteral("Label8"), QStringLiteral("庫存"), 7530, 510, 1140, 225, caption, report::Align::Right);
  head.addLabel(QStringLiteral("Label9"), QStringLiteral("數量"), 8820, 510, 1050, 225, caption, report::Align::Right);
  head.addLabel(QStringLiteral("Label10"), QStringLiteral("不足量"), 9990, 495, 1080, 225, caption, report::Align::Right);
  head.addLine(QStringLiteral("Shape1"), 0, 735, 11100, 0);

  report::Section& detail = r.detail();
  // The boxes span 45 to 255 and the rule lies at 285, inside the height of 300, so the row lines
  // sit close together down the page.
  detail.Height = 300;
  const report::FontSpec cell = font("新細明體", 9.75);
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 0, 45, 5370, 210, cell);
  // P02 and P05 may grow with a long text; the other four columns keep their fixed height.
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 5430, 45, 945, 210, cell, report::Align::Right).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P03"), 6510, 45, 870, 210, cell);
  detail.addTextBox(QStringLiteral("Text4"), QStringLiteral("P04"), 7500, 45, 1185, 210, cell, report::Align::Right);
  detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P05"), 8745, 45, 1125, 210, cell, report::Align::Right).CanGrow = true;
  detail.addTextBox(QStringLiteral("Text6"), QStringLiteral("P06"), 9945, 45, 1110, 210, cell, report::Align::Right);
  detail.addLine(QStringLiteral("Shape5"), 0, 285, 11100, 0);

  r.pageFooter().Height = 165;
  // Attached last, from a table built for this call, so later changes to the caller's rows do not
  // reach the report.
  r.setDataSource(rowsTable(rows));
  return r;
}

}  // namespace ganu::sales::delivery
