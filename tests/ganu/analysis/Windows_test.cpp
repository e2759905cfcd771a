// The four windows: opened by name as the menus open them, run, and printed to PDF twice in a row, where the
// second print carries only the second run's rows; the settings they keep; screenshots.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>

#include "ganu/analysis/AnalysisRun.h"
#include "ganu/analysis/Windows.h"
#include "ganu/analysis/frmImDvSm.h"
#include "ganu/analysis/frmTradDF.h"
#include "ganu/analysis/frmTradDI.h"
#include "ganu/analysis/frmTradHs.h"
#include "ganu/core/Dates.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/print/staging/Stagings.h"
#include "ganu/shell/CommandMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "tests/ganu/analysis/AnalysisFixture.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RowTexts.h"
#include "tests/support/LaidOut.h"

namespace ganu::analysis::test {
namespace {

using text::u;

// Each test starts from the same two customers, two products and four December 2023 documents. The
// expected figures further down are worked out from these, so a change to a seeded quantity, price
// or stock changes them as well.
class WindowsTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    registerWindows();
    // The handed product outlives the window that received it, so a value from an earlier test
    // would otherwise prefill the history window here.
    setHistoryProduct({}, {});  // as the main menu leaves it
    session.gCompanyName = u("甲乙股份有限公司");
    customer("C1", "甲公司", "甲簡");
    customer("C2", "乙公司", "乙簡");
    product("P1", "齒輪", 30, 50, "成品");
    product("P2", "軸承", 4, 8, "成品");
    add({"出貨單", "D1", 20231205, "C1", "甲公司", {{"P1", 2, 100}}, u("王")});
    // D2 is the one document that carries P2 and the one for customer C2, so filtering on either
    // leaves just this sale.
    add({"出貨單", "D2", 20231212, "C2", "乙公司", {{"P2", 3, 10}}, u("李")});
    add({"銷退單", "S1", 20231215, "C1", "甲公司", {{"P1", 1, 100}}, u("王")});
    add({"進貨單", "R1", 20231207, "F1", "供應商", {{"P1", 10, 30}}});
  }
  // Closing comes first, then unregistering, then the flush of deferred deletions. The flush runs
  // before the base class tears down, so windows waiting for deletion are destroyed while the
  // fixture's session is still in place.
  void TearDown() override {
    for (const char* name : {"frmTradHs", "frmImDvSm", "frmTradDI", "frmTradDF"}) {
      // A test may have closed its window already or never opened it, hence the null check.
      if (QWidget* w = loadedWindow(u(name))) w->close();
      unregisterWindow(u(name));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AnalysisTest::TearDown();
  }
  // Loads a registered window by name and casts it to W. The inputs are set as properties before
  // show(), so that they are in place when the window first appears, and processEvents() lets
  // queued work finish before the caller reads any widget.
  template <class W>
  W* open(const char* name, const std::vector<std::pair<const char*, QVariant>>& inputs = {}) {
    auto* w = qobject_cast<W*>(loadWindow(u(name)));
    EXPECT_TRUE(w);
    for (const auto& [key, value] : inputs) w->setProperty(key, value);
    w->show();
    QApplication::processEvents();
    return w;
  }
  // Clicks the given button while printing is directed to a PDF and returns the text of the
  // result. The running number gives each print in a test its own path, so a second print can't be
  // mistaken for the first one's output.
  QString print(const QString& name, QPushButton* button, int mode = 3,
                const std::function<void(const records::PrintRequest&)>& staging = {}) {
    return ganu::test::printToPdf(session, tempPath(u("pdf/") + name + QString::number(++prints_)), mode,
                                  [button] { button->click(); }, staging);
  }
  // The grab is checked on every run, but a picture is written only when GANU_SCREENSHOTS names a
  // folder.
  static void screenshot(QWidget* w, const char* file) {
    const QImage picture = w->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
    if (!folder.isEmpty()) {
      EXPECT_TRUE(picture.save(folder + u("/") + u(file), "PNG"));
    }
  }
  int prints_ = 0;
};

TEST_F(WindowsTest, TheMenuCommandsOpenThemOnceRegistered) {
  for (const char* command : {"mTradHs", "mImDvSm", "mTradDI", "mTradDF"})
    EXPECT_TRUE(shell::isCommandAvailable(u(command))) << command;
  // The menu's history opens without a product, whatever was handed before.
  setHistoryProduct(u("P1"), u("齒輪"));
  shell::runCommand(u("mTradHs"));
  auto* w = qobject_cast<frmTradHs*>(loadedWindow(u("frmTradHs")));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Txt4->text(), QString());
  EXPECT_EQ(w->fa->Rows(), 2);
  EXPECT_EQ(lastHistoryProduct().first, QString());
}

