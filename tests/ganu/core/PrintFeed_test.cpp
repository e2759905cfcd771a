/*
 * Fills the print feed table 暫存表 from a detail grid built in memory and compares the stored rows
 * with expected ones. A test sets session formats and stored settings, loads the grid, calls
 * FillPrintTempFromGrid and reads the table back through the temp connection. The fill draws on
 * the grid, the session and the settings together, so whatever a test leaves in them also shapes
 * its later fills. The session flag gPrtEntGrid is different: a fill clears it whether it succeeds
 * or fails, so it has to be set again before each outsourcing print.
 */
#include "ganu/core/PrintFeed.h"

#include <QRegularExpression>

#include "platform/grid/FlexGrid.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

// A delivery-note line: columns 1 to 12 of the detail grid.
QStringList dvrLine(const QString& code, const QString& name, const QString& qty, const QString& unit,
                    const QString& price, const QString& amount, const QString& link = {}, const QString& other = {},
                    const QString& note = {}) {
  // Element i lands in grid column i + 1, so the quantity is in column 4 and the link in column 9.
  // The fixed 100 and 90 sit in columns 3 and 8; no expected feed row contains them, so reading a
  // wrong column shows up at once.
  return {code, name, QStringLiteral("100"), qty, unit, price, amount, QStringLiteral("90"), link, other, note, {}};
}

// GoogleTest builds a new fixture object for each test, so grid contents and session values set
// here do not carry over from one test to the next.
class PrintFeedTest : public test::DataFolderTest {
 protected:
  void SetUp() override {
    openDatabases();
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0.00");
    session.gSpecMark = QStringLiteral("《");
    // Rows per page for print modes 0 and 1 in these tests: a single line becomes 14 feed rows, 15
    // lines become 28.
    session.gP2mSCnt = 14;
    // Zero means quotations have no line count of their own, and mode 4 then completes pages of 30
    // rows.
    session.gQuSmLines = 0;
  }

  // The detail grid: caption row, the lines (columns 1 on), the blank entry line.
  void setLines(const std::vector<QStringList>& lines, int cols = 13) {
    grid.setCols(cols);
    // The extra last row must not reach the feed. With 14 lines and pages of 14 rows, counting it
    // as a line would give 28 rows instead of 14.
    grid.setRows(int(lines.size()) + 2);
    for (int c = 1; c < cols; ++c) grid.setTextMatrix(0, c, QStringLiteral("欄%1").arg(c));
    for (int r = 0; r < int(lines.size()); ++r) {
      grid.setTextMatrix(r + 1, 0, QString::number(r + 1));
      // Cells that do not fit the grid width are dropped: with 12 columns, at most the first 11
      // cells of a line are written.
      for (int c = 0; c < lines[r].size() && c + 1 < cols; ++c) grid.setTextMatrix(r + 1, c + 1, lines[r][c]);
    }
  }
  // With n = 0 the grid has just its caption row and the blank row, which is how the cases without
  // lines are built.
  void setSimpleLines(int n) {
    std::vector<QStringList> lines;
    for (int i = 1; i <= n; ++i)
      lines.push_back(dvrLine(QStringLiteral("A%1").arg(i), QStringLiteral("品%1").arg(i), QStringLiteral("2"),
                              QStringLiteral("個"), QStringLiteral("10"), QStringLiteral("20")));
    setLines(lines);
  }

