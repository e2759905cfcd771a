/*
 * Lays out a printable report from texts the caller has already formatted; no amount or date is
 * parsed or rounded here. The header struct fills labels in the page header, while the history
 * lines become a table that the detail section's boxes read by field name. AssetPrintRows fixes
 * the order of the fields and AssetReport places the boxes that show them, so a change to one
 * needs the matching change in the other.
 */
#include "ganu/accounting/assets/AssetPrint.h"

#include "ganu/core/Session.h"
#include "ganu/print/reports/ReportParts.h"
#include "platform/report/PageLine.h"

namespace ganu::assets {

// Position decides the field: the first text becomes P01, the sixth P06. Accumulated amount and
// year share one field, so "5,000" and "113" print as "5,000  113" in P02.
std::vector<QStringList> AssetPrintRows(const std::vector<AssetPrintLine>& lines) {
  std::vector<QStringList> rows;
  rows.reserve(lines.size());
  for (const AssetPrintLine& l : lines)
    rows.push_back({l.amount, l.accumulated + QStringLiteral("  ") + l.year, l.month, l.date, l.note, QString()});
  return rows;
}

report::Report AssetReport(const AssetPrintHeader& h, const std::vector<AssetPrintLine>& lines) {
  using print::reports::addLabels;
  using print::reports::designFont;
  using report::Align;
  report::Report r = print::reports::marginedReport(QStringLiteral("RptMarkg"), 11055);
  report::Section& head = r.pageHeader();
  // Leaves room for the column titles, which end at 1965 + 285 = 2250, and for the rule drawn at
  // 2265.
  head.Height = 2310;
  const report::FontSpec big = designFont("標楷體", 15.75), f12 = designFont("新細明體", 12),
                         f11 = designFont("新細明體", 11.25), b12 = designFont("新細明體", 12, true);
  // The numbers are left, top, width and height. The last five labels are the column titles; their
  // left edges (120, 2300, 5000, 6000, 7700) repeat those of the detail boxes, so move both
  // together.
  addLabels(head, {{"label1", session().gCompanyName, big, 60, 60, 4515, 345},
                   {"Label2", QStringLiteral("固   定   資   產"), big, 4695, 60, 2355, 345, Align::Center},
                   {"Label13", QStringLiteral("列印日期："), f12, 7380, 135, 1275, 270},
                   {"lab5", print::reports::printedToday(), f12, 8580, 135, 1140, 270},
                   {"Label3", QStringLiteral("編號："), f11, 105, 570, 735, 270},
                   {"Lab1", h.number, f11, 780, 570, 1845, 270},
                   {"Label5", QStringLiteral("名稱："), f11, 2835, 570, 1320, 255},
                   {"Lab6", h.name, f11, 3960, 570, 4200, 240},
                   {"Label8", QStringLiteral("耐用年限："), f11, 8310, 570, 1200, 240},
                   {"Lab3", h.life, f11, 9465, 570, 1530, 240},
                   {"Label4", QStringLiteral("取得日期："), f11, 105, 870, 1000, 255},
                   {"Lab2", h.acquired, f11, 1100, 870, 1560, 255},
                   {"Label18", QStringLiteral("類型："), f11, 2820, 870, 1150, 240},
                   {"Lab9", h.type, f11, 3975, 870, 4200, 240},
                   {"Label9x", QStringLiteral("位置："), f11, 8310, 870, 1150, 240},
                   {"Lab4", h.location, f11, 9465, 870, 1530, 240},
                   {"Label17", QStringLiteral("數量："), f11, 105, 1170, 1000, 240},
                   {"Lab7", h.quantity, f11, 1100, 1170, 1465, 240},
                   {"Label6", QStringLiteral("廠商："), f11, 2820, 1185, 720, 225},
                   {"Lab8", h.supplier, f11, 3480, 1185, 3100, 240},
                   {"Label19", QStringLiteral("用途："), f11, 6675, 1185, 945, 240},
                   {"Lab10", h.use, f11, 7545, 1185, 3450, 240},
                   {"Label20", QStringLiteral("取得原價："), f11, 105, 1455, 1100, 240},
                   {"Lab11", h.cost, f11, 1200, 1455, 2000, 240},
                   {"Label21", QStringLiteral("預留殘值："), f11, 3500, 1455, 1100, 240},
                   {"Lab12", h.residual, f11, 4600, 1455, 2000, 240},
                   {"Label7", QStringLiteral("折舊金額"), b12, 120, 1965, 2000, 255},
                   {"Label10", QStringLiteral("累計折舊  折舊年"), b12, 2300, 1965, 2600, 255},
                   {"Label11", QStringLiteral("折舊月"), b12, 5000, 1965, 900, 255},
                   {"Label12", QStringLiteral("折舊日期"), b12, 6000, 1965, 1500, 255},
                   {"Label22", QStringLiteral("附註"), b12, 7700, 1965, 750, 285}});
  report::placePageLine(r, head, {.left = 9705, .top = 135, .captionFont = f12, .numbersFont = f12});
  head.addLine(QStringLiteral("Shape3"), 0, 2265, 11010, 0);
  report::Section& detail = r.detail();
  detail.Height = 330;
  const report::FontSpec f = designFont("新細明體", 11.25);
  // The second argument of each box names the field it shows. P02 stays left-aligned because it
  // holds two values in one text.
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 120, 30, 2000, 240, f, Align::Right);
  detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 2300, 30, 2600, 240, f);
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P03"), 5000, 30, 900, 240, f, Align::Right);
  detail.addTextBox(QStringLiteral("Text4"), QStringLiteral("P04"), 6000, 30, 1500, 240, f);
  // A note too long for the box makes it taller instead of being cut off.
  detail.addTextBox(QStringLiteral("Text5"), QStringLiteral("P05"), 7700, 30, 3300, 240, f).CanGrow = true;
  r.pageFooter().Height = 225;
  // The 6 must equal the number of texts in each row; P06 is counted although no box shows it.
  r.setDataSource(print::reports::printFieldTable(AssetPrintRows(lines), 6));
  return r;
}

}  // namespace ganu::assets
