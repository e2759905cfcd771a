// The page numbers of every printout that prints them on one page line: the page and the page count print whole, side
// by side, within the paper less its margins, right of "頁次：", for counts of thousands of pages, clear of the
// texts beside them.
#include <functional>

#include "ganu/accounting/accounts/RptAccFgClass.h"
#include "ganu/accounting/books/BookReports.h"
#include "ganu/accounting/books/Books.h"
#include "ganu/accounting/assets/AssetPrint.h"
#include "ganu/accounting/assets/Catalogue.h"
#include "ganu/admin/settings/RptDateNote.h"
#include "ganu/analysis/AnalysisReports.h"
#include "ganu/finance/banks/AccSQReports.h"
#include "ganu/finance/banks/RptBillCk.h"
#include "ganu/finance/cashbook/CashBookPrint.h"
#include "ganu/finance/cheques/ChequePrints.h"
#include "ganu/finance/statements/StatementPrint.h"
#include "ganu/finance/writeoffs/WriteOffReports.h"
#include "ganu/master/costing/CostPrints.h"
#include "ganu/master/product/ProductCard.h"
#include "ganu/print/queries/FindReport.h"
#include "ganu/print/reports/QuoteReport.h"
#include "ganu/print/reports/StyleLayout.h"
#include "ganu/production/manufacturing/ProductionPrints.h"
#include "ganu/production/notes/NotePrints.h"
#include "ganu/production/schedule/SchedulePrints.h"
#include "ganu/purchase/requisitions/RequisitionPrint.h"
#include "ganu/sales/delivery/RptDDvrNoQ.h"
#include "ganu/shell/RptPassWord.h"
#include "ganu/stock/StockReports.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "tests/support/LaidOut.h"
#include "tests/support/RecordFixture.h"

