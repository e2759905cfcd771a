/*
 * Fills and outputs the half-page trade-document reports. The style printers collect a document
 * from the exchange buffer and the print feed, while printTradeDocument takes a finished one and
 * picks the style from the settings; both paths meet in printTradeDocStyle. There
 * buildTradeDocReport creates the report, writes the general captions, lets the document kind
 * replace some of them, fills the footer and binds the lines. The session supplies company data,
 * margins, print mode and connections, so these must be set before a print starts. Errors are
 * thrown up to the caller, except in printTradeDocument, which shows them and returns false.
 */
#include "ganu/print/reports/TradeDocPrint.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <exception>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/print/options/PrintOptions.h"
#include "ganu/print/reports/CaptionSpacing.h"
#include "ganu/print/reports/StyleLayout.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::print::reports {

namespace {

// Row first, then block: slot(19, 1) is the footer font size, the same cell
// printFromExchangeBuffer corrects.
QString slot(int row, int block) { return session().gPickBuf.at(row, block); }

QString setting(const char* section, const char* key, const char* defaultValue) {
  return platform::GetSetting(QLatin1String(section), QLatin1String(key), QLatin1String(defaultValue));
}

// The numeric value of the footer font size; below 8 (an empty or non-numeric text included) it is 10.
double footerPoints(const QString& text) {
  // So "7.5" prints at 10, while "8" and "8.5" stay as they are; there is no upper limit.
  const double points = text::readNumber(text);
  return points < 8 ? 10 : points;
}

void fillLogo(report::Report& r) {
  report::Section& ph = r.section(QStringLiteral("Section2"));
  report::Control& image = ph.control(QStringLiteral("Image1"));
  const QString path = companyLogoPath();
  // A picture that cannot be loaded is treated like no logo at all: the code falls through to the
  // positions below.
  if (!path.isEmpty() && image.loadPicture(path)) return;
  image.clearPicture();
  // Without a picture its room is free, so company name, address and telephone move to the left
  // edge and the title is placed to suit.
  ph.control(QStringLiteral("Label1")).Left = 20;
  ph.control(QStringLiteral("Label2")).Left = 5000;
  ph.control(QStringLiteral("Lab11")).Left = 50;
  ph.control(QStringLiteral("Lab12")).Left = 50;
}

// The second address by PrintSet/Prt42 (read as a whole number), and the captions of the three kinds that name
// their fields differently.
void fillSecondAddressAndKindCaptions(report::Section& ph, const TradeDocPrint& doc, const PartnerInfo& partner) {
  const Session& s = session();
  const TradeDocHeader& h = doc.header;
  const auto set = [&](const char* name, const QString& caption) { ph.control(QLatin1String(name)).Caption = caption; };
  // Halves round to the even number in the default mode: "0.5" becomes 0 and hides the address,
  // "1.5" becomes 2. Every value other than 0 and 1 prints the delivery address, where one typed
  // on the document goes before the partner's own.
  const double second = std::nearbyint(text::readNumber(setting("PrintSet", "Prt42", "2")));
  if (second == 0) {
    ph.control(QStringLiteral("L205")).Visible = false;
    ph.control(QStringLiteral("Lab3")).Visible = false;
  } else if (second == 1) {
    set("L205", QStringLiteral("發票地址："));
    set("Lab3", partner.invoiceAddress);
  } else {
    set("L205", QStringLiteral("送貨地址："));
    set("Lab3", h.deliveryAddress.isEmpty() ? partner.deliveryAddress : h.deliveryAddress);
  }
  // These captions overwrite those set above and in buildTradeDocReport, so they have to come
  // last. A purchase order, for example, replaces the company address in Lab2 with its payment
  // method from field7, because Lab8, where field7 stood, now takes the delivery date; it also
  // empties L205 and Lab3 whatever Prt42 says. A kind not named here, such as the delivery note,
  // keeps the general captions.
  if (doc.kind == QStringLiteral("訂貨單")) {
    set("L201", QStringLiteral("訂單日期："));
    set("L210", QStringLiteral("分批交："));
    set("L211", QStringLiteral("客戶單號："));
    set("Label4", QStringLiteral("交期：") + h.deliveryDate);
  } else if (doc.kind == QStringLiteral("報價單")) {
    set("L201", QStringLiteral("報價日期："));
    set("L210", QStringLiteral("有效期限："));
    set("L211", QStringLiteral("預訂交期："));
    set("L205", QStringLiteral("付款方式："));
    set("Lab3", h.paymentTerms);
  } else if (doc.kind == QStringLiteral("採購單")) {
    set("L201", QStringLiteral("採購日期："));
    set("L210", QStringLiteral("預訂交期："));
    set("L211", QStringLiteral("公司統編："));
    set("Lab8", h.deliveryDate);
    set("Lab9", s.gCompanyTaxId);
    set("L205", QString());
    set("Lab3", QString());
    set("L208", QStringLiteral("採購人員："));
    set("Lab6", h.salesperson);
    set("L204", QStringLiteral("付款方式："));
    set("Lab2", h.field7);
  }
}

void printFromExchangeBuffer(int style, const QString& kind, const QString& partyLabel, const QString& partyCode,
                             const QString& note) {
  // A reference into the buffer, not a copy: the correction stays in the session after the print.
  // It must come before headerFromExchangeBuffer, which reads the same cell into footerFontSize.
  QString& fontSize = session().gPickBuf.at(19, 1);
  if (text::readNumber(fontSize) < 8) fontSize = QStringLiteral("10");
  // The values follow the member order of TradeDocPrint, and a braced list is evaluated from left
  // to right, so the header is read before the feed. Several members are plain QStrings;
  // reordering them in the struct would swap texts here without a compile error.
  TradeDocPrint doc{kind, partyLabel, partyCode, note, headerFromExchangeBuffer(), readPrintFeed()};
  printTradeDocStyle(style, doc);
}

}  // namespace

