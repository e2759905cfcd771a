/*
 * Prints the card of one company. printCompanyCard fetches the company as a table of one row, has
 * buildCompanyCard lay it out and passes the report to the shared output. The captions tie the two
 * halves together: they name the table's columns and are also what the text boxes are bound to.
 * One Geometry for each paper size lets the same placing code serve both.
 */
#include "ganu/master/companies/CompanyCard.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/report/Fonts.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"

namespace ganu::companies {

using text::u;

namespace {

// The printed captions (the names of the card row's columns), in the order the statement selects them.
const char* const kCardCaptions[24] = {"公司編號", "公司名稱", "公司簡稱", "負責人",   "電話號碼", "連絡人",
                                   "連絡電話", "傳真號碼", "結帳日",   "Email",    "網址",     "發票抬頭",
                                   "統一編號", "公司地址", "公司郵號", "發票地址", "發票郵號", "英文地址",
                                   "英文郵號", "建檔日期", "行業別",   "職稱",     "備註一",   "備註二"};
// Matched to kCardCaptions by position, so a change of order must be made in both. The rest of the
// code counts the columns from 1: column 14 is index 13, the company address.
const char* const kCardColumns[24] = {"編號",     "名稱",     "簡稱",     "負責人",   "電話",     "連絡人",
                                  "連絡電話", "傳真",     "結帳日",   "Email",    "網址",     "發票抬頭",
                                  "統一編號", "公司地址", "公司郵號", "發票地址", "發票郵號", "英文地址",
                                  "英文郵號", "建檔日",   "行業別",   "職稱",     "備註一",   "備註二"};
// Both numbers count from 1, like the column argument of printed.
constexpr int kCardClosingDay = 9;
constexpr int kCardCreated = 20;

// Turns a stored value into the text on the card. A closing day of 25 becomes "25 日"; a null one
// gives an empty text, so that the unit does not stand alone.
QString printed(int column, const QVariant& value) {
  if (column == kCardClosingDay) return value.isNull() ? QString() : NzStr(value) + u(" 日");
  if (column == kCardCreated) return records::cardDateText(value);
  return NzStr(value);
}

const report::FontSpec kValue{u("新細明體"), 12};
const report::FontSpec kCaption{u("新細明體"), 12.75, true};
const report::FontSpec kCaptionNarrow{u("新細明體"), 11.25, true};

// The measures that differ between the two papers; placeDetail derives the positions of the card's
// fields from them.
struct Geometry {
  bool a4;
  int width;
  int headerHeight;
  int detailHeight;
  int lineHeight;
  int rightColumn;  // left of the right-hand captions
  int valueOffset;  // from a caption's left to its value's left
};

// One caption and its value on a line: the caption Label(i+4), the value Text(i) bound to column i.
report::Control& place(report::Section& detail, const Geometry& g, int column, int captionLeft, int valueRight,
                       int top) {
  // Columns 2 and 3 share the first line with the code, three fields instead of two, and take the
  // smaller caption font.
  const report::FontSpec& font = (column == 2 || column == 3) ? kCaptionNarrow : kCaption;
  const int valueLeft = captionLeft + g.valueOffset;
  const QString caption = u(kCardCaptions[column - 1]);
  // The report heading uses Label1 to Label4, so column 1 gets Label5 and column 24 gets Label28.
  // Moving this offset would make names collide.
  report::Control& label = detail.addLabel(QStringLiteral("Label%1").arg(column + 4), caption + u(" :"),
                                           captionLeft, top, g.valueOffset, g.lineHeight - 60, font);
  label.WordWrap = false;
  // The caption is passed as the field to bind, so it must equal the column name companyCardRow
  // gives. The width never falls below 300, however little room lies between valueLeft and
  // valueRight.
  return detail.addTextBox(QStringLiteral("Text%1").arg(column), caption, valueLeft, top,
                           std::max(300, valueRight - valueLeft), g.lineHeight - 60, kValue);
}

// An address line: the address caption, the postcode in a narrow box without its caption, then the address.
void placeAddress(report::Section& detail, const Geometry& g, int address, int postcode, int top) {
  // The postcode starts where other values do: from 1395 it runs 600 wide to 1995, and the address
  // begins at 2055, which leaves a gap of 60. On A4 the address then has 10455 - 1395 - 660 =
  // 8400.
  const int postcodeLeft = g.valueOffset;
  report::Control& hidden = detail.addLabel(QStringLiteral("Label%1").arg(postcode + 4),
                                            u(kCardCaptions[postcode - 1]) + u(" :"), 0, top, 0, g.lineHeight - 60,
                                            kCaption);
  // The label exists under its number but is not shown, so the numbering of the labels has no gap.
  hidden.Visible = false;
  detail.addTextBox(QStringLiteral("Text%1").arg(postcode), u(kCardCaptions[postcode - 1]), postcodeLeft, top, 600,
                    g.lineHeight - 60, kValue);
  report::Control& label = detail.addLabel(QStringLiteral("Label%1").arg(address + 4),
                                           u(kCardCaptions[address - 1]) + u(" :"), 0, top, g.valueOffset,
                                           g.lineHeight - 60, kCaption);
  label.WordWrap = false;
  detail.addTextBox(QStringLiteral("Text%1").arg(address), u(kCardCaptions[address - 1]), postcodeLeft + 660, top,
                    g.width - postcodeLeft - 660, g.lineHeight - 60, kValue);
}

void placeDetail(report::Section& detail, const Geometry& g) {
  const int right = g.rightColumn;
  const int line = g.lineHeight;
  // 1: the code (narrow), the name in the middle, the short name on the right.
  place(detail, g, 1, 0, g.valueOffset + 1200, 0);
  // Starts 60 after the end of the code's value: on A4 the code ends at 2595, this caption starts
  // at 2655 and its value runs from 4050 to 5055.
  place(detail, g, 2, g.valueOffset + 1260, right - 60, 0);
  place(detail, g, 3, right, g.width, 0);
  // 2 to 6: pairs.
  const int pairs[5][2] = {{4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}};
  for (int r = 0; r < 5; ++r) {
    place(detail, g, pairs[r][0], 0, right - 60, (r + 1) * line);
    place(detail, g, pairs[r][1], right, g.width, (r + 1) * line);
  }
  // 7 to 9: the addresses with their postcodes.
  placeAddress(detail, g, 14, 15, 6 * line);
  placeAddress(detail, g, 16, 17, 7 * line);
  placeAddress(detail, g, 18, 19, 8 * line);
  // 10 and 11.
  place(detail, g, 20, 0, right - 60, 9 * line);
  place(detail, g, 21, 0, right - 60, 10 * line);
  place(detail, g, 22, right, g.width, 10 * line);
  // The notes: each across the page on A4; side by side, growing with their text, on the half page.
  if (g.a4) {
    place(detail, g, 23, 0, g.width, 11 * line).CanGrow = true;
    place(detail, g, 24, 0, g.width, 12 * line).CanGrow = true;
  } else {
    place(detail, g, 23, 0, right - 60, 11 * line).CanGrow = true;
    place(detail, g, 24, right, g.width, 11 * line).CanGrow = true;
  }
}

}  // namespace

// Gives a table with one row, or nullopt when no company has the code. The column names are quoted
// into the statement, while the code travels as a parameter.
std::optional<report::Table> companyCardRow(const QString& code) {
  QStringList selected;
  for (const char* column : kCardColumns) selected << db::quoteId(u(column));
  const db::Recordset r = openConnection(&Session::gConnCompany)
                              .query(QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM 公司 WHERE 編號 = ? LIMIT 1"),
                                     {code});
  if (r.isEmpty()) return std::nullopt;
  report::Table table;
  std::vector<QVariant> row;
  for (int c = 1; c <= 24; ++c) {
    table.columns << u(kCardCaptions[c - 1]);
    // printed counts from 1 and the recordset from 0, hence the two forms of c.
    row.emplace_back(printed(c, r.value(0, c - 1)));
  }
  table.rows.push_back(std::move(row));
  return table;
}

report::Report buildCompanyCard(const report::Table& row, int printMode) {
  // Print mode 2 and above gives A4; 1 and below gives the half page.
  const bool a4 = printMode > 1;
  const Geometry g = a4 ? Geometry{true, 10455, 615, 8130, 600, 5115, 1395}
                        : Geometry{false, 11520, 675, 5520, 450, 7590, 1395};
  report::Report r;
  r.Name = a4 ? u("RptComp") : u("RptComp2");
  r.Tag = u("公司 列印報表");
  r.ReportWidth = g.width;
  records::setCardPaper(r, a4);

  report::Section& header = r.reportHeader();
  header.Height = g.headerHeight;
  // The heading names the company the user is logged in to, whichever company the card prints.
  header.addLabel(u("Label1"), session().gCompanyName, 0, 0, 4800, 420, {u("標楷體"), 18, true});
  header.addLabel(u("Label2"), u("公司基本報表"), g.width / 2 - 1200, 60, 2400, 390, {u("標楷體"), 15.75, true},
                  report::Align::Center);
  header.addLabel(u("Label3"), u("列印日期："), g.width - 2880, 120, 1440, 330, {u("標楷體"), 12.75, true});
  header.addLabel(u("Label4"), FormatDispDateB(platform::clock().today()), g.width - 1440, 120, 1440, 330,
                  {u("Times New Roman"), 12});
  header.addLine(u("Line1"), 0, header.Height - 75, g.width, 0);
  header.addLine(u("Line2"), 0, header.Height - 30, g.width, 0);

  report::Section& detail = r.detail();
  // The height has to hold the last notes line. On A4 that ends at 12 * 600 + 540 = 7740 of 8130,
  // on the half page at 11 * 450 + 390 = 5340 of 5520. Another line needs more height.
  detail.Height = g.detailHeight;
  placeDetail(detail, g);
  r.setDataSource(row);
  return r;
}

// False means only that the company was not found, in which case nothing is output. True says the
// card was passed to outputReport, whose outcome is not looked at.
bool printCompanyCard(const QString& code, QWidget* parent) {
  const std::optional<report::Table> row = companyCardRow(code);
  if (!row) return false;
  report::Report card = buildCompanyCard(*row, session().gPrintMode);
  records::outputReport(card, u("公司 列印"), parent);
  return true;
}

}  // namespace ganu::companies
