/*
 * Prints the invoices staged in the temporary database's 發票單 and 發票單明細 on one of two forms. The
 * staged rows are first read into a table with one row per invoice and a child table of its lines;
 * a form builder then lays out a report whose text boxes name the columns of that table, and the
 * finished report is handed to the output routine. Column names are therefore the contract between
 * the table and both forms: renaming one means changing the staging query and each text box that
 * uses it. The settings choose the form and the item text, and the session supplies the margins
 * and the company's heading.
 */
#include "ganu/finance/invoices/InvoicePrint.h"

#include <QHash>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::invoices {

namespace {

using report::Align;
using report::FontSpec;

using text::u;

// The order matters as well as the names: stagedInvoices builds its SELECT from this list and then
// reads 編號 as column 0 and 日期 as column 1. New columns belong at the end, and must exist in the
// staged 發票單.
const QStringList& headerColumns() {
  static const QStringList columns = [] {
    QStringList c;
    for (const char* name : {"編號", "日期", "時間", "廠商編號", "廠商名稱", "統編", "簽帳卡", "地址", "檢查碼", "出貨單號",
                             "發票機台", "標頭", "備註", "年", "月", "日", "應", "零", "免", "仟萬", "佰萬", "拾萬", "萬",
                             "仟", "佰", "拾", "元", "折讓額", "銷售額", "營業稅", "總計", "製單員", "交易序號"})
      c << QString::fromUtf8(name);
    return c;
  }();
  return columns;
}

// The bimonthly period of an invoice date as the copy holds it ("113-01-15"): "113年01-02月".
QString periodOf(const QString& dateText) {
  // A date without three dash-separated parts, an empty one included, gives an empty period.
  const QStringList parts = dateText.split(QLatin1Char('-'));
  if (parts.size() < 3) return QString();
  const int month = parts[1].toInt();
  // A period starts on an odd month, so an even month steps back by one: both 11 and 12 give
  // 11-12.
  const int first = month % 2 == 0 ? month - 1 : month;
  return parts[0] + QStringLiteral("年%1-%2月").arg(first, 2, 10, QLatin1Char('0')).arg(first + 1, 2, 10, QLatin1Char('0'));
}

// The page setup both forms share. The margins come from the session, so they follow the user's
// setup, while width and paper size belong to the form.
void paper(report::Report& r, int width, report::Paper size) {
  const Session& s = session();
  r.ReportWidth = width;
  r.PaperSize = size;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
}

// A thin filled rectangle: the form's rules.
void rule(report::Section& s, const QString& name, int left, int top, int width, int height) {
  // Callers may pass a thickness below 15; it is raised to 15 so that the rule does not vanish.
  report::Control& c = s.addShape(name, left, top, std::max(width, 15), std::max(height, 15), true);
  c.FillColor = Qt::black;
}

// The seven column rules of the computer form. The column headings and each detail line draw them
// through this one function, so their x positions stay in line down the page; the names run from
// prefix0 to prefix6.
void uprights(report::Section& s, const QString& prefix, int top, int height) {
  int n = 0;
  for (int x : {0, 2025, 6330, 7425, 8205, 9495, 11400}) rule(s, prefix + QString::number(n++), x, top, 15, height);
}

}  // namespace

