// The merge-or-new choice of a repeated conversion: what it proposes from the lines' marks, the checks of OK, what
// it hands back through the exchange buffer, and that both callers reach the one dialog by their names.
#include "ganu/documents/MergeOrNewDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/Windows.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::documents {
namespace {

// A conversion grid as the callers lay theirs out: the mark column, then columns named by their captions.
struct SourceLine {
  // Becomes the ● in column 0 of the source grid; a line without it is not listed by the dialog.
  bool marked;
  const char* code;
  // The documents the line already went into, separated by commas, each a mark followed by a
  // number, as in "委入R1,委入分R2". It fills the 單號 column.
  const char* marks;
};

// Holds the source grid and a receipt table that knows R1, R2 and R10. Tests fill the grid, open a
// dialog on it, and read the answers from the session's exchange buffer.
class MergeOrNewTest : public test::DataFolderTest {
 protected:
  // The two labels are the same texts as the captions that fill() gives the code and name columns.
  MergeOrNewTest() {
    session.gPrtNoLabel = QStringLiteral("品號");
    session.gPrtNaLabel = QStringLiteral("品名");
    openDatabases();
    // R1 and R10 begin alike, so a check that accepted part of a number would show. R3 and R9 are
    // left out on purpose for the refusals.
    for (const char* number : {"R1", "R2", "R10"})
      session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 委入單 (編號) VALUES (?)"), {QString::fromUtf8(number)});
  }

  // Cuts the grid back to its heading first, so a test can call it again with other lines. Columns
  // 4 and 5 stay empty.
  void fill(const std::vector<SourceLine>& lines) {
    const char* captions[] = {"", "品號", "品名", "規格", "加工種類", "數量", "單號", "備註"};
    source.setCols(8);
    source.setRows(1);
    for (int col = 0; col < 8; ++col) source.setTextMatrix(0, col, QString::fromUtf8(captions[col]));
    for (const SourceLine& l : lines) {
      const int r = source.Rows();
      source.setRows(r + 1);
      source.setTextMatrix(r, 0, l.marked ? QStringLiteral("●") : QString());
      source.setTextMatrix(r, 1, QString::fromUtf8(l.code));
      source.setTextMatrix(r, 2, QString::fromUtf8(l.code) + QStringLiteral("名"));
      source.setTextMatrix(r, 3, QStringLiteral("規") + QString::fromUtf8(l.code));
      source.setTextMatrix(r, 6, QString::fromUtf8(l.marks));
      source.setTextMatrix(r, 7, QStringLiteral("註"));
    }
  }

  // The source grid must be set before show(), because the tests expect the rows to be there as
  // soon as this returns.
  std::unique_ptr<MergeOrNewDialog> open(const MergeOrNewKind& kind = MergeOrNewKind::receipts()) {
    auto d = std::make_unique<MergeOrNewDialog>(kind);
    d->sourceGrid = &source;
    d->show();
    return d;
  }

  // Starts at column 1, so index 0 of the result is the choice and index 5 is column 6, the
  // target.
  static QStringList row(const MergeOrNewDialog& d, int r) {
    QStringList texts;
    for (int col = 1; col < 9; ++col) texts << d.fa->TextMatrix(r, col);
    return texts;
  }

  // Dialogs get only a pointer to it. As a fixture member it outlives the dialogs that the tests
  // hold as locals.
  grid::FlexGrid source;
};

// The last mark in the list decides, with or without 分 after the prefix. A trailing comma is
// ignored, and a mark without a number gives an empty text.
TEST_F(MergeOrNewTest, EarlierDocumentOfAMarkList) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"委入R1", "R1"}, {"委入分R2", "R2"}, {"委入R1,委入分R2", "R2"}, {"委入R1,", "R1"}, {"委入", ""}};
  for (const auto& [marks, earlier] : cases)
    EXPECT_EQ(earlierTargetOf(QString::fromUtf8(marks), QStringLiteral("委入")), QString::fromUtf8(earlier)) << marks;
  EXPECT_EQ(earlierTargetOf(QStringLiteral("出貨S7"), QStringLiteral("出貨")), "S7");
}

