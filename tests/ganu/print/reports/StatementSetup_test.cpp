// The statement reports' set-up at creation: preview position, the user-laid-out columns, the sender block.
#include <gtest/gtest.h>

#include "ganu/core/RuntimeError.h"
#include "ganu/print/reports/StatementSetup.h"
#include "tests/ganu/print/reports/ReportTestText.h"
#include "tests/support/SessionFixture.h"

namespace ganu::print::reports {
namespace {

using test_text::u;

// A statement report with the sections and controls the set-up works on, all at Left 5 and 100 wide.
report::Report statementReport() {
  report::Report r;
  r.Name = u("RptFCKPacPrt");
  r.addGroup(u("StockGroup_Header"), 300, u("StockGroup_Footer"), 0);
  r.detail().Name = u("StockDetail");
  for (int k = 1; k <= 11; ++k) {
    // Headings Lab201 to Lab211 and cells Text201 to Text211 pair up by number. All start with the
    // same caption, place and 9 point font, so any difference seen later comes from the set-up.
    r.groupHeader().addLabel(QStringLiteral("Lab%1").arg(200 + k), u("設計"), 5, 0, 100, 240, {u("新細明體"), 9});
    r.detail().addTextBox(QStringLiteral("Text%1").arg(200 + k), u("日期"), 5, 0, 100, 240, {u("新細明體"), 9});
  }
  return r;
}

class StatementSetupTest : public test::SessionTest {
 protected:
  // Looks the control up on each call, so it stays right after a test has replaced r.
  const report::Control& heading(int k) { return r.groupHeader().control(QStringLiteral("Lab%1").arg(200 + k)); }
  const report::Control& cell(int k) { return r.detail().control(QStringLiteral("Text%1").arg(200 + k)); }
  report::Report r = statementReport();
};

TEST_F(StatementSetupTest, TheDefaultColumnsAndThePreviewPosition) {
  setUpStatementColumns(r);
  EXPECT_EQ(r.WindowTop, 650);
  EXPECT_EQ(r.WindowLeft, 250);
  // Each left edge is the one before it plus the space its column takes: 0, then 1000, then 1000 +
  // 1425 = 2425, then 2425 + 1260 = 3685.
  const int lefts[] = {0, 1000, 2425, 3685, 5955, 6845, 7400, 8255, 9230};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(heading(k).Left, lefts[k - 1]) << k;
    EXPECT_EQ(cell(k).Left, lefts[k - 1]) << k;
    EXPECT_EQ(cell(k).Font.Size, 11);
  }
  EXPECT_FALSE(heading(10).Visible);
  EXPECT_FALSE(cell(10).Visible);
  EXPECT_EQ(heading(10).Caption, u("結帳"));
  // Column 9 starts at 9230 and takes 780, which gives 10010. Hidden column 10 takes no space in
  // between.
  EXPECT_EQ(heading(11).Left, 10010);
  EXPECT_EQ(cell(11).Width, 460);
  EXPECT_EQ(heading(4).Caption, u("產品名稱"));
}

TEST_F(StatementSetupTest, OnlyTheExactFlagShowsAColumnAndShortListsStop) {
  settings->save(u("Settings"), u("PrSetPrt1"), u("0,0,0,0,0,0,0,0,0,0,1,"));
  settings->save(u("Settings"), u("PrSetPrt4"), u("10.5"));
  setUpStatementColumns(r);
  // The ten hidden columns add nothing. Column 11 then stands at 40, whereas column 3 as the first
  // one shown below stands at 0.
  EXPECT_EQ(heading(11).Left, 40);
  EXPECT_EQ(heading(11).Width, 460);
  // The stored 10.5 ends up as a whole point size.
  EXPECT_EQ(heading(11).Font.Size, 10);
  EXPECT_FALSE(heading(1).Visible);

  // The set-up has already moved and hidden controls, so the next case needs a fresh report.
  r = statementReport();
  // Flags are compared as text, spaces included: " 1" and "1 " are not "1", so columns 1 and 2
  // stay hidden.
  settings->save(u("Settings"), u("PrSetPrt1"), u(" 1,1 ,1,0,0,0,0,0,0,0,0,"));
  // Three widths are enough here because column 3 is the last one shown.
  settings->save(u("Settings"), u("PrSetPrt3"), u("1000,1425,1260.5,"));
  setUpStatementColumns(r);
  EXPECT_FALSE(heading(1).Visible);
  EXPECT_FALSE(heading(2).Visible);
  EXPECT_EQ(heading(3).Left, 0);

  r = statementReport();
  // Two names and a closing comma make three items, the last one empty. The fourth column has no
  // item to read, which raises error 9, subscript out of range.
  settings->save(u("Settings"), u("PrSetPrt2"), u("日期,單號,"));
  try {
    setUpStatementColumns(r);
    ADD_FAILURE() << "set up with three captions";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 9);
    // The message has to name the setting, so that the user can tell which stored list is too
    // short.
    EXPECT_TRUE(e.description().contains(u("PrSetPrt2")));
  }
}

TEST_F(StatementSetupTest, TheMailingCoverCarriesTheSender) {
  report::Report cover;
  for (int i = 1; i <= 4; ++i) cover.detail().addLabel(QStringLiteral("Label%1").arg(i), {}, 0, i * 300, 4000, 240);
  session.gCompanyName = u("永興機械股份有限公司");
  session.gCompanyZip = u("407");
  session.gCompanyAddr = u("台中市西屯區工業一路100號");
  session.gCompanyTel = u("04-23590000");
  setUpMailingCover(cover);
  EXPECT_EQ(cover.detail().control(u("Label1")).Caption, u("永興機械股份有限公司"));
  // Zip code and address are joined by one space.
  EXPECT_EQ(cover.detail().control(u("Label2")).Caption, u("407 台中市西屯區工業一路100號"));
  EXPECT_EQ(cover.detail().control(u("Label3")).Caption, u("電話:04-23590000"));
  // The test gives the session no fax number, so the label keeps its prefix alone.
  EXPECT_EQ(cover.detail().control(u("Label4")).Caption, u("傳真:"));
}

}  // namespace
}  // namespace ganu::print::reports
