/*
 * Builds the printed report of an ExportDocument in two stages: RptDExQuLayout places the controls
 * band by band, then RptDExQu writes the captions of the chosen language into them and binds the
 * rows from exportReportFeed. The stages meet through names alone: a control's name must be the
 * same in the layout and in the caption calls, and a detail box's field must be a column of the
 * feed. The lines that hold two columns of text rely on a fixed-width font and padding with
 * blanks.
 */
#include "ganu/export/common/RptDExQu.h"

#include "ganu/core/TextHelpers.h"
#include "platform/report/Fonts.h"

namespace ganu::exporting::common {

namespace {

using report::Align;
using report::FontSpec;

// 細明體 is a fixed-width face in which a Chinese character is as wide as two Latin ones. The
// alignment by blanks in the header labels and in the indented descriptions depends on that, so a
// proportional face would break it.
FontSpec mingLiu(double size = 11.25, bool bold = false) {
  FontSpec f;
  f.Name = QStringLiteral("細明體");
  f.Size = size;
  f.Bold = bold;
  return f;
}

// Fills the left part of a line to 72 display columns, so that the number or date after it starts
// in column 73. A text of 20 Chinese characters takes 40 columns and gets 32 blanks.
QString pad72(const QString& s) { return PadRightBytes(s, 72); }

// The customer's line with the number and the telephone line with the date stay one line each, in one font size, so
// that the number and the date start in one column: a long customer part or number makes both smaller rather than
// pushing the number onto a second line that the label's height cuts away.
void fitOnOneLine(report::Control& first, report::Control& second) {
  // The floor ends the loop for texts that fit at no reasonable size; such a line stays too wide
  // at 6 points.
  constexpr double kSmallest = 6;
  const auto tooWide = [](const report::Control& c) { return report::textWidth(c.Caption, c.Font) > c.Width; };
  first.WordWrap = second.WordWrap = false;
  // Both labels shrink even if only one is too wide, since 72 columns are equally wide on both
  // lines only in the same size. From 11.25 points there are at most 21 steps of 0.25 down to 6.
  while ((tooWide(first) || tooWide(second)) && first.Font.Size > kSmallest) {
    first.Font.Size -= 0.25;
    second.Font.Size = first.Font.Size;
  }
}

}  // namespace

report::Table exportReportFeed(const ExportDocument& d) {
  report::Table feed;
  feed.columns = {QStringLiteral("SNu"), QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03"),
                  QStringLiteral("P04"), QStringLiteral("P05")};
  const bool second = d.language == Language::Second;
  // Both values live across rows. The previous row's indent is passed in again, so a row's indent
  // can depend on the one above; carry holds blanks for the H lines that follow.
  QString indent, carry;
  int row = 0;
  for (const OutlineLine& l : d.lines) {
    ++row;
    indent = QuotationIndentForType(l.type, d.indents, indent);
    const QString description = second ? l.name2 : l.name;
    // One cell for each feed column in the same order; a cell left unset stays null.
    std::vector<QVariant> r(6);
    r[0] = row;
    if (l.type == QLatin1String("A")) {
      // Only an A line has its label in a column of its own. The other types print the label in
      // front of the description, within P02.
      r[1] = l.item;
      r[2] = QString(indent + description);
      // Quantity and unit share one cell: "10" and "PCS" give "10 PCS". The unit word is
      // translated for the second language only.
      r[3] = QString(l.quantity + QLatin1Char(' ') + (second ? TranslateUnitWord(l.unit) : l.unit));
      // The currency stands directly before the unit price; the amount is printed without it.
      r[4] = QString(d.header.currency + priceText(l.price));
      r[5] = priceText(l.amount);
    } else if (l.type == QLatin1String("H")) {
      r[2] = QString(indent + carry + l.item + description);
    } else {
      r[2] = QString(indent + l.item + description);
      // As many blanks as the label has characters, so that H lines below start under the
      // description and not under the label: "(1)" gives three blanks.
      carry = QString(l.item.size(), QLatin1Char(' '));
    }
    feed.rows.push_back(std::move(r));
  }
  return feed;
}

report::Report exportReportLayout(const QString& name, int width) {
  report::Report r;
  r.Name = name;
  r.ReportWidth = width;
  r.LeftMargin = 400;
  r.TopMargin = 900;
  r.BottomMargin = 800;
  r.RightMargin = 0;
  return r;
}

report::Report RptDExQuLayout() {
  report::Report r = exportReportLayout(QStringLiteral("RptDExQu"), 10590);

  report::Section& h = r.reportHeader();
  h.Height = 5370;
  FontSpec kai30;
  kai30.Name = QStringLiteral("標楷體");
  kai30.Size = 30;
  // Labels created with an empty caption get their text in RptDExQu; those with a Chinese caption
  // already hold the native text.
  h.addLabel(QStringLiteral("Label2"), {}, 0, 45, 10545, 510, kai30, Align::Center);
  h.addLabel(QStringLiteral("Lab11"), {}, 30, 690, 3930, 555, mingLiu());
  h.addLabel(QStringLiteral("Lab12"), {}, 4035, 690, 3045, 255, mingLiu());
  h.addLabel(QStringLiteral("Lab14"), {}, 7155, 690, 3390, 255, mingLiu());
  h.addLabel(QStringLiteral("Lab13"), {}, 4035, 975, 3075, 255, mingLiu());
  h.addLabel(QStringLiteral("Lab15"), {}, 7170, 975, 3405, 240, mingLiu());
  FontSpec kai28 = kai30;
  kai28.Size = 27.75;
  h.addLabel(QStringLiteral("LabCap"), {}, 727, 1365, 9120, 525, kai28, Align::Center);
  h.addLabel(QStringLiteral("Lab1"), {}, 0, 2115, 10530, 255, mingLiu());
  h.addLabel(QStringLiteral("Lab4"), {}, 0, 2385, 10530, 240, mingLiu());
  // The address and the items line below may need a second line, and the layout keeps room for it:
  // this label ends at 2625 + 255 = 2880 and Lab3 starts at 3135, 255 twips lower.
  h.addLabel(QStringLiteral("Lab2"), {}, 0, 2625, 10515, 255, mingLiu()).CanGrow = true;
  h.addLabel(QStringLiteral("Lab3"), {}, 0, 3135, 10500, 255, mingLiu()).CanGrow = true;
  FontSpec ming;
  ming.Size = 11.25;
  // RptDExQu replaces this caption for the second language only, as it does the column headings
  // below, so the native text must stay here.
  h.addLabel(QStringLiteral("L205"), QStringLiteral("交易事項如下："), 0, 3645, 10515, 240, ming);
  h.addLabel(QStringLiteral("Lab6"), {}, 0, 3930, 10515, 240, mingLiu());
  h.addLabel(QStringLiteral("Lab7"), {}, 0, 4200, 10515, 240, mingLiu());
  h.addLabel(QStringLiteral("Lab8"), {}, 0, 4485, 10515, 240, mingLiu());
  h.addLabel(QStringLiteral("Lab9"), {}, 0, 4755, 10515, 240, mingLiu());
  h.addLabel(QStringLiteral("Lab10"), {}, 0, 5040, 10545, 240, mingLiu());

  report::Section& ph = r.pageHeader();
  ph.Height = 480;
  ph.addShape(QStringLiteral("Shape1"), 0, 15, 10545, 15, true);
  ph.addShape(QStringLiteral("Shape9"), 0, 420, 10545, 15, true);
  const FontSpec bold = mingLiu(11.25, true);
  ph.addLabel(QStringLiteral("Lab21"), QStringLiteral("項"), 0, 105, 615, 240, bold);
  ph.addLabel(QStringLiteral("Lab22"), QStringLiteral("品名規格"), 780, 105, 5310, 240, bold);
  ph.addLabel(QStringLiteral("Lab23"), QStringLiteral("數量"), 6285, 105, 975, 240, bold, Align::Right);
  ph.addLabel(QStringLiteral("Lab24"), QStringLiteral("單價"), 7410, 105, 1500, 240, bold, Align::Right);
  ph.addLabel(QStringLiteral("Lab25"), QStringLiteral("小計"), 8955, 105, 1545, 240, bold, Align::Right);

  report::Section& d = r.detail();
  d.Height = 315;
  // The second argument is the feed column the box shows. SNu has no box and is not printed.
  d.addTextBox(QStringLiteral("Text4"), QStringLiteral("P01"), 0, 45, 555, 255, mingLiu());
  // Of the five boxes only the description may grow, so a long text wraps instead of being cut
  // off.
  d.addTextBox(QStringLiteral("Text11"), QStringLiteral("P02"), 630, 45, 5610, 255, mingLiu()).CanGrow = true;
  d.addTextBox(QStringLiteral("Text7"), QStringLiteral("P03"), 6270, 45, 960, 255, mingLiu(), Align::Right);
  d.addTextBox(QStringLiteral("Text8"), QStringLiteral("P04"), 7275, 45, 1635, 255, mingLiu(), Align::Right);
  d.addTextBox(QStringLiteral("Text9"), QStringLiteral("P05"), 8955, 45, 1515, 255, mingLiu(), Align::Right);

  report::Section& pf = r.pageFooter();
  pf.Height = 345;
  pf.addLabel(QStringLiteral("Label32"), QStringLiteral("%p"), 9900, 60, 225, 240, ming, Align::Center);
  pf.addLabel(QStringLiteral("Label31"), QStringLiteral("/"), 10140, 60, 165, 240, ming, Align::Center);
  pf.addLabel(QStringLiteral("Label33"), QStringLiteral("%P"), 10290, 60, 255, 240, ming, Align::Center);
  r.reportFooter().Height = 465;
  return r;
}

report::Report RptDExQu(const ExportDocument& doc) {
  // The layout is built anew for each report, so the captions and font sizes changed below do not
  // carry over to the next one.
  report::Report r = RptDExQuLayout();
  const bool second = doc.language == Language::Second;
  const ExportHeader& h = doc.header;
  const PartnerDetails& p = doc.partner;
  const CompanyDetails& c = doc.company;
  const auto set = [&](const char* section, const char* control, const QString& caption) {
    r.control(QString::fromLatin1(section), QString::fromLatin1(control)).Caption = caption;
  };
  set("Section4", "Lab14", webLine(c));
  set("Section4", "Lab15", mailLine(c));
  set("Section4", "LabCap", doc.title);
  set("Section4", "Label2", second ? c.foreignName : c.name);
  set("Section4", "Lab11", second ? c.foreignAddress : c.address);
  set("Section4", "Lab12", QStringLiteral("TEL:") + (second ? internationalNumber(c, c.telephone) : c.telephone));
  set("Section4", "Lab13", QStringLiteral("FAX:") + (second ? internationalNumber(c, c.fax) : c.fax));
  // As wide as the words before the customer's name, so that telephone and address start under the
  // name: "Messer." takes 7 columns, "客戶：" three double-width characters, hence 6.
  const QString lead = QString(second ? 7 : 6, QLatin1Char(' '));
  // The second language takes the fields with the suffix 2 and the date rewritten by outputDate;
  // the native branch prints the date as it is displayed.
  if (second) {
    // The title and the company name get smaller type than the layout gives them, 22 instead of
    // 27.75 points and 24 instead of 30.
    r.control(QStringLiteral("Section4"), QStringLiteral("LabCap")).Font.Size = 22;
    r.control(QStringLiteral("Section4"), QStringLiteral("Label2")).Font.Size = 24;
    set("Section4", "Lab1", pad72(QStringLiteral("Messer.") + h.customerName + QStringLiteral(" / ") + p.contact) +
                                doc.kind.secondNumberLabel + QLatin1Char(' ') + h.number);
    set("Section4", "Lab4", pad72(lead + QStringLiteral("TEL:") + p.telephone + QStringLiteral("   FAX:") + p.fax) +
                                QStringLiteral("Date: ") + outputDate(h.date));
    set("Section4", "Lab3", QStringLiteral("In reply to your valued inquiry of ") + h.items2);
    set("Section4", "L205", QStringLiteral("We have the pleasure to present our estimation as follows:"));
    set("Section4", "Lab6", QStringLiteral("Terms of Delivery : ") + h.delivery2);
    set("Section4", "Lab7", QStringLiteral("Times of Delivery : ") + h.deliveryTime2);
    set("Section4", "Lab8", QStringLiteral("Terms of Payment : ") + h.payment2);
    set("Section4", "Lab9", QStringLiteral("This offer is valid till : ") + h.validity2);
    set("Section4", "Lab10", QStringLiteral("Other Conditions : ") + h.other2);
    set("Section2", "Lab21", QStringLiteral("Item."));
    set("Section2", "Lab22", QStringLiteral("DESCRIPTION"));
    set("Section2", "Lab23", QStringLiteral("Quantity"));
    set("Section2", "Lab24", QStringLiteral("Unit Price"));
    set("Section2", "Lab25", QStringLiteral("Total Amount"));
  } else {
    set("Section4", "Lab1", pad72(QStringLiteral("客戶：") + h.customerName + QStringLiteral(" / ") + p.contact) +
                                doc.kind.nativeNumberLabel + h.number);
    set("Section4", "Lab4", pad72(lead + QStringLiteral("電話：") + p.telephone + QStringLiteral("   傳真：") + p.fax) +
                                QStringLiteral("日期：") + h.date);
    set("Section4", "Lab3", QStringLiteral("報價品項：") + h.items);
    set("Section4", "Lab6", QStringLiteral("交貨條件 : ") + h.delivery);
    set("Section4", "Lab7", QStringLiteral("交貨時間 : ") + h.deliveryTime);
    set("Section4", "Lab8", QStringLiteral("付款方式 : ") + h.payment);
    set("Section4", "Lab9", QStringLiteral("有效期限 : ") + h.validity);
    set("Section4", "Lab10", QStringLiteral("其他事項 : ") + h.other);
  }
  // Has to come after both branches, because it measures the finished captions of the two labels.
  fitOnOneLine(r.control(QStringLiteral("Section4"), QStringLiteral("Lab1")),
               r.control(QStringLiteral("Section4"), QStringLiteral("Lab4")));
  set("Section4", "Lab2", lead + [&] {
    // Leading blanks would shift the address out of line with the name above, so they are removed;
    // an address of blanks only leaves just the lead.
    QString a = p.address;
    while (!a.isEmpty() && a.front().isSpace()) a.remove(0, 1);
    return a;
  }());
  // Tag and title are the document kind's name for the report, the same in both languages. The
  // heading printed on the page is doc.title in LabCap.
  r.Tag = doc.kind.reportTag;
  r.Title = doc.kind.reportTag;
  r.setDataSource(exportReportFeed(doc));
  return r;
}

}  // namespace ganu::exporting::common