TEST_F(MergeOrNewTest, ListsTheMarkedLinesWithTheirEarlierReceiptAndHandsTheAnswersBack) {
  // B is not marked, so A, C and D become rows 1 to 3. D is the fourth source line but the third
  // row and the third buffer slot.
  fill({{true, "A", "委入R1"}, {false, "B", "委入R2"}, {true, "C", ""}, {true, "D", "委入分R2"}});
  // Three lines fill slots 0 to 2; this old value shows whether slot 3 is touched.
  session.gPickBuf.at(3, 0) = QStringLiteral("old");
  auto d = open();
  ASSERT_EQ(d->fa->Rows(), 4);
  EXPECT_EQ(row(*d, 1), QStringList({"併單", "A", "A名", "規A", "", "R1", "註", "R1"}));
  EXPECT_EQ(row(*d, 2), QStringList({"新單", "C", "C名", "規C", "", "", "註", ""}));
  EXPECT_EQ(row(*d, 3).value(5), "R2");
  // A line moved into another line's earlier receipt, and a proposed line turned into a new one.
  d->fa->setTextMatrix(1, MergeOrNewDialog::kTarget, QStringLiteral("R2"));
  // A new document needs an empty target, so the proposed R2 is cleared along with the choice.
  d->fa->setTextMatrix(3, MergeOrNewDialog::kChoice, QStringLiteral("新單"));
  d->fa->setTextMatrix(3, MergeOrNewDialog::kTarget, QString());
  // An edited name has no effect on the result: the buffer carries the code but not the name.
  d->fa->setTextMatrix(2, MergeOrNewDialog::kName, QStringLiteral("changed"));
  d->Cmd_Ok->click();
  EXPECT_EQ(d->sYn, 1);
  EXPECT_FALSE(d->isVisible());
  const PickBuffer& buf = session.gPickBuf;
  // The blocks are choice, code, target and earlier receipt. The earlier receipt stays as first
  // found, so A hands back R2 as its target and still R1 as its earlier one.
  const QString expected[3][4] = {{"併單", "A", "R2", "R1"}, {"新單", "C", "", ""}, {"新單", "D", "", "R2"}};
  for (int r = 0; r < 3; ++r)
    for (int block = 0; block < 4; ++block) EXPECT_EQ(buf.at(r, block), expected[r][block]) << r << "," << block;
  EXPECT_EQ(buf.at(3, 0), "old");  // no slot past the lines shown
}

// Row 1 keeps its valid proposal throughout, so each refusal must come from row 2.
TEST_F(MergeOrNewTest, RefusedAnswersKeepTheDialogOpenOnTheRow) {
  fill({{true, "A", "委入R1"}, {true, "B", "委入R10"}});
  struct Case {
    const char* choice;
    const char* target;
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {"併單", "", "B B名 併單的單號未輸入！", "併單號錯誤"},
      {"併單", "R3", "B B名 併單的單號錯誤！", "併單號錯誤"},
      {"併單", "R", "B B名 併單的單號錯誤！", "併單號錯誤"},  // only part of a listed number
      {"新單", "R10", "B B名 以新單方式產生則單號請保留空白！", "新單號錯誤"},
  };
  // A new dialog for each case starts again from the proposals, so no answer carries over from the
  // case before.
  for (const Case& c : cases) {
    auto d = open();
    d->fa->setTextMatrix(2, MergeOrNewDialog::kChoice, QString::fromUtf8(c.choice));
    d->fa->setTextMatrix(2, MergeOrNewDialog::kTarget, QString::fromUtf8(c.target));
    d->Cmd_Ok->click();
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.message));
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(c.title));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->sYn, 0);
    // The current cell moves to the target of the refused row, even where the choice is what
    // conflicts with it.
    EXPECT_EQ(d->fa->Row(), 2);
    EXPECT_EQ(d->fa->Col(), int(MergeOrNewDialog::kTarget));
  }
  // A listed receipt deleted since the line was marked is no target: every target handed back is stored.
  session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委入單 WHERE 編號 = 'R10'"));
  // B still gets R10 from its mark although the receipt is gone, and OK refuses it without any
  // edit by the user.
  auto d = open();
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "B B名 併單的單號錯誤！");
  EXPECT_EQ(d->sYn, 0);
}

