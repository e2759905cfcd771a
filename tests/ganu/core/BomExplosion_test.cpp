/*
 * Checks how a product's bill of components is exploded into the rows of 產品分析, how those rows are
 * read back, and how prices are written back to 產品. Most tests seed products and bills, run the
 * explosion and compare the table, flattened to text, with rows written out in full. A recording
 * window is installed in place of the real one, so a test can also see whether and with what the
 * result would have been shown. Refusals and failures are checked for what they leave unchanged as
 * well as for their message.
 */
#include "ganu/core/BomExplosion.h"

#include "ganu/core/SaveRun.h"
#include "tests/ganu/core/StockFixture.h"

namespace ganu {
namespace {

using test::StockTest;

class RecordingWindow : public CompositionWindow {
 public:
  void show(int startKind, const QString& code, const QString& name) override {
    // The two-argument arg() fills both places in one pass, so a code that itself contains a
    // marker such as %3 is not replaced by the name.
    shown << QStringLiteral("%1 %2 %3").arg(startKind).arg(code, name);
  }
  QStringList shown;
};

// Rows of 產品分析 as "Nu A1 A2 A3 A4 A5 A6 A7 A8 A9" (numbers as the users see them).
QStringList shown(const std::vector<AnalysisRow>& analysisRows) {
  // Fields are joined by one blank and empty ones are kept, so a row without code and name reads
  // "1   0 0 0 101 1  1", with three blanks after the number.
  QStringList rows;
  for (const AnalysisRow& r : analysisRows)
    rows << QStringList{QString::number(r.nu), r.code, r.name, NzStr(r.a3), NzStr(r.a4), NzStr(r.a5), r.path,
                        QString::number(r.level), r.productClass, NzStr(r.perParent)}
                .join(QLatin1Char(' '));
  return rows;
}

// The rows as stored in the table.
QStringList analysis() { return shown(bom::readAnalysisTable()); }

class BomExplosionTest : public StockTest {
 protected:
  BomExplosionTest() : window(std::make_shared<RecordingWindow>()), scope(window) {}
  // Must stay declared before scope: members are initialised in declaration order, and scope is
  // built from window.
  std::shared_ptr<RecordingWindow> window;
  CompositionWindowScope scope;
};

TEST_F(BomExplosionTest, ExplodesBreadthFirstWithLevelWideCountersAndKeepsMissingComponents) {
  addProduct(QStringLiteral("P"), 1, QStringLiteral("成品"), 5);
  addProduct(QStringLiteral("X"), 10, QStringLiteral("零件"), 2);
  addProduct(QStringLiteral("Y"), 20, QStringLiteral("零件"), 3);
  addProduct(QStringLiteral("Z"), 30, QStringLiteral("材料"), 1);
  // The figures of a bill line are the quantity per parent, which ends up in A9, and a value that
  // ends up in A4: {"X", 2, 7} gives 7 in A4 and 2 in A9.
  setBill(QStringLiteral("P"), {{"X", 2, 7}, {"Y", 1, 8}, {"GONE", 1, 4}});
  setBill(QStringLiteral("X"), {{"Z", 3, 9}});
  setBill(QStringLiteral("Y"), {{"Z", 4, 6}});
  setBill(QStringLiteral("GONE"), {{"Z", 5, 1}});  // a code missing from 產品 is still expanded

  ExplodeBom(QStringLiteral("P"), QStringLiteral("成品P"), 1);

  // Each level adds its own digit and a counter to the parent's path: 101, then 101201, then
  // 101201301. The counter runs across the whole level and does not restart per parent, so the
  // three Z rows end in 301, 302 and 303. A9 is per direct parent and is not multiplied up: Z
  // under X shows 3, although P takes 2 of X.
  EXPECT_EQ(analysis(), (QStringList{
                            "1 P P名 5 5 1 101 1 成品 1",
                            "2 X X名 2 7 10 101201 2 零件 2",
                            "3 Y Y名 3 8 20 101202 2 零件 1",
                            "4 GONE GONE名 0 4 0 101203 2 遺失 1",
                            "5 Z Z名 1 9 30 101201301 3 材料 3",
                            "6 Z Z名 1 6 30 101202302 3 材料 4",
                            "7 Z Z名 1 1 30 101203303 3 材料 5",
                        }));
  // The window receives the name handed to ExplodeBom, 成品P, and not the P名 stored with the
  // product.
  EXPECT_EQ(window->shown, QStringList{QStringLiteral("1 P 成品P")});
  EXPECT_TRUE(prompter->shown.empty());

  // Exploding again replaces the rows; a product without components is its single root row.
  addProduct(QStringLiteral("L"), 4, QStringLiteral("成品"), 9);
  ExplodeBom(QStringLiteral("L"), QStringLiteral("L名"), 1);
  EXPECT_EQ(analysis(), QStringList{QStringLiteral("1 L L名 9 9 4 101 1 成品 1")});
}

TEST_F(BomExplosionTest, TheLevelLimitStopsTheTreeAndAProductThatContainsItself) {
  addProduct(QStringLiteral("S"), 0);
  // S is its own component, so the tree has no natural end. With a single line per bill, a limit
  // of n must give exactly n rows, each path extending the one before.
  setBill(QStringLiteral("S"), {{"S", 2}});
  const struct {
    int limit;
    QStringList paths;
  } cases[] = {
      {1, {"101"}},
      {3, {"101", "101201", "101201301"}},
      {5, {"101", "101201", "101201301", "101201301401", "101201301401501"}},
  };
  for (const auto& c : cases) {
    session.gPrtLevel = c.limit;
    ExplodeBom(QStringLiteral("S"), QString(), 1);
    QStringList paths;
    for (const AnalysisRow& r : bom::readAnalysis()) paths << r.path;
    EXPECT_EQ(paths, c.paths) << "limit " << c.limit;
  }
}

TEST_F(BomExplosionTest, AHundredRowsOfALevelTakeThreeDigitCounters) {
  addProduct(QStringLiteral("P"), 0);
  // The same component on 101 lines is not merged, so level 2 gets 101 rows.
  std::vector<test::BillLine> lines(101, test::BillLine{"C", 1});
  setBill(QStringLiteral("P"), lines);
  session.gPrtLevel = 2;
  ExplodeBom(QStringLiteral("P"), QString(), 1);
  const auto rows = bom::readAnalysis();
  ASSERT_EQ(rows.size(), 102u);
  // Row 0 is the root, so row 99 is the 99th component: level digit 2 and counter 99. The next
  // counter, 100, simply grows to three digits.
  EXPECT_EQ(rows[99].path, QStringLiteral("101299"));
  EXPECT_EQ(rows[100].path, QStringLiteral("1012100"));
  EXPECT_EQ(rows[101].path, QStringLiteral("1012101"));
}

TEST_F(BomExplosionTest, RefusalsAndErrorsLeaveTheTableAndOpenNoWindow) {
  std::vector<bool> busy;
  session.services.setBusyCursor = [&](bool on) { busy.push_back(on); };
  addProduct(QStringLiteral("P"), 1);
  // This product exists but has an empty name, and it must be refused with the same message as a
  // code that is not there at all.
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('NONAME', '')"));
  ExplodeBom(QStringLiteral("P"), QString(), 1);
  // One good run fills the table, and this snapshot is what the four refused runs below must leave
  // in place.
  const QStringList before = analysis();
  window->shown.clear();

  for (const char* code : {"NOPE", "NONAME"}) {
    prompter->clear();
    ExplodeBom(QString::fromUtf8(code), QStringLiteral("名"), 1);
    ASSERT_EQ(prompter->shown.size(), 1u) << code;
    EXPECT_EQ(prompter->last().text, QStringLiteral("找不到產品 %1，無法分析組成及加工流程！").arg(QString::fromUtf8(code)));
    EXPECT_EQ(prompter->last().title, QString());
  }
  // 0 and 10 are both refused with an error, whereas the limits 1, 3 and 5 go through in the test
  // of the level limit.
  for (int limit : {0, 10}) {
    prompter->clear();
    session.gPrtLevel = limit;
    ExplodeBom(QStringLiteral("P"), QString(), 1);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("9 陣列索引超出範圍"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  }
  EXPECT_EQ(analysis(), before);
  EXPECT_TRUE(window->shown.empty());
  // Five runs so far, one good, two refused codes and two refused limits, each switch the busy
  // cursor on and off again, also when they end early.
  EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));

