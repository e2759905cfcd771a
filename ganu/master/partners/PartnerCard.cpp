/*
 * Prints one stored partner as a card: a one-row table of finished texts is built first, then a
 * report is laid over it. partnerCardRow reads the record and words its values by way of kColumns;
 * buildPartnerCard picks one of four geometries by side and print mode, and placeDetail turns its
 * pairs into captions and bound boxes. The two halves meet by position: a layout refers to a
 * column by its 1-based number in the row, so row and card must be made for the same side. Adding
 * or removing an entry in kColumns shifts the numbers after it, and the layouts have to follow.
 * printPartnerCard runs the whole path, from the print options to the output.
 */
#include "ganu/master/partners/PartnerCard.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/Fonts.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

namespace {

// How a stored value is worded on the card. The switch in printed() has no default, so a new form
// without a case there comes out as the plain stored text.
enum class Form { AsStored, Days, Percent, DaysOfMonth, Months, Money, Date, YesNo };

// Name and column differ where the card words a heading otherwise than the table does: 電話號碼 is
// read from 電話, 建檔日期 from 建檔日. The marks "*" and "=" stand for columns that depend on the side;
// outputName and sourceColumn each replace them, and both must know a new mark.
struct PrintedColumn {
  const char* name;    // the output name; the first three take the side's word in front (客戶 / 廠商)
  const char* column;  // the source column; "*" the side's person column, "=" its mirror flag
  Form form;
};

// The customer's columns in card order; the supplier has no 交易週期 (number 32).
const PrintedColumn kColumns[42] = {
    {"編號", "編號", Form::AsStored},       {"名稱", "名稱", Form::AsStored},
    {"簡稱", "簡稱", Form::AsStored},       {"負責人", "負責人", Form::AsStored},
    {"電話號碼", "電話", Form::AsStored},   {"連絡人", "連絡人", Form::AsStored},
    {"連絡電話", "連絡電話", Form::AsStored}, {"傳真號碼", "傳真", Form::AsStored},
    {"結帳日", "結帳日", Form::DaysOfMonth}, {"Email", "Email", Form::AsStored},
    {"網址", "網址", Form::AsStored},       {"發票抬頭", "發票抬頭", Form::AsStored},
    {"統一編號", "統一編號", Form::AsStored}, {"公司地址", "公司地址", Form::AsStored},
    {"公司郵號", "公司郵號", Form::AsStored}, {"送貨地址", "送貨地址", Form::AsStored},
    {"送貨郵號", "送貨郵號", Form::AsStored}, {"發票地址", "發票地址", Form::AsStored},
    {"發票郵號", "發票郵號", Form::AsStored}, {"*", "*", Form::AsStored},
    {"建檔日期", "建檔日", Form::Date},     {"銀行名稱", "銀行名稱", Form::AsStored},
    {"戶名", "戶名", Form::AsStored},       {"銀行帳號", "銀行帳號", Form::AsStored},
    {"折扣率", "折扣率", Form::Percent},    {"月結天數", "月結天數", Form::Days},
    {"信用額度", "信用額度", Form::Money},  {"帳款額度", "帳款額度", Form::Money},
    {"帳款科目", "帳款科目", Form::AsStored}, {"票據科目", "票據科目", Form::AsStored},
    {"交貨方式", "交貨方式", Form::AsStored}, {"交易週期", "交易週期", Form::Months},
    {"行業別", "行業別", Form::AsStored},   {"職稱", "職稱", Form::AsStored},
    {"等級", "等級", Form::AsStored},       {"信用度", "信用度", Form::AsStored},
    {"發票模式", "發票模式", Form::AsStored}, {"請款方式", "請款方式", Form::AsStored},
    {"暫停往來", "暫停往來", Form::YesNo},  {"=", "=", Form::YesNo},
    {"備註一", "備註一", Form::AsStored},   {"備註二", "備註二", Form::AsStored},
};

// The columns a side prints, in its order.
std::vector<const PrintedColumn*> columnsOf(const PartnerSide& side) {
  // Pointers into kColumns are enough, as that array lives as long as the program.
  std::vector<const PrintedColumn*> columns;
  // Both operands wrap UTF-8 bytes, so this compares bytes and works for Chinese text. Against a
  // QString the same wrapper would read the bytes as Latin-1 and never match, which is why the
  // functions below convert with fromUtf8 and use Latin-1 only for the ASCII marks.
  for (const PrintedColumn& c : kColumns)
    if (side.hasCycle || QLatin1String(c.column) != QLatin1String("交易週期")) columns.push_back(&c);
  return columns;
}

// `index` is the 0-based place in the side's filtered list. For the customer, places 0 to 2 become
// 客戶編號, 客戶名稱 and 客戶簡稱. The result is the row's column name and also the printed caption, so the
// boxes are bound by it.
QString outputName(const PartnerSide& side, int index, const PrintedColumn& c) {
  const QString name = QString::fromUtf8(c.name);
  if (index < 3) return side.table + name;
  if (name == QLatin1String("*")) return side.personColumn;
  if (name == QLatin1String("=")) return side.mirrorFlag;
  return name;
}

// The column to read from the record. It never takes the side's word in front: 客戶編號 on the card is
// still 編號 in the table.
QString sourceColumn(const PartnerSide& side, const PrintedColumn& c) {
  const QString column = QString::fromUtf8(c.column);
  if (column == QLatin1String("*")) return side.personColumn;
  if (column == QLatin1String("=")) return side.mirrorFlag;
  return column;
}

// The result is always text, so the report has nothing left to format. Units carry their own
// leading space: 30 under 月結天數 is printed as "30 天".
QString printed(const QVariant& value, Form form) {
  const auto withUnit = [&](const char* unit) -> QString { return text::numberText(NzNum(value)) + QString::fromUtf8(unit); };
  switch (form) {
    case Form::DaysOfMonth:
      return withUnit(" 日");
    case Form::Percent:
      return withUnit(" %");
    case Form::Days:
      return withUnit(" 天");
    case Form::Months:
      return withUnit(" 月");
    case Form::Money:
      // The session's price format supplies the end of the pattern: with "0.00" the whole is
      // "#,##0.00", with "0" it is "#,##0". It therefore has to begin with the units digit.
      return grid::formatNumber(NzNum(value), QStringLiteral("#,##") + session().gPriceFmt);
    case Form::Date:
      return records::cardDateText(value);
    case Form::YesNo:
      // Any number other than zero counts as yes, not just 1.
      return NzNum(value) != 0 ? QStringLiteral("是") : QStringLiteral("否");
    case Form::AsStored:
      break;
  }
  // Reached by AsStored, which leaves the switch with break.
  return NzStr(value);
}

// --- Layouts ----------------------------------------------------------------------------------------------------

// One caption and box: the printed column's number (1-based), the caption's left (-1: hidden, the postcode in
// front of its address), the box's left and width.
struct Pair {
  int column, captionLeft, boxLeft, boxWidth;
};
// Pairs that share one top. Their order here is the order in which the controls are created, not
// the order of the column numbers.
struct Line {
  int top;
  std::vector<Pair> pairs;
};

// The layout functions fill this by position, so a member moved or inserted here silently shifts
// the numbers in all four of them.
struct Geometry {
  const char* name;
  int width, headerHeight, detailHeight;
  bool a4;
  // Header: company, title, "列印日期：", date as (left, top, width); the two rules (top, left, width).
  int company[3], title[3], dateCaption[3], date[3];
  // The top comes first here, unlike the header arrays above, which begin with the left;
  // buildPartnerCard swaps the two when it draws the lines.
  int rules[2][3];
  std::vector<Line> lines;
};

// Two pairs of the A4 layouts' usual form: the left one at 0 / 1260, the right one at `right` / 6375.
Line twoNarrow(int top, int a, int b, int right = 5115) { return {top, {{a, 0, 1260, 1440}, {b, right, 6375, 1440}}}; }

// Customer on A4, numbers 1 to 42. A postcode box stands in front of its address and borrows the
// address's caption: box 15 runs from 1260 to 1695 (1260 + 435), where address box 14 begins.
Geometry rptCus() {
  return {"RptCus", 10080, 645, 12570, true,
          {15, 75, 3990}, {4080, 60, 2460}, {6930, 135, 1380}, {8355, 135, 1485},
          {{480, 0, 10005}, {540, 0, 10005}},
          {{0, {{1, 0, 1260, 885}, {2, 2430, 3690, 3765}, {3, 7620, 8865, 1110}}},
           {570, {{4, 0, 1260, 3585}, {5, 5115, 6375, 3360}}},
           {1125, {{6, 0, 1260, 3585}, {7, 5115, 6375, 3360}}},
           {1695, {{8, 0, 1260, 3615}, {9, 5115, 6375, 3555}}},
           {2280, {{10, 0, 1260, 3600}, {11, 5115, 6375, 3390}}},
           {2835, {{12, 0, 1260, 3585}, {13, 5115, 6375, 3360}}},
           {3405, {{15, -1, 1260, 435}, {14, 0, 1695, 7950}}},
           {3990, {{17, -1, 1260, 435}, {16, 0, 1710, 7935}}},
           {4545, {{19, -1, 1260, 435}, {18, 0, 1680, 7950}}},
           twoNarrow(5100, 20, 21),
           {5670, {{22, 0, 1260, 2445}}},
           twoNarrow(6225, 23, 24), twoNarrow(6795, 25, 26), twoNarrow(7350, 27, 28), twoNarrow(7935, 29, 30),
           twoNarrow(8475, 31, 32), twoNarrow(9060, 33, 34), twoNarrow(9645, 35, 36), twoNarrow(10200, 37, 38),
           twoNarrow(10755, 39, 40),
           {11325, {{41, 0, 1260, 8385}}},
           {11895, {{42, 0, 1260, 8415}}}}};
}

// Customer on the half page: the same 42 columns with up to four pairs to a line. Some numbers are
// out of sequence on purpose of place: 連絡電話 (7) stands left of 連絡人 (6), and 銀行名稱 (22) follows 戶名
// and 銀行帳號 (23, 24).
Geometry rptCus2() {
  return {"RptCus2", 11445, 570, 5970, false,
          {0, 0, 4485}, {4575, 60, 3390}, {8475, 180, 1680}, {9900, 180, 1485},
          {{480, 0, 11445}, {525, 15, 11430}},
          {{0, {{1, 0, 1185, 1515}, {2, 3000, 4260, 4290}, {3, 8640, 9795, 1515}}},
           {390, {{4, 0, 1185, 1605}, {5, 2850, 4050, 1950}, {7, 5925, 7140, 1560}, {6, 8730, 9705, 1695}}},
           {750, {{8, 0, 1185, 1620}, {9, 2850, 3915, 990}, {12, 4995, 6180, 2685}, {13, 8880, 10035, 1365}}},
           {1170, {{10, 0, 1170, 4650}, {11, 6135, 7410, 3300}}},
           {1545, {{15, -1, 1395, 435}, {14, 0, 1845, 7800}}},
           {1935, {{17, -1, 1395, 435}, {16, 0, 1845, 7800}}},
           {2340, {{19, -1, 1395, 435}, {18, 0, 1830, 7785}}},
           {2835, {{20, 0, 1275, 1440}, {21, 6135, 7410, 1440}}},
           {3300, {{23, 0, 1275, 1440}, {24, 3000, 4260, 1620}, {22, 6150, 7410, 2040}}},
           {3810, {{25, 0, 1275, 1440}, {26, 3000, 4260, 1440}, {27, 6135, 7410, 1650}, {28, 9000, 10230, 1200}}},
           {4260, {{29, 0, 1275, 1440}, {30, 3000, 4260, 1650}, {31, 6135, 7410, 1440}, {32, 9000, 10230, 960}}},
           {4665, {{33, 0, 1275, 1440}, {34, 3000, 4260, 1665}, {35, 6135, 7410, 1440}, {36, 9000, 10230, 990}}},
           {5100, {{37, 0, 1275, 1440}, {38, 3000, 4260, 1665}, {39, 6150, 7410, 1440}, {40, 9000, 10305, 1005}}},
           {5535, {{41, 0, 1275, 4620}, {42, 6135, 7410, 3975}}}}};
}

// Supplier on A4, numbers 1 to 41. Without 交易週期 each later column is one lower than on the
// customer card: 行業別 is 32 instead of 33, the two remarks are 40 and 41. Column 31 stands alone
// where the customer card has 32 beside it.
Geometry rptCuFac() {
  return {"RptCuFac", 10125, 735, 12300, true,
          {285, 0, 3330}, {3915, 60, 2625}, {6930, 105, 1680}, {8355, 105, 1485},
          {{480, 0, 9990}, {525, 0, 9990}},
          {{0, {{1, 0, 1260, 885}, {2, 2430, 3690, 3765}, {3, 7620, 8865, 1050}}},
           {570, {{4, 0, 1260, 3525}, {5, 5115, 6375, 3495}}},
           {1125, {{6, 0, 1260, 3525}, {7, 5115, 6375, 3495}}},
           {1695, {{8, 0, 1260, 3555}, {9, 5115, 6375, 3585}}},
           {2280, {{10, 0, 1260, 3585}, {11, 5115, 6375, 3570}}},
           {2835, {{12, 0, 1260, 3525}, {13, 5115, 6375, 3495}}},
           {3405, {{15, -1, 1260, 435}, {14, 0, 1845, 7800}}},
           {3975, {{17, -1, 1260, 435}, {16, 0, 1845, 7785}}},
           {4545, {{19, -1, 1260, 435}, {18, 0, 1845, 7785}}},
           twoNarrow(5100, 20, 21),
           {5670, {{22, 0, 1260, 2445}}},
           twoNarrow(6225, 23, 24), twoNarrow(6795, 25, 26), twoNarrow(7350, 27, 28), twoNarrow(7935, 29, 30),
           {8520, {{31, 0, 1260, 1440}}},
           twoNarrow(9060, 32, 33, 5100), twoNarrow(9645, 34, 35), twoNarrow(10200, 36, 37, 5100),
           twoNarrow(10770, 38, 39),
           {11325, {{40, 0, 1260, 8550}}},
           {11880, {{41, 0, 1275, 8535}}}}};
}

// Supplier on the half page, with the supplier numbering of rptCuFac. The header texts keep the
// places of the A4 card; only the header height and the two rules differ.
Geometry rptCuFac2() {
  return {"RptCuFac2", 11505, 630, 6210, false,
          {285, 0, 3330}, {3915, 60, 2625}, {6930, 105, 1680}, {8355, 105, 1485},
          {{480, 0, 11460}, {525, 15, 11445}},
          {{0, {{1, 0, 1155, 1305}, {2, 3000, 4260, 4410}, {3, 8730, 9870, 1620}}},
           {360, {{4, 0, 1155, 1365}, {5, 2745, 3945, 1905}, {7, 5880, 7080, 1665}, {6, 8775, 9855, 1590}}},
           {735, {{8, 0, 1185, 1470}, {9, 2745, 3870, 840}, {12, 4770, 5940, 3030}, {13, 9000, 10170, 1335}}},
           {1125, {{10, 0, 1140, 2100}, {11, 5985, 6960, 2955}}},
           {1515, {{15, -1, 1395, 435}, {14, 0, 1845, 7800}}},
           {1905, {{17, -1, 1395, 435}, {16, 0, 1845, 7800}}},
           {2310, {{19, -1, 1395, 435}, {18, 0, 1830, 7785}}},
           {2805, {{20, 0, 1275, 1440}, {21, 5985, 7260, 1440}}},
           {3270, {{23, 0, 1275, 1440}, {24, 3000, 4260, 1620}, {22, 5985, 7260, 2040}}},
           {3780, {{25, 0, 1275, 1440}, {26, 3000, 4290, 1575}, {27, 5985, 7305, 1515}, {28, 8940, 10200, 945}}},
           {4260, {{29, 0, 1275, 1440}, {30, 3000, 4260, 1650}, {31, 5985, 7260, 1440}}},
           {4665, {{32, 0, 1275, 1440}, {33, 3000, 4290, 1650}, {34, 5985, 7260, 1035}, {35, 8940, 10200, 1065}}},
           {5100, {{36, 0, 1275, 1500}, {37, 3000, 4260, 1665}, {38, 5985, 7260, 990}, {39, 8940, 10200, 1050}}},
           {5490, {{40, 0, 1275, 4440}, {41, 5985, 7260, 3990}}}}};
}

const report::FontSpec kValueFont{QStringLiteral("新細明體"), 12};
const report::FontSpec kCaptionFont{QStringLiteral("新細明體"), 12.75, true};
const report::FontSpec kNarrowCaptionFont{QStringLiteral("新細明體"), 11.25, true};
constexpr int kBoxHeight = 240;
// The least width of a caption label; it grows to reach the box where the box starts further
// right.
constexpr int kCaptionWidth = 1155;

// Creates one label and one text box for each pair. The row serves only for its column names here;
// the values arrive through the data source set afterwards.
void placeDetail(report::Section& detail, const Geometry& g, const report::Table& row) {
  for (const Line& line : g.lines)
    for (const Pair& p : line.pairs) {
      // Layout numbers are 1-based and the list is 0-based. The row must hold as many columns as
      // the highest number in the layout, 42 for a customer and 41 for a supplier.
      const QString name = row.columns.at(p.column - 1);
      const QString caption = name + QStringLiteral(" :");
      // Name and short name carry the side's word in front, which makes their captions longer, so
      // they take the smaller face.
      const report::FontSpec& font = (p.column == 2 || p.column == 3) ? kNarrowCaptionFont : kCaptionFont;
      int boxLeft = p.boxLeft;
      int boxWidth = p.boxWidth;
      const bool hidden = p.captionLeft < 0;
      const int captionLeft = hidden ? 0 : p.captionLeft;
      // A caption wider in the installed print face than its place keeps one line: its box starts after it
      // and keeps its right edge.
      const int needed = report::textWidth(caption, font) + 30;
      // For example, a caption at 0 that needs 1400 before a box at 1260 of width 1440 gives a
      // shift of 140: the box then starts at 1400 with width 1300 and still ends at 2700. Below a
      // width of 300 the box stops shrinking, and its right edge moves instead. A hidden caption
      // needs no room and moves nothing.
      if (!hidden && captionLeft + needed > boxLeft) {
        const int shift = captionLeft + needed - boxLeft;
        boxLeft += shift;
        boxWidth = std::max(300, boxWidth - shift);
      }
      // Label1 to Label4 belong to the header, so the caption of column 1 is Label5 while its box
      // is Text1.
      report::Control& label = detail.addLabel(QStringLiteral("Label%1").arg(p.column + 4), caption, captionLeft,
                                               line.top, std::max(kCaptionWidth, boxLeft - captionLeft), kBoxHeight,
                                               font);
      label.WordWrap = false;
      // A postcode's label is created too, only not shown, so each placed column has its label
      // number.
      label.Visible = !hidden;
      // The box is bound to the row's column by `name`, which must be spelled exactly as
      // partnerCardRow wrote it.
      detail.addTextBox(QStringLiteral("Text%1").arg(p.column), name, boxLeft, line.top, boxWidth, kBoxHeight,
                        kValueFont);
    }
}

}  // namespace

