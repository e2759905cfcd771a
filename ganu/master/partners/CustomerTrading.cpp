/*
 * Finds the customers whose last delivery lies further back than their trading cycle and prints
 * them as a report. customersDueForOrder reads the customers from the master database and, for
 * each, the latest delivery note from the trade database. Its rows pass through
 * tradingPrintRecord, which turns them into the report's table, and buildTradingReport, which lays
 * out the page; printTradingReport runs both steps once the print options are accepted.
 */
#include "ganu/master/partners/CustomerTrading.h"

#include <cmath>
#include <limits>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

int cycleMonths(double cycle) {
  const double rounded = std::nearbyint(cycle);  // the default rounding mode: halves to even
  constexpr double low = std::numeric_limits<qint16>::min(), high = std::numeric_limits<qint16>::max();
  // The clamp comes before the conversion because a double outside the range of int has no defined
  // result. A cycle of 2.5 gives 2 months, 3.5 gives 4, 0.4 gives 0 and 40000 gives 32767.
  return int(std::clamp(rounded, low, high));
}

// QDate keeps the day where the month has it and otherwise takes the month's last day: 31 May less
// 3 months is 28 February, or 29 in a leap year.
QDate cutOffDate(const QDate& today, int months) { return today.addMonths(-months); }

std::vector<DueCustomer> customersDueForOrder(const QDate& today) {
  const db::Recordset customers = openConnection(&Session::gConnMaster)
                                      .query(QStringLiteral("SELECT 編號, 名稱, 電話, 連絡人, 連絡電話, 交易週期 FROM 客戶 "
                                                            "WHERE 交易週期 > 0 ORDER BY 編號"));
  db::Connection& trade = openConnection(&Session::gConnTrade);
  std::vector<DueCustomer> due;
  for (int i = 0; i < customers.rowCount(); ++i) {
    DueCustomer c{NzStr(customers.value(i, 0)), NzStr(customers.value(i, 1)), NzStr(customers.value(i, 2)),
                  NzStr(customers.value(i, 3)), NzStr(customers.value(i, 4)), {}, {}, {}, {}};
    const int months = cycleMonths(NzNum(customers.value(i, 5)));
    c.cycle = QString::number(months) + QStringLiteral("月");
    // One query per customer, since notes and customers come from different connections. The
    // second sort key settles several notes on the same day in favour of the highest number.
    const db::Recordset last = trade.query(
        QStringLiteral("SELECT 日期, 編號 FROM 出貨單 WHERE 廠商編號 = ? ORDER BY 日期 DESC, 編號 DESC LIMIT 1"), {c.code});
    if (!last.isEmpty()) {
      const qint32 dateNumber = qint32(NzNum(last.value(0, 0)));
      const QDate date = LongToDate(dateNumber);  // 0 counts as today
      // A delivery on the cut-off day itself is not yet due. With a cycle of 1 month and today 15
      // June, a note of 15 May is skipped, while one of 14 May is listed with 32 days. A note
      // whose date number is 0 counts as today and so keeps its customer off the list.
      if (date >= cutOffDate(today, months)) continue;
      c.lastDate = LongToDateStr(dateNumber);
      c.days = QString::number(date.daysTo(today));
      c.lastNote = NzStr(last.value(0, 1));
    }
    // A customer with no delivery note also arrives here and is listed, with last date, days and
    // note number left blank.
    due.push_back(std::move(c));
  }
  return due;
}

report::Table tradingPrintRecord(const std::vector<DueCustomer>& rows) {
  report::Table t;
  t.columns = {QStringLiteral("SNu"), QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03"),
               QStringLiteral("P04"), QStringLiteral("P05"), QStringLiteral("P06"), QStringLiteral("P07"),
               QStringLiteral("P08"), QStringLiteral("P09")};
  const auto record = [](int n, const DueCustomer& c) {
    // The limit applies to the joined text: a code of 6 characters and a space leave 93 for the
    // name in P01. The values must stay in the order of t.columns, with P02 held empty.
    const auto cut = [](const QString& s) { return QVariant(s.left(100)); };
    return std::vector<QVariant>{n, cut(c.code + QLatin1Char(' ') + c.name), QString(), cut(c.phone),
                                 cut(c.contact), cut(c.contactPhone), cut(c.lastDate), cut(c.days), cut(c.lastNote),
                                 cut(c.cycle)};
  };
  // An empty list still yields one blank row, numbered 1, so the table has a row to print.
  if (rows.empty()) t.rows.push_back(record(1, DueCustomer{}));
  for (size_t i = 0; i < rows.size(); ++i) t.rows.push_back(record(int(i) + 1, rows[i]));
  return t;
}

