/*
 * Adjusts finished report designs by control name: a fixed preview position, eleven detail columns
 * laid out from four stored settings, and a sender block taken from the session. The column
 * routine sets the preview position itself, so such a report needs only that one call.
 */
#include "ganu/print/reports/StatementSetup.h"

#include <cmath>

#include "ganu/core/Session.h"
#include "ganu/print/reports/LayoutValues.h"
#include "platform/text/Numbers.h"

namespace ganu::print::reports {

namespace {
constexpr int kStatementColumns = 11;
}  // namespace

void setUpStatementReport(report::Report& report) {
  report.WindowTop = 650;
  report.WindowLeft = 250;
}

void setUpStatementColumns(report::Report& report) {
  setUpStatementReport(report);
  report::Section& headings = report.section(QStringLiteral("StockGroup_Header"));
  report::Section& cells = report.section(QStringLiteral("StockDetail"));
  const SettingList flags = settingList(QStringLiteral("PrSetPrt1"), QStringLiteral("1,1,1,1,1,1,1,1,1,0,1,"));
  const SettingList captions = settingList(
      QStringLiteral("PrSetPrt2"), QStringLiteral("日期,單據號碼,發票號碼,產品名稱,數量,單位,單價,小計,稅額,結帳,備註,"));
  const SettingList widths =
      settingList(QStringLiteral("PrSetPrt3"), QStringLiteral("1000,1425,1260,2270,890,555,855,975,740,330,500"));
  const auto column = [](int k) { return QStringLiteral("%1").arg(200 + k); };
  // Captions go to hidden columns too, so the list must reach all eleven.
  for (int k = 1; k <= kStatementColumns; ++k)
    headings.control(QStringLiteral("Lab") + column(k)).Caption = captions.item(k);
  const int fontSize = wholeNumber(layoutSetting(QStringLiteral("PrSetPrt4"), QStringLiteral("11")));
  int position = 0;
  for (int k = 1; k <= kStatementColumns; ++k) {
    report::Control& heading = headings.control(QStringLiteral("Lab") + column(k));
    report::Control& cell = cells.control(QStringLiteral("Text") + column(k));
    // A hidden column takes no room: the position stays where it was and the next shown column
    // closes the gap.
    if (flags.item(k) != QLatin1String("1")) {
      heading.Visible = cell.Visible = false;
      continue;
    }
    double width = widths.number(k);
    // With the default settings the first nine columns fill 9970 twips and the tenth is hidden, so
    // the last starts at 10010 and is 460 wide instead of 500.
    if (k == kStatementColumns) {
      width -= 40;
      position = checked16(qint64(position) + 40);
    }
    for (report::Control* c : {&heading, &cell}) {
      c->Left = position;
      c->Width = text::clampToInt<int>(std::nearbyint(width));
      c->Font.Size = fontSize;
    }
    // The unrounded width is added, so a fraction is not lost before the sum is rounded.
    position = roundTo16(position + width);
  }
}

void setUpMailingCover(report::Report& report) {
  const Session& s = session();
  report::Section& section = report.section(QStringLiteral("Section1"));
  section.control(QStringLiteral("Label1")).Caption = s.gCompanyName;
  section.control(QStringLiteral("Label2")).Caption = s.gCompanyZip + QLatin1Char(' ') + s.gCompanyAddr;
  section.control(QStringLiteral("Label3")).Caption = QStringLiteral("電話:") + s.gCompanyTel;
  section.control(QStringLiteral("Label4")).Caption = QStringLiteral("傳真:") + s.gCompanyFax;
}

}  // namespace ganu::print::reports