// Builds the data source of both forms: first the invoice rows, then their lines, sorted into
// child tables by invoice number. children[i] belongs to rows[i], so the two must keep the same
// length and order.
report::Table stagedInvoices(int itemText) {
  db::Connection& temp = openConnection(&Session::gConnTemp);
  QStringList columns = headerColumns();
  // These three are derived, not read from the database. They follow the queried columns and must
  // be declared in the order in which each row appends its values below.
  columns << QStringLiteral("期別") << QStringLiteral("字軌") << QStringLiteral("號碼");
  report::Table invoices(columns, {});
  QHash<QString, size_t> at;
  const db::Recordset headers = temp.query(QStringLiteral("SELECT ") + headerColumns().join(QStringLiteral(", ")) +
                                           QStringLiteral(" FROM 發票單 ORDER BY 編號"));
  for (int r = 0; r < headers.rowCount(); ++r) {
    std::vector<QVariant> row;
    for (int c = 0; c < headerColumns().size(); ++c) row.push_back(headers.value(r, c));
    const QString number = NzStr(row[0]);
    row.emplace_back(periodOf(NzStr(row[1])));
    // The number is split after its two letters: AB12345678 becomes AB and 12345678.
    row.emplace_back(number.left(2));
    row.emplace_back(number.mid(2));
    // Taken before the push_back, the size is the index this row is about to get. If two headers
    // share a key, the later one replaces the earlier here and receives the lines.
    at.insert(text::codeKey(number), invoices.rows.size());
    invoices.rows.push_back(std::move(row));
  }
  const QStringList lineColumns{QStringLiteral("編號"), QStringLiteral("品號"), QStringLiteral("品名"), QStringLiteral("品項"),
                                QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("金額")};
  // Done once the number of invoices is known. Each starts with an empty child table, so an
  // invoice without lines still has one.
  invoices.children.assign(invoices.rows.size(), report::Table(lineColumns, {}));
  const db::Recordset lines = temp.query(
      QStringLiteral("SELECT 編號, 品號, 品名, 數量, 單位, 單價, 金額 FROM 發票單明細 ORDER BY 編號, 項次"));
  for (int r = 0; r < lines.rowCount(); ++r) {
    const auto it = at.find(text::codeKey(NzStr(lines.value(r, 0))));
    // A line whose invoice has no header row is left out, as there is nothing to print it under.
    if (it == at.end()) continue;
    const QString code = NzStr(lines.value(r, 1)), name = NzStr(lines.value(r, 2));
    // 0 prints code and name, 1 the name, anything else the code. The inner test keeps a row
    // without both from printing a lone space.
    const QString item = itemText == 0 ? (code.isEmpty() && name.isEmpty() ? QString() : code + QLatin1Char(' ') + name)
                         : itemText == 1 ? name
                                         : code;
    // Filler rows carry no amount: they print empty.
    const bool filler = code.isEmpty() && name.isEmpty() && lines.value(r, 6).isNull();
    // The price is blanked along with the amount, so a staged 0 does not show on a filler row. A
    // row without code and name that does carry an amount is not filler and prints its figures.
    invoices.children[*it].rows.push_back({lines.value(r, 0), code, name, item, lines.value(r, 3), lines.value(r, 4),
                                           filler ? QVariant() : lines.value(r, 5), filler ? QVariant() : lines.value(r, 6)});
  }
  return invoices;
}