  // The main window's command: no check, one empty root, the window with empty boxes.
  session.gPrtLevel = 2;
  ExplodeBom(QString(), QString(), 0);
  EXPECT_EQ(analysis(), QStringList{QStringLiteral("1   0 0 0 101 1  1")});
  EXPECT_EQ(window->shown, QStringList{QStringLiteral("0  ")});
}

// A posting takes the rows its analysis wrote without reading them back, but only while the table still holds
// them: a change through the same connection, a commit by another workstation's connection, a rolled-back run or
// a rebuilt table each make it read the table again.
TEST_F(BomExplosionTest, TheRowsLastWrittenStandForTheTableOnlyWhileNothingChangedIt) {
  auto levelsOf = [](const QString& code) {
    std::vector<std::vector<AnalysisRow>> levels(1);
    AnalysisRow row;
    row.code = code;
    row.path = QStringLiteral("101");
    row.level = 1;
    row.a4 = 1.5;
    levels[0].push_back(row);
    return levels;
  };
  auto write = [&](const QString& code) {
    auto levels = levelsOf(code);
    bom::writeAnalysis(levels, 1);
  };
  // readAnalysis() may answer from the rows last written, while readAnalysisTable() goes to the
  // table, so any difference between them means that stale rows were returned.
  auto readMatchesTable = [&] { return shown(bom::readAnalysis()) == analysis(); };

  write(QStringLiteral("A"));
  EXPECT_EQ(shown(bom::readAnalysis()), QStringList{QStringLiteral("1 A  0 1.5 0 101 1  1")});

  session.gConnTemp->execute(QStringLiteral("UPDATE 產品分析 SET A1 = 'B'"));
  EXPECT_TRUE(readMatchesTable());

  write(QStringLiteral("C"));
  // A second connection to the same database file plays the other workstation, so the change does
  // not pass through gConnTemp.
  auto other = db::Connection::open(session.gConnTemp->path());
  other->execute(QStringLiteral("UPDATE 產品分析 SET A1 = 'D'"));
  EXPECT_TRUE(readMatchesTable());
  // Field 1 of the flattened row is the code. Checking it shows that the table really holds the
  // other connection's change, which the comparison alone would not prove.
  EXPECT_EQ(analysis().value(0).section(QLatin1Char(' '), 1, 1), QStringLiteral("D"));

  write(QStringLiteral("E"));
  // F is the last write, but the exception rolls it back and the table holds E again; rows
  // remembered from F would now be wrong.
  EXPECT_THROW(inSaveRun(&Session::gConnTemp, {}, [&](SaveRun&) {
                 write(QStringLiteral("F"));
                 throw std::runtime_error("the outer save fails");
               }),
               std::runtime_error);
  EXPECT_TRUE(readMatchesTable());
  EXPECT_EQ(analysis().value(0).section(QLatin1Char(' '), 1, 1), QStringLiteral("E"));

  write(QStringLiteral("G"));
  session.gConnTemp->execute(QStringLiteral("DROP TABLE 產品分析"));
  session.gConnTemp->execute(QStringLiteral("CREATE TABLE 產品分析 (Nu INTEGER, A1 TEXT, A2 TEXT, A3 REAL, A4 REAL, "
                                            "A5 REAL, A6 TEXT, A7 INTEGER, A8 TEXT, A9 REAL, A10 TEXT, A11 TEXT)"));
  // The new table has the same name but no rows, so G must not be returned.
  EXPECT_TRUE(bom::readAnalysis().empty());
}

TEST_F(BomExplosionTest, WriteBackPricesAllLinesOrNone) {
  addProduct(QStringLiteral("P1"), 0);
  addProduct(QStringLiteral("P2"), 0);
  auto priced = [](const char* code, double price) {
    DocLine l;
    l.code = QString::fromUtf8(code);
    l.unitPrice = price;
    return l;
  };
  // P1 appears twice and the later line wins, giving 30. The line without a code and the unknown
  // NOPE are passed over without a message.
  const PlainLines lines({priced("P1", 10), priced("", 5), priced("P2", 20), priced("P1", 30), priced("NOPE", 40)});
  auto column = [&](const char* name, const char* code) {
    return NzNum(session.gConnMaster->scalar(QStringLiteral("SELECT ") + QString::fromUtf8(name) +
                                                 QStringLiteral(" FROM 產品 WHERE 編號 = ?"),
                                             {QString::fromUtf8(code)}));
  };
  // The second argument picks the column: 0 writes 合計成本 and leaves 售價 at 0, 1 writes 售價.
  WriteBackCostOrPrice(lines, 0);
  EXPECT_EQ(column("合計成本", "P1"), 30);
  EXPECT_EQ(column("合計成本", "P2"), 20);
  EXPECT_EQ(column("售價", "P1"), 0);
  WriteBackCostOrPrice(lines, 1);
  EXPECT_EQ(column("售價", "P1"), 30);
  EXPECT_TRUE(prompter->shown.empty());

  // A failure on the second product's update keeps the first product's price as it was.
  session.gConnMaster->executeScript(QStringLiteral(
      "CREATE TRIGGER 失敗 BEFORE UPDATE OF 售價 ON 產品 WHEN new.編號 = 'P2' BEGIN SELECT RAISE(ABORT, '寫入失敗'); END;"));
  // In SQLite, RAISE(ABORT) undoes only the statement that failed. P1 staying at 30 instead of
  // becoming 1 therefore shows that the write-back rolls back its earlier update too.
  WriteBackCostOrPrice(PlainLines({priced("P1", 1), priced("P2", 2)}), 1);
  EXPECT_EQ(column("售價", "P1"), 30);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("寫入失敗")));
}

}  // namespace
}  // namespace ganu