TEST_F(WindowsTest, TradeHistoryOpensOnTheHandedProductAndPrintsTheVisibleTab) {
  // The PDF checks depend on this external program, so a machine without it stops here with a
  // clear cause.
  ASSERT_FALSE(QStandardPaths::findExecutable(u("pdftotext")).isEmpty());
  auto* w = open<frmTradHs>("frmTradHs", {{"InPrtNu", u("P1")}, {"InPrtNa", u("齒輪")}});
  EXPECT_EQ(w->windowTitle(), u("交易歷史查詢  [") + session.gUserName + u("]"));
  EXPECT_EQ(w->MBox_Imp[0]->text(), LongToDateStr(20231201));
  EXPECT_EQ(w->Txt4->text(), u("P1"));
  // P1 occurs in D1, S1 and R1, but not in D2: 1 header + 3 lines + 3 subtotals + 1 total = 8.
  ASSERT_EQ(w->fa->Rows(), 8);  // header, three lines with their subtotals, the total row
  EXPECT_EQ(w->fa->TextMatrix(1, 3), u("銷D1"));
  // Sales count up, while sales returns and receipts count down: 2 - 1 - 10 = -9.
  EXPECT_EQ(w->fa->TextMatrix(7, 4), u("-9"));
  EXPECT_EQ(w->fa2->TextMatrix(2, 7), u("100"));
  screenshot(w, "trade-history.png");

  // Tab 2 carries the purchases, so the print has R1 with its quantity of 10 and must not show the
  // sale D1. Tab 1 below is the reverse, with the return S1 and without R1.
  w->SSTab1->setCurrentIndex(2);
  QString text = print(u("hs"), w->Cmd_Print);
  for (const char* field : {"甲乙股份有限公司", "歷史交易資料查詢", "P1齒輪", "進R1", "供應商", "數量合計：10"})
    EXPECT_TRUE(text.contains(u(field))) << field << " in " << text.toStdString();
  EXPECT_FALSE(text.contains(u("銷D1")));
  w->SSTab1->setCurrentIndex(1);
  text = print(u("hs"), w->Cmd_Print);
  EXPECT_TRUE(text.contains(u("銷退S1")));
  EXPECT_FALSE(text.contains(u("進R1")));

  // A supplier picked with the customer button's code stays on its own side: the customer C1 alone.
  w->Txt2->setText(u("C1"));
  w->Command3->click();
  EXPECT_EQ(w->Txt2->text(), QString());
  // The product stays readable for the trade detail query after the window closes; the menu empties it.
  w->close();
  // Pending deletions are carried out first, so the product checked next is read after the window
  // has gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(lastHistoryProduct().first, u("P1"));
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("TradHsLWs")), u("2500,1200,1800,1200,1200,1300,1400,"));
}