// The narrow cash register form. The page header holds the fixed title, the group header the
// company and buyer, the detail one line per item, and the group footer the totals.
report::Report RptAcPyN(const report::Table& invoices) {
  report::Report r;
  r.Name = u("RptAcPyN");
  paper(r, 3495, report::Paper::HalfLetter);
  const FontSpec body{u("新細明體"), 9}, small{u("新細明體"), 8.25};
  report::Section& top = r.pageHeader();
  top.Name = u("Section2");
  top.Height = 1035;
  top.addLabel(u("Label1"), u("收銀機統一發票"), 45, 135, 1770, 270, FontSpec{u("新細明體"), 11.25, true});
  top.addLabel(u("Label2"), u("( 三聯式   扣抵聯 )"), 1875, 135, 1545, 270, body, Align::Right);
  top.addLabel(u("Label6"), u("＊買受人為非營業人者本聯作廢"), 75, 765, 2685, 240, body);
  r.pageFooter().Name = u("Section3");
  r.pageFooter().Height = 0;

  r.addGroup(u("StockGroup_Header"), 2435, u("StockGroup_Footer"), 1125);
  report::Section& h = r.groupHeader();
  // The invoice's period, letters and serial, in the form's heading places.
  h.addTextBox(u("Label3"), u("期別"), 90, 0, 1905, 270, body);
  h.addTextBox(u("Label4"), u("字軌"), 2040, 0, 300, 270, body);
  h.addTextBox(u("Label5"), u("號碼"), 2385, 0, 1035, 270, FontSpec{u("新細明體"), 12});
  // The base of the company and buyer block, below the period and number. Moving it shifts the
  // whole block, but the group header's height has to follow: the lowest box ends at 500 + 1635 +
  // 240 = 2375, within 2435.
  const int y = 500;
  const Session& s = session();
  // The company's own data is the same on each invoice, so it is set as label text when the report
  // is built; the text boxes take their values from the invoice row.
  h.addLabel(u("Lab2"), s.gCompanyName, 105, y + 45, 3255, 270, FontSpec{u("新細明體"), 11.25}, Align::Center);
  h.addLabel(u("Lab3"), s.gCompanyAddr, 120, y + 300, 3240, 240, FontSpec{u("新細明體"), 9.75}, Align::Center);
  h.addLabel(u("Lab4"), QStringLiteral("統編:") + s.gCompanyTaxId + QStringLiteral(" TEL:") + s.gCompanyTel, 105, y + 555,
             3255, 240, FontSpec{u("新細明體"), 9.75}, Align::Center);
  h.addLabel(u("Label9"), u("日 期 ："), 90, y + 825, 705, 240, body);
  h.addTextBox(u("Text11"), u("日期"), 765, y + 825, 855, 240, body);
  h.addTextBox(u("Text4"), u("時間"), 1665, y + 825, 735, 240, body);
  h.addLabel(u("Label8"), u("-"), 2610, y + 825, 135, 240, body);
  h.addTextBox(u("Text14"), u("發票機台"), 2700, y + 825, 675, 240, body);
  h.addLabel(u("Label10"), u("買受人："), 90, y + 1050, 765, 240, body);
  h.addTextBox(u("Text5"), u("統編"), 870, y + 1050, 1710, 240, body);
  h.addLabel(u("Label12"), u("("), 2745, y + 1050, 135, 240, body);
  h.addTextBox(u("Text13"), u("檢查碼"), 2880, y + 1050, 375, 240, body, Align::Center);
  h.addLabel(u("Label13"), u(")"), 3240, y + 1050, 135, 240, body);
  h.addLabel(u("Label11"), u("簽帳卡號碼："), 90, y + 1305, 1125, 240, body);
  h.addTextBox(u("Text6"), u("簽帳卡"), 1200, y + 1290, 2130, 240, body);
  h.addLine(u("Line1"), 0, y + 1575, 3435, 0);
  h.addLabel(u("Label7"), u("單號："), 1290, y + 1635, 585, 240, body);
  h.addTextBox(u("Text12"), u("出貨單號"), 1830, y + 1635, 1485, 240, body);
  h.addLine(u("Line2"), 90, y + 1860, 3225, 0);

  report::Section& d = r.detail();
  d.Name = u("StockDetail");
  d.Height = 300;
  // 品項 is the text composed by stagedInvoices, so the item text setting shows on this form; the
  // computer form prints 品號 and 品名 in columns of their own.
  d.addTextBox(u("Text1"), u("品項"), 75, 45, 1995, 240, small);
  d.addTextBox(u("Text2"), u("數量"), 2115, 45, 465, 240, small);
  d.addTextBox(u("Text3"), u("金額"), 2595, 45, 720, 240, small, Align::Right).DataFormat = u("#,##0");

  report::Section& f = r.groupFooter();
  f.addLine(u("Line3"), 120, 45, 3240, 0);
  // One totals row: caption at the left, the field right-aligned with thousands separators and no
  // decimals. The position yy is the caller's, and the last row, at 880 and 240 high, ends at
  // 1120, just inside the footer's 1125.
  const auto total = [&](const char* label, const char* name, const char* field, int yy, const char* text) {
    f.addLabel(u(label), u(text), 120, yy, 765, 240, body);
    f.addTextBox(u(name), u(field), 1335, yy, 1980, 240, body, Align::Right).DataFormat = u("#,##0");
  };
  total("Label22", "Text7", "折讓額", 150, "折讓額：");
  total("Label16", "Text8", "銷售額", 420, "銷售額：");
  total("Label17", "Text9", "營業稅", 645, "營業稅：");
  total("Label18", "Text10", "總計", 880, "總　計：");
  // The break follows the totals, so the next invoice starts on a new page.
  f.ForcePageBreak = report::PageBreak::After;
  r.setDataSource(invoices);
  return r;
}