  db::Recordset feed() {
    // SQLite promises no row order without ORDER BY. Sorting by SNum lets the tests treat row
    // index 0 as the first printed line.
    return session.gConnTemp->query(QStringLiteral("SELECT * FROM 暫存表 ORDER BY SNum"));
  }
  // P01..P20 of one feed row: null columns as "<null>".
  static QStringList columns(const db::Recordset& rs, int row) {
    QStringList out;
    for (int i = 1; i <= 20; ++i) {
      // Width 2 with a zero as filler turns 1 into P01 and leaves 20 as P20.
      const QVariant v = rs.value(row, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
      out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return out;
  }
  // Keeps a null column apart from an empty string, because the fill uses both: hidden prices are
  // stored as empty text, while columns a layout does not use stay null.
  static QString p(const db::Recordset& rs, int row, int column) {
    const QVariant v = rs.value(row, QStringLiteral("P%1").arg(column, 2, 10, QLatin1Char('0')));
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
  }
  // Switches are stored as text, "1" or "0". The fill reads them when it runs, so a change between
  // two calls affects the second one.
  void set(const char* section, const char* key, const char* value) {
    settings->save(QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(value));
  }

  grid::FlexGrid grid;
};

// Follows one line through the whole row. P01 joins code and name, P02 joins quantity and unit,
// and P08 repeats the quantity alone. The format 0.0 turns 1,500 into 1,500.0 with its thousands
// separator kept, and price and amount get two decimals from the price format.
TEST_F(PrintFeedTest, ADeliveryNoteLineInStyleTwo) {
  session.gQtyFmt = QStringLiteral("0.0");
  setLines({dvrLine(QStringLiteral("A001"), QStringLiteral("螺絲《M3"), QStringLiteral("1,500"), QStringLiteral("個"),
                    QStringLiteral("12.5"), QStringLiteral("18,750"), QStringLiteral("訂11301150001-1"),
                    QStringLiteral("其他值"), QStringLiteral("急件"))});
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
  const db::Recordset rs = feed();
  ASSERT_EQ(rs.rowCount(), 14);
  EXPECT_EQ(rs.value(0, QStringLiteral("SNum")).toInt(), 1);
  // P14 to P16 hold the note, the other value and the link. The link loses its leading 訂, so
  // 訂11301150001-1 is stored as 11301150001-1.
  const QStringList expected = {"A001 / 螺絲《M3", "1,500.0個", "12.50", "18,750.00", "個", "A001", "螺絲《M3",
                                "1,500.0", "<null>", "<null>", "<null>", "<null>", "<null>", "急件", "其他值",
                                "11301150001-1", "<null>", "<null>", "<null>", "<null>"};
  EXPECT_EQ(columns(rs, 0), expected);
  EXPECT_TRUE(prompter->shown.empty());
}

struct PageCase {
  const char* name;
  int printMode;
  int lines;
  // Copied to gP2mSCnt. Modes 0 and 1 round up to this number; the cases for modes 2 and 3 round
  // up to 30 although it holds 14 or 8.
  int perHalfPage;
  // Copied to gQuSmLines. When it is above zero it sets the page length of mode 4: 3 lines with a
  // count of 14 give 14 rows.
  int quotationLines;
  bool totalRow;
  // The stored setting works the other way round: PrSmRow 0 writes the end row and 1 leaves it
  // out, whereas PrAmQu 1 adds the total row.
  bool endRow;
  int rows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PrintFeedPages : public PrintFeedTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PrintFeedPages, BlankRowsCompleteTheLastPage) {
  const PageCase c = GetParam();
  session.gP2mSCnt = c.perHalfPage;
  session.gQuSmLines = c.quotationLines;
  set("Settings", "PrAmQu", c.totalRow ? "1" : "0");
  set("Settings", "PrSmRow", c.endRow ? "0" : "1");
  setSimpleLines(c.lines);
  ASSERT_TRUE(FillPrintTempFromGrid(grid, c.printMode, 0, QStringLiteral("出貨單")));
  const db::Recordset rs = feed();
  ASSERT_EQ(rs.rowCount(), c.rows);
  // Total and end rows take up page space like lines do. 28 lines plus both make exactly 30 and
  // need no filler, and 7 lines plus a total fill a page of 8.
  const int written = c.lines + (c.totalRow ? 1 : 0) + (c.endRow ? 1 : 0);
  for (int i = 0; i < rs.rowCount(); ++i) {
    EXPECT_EQ(rs.value(i, QStringLiteral("SNum")).toInt(), i + 1);
    // Rows with content are checked here for their running number alone; the tests for the
    // separate layouts compare their columns.
    if (i < written) continue;
    QStringList blank(20, QStringLiteral("<null>"));
    // A filler row is not entirely null: P01 holds a single space.
    blank[0] = QStringLiteral(" ");
    EXPECT_EQ(columns(rs, i), blank) << "row " << i + 1;
  }
}

// The row count is the content rounded up to whole pages, so 31 lines on pages of 30 give 60.
// Without any content the feed stays empty, but a lone total or end row already takes a full page.
// The lambda makes the case names part of the test names, so they must be unique and consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFeedPages,
    ::testing::Values(PageCase{"NoLinesNothingElse", 0, 0, 14, 0, false, false, 0},
                      PageCase{"NoLinesTotalRow", 0, 0, 14, 0, true, false, 14},
                      PageCase{"NoLinesEndRow", 1, 0, 14, 0, false, true, 14},
                      PageCase{"FifteenLinesOnFourteen", 0, 15, 14, 0, false, false, 28},
                      PageCase{"ExactlyAPage", 1, 14, 14, 0, false, false, 14},
                      PageCase{"A4ThirtyOneLines", 2, 31, 14, 0, false, false, 60},
                      PageCase{"A4PrintTotalAndEnd", 3, 28, 8, 0, true, true, 30},
                      PageCase{"A4QuotationOwnLineCount", 4, 3, 14, 14, false, false, 14},
                      PageCase{"HalfPageEightWithTotal", 0, 7, 8, 0, true, false, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// The quantities are summed as numbers although they are grouped text: 1,200 and 300 give 1,500,
// where a conversion that stopped at the comma would give 301.
TEST_F(PrintFeedTest, TotalAndEndRowsFollowTheLines) {
  set("Settings", "PrAmQu", "1");
  set("Settings", "PrSmRow", "0");
  setLines({dvrLine(QStringLiteral("A1"), QStringLiteral("甲"), QStringLiteral("1,200"), QStringLiteral("個"),
                    QStringLiteral("1"), QStringLiteral("1")),
            dvrLine(QStringLiteral("A2"), QStringLiteral("乙"), QStringLiteral("300"), QStringLiteral("箱"),
                    QStringLiteral("1"), QStringLiteral("1"))});
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
  const db::Recordset rs = feed();
  ASSERT_EQ(rs.rowCount(), 14);
  EXPECT_EQ(rs.value(2, QStringLiteral("SNum")).toInt(), 3);
  QStringList total(20, QStringLiteral("<null>"));
  // Indexes 0, 6 and 15 are P01, P07 and P16. The end row puts its caption into the same three
  // columns.
  total[0] = total[6] = total[15] = QStringLiteral("合計量");
  total[1] = QStringLiteral("1,500箱");  // the unit of the last line
  total[7] = QStringLiteral("1,500");
  EXPECT_EQ(columns(rs, 2), total);
  QStringList end(20, QStringLiteral("<null>"));
  end[0] = end[6] = end[15] = QStringLiteral("以 下 空 白");
  EXPECT_EQ(columns(rs, 3), end);
  EXPECT_EQ(p(rs, 4, 1), QStringLiteral(" "));
}

// The third argument 1 hides the prices. P03 and P04 must then be empty text, not null, since p()
// would return "<null>" for a null; the quantity with its unit is still printed.
TEST_F(PrintFeedTest, HiddenPricesLeaveUnitPriceAndAmountEmpty) {
  setSimpleLines(3);
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 1, QStringLiteral("出貨單")));
  const db::Recordset rs = feed();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p(rs, i, 3), QString());
    EXPECT_EQ(p(rs, i, 4), QString());
    EXPECT_EQ(p(rs, i, 2), QStringLiteral("2個"));
  }
}