namespace ganu::test {
namespace {

using PageLinesTest = DocumentTest;

struct Printout {
  const char* name;
  std::function<report::Report()> build;
  const char* caption = "Label30";
  const char* numbers = "Label14";
  bool count = true;  // the page count follows the page
  const char* longest = "9999 / 9999";  // what its room on the designed width holds at least
};

std::vector<Printout> printouts() {
  using finance::statements::StatementKind;
  static const books::BookRows noLines;
  const books::PrintRows none{noLines.source(), {}};
  return {
      {"日記簿", [none] { return books::RptAccDateWK(QStringLiteral("日 記 簿 作 業 報 表"), {}, none); }},
      {"試算表", [none] { return books::RptAccTm(QStringLiteral("試 算 表 報 表"), {}, none); }},
      {"明細分類帳", [none] { return books::RptAccALKm(none); }},
      {"損益表", [none] { return books::RptAccFs(0, QStringLiteral("113/01/01"), QStringLiteral("113/12/31"), none); }},
      {"資產負債表", [none] { return books::RptAccFsg(QStringLiteral("113/01/01"), QStringLiteral("113/12/31"), none); }},
      {"會計科目列表", [] { return accounts::RptAccFgClass({}); }},
      {"固定資產", [] { return assets::AssetReport({}, {}); }},
      {"財產目錄", [] { return assets::CatalogueReport({}, QString()); }, "Label4", "Label5", false, "72000"},
      {"行事曆", [] { return admin::settings::RptDateNote({}, QString(), false); }},
      {"交易歷史", [] { return analysis::tradeHistoryReport({}, {}); }},
      {"銷售毛利", [] { return analysis::grossProfitReport({}, true, QString(), {}); }},
      {"交易明細", [] { return analysis::tradeDetailReport({}, 0, QString(), false); }},
      {"進出明細", [] { return analysis::movementReport({}, QString(), {}); }},
      {"銀行帳", [] { return finance::banks::RptAccSQ({}); }, "Label35", "Label37"},
      {"銀行帳合併", [] { return finance::banks::RptAccSQ2({}, {}); }},
      {"票據查核", [] { return finance::banks::RptBillCk(QString(), {}); }},
      {"日常帳", [] { return finance::cashbook::JournalReport({}); }},
      {"日常帳收付統計", [] { return finance::cashbook::StatisticsReport({}); }},
      {"票據明細", [] { return finance::cheques::RptMainNRck({}, false); }},
      {"對帳單", [] { return finance::statements::RptFCKPac(); }},
      {"對帳單明細", [] { return finance::statements::RptFCKPac2(); }},
      {"沖帳", [] { return finance::writeoffs::RptFCkMb(StatementKind::Receivable, false, {}, QString()); }},
      {"沖帳支票", [] { return finance::writeoffs::RptFCkMb(StatementKind::Payable, true, {}, QString()); }},
      {"應收付統計", [] { return finance::writeoffs::RptFPRSQ(StatementKind::Receivable, false, {}, QString(), QString()); }},
      {"應收付明細", [] { return finance::writeoffs::RptFPRSQ(StatementKind::Receivable, true, {}, QString(), QString()); }},
      {"加工流程成本", [] { grid::FlexGrid g; return costing::buildCostReport(g, {}, QString(), QString()); }, "Label30", "Label18"},
      {"材料成本", [] { grid::FlexGrid g; return costing::buildMaterialReport(g, {}, false, false, QString(), QString()); }, "Label30", "Label18", true, "999 / 999"},
      {"材料成本廠商", [] { grid::FlexGrid g; return costing::buildMaterialReport(g, {}, true, false, QString(), QString()); }, "Label30", "Label18"},
      {"查詢報表", [] { return queries::buildFindReport({}, {}); }, "Label6", "Label7", true, "99 / 99"},
      {"交易單樣式一", [] { return print::reports::createStyleReport(1); }, "LP202", "LP203"},
      {"交易單樣式二", [] { return print::reports::createStyleReport(2); }, "LP202", "LP203"},
      {"交易單樣式五", [] { return print::reports::createStyleReport(5); }, "LP202", "LP203"},
      {"報價單", [] { return print::reports::quoteDesign(); }, "L202", "Label32"},
      {"製令單", [] { return production::manufacturing::mfgOrderReport({}, {}); }},
      {"組拆單", [] { return production::manufacturing::assemblyNoteReport({}, {}); }},
      {"領料單", [] { return production::notes::stockNoteReport({}, {}); }},
      {"驗貨單", [] { return production::notes::inspectionReport({}); }},
      {"生產排程", [] { return production::schedule::scheduleReport({}, false); }},
      {"已交量統計", [] { return production::schedule::statsReport({}, QString(), 1); }},
      {"請購單", [] { return purchase::requisitions::RequisitionReport({}, {}); }, "L203", "LP203"},
      {"缺貨", [] { return sales::delivery::RptDDvrNoQ(QString(), {}); }},
      {"使用者權限", [] { return shell::RptPassWord::build({}); }, "Label3", "LabPage"},
      {"盤點單", [] { return stock::RptStkv({}, {}); }},
      {"不堪品", [] { return stock::RptDBad({}, {}); }},
  };
}

// Where a text of a laid-out page prints, left to right: its text's width within its box, placed as it is aligned.
std::pair<int, int> ink(const report::Item& it) {
  const int width = std::min(report::textWidth(it.text, it.font), it.rect.width());
  int left = it.rect.x();
  if (it.align == report::Align::Right) left += it.rect.width() - width;
  if (it.align == report::Align::Center) left += (it.rect.width() - width) / 2;
  return {left, left + width};
}

// Each printout laid out with no left margin and with the print options' default of 600 twips: its page numbers
// "1 / 1" in one box right of the caption's text that takes the room up to the paper's edge less the margins and
// never passes it, wide enough for "9999 / 9999" on the designed width (the numbers of thousands of pages, where a
// box per number held one digit), and no other text of the line (a title, a print date) printing into the numbers.
TEST_F(PageLinesTest, EveryPrintoutsPageNumbersPrintWholeWithinThePaper) {
  for (const int margin : {0, 600}) {
    session.gLeftMargin = margin;
    for (const Printout& p : printouts()) {
      SCOPED_TRACE(std::string(p.name) + " " + std::to_string(margin));
      const report::Report r = p.build();
      const report::Document doc = report::laidOut(r);
      ASSERT_FALSE(doc.pages.empty());
      const std::vector<const report::Item*> caption = doc.pages.at(0).find(QString::fromUtf8(p.caption));
      const std::vector<const report::Item*> numbers = doc.pages.at(0).find(QString::fromUtf8(p.numbers));
      ASSERT_EQ(caption.size(), 1u);
      ASSERT_EQ(numbers.size(), 1u);
      const report::Item& c = *caption.front();
      const report::Item& n = *numbers.front();
      EXPECT_EQ(c.text, QStringLiteral("頁次："));
      EXPECT_EQ(n.text, p.count ? QStringLiteral("1 / 1") : QStringLiteral("1"));
      EXPECT_GE(n.rect.x(), c.rect.x() + report::textWidth(c.text, c.font));
      EXPECT_EQ(n.rect.x() + n.rect.width(), doc.pageSize.width() - r.RightMargin);
      if (margin == 0) {
        EXPECT_LE(report::textWidth(QString::fromUtf8(p.longest), n.font), n.rect.width());
      }
      const int from = n.rect.x(), to = ink(n).second;
      for (const report::Item& other : doc.pages.at(0).items) {
        if (other.kind != report::Item::Kind::Text || other.text.isEmpty() || &other == &c || &other == &n) continue;
        const int shared = std::min(other.rect.bottom(), c.rect.bottom()) - std::max(other.rect.top(), c.rect.top());
        if (shared * 2 <= std::min(other.rect.height(), c.rect.height())) continue;  // another line
        const auto [left, right] = ink(other);
        EXPECT_TRUE(right <= from || left >= to) << other.control.toStdString() << " \"" << other.text.toStdString()
                                                 << "\" prints over the page numbers";
      }
    }
  }
}

}  // namespace
}  // namespace ganu::test
