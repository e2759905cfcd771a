/*
 * Builds the two bank printouts as report objects from texts that are already formatted. Each
 * function lays out a heading section, one detail row and a footer, then turns its rows into a
 * table of fields named P01, P02 and so on, which the detail text boxes refer to by name. The
 * order of the strings pushed for a row therefore has to match the field numbers in the layout.
 * Nothing is calculated here: amounts, balances and totals arrive as strings, while the company
 * name comes from the session and the print date is taken when the report is built.
 */
#include "ganu/finance/banks/AccSQReports.h"

#include "ganu/core/Session.h"
#include "ganu/print/reports/ReportParts.h"
#include "platform/report/PageLine.h"

namespace ganu::finance::banks {

namespace {

using print::reports::designFont;

// Printed in the tick column of both reports; a row without a tick gets an empty string there.
const QString kPrintedTick = QStringLiteral("ˇ");

// Pads the number to two digits, so 7 gives P07. Every text box takes its field name from here.
QString printField(int n) { return QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0')); }

// One entry of a layout table, serving headings and data boxes alike. Headings set `text` and
// leave `field` at 0; data boxes set `field` and leave `text` null, so `text` may be read only in
// the loops that add labels. Entries that give no alignment are left-aligned.
struct PrintBox {
  const char* name;
  const char* text;  // a caption (labels) or nothing (text boxes: P<n> by `field`)
  int field;
  int x, y, w, h;
  report::Align align = report::Align::Left;
};

}  // namespace

report::Report RptAccSQ(const std::vector<LedgerPrintRow>& rows) {
  report::Report r = print::reports::marginedReport(QStringLiteral("RptAccSQ"), 11205);
  // Set after marginedReport() so that these values replace the margins it gave; RptAccSQ2 keeps
  // the ones it gets.
  r.LeftMargin = 600;  // the designed margins
  r.BottomMargin = 800;
  r.TopMargin = 0;

  report::Section& head = r.reportHeader();
  head.Name = QStringLiteral("Section4");
  head.Height = 810;
  const report::FontSpec heading = designFont("新細明體", 12, true);
  head.addLabel(QStringLiteral("Label1"), session().gCompanyName, 120, 0, 3870, 375, designFont("標楷體", 18, true));
  head.addLabel(QStringLiteral("Label2"), QStringLiteral("銀行存款明細報表"), 4080, 0, 2835, 360, designFont("標楷體", 15.75, true));
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7005, 30, 1680, 300, designFont("標楷體", 12.75, true));
  head.addLabel(QStringLiteral("Label4"), print::reports::printedToday(), 8430, 45, 1200, 255, designFont("Times New Roman", 12));
  report::placePageLine(r, head, {.captionName = QStringLiteral("Label35"), .numbersName = QStringLiteral("Label37"), .left = 9735, .top = 60, .height = 255, .captionFont = designFont("標楷體", 12, true), .numbersFont = designFont("Times New Roman", 9)});
  // The headings are placed by hand over the boxes of the detail section, so a column has to be
  // moved in both tables. For the balance, Label9 ends at 8085 + 855 = 8940 and Text5 at 7800 +
  // 1140 = 8940, which lines up their right edges.
  const PrintBox labels[] = {{"Label5", "編號", 0, 495, 510, 1155, 255},
                        {"Label6", "日期", 0, 2370, 510, 1215, 255},
                        {"Label7", "存入金額", 0, 4410, 510, 1140, 255, report::Align::Right},
                        {"Label8", "支出金額", 0, 6105, 510, 1155, 255, report::Align::Right},
                        {"Label9", "結額", 0, 8085, 510, 855, 255, report::Align::Right},
                        {"Label10", "摘要", 0, 9495, 510, 915, 255}};
  for (const PrintBox& b : labels)
    head.addLabel(QString::fromUtf8(b.name), QString::fromUtf8(b.text), b.x, b.y, b.w, b.h, heading, b.align);
  head.addLabel(QStringLiteral("Label11"), QStringLiteral("兌"), 60, 510, 285, 240, designFont("新細明體", 11.25, true));
  // The rule closes the heading section: 795 + 15 = 810, the section's height. A taller heading
  // needs the rule moved with it.
  head.addShape(QStringLiteral("Shape2"), 0, 795, 11200, 15);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 405;
  const report::FontSpec text = designFont("新細明體", 11.25);
  const PrintBox boxes[] = {{"Text1", nullptr, 1, 495, 45, 1770, 270},
                       {"Text2", nullptr, 2, 2370, 45, 1770, 270},
                       {"Text3", nullptr, 3, 4350, 45, 1155, 270, report::Align::Right},
                       {"Text4", nullptr, 4, 6015, 45, 1215, 270, report::Align::Right},
                       {"Text5", nullptr, 5, 7800, 45, 1140, 270, report::Align::Right},
                       {"Text6", nullptr, 6, 9495, 45, 1455, 270}};
  for (const PrintBox& b : boxes)
    detail.addTextBox(QString::fromUtf8(b.name), printField(b.field), b.x, b.y, b.w, b.h, text, b.align);
  detail.addLine(QStringLiteral("Line2"), 0, 345, 11200, 0);
  // The tick is the last field of a row but stands in the first column, at x = 60. Position and
  // field number are independent, so moving a box needs no change to the order of the data.
  detail.addTextBox(QStringLiteral("Text7"), printField(7), 60, 60, 285, 270, designFont("Times New Roman", 14.25),
                    report::Align::Center);
  r.reportFooter().Name = QStringLiteral("Section5");
  // The footer has no content in this report, so it takes up no height.
  r.reportFooter().Height = 0;
  // Called once all the sections have their labels, as it works on the report as a whole.
  report::fitLabelsToText(r);

