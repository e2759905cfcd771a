/*
 * Builds the printable reports of the staff, delivery and shop-floor windows and of the
 * abnormality form, and holds the function that displays a finished report. The list builders
 * share one pattern: listReport sets page and margins, each band gets its labels, text boxes and
 * lines at fixed coordinates, and the recordset is attached last as the data source. Their text
 * boxes find values by the column names P1, P2 and so on, so the caller's query and the layout
 * have to agree on those names. Rpt_AbNoWk works differently: it writes every value of a single
 * record into labels through the small caption functions above it, so its data source carries just
 * one row.
 */
#include "polt/reports/ReportLayouts.h"

#include "platform/report/PreviewWindow.h"
#include "platform/text/RocDates.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"

namespace polt::reports {

// A variable holding a function rather than a plain function, so another callable can be assigned
// and reports sent through it go there instead of to the preview. It must hold a callable whenever
// it is used, because calling an empty std::function throws.
std::function<void(const report::Report&, QWidget*)> showReport = [](const report::Report& r, QWidget* parent) {
  report::showPreview(r, true, parent);
};

namespace {

// The lists use this face for headings and data and keep kai for their titles; the abnormality
// form uses kai for its grid and this face for the long free texts. The boxes have fixed sizes, so
// a wider face or larger size can make text overrun them.
report::FontSpec ming(double size, bool bold = false) { return {QStringLiteral("新細明體"), size, bold}; }
report::FontSpec kai(double size, bool bold = false) { return {QStringLiteral("標楷體"), size, bold}; }
const report::Align L = report::Align::Left;
const report::Align C = report::Align::Center;
const report::Align R = report::Align::Right;
// The blue rules under titles and headings (&H00C00000&, a blue in the layouts' BGR notation).
void rule(report::Section& s, const QString& name, int x, int y, int w) {
  report::Control& line = s.addLine(name, x, y, w, 0);
  // Only lines drawn through this helper are coloured. The separators under detail rows call
  // addLine directly and keep the default colour.
  line.ForeColor = QColor(0, 0, 0xC0);
}

// The five numbers are width, left, right, top and bottom, all plain ints, so a swapped pair still
// compiles. RptSalesYear passes 15720, 600, 200, 400, 520: left margin 600, right 200, top 400,
// bottom 520. Orientation is not set here, so a landscape report sets it afterwards.
report::Report listReport(const QString& name, const QString& title, int width, int left, int right, int top, int bottom) {
  report::Report r;
  r.Name = name;
  r.Title = title;
  // The tag starts out equal to the title; RptWorkDateR replaces it with a text of its own.
  r.Tag = title;
  r.ReportWidth = width;
  r.LeftMargin = left;
  r.RightMargin = right;
  r.TopMargin = top;
  r.BottomMargin = bottom;
  r.PaperSize = report::Paper::A4;
  return r;
}

// Column names are Chinese literals held as UTF-8 bytes, hence fromUtf8 here and in the two
// helpers below; fromLatin1 would turn them into names that match no column. NullToStr handles a
// value that is null.
QString field(const AbnormalityReport& r, const char* column) { return NullToStr(r.value(QString::fromUtf8(column))); }
// A null value counts as not ticked, since it converts to false.
bool ticked(const AbnormalityReport& r, const char* column) { return r.value(QString::fromUtf8(column)).toBool(); }
// The date is stored as a number in ROC form, not as a date type. A null or non-numeric value
// converts to 0, and that 0 is what RocNumToText receives.
QString dateText(const AbnormalityReport& r, const char* column) {
  return RocNumToText(qint32(r.value(QString::fromUtf8(column)).toLongLong()));
}

}  // namespace

// Prints one line per staff member from columns P1 to P4: number, name, amount and working hours.
// The period caption arrives ready-made and is printed unchanged.
report::Report RptSales(const db::Recordset& rows, const QString& periodCaption) {
  report::Report r = listReport(QStringLiteral("RptSales"), QStringLiteral("員工業績統計報表"), 7650, 1440, 1440, 420, 1440);
  report::Section& head = r.reportHeader();
  head.Height = 1140;
  head.addLabel(QStringLiteral("Label4"), r.Title, 1125, 210, 4560, 330, kai(15.75, true), C);
  head.addLabel(QStringLiteral("Label6"), periodCaption, 1140, 690, 4545, 270, ming(12), C);
  rule(head, QStringLiteral("Shape1"), 1995, 540, 2790);
  report::Section& page = r.pageHeader();
  page.Height = 435;
  page.addLabel(QStringLiteral("Label1"), QStringLiteral("編號"), 1140, 60, 1140, 270, ming(12, true));
  page.addLabel(QStringLiteral("Label2"), QStringLiteral("姓  名"), 2280, 60, 1695, 270, ming(12, true));
  page.addLabel(QStringLiteral("Label3"), QStringLiteral("金          額"), 3975, 60, 1695, 270, ming(12, true), R);
  page.addLabel(QStringLiteral("Label5"), QStringLiteral("工作時數"), 5685, 60, 1695, 270, ming(12, true), R);
  rule(page, QStringLiteral("Shape2"), 1155, 345, 6195);
  report::Section& d = r.detail();
  d.Height = 360;
  d.addTextBox(QStringLiteral("Text1"), QStringLiteral("P1"), 1185, 30, 1095, 270, ming(12));
  d.addTextBox(QStringLiteral("Text2"), QStringLiteral("P2"), 2325, 30, 1650, 270, ming(12));
  d.addTextBox(QStringLiteral("Text3"), QStringLiteral("P3"), 3975, 30, 1695, 270, ming(12), R);
  d.addTextBox(QStringLiteral("Text4"), QStringLiteral("P4"), 5685, 30, 1695, 270, ming(12), R);
  // The row line sits at 315, just below the boxes, which end at 30 + 270 = 300, and inside the
  // band height of 360. Taller boxes need both numbers raised, or the line cuts through the text.
  d.addLine(QStringLiteral("Shape3"), 1170, 315, 6180, 0);
  r.pageFooter().Height = 360;
  r.reportFooter().Height = 900;
  r.setDataSource(report::tableFrom(rows));
  return r;
}

// Expects fifteen columns: P1 number, P2 name, P3 to P14 the months January to December, P15 the
// total. The year text is placed inside the printed heading, while the report's own title stays
// without it.
report::Report RptSalesYear(const db::Recordset& rows, const QString& yearText) {
  report::Report r = listReport(QStringLiteral("RptSalesYear"), QStringLiteral("員工業績統計年度報表"), 15720, 600, 200, 400, 520);
  // The width of 15720 is well beyond that of the other layouts, the widest of which is 11085, so
  // the A4 sheet has to lie on its side.
  r.Orientation = QPageLayout::Landscape;
  report::Section& head = r.reportHeader();
  head.Height = 585;
  head.addLabel(QStringLiteral("Label4"), QStringLiteral("員工業績統計") + yearText + QStringLiteral("度報表"), 5340, 0,
                4560, 330, kai(15.75, true), C);
  rule(head, QStringLiteral("Shape1"), 5370, 330, 4515);
  report::Section& page = r.pageHeader();
  page.Height = 345;
  page.addLabel(QStringLiteral("Label1"), QStringLiteral("編號"), 0, 30, 690, 255, ming(9.75, true));
  page.addLabel(QStringLiteral("Label2"), QStringLiteral("姓  名"), 690, 30, 1011, 255, ming(9.75, true));
  static const char* months[] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};
  // Left edges of the month headings and, below, of the month values. The two differ slightly, but
  // both are 1050 wide and right-aligned, so they end close together: January at 2751 and 2730.
  // December ends at 14370 and 14385, exactly where the total's heading and box begin, so widening
  // a month means moving the total too.
  static const int headX[] = {1701, 2760, 3825, 4890, 5955, 7005, 8055, 9105, 10170, 11220, 12270, 13320};
  static const int boxX[] = {1680, 2730, 3765, 4860, 5925, 6975, 8040, 9120, 10170, 11220, 12285, 13335};
  report::Section& d = r.detail();
  d.Height = 345;
  d.addTextBox(QStringLiteral("Text1"), QStringLiteral("P1"), 75, 30, 600, 255, ming(9.75));
  d.addTextBox(QStringLiteral("Text2"), QStringLiteral("P2"), 690, 30, 1005, 255, ming(9.75));
  // One pass adds a month's heading and its value box. The values follow number and name, hence
  // the offset of 3: m = 0 gives LabelM1 with Text3 bound to P3, and m = 11 gives LabelM12 with
  // Text14 bound to P14.
  for (int m = 0; m < 12; ++m) {
    page.addLabel(QStringLiteral("LabelM%1").arg(m + 1), QString::fromUtf8(months[m]), headX[m], 30, 1050, 255,
                  ming(9.75, true), R);
    d.addTextBox(QStringLiteral("Text%1").arg(m + 3), QStringLiteral("P%1").arg(m + 3), boxX[m], 30, 1050, 255, ming(9.75), R);
  }
  page.addLabel(QStringLiteral("Label6"), QStringLiteral("合    計"), 14370, 30, 1200, 255, ming(9.75, true), R);
  rule(page, QStringLiteral("Shape2"), 15, 300, 15555);
  d.addTextBox(QStringLiteral("Text15"), QStringLiteral("P15"), 14385, 30, 1185, 255, ming(9.75), R);
  d.addLine(QStringLiteral("Shape3"), 0, 315, 15560, 0);
  r.pageFooter().Height = 705;
  r.reportFooter().Height = 75;
  r.setDataSource(report::tableFrom(rows));
  return r;
}

