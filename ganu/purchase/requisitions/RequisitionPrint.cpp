/*
 * Builds the three printouts of a requisition document on a half-letter page. RequisitionPrintRows
 * turns the marked grid lines into rows padded to full pages, RequisitionCaptions turns the record
 * into label texts, and RequisitionReport joins both with a layout. The layouts are tables picked
 * by Printout, which the build functions walk to place labels, fields and lines. Names tie the
 * parts together: a field such as P05 must be a column of the table that rowsTable makes, and a
 * label such as Lab301 must be a key in the caption map. Collecting the rows also empties the
 * grid's marks, so a second call finds nothing until lines are marked again.
 */
#include "ganu/purchase/requisitions/RequisitionPrint.h"

#include <algorithm>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/print/reports/DesignFonts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Literal.h"
#include "platform/report/PageLine.h"

namespace ganu::purchase::requisitions {

namespace {

using print::reports::arial;
using print::reports::kai;
using print::reports::ming;
using print::reports::thinMing;

constexpr int kPrintFieldLength = 100;  // the print rows' text fields hold at most 100 characters
// Nine detail rows of 400 twips take 3600; with the header's 1485 and the footer's 2165 a page
// needs 7250 twips before margins. A change here or to one of those heights has to keep the sum
// within the paper.
constexpr int kRowsPerPage = 9;
constexpr int kPageWidth = 10755;  // the right edge of the frames
constexpr int kLabelHeight = 270;

// One column of a printout: its heading and the field under it, and where the separator after it stands (0: none).
struct PrintColumn {
  // The number follows the field and not its place from left to right: 用途 is number 7 in every
  // layout that has it or its slot, so on the requisition it stands third but is named Text27,
  // with the heading L218.
  int number;  // the field is Text2<number>, its heading L21<number + 1>
  const char* heading;
  int headingLeft, headingWidth;
  report::Align headingAlign;
  const char* field;
  report::FontSpec font;
  report::Align align;
  int fieldLeft, fieldWidth;
  // Measured in twips from the left like the other positions. The last column of each layout has 0
  // because the right frame line closes it.
  int separator;
};

// The fields differ by stage: the requisition prints the use and no prices, the purchase adds unit
// price, amount and supplier, and the acceptance prints P09, the delivered quantity, where the
// others print the ordered quantity P05.
std::vector<PrintColumn> columnsOf(Printout p) {
  using A = report::Align;
  switch (p) {
    case Printout::Requisition:
      return {{1, "品名", 90, 1830, A::Left, "P02", ming(11.25), A::Left, 75, 2400, 2505},
              {2, "規格", 2580, 2640, A::Left, "P03", ming(11.25), A::Left, 2565, 3240, 5835},
              {7, "用途", 5880, 3030, A::Left, "P04", arial(11.25), A::Left, 5880, 3135, 9075},
              {3, "數 量", 9090, 915, A::Center, "P05", arial(11.25), A::Right, 9090, 930, 10065},
              {4, "單位", 10110, 570, A::Center, "P06", thinMing(11.25), A::Center, 10110, 570, 0}};
    case Printout::Purchase:
      return {{1, "品名", 90, 1830, A::Left, "P02", ming(11.25), A::Left, 75, 2115, 2235},
              {2, "規格", 2310, 2640, A::Left, "P03", ming(11.25), A::Left, 2295, 2940, 5265},
              {3, "數 量", 5310, 915, A::Center, "P05", arial(11.25), A::Right, 5310, 930, 6285},
              {4, "單位", 6330, 570, A::Center, "P06", thinMing(11.25), A::Center, 6330, 570, 6930},
              {5, "單價", 6960, 945, A::Center, "P07", arial(11.25), A::Right, 6960, 960, 7950},
              {6, "金額", 8025, 975, A::Center, "P08", arial(11.25), A::Right, 7980, 1050, 9075},
              {7, "廠商", 9120, 1500, A::Center, "P10", arial(11.25), A::Left, 9120, 1605, 0}};
    case Printout::Acceptance:
      return {{1, "品名", 90, 1830, A::Left, "P02", ming(11.25), A::Left, 75, 4170, 4320},
              {2, "規格", 4395, 2640, A::Left, "P03", ming(11.25), A::Left, 4380, 4395, 8850},
              {3, "驗收量", 8970, 1035, A::Center, "P09", arial(11.25), A::Right, 8895, 1125, 10065},
              {4, "單位", 10110, 570, A::Center, "P06", thinMing(11.25), A::Center, 10110, 570, 0}};
  }
  // Reached only by a value outside the enum; the printout then has frames but no columns.
  return {};
}

// A footer row: the caption label (none when its name is empty) and the value label beside it.
struct FooterLabel {
  const char* captionName;
  const char* caption;
  int captionLeft, captionTop;
  report::Align captionAlign;
  const char* valueName;
  int valueLeft, valueTop, valueWidth, valueHeight;
  report::FontSpec valueFont;
  report::Align valueAlign;
};

// The same value label carries different content by stage: Lab302 is the payment method on the
// purchase and the pass or fail text on the acceptance, and Lab305 is an approver on two printouts
// but the inspection remark on the third. RequisitionCaptions fills the names by the same
// division, so a label moved here must be moved there too.
std::vector<FooterLabel> footerOf(Printout p) {
  using A = report::Align;
  const report::FontSpec k = kai(11.25);
  switch (p) {
    case Printout::Requisition:
      return {{"Label3", "預算：", 75, 90, A::Left, "Lab301", 765, 75, 4365, kLabelHeight, k, A::Left},
              {"Label6", "請購人", 5400, 90, A::Left, "Lab303", 6345, 90, 1590, kLabelHeight, k, A::Left},
              {"Label8", "請購部門", 7995, 90, A::Center, "Lab304", 9135, 90, 1545, kLabelHeight, k, A::Left},
              {"Label10", "備註：", 90, 480, A::Left, "Lab307", 765, 480, 6735, 1245, k, A::Left},
              {"Label11", "主管核准：", 7590, 510, A::Left, "Lab305", 8760, 510, 1350, kLabelHeight, k, A::Left},
              {"Label12", "預計需求日：", 7590, 1425, A::Left, "Lab306", 8985, 1425, 1155, kLabelHeight, k, A::Left}};
    case Printout::Purchase:
      return {{"", "", 0, 0, A::Left, "Lab301", 75, 75, 2100, kLabelHeight, k, A::Left},
              {"Label4", "付款方式", 2310, 75, A::Left, "Lab302", 3405, 75, 1830, kLabelHeight, k, A::Left},
              {"Label6", "採購人", 5400, 75, A::Left, "Lab303", 6345, 75, 1590, kLabelHeight, k, A::Left},
              {"Label8", "採購部門", 8010, 75, A::Center, "Lab304", 9135, 75, 1545, kLabelHeight, k, A::Left},
              {"Label10", "備註：", 75, 470, A::Left, "Lab307", 750, 470, 4920, 1275, k, A::Left},
              {"Label11", "主管核准：", 5730, 465, A::Left, "Lab305", 6900, 465, 1350, kLabelHeight, k, A::Left},
              {"Label12", "預計進貨日：", 5745, 1440, A::Left, "Lab306", 7140, 1440, 1110, kLabelHeight, k, A::Left},
              {"L34", "合 計", 8370, 495, A::Center, "Lab21", 9150, 495, 1545, kLabelHeight, arial(11.25), A::Right},
              {"L35", "稅 金", 8370, 930, A::Center, "Lab22", 9150, 915, 1545, kLabelHeight, arial(11.25), A::Right},
              {"L36", "總 價", 8370, 1365, A::Center, "Lab23", 9150, 1365, 1545, kLabelHeight, arial(11.25), A::Right}};
    case Printout::Acceptance:
      return {{"", "", 0, 0, A::Left, "Lab301", 75, 75, 1845, kLabelHeight, k, A::Left},
              {"Label3", "驗收數值", 2055, 75, A::Left, "Lab302", 3150, 75, 1245, kLabelHeight, k, A::Left},
              {"Label4", "說明：", 4395, 75, A::Left, "Lab305", 5070, 75, 5595, kLabelHeight, k, A::Left},
              {"Label10", "備註：", 90, 470, A::Left, "Lab307", 795, 470, 7050, 1260, k, A::Left},
              {"Label8", "驗收部門", 8025, 690, A::Left, "Lab304", 9135, 690, 1545, kLabelHeight, k, A::Left},
              {"Label6", "驗收人", 7980, 1290, A::Center, "Lab303", 9135, 1290, 1590, kLabelHeight, k, A::Left}};
  }
  return {};
}

using text::u;

// A name missing from the map gives an empty text, so the label is still placed but prints blank.
// That is what happens to Label1 when the caller does not add it to the captions.
QString captionOf(const RequisitionPrint& print, const char* name) {
  const auto it = print.captions.find(u(name));
  return it == print.captions.end() ? QString() : it->second;
}

// The cells of a row are appended in the order of the column names, SNu first and then P01 to P13,
// so both lists must keep the same order.
report::Table rowsTable(const std::vector<RequisitionPrintRow>& rows) {
  report::Table t;
  t.columns = {QStringLiteral("SNu")};
  // Pads the number to two digits, so 3 becomes P03 and 13 becomes P13, the spelling that
  // columnsOf uses for its fields.
  for (int i = 1; i <= 13; ++i) t.columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
  for (const RequisitionPrintRow& r : rows) {
    std::vector<QVariant> row{r.SNu};
    for (const QString& p : r.P) row.emplace_back(p.left(kPrintFieldLength));
    t.rows.push_back(std::move(row));
  }
  return t;
}

// Places the title, number, date and page line, and the box for the column headings; buildColumns
// later puts the headings into that box in the same section.
void buildPageHeader(report::Report& r, const RequisitionPrint& print) {
  const bool acceptance = print.printout == Printout::Acceptance;
  report::Section& head = r.pageHeader();
  head.Height = 1485;
  const report::FontSpec k = kai(11.25);
  // Indexed by the value of the Printout, as are the arrays in printoutTitle and
  // RequisitionReport. A printout added or moved in the enum needs all three arrays changed in
  // step.
  const char* titles[] = {"請  購  單", "採  購  單", "驗  收  單"};
  head.addLabel(u("Label1"), captionOf(print, "Label1"), 1830, acceptance ? 45 : 90, 6105, 450, kai(20.25),
                report::Align::Center);
  head.addLabel(u("Label2"), u(titles[int(print.printout)]), 2415, acceptance ? 480 : 525, 4920, 450, kai(20.25),
                report::Align::Center);
  head.addLabel(u("L201"), u("單號："), 8610, 210, 765, kLabelHeight, k);
  head.addLabel(u("Lab7"), captionOf(print, "Lab7"), 9270, 210, 1440, kLabelHeight, k);
  head.addLabel(u("L202"), u("日期："), 8610, 450, 765, kLabelHeight, k);
  head.addLabel(u("Lab10"), captionOf(print, "Lab10"), 9270, 450, 1440, kLabelHeight, k);
  const report::FontSpec pageFont = print.printout == Printout::Requisition ? k : thinMing(11.25);
  report::placePageLine(r, head, {.captionName = u("L203"), .numbersName = u("LP203"), .left = 8610, .top = 690,
                                .height = kLabelHeight, .captionFont = k, .numbersFont = pageFont});
  const int barTop = print.printout == Printout::Requisition ? 915 : print.printout == Printout::Purchase ? 900 : 855;
  head.addLine(u("Shape20"), 3480, barTop, 2700, 0).Visible = false;
  // The column-heading box: the two rules across the page and its left and right edges.
  const bool firstIsRule = print.printout == Printout::Requisition;
  // The names Shape21 and Shape22 change places by printout: on the requisition Shape21 is the top
  // rule and Shape22 the left edge, on the other two it is the reverse. Code that looks one of
  // them up by name must allow for that; hideForForms hides both.
  head.addLine(u(firstIsRule ? "Shape21" : "Shape22"), 0, 1050, kPageWidth, 0);
  head.addLine(u(firstIsRule ? "Shape22" : "Shape21"), 0, 1050, 0, 405);
  head.addLine(u("Shape23"), kPageWidth, 1050, 0, 405);
  head.addLine(u("Shape24"), 0, 1455, kPageWidth, 0);
}

// Each table entry yields a heading in the page header and a bound text box in the detail section,
// plus a separator drawn in both so that the line runs on from the headings through the rows.
void buildColumns(report::Report& r, const RequisitionPrint& print) {
  report::Section& head = r.pageHeader();
  report::Section& detail = r.detail();
  detail.Height = 400;
  // Counts the columns from left to right and names the separators, while the text boxes go by the
  // column's own number. On the requisition the quantity is the fourth column with number 3, so
  // its box is Text23 and its separators are Line24 and Line14.
  int n = 0;
  for (const PrintColumn& c : columnsOf(print.printout)) {
    ++n;
    // Quantity and unit on the requisition get a top of 1125 instead of 1140, which puts them 15
    // twips above the other headings.
    const bool lowHeading = print.printout == Printout::Requisition && (n == 4 || n == 5);
    head.addLabel(u("L21%1").arg(c.number + 1), u(c.heading), c.headingLeft, lowHeading ? 1125 : 1140, c.headingWidth,
                  kLabelHeight, kai(11.25, true), c.headingAlign);
    detail.addTextBox(u("Text2%1").arg(c.number), u(c.field), c.fieldLeft, 75, c.fieldWidth, kLabelHeight, c.font, c.align);
    if (c.separator == 0) continue;
    // The separators are created even when they are switched off and only their visibility follows
    // the option, so the set of controls stays the same.
    head.addLine(u("Line2%1").arg(n), c.separator, 1075, 0, 385).Visible = print.separators;
    detail.addLine(u("Line1%1").arg(n), c.separator, 0, 0, 400).Visible = print.separators;
  }
  detail.addLine(u("Shape10"), 0, 0, 0, 400);
  detail.addLine(u("Shape11"), kPageWidth, 0, 0, 400);
  detail.addLine(u("LineM1"), 0, 390, kPageWidth, 0);
}

void buildPageFooter(report::Report& r, const RequisitionPrint& print) {
  report::Section& foot = r.pageFooter();
  foot.Height = 2165;
  const report::FontSpec k = kai(11.25);
  // The caption's width is the distance to its value: 預算： starts at 75 and its value at 765, so it
  // gets 690 twips. Rows without a caption name add the value label alone.
  for (const FooterLabel& f : footerOf(print.printout)) {
    // A caption label reaches up to its value beside it.
    if (*f.captionName)
      foot.addLabel(u(f.captionName), u(f.caption), f.captionLeft, f.captionTop, f.valueLeft - f.captionLeft,
                    kLabelHeight, k, f.captionAlign);
    foot.addLabel(u(f.valueName), captionOf(print, f.valueName), f.valueLeft, f.valueTop, f.valueWidth, f.valueHeight,
                  f.valueFont, f.valueAlign);
  }
  const bool acceptance = print.printout == Printout::Acceptance;
  foot.addLabel(u("L39"), u("作業流程： 請購 → 採購 → 廠商 → 驗收 → 會計  → 應付帳款"), 90, acceptance ? 1845 : 1830,
                9000, 255, ming(9.75));
  foot.addLine(u("LineM2"), 0, 420, kPageWidth, 0);
  foot.addLine(u("Shape30"), 0, 0, 0, 1790);
  foot.addLine(u("Shape32"), kPageWidth, 0, 0, 1790);
  foot.addLine(u("Shape31"), 0, 1770, kPageWidth, 0);
  // The dividing lines of the footer's first row, and the boxes of the totals and the signatures.
  std::vector<std::pair<int, int>> dividers;  // (number, left)
  // The number ends the line's name and the second figure is its left. On the purchase printout
  // 2235, 5265, 6285, 7950 and 9075 are also separator positions in columnsOf, so the footer's
  // first row continues the column lines; moving a column there means moving its divider here.
  if (print.printout == Printout::Requisition) dividers = {{3, 5265}, {4, 6285}, {5, 7950}, {6, 9075}};
  if (print.printout == Printout::Purchase)
    dividers = {{1, 2235}, {2, 3360}, {3, 5265}, {4, 6285}, {5, 7950}, {6, 9075}};
  if (acceptance) dividers = {{5, 1980}, {6, 3105}};
  // The dividers end at 430, just past the rule at 420 that closes the first row.
  for (const auto& [number, left] : dividers) foot.addLine(u("Line30%1").arg(number), left, 0, 0, 430);
  // The totals box: one line left of the captions, one between captions and amounts, and two rules
  // that split it into rows for subtotal, tax and total.
  if (print.printout == Printout::Purchase) {
    foot.addLine(u("Line34"), 8325, 420, 0, 1350);
    foot.addLine(u("Line35"), 9075, 330, 0, 1440);
    foot.addLine(u("Line36"), 8340, 825, kPageWidth - 8340, 0);
    foot.addLine(u("Line37"), 8325, 1260, kPageWidth - 8325, 0);
  }
  // Line303 and Line304 have the same form as the divider names above. The acceptance dividers are
  // numbered 5 and 6, so the names stay distinct; a divider 3 or 4 added for this printout would
  // repeat one.
  if (acceptance) {
    foot.addLine(u("Line303"), 7950, 435, 0, 1335);
    foot.addLine(u("Line304"), 9075, 435, 0, 1335);
    foot.addLine(u("Line4"), 7965, 1095, kPageWidth - 7965, 0);
  }
}

// Pre-printed forms carry the frames, the rules and a few captions themselves.
void hideForForms(report::Report& r) {
  // Looks each control up by name and passes over a name the section does not have, so the lists
  // may name controls that a printout lacks. The controls must already be placed, which is why
  // this runs after the three build functions.
  const auto hide = [](report::Section& s, std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (report::Control* c = s.find(u(name))) c->Visible = false;
  };
  // The column headings and the other footer captions stay visible, and the separators follow
  // their own option.
  hide(r.pageHeader(), {"Shape20", "Shape21", "Shape22", "Shape23", "Shape24", "L201", "L202", "L203"});
  hide(r.detail(), {"Shape10", "Shape11", "LineM1"});
  hide(r.pageFooter(), {"Shape30", "Shape31", "Shape32", "LineM2", "L39", "Label10"});
}

}  // namespace

// Row 0 and the grid's last row are left out: with Rows() at 6 the loop visits rows 1 to 4. The
// grid is changed as well as read, since the marks are emptied on the way.
std::vector<RequisitionPrintRow> RequisitionPrintRows(grid::FlexGrid& lines, bool printDelivered) {
  std::vector<RequisitionPrintRow> rows;
  for (int row = 1; row <= lines.Rows() - 2; ++row) {
    if (lines.TextMatrix(row, kPrintMarkColumn) == QStringLiteral("+")) {
      RequisitionPrintRow r;
      r.SNu = int(rows.size()) + 1;
      // The texts are copied before the mark is emptied, and column 13 is the mark column itself,
      // so P13 of a printed line holds "+". None of the layouts shows P13.
      for (int col = 1; col <= 13; ++col) r.P[size_t(col - 1)] = lines.TextMatrix(row, col);
      // Index 8 is P09, grid column 9, the quantity that the acceptance layout prints.
      if (!printDelivered) r.P[8].clear();
      rows.push_back(std::move(r));
    }
    // Stands outside the test for "+", so any other text in the mark column is emptied too.
    lines.setTextMatrix(row, kPrintMarkColumn, QString());
  }
  const int lineRows = int(rows.size());
  // With 12 marked lines, 12 % 9 is 3 and 9 - 3 gives 6 filler rows, 18 in all. Nine lines need
  // none, and no marked lines give an empty result instead of a blank page. Without the test for
  // 0, a full page would be followed by nine fillers.
  const int filler = lineRows % kRowsPerPage == 0 ? 0 : kRowsPerPage - lineRows % kRowsPerPage;
  for (int i = 0; i < filler; ++i) {
    RequisitionPrintRow r;
    // The running number goes on through the fillers: after 12 lines they are numbered 13 to 18.
    r.SNu = lineRows + i + 1;
    r.P[0] = QStringLiteral(" ");
    rows.push_back(std::move(r));
  }
  return rows;
}

Printout printoutOf(int prt301) {
  if (prt301 == 0) return Printout::Requisition;
  if (prt301 == 1) return Printout::Purchase;
  return Printout::Acceptance;
}

QString printoutTitle(Printout printout) {
  const char* titles[] = {"請購單報表", "採購單報表", "驗收單報表"};
  return u(titles[int(printout)]);
}

// Sets just the labels that the chosen printout has; the names must match those in footerOf and
// buildPageHeader, because a key that no label asks for is silently ignored.
std::map<QString, QString> RequisitionCaptions(const Requisition& r, Printout printout) {
  const auto choice = [](bool ticked, const char* yes, const char* no) { return QString::fromUtf8(ticked ? yes : no); };
  // Takes the amount format from the session at the time of the call.
  const auto amount = [](double value) { return grid::formatNumber(value, session().gAmtFmt); };
  std::map<QString, QString> c;
  c[QStringLiteral("Lab7")] = r.number;
  switch (printout) {
    case Printout::Requisition:
      c[QStringLiteral("Lab10")] = LongToDateStr(r.requestDate);
      c[QStringLiteral("Lab301")] = r.budget;
      c[QStringLiteral("Lab303")] = r.requester;
      c[QStringLiteral("Lab304")] = r.requestDepartment;
      c[QStringLiteral("Lab305")] = r.requestApproval;
      c[QStringLiteral("Lab306")] = LongToDateStr(r.neededDate);
      c[QStringLiteral("Lab307")] = r.requestNote;
      break;
    case Printout::Purchase:
      c[QStringLiteral("Lab10")] = LongToDateStr(r.purchaseDate);
      // An unticked comparison gives an empty text, so the label prints blank, while the choices
      // of the acceptance printout have a wording for both cases.
      c[QStringLiteral("Lab301")] = choice(r.quoteComparison, "附比、議價比較表", "");
      c[QStringLiteral("Lab302")] = r.payment;
      c[QStringLiteral("Lab303")] = r.buyer;
      c[QStringLiteral("Lab304")] = r.purchaseDepartment;
      c[QStringLiteral("Lab305")] = r.purchaseApproval;
      // Printed beside 預計進貨日：. In the window too, the box for the expected receipt date is bound
      // to the column 採核日期 and not to the one that bears its name.
      c[QStringLiteral("Lab306")] = LongToDateStr(r.purchaseCheckDate);
      c[QStringLiteral("Lab307")] = r.purchaseNote;
      c[QStringLiteral("Lab21")] = amount(r.subtotal);
      c[QStringLiteral("Lab22")] = amount(r.tax);
      c[QStringLiteral("Lab23")] = amount(r.total);
      break;
    case Printout::Acceptance:
      c[QStringLiteral("Lab10")] = LongToDateStr(r.acceptanceDate);
      c[QStringLiteral("Lab301")] = choice(r.wholeAcceptance, "整批驗收", "分批驗收");
      c[QStringLiteral("Lab302")] = choice(r.passed, "合格", "不合格");
      c[QStringLiteral("Lab303")] = r.inspector;
      c[QStringLiteral("Lab304")] = r.acceptanceDepartment;
      c[QStringLiteral("Lab305")] = r.inspection;
      // The acceptance has no Lab306, as its footer shows no expected date.
      c[QStringLiteral("Lab307")] = r.acceptanceNote;
      break;
  }
  return c;
}

// Puts the settings on the report first, then the layout, then the data. The left margin is held
// at zero or more: a session margin of 40 less the requisition's 60 would be -20 and becomes 0.
report::Report RequisitionReport(const RequisitionPrint& print, const std::vector<RequisitionPrintRow>& rows) {
  const Session& s = session();
  report::Report r;
  const char* names[] = {"RptDCmp", "RptDCmp2", "RptDCmp3"};
  r.Name = u(names[int(print.printout)]);
  r.Title = printoutTitle(print.printout);
  r.ReportWidth = print.printout == Printout::Acceptance ? 10785 : 10830;
  r.PaperSize = report::Paper::HalfLetter;
  r.TopMargin = s.gTopMargin;
  // The requisition printout stands 60 twips further left than the other two, but never off the paper.
  r.LeftMargin = std::max(0, s.gLeftMargin - (print.printout == Printout::Requisition ? 60 : 0));
  r.BottomMargin = s.gBottomMargin;
  buildPageHeader(r, print);
  buildColumns(r, print);
  buildPageFooter(r, print);
  // Has to come after the build functions, which set the visibility of what they place.
  if (print.formsOnly) hideForForms(r);
  // The table holds its own texts, cut to the field length, and does not refer back to the
  // caller's rows.
  r.setDataSource(rowsTable(rows));
  return r;
}

}  // namespace ganu::purchase::requisitions
