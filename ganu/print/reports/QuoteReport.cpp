/*
 * Builds and prints the A4 quotation in three stages: a fixed design, a layout adjusted by the
 * stored settings, and the document's data. The stages share nothing but the report object and
 * find each other's controls by name, so a renamed control must be renamed in every stage. The
 * order matters: the layout needs the design's controls, and the filling step overrides some
 * positions the layout has set. Errors raised on the way reach the caller as exceptions, except
 * through the entry point that shows them and returns false.
 */
#include "ganu/print/reports/QuoteReport.h"

#include <cmath>
#include <exception>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/print/reports/CaptionSpacing.h"
#include "ganu/print/reports/DesignFonts.h"
#include "ganu/print/reports/LayoutValues.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/report/PageLine.h"

namespace ganu::print::reports {

namespace {

using report::Align;
using report::Section;

// Each per-column setting list must hold at least this many items. The count also fixes the
// control names: headings L212 to L219, cells Text21 to Text28, and separators Line1 to Line7 with
// Line11 to Line17.
constexpr int kQuoteColumns = 8;

// Labels created here with an empty caption get their text later, from placeQuoteColumns (the
// column headings) or fillQuoteHeader. The positions of the headings and of Line1 to Line7 are
// only starting values, since placeQuoteColumns moves those of the visible columns.
void addQuoteHeader(report::Report& r, Section& ph) {
  const report::FontSpec k11 = kai(11.25);
  const report::FontSpec headingFont = kai(12, true);
  ph.addImage(QStringLiteral("Image1"), 60, 765, 1110, 870);
  ph.addLabel(QStringLiteral("Label1"), {}, 180, 570, 10300, 510, kai(30), Align::Center);
  ph.addLabel(QStringLiteral("Label2"), {}, 3203, 1950, 4245, 540, kai(27.75), Align::Center);
  ph.addLabel(QStringLiteral("L203"), {}, 45, 2760, 1275, 270, k11);
  ph.addLabel(QStringLiteral("L204"), QStringLiteral("公司地址："), 45, 3315, 1275, 270, k11);
  ph.addLabel(QStringLiteral("L206"), QStringLiteral("電話："), 5730, 2745, 795, 270, k11);
  ph.addLabel(QStringLiteral("L207"), QStringLiteral("傳真："), 5730, 3015, 795, 270, k11);
  ph.addLabel(QStringLiteral("L208"), QStringLiteral("統一編號："), 45, 3045, 1260, 270, k11);
  ph.addLabel(QStringLiteral("L209"), {}, 8025, 2730, 1260, 270, k11);
  ph.addLabel(QStringLiteral("L210"), {}, 8025, 3285, 1260, 270, k11);
  ph.addLabel(QStringLiteral("L211"), {}, 8040, 3585, 1260, 270, k11);
  ph.addLabel(QStringLiteral("L205"), {}, 45, 3585, 1275, 270, k11);
  ph.addLabel(QStringLiteral("Lab11"), {}, 1215, 1200, 5880, 240, k11);
  ph.addLabel(QStringLiteral("Lab12"), {}, 1245, 1500, 2775, 255, k11);
  ph.addLabel(QStringLiteral("L2011"), QStringLiteral("日期："), 90, 2040, 750, 255, ming(11.25)).Visible = false;
  ph.addShape(QStringLiteral("Shape2"), 0, 3915, 10620, 15);
  // The last digit of a heading's name is its column number plus one: L212 heads column 1 and L219
  // column 8. They are not created in column order, so go by the name and not by the sequence.
  ph.addLabel(QStringLiteral("L212"), {}, 105, 4020, 1590, 285, headingFont);
  ph.addLabel(QStringLiteral("L215"), {}, 5640, 4005, 855, 285, headingFont, Align::Center);
  ph.addLabel(QStringLiteral("L216"), {}, 6705, 4005, 840, 285, headingFont, Align::Center);
  ph.addLabel(QStringLiteral("L217"), {}, 7710, 4005, 855, 285, headingFont, Align::Center);
  ph.addShape(QStringLiteral("Shape3"), 0, 3930, 15, 450);
  ph.addShape(QStringLiteral("Shape4"), 10605, 3915, 15, 450);
  // Line1 to Line7 each close the column of the same number; column 8 has no line of its own and
  // ends at the frame side Shape4.
  ph.addLine(QStringLiteral("Line1"), 1755, 3930, 0, 450);
  ph.addLine(QStringLiteral("Line2"), 3765, 3930, 0, 450);
  ph.addLine(QStringLiteral("Line3"), 5595, 3930, 0, 450);
  report::placePageLine(r, ph, {.captionName = QStringLiteral("L202"), .numbersName = QStringLiteral("Label32"), .left = 9240,
                               .top = 2385, .height = 255, .captionFont = k11, .numbersFont = k11});
  ph.addLabel(QStringLiteral("Lab1"), {}, 1200, 2745, 4515, 285, kai(12));
  ph.addLabel(QStringLiteral("Lab2"), {}, 1200, 3315, 6675, 270, k11);
  ph.addLabel(QStringLiteral("Lab3"), {}, 1200, 3585, 6690, 270, k11);
  ph.addLabel(QStringLiteral("Lab4"), {}, 6390, 2745, 1545, 270, k11);
  ph.addLabel(QStringLiteral("Lab5"), {}, 6405, 3015, 1545, 270, k11);
  ph.addLabel(QStringLiteral("Lab6"), {}, 1215, 3045, 2715, 270, k11);
  ph.addLabel(QStringLiteral("Lab7"), {}, 9150, 2730, 1395, 270, k11);
  ph.addLabel(QStringLiteral("Lab8"), {}, 9135, 3285, 1425, 270, k11);
  ph.addLabel(QStringLiteral("Lab9"), {}, 9135, 3585, 1425, 270, k11);
  ph.addLabel(QStringLiteral("Lab18"), {}, 765, 2025, 1740, 270, ming(12)).Visible = false;
  ph.addShape(QStringLiteral("Shape10"), 3240, 2505, 4170, 15, true);
  ph.addLabel(QStringLiteral("L214"), {}, 3840, 4020, 1710, 285, headingFont);
  ph.addLabel(QStringLiteral("L201"), {}, 8025, 3015, 1260, 270, k11);
  ph.addLabel(QStringLiteral("Lab10"), {}, 9165, 3015, 1395, 270, k11);
  ph.addLine(QStringLiteral("Line4"), 6570, 3930, 0, 450);
  ph.addLine(QStringLiteral("Line5"), 7635, 3945, 0, 450);
  ph.addLabel(QStringLiteral("L219"), {}, 9615, 4005, 840, 285, headingFont);
  ph.addLine(QStringLiteral("Line6"), 8625, 3930, 0, 450);
  ph.addLabel(QStringLiteral("L213"), {}, 1815, 4020, 1905, 285, headingFont);
  ph.addLabel(QStringLiteral("L218"), {}, 8685, 4005, 855, 285, headingFont, Align::Center);
  ph.addLine(QStringLiteral("Line7"), 9585, 3930, 0, 450);
  ph.addLabel(QStringLiteral("Lab13"), {}, 4050, 1500, 3045, 255, k11);
  ph.addLabel(QStringLiteral("Lab14"), {}, 7185, 1500, 3390, 255, ming(11.25));
  ph.addLabel(QStringLiteral("Lab15"), {}, 7170, 1200, 3390, 240, ming(11.25));
  ph.addShape(QStringLiteral("Shape1"), 0, 4365, 10620, 15);
}

// Text21 to Text28 are the cells of columns 1 to 8, taking P06, P07, P10, P08, P05, P03, P04 and
// P14 in that order. The vertical lines are 519 high in a band of 520, so they run on from row to
// row; a change of the band height in quoteDesign needs the same change here.
void addQuoteDetail(Section& d) {
  const report::FontSpec m12 = ming(12);
  d.addShape(QStringLiteral("Shape5"), 0, 0, 15, 519);
  d.addShape(QStringLiteral("Shape6"), 10605, 0, 15, 519);
  d.addLine(QStringLiteral("Line11"), 1755, 0, 0, 519);
  d.addLine(QStringLiteral("Line12"), 3765, 0, 0, 519);
  d.addLine(QStringLiteral("Line13"), 5595, 0, 0, 519);
  d.addTextBox(QStringLiteral("Text24"), QStringLiteral("P08"), 5670, 75, 825, 285, m12, Align::Right);
  d.addTextBox(QStringLiteral("Text25"), QStringLiteral("P05"), 6675, 75, 900, 285, m12, Align::Center);
  d.addTextBox(QStringLiteral("Text26"), QStringLiteral("P03"), 7695, 75, 915, 285, m12, Align::Right);
  d.addLine(QStringLiteral("LineM1"), 0, 517, 10605, 0);
  d.addTextBox(QStringLiteral("Text23"), QStringLiteral("P10"), 3825, 75, 1725, 285, m12);
  d.addTextBox(QStringLiteral("Text21"), QStringLiteral("P06"), 90, 75, 1635, 285, m12);
  d.addLine(QStringLiteral("Line14"), 6585, 0, 0, 519);
  d.addLine(QStringLiteral("Line15"), 7635, 0, 0, 519);
  d.addTextBox(QStringLiteral("Text28"), QStringLiteral("P14"), 9660, 75, 765, 285, m12);
  d.addTextBox(QStringLiteral("Text22"), QStringLiteral("P07"), 1845, 75, 1875, 285, m12);
  d.addLine(QStringLiteral("Line16"), 8625, 0, 0, 519);
  d.addLine(QStringLiteral("Line17"), 9585, 0, 0, 519);
  d.addTextBox(QStringLiteral("Text27"), QStringLiteral("P04"), 8715, 75, 825, 285, m12, Align::Right);
}

// Lab24 to Lab26 are the captions for the amounts in Lab21 to Lab23, and layoutQuoteReport hides
// all six as one group. The vertical positions of the frame and of L38 to L42 are provisional,
// because the layout recomputes them from the footer height setting.
void addQuoteFooter(Section& pf) {
  const report::FontSpec m12 = ming(12);
  pf.addLabel(QStringLiteral("L42"), QStringLiteral("客戶確認簽章："), 6555, 2175, 1740, 285, m12);
  pf.addLabel(QStringLiteral("Lab24"), QStringLiteral("合 計："), 7905, 45, 855, 255, m12);
  pf.addShape(QStringLiteral("Shape7"), 0, 0, 15, 1830);
  pf.addShape(QStringLiteral("Shape8"), 10605, 0, 15, 2055);
  pf.addShape(QStringLiteral("Shape9"), 15, 2055, 10605, 15);
  pf.addLabel(QStringLiteral("L31"), QStringLiteral("備註："), 75, 30, 825, 285, m12);
  pf.addLabel(QStringLiteral("Lab21"), {}, 8625, 45, 1905, 255, m12, Align::Right);
  pf.addLabel(QStringLiteral("Label28"), {}, 90, 315, 7785, 1650, m12);
  pf.addLabel(QStringLiteral("Lab25"), QStringLiteral("稅 金："), 7905, 375, 855, 255, m12);
  pf.addLabel(QStringLiteral("Lab22"), {}, 8625, 375, 1905, 255, m12, Align::Right);
  pf.addLabel(QStringLiteral("Lab26"), QStringLiteral("總 價："), 7905, 705, 855, 255, m12);
  pf.addLabel(QStringLiteral("Lab23"), {}, 8625, 705, 1920, 255, m12, Align::Right);
  // Two signature captions share one label and are held apart by 29 blanks. buildQuotationReport
  // shortens that run if the text is wider than the box.
  pf.addLabel(QStringLiteral("L38"), QStringLiteral("主管：") + QString(29, QLatin1Char(' ')) + QStringLiteral("業務："), 30,
              2175, 3285, 300, m12);
  pf.addLabel(QStringLiteral("L39"), QStringLiteral("製單："), 4545, 2175, 825, 285, m12);
  pf.addLabel(QStringLiteral("L41"), {}, 5250, 2175, 1215, 270, m12);
  pf.addLabel(QStringLiteral("L40"), {}, 3165, 2175, 1245, 270, m12);
}

// Unlike layoutSetting, this takes the section as well, which the "PrintSet" switch needs. The
// arguments are read as Latin-1, so a default containing Chinese text must not go through here.
QString quoteSetting(const char* section, const char* key, const char* defaultValue) {
  return platform::GetSetting(QLatin1String(section), QLatin1String(key), QLatin1String(defaultValue));
}

// The eight columns side by side from 80 (50 more before the product name), each separator pair 15 right of its
// column's end and the next column 30 right of it.
void placeQuoteColumns(report::Report& r) {
  const Session& s = session();
  Section& ph = r.section(QStringLiteral("Section2"));
  Section& d = r.section(QStringLiteral("Section1"));
  const SettingList flags = settingList(QStringLiteral("PrSetQut1"), QStringLiteral("1,1,1,1,1,1,1,1,"));
  const SettingList captions = settingList(
      QStringLiteral("PrSetQut2"),
      s.gPrtNoLabel + QLatin1Char(',') + s.gPrtNaLabel + QStringLiteral(",其他,數量,單位,單價,小計,備註,"));
  // Captions are read for hidden columns too, so a caption list with fewer than eight items stops
  // the layout with error 9 even if the lacking column is switched off.
  for (int i = 1; i <= kQuoteColumns; ++i) ph.control(QStringLiteral("L21%1").arg(i + 1)).Caption = captions.item(i);
  const int fontSize = wholeNumber(layoutSetting(QStringLiteral("PrSetQut4"), QStringLiteral("11")));
  const SettingList widths =
      settingList(QStringLiteral("PrSetQut3"), QStringLiteral("1400,2400,1200,1000,890,1000,1100,1500,"));
  int left = 80;
  for (int i = 1; i <= kQuoteColumns; ++i) {
    report::Control& heading = ph.control(QStringLiteral("L21%1").arg(i + 1));
    report::Control& cell = d.control(QStringLiteral("Text2%1").arg(i));
    // The separator pair is one line in the page header and one in the detail band; both stay null
    // for column 8, which has none.
    report::Control* lines[2] = {nullptr, nullptr};
    if (i < kQuoteColumns) {
      lines[0] = &ph.control(QStringLiteral("Line%1").arg(i));
      lines[1] = &d.control(QStringLiteral("Line1%1").arg(i));
    }
    // Only the exact text "1" shows a column. A hidden one leaves `left` unchanged, so the next
    // visible column takes its place and no gap remains.
    if (flags.item(i) != QLatin1String("1")) {
      heading.Visible = cell.Visible = false;
      for (report::Control* line : lines)
        if (line) line->Visible = false;
      continue;
    }
    // The extra 50 is added only when column 2 is shown, since a hidden column has already left
    // the loop pass.
    if (i == 2) left = checked16(qint64(left) + 50);
    const double w = widths.number(i);
    // Only the control's width is rounded here; the separator and the next column are computed
    // from the unrounded `w`, so a fractional width is not rounded twice.
    const int width = text::clampToInt<int>(std::nearbyint(w));
    for (report::Control* c : {&heading, &cell}) {
      c->Left = left;
      c->Width = width;
      c->Font.Size = fontSize;
    }
    if (i < kQuoteColumns) {
      // Adds up the flags to the right of this column. Zero means that this is the last visible
      // column, whose separator is hidden because the frame closes the row: with flags
      // 1,1,1,1,1,1,0,0 that happens at column 6.
      int later = 0;
      for (int j = i + 1; j <= kQuoteColumns; ++j) later = roundTo16(later + flags.number(j));
      for (report::Control* line : lines) {
        line->Left = text::clampToInt<int>(std::nearbyint(left + w + 15));
        if (later == 0) line->Visible = false;
      }
    }
    // With the default widths column 1 starts at 80 and is 1400 wide, so its separator is at 1495
    // and `left` becomes 1510. Column 2 then starts at 1560, and its width of 2400 takes `left` to
    // 3990. A running position beyond 16 bits raises the overflow error.
    left = roundTo16(left + w + 30);
  }
}

// Must run after layoutQuoteReport, because the positions for a page without a logo replace those
// set there. Contact, address, telephone, fax and tax number come from the partner lookup; the
// date, number, terms and party name come from the document header.
void fillQuoteHeader(report::Report& r, const TradeDocPrint& doc) {
  const Session& s = session();
  const TradeDocHeader& h = doc.header;
  Section& ph = r.section(QStringLiteral("Section2"));
  const auto set = [&](const char* name, const QString& caption) { ph.control(QLatin1String(name)).Caption = caption; };
  report::Control& image = ph.control(QStringLiteral("Image1"));
  const QString logo = companyLogoPath();
  // Without a logo path, or when the picture cannot be loaded, the image is cleared and the
  // company lines move left into its space, while the title Label2 moves right from 3203 to 5000.
  if (logo.isEmpty() || !image.loadPicture(logo)) {
    image.clearPicture();
    ph.control(QStringLiteral("Label1")).Left = 20;
    ph.control(QStringLiteral("Label2")).Left = 5000;
    ph.control(QStringLiteral("Lab11")).Left = 50;
    ph.control(QStringLiteral("Lab12")).Left = 50;
  }
  set("Label2", spacedTitle(h.title, 4));
  set("Label1", spacedCompanyName(s.gCompanyName, text::readNumber(quoteSetting("Settings", "QuCmpNaS", "2"))));
  // Only runs of two or more blanks can shrink, so this works on the default spacing of 2, but
  // single blanks between the letters are left as they are.
  fitBlankRuns(ph.control(QStringLiteral("Label1")));  // a long name keeps to one line across the page
  set("Lab11", s.gCompanyAddr);
  // layoutQuoteReport tests the same setting with the same default, and the two must agree: at 0
  // it hides Lab13, so the fax number has to share Lab12 with the telephone.
  if (text::readNumber(quoteSetting("Settings", "PrSetQut6", "0")) == 0) {
    set("Lab12", QStringLiteral("TEL:") + s.gCompanyTel + QStringLiteral(" FAX:") + s.gCompanyFax);
  } else {
    set("Lab12", QStringLiteral("TEL:") + s.gCompanyTel);
    set("Lab13", QStringLiteral("FAX:") + s.gCompanyFax);
  }
  set("Lab14", s.gCompanyWeb.isEmpty() ? QString() : QStringLiteral("http://") + s.gCompanyWeb);
  set("Lab15", s.gCompanyEmail.isEmpty() ? QString() : QStringLiteral("Email:") + s.gCompanyEmail);
  const PartnerInfo partner = LoadPartnerInfo(doc.partyCode, doc.partyLabel);
  set("L201", QStringLiteral("報價日期："));
  set("L210", QStringLiteral("有效期限："));
  set("L211", QStringLiteral("預訂交期："));
  set("Lab10", h.date);
  set("Lab1", partyLine(h.partyCode, h.partyName, partner.contact));
  set("Lab2", partner.companyAddress);
  set("L205", QStringLiteral("付款方式："));
  set("Lab3", h.paymentTerms);
  set("Lab4", partner.telephone);
  set("Lab5", partner.fax);
  set("Lab6", partner.taxId);
  set("Lab7", h.number);
  set("Lab8", h.field7);
  set("Lab9", h.field8);
  set("L203", doc.partyLabel + QStringLiteral("名稱："));
  set("L209", numberCaption(h.title));
}

}  // namespace

// Gives the bare design, without settings or data. The later stages fetch the page header as
// "Section2", the detail band as "Section1" and the page footer as "Section3". The report width of
// 10650 leaves room for the right frame side, which ends at 10620.
report::Report quoteDesign() {
  report::Report r;
  r.Name = QStringLiteral("RptDQuote");
  r.ReportWidth = 10650;
  r.LeftMargin = 450;
  r.RightMargin = 0;
  r.TopMargin = 300;
  r.BottomMargin = 800;
  r.PaperSize = report::Paper::A4;
  r.pageHeader().Height = 4395;
  r.detail().Height = 520;
  r.pageFooter().Height = 2745;
  addQuoteHeader(r, r.pageHeader());
  addQuoteDetail(r.detail());
  addQuoteFooter(r.pageFooter());
  return r;
}

// Expects a report fresh from quoteDesign and changes it in place. If a setting is too short or
// out of range it throws with the report partly changed, so such a report must be dropped.
void layoutQuoteReport(report::Report& r) {
  Section& ph = r.section(QStringLiteral("Section2"));
  Section& pf = r.section(QStringLiteral("Section3"));
  if (text::readNumber(quoteSetting("PrintSet", "Prt71t1", "1")) == 0)
    for (int i = 21; i <= 26; ++i) pf.control(QStringLiteral("Lab%1").arg(i)).Visible = false;
  placeQuoteColumns(r);
  // At 0 the fax, web and mail labels are hidden, and the address and telephone lines are centred
  // over nearly the full page width in size 14.
  if (text::readNumber(quoteSetting("Settings", "PrSetQut6", "0")) == 0) {
    for (const char* name : {"Lab13", "Lab14", "Lab15"}) ph.control(QLatin1String(name)).Visible = false;
    for (const char* name : {"Lab11", "Lab12"}) {
      report::Control& c = ph.control(QLatin1String(name));
      c.Left = 180;
      c.Width = 10300;
      c.Alignment = Align::Center;
      c.Font.Size = 14;
    }
  }
  // The setting gives the whole footer height, and the parts keep fixed distances from its lower
  // end. At the default 4050 the frame closes at 2860, the signature line stands at 3000 and the
  // note box is 2555 high. A higher value therefore gives the extra room to the note.
  const int height = wholeNumber(quoteSetting("Settings", "QuNoteHeight", "4050"));
  const auto at = [&](int offset) { return checked16(qint64(height) + offset); };
  pf.Height = height;
  pf.control(QStringLiteral("Shape7")).Height = at(-1190);
  pf.control(QStringLiteral("Shape8")).Height = at(-1190);
  pf.control(QStringLiteral("Shape9")).Top = at(-1190);
  for (int i = 38; i <= 42; ++i) pf.control(QStringLiteral("L%1").arg(i)).Top = at(-1050);
  report::Control& note = pf.control(QStringLiteral("Label28"));
  note.Height = at(-1495);
  // The note's font size keeps its fraction, whereas the column font size is rounded to a whole
  // number.
  note.Font.Size = text::readNumber(quoteSetting("Settings", "PrSetQut5", "11"));
}

// Gives the laid-out form without any document data; the settings are read afresh on each call.
report::Report createQuoteReport() {
  report::Report r = quoteDesign();
  layoutQuoteReport(r);
  return r;
}

// Puts the rounded number of blanks between the letters but none at the ends: "ABC" with 2 gives
// "A  B  C". A half rounds to the even neighbour, so 2.5 also gives 2, and zero or less returns
// the name unchanged.
QString spacedCompanyName(const QString& name, double blanks) {
  const int n = text::clampToInt<int>(std::nearbyint(blanks));
  if (n <= 0) return name;
  // Works on whole code points, so that a rare character stored as a surrogate pair is not torn
  // apart by the blanks.
  const QList<uint> letters = name.toUcs4();
  QString out;
  for (qsizetype i = 0; i < letters.size(); ++i) {
    if (i > 0) out += QString(n, QLatin1Char(' '));
    out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&letters[i]), 1);
  }
  return out;
}