// Lists the deliveries from columns P1 to P6 under a summary line. The total, hits and rate are
// finished texts that are neither calculated nor checked here; being three neighbouring strings,
// they can be swapped in a call without a compiler error.
report::Report RptSalesDv(const db::Recordset& rows, const QString& periodCaption, const QString& total,
                          const QString& hits, const QString& rate) {
  report::Report r = listReport(QStringLiteral("RptSalesDv"), QStringLiteral("交期準確率查詢報表"), 10170, 800, 800, 800, 1200);
  report::Section& head = r.reportHeader();
  head.Height = 930;
  head.addLabel(QStringLiteral("Label4"), r.Title, 870, 0, 4560, 330, kai(15.75, true), C);
  head.addLabel(QStringLiteral("Label6"), periodCaption, 5520, 90, 4545, 270, ming(12), C);
  rule(head, QStringLiteral("Shape1"), 1755, 330, 2790);
  head.addLabel(QStringLiteral("Label9"), total, 135, 450, 2520, 270, ming(12));
  head.addLabel(QStringLiteral("Label10"), hits, 2730, 450, 2745, 270, ming(12));
  head.addLabel(QStringLiteral("Label11"), rate, 5550, 450, 2415, 270, ming(12));
  report::Section& page = r.pageHeader();
  page.Height = 345;
  page.addLabel(QStringLiteral("Label1"), QStringLiteral("編號"), 75, 30, 1005, 225, ming(9, true));
  page.addLabel(QStringLiteral("Label2"), QStringLiteral("訂單編號/發料單號"), 1095, 30, 1665, 225, ming(9, true));
  page.addLabel(QStringLiteral("Label3"), QStringLiteral("產品編號/名稱"), 2835, 30, 3255, 225, ming(9, true));
  page.addLabel(QStringLiteral("Label5"), QStringLiteral("數量"), 6990, 30, 660, 225, ming(9, true), R);
  page.addLabel(QStringLiteral("Label7"), QStringLiteral("交期"), 7740, 30, 570, 225, ming(9, true), R);
  page.addLabel(QStringLiteral("Label8"), QStringLiteral("交貨日"), 8505, 30, 1560, 225, ming(9, true), R);
  rule(page, QStringLiteral("Shape2"), 90, 285, 9960);
  report::Section& d = r.detail();
  d.Height = 300;
  d.addTextBox(QStringLiteral("Text1"), QStringLiteral("P1"), 60, 30, 960, 225, ming(9));
  d.addTextBox(QStringLiteral("Text2"), QStringLiteral("P2"), 1080, 30, 1665, 225, ming(9));
  // Wider than its heading, to give the product text the free space before the quantity: it ends
  // at 2865 + 3990 = 6855, and the next box starts at 6885.
  d.addTextBox(QStringLiteral("Text3"), QStringLiteral("P3"), 2865, 30, 3990, 225, ming(9));
  d.addTextBox(QStringLiteral("Text4"), QStringLiteral("P4"), 6885, 30, 765, 225, ming(9), R);
  d.addTextBox(QStringLiteral("Text5"), QStringLiteral("P5"), 7680, 30, 660, 225, ming(9), R);
  d.addTextBox(QStringLiteral("Text6"), QStringLiteral("P6"), 8400, 30, 1695, 225, ming(9));
  d.addLine(QStringLiteral("Shape3"), 45, 270, 10020, 0);
  r.pageFooter().Height = 135;
  r.reportFooter().Height = 360;
  r.setDataSource(report::tableFrom(rows));
  return r;
}