std::optional<report::Table> partnerCardRow(const PartnerSide& side, const QString& code) {
  // The table name cannot be a bound parameter, so it is quoted into the statement; the code is
  // bound.
  const db::Recordset r =
      openConnection(&Session::gConnMaster)
          .query(QStringLiteral("SELECT * FROM ") + db::quoteId(side.table) + QStringLiteral(" WHERE 編號 = ? LIMIT 1"),
                 {code});
  if (r.isEmpty()) return std::nullopt;
  report::Table table;
  std::vector<QVariant> values;
  const std::vector<const PrintedColumn*> columns = columnsOf(side);
  for (size_t i = 0; i < columns.size(); ++i) {
    // Names and values are appended in the same pass, which keeps the two lists parallel: the
    // value at place i belongs to the column name at place i.
    table.columns << outputName(side, int(i), *columns[i]);
    values.emplace_back(printed(r.value(0, sourceColumn(side, *columns[i])), columns[i]->form));
  }
  table.rows.push_back(std::move(values));
  return table;
}

report::Report buildPartnerCard(const PartnerSide& side, const report::Table& row, int printMode) {
  // Modes 2 and 3 are A4; any other value falls to the half page.
  const bool a4 = printMode == 2 || printMode == 3;
  // Side and paper together choose the geometry, and the side must be the one the row was built
  // for, since the numbering differs from column 32 on.
  const Geometry g = side.customer ? (a4 ? rptCus() : rptCus2()) : (a4 ? rptCuFac() : rptCuFac2());
  report::Report r;
  r.Name = QString::fromUtf8(g.name);
  r.Tag = side.table + QStringLiteral(" 列印報表");
  r.ReportWidth = g.width;
  records::setCardPaper(r, a4, side.customer ? 800 : 1600);

  // The A4 customer card has the smaller title; every customer card the smaller date caption.
  const bool smallTitle = side.customer && a4;
  const report::FontSpec companyFont{QStringLiteral("標楷體"), smallTitle ? 15.75 : 18, true};
  const report::FontSpec titleFont{QStringLiteral("標楷體"), smallTitle ? 14.25 : 15.75, true};
  const report::FontSpec dateCaptionFont{QStringLiteral("標楷體"), side.customer ? 12.0 : 12.75, true};
  report::Section& header = r.reportHeader();
  header.Height = g.headerHeight;
  header.addLabel(QStringLiteral("Label1"), session().gCompanyName, g.company[0], g.company[1], g.company[2], 420,
                  companyFont);
  header.addLabel(QStringLiteral("Label2"), side.customer ? QStringLiteral("客戶基本報表") : QStringLiteral("廠商基本報表"),
                  g.title[0], g.title[1], g.title[2], 390, titleFont, report::Align::Center);
  header.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), g.dateCaption[0], g.dateCaption[1],
                  g.dateCaption[2], 300, dateCaptionFont);
  header.addLabel(QStringLiteral("Label4"), FormatDispDateB(platform::clock().today()), g.date[0], g.date[1], g.date[2],
                  300, {QStringLiteral("Times New Roman"), 12});
  // A rule is stored as top, left, width, while addLine takes the left first, hence index 1 before
  // index 0.
  header.addLine(QStringLiteral("Line1"), g.rules[0][1], g.rules[0][0], g.rules[0][2], 0);
  header.addLine(QStringLiteral("Line2"), g.rules[1][1], g.rules[1][0], g.rules[1][2], 0);

  report::Section& detail = r.detail();
  detail.Height = g.detailHeight;
  placeDetail(detail, g, row);
  // The boxes show this row, so it must be the table whose column names placeDetail has just
  // bound.
  r.setDataSource(row);
  return r;
}

bool printPartnerCard(const PartnerSide& side, const QString& code, QWidget* parent) {
  records::PrintRequest request;
  request.defaultPage = 2;
  // Asked before the record is read, so cancelling ends the call without a query.
  if (!records::askPrintOptions(request)) return false;
  const std::optional<report::Table> row = partnerCardRow(side, code);
  if (!row) return false;
  // The print mode is taken from the session only now, after the options were confirmed, so that
  // the card follows the choice just made.
  report::Report card = buildPartnerCard(side, *row, session().gPrintMode);
  records::outputReport(card, side.table + QStringLiteral(" 列印"), parent);
  return true;
}

}  // namespace ganu::partners