TEST_F(WindowsTest, APeriodBoundThatIsNoDateIsRefusedBeforeAnyQueryRuns) {
  // The last of February with its day made 30: a text of the date box's form that is no date.
  const QString noDate = LongToDateStr(20240229).chopped(2) + u("30");
  const char* const windows[] = {"frmTradHs", "frmImDvSm", "frmTradDI", "frmTradDF"};
  for (const char* name : windows) {
    // Each bound is spoiled in turn while the other stays valid, which shows that both are checked
    // on their own.
    for (int bound = 0; bound < 2; ++bound) {
      SCOPED_TRACE(std::string(name) + " bound " + std::to_string(bound));
      auto* w = open<AnalysisWindow>(name);
      w->MBox_Imp[0]->setText(LongToDateStr(20231201));
      w->MBox_Imp[1]->setText(LongToDateStr(20231231));
      w->MBox_Imp[size_t(bound)]->setText(noDate);
      // The loop handles all four windows through their common base type, so the grid is looked up
      // by its object name.
      auto* grid = w->findChild<grid::FlexGrid*>(u("fa"));
      ASSERT_TRUE(grid);
      const int rowsBefore = grid->Rows();
      prompter->clear();
      w->Cmd_RestView->click();
      // Exactly one message is expected, and the unchanged row count below shows that the refused
      // run did not touch the grid.
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, u("日期格式錯誤，請重新輸入!"));
      EXPECT_EQ(prompter->last().title, u("日期格式錯誤"));
      EXPECT_EQ(grid->Rows(), rowsBefore);
      // Mended, the same window runs.
      w->MBox_Imp[size_t(bound)]->setText(LongToDateStr(bound == 0 ? 20231201 : 20231231));
      prompter->clear();
      w->Cmd_RestView->click();
      EXPECT_TRUE(prompter->shown.empty());
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

TEST_F(WindowsTest, GrossProfitRunsPrintsAndKeepsItsChoices) {
  auto* w = open<frmImDvSm>("frmImDvSm");
  EXPECT_EQ(w->MBox_Imp[0]->text(), FormatDispDate(QDate(2024, 1, 1)));
  // The window opens on a period starting 1 January 2024, later than every seeded document, so the
  // period is moved to December 2023 before the query runs.
  w->MBox_Imp[0]->setText(LongToDateStr(20231201));
  w->MBox_Imp[1]->setText(LongToDateStr(20231231));
  w->Cmd_RestView->click();
  // The header, one row for each of the two customers, and the total.
  ASSERT_EQ(w->fa->Rows(), 4);
  EXPECT_EQ(w->fa->TextMatrix(1, 1), u("甲公司"));
  EXPECT_EQ(w->fa->TextMatrix(1, 5), u("70"));  // 200 - 100 sold, 1 x 30 cost
  EXPECT_EQ(w->fa->TextMatrix(3, 1), u("//合計//"));
  EXPECT_EQ(w->fa->CellForeColor(3, 1), QColor(219, 0, 109));
  screenshot(w, "gross-profit.png");
  QString text = print(u("gp"), w->Cmd_Print);
  for (const char* field : {"客戶銷售毛利統計報表", "甲公司", "乙公司", "//合計//", "銷貨毛利"})
    EXPECT_TRUE(text.contains(u(field))) << field;
  // Narrowing to C2 and printing again shows that the rows staged for the first print do not leak
  // into the second.
  w->Txt1->setText(u("C2"));
  w->Cmd_RestView->click();
  text = print(u("gp"), w->Cmd_Print);
  EXPECT_TRUE(text.contains(u("乙公司")));
  EXPECT_FALSE(text.contains(u("甲公司")));
  // These choices are changed after the last query and the window is then closed, so the settings
  // read below show what closing keeps.
  w->Op[1]->setChecked(true);
  w->Check1->setChecked(true);
  w->close();
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("ImDvS1")), u("1"));
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("ImDvS2")), u("1"));
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("ImDvSmLWs")).count(QLatin1Char(',')), 6);
}

TEST_F(WindowsTest, TradeDetailsPrintOnlyTheRowsOfTheLastRun) {
  auto* w = open<frmTradDI>("frmTradDI");
  w->Cmd_RestView->click();
  EXPECT_EQ(w->fa->TextMatrix(1, 8), u("N00000001"));
  EXPECT_EQ(w->fa->TextMatrix(w->fa->Rows() - 1, 8), u("Dm2"));
  screenshot(w, "trade-details.png");
  // The print options dialog stages the grid on OK, as the real one does.
  const auto stage = [](const records::PrintRequest& r) {
    ASSERT_TRUE(r.lines);
    print::staging::TradeDetailOptions o;
    o.party = print::staging::TradeDetailOptions::Party(r.lines->property("partyKind").toInt());
    for (int row = 1; row < r.lines->Rows(); ++row) {
      QStringList cells;
      for (int c = 0; c < r.lines->Cols(); ++c) cells << r.lines->TextMatrix(row, c);
      o.rows.push_back(cells);
    }
    print::staging::stageTradeDetailPrint(o);
  };
  QString text = print(u("di"), w->Cmd_Print, 3, stage);
  for (const char* field : {"甲乙股份有限公司銷貨明細表", "客戶名稱：", "甲公司", "乙公司", "退S1", "合計加總"})
    EXPECT_TRUE(text.contains(u(field))) << field << " in " << text.toStdString();
  // Only D2 matches C2, so D1 and S1 must vanish from the print. The grand total 合計加總 is expected
  // to go with them, now that a single customer is left.
  w->Txt2->setText(u("C2"));
  w->Cmd_RestView->click();
  text = print(u("di"), w->Cmd_Print, 3, stage);
  EXPECT_TRUE(text.contains(u("乙公司")));
  for (const char* gone : {"甲公司", "D1", "退S1", "合計加總"}) EXPECT_FALSE(text.contains(u(gone))) << gone;
  // Suppliers: the title follows the kind chosen.
  w->Op[1]->click();
  EXPECT_EQ(w->Command1->text(), u("廠商"));
  // C2 is a customer's code and the one receipt, R1, belongs to F1; leaving the filter in place
  // would hide it.
  w->Txt2->clear();
  w->Cmd_RestView->click();
  text = print(u("di"), w->Cmd_Print, 3, stage);
  EXPECT_TRUE(text.contains(u("進貨明細表")));
  EXPECT_TRUE(text.contains(u("R1")));
}

