// The hand-over of picks into the registered window of each document kind: the columns of every layout, the
// detail lines of the export kinds, lines appended at the end, failures, and kinds without a live target.
#include <QLineEdit>
#include <QWidget>

#include "ganu/master/picker/HandOver.h"
#include "ganu/master/picker/PickKinds.h"
#include "ganu/master/picker/PickTargets.h"
#include "tests/ganu/master/picker/PickFixture.h"

namespace ganu::picker::test {
namespace {

// The expected texts of a product line, by token: "#" the row number, "code", "name", "base" (the name before the
// specification mark), "spec" (the part after it, or the old text when the name has none), "stock", "unit",
// "sell", "cost", "fname" (the foreign name), "0q"/"1q" quantity 0/1, "0p" price 0, "old" the old text, "''"
// the empty text; any other token stands for itself.
struct KindCase {
  const char* kind;
  QStringList line;
};

const std::vector<KindCase>& kindCases() {
  const QStringList stockSell = {"#", "code", "name", "stock", "0q", "unit", "sell", "0p", "stock", "old", "old", "old"};
  const QStringList stockCost = {"#", "code", "name", "stock", "0q", "unit", "cost", "0p", "stock", "old", "old", "old"};
  const QStringList process = {"#", "code", "name", "old", "old", "0q", "unit", "cost", "0p", "old", "old", "old"};
  const QStringList stockOnly = {"#", "code", "name", "stock", "0q", "unit", "old", "old", "old", "old", "old", "old"};
  const QStringList exportTwo = {"#", "''", "A", "code", "name", "fname", "0q", "unit", "sell", "0p", "old", "old"};
  static const std::vector<KindCase> cases = {
      {"組成件", {"#", "code", "base", "1q", "cost", "old", "old", "old", "old", "old", "old", "old"}},
      {"進貨", stockCost},
      {"出貨", stockSell},
      {"進退", stockCost},
      {"銷退", stockSell},
      {"堪退", stockSell},
      {"訂貨", stockSell},
      {"報價", stockSell},
      {"採購", stockCost},
      {"委出", process},
      {"委入", process},
      {"領料", stockOnly},
      {"入庫", stockOnly},
      {"驗貨", {"#", "code", "name", "cost", "0q", "unit", "0q", "0q", "0p", "0q", "合格", "old"}},
      {"託工", process},
      {"請採", {"#", "code", "base", "spec", "old", "0q", "unit", "cost", "0p", "old", "old", "old"}},
      {"發票", {"#", "code", "name", "0q", "unit", "sell", "0p", "old", "old", "old", "old", "old"}},
      {"出報", exportTwo},
      {"出訂", exportTwo},
      // The manufacturing order's grid has the export lines' columns with 品名2 hidden: that column keeps its text.
      {"製造", {"#", "''", "A", "code", "name", "old", "0q", "unit", "sell", "0p", "old", "old"}},
  };
  return cases;
}

class HandOverTest : public PickTest {
 protected:
  // The line the tokens describe for pick `entry` written on row `row`.
  QStringList expectedLine(const QStringList& tokens, int entry, int row) const {
    const QString name = session.gPickBuf.at(entry, PickName);
    const QStringList parts = name.split(kMark);
    const QString code = session.gPickBuf.at(entry, PickCode);
    const QMap<QString, QString> values = {
        {"#", QString::number(row)},
        {"code", code},
        {"name", name},
        {"base", parts.at(0)},
        {"spec", parts.size() > 1 ? parts.at(1) : kOld},
        {"stock", QStringList{"12.0", "1,200.0", "7.0"}.at(entry)},
        {"unit", session.gPickBuf.at(entry, PickUnit)},
        {"sell", QStringList{"150.00", "5.00", "20.00"}.at(entry)},
        {"cost", QStringList{"90.00", "3.00", "12.50"}.at(entry)},
        {"fname", QStringList{"Screw", "", "Bolt"}.at(entry)},
        {"0q", "0.0"},
        {"1q", "1.0"},
        {"0p", "0.00"},
        {"old", kOld},
        {"''", ""},
    };
    QStringList line;
    for (const QString& token : tokens) line << values.value(token, token);
    return line;
  }
};

// Quantities get one decimal and prices two, so that a quantity written in the price format shows.
TEST_F(HandOverTest, EveryGridKindReceivesTwoProductsAndAVariantInItsColumns) {
  session.gQtyFmt = QStringLiteral("#,##0.0");
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    const PickKind* kind = findPickKind(c.kind);
    ASSERT_NE(kind, nullptr);
    pickTwoProductsAndVariant();
    auto g = oldLines(3);
    const bool details = isExportLayout(kind->layout);
    if (details) putExportCaptions(*g);
    PickTargetRegistration registration(c.kind, g.get());

    HandOverPicks(c.kind);

    // 螺絲 has two detail lines: the export kinds write them below it and the next picks two rows lower.
    const std::vector<int> rows = details ? std::vector<int>{1, 4, 5} : std::vector<int>{1, 2, 3};
    for (int entry = 0; entry < 3; ++entry) {
      EXPECT_EQ(rowTexts(*g, rows[entry]), expectedLine(c.line, entry, rows[entry])) << "pick " << entry;
    }
    if (details) {
      const bool second = kind->layout == PickLayout::ExportWithSecondName;
      const QStringList blank(6, QString());
      EXPECT_EQ(rowTexts(*g, 2), QStringList({"2", "", "H", "", "長 10mm", second ? "length 10mm" : ""}) + blank);
      EXPECT_EQ(rowTexts(*g, 3), QStringList({"3", "", "H", "", "不鏽鋼", ""}) + blank);
    }
    // The last pick landed on the last row, so one empty line follows it.
    const int lastRow = rows.back() + 1;
    EXPECT_EQ(g->Rows(), lastRow + 1);
    EXPECT_EQ(rowTexts(*g, lastRow), QStringList(12, QString()));
    const int height = kind->layout == PickLayout::Bom ? g->DefaultRowHeight() : kRowHeight;
    EXPECT_NEAR(g->RowHeight(lastRow), height, 20);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), kind->endCol);
    EXPECT_TRUE(prompter->shown.empty());
  }
}

