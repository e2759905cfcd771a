/*
 * Builds three print-outs: the card of one cheque, the reminder list of cheques beside bank
 * balances, and the sign-back slips for cheques sent out. The card reads its row from the cheque
 * register, while the other two turn rows handed in by the caller into a table with numbered
 * columns. Controls sit at fixed coordinates and text boxes bind by column name, so table and
 * layout must agree on the names. Only the card is also sent to output here; the other builders
 * just return their report.
 */
#include "ganu/finance/cheques/ChequePrints.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/report/PageLine.h"

namespace ganu::finance::cheques {

namespace {

constexpr int kFieldLength = 100;  // the feed's text fields hold at most 100 characters

report::FontSpec font(const char* name, double size, bool bold = false) {
  report::FontSpec f;
  f.Name = QString::fromUtf8(name);
  f.Size = size;
  f.Bold = bold;
  return f;
}

QString yesNo(const QVariant& v) { return NzNum(v) != 0 ? QStringLiteral("是") : QStringLiteral("否"); }

void margins(report::Report& r) {
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
}

QString today() { return FormatDispDateB(platform::clock().today()); }

// A setting read as the number its text begins with, 0 when none, kept to 0 .. 255.
int leadingNumber(const char* key, const char* fallback) {
  const double v = text::readNumber(
      platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(fallback)));
  // A value outside the range falls to 0 instead of the nearer limit, and a fraction is cut: 300
  // and -1 give 0, 2.9 gives 2.
  return v < 0 || v > 255 ? 0 : static_cast<int>(v);
}

}  // namespace

// Reads the cheque afresh into a one-row table of display texts. The column order matters, since
// RptFBill places captions and boxes by index.
std::optional<report::Table> chequeCardRow(const QString& number) {
  const db::Recordset r = openConnection(&Session::gConnStmt)
                              .query(QStringLiteral("SELECT * FROM 票據登錄 WHERE 編號 = ? LIMIT 1"), {number});
  if (r.isEmpty()) return std::nullopt;
  const auto v = [&](const char* column) { return r.value(0, QString::fromUtf8(column)); };
  // The thousands part goes in front of the price format, so a price format of 0.00 makes
  // #,##0.00.
  const QString money = QStringLiteral("#,##") + session().gPriceFmt;
  report::Table t;
  t.columns = {QStringLiteral("編號"),     QStringLiteral("應收付"),   QStringLiteral("已兌現"),
               QStringLiteral("收款日期"), QStringLiteral("發票日期"), QStringLiteral("兌現日期"),
               QStringLiteral("廠商名稱"), QStringLiteral("存提銀行"), QStringLiteral("存提帳號"),
               QStringLiteral("金額"),     QStringLiteral("餘額"),     QStringLiteral("票據號碼"),
               QStringLiteral("票據帳號"), QStringLiteral("付款行庫"), QStringLiteral("單據"),
               QStringLiteral("備註"),     QStringLiteral("作廢"),     QStringLiteral("已拋轉傳票")};
  // Cells follow the order of the column names above and must move with them. The second is yes
  // only for a cheque marked 收; 已兌現 and 已拋轉傳票 are read from the register columns 兌現 and 傳票.
  t.rows.push_back({NzStr(v("編號")),
                    NzStr(v("收付")) == QStringLiteral("收") ? QStringLiteral("是") : QStringLiteral("否"),
                    yesNo(v("兌現")),
                    records::cardDateText(v("日期")),
                    records::cardDateText(v("發票日")),
                    records::cardDateText(v("兌現日")),
                    NzStr(v("廠商名稱")),
                    NzStr(v("存提銀行")),
                    NzStr(v("存提帳號")),
                    grid::formatNumber(NzNum(v("金額")), money),
                    grid::formatNumber(NzNum(v("餘額")), money),
                    NzStr(v("票據號碼")),
                    NzStr(v("票據帳號")),
                    NzStr(v("付款行庫")),
                    NzStr(v("單據")),
                    NzStr(v("備註")),
                    yesNo(v("作廢")),
                    yesNo(v("傳票"))});
  return t;
}