// The first part of the name goes to P06 and the second to P07, and option 1 swaps them. A name
// without the mark leaves P07 empty, and with option 1 the product code then takes P06. Style
// value 1 does not split: P06 is the code and P07 the full name.
TEST_F(PrintFeedTest, StylesThreeAndFourSplitTheNameAtTheSpecificationMark) {
  const struct {
    // Value stored under Prt41. The option key carries a digit one higher: value 3 reads
    // PrDvrSmSet46 and value 4 reads PrDvrSmSet56.
    const char* style;
    const char* option;  // "使用品號欄位取代品名" of the style's own setting key
    const char* name;
    const char* p06;
    const char* p07;
    // Filled when the name has exactly three parts. Four parts, as in 甲《乙《丙《丁, leave it null, just
    // as two do.
    const char* p13;
  } cases[] = {
      {"3", "0", "甲《乙《丙", "甲", "乙", "丙"},       {"3", "1", "甲《乙《丙", "乙", "甲", "丙"},
      {"3", "0", "甲《乙《丙《丁", "甲", "乙", "<null>"}, {"3", "0", "甲《乙", "甲", "乙", "<null>"},
      {"3", "0", "甲", "甲", "", "<null>"},             {"3", "1", "甲", "C1", "", "<null>"},
      {"4", "1", "甲《乙", "乙", "甲", "<null>"},       {"1", "1", "甲《乙", "C1", "甲《乙", "<null>"},
  };
  for (const auto& c : cases) {
    set("PrintSet", "Prt41", c.style);
    // Drops the option of the previous pass. Otherwise PrDvrSmSet46 would still be stored when
    // value 4 is tried, and the result would not show which key was read.
    settings->remove(QStringLiteral("Settings"));
    set("Settings", QString::fromUtf8(c.style) == QStringLiteral("4") ? "PrDvrSmSet56" : "PrDvrSmSet46", c.option);
    setLines({dvrLine(QStringLiteral("C1"), QString::fromUtf8(c.name), QStringLiteral("1"), QStringLiteral("個"),
                      QStringLiteral("1"), QStringLiteral("1"))});
    ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
    const db::Recordset rs = feed();
    const QString what = QStringLiteral("style %1 option %2 name %3").arg(c.style, c.option, QString::fromUtf8(c.name));
    EXPECT_EQ(p(rs, 0, 6), QString::fromUtf8(c.p06)) << what.toStdString();
    EXPECT_EQ(p(rs, 0, 7), QString::fromUtf8(c.p07)) << what.toStdString();
    EXPECT_EQ(p(rs, 0, 13), QString::fromUtf8(c.p13)) << what.toStdString();
  }
}