TEST_F(WindowsTest, TradeDetailsOpenOnTheProductLastHandedToTheHistory) {
  // The history window is opened and closed again just to hand over P2; nothing is queried or
  // printed in it.
  open<frmTradHs>("frmTradHs", {{"InPrtNu", u("P2")}, {"InPrtNa", u("軸承")}})->close();
  auto* w = open<frmTradDI>("frmTradDI");
  EXPECT_EQ(w->Txt4->text(), u("P2"));
  // No query button has been pressed, so the rows for P2 were already loaded when the window
  // opened.
  EXPECT_EQ(w->fa->TextMatrix(2, 2), u("D2"));
  w->Check1->setChecked(true);
  w->close();
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("TradDIvTax")), u("1"));
}

TEST_F(WindowsTest, MovementPrintsTheRowsWithMovementOnly) {
  // P3 has stock but no document behind it, which makes it the product that the print must leave
  // out.
  product("P3", "閒置", 0, 5, "成品");
  // A requisition has no column of its own in the traded products' list: the spare part moved by other movement
  // only.
  product("P4", "備品", 0, 6, "成品");
  // Takes 2 of P4 out of stock. With 6 left now, the period must have begun with 8, and the
  // difference belongs under 其他異動.
  add({"領料單", "Q1", 20231220, {}, {}, {{"P4", 2, 0}}});
  auto* w = open<frmTradDF>("frmTradDF");
  w->Op[1]->setChecked(true);
  w->Combo2->setCurrentText(u("成品"));
  w->runQuery();
  ASSERT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(w->fa->TextMatrix(0, 5), u("本期銷貨"));
  EXPECT_EQ(w->fa->TextMatrix(1, 2), u("41"));  // 50 now, less the receipt of 10 and the return of 1, plus the delivery of 2
  screenshot(w, "product-movement.png");
  platform::SaveSetting(u("PrintSet"), u("Prt1501"), u("1"));
  QString text = print(u("df"), w->Cmd_Print);
  for (const char* field : {"產品物料異動查詢", "齒輪", "軸承", "備品", "本期銷貨", "其他異動"})
    EXPECT_TRUE(text.contains(u(field))) << field;
  EXPECT_FALSE(text.contains(u("閒置")));

  // Each printed row reads from its start to its end stock, the other movement before the end, under the captions
  // of the grid; the figures stay on the report's width.
  const report::Document doc = report::laidOut(w->movementPrint());
  ASSERT_EQ(doc.pages.size(), 1u);
  const report::Page& page = doc.pages[0];
  // Both arrays run from left to right as printed and are matched by index. Text8 with Label13
  // (其他異動) stands before Text7 with Label11 (本期庫存), so the control numbers do not give the order.
  const char* const order[] = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text7"};
  const char* const captions[] = {"Label6", "Label7", "Label8", "Label9", "Label10", "Label13", "Label11"};
  // Stops the test if a control is absent, because the calls to front() below need at least one
  // item.
  for (const char* control : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Label6", "Label7",
                              "Label8", "Label9", "Label10", "Label11", "Label13"})
    ASSERT_FALSE(page.find(u(control)).empty()) << control;
  QStringList names, headings;
  for (int i = 0; i < 7; ++i) headings << page.texts(u(captions[i])).value(0);
  EXPECT_EQ(headings, QStringList({u("上期庫存"), u("本期進貨"), u("本期退貨"), u("本期銷貨"), u("本期退貨"), u("其他異動"),
                                   u("本期庫存")}));
  std::vector<QStringList> figures(7);
  for (int i = 0; i < 7; ++i) {
    figures[size_t(i)] = page.texts(u(order[i]));
    const report::Item* box = page.find(u(order[i])).front();
    const report::Item* caption = page.find(u(captions[i])).front();
    // Figure and caption must share a right edge, and each figure must begin to the right of where
    // the previous one ends, so columns neither drift from their captions nor overlap.
    EXPECT_EQ(box->rect.right(), caption->rect.right()) << order[i];
    if (i > 0) {
      EXPECT_GT(box->rect.left(), page.find(u(order[i - 1])).front()->rect.right()) << order[i];
    }
  }
  names = page.texts(u("Text1"));
  EXPECT_EQ(names, QStringList({u("齒輪"), u("軸承"), u("備品")}));
  EXPECT_LE(page.find(u("Text7")).front()->rect.right() - page.find(u("Text1")).front()->rect.left(), 10770);
  for (qsizetype row = 0; row < names.size(); ++row) {
    const auto v = [&](int i) { return shownValue(figures[size_t(i)].value(row)); };
    // Start + receipts - purchase returns - sales + sales returns + other = end. For P1 that is 41
    // + 10 - 0 - 2 + 1 + 0 = 50, for P2 11 - 3 = 8, and for P4 8 - 2 = 6.
    EXPECT_EQ(v(0) + v(1) - v(2) - v(3) + v(4) + v(5), v(6)) << names[row].toStdString();
  }
  // Index 5 is the 其他異動 column and row 2 is 備品, the third name printed.
  EXPECT_EQ(figures[5].value(2), u("-2"));  // the requisition
  EXPECT_EQ(figures[0].value(2), u("8"));
  // Every seeded product is 成品, so this category matches none of them and the next print must not
  // repeat the earlier rows.
  w->Combo2->setCurrentText(u("零件"));
  w->runQuery();
  text = print(u("df"), w->Cmd_Print);
  EXPECT_FALSE(text.contains(u("齒輪")));
  w->close();
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("TradDFs3")), u("1"));
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("TradDFs2")), u("零件"));
}

}  // namespace
}  // namespace ganu::analysis::test