// The production date is passed in rather than read from the clock, so the same arguments give the
// same report.
report::Report RptWorkDateR(const db::Recordset& rows, const QDate& first, const QDate& last, const QDate& today) {
  report::Report r = listReport(QStringLiteral("RptWorkDateR"), QStringLiteral("現場工作日報表"), 10920, 400, 250, 400, 1000);
  r.Tag = QStringLiteral("現場工作工作日報表");
  auto md = [](const QDate& d) -> QString { return text::rocDateText(d); };
  // Title, period and print date go in the page header, so they repeat on every page; the other
  // lists put their title in the report header, which prints once.
  report::Section& page = r.pageHeader();
  page.Height = 1200;
  page.addLabel(QStringLiteral("Label4"), r.Title, 2865, 0, 4560, 360, kai(15.75, true), C);
  rule(page, QStringLiteral("Shape1"), 3375, 315, 3585);
  page.addLabel(QStringLiteral("Label9"), QStringLiteral("查詢期間：") + md(first) + QStringLiteral(" ~ ") + md(last), 0,
                435, 5340, 270, ming(12));
  page.addLabel(QStringLiteral("Label6"), QStringLiteral("製表日期：") + md(today), 6585, 435, 2295, 270, ming(12), R);
  page.addLabel(QStringLiteral("Label10"), QStringLiteral("頁次："), 8985, 435, 765, 270, ming(12));
  // This placeholder and the one after the slash differ only in the case of the letter, so the
  // case has to be kept.
  page.addLabel(QStringLiteral("Label11"), QStringLiteral("%p"), 9810, 435, 375, 270, ming(12), C);
  page.addLabel(QStringLiteral("Label17"), QStringLiteral("/"), 10230, 435, 195, 270, ming(12), C);
  page.addLabel(QStringLiteral("Label16"), QStringLiteral("%P"), 10470, 435, 405, 270, ming(12), C);
  struct Head {
    const char* name;
    const char* text;
    int x, w;
    report::Align a;
  };
  // Ordered by position on the paper, not by label number. Each entry heads the box at the same
  // index in boxes below, so a new column needs an entry at the same place in both arrays.
  const Head heads[] = {{"Label1", "編號", 0, 1005, L},     {"Label2", "訂單/發料", 1020, 915, L},
                        {"Label3", "產品編號/名稱", 1950, 3540, L}, {"Label5", "數量", 6585, 660, R},
                        {"Label7", "交期", 7305, 570, R},   {"Label14", "客戶", 7965, 465, L},
                        {"Label8", "製程", 8490, 585, L},   {"Label12", "開始T", 9165, 570, L},
                        {"Label13", "結束T", 9735, 570, L}, {"Label15", "小計T", 10305, 570, L}};
  for (const Head& h : heads)
    page.addLabel(QString::fromLatin1(h.name), QString::fromUtf8(h.text), h.x, 915, h.w, 225, ming(9, true), h.a);
  rule(page, QStringLiteral("Shape2"), 15, 1155, 10815);
  struct Box {
    int x, y, w, h;
    report::Align a;
    bool grows;
  };
  // The five boxes that may grow (order, product, start, end and subtotal) start at 60, higher
  // than the others at 120, which leaves room for more than one line of text.
  const Box boxes[] = {{15, 120, 960, 240, L, false},   {1035, 60, 900, 390, L, true},  {1995, 60, 4560, 390, L, true},
                       {6555, 120, 705, 210, R, false},  {7335, 120, 570, 210, R, false}, {7980, 120, 450, 210, L, false},
                       {8520, 120, 660, 210, L, false},  {9210, 60, 495, 210, L, true},   {9780, 60, 495, 210, L, true},
                       {10290, 60, 525, 210, R, true}};
  report::Section& d = r.detail();
  d.Height = 525;
  // The bound has to equal the number of entries in boxes. Index i binds to column P(i + 1), so
  // the quantity at index 3 reads P4.
  for (int i = 0; i < 10; ++i) {
    report::Control& box = d.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1), boxes[i].x,
                                        boxes[i].y, boxes[i].w, boxes[i].h, ming(9), boxes[i].a);
    box.CanGrow = boxes[i].grows;
  }
  d.addLine(QStringLiteral("Shape3"), 0, 495, 10830, 0);
  r.pageFooter().Height = 90;
  r.reportFooter().Height = 225;
  r.setDataSource(report::tableFrom(rows));
  return r;
}