TEST_F(PrintFeedTest, StyleFourForAnotherWindowReadsTheOptionOfStyleFive) {
  set("PrintSet", "Prt41", "3");
  set("Settings", "PrDvrSmSet56", "1");  // style 5's key: not the one of style value 3
  setLines({dvrLine(QStringLiteral("C1"), QStringLiteral("甲《乙"), QStringLiteral("1"), QStringLiteral("個"),
                    QStringLiteral("1"), QStringLiteral("1"))});
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 2, 0, QStringLiteral("採購單")));
  // P06 is 甲 and not the code C1, so the name was split; it is not 乙 either, so the 1 stored under
  // PrDvrSmSet56 swapped nothing.
  EXPECT_EQ(p(feed(), 0, 6), QStringLiteral("甲"));
}

TEST_F(PrintFeedTest, OutsourcingGridsUseTheirOwnColumnsOnceThenTheNormalLayoutAgain) {
  // Outsourced receipt: code, name, specification, processing kind, quantity, unit, price, amount, ..., note.
  const QStringList line = {QStringLiteral("W1"), QStringLiteral("外殼"), QStringLiteral("黑色"), QStringLiteral("電鍍"),
                            QStringLiteral("40"), QStringLiteral("件"), QStringLiteral("3"), QStringLiteral("120"),
                            QStringLiteral("x"), QStringLiteral("委外備註"), QStringLiteral("")};
  set("PrintSet", "Prt41", "0");
  setLines({line}, 12);
  // Tells the next fill to use the outsourcing columns, where quantity and unit are in 5 and 6.
  // The normal layout would take them from 4 and 5 and make P02 out of 電鍍 and 40.
  session.gPrtEntGrid = true;
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("委入單")));
  EXPECT_FALSE(session.gPrtEntGrid);
  db::Recordset rs = feed();
  EXPECT_EQ(p(rs, 0, 2), QStringLiteral("40件"));
  EXPECT_EQ(p(rs, 0, 3), QStringLiteral("3.00"));
  EXPECT_EQ(p(rs, 0, 4), QStringLiteral("120.00"));
  EXPECT_EQ(p(rs, 0, 5), QStringLiteral("件"));
  EXPECT_EQ(p(rs, 0, 14), QStringLiteral("委外備註"));  // second last column for 委入單

  set("PrintSet", "Prt41", "3");
  session.gPrtEntGrid = true;
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("委入單")));
  rs = feed();
  // The three parts come from columns 2, 3 and 4 of the grid here, not from splitting a name at
  // the mark.
  EXPECT_EQ(QStringList({p(rs, 0, 6), p(rs, 0, 7), p(rs, 0, 13)}), (QStringList{"外殼", "黑色", "電鍍"}));

  // The next print of a delivery note reads the normal layout.
  setLines({dvrLine(QStringLiteral("A1"), QStringLiteral("甲"), QStringLiteral("5"), QStringLiteral("個"),
                    QStringLiteral("2"), QStringLiteral("10"))});
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
  EXPECT_EQ(p(feed(), 0, 2), QStringLiteral("5個"));
}