// The row numbers are the contract with whoever fills the buffer. Block 0 holds most values; rows
// 19 and 20 are also read in block 1, and row 20 in block 2. Rows 2 and 16 to 18 are not read.
TradeDocHeader headerFromExchangeBuffer() {
  TradeDocHeader h;
  h.clauseType = slot(0, 0);
  h.priceFlag = slot(1, 0);
  h.title = slot(3, 0);
  h.date = slot(4, 0);
  h.partyCode = slot(5, 0);
  h.number = slot(6, 0);
  h.field7 = slot(7, 0);
  h.field8 = slot(8, 0);
  h.total = slot(9, 0);
  h.tax = slot(10, 0);
  h.grandTotal = slot(11, 0);
  h.salesperson = slot(12, 0);
  h.clerk = slot(13, 0);
  h.deliveryDate = slot(14, 0);
  h.discountText = slot(15, 0);
  h.partyName = slot(19, 0);
  h.deliveryAddress = slot(20, 0);
  h.footerFontSize = slot(19, 1);
  h.consignee = slot(20, 1);
  h.paymentTerms = slot(20, 2);
  return h;
}

std::vector<FeedLine> readPrintFeed() {
  Session& s = session();
  // Checked before the query so that a closed scratch database ends in a numbered error and not in
  // a null access.
  if (!s.gConnTemp) throw RuntimeError(91, QStringLiteral("物件變數或 With 區塊變數未設定"));
  QString columns;
  // Two digits with a leading zero, so 1 gives P01 and 20 gives P20; feedTable composes the same
  // names for the report.
  for (int c = 1; c <= 20; ++c) columns += QStringLiteral(", P%1").arg(c, 2, 10, QLatin1Char('0'));
  const db::Recordset rows = s.gConnTemp->query(QStringLiteral("SELECT SNum") + columns +
                                                QStringLiteral(" FROM 暫存表 ORDER BY SNum"));
  std::vector<FeedLine> lines;
  lines.reserve(rows.rowCount());
  for (int r = 0; r < rows.rowCount(); ++r) {
    FeedLine line;
    // Column 0 of the result is SNum, which serves only for the order. P01 to P20 are therefore
    // result columns 1 to 20, matching the 1-based index of FeedLine.
    for (int c = 1; c <= 20; ++c) line[c] = NzStr(rows.value(r, c));
    lines.push_back(std::move(line));
  }
  return lines;
}

report::Table feedTable(const std::vector<FeedLine>& lines) {
  report::Table t;
  t.columns << QStringLiteral("SNum");
  for (int c = 1; c <= 20; ++c) t.columns << QStringLiteral("P%1").arg(c, 2, 10, QLatin1Char('0'));
  t.rows.reserve(lines.size());
  // The rows are numbered anew from 1 in the order of the lines: feed rows with SNum 2, 5 and 9
  // print as 1, 2 and 3.
  int number = 0;
  for (const FeedLine& line : lines) {
    // The braces make a vector holding one value, the line number; parentheses would ask for that
    // many empty values instead.
    std::vector<QVariant> row{++number};
    for (const QString& text : line.p) row.emplace_back(text);
    t.rows.push_back(std::move(row));
  }
  return t;
}