// Both prefixes can apply at once: with both columns ticked the title reads 客戶廠內製品異常處理單, with
// neither it is just 製品異常處理單.
QString abnormalityTitle(const AbnormalityReport& r) {
  QString title;
  if (ticked(r, "客戶")) title += QStringLiteral("客戶");
  if (ticked(r, "廠內")) title += QStringLiteral("廠內");
  return title + QStringLiteral("製品異常處理單");
}

// The words 附圖面 are printed whatever is ticked, and the ticks decide what stands around them. Note
// that column 附件圖 supplies the word 無. With 附件有 and 附件相 ticked the result is "有 附圖面  有附相片 ".
QString attachmentsCaption(const AbnormalityReport& r) {
  QString text;
  if (ticked(r, "附件有")) text += QStringLiteral("有 ");
  if (ticked(r, "附件圖")) text += QStringLiteral("無 ");
  text += QStringLiteral("附圖面  ");
  if (ticked(r, "附件相")) text += QStringLiteral("有附相片 ");
  return text;
}

// One list of thirteen units feeds two lines: indexes 0 to 4 are management, 5 to 12
// manufacturing. With flags 7 and 9 set, the manufacturing line reads "製造：沖床  焊接  " and the
// management line has only its prefix.
QString unitsCaption(const AbnormalityReport& r, bool management) {
  static const char* names[] = {"會計", "採購", "生管", "業務", "司機", "拆圖", "程式", "沖床", "折板", "焊接", "塗裝", "組立", "出貨"};
  // The order of names has to match the order of the flags unitsOf returns, and at least thirteen
  // flags are needed, because the loop indexes them without a bounds check.
  const std::vector<bool> units = unitsOf(field(r, "相關單位"));
  QString text = management ? QStringLiteral("管理：") : QStringLiteral("製造：");
  for (int i = management ? 0 : 5; i < (management ? 5 : 13); ++i)
    if (units[size_t(i)]) text += QString::fromUtf8(names[i]) + QStringLiteral("  ");
  return text;
}