report::Report buildTradingReport(const report::Table& record, int printMode) {
  report::Report r;
  r.Name = QStringLiteral("RptCusTrad");
  r.Tag = QStringLiteral("客戶交易頻率分析報表 列印");
  r.ReportWidth = 10845;
  r.PaperSize = printMode == 0 || printMode == 1 ? report::Paper::HalfLetter : report::Paper::A4;
  const auto margin = [](const char* key, const char* fallback) {
    return text::clampToInt<int>(text::readNumber(
        platform::GetSetting(QStringLiteral("PrintSet"), QString::fromUtf8(key), QString::fromUtf8(fallback))));
  };
  r.TopMargin = margin("TopMargin", "0");
  r.LeftMargin = margin("LeftMargin", "600");
  r.BottomMargin = margin("BottomMargin", "800");

  const report::FontSpec titleFont{QStringLiteral("標楷體"), 14.25, true};
  const report::FontSpec small{QStringLiteral("新細明體"), 12};
  const report::FontSpec caption{QStringLiteral("新細明體"), 9.75, true};
  const report::FontSpec body{QStringLiteral("新細明體"), 9.75};
  report::Section& header = r.pageHeader();
  header.Height = 780;
  header.addLabel(QStringLiteral("Label2"), session().gCompanyName, 0, 0, 3600, 360, titleFont);
  header.addLabel(QStringLiteral("Label1"), QStringLiteral("客戶交易頻率分析報表"), 3660, 0, 3600, 360, titleFont,
                  report::Align::Center);
  header.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7500, 60, 1440, 300, small);
  header.addLabel(QStringLiteral("Label4"), FormatDispDate(platform::clock().today()), 8940, 60, 1900, 300, small);

  // The columns: caption, printed field, left, width, right-aligned.
  struct Column {
    const char* caption;
    const char* field;
    int left, width;
    bool right;
  };
  // Each left edge is the sum of the widths before it, and the last column ends at 10185 + 660 =
  // 10845, the report width. Changing one width means moving every column after it.
  const Column columns[8] = {{"客戶名稱", "P01", 0, 3585, false},    {"電話", "P03", 3585, 1300, false},
                             {"連絡人", "P04", 4885, 900, false},    {"連絡電話", "P05", 5785, 1300, false},
                             {"上次交易", "P06", 7085, 1100, false}, {"天數", "P07", 8185, 600, true},
                             {"出貨單編號", "P08", 8785, 1400, false}, {"週期", "P09", 10185, 660, true}};
  report::Section& detail = r.detail();
  detail.Height = 315;
  detail.KeepTogether = true;
  for (int i = 0; i < 8; ++i) {
    const Column& c = columns[i];
    const report::Align align = c.right ? report::Align::Right : report::Align::Left;
    // Caption and text box share left, width and alignment, so they line up; 30 is taken off the
    // width as a gap to the next column.
    header.addLabel(QStringLiteral("Cap%1").arg(i + 1), QString::fromUtf8(c.caption), c.left, 450, c.width - 30, 270,
                    caption, align);
    detail.addTextBox(QStringLiteral("Text%1").arg(i + 1), QString::fromUtf8(c.field), c.left, 30, c.width - 30, 255,
                      body, align);
  }
  header.addLine(QStringLiteral("Line1"), 0, 750, r.ReportWidth, 0);
  detail.addLine(QStringLiteral("Line2"), 0, 300, r.ReportWidth, 0);
  r.setDataSource(record);
  return r;
}

bool printTradingReport(const std::vector<DueCustomer>& rows, QWidget* parent) {
  records::PrintRequest request;
  // False stands for a cancelled dialog as well as for a failed print; the failure has already
  // been shown by then.
  if (!records::askPrintOptions(request)) return false;
  try {
    report::Report rpt = buildTradingReport(tradingPrintRecord(rows), session().gPrintMode);
    records::outputReport(rpt, QStringLiteral("客戶交易頻率分析報表 列印"), parent);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
    return false;
  }
  return true;
}

}  // namespace ganu::partners