report::Report RptFBill(const report::Table& row, bool received) {
  report::Report r;
  r.Name = QStringLiteral("RptFBill");
  r.ReportWidth = 11130;
  r.PaperSize = report::Paper::HalfLetter;
  if (session().gPrintMode > 1) r.PaperSize = report::Paper::A4;
  margins(r);
  const QString title = QStringLiteral("票據登錄") + QStringLiteral(" 列印報表");
  r.Title = title;

  report::Section& head = r.pageHeader();
  head.Height = 600;
  head.addLabel(QStringLiteral("Lab77"), session().gCompanyName, 15, 15, 4470, 330, font("標楷體", 15.75, true));
  head.addLabel(QStringLiteral("Lab78"), title, 4605, 45, 3225, 300, font("標楷體", 14.25, true), report::Align::Center);
  head.addLabel(QStringLiteral("Label19"), QStringLiteral("列印日期："), 8565, 75, 1275, 270, font("標楷體", 12, true));
  head.addLabel(QStringLiteral("Lab79"), today(), 9840, 75, 1200, 270, font("Times New Roman", 12));
  head.addLine(QStringLiteral("Line1"), 0, 420, 11100, 0);
  head.addLine(QStringLiteral("Line2"), 0, 465, 11100, 0);

  // Left, top and width of the label, then the same of the box; the loop sets the heights.
  struct Place {
    int lx, ly, lw, bx, by, bw;
  };
  // One entry for each of the table's 18 columns, in the same order. A column inserted in the
  // middle of chequeCardRow shifts the later captions and boxes against their places, so both
  // lists and the loop's bound change together.
  static const Place kPlaces[18] = {
      {0, 0, 1275, 1380, 0, 1650},        {3360, 0, 2415, 5100, 0, 1095},     {6285, 0, 1035, 7245, 0, 735},
      {0, 345, 1275, 1380, 345, 1635},    {3345, 360, 1275, 4515, 360, 1440}, {6285, 360, 1335, 7515, 345, 1080},
      {0, 840, 1275, 1380, 855, 3555},    {0, 1200, 1275, 1380, 1200, 3555},  {0, 1590, 1275, 1380, 1575, 3585},
      {0, 1950, 1275, 1380, 1950, 1365},  {2880, 1950, 855, 3810, 1935, 1635}, {0, 2355, 1275, 1380, 2340, 3585},
      {0, 2715, 1275, 1380, 2730, 3570},  {0, 3075, 1275, 1380, 3075, 3570},  {0, 3420, 1290, 1380, 3405, 3570},
      {6315, 1170, 1305, 6300, 1455, 4770}, {9105, 0, 930, 9915, 0, 525},     {6300, 825, 1605, 7845, 810, 780}};
  report::Section& detail = r.detail();
  detail.Height = 3765;
  // Control names count from 1: at i = 15 the column 備註 becomes Label16 and Text16, with a box
  // 2190 high that ends at 1455 + 2190 = 3645, inside the section's 3765. Indexes 1 to 5 take the
  // smaller font.
  for (int i = 0; i < 18; ++i) {
    const Place& p = kPlaces[i];
    const bool smaller = i >= 1 && i <= 5;
    detail.addLabel(QStringLiteral("Label%1").arg(i + 1), row.columns.value(i) + QStringLiteral("："), p.lx, p.ly, p.lw,
                    270, font("新細明體", smaller ? 11.25 : 12.75, true));
    report::Control& box = detail.addTextBox(QStringLiteral("Text%1").arg(i + 1), row.columns.value(i), p.bx, p.by,
                                             p.bw, i == 15 ? 2190 : 270, font("新細明體", 12));
    if (i == 1) box.CanGrow = true;
  }
  // The second column prints as one combined caption, so its own text box is hidden. Both names
  // depend on the numbering in the loop.
  detail.control(QStringLiteral("Label2")).Caption =
      received ? QStringLiteral("應收付：應收票據") : QStringLiteral("應收付：應付票據");
  detail.control(QStringLiteral("Text2")).Visible = false;
  r.pageFooter().Height = 30;
  r.setDataSource(row);
  return r;
}

// False means only that the register holds no row with the number. Whether the card says
// receivable or payable follows the caller's flag, not the row.
bool printChequeCard(const QString& number, bool received, QWidget* parent) {
  const std::optional<report::Table> row = chequeCardRow(number);
  if (!row) return false;
  report::Report card = RptFBill(*row, received);
  records::outputReport(card, QStringLiteral("票據登錄") + QStringLiteral(" 列印"), parent);
  return true;
}

// Makes a table of SNu followed by columns numbered with two digits: with 8 fields they run from
// P01 to P08. Text boxes bind by these names, so the field count must cover the highest number
// that the layout uses.
report::Table feedTable(const std::vector<FeedRow>& rows, int fields) {
  report::Table t;
  t.columns << QStringLiteral("SNu");
  for (int i = 1; i <= fields; ++i) t.columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
  for (const FeedRow& f : rows) {
    std::vector<QVariant> row{f.SNu};
    for (int i = 0; i < fields; ++i) row.emplace_back(f.P.value(i).left(kFieldLength));
    t.rows.push_back(std::move(row));
  }
  return t;
}