// The index selects the signer and the matching columns in all four arrays, and must be 0, 1 or 2.
// For 1 with 確認二NO ticked and a note X, the line is "受 理 人確認(簽名)：NO(不行)  說明：X". The two ticks are
// tested separately, so both answers print if both are set.
QString confirmationLine(const AbnormalityReport& r, int which) {
  static const char* prefixes[] = {"單位主管確認(簽名)：", "受 理 人確認(簽名)：", "客    戶確認(簽名)："};
  static const char* ok[] = {"確認一OK", "確認二OK", "確認三OK"};
  static const char* no[] = {"確認一NO", "確認二NO", "確認三NO"};
  static const char* notes[] = {"說明一", "說明二", "說明三"};
  QString line = QString::fromUtf8(prefixes[which]);
  if (ticked(r, ok[which])) line += QStringLiteral("YES  ");
  if (ticked(r, no[which])) line += QStringLiteral("NO(不行)  ");
  return line + QStringLiteral("說明：") + field(r, notes[which]);
}

// Lays out one abnormality record as a full-page form, a grid of framed cells in a single tall
// detail band. Coordinates are absolute, so inserting or resizing a row means shifting everything
// below it, including the side captions and vertical lines added at the end.
report::Report Rpt_AbNoWk(const AbnormalityReport& s, const QDate& today, const QString& company) {
  report::Report r = listReport(QStringLiteral("Rpt_AbNoWk"), QStringLiteral("製品異常處理單"), 11085, 350, 300, 300, 500);
  report::Section& page = r.pageHeader();
  page.Height = 780;
  page.addLabel(QStringLiteral("Label1"), company, 4155, 0, 3360, 360, kai(15.75));
  // The printed heading depends on the ticked origin, so it can be longer than the report's own
  // title.
  page.addLabel(QStringLiteral("Label2"), abnormalityTitle(s), 3847, 360, 3450, 330, kai(14.25), C);
  page.addLabel(QStringLiteral("Label3"), QStringLiteral("受理日期：") + dateText(s, "受理日期"), 15, 465, 2280, 270, kai(12));
  page.addLabel(QStringLiteral("Label4"), QStringLiteral("表單編號：") + field(s, "編號"), 8445, 480, 2505, 270, kai(12), R);

  report::Section& d = r.detail();
  d.Height = 15075;
  // Draws a cell as a frame plus a label set 30 in from the sides and 15 from top and bottom, so
  // text does not touch the border. The cell at 1320, 0 sized 2865 by 270 gets a label at 1350, 15
  // sized 2805 by 240. The frame takes the label's name with _b added, which keeps the two names
  // distinct.
  auto boxed = [&](const QString& name, const QString& text, int x, int y, int w, int h, const report::FontSpec& f = kai(12)) {
    d.addShape(name + QStringLiteral("_b"), x, y, w, h);
    d.addLabel(name, text, x + 30, y + 15, w - 60, h - 30, f);
  };
  // Neighbouring cells share an edge: each x is the previous x plus its width. This row runs 300,
  // 1320, 4185, 5205, 8400, 9420 and ends at 10965, where the right-hand vertical line stands.
  boxed(QStringLiteral("Label5"), QStringLiteral("客戶名稱"), 300, 0, 1020, 270);
  boxed(QStringLiteral("Text1"), field(s, "客戶名稱"), 1320, 0, 2865, 270);
  boxed(QStringLiteral("Label7"), QStringLiteral("發料單號"), 4185, 0, 1020, 270);
  boxed(QStringLiteral("Text2"), field(s, "發料單號"), 5205, 0, 3195, 270);
  boxed(QStringLiteral("Label8"), QStringLiteral("交貨日期"), 8400, 0, 1020, 270);
  boxed(QStringLiteral("Label9"), dateText(s, "交貨日期"), 9420, 0, 1545, 270);
  boxed(QStringLiteral("Label10"), QStringLiteral("貨品編號"), 300, 270, 1020, 270);
  boxed(QStringLiteral("Text3"), field(s, "貨品編號"), 1320, 270, 2865, 270);
  boxed(QStringLiteral("Label11"), QStringLiteral("品名規格"), 4185, 270, 1020, 270);
  boxed(QStringLiteral("Text4"), field(s, "品名規格"), 5205, 270, 5760, 270);
  boxed(QStringLiteral("Label12"), QStringLiteral("異常事項(抱怨內容)及要求事項"), 300, 540, 3450, 285);
  boxed(QStringLiteral("Label13"), QStringLiteral("附件"), 3750, 540, 555, 285);
  boxed(QStringLiteral("Label14"), attachmentsCaption(s), 4305, 540, 3000, 285);
  boxed(QStringLiteral("Label15"), QStringLiteral("退修量："), 7305, 540, 1005, 285);
  boxed(QStringLiteral("Text5"), field(s, "退修量"), 8310, 540, 885, 285);
  boxed(QStringLiteral("Label16"), QStringLiteral("退製量："), 9195, 540, 1005, 285);
  boxed(QStringLiteral("Text6"), field(s, "退製量"), 10200, 540, 765, 285);
  // The long free texts have no frame of their own; the cells above and below and the vertical
  // lines enclose them. This one ends at 2850, short of the next row at 2910.
  d.addLabel(QStringLiteral("Label17"), field(s, "異常事項"), 315, 825, 10620, 2025, ming(12));
  boxed(QStringLiteral("Label18"), QStringLiteral("希望異常處理完成日期(期限)"), 300, 2910, 3165, 270);
  boxed(QStringLiteral("Label19"), dateText(s, "完成日期"), 3465, 2910, 2955, 270);
  // Without the tick the cell is still drawn, only empty, so the grid has no hole.
  boxed(QStringLiteral("Label20"), ticked(s, "圖面找出") ? QStringLiteral("圖面以找出") : QString(), 6420, 2910, 1980, 270);
  boxed(QStringLiteral("Label21"), QStringLiteral("受理人"), 8400, 2910, 975, 270);
  boxed(QStringLiteral("Text8"), field(s, "受理人"), 9375, 2910, 1590, 270);
  // The last word is always one of two, so a null 連絡 column prints as 未連絡.
  const QString contact = QStringLiteral("客戶資料  電話：") + field(s, "電話") + QStringLiteral("    傳真：") + field(s, "傳真") +
                          QStringLiteral("   聯絡人：") + field(s, "連絡人") + QStringLiteral("  ") +
                          (ticked(s, "連絡") ? QStringLiteral("已連絡") : QStringLiteral("未連絡"));
  boxed(QStringLiteral("Label30"), contact, 300, 3180, 10665, 285);
  boxed(QStringLiteral("Label22"), QStringLiteral("異常原因(判別說明，用書寫順序詳加說明)"), 300, 3465, 3255, 570);
  boxed(QStringLiteral("Label23"), QStringLiteral("相關單位"), 3555, 3465, 555, 570);
  // The two unit lines are stacked, 285 each, to fill the 570 height of the caption cells on their
  // left.
  boxed(QStringLiteral("Label24"), unitsCaption(s, true), 4110, 3465, 6855, 285);
  boxed(QStringLiteral("Label25"), unitsCaption(s, false), 4110, 3750, 6855, 285);
  d.addLabel(QStringLiteral("Label26"), field(s, "異常原因"), 315, 4065, 10620, 1785, ming(12));
  d.addLine(QStringLiteral("Line5910"), 300, 5910, 10665, 0);
  boxed(QStringLiteral("Label27"), QStringLiteral("相關人員"), 300, 5910, 525, 555);
  boxed(QStringLiteral("Text7"), field(s, "相關人員"), 825, 5910, 7755, 555);
  boxed(QStringLiteral("Label28"), QStringLiteral("指定處理人"), 8610, 6075, 1290, 270);
  boxed(QStringLiteral("Text9"), field(s, "指定處理"), 9915, 6075, 1050, 270);
  boxed(QStringLiteral("Label31"), QStringLiteral("異常處理(處理說明，用書寫順序詳加說明)"), 300, 6465, 10665, 270);
  d.addLabel(QStringLiteral("Label32"), field(s, "異常處理"), 345, 6780, 10590, 1935, ming(12));
  boxed(QStringLiteral("Label33"), QStringLiteral("再發防止對策(處理說明，用書寫順序詳加說明)"), 300, 8760, 10665, 270);
  d.addLabel(QStringLiteral("Label34"), field(s, "防止對策"), 345, 9090, 10590, 2145, ming(12));
  boxed(QStringLiteral("Label36"), QStringLiteral("填寫人：") + field(s, "填寫人"), 9015, 11235, 1950, 270);
  // The label numbers run 35, 38, 37, but the rows on paper follow the index passed: supervisor,
  // receiver, customer.
  boxed(QStringLiteral("Label35"), confirmationLine(s, 0), 300, 11505, 10665, 270);
  boxed(QStringLiteral("Label38"), confirmationLine(s, 1), 300, 11775, 10665, 270);
  boxed(QStringLiteral("Label37"), confirmationLine(s, 2), 300, 12045, 10665, 270);
  boxed(QStringLiteral("Label39"), QStringLiteral("重工費用：") + field(s, "重工費用"), 300, 12315, 3615, 270);
  boxed(QStringLiteral("Label40"), QStringLiteral("報廢費用：") + field(s, "報廢費用"), 3915, 12315, 3525, 270);
  boxed(QStringLiteral("Label41"), QStringLiteral("補料費用：") + field(s, "補料費用"), 7440, 12315, 3525, 270);
  d.addLabel(QStringLiteral("Label42"), field(s, "備註"), 345, 12630, 10575, 1995, ming(12));
  d.addLine(QStringLiteral("LineBottom"), 0, 14685, 10980, 0);
  d.addLabel(QStringLiteral("Label45"),
             QStringLiteral("管理單位主管OK結案：") + field(s, "主管結案") + QStringLiteral("    結案日期：") + dateText(s, "結案日期"),
             30, 14730, 7080, 270, kai(12));
  d.addLabel(QStringLiteral("Label46"), QStringLiteral("印表日期："), 8055, 14730, 1245, 270, kai(12));
  // The locale is fixed, so the date prints in Taiwan's Chinese wording whatever the system
  // language. It is a Gregorian date, unlike the ROC dates produced by dateText.
  d.addLabel(QStringLiteral("Label47"), QLocale(QLocale::Chinese, QLocale::Taiwan).toString(today, QLocale::LongFormat),
             9270, 14730, 1680, 270, kai(12));
  struct Vertical {
    const char* name;
    const char* text;
    int top, height;
  };
  const Vertical captions[] = {{"Label6", "受理事項", 0, 2235}, {"Label29", "改正，受理單位", 4350, 5940},
                               {"Label43", "結果確認", 11505, 1110}, {"Label44", "備註", 13005, 1170}};
  for (const Vertical& v : captions) {
    QString text;
    // Puts each character on its own line so the caption reads downwards in the 300-wide side
    // column: 備註 becomes 備, line break, 註. The chop that follows removes the last line break,
    // which would otherwise add an empty line and push the centred caption up.
    for (const QChar ch : QString::fromUtf8(v.text)) text += QString(ch) + QLatin1Char('\n');
    text.chop(1);
    d.addLabel(QString::fromLatin1(v.name), text, 0, v.top, 300, v.height, kai(12), C);
  }
  // The three vertical lines run from the top of the band to 14685, where LineBottom closes the
  // grid; a change in the form's height has to move all four together.
  d.addLine(QStringLiteral("Left0"), 0, 0, 0, 14685);
  d.addLine(QStringLiteral("Left300"), 300, 0, 0, 14685);
  d.addLine(QStringLiteral("Right"), 10965, 0, 0, 14685);
  r.pageFooter().Height = 3;
  r.reportFooter().Height = 105;
  // The form prints once: one row, its cells composed above.
  r.setDataSource(report::Table(QStringList{QStringLiteral("編號")}, {{s.value(QStringLiteral("編號"))}}));
  return r;
}

}  // namespace polt::reports