// Lays out first and fills afterwards, so a bad setting throws before any data is put in. Nothing
// is sent to output here, which lets a caller use the finished report in another way.
report::Report buildQuotationReport(const TradeDocPrint& doc) {
  const TradeDocHeader& h = doc.header;
  report::Report r = createQuoteReport();
  fillQuoteHeader(r, doc);
  Section& pf = r.section(QStringLiteral("Section3"));
  fillFooterTotals(pf, h);
  pf.control(QStringLiteral("Label28")).Caption = footerText(h.clauseType, doc.note);
  fitBlankRuns(pf.control(QStringLiteral("L38")));
  r.setDataSource(feedTable(doc.lines));
  r.Tag = doc.kind + QStringLiteral(" 列印");
  r.Title = r.Tag;
  return r;
}

void printQuotationA4(const TradeDocPrint& doc) {
  report::Report r = buildQuotationReport(doc);
  records::outputReport(r, doc.kind + QStringLiteral(" 列印"));
}

// Takes the header from the exchange buffer and the lines from the print feed as they stand at the
// moment of the call, so both must be filled beforehand. Exceptions are not caught here.
void PrintQuotationA4(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note) {
  printQuotationA4(TradeDocPrint{kind, partyLabel, partyCode, note, headerFromExchangeBuffer(), readPrintFeed()});
}

// The entry point for callers that want a result instead of an exception: anything derived from
// std::exception, such as a failed layout, is shown to the user and gives false. True means that
// the output call returned without throwing.
bool printQuotationDocument(const TradeDocPrint& doc) {
  try {
    printQuotationA4(doc);
    return true;
  } catch (const std::exception& e) {
    platform::showError(e);
    return false;
  }
}

}  // namespace ganu::print::reports