namespace ganu::analysis::test {
namespace {

// The history's one write, the staging of 交易歷史: a failure at any of its writes leaves the rows of the previous
// query, shows "查詢錯誤", and the next query goes through.
class HistoryStagingTest : public ganu::test::DocumentTest {};

TEST_F(HistoryStagingTest, AFailedStagingKeepsThePreviousRows) {
  // The rows are inserted directly because this fixture does not derive from AnalysisTest and so
  // has no add().
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 廠商編號, 廠商名稱) VALUES ('D1', 20231205, 'C1', '甲'), "
                                             "('D2', 20231206, 'C2', '乙')"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 數量, 單價, 小計, 項次) VALUES "
                                             "('D1', 'P1', 1, 5, 5, 1), ('D2', 'P1', 2, 5, 10, 1), ('D2', 'P2', 3, 1, 3, 2)"));
  registerWindows();
  setHistoryProduct({}, {});
  auto* w = qobject_cast<frmTradHs*>(loadWindow(QStringLiteral("frmTradHs")));
  ASSERT_TRUE(w);
  w->show();
  w->Txt4->setText(QStringLiteral("P1"));
  // The first run stages the two P1 lines. Clearing the product afterwards lets the P2 line in as
  // well, so old and new results differ and a half-finished staging would be noticed.
  ASSERT_TRUE(w->RunHistoryQuery());
  w->Txt4->clear();
  // Installed after the first run, so that only the writes of the repeated query are counted and
  // made to fail.
  installWriteCounters({{&Session::gConnTemp, {QStringLiteral("交易歷史")}}});
  const auto staged = [this] {
    return ganu::test::rowTexts(*session.gConnTemp, QStringLiteral("SELECT Nu, A3, A7 FROM 交易歷史 ORDER BY Nu")).join(u';').toStdString();
  };
  EXPECT_EQ(staged(), "1|銷D1|1;2|銷D2|2");
  // Two rows emptied, three written.
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnTemp, [w] { return w->RunHistoryQuery(); }, staged, QStringLiteral("查詢錯誤")), 6);
  EXPECT_EQ(staged(), "1|銷D1|1;2|銷D2|2;3|銷D2|3");
  w->close();
  // Done by hand, since this fixture does not share the window cleanup of WindowsTest.
  unregisterWindow(QStringLiteral("frmTradHs"));
}

}  // namespace
}  // namespace ganu::analysis::test
