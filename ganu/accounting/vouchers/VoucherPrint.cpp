/*
 * Builds the two voucher printouts over the staged rows and picks one of them from the print
 * settings. Both layouts are groups: the group header prints a voucher's heading, the detail
 * section prints one staged row, and the group footer prints totals, attachments and signatures.
 * Small helpers place the parts the layouts share, each taking the section and a position. The
 * sections bind columns by name, A columns in header and footer and B columns in the detail, so a
 * change to what is staged must be matched in both layouts.
 */
#include "ganu/records/RecordPrint.h"
#include "ganu/accounting/vouchers/VoucherPrint.h"

#include <QHash>

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"

namespace ganu::vouchers {

namespace {

using report::Align;
using report::FontSpec;

using text::u;

// Print modes 0 and 1 take the half-letter sheet and any other mode takes A4. The margins come
// from the session at the moment the report is built, so a report already built keeps the margins
// it was given.
void paperAndMargins(report::Report& r, int width) {
  const Session& s = session();
  r.ReportWidth = width;
  r.PaperSize = s.gPrintMode == 0 || s.gPrintMode == 1 ? report::Paper::HalfLetter : report::Paper::A4;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
}

// Hands back the control it was given, so that a call adding a label can be wrapped in it and the
// label needs no variable.
report::Control& shaded(report::Control& c) {
  c.Filled = true;
  c.FillColor = QColor(0xC0, 0xFF, 0xFF);
  return c;
}

// Places year, month and day (A01, A02, A03), each followed by its shaded unit. Offsets count from
// `left`, which lets both layouts use it: the last label ends 2775 after `left`, at 7035 for 4260
// and at 7365 for 4590.
void dateFields(report::Section& h, int y, int left) {
  const FontSpec f{u("標楷體"), 12};
  h.addTextBox(u("Text6"), u("A01"), left, y, 495, 255, f, Align::Center);
  shaded(h.addLabel(u("Label13"), u("年"), left + 540, y, 300, 255, f, Align::Center));
  h.addTextBox(u("Text13"), u("A02"), left + 1020, y, 435, 255, f, Align::Center);
  shaded(h.addLabel(u("Label14"), u("月"), left + 1500, y, 300, 255, f, Align::Center));
  h.addTextBox(u("Text14"), u("A03"), left + 1980, y, 450, 255, f, Align::Center);
  shaded(h.addLabel(u("Label16"), u("日"), left + 2475, y, 300, 255, f, Align::Center));
}

// Only two of the five roles are filled from the data, A06 after 覆核 and A05 after 登錄; the other
// three are captions with room for a signature. From `y` the block needs 270 of height, which the
// footer must leave below it.
void signatures(report::Section& f, int y) {
  const FontSpec label{u("標楷體"), 12};
  const FontSpec small{u("標楷體"), 11.25};
  shaded(f.addLabel(u("Label21"), u("核准："), 0, y, 900, 255, label));
  shaded(f.addLabel(u("Label22"), u("會計："), 1980, y, 900, 255, label));
  shaded(f.addLabel(u("Label24"), u("出納："), 4230, y, 900, 255, label));
  shaded(f.addLabel(u("Label23"), u("覆核："), 6690, y + 15, 720, 255, label));
  f.addTextBox(u("Text9"), u("A06"), 7410, y + 15, 1200, 255, small);
  f.addLabel(u("Label29"), u("登錄："), 8625, y + 15, 735, 255, small);
  f.addTextBox(u("Text23"), u("A05"), 9360, y + 15, 1350, 255, small);
}

// Prints as a sentence, caption, count (A07) and unit, the three boxes touching: 0 to 1035, 1035
// to 1575, 1575 to 1875.
void attachments(report::Section& f, int y) {
  const FontSpec label{u("標楷體"), 12};
  shaded(f.addLabel(u("Label30"), u("附單據："), 0, y, 1035, 255, label));
  f.addTextBox(u("Text8"), u("A07"), 1035, y, 540, 255, FontSpec{u("Times New Roman"), 11.25}, Align::Center);
  shaded(f.addLabel(u("Label32"), u("張"), 1575, y, 300, 255, label));
}

}  // namespace

// The layouts below bind A columns up to A10 and B columns up to B08, besides 編號 and, in
// RptAccCkKey2, 項次; the staged table has to carry these.
report::Table StagedVouchers() { return records::StagedRecordsWithLines(12, 8); }

report::Report RptAccCkKey(const report::Table& vouchers, bool rowRules, bool pagePerVoucher) {
  report::Report r;
  r.Name = u("RptAccCkKey");
  paperAndMargins(r, 10770);
  r.pageHeader().Name = u("Section2");
  r.pageHeader().Height = 0;
  r.detail().Name = u("Section1");
  r.pageFooter().Name = u("Section3");
  r.pageFooter().Height = 60;
  const FontSpec title{u("標楷體"), 14.25, true}, big{u("標楷體"), 14.25}, label{u("標楷體"), 12},
      bold{u("標楷體"), 12, true}, number{u("新細明體"), 11.25}, body{u("Arial"), 11.25};

  // The header height of 1485 leaves 15 below its last rule at 1470, so the first detail row
  // starts right under the column titles.
  r.addGroup(u("Section4"), 1485, u("StockGroup_Footer"), 1140);
  report::Section& h = r.groupHeader();
  h.addLabel(u("LabCmpNa"), session().gCompanyName, 2535, 0, 5370, 300, title, Align::Center);
  h.addTextBox(u("Text3"), u("A04"), 4575, 360, 975, 330, big);
  shaded(h.addLabel(u("Label1"), u("傳票"), 5160, 360, 690, 315, big));
  h.addLine(u("Line2"), 4050, 675, 2445, 0);
  h.addLine(u("Line3"), 4050, 705, 2445, 0);
  shaded(h.addLabel(u("Label2"), u("傳票編號："), 75, 795, 1350, 255, label));
  // The voucher's number prints under 傳票編號 here and under 總號 in RptAccCkKey2; Lab22 carries no
  // text in either layout.
  h.addTextBox(u("Text4"), u("編號"), 1260, 810, 1665, 255, FontSpec{u("標楷體"), 11.25});
  shaded(h.addLabel(u("Label6"), u("傳票日期："), 3075, 810, 1245, 255, label));
  dateFields(h, 810, 4260);
  shaded(h.addLabel(u("Label28"), u("傳票總號："), 7845, 780, 1230, 255, label));
  h.addLabel(u("Lab22"), QString(), 9030, 780, 1500, 255, number);
  h.addLine(u("Line4"), 0, 1170, 10725, 0);
  shaded(h.addLabel(u("Label3"), u("科目編號 / 名稱"), 75, 1200, 2100, 255, bold));
  shaded(h.addLabel(u("Label4"), u("摘                        要"), 3300, 1200, 3870, 255, bold));
  shaded(h.addLabel(u("Label5"), u("借方金額"), 7740, 1200, 1470, 255, bold, Align::Right));
  shaded(h.addLabel(u("Label15"), u("貸方金額"), 9570, 1200, 1125, 255, bold, Align::Right));
  h.addLine(u("Line5"), 0, 1470, 10725, 0);

  report::Section& d = r.detail();
  d.Height = 405;
  // Account and summary may grow downwards when their text is longer than one printed line; the
  // amounts have a fixed height.
  d.addTextBox(u("Text1"), u("B02"), 45, 60, 3210, 240, body).CanGrow = true;
  d.addTextBox(u("Text5"), u("B03"), 3315, 60, 4395, 240, body).CanGrow = true;
  d.addTextBox(u("Text7"), u("B04"), 7725, 60, 1470, 240, body, Align::Right);
  d.addTextBox(u("Text15"), u("B05"), 9255, 60, 1440, 240, body, Align::Right);
  // The rule is placed in either case and only its visibility follows the setting, so the row
  // height stays 405 with or without rules.
  d.addLine(u("Line1"), 0, 390, 10725, 0).Visible = rowRules;

  report::Section& f = r.groupFooter();
  attachments(f, 165);
  shaded(f.addLabel(u("Label8"), u("合計："), 6915, 165, 780, 255, label));
  f.addTextBox(u("Text10"), u("A09"), 7725, 165, 1470, 255, body, Align::Right);
  f.addTextBox(u("Text12"), u("A10"), 9255, 165, 1440, 255, body, Align::Right);
  signatures(f, 645);
  // The break hangs on the group footer, so it falls after a voucher's totals and signatures and
  // not between its rows.
  f.ForcePageBreak = pagePerVoucher ? report::PageBreak::After : report::PageBreak::None;
  r.setDataSource(vouchers);
  return r;
}

report::Report RptAccCkKey2(const report::Table& vouchers, bool pagePerVoucher) {
  report::Report r;
  r.Name = u("RptAccCkKey2");
  paperAndMargins(r, 10815);
  r.pageHeader().Name = u("Section1");
  r.pageHeader().Height = 0;
  r.detail().Name = u("StockDetail");
  r.pageFooter().Name = u("Section2");
  r.pageFooter().Height = 15;
  const FontSpec title{u("標楷體"), 14.25, true}, big{u("標楷體"), 14.25}, label{u("標楷體"), 12},
      bold{u("標楷體"), 12, true}, number{u("新細明體"), 11.25}, body{u("Arial"), 11.25}, serif{u("MS Serif"), 12};

  r.addGroup(u("StockGroup_Header"), 1815, u("StockGroup_Footer"), 1365);
  report::Section& h = r.groupHeader();
  h.addLabel(u("LabCmpNa"), session().gCompanyName, 2790, 45, 4620, 300, title, Align::Center);
  h.addTextBox(u("Text1"), u("A04"), 4455, 390, 975, 330, big);
  shaded(h.addLabel(u("Label1"), u("傳票"), 5055, 390, 675, 315, big));
  h.addShape(u("Shape1"), 7725, 45, 2910, 810);
  h.addLine(u("Line6"), 8820, 45, 0, 810);
  h.addLine(u("Line7"), 7725, 435, 2910, 0);
  shaded(h.addLabel(u("Label27"), u("總    號"), 7770, 120, 1005, 255, label));
  h.addTextBox(u("Text2"), u("編號"), 8895, 120, 1700, 255, FontSpec{u("標楷體"), 11.25});
  shaded(h.addLabel(u("Label28"), u("轉帳號數"), 7800, 510, 1005, 255, label));
  h.addLabel(u("Lab22"), QString(), 8895, 525, 1700, 255, number);
  h.addLine(u("Line2"), 3510, 750, 3195, 0);
  h.addLine(u("Line3"), 3510, 795, 3195, 0);
  shaded(h.addLabel(u("Label10"), u("( 借  方 )"), 0, 1020, 1380, 255, label));
  shaded(h.addLabel(u("Label12"), u("中華民國"), 3480, 1020, 1095, 255, label));
  dateFields(h, 1020, 4590);
  shaded(h.addLabel(u("Label11"), u("( 貸  方 )"), 9240, 1005, 1515, 255, label, Align::Right));
  h.addLine(u("Line4"), 0, 1320, 10770, 0);
  h.addLine(u("Line5"), 0, 1380, 10770, 0);
  h.addLine(u("Line8"), 5430, 1380, 0, 435);
  h.addLine(u("Line9"), 5475, 1380, 0, 435);
  // One left edge per column title, three for the debit half and three for the credit half; the
  // double divider at 5430 and 5475 runs between the third and the fourth.
  const int lefts[6] = {75, 1590, 4230, 5565, 7905, 9660};
  const char* const texts[3] = {"會計科目", "摘      要", "金    額"};
  const char* const names[6] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label15"};
  // The remainder of i by 3 repeats the three titles on both halves. For i = 5 it is 2: the title
  // is 金額, 1100 wide and right-aligned, ending at 10760, close to the right edge 10770 of the
  // amounts under it.
  for (int i = 0; i < 6; ++i)
    shaded(h.addLabel(u(names[i]), u(texts[i % 3]), lefts[i], 1440, i % 3 == 2 ? 1100 : 1500, 255, bold,
                      i % 3 == 2 ? Align::Right : Align::Left));
  h.addLine(u("Line10"), 0, 1800, 10770, 0);

  report::Section& d = r.detail();
  d.Height = 615;
  // A staged row holds a debit line and a credit line side by side: B01 to B04 fill the left half
  // and B05 to B08 the right. In each half the third column goes on a second line below the other
  // three, at 330.
  d.addTextBox(u("Text11"), u("B01"), 105, 45, 1140, 240, body);
  d.addTextBox(u("Text4"), u("B02"), 1275, 45, 2700, 240, body).CanGrow = true;
  d.addTextBox(u("Text5"), u("B03"), 90, 330, 5220, 240, body).CanGrow = true;
  d.addTextBox(u("Text7"), u("B04"), 4005, 45, 1305, 240, body, Align::Right);
  d.addTextBox(u("Text15"), u("B05"), 5595, 45, 1140, 240, body);
  d.addTextBox(u("Text16"), u("B06"), 6780, 45, 2600, 240, body).CanGrow = true;
  d.addTextBox(u("Text17"), u("B07"), 5595, 330, 5145, 240, body).CanGrow = true;
  d.addTextBox(u("Text18"), u("B08"), 9435, 45, 1335, 240, body, Align::Right);
  d.addTextBox(u("Text3"), u("項次"), 5265, 225, 420, 195, FontSpec{u("Arial"), 9}).Visible = false;
  // The two vertical rules are as high as the section (615), and those of the header end at its
  // height of 1815, so the divider runs on from the titles through the rows.
  d.addLine(u("Line11"), 5430, 0, 0, 615);
  d.addLine(u("Line12"), 5475, 0, 0, 615);
  d.addLine(u("Line1"), 0, 600, 10770, 0);

  report::Section& f = r.groupFooter();
  shaded(f.addLabel(u("Label8"), u("借方合計："), 2370, 90, 1305, 255, label));
  f.addTextBox(u("Text10"), u("A09"), 3675, 90, 1635, 255, serif, Align::Right);
  shaded(f.addLabel(u("Label9"), u("貸方合計："), 7845, 90, 1305, 255, label));
  f.addTextBox(u("Text12"), u("A10"), 9165, 90, 1605, 255, serif, Align::Right);
  attachments(f, 495);
  signatures(f, 900);
  f.ForcePageBreak = pagePerVoucher ? report::PageBreak::After : report::PageBreak::None;
  r.setDataSource(vouchers);
  return r;
}

// The settings are read as text at each printout, and the defaults give RptAccCkKey2 with a page
// per voucher. The tests differ in what they do with an unexpected text: for Prt52 only "1" breaks
// the page, while for Prt53 and Prt55 anything but "0" counts as on.
report::Report VoucherPrintout(const report::Table& vouchers) {
  const auto setting = [](const char* key, const char* fallback) {
    return platform::GetSetting(QStringLiteral("PrintSet"), u(key), u(fallback));
  };
  const bool pagePerVoucher = setting("Prt52", "1") == QLatin1String("1");
  if (setting("Prt53", "0") != QLatin1String("0"))
    return RptAccCkKey(vouchers, setting("Prt55", "1") != QLatin1String("0"), pagePerVoucher);
  return RptAccCkKey2(vouchers, pagePerVoucher);
}

}  // namespace ganu::vouchers