// The wide ruled form. Everything sits in the group's sections, with the page header and footer
// closed, and the frame is drawn from separate rules whose coordinates must meet across header,
// detail and footer. Changing a section's height or a column's x therefore means checking the
// rules next to it.
report::Report RptAcPyN2(const report::Table& invoices) {
  report::Report r;
  r.Name = u("RptAcPyN2");
  // The ruled form with ten lines is taller than a half page less its margins: it prints on A4, one page each.
  paper(r, 11490, report::Paper::A4);
  r.pageHeader().Height = 0;
  r.pageFooter().Height = 0;
  const FontSpec body{u("新細明體"), 9.75}, nine{u("新細明體"), 9}, small{u("新細明體"), 8.25}, tiny{u("新細明體"), 6},
      kai{u("標楷體"), 11.25};

  // The header's 2625 is exactly where its last rule ends (2610 + 15), so the first detail line
  // joins on without a gap.
  r.addGroup(u("Section2"), 2625, u("Section7"), 2280);
  report::Section& h = r.groupHeader();
  h.addLabel(u("Lab2"), session().gCompanyName, 2385, 150, 5025, 360, FontSpec{u("標楷體"), 18, true}, Align::Center);
  h.addLabel(u("Label1"), u("電子計算機統一發票"), 2385, 495, 5010, 300, FontSpec{u("標楷體"), 14.25}, Align::Center);
  h.addTextBox(u("Text13"), u("標頭"), 60, 795, 7875, 255, body);
  h.addLabel(u("Label2"), u("買　 受 　人 　註 　記 　欄 "), 8595, 75, 2490, 210, small);
  h.addLabel(u("Label3"), u(" 區　 　分"), 8055, 300, 960, 210, small, Align::Center);
  h.addLabel(u("Label6"), u("進 貨 及 費 用"), 9060, 300, 1140, 210, small, Align::Center);
  h.addLabel(u("Label21"), u("固 定 資 產"), 10245, 300, 1125, 210, small, Align::Center);
  h.addLabel(u("Label4"), u(" 得  扣  扺"), 8025, 540, 1005, 210, small, Align::Center);
  h.addLabel(u("Label5"), u(" 不得扣扺"), 8145, 750, 825, 210, small, Align::Center);
  h.addLabel(u("Label13"), u("發票號碼"), 90, 1290, 855, 240, body);
  h.addTextBox(u("Text15"), u("編號"), 1170, 1290, 1635, 240, body);
  h.addLabel(u("Label7"), u("發票日期"), 2940, 1290, 930, 240, body, Align::Center);
  h.addLabel(u("Label8"), u("中華民國"), 3960, 1290, 840, 240, body);
  // Year, month and day come from staged columns of their own; 日期 is not taken apart here.
  h.addTextBox(u("Text25"), u("年"), 4815, 1290, 360, 240, body, Align::Right);
  h.addLabel(u("Label9"), u("年"), 5235, 1290, 240, 240, body);
  h.addTextBox(u("Text26"), u("月"), 5520, 1290, 330, 240, body, Align::Center);
  h.addLabel(u("Label10"), u("月"), 5895, 1290, 255, 240, body);
  h.addTextBox(u("Text27"), u("日"), 6180, 1290, 315, 240, body, Align::Center);
  h.addLabel(u("Label11"), u("日"), 6510, 1290, 255, 240, body);
  h.addLabel(u("Label12"), u("時間"), 6915, 1290, 480, 240, body);
  h.addTextBox(u("Text8"), u("時間"), 7380, 1290, 540, 240, body);
  h.addLabel(u("Label17"), u("檢查號碼"), 8025, 1290, 840, 240, body);
  h.addTextBox(u("Text9"), u("檢查碼"), 9000, 1290, 1140, 240, nine);
  const FontSpec serif{u("MS Serif"), 9.75};
  h.addLabel(u("Label22"), u("第"), 10245, 1275, 240, 240, body);
  h.addLabel(u("Label37"), u("%p"), 10500, 1275, 165, 240, serif, Align::Center);
  h.addLabel(u("Label36"), u("/"), 10665, 1275, 150, 240, serif, Align::Center);
  h.addLabel(u("Label38"), u("%P"), 10815, 1275, 210, 240, serif, Align::Center);
  h.addLabel(u("Label23"), u("頁"), 11025, 1275, 240, 240, body);
  h.addLabel(u("Label14"), u("買  受  人"), 75, 1545, 870, 240, body);
  h.addTextBox(u("Text14"), u("廠商名稱"), 1170, 1545, 5280, 240, nine);
  h.addLabel(u("Label18"), u("收  銀  台"), 8025, 1545, 840, 240, body);
  h.addTextBox(u("Text10"), u("發票機台"), 9015, 1545, 1140, 240, nine);
  h.addLabel(u("Label15"), u("統一編號"), 75, 1770, 870, 240, body);
  h.addTextBox(u("Text7"), u("統編"), 1155, 1785, 2400, 240, body);
  h.addLabel(u("Label19"), u("收  銀  員"), 8025, 1785, 840, 240, body);
  h.addTextBox(u("Text11"), u("製單員"), 9015, 1785, 1140, 240, nine);
  h.addLabel(u("Label16"), u("地         址"), 75, 2010, 870, 240, body);
  h.addTextBox(u("Text16"), u("地址"), 1170, 2010, 6735, 240, nine);
  h.addLabel(u("Label20"), u("出貨單號"), 8025, 2025, 840, 240, body);
  h.addTextBox(u("Text12"), u("出貨單號"), 9015, 2025, 1455, 240, body);
  h.addLabel(u("Label62"), u("商  品  條  碼"), 90, 2380, 1815, 240, body, Align::Center);
  h.addLabel(u("Label63"), u("品　　　　　　　　　　　　　名"), 2295, 2380, 3450, 240, body, Align::Center);
  h.addLabel(u("Label64"), u("數 量"), 6420, 2380, 915, 240, body, Align::Center);
  h.addLabel(u("Label65"), u("單  位"), 7455, 2380, 675, 240, body, Align::Center);
  h.addLabel(u("Label66"), u("單　  價"), 8280, 2380, 1140, 240, body, Align::Center);
  h.addLabel(u("Label67"), u("金　　　　額"), 9705, 2380, 1710, 240, body, Align::Center);
  // Rules: the buyer's remark box, the data block and the column headings.
  rule(h, u("Rh1"), 8025, 30, 3375, 15);
  // The remark box runs from x 8025 to 8025 + 3375 = 11400, the form's right edge, and from y 30
  // to 945.
  rule(h, u("Rh2"), 8025, 945, 3375, 15);
  rule(h, u("Rh3"), 8025, 30, 15, 915);
  rule(h, u("Rh4"), 11400, 30, 15, 915);
  // The coordinate is part of the name, which keeps the names apart within the loop.
  for (int yy : {270, 495, 735}) rule(h, QStringLiteral("Rh5_%1").arg(yy), 8025, yy, 3375, 15);
  rule(h, u("Rh6"), 9015, 285, 15, 660);
  rule(h, u("Rh7"), 10230, 285, 15, 660);
  rule(h, u("Rh8"), 0, 1215, 11400, 15);
  rule(h, u("Rh9"), 0, 1515, 11400, 15);
  rule(h, u("Rh10"), 8010, 1755, 3390, 15);
  rule(h, u("Rh11"), 8010, 1995, 3390, 15);
  rule(h, u("Rh12"), 0, 2250, 11400, 15);
  // These uprights span the whole data block, from 1215 to 1215 + 1035 = 2250, where Rh12 closes
  // it. The next loop's uprights are 300 high and divide just the first row, down to Rh9 at 1515.
  for (int x : {0, 1080, 7995, 8940, 11400}) rule(h, QStringLiteral("Rh13_%1").arg(x), x, 1215, 15, 1035);
  for (int x : {2910, 3900, 10215}) rule(h, QStringLiteral("Rh14_%1").arg(x), x, 1215, 15, 300);
  rule(h, u("Rh15"), 0, 2325, 11400, 15);
  rule(h, u("Rh16"), 0, 2610, 11400, 15);
  uprights(h, u("Rh17_"), 2325, 285);

  report::Section& d = r.detail();
  d.Name = u("Section1");
  // Equal to the height given to uprights below. A taller section would leave gaps in the column
  // rules between lines, a lower one would cut into them.
  d.Height = 275;
  d.addTextBox(u("Text1"), u("品號"), 90, 45, 1890, 230, nine);
  d.addTextBox(u("Text2"), u("品名"), 2085, 45, 4185, 230, nine);
  d.addTextBox(u("Text3"), u("數量"), 6420, 45, 915, 230, body, Align::Right).DataFormat = u("#,##0");
  d.addTextBox(u("Text4"), u("單位"), 7530, 45, 540, 230, body, Align::Center);
  d.addTextBox(u("Text5"), u("單價"), 8280, 45, 1140, 230, body, Align::Right).DataFormat = u("#,##0");
  d.addTextBox(u("Text6"), u("金額"), 9600, 45, 1725, 230, body, Align::Right);
  uprights(d, u("Rd"), 0, 275);

  report::Section& f = r.groupFooter();
  f.addLabel(u("Label28"), u("銷　　　售　　　額　　　合　　　計"), 135, 45, 9150, 240, kai, Align::Center);
  f.addTextBox(u("Text17"), u("銷售額"), 9585, 45, 1755, 240, body, Align::Right).DataFormat = u("#,##0");
  f.addLabel(u("Label25"), u("營 業 稅"), 45, 290, 1170, 240, kai);
  const FontSpec mark{u("新細明體"), 12, true};
  // One tax category: its caption, then the staged field in bold between two brackets. The mark
  // itself is decided when the invoice is staged, not here. The box starts 255 right of the
  // opening bracket, so for 應 it runs from 2550 to 3315 and clears the closing bracket at 3360.
  const auto taxMark = [&](const char* label, const char* caption, int x, int open, const char* field, int close,
                           const char* name) {
    f.addLabel(u(label), u(caption), x, 290, 900, 240, kai);
    f.addLabel(u(label) + u("a"), u("（"), open, 290, 240, 240, body);
    f.addTextBox(u(name), u(field), open + 255, 225, 765, 270, mark, Align::Center);
    f.addLabel(u(label) + u("b"), u("）"), close, 290, 240, 240, body);
  };
  taxMark("Label29", "應 　稅", 1365, 2295, "應", 3360, "Text21");
  taxMark("Label33", "零  稅  額", 3795, 5010, "零", 6075, "Text22");
  taxMark("Label40", "免    稅", 6420, 7455, "免", 8445, "Text23");
  f.addTextBox(u("Text18"), u("營業稅"), 9585, 285, 1755, 240, body, Align::Right).DataFormat = u("#,##0");
  f.addLabel(u("Label26"), u("總    計"), 45, 550, 1170, 240, kai);
  f.addLabel(u("Label57"), u("新 台 幣"), 1290, 550, 800, 240, kai);
  // Eight places from 仟萬 to 元: a total of ten million or more keeps its leading digit.
  const char* places[] = {"仟萬", "佰萬", "拾萬", "萬", "仟", "佰", "拾", "元"};
  for (int i = 0; i < 8; ++i) {
    // A pitch of 925 puts the last place at 2100 + 7 * 925 = 8575; its caption ends at 8575 + 340
    // + 560 = 9475, just left of the amount rule at 9495. A ninth place would not fit without a
    // smaller pitch.
    const int x = 2100 + i * 925;
    // The box takes the digit from the column named after its place, so the total is already split
    // into digits in the staged row. The captions use the same names, except that the last reads
    // 元整.
    f.addTextBox(QStringLiteral("Text%1").arg(35 + i), u(places[i]), x, 580, 330, 240, body, Align::Center);
    f.addLabel(QStringLiteral("Label%1").arg(70 + i), i == 7 ? u("元整") : u(places[i]), x + 340, 550, 560, 240, kai);
  }
  f.addTextBox(u("Text19"), u("總計"), 9585, 540, 1755, 240, body, Align::Right).DataFormat = u("#,##0");
  f.addLabel(u("Label58"), u("1.本發票依財政部核准印製，核准文號：xxxxxxxxxx"), 45, 810, 4965, 200, tiny);
  f.addLabel(u("Label59"), u("2.應稅、零稅、免稅之銷售額應分別開立統一發票，並應於各欄內打[ v ]"), 45, 1110, 4965, 200, tiny);
  f.addLabel(u("Label60"),
             u("3.買受人註記欄之註記方法：營業人購進貨物或勞務應先按其用途區分為「進貨及費用」與「固定資產」，其進項稅額，"
               "除營業稅法第十九條第一項屬不可扣抵外，其餘均得扣抵，並在各該欄內打「ｏ」符號。"),
             30, 1305, 5010, 420, tiny);
  f.addLabel(u("Label49"), u("備　　　　　　註　　　　　　欄"), 5400, 825, 3360, 240, body, Align::Center);
  f.addTextBox(u("Text20"), u("備註"), 5190, 1080, 3720, 645, nine);
  const char* seal[] = {"營", "業", "人", "蓋", "用"};
  // One character per label, 270 apart, stacks the caption vertically: the tops run from 810 to
  // 1890, and the last ends at 2130, above the bottom rule at 2160.
  for (int i = 0; i < 5; ++i)
    f.addLabel(QStringLiteral("Label%1").arg(43 + i), u(seal[i]), 9030, 810 + i * 270, 200, 240, small, Align::Center);
  // Line breaks in a single label stack this second column of the seal caption.
  f.addLabel(u("Label44"), u("統\n一\n發\n票\n專\n用\n章"), 9225, 810, 225, 1335, small);
  f.addTextBox(u("Text24"), u("簽帳卡"), 75, 1815, 8730, 240, nine);
  rule(f, u("Rf1"), 0, 15, 11400, 15);
  for (int yy : {270, 510, 765}) rule(f, QStringLiteral("Rf2_%1").arg(yy), 0, yy, 11400, 15);
  rule(f, u("Rf3"), 0, 2160, 11400, 15);
  // The side rules run from 15 to 15 + 2145 = 2160, where Rf3 closes the frame.
  rule(f, u("Rf4"), 0, 15, 15, 2145);
  rule(f, u("Rf5"), 11400, 15, 15, 2145);
  // At the same x as the detail's rule left of the amounts, so the amount column runs on into the
  // totals.
  rule(f, u("Rf6"), 9495, 15, 15, 2145);
  rule(f, u("Rf7"), 1245, 255, 15, 510);
  rule(f, u("Rf8"), 8985, 795, 15, 1365);
  // Ends at 795 + 975 = 1770, where Line1 closes the notes and leaves the strip below for 簽帳卡.
  rule(f, u("Rf9"), 5130, 795, 15, 975);
  rule(f, u("Rf10"), 5130, 1035, 3855, 15);
  f.addLine(u("Line1"), 0, 1770, 8950, 0);
  f.ForcePageBreak = report::PageBreak::After;
  r.setDataSource(invoices);
  return r;
}

// Expects the invoices to be staged already, and prints all of them in one report, ordered by
// number. The item text has to be read before the table is built, as it is worked into the rows.
void printStagedInvoices(QWidget* parent) {
  // Any nonzero number picks the ruled computer form; without the setting the default 0 gives the
  // cash register form.
  const bool computerForm =
      text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt81"), QStringLiteral("0"))) != 0;
  // A value other than 0 or 1 is not refused: stagedInvoices then prints the code alone.
  const int itemText = text::clampToInt<int>(
      text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt82"), QStringLiteral("0"))));
  const report::Table invoices = stagedInvoices(itemText);
  // Both builders accept the same table, so the choice of form does not affect how the data is
  // read.
  report::Report form = computerForm ? RptAcPyN2(invoices) : RptAcPyN(invoices);
  records::outputReport(form, computerForm ? QStringLiteral("發票 列印") : QStringLiteral("收銀機統一發票 列印"), parent);
}

}  // namespace ganu::finance::invoices
