/*
 * Prints statements, address labels and cover pages. PrintStatements asks for the options, loads
 * them from the settings, selects the statement numbers and hands over to OutputStatementPrint,
 * which has StatementReport pair a design with its data. The designs are built in code from tables
 * of placements, and controls are found again by name, so a control's name ties its design to the
 * later steps that recaption, rebind or hide it. The data joins stored statement headers and lines
 * with a print copy of the partners held on a separate connection, and its column names must match
 * the fields the text boxes are bound to.
 */
#include "ganu/finance/statements/StatementPrint.h"

#include <QHash>
#include <QSet>

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "ganu/print/reports/ReportParts.h"
#include "ganu/print/reports/StatementSetup.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/report/PageLine.h"

namespace ganu::finance::statements {

using text::u;

namespace {


// --- Designs ---------------------------------------------------------------------------------------------------

// One control of a design: kind 'L' label, 'T' text box bound to `text`, '-' line, 'S' shape; font K 標楷體,
// M 新細明體, A Arial, R Times New Roman; alignment l, c, r.
struct Placement {
  // The tables below fill these members by position, so their order must stay. Trailing members
  // may be left out and take their defaults, but a row that sets grow has to spell out everything
  // before it.
  const char* name;
  char kind;
  const char* text;
  // Twips, 1440 to the inch, measured within the section.
  int x, y, w, h;
  char face = 'K';
  double size = 11.25;
  bool bold = false;
  char align = 'l';
  bool grow = false;
};

// Any letter other than K, M and A ends up as Times New Roman.
report::FontSpec fontOf(char face, double size, bool bold) {
  const char* name = face == 'K' ? "標楷體" : face == 'M' ? "新細明體" : face == 'A' ? "Arial" : "Times New Roman";
  return print::reports::designFont(name, size, bold);
}

// Text and captions go through u() while names are plain Latin-1, so control names in the tables
// must stay ASCII.
void addControls(report::Section& section, const std::vector<Placement>& placements) {
  for (const Placement& s : placements) {
    const QString name = QString::fromLatin1(s.name);
    const report::Align align = s.align == 'c' ? report::Align::Center : s.align == 'r' ? report::Align::Right : report::Align::Left;
    switch (s.kind) {
      case 'L':
        section.addLabel(name, u(s.text), s.x, s.y, s.w, s.h, fontOf(s.face, s.size, s.bold), align);
        break;
      case 'T':
        // Growth is applied to text boxes alone; the grow member has no effect on the other kinds.
        section.addTextBox(name, u(s.text), s.x, s.y, s.w, s.h, fontOf(s.face, s.size, s.bold), align).CanGrow = s.grow;
        break;
      case '-':
        // The fixed 0 keeps the line horizontal; the row's height, text and font are ignored.
        section.addLine(name, s.x, s.y, s.w, 0);
        break;
      default:
        section.addShape(name, s.x, s.y, s.w, s.h, true);
        break;
    }
  }
}

// In twips, about 7.6 inches. It is both the paper width of the line layouts and the length of
// their rules across the page.
constexpr int kStatementWidth = 10995;

// The page header of the statements: the company name and the page line "頁次：" page / pages.
void addPageHeader(report::Report& r, int nameX, int nameW, int y) {
  // The caption is a placeholder; SetStatementReportCaptions puts the company name there.
  addControls(r.pageHeader(), {{"Label1", 'L', "Label1", nameX, 45, nameW, 360, 'K', 18, true, 'c'}});
  report::placePageLine(r, r.pageHeader(), {.left = 9555, .top = y, .height = 240, .captionFont = fontOf('K', 11.25, false),
                                          .numbersFont = fontOf('M', 11.25, false)});
}

// The statement's heading rows (title, period, number, print date, partner), `dy` twips down, without the line
// column headings.
std::vector<Placement> headingControls(int dy, const char* yearLabel) {
  // Only y positions move with dy. The partner wording is that of a payable statement (廠商名稱, 採 購
  // 員), and SetStatementReportCaptions replaces it by control name for receivables. Renaming a
  // control here therefore silently detaches it from that step.
  const auto d = [dy](int y) { return y + dy; };
  return {
      {"Text40", 'T', "年", 3540, d(0), 630, 315, 'K', 15.75, true, 'r'},
      {yearLabel, 'L', "年", 4230, d(0), 390, 315, 'K', 15.75, true},
      {"Text41", 'T', "月", 4590, d(0), 510, 315, 'K', 15.75, true, 'c'},
      {"Label19", 'L', "月", 5070, d(0), 405, 315, 'K', 15.75, true},
      {"Label2", 'L', "應收帳款對帳單", 5520, d(0), 2505, 315, 'K', 15.75, true},
      {"Shape2", 'S', "", 3390, d(300), 4725, 15},
      {"Label5", 'L', "對帳日期：", 90, d(480), 1275, 240},
      {"Text37", 'T', "開始日", 1245, d(480), 960, 240},
      {"Label57", 'L', "~", 2190, d(480), 315, 240, 'R', 11.25, false, 'c'},
      {"Text38", 'T', "結束日", 2505, d(480), 1170, 240},
      {"Label62", 'L', "對帳單號：", 4470, d(480), 1275, 240},
      {"Text36", 'T', "編號", 5640, d(480), 1860, 240},
      {"Label3", 'L', "列印日期：", 8505, d(465), 1290, 240},
      {"Label4", 'L', "Label4", 9660, d(465), 1215, 240},
      {"Line11", '-', "", 0, d(795), kStatementWidth, 0},
      {"Label7", 'L', "廠商名稱：", 75, d(885), 1305, 240},
      {"Text1", 'T', "名稱", 1215, d(885), 4680, 240},
      {"Label10", 'L', "電話：", 6405, d(885), 795, 255},
      {"Text2", 'T', "電話", 7065, d(885), 1575, 240, 'A'},
      {"Label13", 'L', "統一編號：", 8670, d(870), 1260, 240},
      {"Text3", 'T', "統一編號", 9825, d(870), 1110, 240, 'A'},
      {"Label8", 'L', "公司地址：", 75, d(1185), 1305, 240},
      {"Text4", 'T', "公司郵號", 1215, d(1185), 345, 240, 'R'},
      {"Text5", 'T', "公司地址", 1575, d(1185), 4815, 240},
      {"Label11", 'L', "傳真：", 6405, d(1185), 795, 255},
      {"Text6", 'T', "傳真", 7065, d(1185), 1575, 240, 'A'},
      {"Label16", 'L', "採 購 員：", 8670, d(1170), 1305, 240},
      {"Text7", 'T', "採購員", 9825, d(1170), 1110, 240},
      {"Label9", 'L', "發票地址：", 75, d(1485), 1305, 240},
      {"Text8", 'T', "送貨郵號", 1215, d(1470), 345, 240, 'R'},
      {"Text9", 'T', "送貨地址", 1575, d(1470), 6855, 240},
      {"Label12", 'L', "聯 絡 人：", 8670, d(1470), 1305, 240},
      {"Text10", 'T', "連絡人", 9825, d(1470), 1110, 240, 'A'},
      {"Line2", '-', "", 0, d(1770), kStatementWidth, 0},
  };
}

// The settlement block and what follows it (payment terms, remark, signatures), `dy` twips down.
std::vector<Placement> settlementControls(int dy, bool brackets, const char* remarkLabel, const char* remarkField) {
  // The first two columns read downwards as sums. With 1000 increase, 100 decrease and 45 tax,
  // 本期新增 is 1000 - 100 + 45 = 945; with 200 carried over and 45 allowance, the amount due is 945 +
  // 200 - 45 = 1100. The third column shows the payment, the notes and cash in it, and what stays
  // open.
  const auto d = [dy](int y) { return y + dy; };
  std::vector<Placement> placements = {
      {"Label29", 'L', "本期增加：", 360, d(120), 1260, 240},
      {"Text23", 'T', "本期增加", 1620, d(120), 1425, 240, 'K', 11.25, false, 'r'},
      {"Label53", 'L', "（", 3000, d(120), 285, 240, 'M'},
      {"Text22", 'T', "增加張數", 3285, d(120), 255, 240, 'K', 9.75, false, 'c'},
      {"Label36", 'L', "張", 3555, d(120), 300, 240, 'K', 11.25, false, 'c'},
      {"Label55", 'L', "）", 3840, d(120), 270, 240, 'M'},
      {"Label40", 'L', "＋", 4590, d(120), 390, 240, 'M', 11.25, false, 'c'},
      {"Label27", 'L', "前期未付：", 4950, d(120), 1260, 240},
      {"Text21", 'T', "上期款", 6225, d(120), 1290, 240, 'K', 11.25, false, 'r'},
      {"Label45", 'L', "本期收款：", 8190, d(120), 1275, 240},
      {"Text31", 'T', "本期付款", 9480, d(120), 1215, 240, 'K', 11.25, false, 'r'},
      {"Label32", 'L', "－", 30, d(435), 330, 240, 'M', 11.25, false, 'c'},
      {"Label33", 'L', "本期減少：", 360, d(435), 1260, 240},
      {"Text24", 'T', "本期減少", 1620, d(435), 1425, 240, 'K', 11.25, false, 'r'},
      {"Label54", 'L', "（", 2985, d(435), 270, 240, 'M'},
      {"Text25", 'T', "減少張數", 3270, d(435), 255, 240, 'K', 9.75, false, 'c'},
      {"Label37", 'L', "張", 3540, d(435), 300, 240, 'K', 11.25, false, 'c'},
      {"Label56", 'L', "）", 3825, d(435), 285, 240, 'M'},
      {"Label46", 'L', "－", 4605, d(435), 330, 240, 'M', 11.25, false, 'c'},
      {"Label47", 'L', "折 讓 款：", 4950, d(435), 1275, 240},
      {"Text32", 'T', "折讓款", 6225, d(435), 1290, 240, 'K', 11.25, false, 'r'},
      {"Label43", 'L', "票據：", 8670, d(435), 765, 240},
      {"Text30", 'T', "票據", 9480, d(435), 1230, 240, 'K', 11.25, false, 'r'},
      {"Label28", 'L', "＋", 60, d(750), 330, 240, 'M', 11.25, false, 'c'},
      {"Label35", 'L', "稅   額 ：", 360, d(750), 1260, 240},
      {"Text26", 'T', "稅額", 1620, d(750), 1425, 240, 'K', 11.25, false, 'r'},
      {"Label41", 'L', "現金：", 8670, d(750), 765, 240},
      {"Text29", 'T', "現金", 9480, d(750), 1215, 240, 'K', 11.25, false, 'r'},
      {"Label38", 'L', "＝", 45, d(1080), 330, 240, 'M', 11.25, false, 'c'},
      {"Line6", '-', "", 75, d(1020), 3915, 0},
      {"Label39", 'L', "本期新增：", 375, d(1095), 1260, 240},
      {"Text27", 'T', "本期新增", 1620, d(1095), 1425, 240, 'K', 11.25, false, 'r'},
      {"Line7", '-', "", 4590, d(1020), 2955, 0},
      {"Label34", 'L', "＝", 4620, d(1095), 330, 240, 'M', 11.25, false, 'c'},
      {"Label42", 'L', "本期應付：", 4950, d(1095), 1260, 240},
      {"Text28", 'T', "本期應付", 6225, d(1095), 1290, 240, 'K', 11.25, false, 'r'},
      {"Line5", '-', "", 7875, d(1020), 2955, 0},
      {"Label48", 'L', "＝", 7890, d(1095), 330, 240, 'M', 11.25, false, 'c'},
      {"Label49", 'L', "本期未付：", 8220, d(1095), 1260, 240},
      {"Text33", 'T', "本期未付", 9480, d(1095), 1215, 240, 'K', 11.25, false, 'r'},
      {"Line12", '-', "", 0, d(1410), kStatementWidth, 0},
      {"Line13", '-', "", 0, d(1455), kStatementWidth, 0},
      {"Label64", 'L', "付款方式：", 90, d(1545), 1260, 240},
      {"Text34", 'T', "請款方式", 1215, d(1545), 1410, 240},
      {"Text35", 'T', "月結天數", 2640, d(1545), 1050, 240},
      {remarkLabel, 'L', "備註：", 90, d(1830), 810, 240},
      {remarkField, 'T', "備註", 795, d(1830), 9525, 240, 'K', 11.25, false, 'l', true},
      {"Label59", 'L', "主 管：", 105, d(2310), 915, 240},
      {"Label60", 'L', "會 計：", 2655, d(2310), 960, 240},
      {"Label63", 'L', "製 單：", 5115, d(2310), 960, 240},
      {"Label61", 'L', "客戶簽收：", 7620, d(2310), 1275, 240},
      {"Line8", '-', "", 885, d(2565), 1545, 0},
      {"Line9", '-', "", 3435, d(2565), 1545, 0},
      {"Line1", '-', "", 5895, d(2565), 1545, 0},
      {"Line10", '-', "", 8745, d(2565), 1995, 0},
  };
  // These brackets enclose the notes and cash amounts. The line layouts ask for them and the
  // summary does not.
  if (brackets) {
    const std::vector<Placement> more = {{"Label44", 'L', "（", 8250, d(435), 435, 240, 'M', 11.25, false, 'r'},
                                    {"Label51", 'L', "）", 10665, d(435), 285, 240, 'M', 11.25, false, 'c'},
                                    {"Label50", 'L', "（", 8250, d(750), 435, 240, 'M', 11.25, false, 'r'},
                                    {"Label52", 'L', "）", 10680, d(735), 285, 240, 'M', 11.25, false, 'c'}};
    placements.insert(placements.end(), more.begin(), more.end());
  }
  return placements;
}

report::Report statementPaper(const QString& name, int width, int leftMargin) {
  report::Report r;
  r.Name = name;
  r.ReportWidth = width;
  r.LeftMargin = leftMargin;
  r.BottomMargin = 800;
  // The half-page modes print on the half-page form, the others on A4; the margins are the layout's.
  r.PaperSize = session().gPrintMode == 0 || session().gPrintMode == 1 ? report::Paper::HalfLetter : report::Paper::A4;
  return r;
}

// Every control of that name in the report's sections.
template <class F>
void forControl(report::Report& r, const char* name, F act) {
  // A section without the control is skipped, so one caption routine can serve designs that lack
  // some controls, such as the summary, which has no Text7. Within a section only the one control
  // that find returns is changed.
  for (report::Section& s : r.sections())
    if (report::Control* c = s.find(QString::fromLatin1(name))) act(*c);
}

// --- Data --------------------------------------------------------------------------------------------------------

// A date number as printed: " " for none; yyyy/mm/dd, the year less 1911 (no leading zeros) in ROC mode.
QString dateText(const QVariant& value) {
  // 20240305 prints as 2024/03/05, or as 113/03/05 when gYMDate is 1. Padding to eight digits
  // keeps the month and day cuts in place for a shorter number. A null date reads as 0 and prints
  // as a blank.
  const qint64 n = value.toLongLong();
  if (n == 0) return QStringLiteral(" ");
  const QString digits = QString::number(n).rightJustified(8, QLatin1Char('0'));
  const int year = digits.left(4).toInt();
  const QString y = session().gYMDate == 1 ? QString::number(year - 1911) : digits.left(4);
  return y + QLatin1Char('/') + digits.mid(4, 2) + QLatin1Char('/') + digits.mid(6, 2);
}

// These tables hold the print copy of the partners and are reached through gConnTemp, not through
// the statement connection.
QString scratchOf(StatementKind kind) {
  return kind == StatementKind::Receivable ? QStringLiteral("暫存客戶") : QStringLiteral("暫存廠商");
}
QString personOf(StatementKind kind) {
  return kind == StatementKind::Receivable ? QStringLiteral("業務員") : QStringLiteral("採購員");
}
// This is not a stored header column: StatementPrintRecords computes the value and names its
// column so, and Text28 is bound to that name.
QString dueOf(StatementKind kind) {
  return kind == StatementKind::Receivable ? QStringLiteral("本期應收") : QStringLiteral("本期應付");
}

// This order serves three places at once: the SELECT on the print copy, the values kept for each
// partner, and the columns of the report table. The positions that follow the list are counted
// from its size, so a column added here shifts them all together.
const QStringList& copyColumns() {
  static const QStringList columns{QStringLiteral("名稱"), QStringLiteral("公司郵號"), QStringLiteral("公司地址"),
                                   QStringLiteral("電話"), QStringLiteral("傳真"),     QStringLiteral("統一編號"),
                                   QStringLiteral("送貨郵號"), QStringLiteral("送貨地址"), QStringLiteral("連絡人"),
                                   QStringLiteral("請款方式")};
  return columns;
}

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

// --- Options -----------------------------------------------------------------------------------------------------

StatementPrintOptions StatementPrintOptions::load() {
  // The settings are read as text with a fallback for a missing key, and number() then converts
  // them.
  const auto get = [](const char* key, const char* fallback) {
    return platform::GetSetting(QStringLiteral("PrintSet"), QString::fromLatin1(key), QString::fromLatin1(fallback));
  };
  const auto number = [&](const char* key, const char* fallback) { return text::readNumber(get(key, fallback)); };
  StatementPrintOptions o;
  // Some switches need exactly 1 and others accept any nonzero value: a stored 2 leaves single off
  // but would turn labels on.
  o.single = number("Prt9", "0") == 1;
  // Kept as text because the leading zero counts: "09202" is year 092 and month 02, compared with
  // the first five characters of the statement numbers.
  o.month = get("Prt10", "09202");
  o.labels = number("PrMailPage2", "0") != 0;
  o.withLines = number("PrSm", "1") == 1;
  o.itemInLine = number("PrSetPrt", "0") != 0;
  o.coverPages = number("PrMailPage", "0") == 1;
  o.coverTelephone = number("PrMailPageTel", "0") != 0;
  o.wholeSubtotals =
      text::readNumber(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("FCkNewSmIntg"), QStringLiteral("0"))) != 0;
  return o;
}

StatementLayout StatementPrintOptions::layout() const {
  // Labels win over everything else, and itemInLine matters only while lines are printed.
  // CoverPages is not returned from here, since covers come as an extra report beside the
  // statements.
  if (labels) return StatementLayout::Labels;
  if (!withLines) return StatementLayout::Summary;
  return itemInLine ? StatementLayout::LinesInLine : StatementLayout::Lines;
}

// A single number is looked up too, so one that is not stored gives an empty list instead of a
// blank statement. For a month, "09202" picks the numbers that start with those five characters,
// sorted; a longer month text is cut to five.
QStringList StatementNumbersToPrint(StatementKind kind, bool single, const QString& shownNumber, const QString& month) {
  const StatementTables& k = tablesOf(kind);
  db::Connection& stmt = openConnection(&Session::gConnStmt);
  const db::Recordset rows =
      single ? stmt.query(QStringLiteral("SELECT 編號 FROM %1 WHERE 編號 = ?").arg(db::quoteId(k.header)), {shownNumber})
             : stmt.query(QStringLiteral("SELECT 編號 FROM %1 WHERE substr(編號, 1, 5) = ? ORDER BY 編號").arg(db::quoteId(k.header)),
                          {month.left(5)});
  QStringList numbers;
  for (int i = 0; i < rows.rowCount(); ++i) numbers << textOf(rows.value(i, 0));
  return numbers;
}

// Produces one row per printable statement, with formatted text in place of raw numbers, and one
// child table per row when lines are wanted. Numbers that repeat, are not stored, or whose partner
// is missing from the print copy yield no row, so the table can be shorter than the list passed
// in.
report::Table StatementPrintRecords(StatementKind kind, const QStringList& numbers, bool withLines, bool wholeSubtotals) {
  const StatementTables& k = tablesOf(kind);
  const Session& s = session();
  // The prefix adds the thousands separators: a gPriceFmt of "0.00" makes "#,##0.00".
  const QString amountPattern = QStringLiteral("#,##") + s.gPriceFmt;
  const QString quantityPattern = QStringLiteral("#,##") + s.gQtyFmt;
  // Affects the subtotals of the lines only; the header amounts keep the price format.
  const QString subtotalPattern = wholeSubtotals ? QStringLiteral("#,##0") : amountPattern;
  const auto amount = [&](const QVariant& v) { return grid::formatNumber(v.toDouble(), amountPattern); };

  // The print copy of this workstation, each partner once (the first row of a code).
  QHash<QString, std::vector<QVariant>> partners;
  // The copy and the statements are read through different connections, so they are matched here
  // in memory by partner code.
  const db::Recordset copy = openConnection(&Session::gConnTemp)
                                 .query(QStringLiteral("SELECT 編號, %1, 月結天數, %2 FROM %3")
                                            .arg(copyColumns().join(u','), personOf(kind), db::quoteId(scratchOf(kind))));
  for (int i = 0; i < copy.rowCount(); ++i) {
    // The lookup further down must build its key with the same codeKey call, or partners would not
    // be found.
    const QString code = text::codeKey(textOf(copy.value(i, 0)));
    if (partners.contains(code)) continue;
    std::vector<QVariant> values;
    // Column 0 is the code, columns 1 to 10 are copyColumns(), 11 the days and 12 the person. The
    // bound includes size() because counting starts after the code.
    for (int c = 1; c <= copyColumns().size(); ++c) values.push_back(textOf(copy.value(i, c)));
    const qint64 days = copy.value(i, copyColumns().size() + 1).toLongLong();
    // 30 prints as "30 天"; zero or null days print as a blank.
    values.push_back(days == 0 ? QStringLiteral(" ") : QString::number(days) + QStringLiteral(" 天"));
    values.push_back(textOf(copy.value(i, copyColumns().size() + 2)));
    partners.insert(code, std::move(values));
  }

  report::Table table;
  // The rows built below are filled by position, so this order must equal the order of the
  // push_back calls: number, dates, year and month, eleven amounts, two counts, remark, amount
  // due, then the partner's values.
  table.columns = QStringList{QStringLiteral("編號"), QStringLiteral("開始日"), QStringLiteral("結束日"),
                              QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("上期款"),
                              QStringLiteral("本期增加"), QStringLiteral("稅額"), QStringLiteral("本期新增"),
                              QStringLiteral("本期減少"), k.total, k.open, k.paid, QStringLiteral("折讓款"),
                              QStringLiteral("現金"), QStringLiteral("票據"), QStringLiteral("增加張數"),
                              QStringLiteral("減少張數"), QStringLiteral("備註"), dueOf(kind)}
                  << copyColumns() << QStringLiteral("月結天數") << personOf(kind);

  db::Connection& stmt = openConnection(&Session::gConnStmt);
  // Prepared once and bound again for each number. The positions are used below: 3 to 13 are the
  // amounts, 14 to 16 the counts and the remark, 17 the partner code. The amount due is position 6
  // plus 3 minus 11, for instance 945 + 200 - 45 = 1100.
  db::Statement header = stmt.prepare(
      QStringLiteral("SELECT 編號, 開始日, 結束日, 上期款, 本期增加, 稅額, 本期新增, 本期減少, %1, %2, %3, 折讓款, 現金, 票據, "
                     "增加張數, 減少張數, 備註, %4 FROM %5 WHERE 編號 = ?")
          .arg(db::quoteId(k.total), db::quoteId(k.open), db::quoteId(k.paid), db::quoteId(k.partnerCode),
               db::quoteId(k.header)));
  db::Statement lines = stmt.prepare(
      QStringLiteral("SELECT 日期, 單號, 品項, 數量, 單位, 單價, 小計, 結帳, 稅金, 發票號碼, 明細備註 FROM %1 "
                     "WHERE 編號 = ? ORDER BY 項次")
          .arg(db::quoteId(k.lines)));
  // Keys of the statements already given a row. A number enters once its header and partner are
  // both found.
  QSet<QString> taken;
  for (const QString& number : numbers) {
    if (taken.contains(text::codeKey(number))) continue;
    header.bind(1, number);
    // Each way out of the loop body resets the statement first, so that it can be bound to the
    // next number.
    if (!header.step()) {
      header.reset();
      continue;
    }
    // The code is taken from the header's own partner column, not cut from the statement number.
    const auto partner = partners.constFind(text::codeKey(textOf(header.value(17))));
    if (partner == partners.constEnd()) {  // a partner no longer in the master: not printed
      header.reset();
      continue;
    }
    taken.insert(text::codeKey(number));
    // From here on the number as the table holds it is used, so rows, children and the line query
    // agree even if the caller wrote it differently.
    const QString stored = textOf(header.value(0));
    // "11305001C001" gives year 113 and month 05.
    std::vector<QVariant> row{stored, dateText(header.value(1)), dateText(header.value(2)), stored.left(3), stored.mid(3, 2)};
    // These eleven positions fall on the columns from 上期款 to 票據; a column added to the SELECT in
    // between must be added to the table as well.
    for (int c = 3; c <= 13; ++c) row.push_back(amount(header.value(c)));
    row.push_back(textOf(header.value(14)));
    row.push_back(textOf(header.value(15)));
    row.push_back(textOf(header.value(16)));
    // What is due this period, from its parts whatever the stored total says.
    row.push_back(amount(header.value(6).toDouble() + header.value(3).toDouble() - header.value(11).toDouble()));
    // All header values have been taken by now, so the statement can be released for the next
    // number.
    header.reset();
    // The partner's values close the row, in the order copyColumns(), days, person, just as the
    // column list ends.
    row.insert(row.end(), partner->begin(), partner->end());
    table.rows.push_back(std::move(row));

    // Without lines, the children stay empty. With lines, each row pushed gets exactly one child,
    // even when the statement has no lines, so the child at an index belongs to the row at the
    // same index.
    if (!withLines) continue;
    report::Table child;
    child.columns = QStringList{QStringLiteral("編號"), QStringLiteral("日期"), QStringLiteral("單號"), QStringLiteral("品項"),
                                QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("小計"),
                                QStringLiteral("結帳"), QStringLiteral("稅金"), QStringLiteral("發票號碼"),
                                QStringLiteral("明細備註")};
    lines.bind(1, stored);
    while (lines.step()) {
      // A line without quantity or unit price (a document's discount) prints none.
      const auto orNone = [](const QVariant& v, const QString& shown) { return v.isNull() ? QStringLiteral(" ") : shown; };
      // A null quantity or price prints blank, while a stored zero is formatted as a number.
      // Subtotal and tax have no such blank, so a null there prints as zero. The mark ˇ appears
      // for any nonzero 結帳.
      child.rows.push_back({stored, dateText(lines.value(0)), textOf(lines.value(1)), textOf(lines.value(2)),
                            orNone(lines.value(3), grid::formatNumber(lines.value(3).toDouble(), quantityPattern)),
                            textOf(lines.value(4)), orNone(lines.value(5), amount(lines.value(5))),
                            grid::formatNumber(lines.value(6).toDouble(), subtotalPattern),
                            lines.value(7).toLongLong() == 0 ? QStringLiteral(" ") : u("ˇ"),
                            grid::formatNumber(lines.value(8).toDouble(), QStringLiteral("#,##0")), textOf(lines.value(9)),
                            textOf(lines.value(10))});
    }
    lines.reset();
    table.children.push_back(std::move(child));
  }
  return table;
}

// Takes every partner of the print copy; the statement numbers being printed play no part.
// Partners are told apart by code key, and the first row met for a code supplies its name and
// address. The columns must keep the names that StatementReport binds Text1 to Text4 to.
report::Table StatementPartnerRecords(StatementKind kind) {
  const db::Recordset copy = openConnection(&Session::gConnTemp)
                                 .query(QStringLiteral("SELECT 編號, 名稱, 公司郵號, 公司地址, 電話 FROM %1")
                                            .arg(db::quoteId(scratchOf(kind))));
  report::Table table;
  table.columns = QStringList{QStringLiteral("名稱"), QStringLiteral("公司郵號"), QStringLiteral("公司地址"), QStringLiteral("電話")};
  QSet<QString> seen;
  for (int i = 0; i < copy.rowCount(); ++i) {
    const QString code = text::codeKey(textOf(copy.value(i, 0)));
    if (seen.contains(code)) continue;  // each partner one label and one cover page
    seen.insert(code);
    table.rows.push_back({textOf(copy.value(i, 1)), textOf(copy.value(i, 2)), textOf(copy.value(i, 3)), textOf(copy.value(i, 4))});
  }
  return table;
}

// --- Reports -----------------------------------------------------------------------------------------------------

report::Report RptFCKPac() {
  // Each line takes two rows in this design: the figures on top and the item text across the full
  // width beneath. The heading and settlement block sit in the group's header and footer, so they
  // surround the lines of a statement. RptFCKPacPrt starts from this result, so changes here reach
  // that design as well.
  report::Report r = statementPaper(QStringLiteral("RptFCKPac"), kStatementWidth, 260);
  r.pageHeader().Name = QStringLiteral("Section1");
  r.pageHeader().Height = 450;
  addPageHeader(r, 1425, 8130, 165);
  r.addGroup(QStringLiteral("StockGroup_Header"), 2130, QStringLiteral("StockGroup_Footer"), 2595);
  report::Section& heading = r.groupHeader();
  addControls(heading, headingControls(0, "Label6"));
  // The column headings start at 1830, below the shared heading, whose last rule is at 1770. They
  // belong to this design alone; RptFCKPacPrt removes them by name.
  addControls(heading, {{"Label17", 'L', "日  期", 75, 1830, 885, 240},
                        {"Label18", 'L', "單據號碼", 1095, 1845, 1155, 240},
                        {"Label20", 'L', "發票號碼", 2580, 1830, 1185, 240},
                        {"Label22", 'L', "數  量", 4230, 1830, 1095, 240, 'K', 11.25, false, 'r'},
                        {"Label23", 'L', "單位", 5400, 1830, 525, 240, 'K', 11.25, false, 'c'},
                        {"Label24", 'L', "單  價", 6000, 1830, 1170, 240, 'K', 11.25, false, 'r'},
                        {"Label25", 'L', "小  計", 7275, 1830, 1155, 240, 'K', 11.25, false, 'r'},
                        {"Label26", 'L', "稅 額", 8475, 1830, 705, 240, 'K', 11.25, false, 'r'},
                        {"Label21", 'L', "備註", 9270, 1830, 1455, 240},
                        {"Line3", '-', "", 0, 2100, kStatementWidth, 0}});
  report::Section& line = r.detail();
  line.Name = QStringLiteral("StockDetail");
  line.Height = 660;
  line.KeepTogether = true;
  // The figures stand at 75 and the item text at 360. The rule at 630 closes the line just inside
  // the section height of 660, so moving a row means checking all three.
  addControls(line, {{"Text11", 'T', "日期", 75, 75, 945, 240, 'A'},
                     {"Text13", 'T', "單號", 1095, 75, 1425, 240, 'A'},
                     {"Text14", 'T', "發票號碼", 2580, 75, 1380, 240, 'R', 9.75},
                     {"Text16", 'T', "數量", 4140, 75, 1155, 240, 'A', 11.25, false, 'r'},
                     {"Text17", 'T', "單位", 5370, 75, 555, 240, 'A', 11.25, false, 'c'},
                     {"Text18", 'T', "單價", 5970, 75, 1170, 240, 'A', 11.25, false, 'r'},
                     {"Text19", 'T', "小計", 7215, 75, 1185, 240, 'A', 11.25, false, 'r'},
                     {"Text20", 'T', "稅金", 8430, 75, 780, 240, 'A', 11.25, false, 'r'},
                     {"Text39", 'T', "明細備註", 9285, 75, 1650, 240, 'A'},
                     {"Text12", 'T', "結帳", 9180, 255, 330, 240, 'A', 11.25, false, 'c'},
                     {"Text15", 'T', "品項", 90, 360, 10845, 240, 'M'},
                     {"Line4", '-', "", 0, 630, kStatementWidth, 0}});
  // The settled mark stays bound but hidden here, and no heading is placed for it. RptFCKPacPrt
  // shows the same field in a column of its own.
  line.control(QStringLiteral("Text12")).Visible = false;
  report::Section& footer = r.groupFooter();
  // The break after the settlement block makes the next statement start on a new page.
  footer.ForcePageBreak = report::PageBreak::After;
  addControls(footer, settlementControls(0, true, "Label58", "Text42"));
  r.pageFooter().Name = QStringLiteral("Section2");
  r.pageFooter().Height = 75;
  print::reports::setUpStatementReport(r);
  return r;
}

// Derives the one-row design from RptFCKPac by replacing its column headings and its whole detail
// section. The item text becomes an ordinary column, and each line needs 360 twips instead of 660.
report::Report RptFCKPacPrt() {
  report::Report r = RptFCKPac();
  r.Name = QStringLiteral("RptFCKPacPrt");
  r.pageHeader().Height = 435;
  report::Section& heading = r.groupHeader();
  // The line columns: headings Lab201..Lab211 and fields Text201..Text211, laid out from the column settings.
  const std::vector<std::pair<const char*, const char*>> columns = {
      {"日  期", "日期"}, {"單據號碼", "單號"}, {"發票號碼", "發票號碼"}, {"產品名稱", "品項"}, {"數  量", "數量"},
      {"單位", "單位"},   {"單  價", "單價"},   {"小  計", "小計"},     {"稅 額", "稅金"},     {"結", "結帳"},
      {"備註", "明細備註"}};
  // The column headings of the base design. They must go first because one of their names,
  // Label17, is given to another control below.
  const QStringList ownLine{QStringLiteral("Label17"), QStringLiteral("Label18"), QStringLiteral("Label20"),
                           QStringLiteral("Label21"), QStringLiteral("Label22"), QStringLiteral("Label23"),
                           QStringLiteral("Label24"), QStringLiteral("Label25"), QStringLiteral("Label26")};
  std::deque<report::Control> kept;
  for (const report::Control& c : heading.controls())
    if (!ownLine.contains(c.Name)) kept.push_back(c);
  heading.controls() = std::move(kept);
  // Possible only after the old Label17 is gone, and needed before the footer takes over the name
  // Label6. In another order two controls would share a name, and access by name could reach the
  // wrong one.
  heading.control(QStringLiteral("Label6")).Name = QStringLiteral("Label17");  // "年"
  report::Section& footer = r.groupFooter();
  footer.control(QStringLiteral("Label58")).Name = QStringLiteral("Label6");  // "備註："
  footer.control(QStringLiteral("Text42")).Name = QStringLiteral("Text11");
  heading.find(QStringLiteral("Label12"))->Caption = u("連 絡 人：");
  report::Section& line = r.detail();
  // Clearing the detail also frees the name Text11, which the remark in the footer has just taken.
  line.controls().clear();
  line.Height = 360;
  // Starting positions, 900 twips apart: the first column stands at 75, the fourth at 2775 and the
  // eleventh at 9075.
  int x = 75;
  for (size_t i = 0; i < columns.size(); ++i) {
    // Index 0 gives Lab201 and Text201, index 10 gives Lab211 and Text211; a heading and its field
    // share the number.
    const QString n = QString::number(201 + int(i));
    // Alignment goes by position in the list: quantity, price, subtotal and tax to the right, unit
    // and settled mark centred, the rest to the left. Reordering the columns means changing these
    // indexes, and the font test for index 3 below.
    const report::Align align = i == 4 || i == 6 || i == 7 || i == 8 ? report::Align::Right
                                : i == 5 || i == 9                   ? report::Align::Center
                                                                     : report::Align::Left;
    heading.addLabel(QStringLiteral("Lab") + n, u(columns[i].first), x, 1845, 900, 240, fontOf('K', 11.25, false), align);
    line.addTextBox(QStringLiteral("Text") + n, u(columns[i].second), x, 60, 900, 240,
                    fontOf(i == 3 ? 'M' : 'A', 11.25, false), align);
    x += 900;
  }
  line.addLine(QStringLiteral("Line4"), 0, 345, kStatementWidth, 0);
  r.groupFooter().Height = 2565;
  r.pageFooter().Height = 60;
  // Has to come last, once the numbered headings and fields exist.
  print::reports::setUpStatementColumns(r);
  return r;
}

// The summary has no group and no lines: heading and settlement block both sit in the detail
// section, so each record fills one section and the page break after it gives each statement its
// own page.
report::Report RptFCKPac2() {
  report::Report r = statementPaper(QStringLiteral("RptFCKPac2"), 10785, 600);
  r.pageHeader().Name = QStringLiteral("Section2");
  r.pageHeader().Height = 405;
  addPageHeader(r, 1425, 6960, 150);
  report::Section& body = r.detail();
  body.Name = QStringLiteral("Section1");
  body.Height = 4710;
  body.ForcePageBreak = report::PageBreak::After;
  std::vector<Placement> heading = headingControls(0, "Label6");
  // The summary's partner rows: name and tax number, contact and telephone, address and fax.
  std::vector<Placement> kept;
  // Works on a copy of the shared heading, matching by the original control name. The person, the
  // invoice address and the old rule are dropped, and the remaining partner controls are moved to
  // close the gaps; everything else passes unchanged.
  for (const Placement& s : heading) {
    const QString n = QString::fromLatin1(s.name);
    if (n == QLatin1String("Label16") || n == QLatin1String("Text7") || n == QLatin1String("Label9") ||
        n == QLatin1String("Text8") || n == QLatin1String("Text9") || n == QLatin1String("Line2"))
      continue;
    Placement c = s;
    // These replacements carry absolute positions, which fit because the heading was built with an
    // offset of 0. A different offset would move the other rows but not these.
    if (n == QLatin1String("Label10")) c = {"Label10", 'L', "連絡電話：", 6405, 1185, 1305, 240};
    if (n == QLatin1String("Text2")) c = {"Text2", 'T', "電話", 7665, 1185, 1575, 240, 'A'};
    if (n == QLatin1String("Label12")) c = {"Label12", 'L', "聯 絡 人：", 6405, 885, 1305, 240};
    if (n == QLatin1String("Text10")) c = {"Text10", 'T', "連絡人", 7665, 885, 1110, 240, 'A'};
    if (n == QLatin1String("Label11")) c = {"Label11", 'L', "傳真號碼：", 6405, 1485, 1305, 240};
    if (n == QLatin1String("Text6")) c = {"Text6", 'T', "傳真", 7665, 1485, 1575, 240, 'A'};
    if (n == QLatin1String("Label13")) c = {"Label13", 'L', "統一編號：", 75, 1485, 1260, 240};
    if (n == QLatin1String("Text3")) c = {"Text3", 'T', "統一編號", 1215, 1485, 1110, 240, 'A'};
    kept.push_back(c);
  }
  // The rule dropped above returns at 1800, clear of the last partner row, which ends at 1485 +
  // 240 = 1725, and as wide as this narrower paper.
  kept.push_back({"Line2", '-', "", 0, 1800, 10785, 0});
  addControls(body, kept);
  // Shifted to start below that rule. The lowest line of the block lands at 1900 + 2565 = 4465,
  // inside the body height of 4710.
  addControls(body, settlementControls(1900, false, "Label58", "Text42"));
  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 60;
  return r;
}

report::Report RptFCKMailPage() {
  report::Report r;
  r.Name = QStringLiteral("RptFCKMailPage");
  r.ReportWidth = 10080;
  r.LeftMargin = 600;
  r.RightMargin = 100;
  r.TopMargin = 100;
  r.BottomMargin = 800;
  r.PaperSize = report::Paper::A4;
  r.pageHeader().Height = 165;
  r.pageFooter().Height = 360;
  report::Section& page = r.detail();
  // StatementReport fetches the section by this name, in the label design as well, so both must
  // keep it.
  page.Name = QStringLiteral("Section1");
  page.Height = 7200;
  // One partner to a page.
  page.ForcePageBreak = report::PageBreak::After;
  // Label1 to Label4 have no caption here. Text1 to Text4 have no field either until
  // StatementReport binds them, so the design is not usable on its own.
  addControls(page, {{"Label1", 'L', "", 300, 300, 6000, 360, 'K', 15.75, true},
                     {"Label2", 'L', "", 300, 720, 8000, 300, 'K', 12},
                     {"Label3", 'L', "", 300, 1050, 4000, 300, 'K', 12},
                     {"Label4", 'L', "", 300, 1380, 4000, 300, 'K', 12},
                     {"Text1", 'T', "", 2400, 3600, 5280, 450, 'K', 20.25, true, 'l', true},
                     {"Label5", 'L', "會計部收", 7800, 3600, 1800, 450, 'K', 20.25, true},
                     {"Text2", 'T', "", 2400, 4350, 800, 360, 'K', 14.25},
                     {"Text3", 'T', "", 3300, 4350, 6300, 360, 'K', 14.25, false, 'l', true},
                     {"Label6", 'L', "TEL：", 2400, 4950, 800, 360, 'K', 14.25},
                     {"Text4", 'T', "", 3300, 4950, 6300, 360, 'K', 14.25, false, 'l', true}});
  print::reports::setUpMailingCover(r);
  return r;
}

// Unlike the cover page there is no forced break, so labels follow one another down the sheet.
// KeepTogether stops a label from being split across two pages, and the empty page header and
// footer leave the height to the labels. The text box names match those of the cover page, so one
// piece of code can bind both designs.
report::Report RptFCKMailPage2() {
  report::Report r;
  r.Name = QStringLiteral("RptFCKMailPage2");
  r.ReportWidth = 6285;
  r.LeftMargin = 30;
  r.PaperSize = report::Paper::A4;
  r.pageHeader().Name = QStringLiteral("Section2");
  r.pageHeader().Height = 0;
  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 0;
  report::Section& label = r.detail();
  label.Name = QStringLiteral("Section1");
  label.Height = 2145;
  label.KeepTogether = true;
  addControls(label, {{"Text1", 'T', "", 150, 150, 4300, 330, 'K', 14.25, false, 'l', true},
                      {"Label5", 'L', "會計部收", 4515, 150, 1400, 330, 'K', 14.25},
                      {"Text2", 'T', "", 150, 690, 525, 300, 'K', 12},
                      {"Text3", 'T', "", 660, 690, 5385, 300, 'K', 12, false, 'l', true},
                      {"Label6", 'L', "TEL：", 150, 1170, 600, 300, 'K', 12},
                      {"Text4", 'T', "", 735, 1170, 5295, 300, 'K', 12, false, 'l', true}});
  return r;
}

// Adapts a finished line or summary design to the kind. The designs bind the payable columns, so
// receivables get their captions and fields replaced, while payables need few changes. Controls
// are found by name in all sections, and a name the design lacks is passed over.
void SetStatementReportCaptions(report::Report& r, StatementKind kind) {
  const bool receivable = kind == StatementKind::Receivable;
  const auto caption = [&r](const char* name, const QString& text) {
    forControl(r, name, [&](report::Control& c) { c.Caption = text; });
  };
  const auto field = [&r](const char* name, const QString& column) {
    forControl(r, name, [&](report::Control& c) { c.DataField = column; });
  };
  caption("Label1", session().gCompanyName);
  caption("Label2", receivable ? u("應收帳款對帳單") : u("應付帳款對帳單"));
  caption("Label4", print::reports::printedToday());
  // The fields set here must equal the column names StatementPrintRecords uses for receivables; a
  // text box left on 本期應付, for example, would name a column that the receivable table does not
  // have.
  if (receivable) {
    caption("Label7", u("客戶名稱："));
    caption("Label16", u("業 務 員："));
    field("Text7", u("業務員"));
    caption("Label27", u("前期未收："));
    field("Text28", u("本期應收"));
    field("Text31", u("本期收款"));
    field("Text33", u("本期未收"));
    caption("Label42", u("本期應收："));
    caption("Label49", u("本期未收："));
  } else {
    // What is paid this period, beside the payment field.
    caption("Label45", u("本期付款："));
    // The customer's signature caption and the line beside it have no place on a payable
    // statement. They are hidden rather than removed, so the design keeps its controls.
    forControl(r, "Label61", [](report::Control& c) { c.Visible = false; });
    forControl(r, "Line10", [](report::Control& c) { c.Visible = false; });
  }
}

report::Report StatementReport(StatementKind kind, const QStringList& numbers, StatementLayout layout,
                               const StatementPrintOptions& options) {
  // Covers and labels are made from the partners alone: numbers is not used in this branch, and
  // the statement captions are not applied.
  if (layout == StatementLayout::CoverPages || layout == StatementLayout::Labels) {
    report::Report r = layout == StatementLayout::CoverPages ? RptFCKMailPage() : RptFCKMailPage2();
    report::Section& s = r.section(QStringLiteral("Section1"));
    const QStringList fields{u("名稱"), u("公司郵號"), u("公司地址"), u("電話")};
    // Text1 to Text4 take these fields in order, which is also the column order of
    // StatementPartnerRecords.
    for (int i = 0; i < 4; ++i) s.control(QStringLiteral("Text%1").arg(i + 1)).DataField = fields[i];
    // The telephone field and its "TEL：" caption are hidden together, so no caption is left
    // standing alone.
    if (!options.coverTelephone) s.control(QStringLiteral("Text4")).Visible = s.control(QStringLiteral("Label6")).Visible = false;
    r.setDataSource(StatementPartnerRecords(kind));
    return r;
  }
  report::Report r = layout == StatementLayout::Summary       ? RptFCKPac2()
                     : layout == StatementLayout::LinesInLine ? RptFCKPacPrt()
                                                              : RptFCKPac();
  SetStatementReportCaptions(r, kind);
  // The summary design has no place for lines, so they are not read for it.
  r.setDataSource(StatementPrintRecords(kind, numbers, layout != StatementLayout::Summary, options.wholeSubtotals));
  return r;
}

// Labels replace the statements altogether, whereas cover pages come in addition to them. The
// window title names the kind, receivable or payable.
void OutputStatementPrint(StatementKind kind, const QStringList& numbers, const StatementPrintOptions& options,
                          QWidget* parent) {
  const StatementLayout layout = options.layout();
  if (layout == StatementLayout::Labels) {
    report::showPreview(StatementReport(kind, numbers, layout, options), false, parent);
    return;
  }
  report::Report statements = StatementReport(kind, numbers, layout, options);
  records::outputReport(statements,
                        kind == StatementKind::Receivable ? u("應收帳款 列印") : u("應付帳款 列印"), parent, false);
  // Built as a second report after the statements have been put out, and shown as a preview in its
  // own right.
  if (options.coverPages)
    report::showPreview(StatementReport(kind, numbers, StatementLayout::CoverPages, options), false, parent);
}

// Returns false only when the options dialog is declined. Once it is accepted the result is true,
// even if no statement matched and the list is empty.
bool PrintStatements(StatementKind kind, const QString& shownNumber, QWidget* parent) {
  records::PrintRequest request;
  request.kind = tablesOf(kind).header;
  request.documentKind = request.kind;
  request.defaultPage = 2;
  request.shownNumber = shownNumber;
  if (!records::askPrintOptions(request)) return false;
  // Read after the dialog has closed, so that a setting changed while it was open takes effect in
  // this print.
  const StatementPrintOptions options = StatementPrintOptions::load();
  OutputStatementPrint(kind, StatementNumbersToPrint(kind, options.single, shownNumber, options.month), options, parent);
  return true;
}

}  // namespace ganu::finance::statements