// Each printed row holds a cheque on the left, P01 to P06, and a bank balance on the right, P07 to
// P09, parted by a double vertical rule. The caller decides which of them share a row.
report::Report RptMainNRck(const std::vector<FeedRow>& rows, bool converted) {
  report::Report r;
  r.Name = QStringLiteral("RptMainNRck");
  r.ReportWidth = 11205;
  r.PaperSize = report::Paper::A4;
  margins(r);
  r.Title = QStringLiteral("未收付票據提示報表");
  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  head.Height = 1020;
  head.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 0, 4320, 345, font("標楷體", 14.25, true));
  head.addLabel(QStringLiteral("Label2"), QStringLiteral("未收付票據提示報表"), 4365, 45, 2700, 300, font("標楷體", 14.25, true));
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7140, 105, 1335, 255, font("標楷體", 12, true));
  head.addLabel(QStringLiteral("Label4"), today(), 8355, 120, 1095, 240, font("新細明體", 12));
  report::placePageLine(r, head, {.left = 9540, .top = 105, .height = 255, .captionFont = font("標楷體", 12, true), .numbersFont = font("Times New Roman", 9)});
  const report::FontSpec bold = font("新細明體", 9.75, true);
  head.addLabel(QStringLiteral("Label16"), QStringLiteral("票    據    資    料："), 60, 480, 2250, 225, bold);
  head.addLabel(QStringLiteral("Label17"), QStringLiteral("銀行餘額資料："), 8040, 480, 1680, 225, bold);
  head.addLabel(QStringLiteral("Label18"), converted ? QStringLiteral("(外幣自動換算)") : QString(), 9705, 480, 1470, 225,
                font("新細明體", 9.75), report::Align::Right);
  struct Caption {
    const char* text;
    int x;
    report::Align align;
  };
  const Caption captions[] = {{"日期", 75, report::Align::Left},       {"金額", 885, report::Align::Right},
                              {"票據號碼", 2085, report::Align::Left}, {"銀行", 3465, report::Align::Left},
                              {"帳號", 5055, report::Align::Left},     {"廠商名稱", 6690, report::Align::Left},
                              {"銀行名稱", 8055, report::Align::Left}, {"餘額", 9540, report::Align::Right},
                              {"種類", 10725, report::Align::Left}};
  // Numbering goes on after Label4, so the nine captions become Label5 to Label13 and stay clear
  // of Label16 to Label18.
  int n = 5;
  for (const Caption& c : captions) {
    // Right-aligned captions are wider so that they end near their figures: 餘額 ends at 9540 + 1110
    // = 10650, as its box does at 9630 + 1020.
    const int width = c.align == report::Align::Right ? 1110 : 1000;
    head.addLabel(QStringLiteral("Label%1").arg(n++), QString::fromUtf8(c.text), c.x, 760, width, 225, bold, c.align);
  }
  head.addLine(QStringLiteral("Shape2"), 0, 1005, 11205, 0);
  // Zero width makes these lines vertical. They reach 460 + 560 = 1020, the bottom of the header,
  // and the detail lines span all 360 of a row, so the rule runs on from heading to rows. A
  // changed section height needs the lines changed too.
  head.addLine(QStringLiteral("Line3"), 7920, 460, 0, 560);
  head.addLine(QStringLiteral("Line4"), 7965, 460, 0, 560);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 360;
  struct Box {
    int x, w;
    report::Align align;
  };
  const Box boxes[] = {{60, 795, report::Align::Left},    {900, 1110, report::Align::Right},
                       {2070, 1350, report::Align::Left}, {3480, 1545, report::Align::Left},
                       {5070, 1575, report::Align::Left}, {6690, 1185, report::Align::Left},
                       {8055, 1485, report::Align::Left}, {9630, 1020, report::Align::Right},
                       {10710, 465, report::Align::Center}};
  const report::FontSpec cell = font("新細明體", 9.75);
  for (int i = 0; i < 9; ++i)
    detail.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                      boxes[i].x, 60, boxes[i].w, 240, cell, boxes[i].align);
  detail.addLine(QStringLiteral("Shape5"), 0, 345, 11200, 0);
  detail.addLine(QStringLiteral("Line1"), 7920, 0, 0, 360);
  detail.addLine(QStringLiteral("Line2"), 7965, 0, 0, 360);
  report::Section& foot = r.pageFooter();
  foot.Name = QStringLiteral("Section3");
  foot.Height = 90;
  r.setDataSource(feedTable(rows, 10));
  return r;
}