TEST_F(HandOverTest, TheTradeHistoryQueryGetsOnlyTheFirstPickInItsTwoBoxes) {
  pickTwoProductsAndVariant();
  QLineEdit code(QStringLiteral("舊品號")), name(QStringLiteral("舊品名"));
  PickTargetRegistration registration(QStringLiteral("交易歷史查詢"), &code, &name);

  HandOverPicks(QStringLiteral("交易歷史查詢"));
  EXPECT_EQ(code.text(), QStringLiteral("P001"));
  EXPECT_EQ(name.text(), QStringLiteral("螺絲"));

  // Nothing picked: the boxes keep their texts rather than an empty code beside a stale name of slot 100.
  session.gPickCnt = 0;
  session.gPickBuf[0] = QString();
  code.setText(QStringLiteral("P009"));
  HandOverPicks(QStringLiteral("交易歷史查詢"));
  EXPECT_EQ(code.text(), QStringLiteral("P009"));
  EXPECT_EQ(name.text(), QStringLiteral("螺絲"));
}

TEST_F(HandOverTest, PicksFromTheMiddleOverwriteLinesOneByOneAndMoveNothing) {
  setPick(0, {"P002", "墊片", "1,200.00", "片", "5.00", "3.00"});
  session.gPickCnt = 1;
  auto g = oldLines(4);
  g->setRow(2);
  PickTargetRegistration registration(QStringLiteral("出貨"), g.get());

  HandOverPicks(QStringLiteral("出貨"));

  EXPECT_EQ(rowTexts(*g, 2), QStringList({"2", "P002", "墊片", "1200.00", "0.00", "片", "5.00", "0.00", "1200.00",
                                          kOld, kOld, kOld}));
  for (int r : {1, 3, 4}) EXPECT_EQ(rowTexts(*g, r), QStringList(12, kOld)) << r;
  EXPECT_EQ(g->Rows(), 5);
  EXPECT_EQ(g->Row(), 2);
}