// Amount 150, rate 10 and allowance 20 give "折扣:150(10%) 折讓:20". With amount 0 the rate is not
// printed either, and with both amounts 0 the text is empty.
QString FormatDiscountText(double amount, qint16 rate, double allowance) {
  QString out;
  if (amount != 0)
    out += QStringLiteral("折扣:") + text::numberText(amount) + QLatin1Char('(') + QString::number(rate) +
           QStringLiteral("%) ");
  if (allowance != 0) out += QStringLiteral("折讓:") + text::numberText(allowance);
  return out;
}

QString spacedTitle(const QString& title, int blanks) {
  // Split by code points, so a character outside the basic plane, two QChars long, is not torn
  // apart by the blanks.
  const QList<uint> letters = title.toUcs4();
  QString out;
  // The last character is left out because "單" is appended in its place: "出貨單" with 2 blanks gives
  // "出  貨  單". An empty title or one of a single character gives just "單".
  for (qsizetype i = 0; i + 1 < letters.size(); ++i)
    out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&letters[i]), 1) + QString(blanks, QLatin1Char(' '));
  return out + QStringLiteral("單");
}

QString numberCaption(const QString& title) {
  const QList<uint> letters = title.toUcs4();
  // The length is capped at the title's own, so a title of one character, or none, is not read
  // past its end.
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()), std::min<qsizetype>(2, letters.size())) +
         QStringLiteral("單號：");
}

QString partyLine(const QString& code, const QString& name, const QString& contact) {
  // A setting never stored counts as "1", so all three parts print until one is switched off; any
  // stored text other than "1" switches its part off.
  const auto on = [](const char* key) { return setting("Settings", key, "1") == QLatin1String("1"); };
  QString line;
  if (on("PrCFHd1")) line += code + QLatin1Char(' ');
  if (on("PrCFHd2")) line += name + QLatin1Char(' ');
  if (on("PrCFHd3")) line += contact;
  return line;
}