TEST_F(PrintFeedTest, StyleThreeReadsTheBarcodeByAParameterOrTheNote) {
  session.gConnMaster->execute(
      QStringLiteral("CREATE TABLE IF NOT EXISTS 產品 (編號 TEXT COLLATE NOCASE, 條碼編號 TEXT COLLATE NOCASE)"));
  // The code A'1 contains a quote, so the lookup works only if the code is bound as a parameter;
  // pasted into the SQL text it would end the string early. B1 has a null barcode and ZZ has no
  // product row, and both must give empty text, not null.
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 條碼編號) VALUES ('A''1', '4710001'), ('B1', NULL)"));
  set("PrintSet", "Prt41", "2");
  setLines({dvrLine(QStringLiteral("A'1"), QStringLiteral("甲"), QStringLiteral("1"), QStringLiteral("個"),
                    QStringLiteral("1"), QStringLiteral("1"), {}, {}, QStringLiteral("備一")),
            dvrLine(QStringLiteral("B1"), QStringLiteral("乙"), QStringLiteral("1"), QStringLiteral("個"),
                    QStringLiteral("1"), QStringLiteral("1")),
            dvrLine(QStringLiteral("ZZ"), QStringLiteral("丙"), QStringLiteral("1"), QStringLiteral("個"),
                    QStringLiteral("1"), QStringLiteral("1"))});
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
  db::Recordset rs = feed();
  EXPECT_EQ(QStringList({p(rs, 0, 9), p(rs, 1, 9), p(rs, 2, 9)}), (QStringList{"4710001", "", ""}));

  set("Settings", "PrDvrSmSet36", "1");
  // A'1 still has its barcode in 產品, so 備一 in P09 shows that the option puts the note first.
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
  rs = feed();
  EXPECT_EQ(p(rs, 0, 9), QStringLiteral("備一"));
}

TEST_F(PrintFeedTest, NoteColumnAndQuotationExtraColumnByDocument) {
  // Quotation grid: ..., column 10 the extra data, column 11 the note, column 12 a hidden column.
  QStringList q = dvrLine(QStringLiteral("Q1"), QStringLiteral("甲"), QStringLiteral("1"), QStringLiteral("個"),
                          QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("其他資料"), QStringLiteral("報價備註"));
  setLines({q});
  set("Trade", "QutOtr1", "1");
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 4, 0, QStringLiteral("報價單")));
  db::Recordset rs = feed();
  EXPECT_EQ(p(rs, 0, 10), QStringLiteral("其他資料"));
  EXPECT_EQ(p(rs, 0, 14), QStringLiteral("報價備註"));
  EXPECT_EQ(p(rs, 0, 15), QStringLiteral("<null>"));  // the delivery note's columns only for 出貨單
  EXPECT_EQ(rs.rowCount(), 30);                      // mode 4 with no quotation line count: 30 a page

  // Of columns 0 to 12 the third last is column 10, so the cell that was the extra data of the
  // quotation is now read as the note.
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 2, 0, QStringLiteral("進貨單")));  // note third last
  EXPECT_EQ(p(feed(), 0, 14), QStringLiteral("其他資料"));
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 2, 0, QStringLiteral("採購單")));  // note last
  // QutOtr1 is still 1, yet P10 stays null because that extra column is not filled for a 採購單.
  EXPECT_EQ(p(feed(), 0, 10), QStringLiteral("<null>"));
}

TEST_F(PrintFeedTest, ADatabaseFailureShowsTheErrorAndLeavesTheFeedAsItWas) {
  // A feed from an earlier print: a failed fill must neither print it nor a part of the new one.
  setSimpleLines(1);
  ASSERT_TRUE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
  const int before = feed().rowCount();
  // RAISE(ABORT) undoes just the failing insert and keeps the transaction open with the first two
  // rows in it. The fill therefore has to roll back itself to bring the earlier feed back.
  session.gConnTemp->execute(QStringLiteral(
      "CREATE TRIGGER stop_third BEFORE INSERT ON 暫存表 WHEN NEW.SNum = 3 BEGIN SELECT RAISE(ABORT, 'disk gone'); END"));
  setSimpleLines(5);
  session.gPrtEntGrid = true;
  EXPECT_FALSE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("委出單")));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QRegularExpression(QStringLiteral("^-?\\d+ .*disk gone"))))
      << prompter->last().text.toStdString();
  EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
  // If the flag survived the failure, the next ordinary print would read the outsourcing columns.
  EXPECT_FALSE(session.gPrtEntGrid);
  const db::Recordset rs = feed();
  // The count tells the feeds apart: the earlier one has 14 rows, a partly written one would have
  // 2.
  EXPECT_EQ(rs.rowCount(), before);
  EXPECT_EQ(rs.value(0, QStringLiteral("P01")).toString(), QStringLiteral("A1 / 品1"));
  // SQLite refuses to begin a transaction inside another, so one left open would make later fills
  // on this connection fail.
  EXPECT_FALSE(session.gConnTemp->inTransaction());

  // A grid narrower than its layout is a run-time error of the fill, not a crash.
  session.gConnTemp->execute(QStringLiteral("DROP TRIGGER stop_third"));
  // Forgets the first message so that the count of one below belongs to the narrow grid alone.
  prompter->clear();
  grid.setCols(3);
  EXPECT_FALSE(FillPrintTempFromGrid(grid, 0, 0, QStringLiteral("出貨單")));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("381 ")));
}

}  // namespace
}  // namespace ganu