TEST_F(HandOverTest, FivePicksOnTheLastRowAppendFiveLines) {
  for (int i = 0; i < 5; ++i) setPick(i, {QStringLiteral("P00%1").arg(i), "品", "1", "個", "1", "1"});
  session.gPickCnt = 5;
  auto g = oldLines(2);
  g->setRow(2);
  PickTargetRegistration registration(QStringLiteral("出貨"), g.get());

  HandOverPicks(QStringLiteral("出貨"));

  EXPECT_EQ(g->Rows(), 8);
  for (int r = 2; r <= 6; ++r) EXPECT_EQ(g->TextMatrix(r, 1), QStringLiteral("P00%1").arg(r - 2));
  EXPECT_EQ(rowTexts(*g, 7), QStringList(12, QString()));
  for (int r = 3; r <= 7; ++r) EXPECT_NEAR(g->RowHeight(r), kRowHeight, 20) << r;
}

TEST_F(HandOverTest, DetailLinesMoveTheLinesBelowButNotTheirLineNumbers) {
  setPick(0, {"P001", "螺絲", "12.00", "個", "150.00", "90.00"});
  session.gPickCnt = 1;
  auto g = oldLines(3);
  for (int r = 1; r <= 3; ++r) {
    g->setTextMatrix(r, 0, QString::number(r));
    g->setTextMatrix(r, 4, QStringLiteral("第%1行").arg(r));
  }
  PickTargetRegistration registration(QStringLiteral("出訂"), g.get());

  HandOverPicks(QStringLiteral("出訂"));

  ASSERT_EQ(g->Rows(), 6);
  EXPECT_EQ(g->TextMatrix(4, 4), QStringLiteral("第2行"));
  EXPECT_EQ(g->TextMatrix(5, 4), QStringLiteral("第3行"));
  EXPECT_EQ(g->TextMatrix(4, 11), kOld);
  // Column 0 stays: the moved lines land on new rows that show no line number yet.
  EXPECT_EQ(g->TextMatrix(4, 0), QString());
  EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
  EXPECT_EQ(g->Row(), 1);
}

TEST_F(HandOverTest, NameCutAndSplitAtTheSpecificationMark) {
  EXPECT_EQ(CutSpecPart("螺栓" + kMark + "M6"), QStringLiteral("螺栓"));
  EXPECT_EQ(CutSpecPart("螺栓" + kMark + "M6" + kMark + "鍍鋅"), QStringLiteral("螺栓"));
  EXPECT_EQ(CutSpecPart(QStringLiteral("螺栓")), QStringLiteral("螺栓"));
  session.gSpecMark.clear();  // no mark set: the name stays whole
  EXPECT_EQ(CutSpecPart("螺栓" + kMark + "M6"), "螺栓" + kMark + "M6");

  session.gSpecMark = kMark;
  setPick(0, {"P003", "螺栓" + kMark + "M6" + kMark + "鍍鋅", "7", "支", "20", "12.5"});
  session.gPickCnt = 1;
  auto g = oldLines(2);
  PickTargetRegistration registration(QStringLiteral("請採"), g.get());
  HandOverPicks(QStringLiteral("請採"));
  EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("螺栓"));
  EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("M6"));
}

TEST_F(HandOverTest, NoPicksStillRestoreTheRowAndSetTheEndColumn) {
  session.gPickCnt = 0;
  auto g = oldLines(3);
  g->setRow(2);
  QLineEdit elsewhere;  // the window's other control, which has the focus before
  QWidget window;
  g->setParent(&window);
  elsewhere.setParent(&window);
  elsewhere.setFocus();
  ASSERT_EQ(window.focusWidget(), &elsewhere);
  PickTargetRegistration registration(QStringLiteral("委出"), g.get());

  HandOverPicks(QStringLiteral("委出"));
  EXPECT_EQ(window.focusWidget(), g.get());  // the window's focus, given when it is active
  g->setParent(nullptr);
  elsewhere.setParent(nullptr);

  for (int r = 1; r <= 3; ++r) EXPECT_EQ(rowTexts(*g, r), QStringList(12, kOld));
  EXPECT_EQ(g->Rows(), 4);
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 3);
}

TEST_F(HandOverTest, AGridWithoutLinesGetsOne) {
  pickTwoProductsAndVariant();
  session.gPickCnt = 1;
  grid::FlexGrid g;
  g.setCols(12);
  g.setRows(1);
  PickTargetRegistration registration(QStringLiteral("出貨"), &g);

  HandOverPicks(QStringLiteral("出貨"));

  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("P001"));
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(HandOverTest, AFailureEndsTheHandOverWithTheErrorBoxAndKeepsWhatWasWritten) {
  pickTwoProductsAndVariant();
  auto g = oldLines(3, 8);  // a delivery grid lacking the stock-reference column 8
  PickTargetRegistration registration(QStringLiteral("出貨"), g.get());

  HandOverPicks(QStringLiteral("出貨"));

  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("381 "))) << prompter->last().text.toStdString();
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
  EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("0.00"));  // written before the failure
  EXPECT_EQ(g->TextMatrix(2, 1), kOld);                     // the second pick never came
}