QString companyLogoPath() {
  const Session& s = session();
  // A setting of blanks alone counts as no logo.
  if (s.gCmpLogo.trimmed().isEmpty()) return {};
  // The logo is kept in the picture folder by its plain name; an older full path is read by its file name there.
  const QString name = QFileInfo(QString(s.gCmpLogo).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  // A setting ending in a slash leaves no file name, and ".." would name the folder above; both
  // count as no logo. Whether the file exists is not checked here, fillLogo finds out when loading
  // it.
  if (name.isEmpty() || name == QLatin1String("..")) return {};
  return QDir(s.gPicDir).filePath(name);
}

void fillFooterTotals(report::Section& footer, const TradeDocHeader& header) {
  // Only the exact text "0" prints prices. Otherwise the three captions are emptied, so that no
  // design text shows in their place; the two names print in either case.
  const bool prices = header.priceFlag == QLatin1String("0");
  footer.control(QStringLiteral("Lab21")).Caption = prices ? header.total : QString();
  footer.control(QStringLiteral("Lab22")).Caption = prices ? header.tax : QString();
  footer.control(QStringLiteral("Lab23")).Caption = prices ? header.grandTotal : QString();
  footer.control(QStringLiteral("L40")).Caption = header.salesperson;
  footer.control(QStringLiteral("L41")).Caption = header.clerk;
}

QString footerText(const QString& clauseType, const QString& note) {
  // Comes before the connection check, so a document without a clause type needs no open
  // gConnOther.
  if (clauseType.isEmpty()) return note;
  Session& s = session();
  if (!s.gConnOther) throw RuntimeError(91, QStringLiteral("物件變數或 With 區塊變數未設定"));
  const db::Recordset clause =
      s.gConnOther->query(QStringLiteral("SELECT 條文 FROM 表尾條文 WHERE 類型 = ? LIMIT 1"), {clauseType});
  // A type without a clause (deleted meanwhile, or typed) prints the document's own note alone.
  if (clause.isEmpty()) return note;
  return NzStr(clause.value(0, 0)) + QStringLiteral("\r\n") + note;
}

report::Report buildTradeDocReport(int style, const TradeDocPrint& doc) {
  const Session& s = session();
  const TradeDocHeader& h = doc.header;
  report::Report r = createStyleReport(style);
  // Margins and paper are set anew for each report, so a change of the print options takes effect
  // at the next print.
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  r.PaperSize = isHalfPageMode(s.gPrintMode) ? report::Paper::HalfLetter : report::Paper::A4;
  fillLogo(r);

  report::Section& ph = r.section(QStringLiteral("Section2"));
  const auto set = [&](const char* name, const QString& caption) { ph.control(QLatin1String(name)).Caption = caption; };
  set("Label1", s.gCompanyName);
  set("Label2", spacedTitle(h.title, 2));
  set("Lab11", s.gCompanyAddr);
  set("Lab12", QStringLiteral("TEL:") + s.gCompanyTel + QStringLiteral(" Fax:") + s.gCompanyFax);
  // The partner is looked up by the document's own partyCode and party table; the code printed in
  // the party line is the header's partyCode.
  const PartnerInfo partner = LoadPartnerInfo(doc.partyCode, doc.partyLabel);
  set("Lab10", h.date);
  set("Lab1", h.consignee.isEmpty() ? partyLine(h.partyCode, h.partyName, partner.contact) : h.consignee);
  set("Lab2", partner.companyAddress);
  set("Lab4", partner.telephone);
  set("Lab5", partner.fax);
  set("Lab6", partner.taxId);
  set("Lab7", h.number);
  set("Lab8", h.field7);
  set("Lab9", h.field8);
  set("L203", doc.partyLabel + QStringLiteral("名稱："));
  set("L209", numberCaption(h.title));
  set("Label4", QString());
  // Has to follow the general captions above, some of which it replaces.
  fillSecondAddressAndKindCaptions(ph, doc, partner);

  report::Section& pf = r.section(QStringLiteral("Section3"));
  fillFooterTotals(pf, h);
  report::Control& box = pf.control(QStringLiteral("Label28"));
  // The limit is applied here again because a document handed to printTradeDocument has not passed
  // through printFromExchangeBuffer.
  box.Font.Size = footerPoints(h.footerFontSize);
  pf.control(QStringLiteral("LabSM")).Caption = h.discountText;
  box.Caption = footerText(h.clauseType, doc.note);
  fitBlankRuns(pf.control(QStringLiteral("L38")));
  fitBlankRuns(pf.control(QStringLiteral("L39")));

  r.setDataSource(feedTable(doc.lines));
  r.Tag = doc.kind + QStringLiteral(" 列印");
  r.Title = r.Tag;
  return r;
}

// The report is built anew for each print and lives until outputReport returns, so no caption or
// hidden control carries over to the next document.
void printTradeDocStyle(int style, const TradeDocPrint& doc) {
  report::Report r = buildTradeDocReport(style, doc);
  records::outputReport(r, doc.kind + QStringLiteral(" 列印"));
}

// The five printers differ in the style number alone. They catch nothing, so an error in reading,
// building or output reaches the calling window.
void PrintTradeDocStyle1(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note) {
  printFromExchangeBuffer(1, kind, partyLabel, partyCode, note);
}
void PrintTradeDocStyle2(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note) {
  printFromExchangeBuffer(2, kind, partyLabel, partyCode, note);
}
void PrintTradeDocStyle3(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note) {
  printFromExchangeBuffer(3, kind, partyLabel, partyCode, note);
}
void PrintTradeDocStyle4(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note) {
  printFromExchangeBuffer(4, kind, partyLabel, partyCode, note);
}
void PrintTradeDocStyle5(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note) {
  printFromExchangeBuffer(5, kind, partyLabel, partyCode, note);
}

// The same setting can mean different styles: 4 is style 5 for a delivery note but style 4 for any
// other kind, and -1 is no style for the former and style 4 for the latter.
int styleForSetting(const QString& kind, int setting) {
  if (kind == QStringLiteral("出貨單")) return setting >= 0 && setting <= 4 ? setting + 1 : 0;
  return setting >= 0 && setting <= 2 ? setting + 1 : 4;
}

bool printTradeDocument(const TradeDocPrint& doc) {
  const QString stored = setting("PrintSet", "Prt41", "1");
  const double value = text::readNumber(stored);
  // The range is tested on the double, before the conversion to int, which is undefined for values
  // that do not fit. Rounding takes halves to the even number: "1.5" becomes 2, style 3. A value
  // outside the range gives no style for any kind, so "300" is refused although "200" would print
  // an order on style 4.
  const int style = value >= 0 && value <= 255 ? styleForSetting(doc.kind, int(std::nearbyint(value))) : 0;
  if (style == 0) {
    platform::prompter().message(
        QStringLiteral("列印樣式設定不正確（%1），請在列印設定的「樣式設定」中選擇樣式1至樣式5後再列印！").arg(stored),
        doc.kind + QStringLiteral(" 列印"), platform::Icon::Warning, platform::Buttons::Ok);
    return false;
  }
  // Building and output are both covered, so a failed lookup or query is shown just like a failing
  // printer, and the caller sees only false.
  try {
    printTradeDocStyle(style, doc);
    return true;
  } catch (const std::exception& e) {
    platform::showError(e);
    return false;
  }
}

}  // namespace ganu::print::reports