TEST_F(MergeOrNewTest, TwentyLinesPassAndTheTwentyFirstOnlyAfterEveryRowPassed) {
  // Twenty lines of the same code: the limit counts rows, not different products. Without marks
  // they are proposed as new with an empty target, which passes the row checks.
  std::vector<SourceLine> lines(20, SourceLine{true, "P", ""});
  fill(lines);
  auto twenty = open();
  twenty->Cmd_Ok->click();
  EXPECT_EQ(twenty->sYn, 1);

  lines.push_back({true, "Q", "委入R9"});  // refused first for its own answer
  fill(lines);
  auto d = open();
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "Q Q名 併單的單號錯誤！");
  // Row 21 is Q, as the heading is row 0. With its own answer corrected, the number of lines is
  // the only reason left to refuse.
  d->fa->setTextMatrix(21, MergeOrNewDialog::kChoice, QStringLiteral("新單"));
  d->fa->setTextMatrix(21, MergeOrNewDialog::kTarget, QString());
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "分批拋轉委入單，請勿一次超過20個！");
  EXPECT_EQ(prompter->last().title, "拋轉委入單");
  EXPECT_TRUE(d->isVisible());
  d->Cmd_Cancel->click();
  EXPECT_EQ(d->sYn, 0);
}

// With nothing to ask, OK still counts as accepted and writes no slot. The close box leaves both
// the result and the buffer alone.
TEST_F(MergeOrNewTest, NoMarkedLineAcceptsEmptyAndCloseBoxCancels) {
  fill({{false, "A", "委入R1"}});
  session.gPickBuf.at(0, 0) = QStringLiteral("old");
  auto empty = open();
  EXPECT_EQ(empty->fa->Rows(), 1);
  empty->Cmd_Ok->click();
  EXPECT_EQ(empty->sYn, 1);
  EXPECT_EQ(session.gPickBuf.at(0, 0), "old");

  fill({{true, "A", "委入R1"}});
  auto closed = open();
  closed->close();
  EXPECT_EQ(closed->sYn, 0);
  EXPECT_EQ(session.gPickBuf.at(0, 0), "old");
}

// Opens the delivery dialog by name and runs it through to OK; for the other name it checks only
// the registration.
TEST_F(MergeOrNewTest, BothCallersOpenTheOneDialogByNameWithTheirOwnMarkAndWidths) {
  registerWindows();
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DcEiDvrakLWs"), QStringLiteral("1,2,3,"));  // too short
  // Delivery notes are looked up in 出貨單 through gConnTrade, not in the receipt table the fixture
  // filled.
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號) VALUES ('S5')"));
  fill({{true, "A", "出貨S5"}});
  // Queued before the dialog runs, because runDialogByName returns only after the dialog closes;
  // the timer fires inside its event loop.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<MergeOrNewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), "frmDEntImpToDvrAsk");
    EXPECT_EQ(d->fa->TextMatrix(1, MergeOrNewDialog::kTarget), "S5");
    EXPECT_EQ(d->fa->ColWidth(MergeOrNewDialog::kChoice), 900);  // a short list falls back to the defaults
    d->fa->setColWidth(MergeOrNewDialog::kNote, 2222);
    d->Cmd_Ok->click();
  });
  // The caller knows the dialog only by name, so the grid goes in and sYn comes out as properties.
  auto dialog = runDialogByName(QStringLiteral("frmDEntImpToDvrAsk"),
                                {{"sourceGrid", QVariant::fromValue<QObject*>(&source)}});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->property("sYn").toInt(), 1);
  EXPECT_EQ(session.gPickBuf.at(0, 2), "S5");
  // The whole list of seven widths replaces the short one, with the changed note width in the last
  // place.
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEiDvrakLWs"), {}),
            "900,1500,2600,1300,1000,1800,2222,");
  EXPECT_TRUE(isWindowRegistered(QStringLiteral("frmDEwkToEIAsk")));
  // Takes both names out of the registry again, so that they do not stay behind for tests that run
  // later in the same process.
  unregisterWindow(QStringLiteral("frmDEwkToEIAsk"));
  unregisterWindow(QStringLiteral("frmDEntImpToDvrAsk"));
}

}  // namespace
}  // namespace ganu::documents