TEST_F(HandOverTest, AMissingDetailTableIsReportedAsAnError) {
  session.gConnMaster->execute(QStringLiteral("DROP TABLE 產品詳規"));
  pickTwoProductsAndVariant();
  auto g = oldLines(3);
  putExportCaptions(*g);
  PickTargetRegistration registration(QStringLiteral("製造"), g.get());

  HandOverPicks(QStringLiteral("製造"));

  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("P001"));
  EXPECT_EQ(g->TextMatrix(2, 3), kOld);
}

TEST_F(HandOverTest, AKindWithoutATargetWritesNothingAndKeepsThePicks) {
  pickTwoProductsAndVariant();
  auto g = oldLines(2);
  PickTargetRegistration registration(QStringLiteral("出貨"), g.get());

  for (const char* kind : {"盤點", "製令單", "傳票", ""}) HandOverPicks(QString::fromUtf8(kind));

  for (int r = 1; r <= 2; ++r) EXPECT_EQ(rowTexts(*g, r), QStringList(12, kOld));
  EXPECT_EQ(session.gPickCnt, 3);
  EXPECT_EQ(session.gPickBuf[0], QStringLiteral("P001"));
  EXPECT_TRUE(prompter->shown.empty());
}

// A picker left open while its calling window closes: the hand-over finds no target and writes nowhere, not into
// the window of another kind nor into a newer window of the same kind that the old one's closing must not remove.
TEST_F(HandOverTest, AClosedWindowReceivesNothing) {
  pickTwoProductsAndVariant();
  auto other = oldLines(2);
  PickTargetRegistration otherRegistration(QStringLiteral("進貨"), other.get());
  auto* window = new QWidget;
  auto* lines = new grid::FlexGrid(window);
  auto registration = std::make_unique<PickTargetRegistration>(QStringLiteral("出貨"), lines);
  delete window;  // closed and deleted; its registration still exists for a moment

  HandOverPicks(QStringLiteral("出貨"));
  EXPECT_EQ(pickTargets().grid(QStringLiteral("出貨")), nullptr);
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(rowTexts(*other, r), QStringList(12, kOld));
  EXPECT_TRUE(prompter->shown.empty());

  auto reopened = oldLines(2);
  PickTargetRegistration reopenedRegistration(QStringLiteral("出貨"), reopened.get());
  registration.reset();  // the old window's registration goes after the new one registered
  HandOverPicks(QStringLiteral("出貨"));
  EXPECT_EQ(reopened->TextMatrix(1, 1), QStringLiteral("P001"));
}

TEST_F(HandOverTest, AWindowThatUnregistersOnCloseReceivesNothing) {
  pickTwoProductsAndVariant();
  auto g = oldLines(2);
  {
    PickTargetRegistration registration(QStringLiteral("出貨"), g.get());
  }
  HandOverPicks(QStringLiteral("出貨"));
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(rowTexts(*g, r), QStringList(12, kOld));

  QLineEdit code, name;
  {
    PickTargetRegistration registration(QStringLiteral("交易歷史查詢"), &code, &name);
  }
  HandOverPicks(QStringLiteral("交易歷史查詢"));
  EXPECT_EQ(code.text(), QString());
}

TEST_F(HandOverTest, RegisteringAKindWithoutThatTargetIsRefused) {
  grid::FlexGrid g;
  QLineEdit code, name;
  EXPECT_THROW(pickTargets().registerGrid(QStringLiteral("盤點"), &g), std::invalid_argument);
  EXPECT_THROW(pickTargets().registerGrid(QStringLiteral("交易歷史查詢"), &g), std::invalid_argument);
  EXPECT_THROW(pickTargets().registerTextBoxes(QStringLiteral("出貨"), &code, &name), std::invalid_argument);
  EXPECT_EQ(pickKinds().size(), 21u);
}

}  // namespace
}  // namespace ganu::picker::test