// Each row fills one detail section, without page header or footer. Company data, the reason and
// the wording from the settings are labels, equal on all slips; only the text boxes change with
// the row.
report::Report RptFBillPr(const std::vector<FeedRow>& slips, const QString& reason) {
  const Session& s = session();
  report::Report r;
  r.Name = QStringLiteral("RptFBillPr");
  r.ReportWidth = 10902;
  r.LeftMargin = 350;
  r.BottomMargin = 600;
  r.TopMargin = 360;
  r.PaperSize = report::Paper::A4;
  r.Title = QStringLiteral("支票簽回單");
  r.pageHeader().Height = 0;
  r.pageFooter().Height = 0;
  report::Section& d = r.detail();
  d.Name = QStringLiteral("Section1");
  d.Height = 8490;
  const report::FontSpec b12 = font("新細明體", 12, true);
  const report::FontSpec m12 = font("新細明體", 12);
  d.addShape(QStringLiteral("Shape1"), 90, 720, 10680, 5955);
  // Control numbers do not match field numbers: Text4 shows P06, Text3 shows P05 and Text8 shows
  // P04. Go by the second argument when a field changes.
  d.addTextBox(QStringLiteral("Text4"), QStringLiteral("P06"), 1380, 2475, 2700, 240, m12);
  d.addLabel(QStringLiteral("Label1"), QStringLiteral("支    票    簽    回    單"), 1440, 375, 5775, 300,
             font("標楷體", 14.25, true), report::Align::Center);
  d.addLabel(QStringLiteral("Lab1"), s.gCompanyName, 1440, 0, 5760, 360, font("標楷體", 18, true), report::Align::Center);
  d.addLabel(QStringLiteral("Label4"), QStringLiteral("茲寄上"), 405, 1260, 810, 300, b12);
  // Underlines lie 15 below their text boxes: Text1 ends at 930 + 240 = 1170 and this line is at
  // 1185. Moving a box means moving its line.
  d.addLine(QStringLiteral("Line1"), 405, 1185, 3705, 0);
  d.addLabel(QStringLiteral("Label6"), QStringLiteral("支票號碼："), 405, 2070, 1335, 300, b12);
  d.addLine(QStringLiteral("Line3"), 1770, 2340, 2280, 0);
  d.addLabel(QStringLiteral("Label8"), QStringLiteral("帳號："), 405, 2460, 885, 285, b12);
  d.addLine(QStringLiteral("Line4"), 1335, 2730, 2715, 0);
  d.addLabel(QStringLiteral("Label10"), QStringLiteral("金額："), 405, 2865, 840, 300, b12);
  d.addLine(QStringLiteral("Line5"), 1245, 3135, 1620, 0);
  d.addLabel(QStringLiteral("Label12"), QStringLiteral("元整"), 2910, 2865, 615, 300, b12, report::Align::Center);
  d.addLabel(QStringLiteral("Label13"), QStringLiteral("到期日："), 405, 1665, 1080, 300, b12);
  // The due date arrives in three fields, P02, P03 and P04, printed before the characters for
  // year, month and day.
  d.addLine(QStringLiteral("Line6"), 1530, 1935, 510, 0);
  d.addLabel(QStringLiteral("Label15"), QStringLiteral("年"), 2055, 1665, 360, 300, b12, report::Align::Center);
  d.addLine(QStringLiteral("Line7"), 2475, 1935, 510, 0);
  d.addLabel(QStringLiteral("Label17"), QStringLiteral("月"), 3000, 1680, 360, 300, b12, report::Align::Center);
  d.addLine(QStringLiteral("Line8"), 3435, 1935, 510, 0);
  d.addLabel(QStringLiteral("Label19"), QStringLiteral("日 "), 3975, 1680, 360, 300, b12);
  // This label, the next two and Label23 form the built-in paragraph around the fax number. They
  // occupy the same area as Label2, so only one of the two versions may be visible.
  d.addLabel(QStringLiteral("Label20"), QStringLiteral("倘 若 無 誤 請 將 此 一 回 單 簽"), 420, 3360, 3615, 300, b12);
  d.addLabel(QStringLiteral("Label21"), QStringLiteral("上 全 名 及 蓋 公 司 章 後 ，傳 真："), 4035, 3360, 4140, 300, b12);
  d.addLabel(QStringLiteral("Lab2"), s.gCompanyFax, 8190, 3330, 2115, 330, b12);
  d.addLabel(QStringLiteral("Label23"),
             QStringLiteral("或 寄 回 本 公 司 。 謝 謝 您 的 合 作 ！  謹   祝  商  祺"), 420, 3720, 7140, 300, b12);
  d.addLabel(QStringLiteral("Label24"), QStringLiteral("簽 章 ："), 5280, 4275, 975, 300, b12);
  d.addLabel(QStringLiteral("Label25"), QStringLiteral("日 期："), 5265, 5175, 1020, 300, b12);
  // The remark area closes with the frame: Line11 ends at 5610 + 1065 = 6675, which is also the
  // bottom of Shape1 at 720 + 5955.
  d.addLine(QStringLiteral("Line10"), 75, 5610, 10665, 0);
  d.addLine(QStringLiteral("Line11"), 615, 5610, 0, 1065);
  d.addLabel(QStringLiteral("Label26"), QStringLiteral("備"), 180, 5730, 330, 360, b12);
  d.addLabel(QStringLiteral("Label27"), QStringLiteral("註"), 180, 6300, 330, 285, b12);
  d.addLabel(QStringLiteral("Label28"),
             QStringLiteral("◎請務必簽回，如未簽回，次月貨款請貴公司自行派員前來收款，不便之處敬請見諒！！"), 285, 6780,
             10320, 300, b12);
  d.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 405, 930, 5055, 240, m12);
  d.addTextBox(QStringLiteral("Text3"), QStringLiteral("P05"), 1815, 2085, 2220, 240, m12);
  d.addTextBox(QStringLiteral("Text5"), QStringLiteral("P07"), 1290, 2880, 1560, 240, m12, report::Align::Right);
  d.addTextBox(QStringLiteral("Text6"), QStringLiteral("P02"), 1500, 1680, 555, 240, m12, report::Align::Center);
  d.addTextBox(QStringLiteral("Text7"), QStringLiteral("P03"), 2490, 1680, 510, 240, m12, report::Align::Center);
  d.addTextBox(QStringLiteral("Text8"), QStringLiteral("P04"), 3420, 1680, 510, 240, m12, report::Align::Center);
  d.addLabel(QStringLiteral("Label3"), QStringLiteral("台 鑒："), 4155, 900, 1050, 300, b12);
  d.addLabel(QStringLiteral("Lab3"), reason, 1260, 1260, 5805, 300, b12);
  d.addLabel(QStringLiteral("Lab12"), QStringLiteral("TEL:") + s.gCompanyTel, 8520, 30, 2205, 255, font("細明體", 12));
  d.addLabel(QStringLiteral("Lab13"), QStringLiteral("FAX:") + s.gCompanyFax, 8520, 345, 2205, 255, font("細明體", 12));
  // The reference is held while more controls are added, so it relies on the section keeping its
  // controls in place; visibility is settled below, once the settings are read.
  report::Control& custom = d.addLabel(
      QStringLiteral("Label2"), platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("FBillPrSetm2")), 435, 3330,
      9885, 735, b12);
  // The cheque's remark and the fixed text cover almost the same rectangle, so at most one of them
  // may show.
  report::Control& remark = d.addTextBox(QStringLiteral("Text2"), QStringLiteral("P08"), 690, 5685, 9885, 915, m12);
  report::Control& fixed = d.addLabel(
      QStringLiteral("Label5"), platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("FBillPrSetm4")), 705, 5715,
      9855, 900, b12);
  // The middle paragraph: the built-in wording with the fax, or the custom one.
  const bool builtIn = leadingNumber("FBillPrSetm1", "0") == 0;
  // Any number other than 0 picks the custom paragraph, even when its own setting holds no text.
  for (const char* name : {"Label20", "Label21", "Lab2", "Label23"}) d.control(QString::fromUtf8(name)).Visible = builtIn;
  custom.Visible = !builtIn;
  // The remark box: empty, the cheque's remark or the fixed text.
  const int remarkKind = leadingNumber("FBillPrSetm3", "0");
  // 0 hides both, 1 shows P08 and any other number, say 7, shows the fixed text; a setting of 300
  // has already become 0.
  remark.Visible = remarkKind == 1;
  fixed.Visible = remarkKind != 0 && remarkKind != 1;
  r.setDataSource(feedTable(slips, 8));
  return r;
}

}  // namespace ganu::finance::cheques
