// The analyses' printouts laid out in the print faces: every label of their headers prints whole on its line (the
// period with its end date, the captions beside the print date and page number), on either paper and in either
// date form.
#include <functional>

#include "ganu/analysis/AnalysisReports.h"
#include "ganu/core/Session.h"
#include "tests/ganu/analysis/AnalysisFixture.h"
#include "tests/support/LabelsWhole.h"
#include "tests/support/LaidOut.h"

namespace ganu::analysis::test {
namespace {

// The labels of the sections that carry the headers.
QStringList labelNames(const report::Report& r) {
  QStringList names;
  for (const report::Section& s : r.sections())
    for (const report::Control& c : s.controls())
      if (c.Kind == report::ControlKind::Label) names << c.Name;
  return names;
}

class ReportLabelsTest : public AnalysisTest {};

TEST_F(ReportLabelsTest, EveryHeaderLabelPrintsWholeOnItsLine) {
  session.gCompanyName = QStringLiteral("甲乙股份有限公司");
  const QString period = QStringLiteral("112/12/01 ~ 112/12/31");
  const report::Table feed = printFeed(7, {{1, {QStringLiteral("甲公司"), QStringLiteral("112/12/05"), QStringLiteral("D1"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("2")}}});
  // The movement print has an eighth figure, the other movements.
  const report::Table movementFeed = printFeed(8, {{1, {QStringLiteral("P1 齒輪"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("14"), QStringLiteral("-1")}}});
  report::Table groups({QStringLiteral("編號"), QStringLiteral("A01")}, {{QStringLiteral("C1"), QStringLiteral("C1 甲公司")}});
  groups.children.assign(1, report::Table({QStringLiteral("編號"), QStringLiteral("B01"), QStringLiteral("B02"), QStringLiteral("B03"), QStringLiteral("B04"), QStringLiteral("B05"), QStringLiteral("B06"), QStringLiteral("B07"), QStringLiteral("項次")},
                                          {{QStringLiteral("C1"), QStringLiteral("112/12/05"), QStringLiteral("D1"), QStringLiteral("P1 齒輪"), QStringLiteral("2"), QStringLiteral("個"), QStringLiteral("100"), QStringLiteral("200"), 1}}));
  const QStringList captions = {QStringLiteral("客戶名稱"), QStringLiteral("銷貨金額"), QStringLiteral("銷貨成本"), QStringLiteral("毛利"), QStringLiteral("毛利率"), QStringLiteral("佔總毛利"), QStringLiteral("數量")};
  const std::vector<std::pair<const char*, std::function<report::Report()>>> reports = {
      {"RptTradHs", [&] { return tradeHistoryReport(feed, {period, QStringLiteral("P1 齒輪")}); }},
      {"RptImDvSm", [&] { return grossProfitReport(feed, true, period, captions); }},
      {"RptTradDI", [&] { return tradeDetailReport(groups, 0, period, false); }},
      {"RptTradDF", [&] { return movementReport(movementFeed, period, captions + QStringList{QStringLiteral("其他異動")}); }},
  };
  for (const int ymd : {0, 1}) {
    session.gYMDate = ymd;
    for (const int mode : {1, 3}) {
      session.gPrintMode = mode;
      for (const auto& [name, build] : reports) {
        SCOPED_TRACE(std::string(name) + " mode " + std::to_string(mode) + " date form " + std::to_string(ymd));
        const report::Report r = build();
        const QStringList cut = ganu::test::labelsNotWhole(report::laidOut(r), labelNames(r));
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace ganu::analysis::test