  std::vector<QStringList> fields;
  fields.reserve(rows.size());
  // The order here is the field order, with the number as P01 and the tick as P07. A new column
  // needs a string here, a box with its field number above and a higher count in
  // printFieldTable().
  for (const LedgerPrintRow& row : rows)
    fields.push_back({row.number, row.date, row.deposit, row.withdrawal, row.balance, row.summary, row.ticked ? kPrintedTick : QString()});
  r.setDataSource(print::reports::printFieldTable(fields, 7));
  return r;
}

// Prints two independent lists side by side: cheque due days in P01 to P04 on the left, bank
// accounts in P05 to P09 on the right. A row pairs them only by position, and a side with nothing
// to show has empty strings.
report::Report RptAccSQ2(const std::vector<CombinedPrintRow>& rows, const BalanceFigures& figures) {
  report::Report r = print::reports::marginedReport(QStringLiteral("RptAccSQ2"), 11160);

  report::Section& head = r.reportHeader();
  head.Name = QStringLiteral("Section4");
  head.Height = 810;
  const report::FontSpec kai14 = designFont("標楷體", 14.25, true);
  const report::FontSpec kai12 = designFont("標楷體", 12, true);
  const report::FontSpec heading = designFont("新細明體", 11.25, true);
  head.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 0, 4005, 345, kai14);
  head.addLabel(QStringLiteral("Label2"), QStringLiteral("票據與銀行存款查詢"), 4365, 45, 2700, 300, kai14);
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7140, 105, 1335, 255, kai12);
  head.addLabel(QStringLiteral("Label4"), print::reports::printedToday(), 8355, 120, 1095, 240, designFont("新細明體", 12));
  // The x value decides where a heading stands, not its name or its place in the table: Label12 at
  // 9345 is to the right of Label11 at 8235, though listed before it.
  const PrintBox labels[] = {{"Label5", "日期", 0, 0, 495, 1050, 285},
                        {"Label6", "應收金額", 0, 1155, 495, 1080, 285, report::Align::Right},
                        {"Label7", "應付金額", 0, 2400, 495, 1050, 285, report::Align::Right},
                        {"Label8", "結額", 0, 3675, 495, 840, 285, report::Align::Right},
                        {"Label9", "銀行名稱", 0, 5385, 495, 1230, 285},
                        {"Label10", "類別", 0, 7320, 495, 585, 285, report::Align::Center},
                        {"Label12", "帳號", 0, 9345, 510, 900, 285},
                        {"Label11", "結額", 0, 8235, 495, 945, 285, report::Align::Right},
                        {"Label21", "兌", 0, 4890, 495, 360, 240}};
  for (const PrintBox& b : labels)
    head.addLabel(QString::fromUtf8(b.name), QString::fromUtf8(b.text), b.x, b.y, b.w, b.h, heading, b.align);
  report::placePageLine(r, head, {.left = 9540, .top = 105, .height = 255, .captionFont = kai12, .numbersFont = designFont("Times New Roman", 9)});
  head.addShape(QStringLiteral("Shape2"), 0, 795, 11145, 15);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 375;
  const report::FontSpec text = designFont("新細明體", 11.25);
  // The last box ends at 9345 + 1815 = 11160, the figure given to marginedReport() above, so the
  // columns leave no room on the right for another.
  const PrintBox boxes[] = {{"Text1", nullptr, 1, 0, 30, 1065, 285},
                       {"Text2", nullptr, 2, 1140, 30, 1080, 285, report::Align::Right},
                       {"Text3", nullptr, 3, 2385, 30, 1020, 285, report::Align::Right},
                       {"Text4", nullptr, 4, 3585, 30, 960, 285, report::Align::Right},
                       {"Text5", nullptr, 5, 5385, 45, 1770, 285},
                       {"Text6", nullptr, 6, 7335, 45, 585, 285, report::Align::Center},
                       {"Text7", nullptr, 7, 8100, 45, 1065, 285, report::Align::Right},
                       {"Text8", nullptr, 8, 9345, 30, 1815, 285}};
  for (const PrintBox& b : boxes)
    detail.addTextBox(QString::fromUtf8(b.name), printField(b.field), b.x, b.y, b.w, b.h, text, b.align);
  detail.addShape(QStringLiteral("Shape1"), 0, 360, 11145, 15);
  // Two vertical rules part the lists, between Text4, which ends at 4545, and the tick box at
  // 4890. They are as high as the section (375), so they run unbroken from one row to the next.
  detail.addLine(QStringLiteral("Line1"), 4740, 0, 0, 375);
  detail.addLine(QStringLiteral("Line2"), 4800, 0, 0, 375);
  detail.addTextBox(QStringLiteral("Text9"), printField(9), 4890, 45, 360, 270, designFont("Times New Roman", 12), report::Align::Center);

  report::Section& foot = r.reportFooter();
  foot.Name = QStringLiteral("Section5");
  foot.Height = 375;
  const report::FontSpec bold = designFont("新細明體", 11.25, true);
  // The figures go in as label texts instead of fields, because they belong to the whole report
  // and not to a row.
  foot.addLabel(QStringLiteral("Label13"), QStringLiteral("票據餘額："), 30, 60, 1305, 240, bold);
  foot.addLabel(QStringLiteral("Label16"), figures.cheques, 1320, 60, 1440, 240, text);
  foot.addLabel(QStringLiteral("Label17"), QStringLiteral("銀行存款餘額："), 3270, 60, 1740, 240, bold);
  foot.addLabel(QStringLiteral("Label18"), figures.bank, 5040, 60, 1440, 240, text);
  foot.addLabel(QStringLiteral("Label19"), QStringLiteral("估價差額："), 6825, 45, 1245, 240, bold);
  foot.addLabel(QStringLiteral("Label20"), figures.estimate, 8085, 45, 1440, 240, text);
  report::fitLabelsToText(r);

  std::vector<QStringList> fields;
  fields.reserve(rows.size());
  // Nine strings in the order P01 to P09. The tick comes last here although its box is the first
  // one to the right of the rules.
  for (const CombinedPrintRow& row : rows)
    fields.push_back({row.date, row.receivable, row.payable, row.net, row.bankName, row.kind, row.balance, row.accountNo,
                      row.ticked ? kPrintedTick : QString()});
  r.setDataSource(print::reports::printFieldTable(fields, 9));
  return r;
}

}  // namespace ganu::finance::banks
