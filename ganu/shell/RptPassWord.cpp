/*
 * Builds the printout in two halves: build places fixed controls in a page header, a detail
 * section and a report footer, and rightsLines turns row names and tick strings into the table
 * bound at the end. The two meet by name only, since each detail text box carries a field name
 * that must be a column of that table. Header and footer values come from UserPrintout as finished
 * text and are placed as labels.
 */
#include "ganu/shell/RptPassWord.h"

#include "platform/report/Fonts.h"
#include "platform/report/PageLine.h"

namespace ganu::shell {

namespace {

const report::FontSpec kSmall{QStringLiteral("新細明體"), 9};
const report::FontSpec kText{QStringLiteral("新細明體"), 11.25};
const report::FontSpec kTitle{QStringLiteral("新細明體"), 14.25};
const report::FontSpec kMark{QStringLiteral("新細明體"), 12};
const report::FontSpec kHeading{QStringLiteral("新細明體"), 12, true};

// Positions and widths share one unit, and the rightmost boxes end exactly here: LabName starts at
// 8745 and is 2070 wide, which gives 10815.
constexpr int kReportWidth = 10815;
constexpr int kLineHeight = 270;

QString mark(bool on) { return on ? QStringLiteral("ˇ") : QStringLiteral("x"); }

// A caption spaced out to a width ("編    號：") is wider in the installed print face than the box it was
// designed for, and would wrap after its first character. The caption's box grows to its text on one line, and
// the value box beside it starts that much later, keeping its right edge.
void fitCaption(report::Section& section, const QString& caption, const QString& value) {
  report::Control& label = section.control(caption);
  // If the text of Label5 measured 1100, its box of 960 would lack 140: it grows to 1100, LabNo
  // moves from 1140 to 1280 and shrinks from 2200 to 2060, and its right edge stays at 3340.
  const int missing = report::textWidth(label.Caption, label.Font) - label.Width;
  // A caption that already fits keeps the designed layout; without this a negative amount would
  // pull the value box to the left.
  if (missing <= 0) return;
  label.Width += missing;
  report::Control& next = section.control(value);
  next.Left += missing;
  next.Width -= missing;
}

}  // namespace

// Items are numbered from 1 while both lists are indexed from 0. A row left out still uses up its
// number, so SNu can jump, for example from 4 to 6 when item 5 is a reserve row.
report::Table RptPassWord::rightsLines(const QStringList& rowTexts, const UserRights& rights) {
  report::Table table;
  table.columns = {QStringLiteral("SNu")};
  for (int c = 1; c <= 8; ++c) table.columns << QStringLiteral("P%1").arg(c, 2, 10, QLatin1Char('0'));
  // The second bound keeps rowTexts.at in range when fewer names than items are passed.
  for (int item = 1; item <= kFunctionItemCount && item <= rowTexts.size(); ++item) {
    const QString& text = rowTexts.at(item - 1);
    if (isReserveText(text)) continue;
    std::vector<QVariant> row{item, text};
    const QString& ticks = rights[item - 1];
    // A tick string may be shorter than seven: "101" marks P02 and P04 and leaves P03 and P05 to
    // P08 blank. Every row thus gets a cell for each of the nine columns.
    for (int j = 0; j < 7; ++j)
      row.emplace_back(j < ticks.size() && ticks.at(j) == QLatin1Char('1') ? QStringLiteral("ˇ") : QStringLiteral(" "));
    table.rows.push_back(std::move(row));
  }
  return table;
}

report::Report RptPassWord::build(const UserPrintout& user) {
  report::Report r;
  r.Name = QStringLiteral("RptPassWord");
  r.ReportWidth = kReportWidth;

  report::Section& ph = r.pageHeader();
  ph.Height = 2295;
  ph.addLabel(QStringLiteral("LabCompany"), user.companyName, 180, 45, 4965, 375, kTitle, report::Align::Center);
  ph.addLabel(QStringLiteral("Label1"), QStringLiteral("密碼管理報表"), 5235, 45, 1900, 375, kTitle);
  ph.addLabel(QStringLiteral("Label2"), QStringLiteral("列印日期："), 7230, 90, 1170, kLineHeight, kText);
  ph.addLabel(QStringLiteral("LabDate"), user.printDate, 8400, 90, 1065, kLineHeight, kText);
  report::placePageLine(r, ph, {.captionName = QStringLiteral("Label3"), .numbersName = QStringLiteral("LabPage"), .left = 9465, .top = 90, .height = kLineHeight, .captionFont = kSmall, .numbersFont = kSmall});

  ph.addLabel(QStringLiteral("Label5"), QStringLiteral("編    號："), 180, 435, 960, kLineHeight, kText);
  ph.addLabel(QStringLiteral("LabNo"), user.recordNo, 1140, 435, 2200, kLineHeight, kText);
  ph.addLabel(QStringLiteral("Label6"), QStringLiteral("使用者編號："), 3390, 435, 1395, kLineHeight, kText);
  ph.addLabel(QStringLiteral("LabId"), user.loginId, 4785, 435, 2550, kLineHeight, kText);
  ph.addLabel(QStringLiteral("Label7"), QStringLiteral("使用者名稱："), 7380, 435, 1365, kLineHeight, kText);
  ph.addLabel(QStringLiteral("LabName"), user.userName, 8745, 435, 2070, kLineHeight, kText);
  ph.addLabel(QStringLiteral("Label8"), QStringLiteral("備           註："), 3390, 750, 1410, kLineHeight, kText);
  ph.addLabel(QStringLiteral("LabNote"), user.note, 4800, 750, 5985, kLineHeight, kText);

  ph.addLabel(QStringLiteral("LabTrack1"), mark(user.trackUse), 240, 1065, 300, kLineHeight, kSmall);
  ph.addLabel(QStringLiteral("Label9"), QStringLiteral("啟動使用者紀錄追蹤功能"), 630, 1065, 2700, kLineHeight, kText);
  ph.addLabel(QStringLiteral("Label10"), QStringLiteral("多公司登入權限："), 3375, 1065, 1875, kLineHeight, kText);
  // Three lines end at 1065 + 3 * 270 = 1875, which leaves 75 free above the headings at 1950.
  ph.addLabel(QStringLiteral("LabRule"), user.ruleText, 5250, 1065, 5415, 3 * kLineHeight, kText).CanGrow = true;
  ph.addLabel(QStringLiteral("LabTrack2"), mark(user.trackTrade), 255, 1380, 300, kLineHeight, kSmall);
  ph.addLabel(QStringLiteral("Label11"), QStringLiteral("啟動交易紀錄追蹤功能"), 660, 1380, 2700, kLineHeight, kText);
  const std::pair<const char*, const char*> captions[] = {
      {"Label2", "LabDate"}, {"Label5", "LabNo"}, {"Label6", "LabId"}, {"Label7", "LabName"}, {"Label8", "LabNote"},
      {"Label10", "LabRule"}};
  // Runs after the labels are placed, because fitCaption looks both boxes up by name.
  for (const auto& [caption, value] : captions) fitCaption(ph, QLatin1String(caption), QLatin1String(value));

  const std::pair<const char*, int> headings[] = {{"項    目", 75}, {"執行", 3405}, {"新增", 4515}, {"修改", 5655},
                                                  {"刪除", 6825},   {"查詢", 7890}, {"列印", 8970}, {"設定", 10080}};
  for (int h = 0; h < 8; ++h)
    ph.addLabel(QStringLiteral("Head%1").arg(h), QString::fromUtf8(headings[h].first), headings[h].second, 1950,
                h == 0 ? 1500 : 600, 300, kHeading);
  ph.addLine(QStringLiteral("LineHead"), 0, 2265, kReportWidth, 0);

  report::Section& d = r.detail();
  d.Height = 345;
  d.KeepTogether = true;
  d.addTextBox(QStringLiteral("P01"), QStringLiteral("P01"), 120, 45, 3180, kLineHeight, kText);
  const int markX[] = {3390, 4515, 5640, 6825, 7905, 8970, 10080};
  for (int j = 0; j < 7; ++j) {
    // The first mark column is P02, as P01 holds the row name: j = 0 gives "P02" and j = 6 gives
    // "P08".
    const QString field = QStringLiteral("P%1").arg(j + 2, 2, 10, QLatin1Char('0'));
    d.addTextBox(field, field, markX[j], 30, 600, 285, kMark, report::Align::Center);
  }
  d.addLine(QStringLiteral("LineRow"), 0, 330, kReportWidth, 0);

  report::Section& rf = r.reportFooter();
  rf.Height = 345;
  rf.addLine(QStringLiteral("LineFoot"), 0, 45, kReportWidth, 0);
  rf.addLabel(QStringLiteral("Label12"), QStringLiteral("產品管理價格權限："), 555, 75, 2115, kLineHeight, kText);
  rf.addLabel(QStringLiteral("LabPrice"), user.priceRightText, 2670, 75, 2500, kLineHeight, kText);
  rf.addLabel(QStringLiteral("Label13"), QStringLiteral("產品機密備註權限："), 6540, 75, 2055, kLineHeight, kText);
  rf.addLabel(QStringLiteral("LabNoteRight"), user.noteRightText, 8595, 75, 2220, kLineHeight, kText);
  fitCaption(rf, QStringLiteral("Label12"), QStringLiteral("LabPrice"));
  fitCaption(rf, QStringLiteral("Label13"), QStringLiteral("LabNoteRight"));

  r.setDataSource(rightsLines(user.rowTexts, user.rights));
  return r;
}

}  // namespace ganu::shell
