// The assembly note's records and stock: the explosion into lines, the stock of assembling and taking apart by
// each line's code and level (two and three levels, sorted lines, lines typed by hand), edit and delete giving
// the stock back exactly, a delete from another workstation during an edit, and every write of a save or delete
// failing in turn.
#include <algorithm>
#include <map>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/production/records/LineTree.h"
#include "platform/db/Error.h"
#include "tests/ganu/production/records/ProductionFixture.h"

namespace ganu::production::test {
namespace {

// Explodes product A into lines, saves them with a note, and compares the stock and the stored
// tables as text with what the quantities predict. The level count passed to linesOfA goes into
// the shared session before the explosion, so it decides how deep the lines reach. The last
// argument of saveAssemblyNote is true for a new note and false for an edit, which needs the note
// still to be stored. Expected stock comes from stockMoved and actual stock from stockNow; both
// cover all six products, so a movement on a product that should stay still also fails a test.
class AssemblyNoteTest : public ProductionTest {
 protected:
  // Stock of A to F as moved from 100 each.
  static std::string stockMoved(const std::map<char, double>& moved) {
    // A product missing from the map counts as unmoved: {{'A', 2}} gives A=102 and then B=100 to
    // F=100, one per line with no newline at the end, the form that allStock() returns.
    std::string text;
    for (char c = 'A'; c <= 'F'; ++c) {
      const auto it = moved.find(c);
      if (!text.empty()) text += "\n";
      text += std::string(1, c) + "=" + QString::number(100 + (it == moved.end() ? 0 : it->second)).toStdString();
    }
    return text;
  }
  std::string stockNow() const { return allStock().toStdString(); }
};

TEST_F(AssemblyNoteTest, ATwoLevelProductExplodesIntoLinesWithCodesLevelsStockAndStockAfter) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 5 WHERE 編號 = 'A'"));
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 10 WHERE 編號 = 'C'"));
  // Quantities multiply down the tree: 2 A need 4 B, and 4 B need 12 D. Each line's stock after is
  // worked out from the present stock alone, so the two D lines show 88 and 96 rather than a
  // running total. B shows 96 here, although saving a three-level note leaves B's stock alone.
  const std::vector<AssemblyLine> lines = linesOfA(3, 2);
  std::vector<std::string> texts;
  for (const AssemblyLine& l : lines)
    texts.push_back(QString(l.item + "|" + l.code + "|" + QString::number(l.level) + "|" + l.path + "|" + (l.stock ? QString::number(*l.stock) : QString()) +
                     "|" + QString::number(l.quantity) + "|" + l.unit + "|" + QString::number(stockAfter(l, true)) + "|" +
                     QString::number(stockAfter(l, false)))
                        .toStdString());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "A　A名|A|1|101|5|2|個|7|3",
                       "└ B　B名|B|2|101201|100|4|組|96|104",
                       "　└ D　D名|D|3|101201301|100|12|支|88|112",
                       "　└ E　E名|E|3|101201302|100|4|支|96|104",
                       "└ C　C名|C|2|101202|10|2|片|8|12",
                       "　└ D　D名|D|3|101202303|100|4|支|96|104",
                   }));
}

TEST_F(AssemblyNoteTest, AssemblingAndTakingApartMoveTheStockOfEachLinesCodeAndLevel) {
  struct Case {
    const char* name;
    int levels;
    double quantity;
    bool assemble;
    bool reversed;  // the lines sorted the other way round, the product line last
    std::map<char, double> moved;
  };
  // In the three-level cases D stands on two lines that must add up: 1 A takes 2 B with 6 D and 1
  // C with 2 D, so D moves by 8.
  const Case cases[] = {
      {"two levels, assemble", 2, 2, true, false, {{'A', 2}, {'B', -4}, {'C', -2}}},
      {"two levels, take apart", 2, 2, false, false, {{'A', -2}, {'B', 4}, {'C', 2}}},
      {"two levels sorted, assemble", 2, 2, true, true, {{'A', 2}, {'B', -4}, {'C', -2}}},
      // B and C are made within the note from their own components: only the leaves leave stock.
      {"three levels, assemble", 3, 1, true, false, {{'A', 1}, {'D', -8}, {'E', -2}}},
      {"three levels, take apart", 3, 1, false, false, {{'A', -1}, {'D', 8}, {'E', 2}}},
      {"three levels sorted, take apart", 3, 1, false, true, {{'A', -1}, {'D', 8}, {'E', 2}}},
      {"product only", 1, 3, true, false, {{'A', 3}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<AssemblyLine> lines = linesOfA(c.levels, c.quantity);
    // With the product line last, the save has to find it by its level; taking the first line as
    // the product would move the wrong stock.
    if (c.reversed) std::reverse(lines.begin(), lines.end());
    const QString number = QStringLiteral("N%1").arg(++n);
    saveAssemblyNote(note(number, c.quantity, c.assemble), lines, true);
    EXPECT_EQ(stockNow(), stockMoved(c.moved));
    // Every case starts from 100 again only because this delete gives back what the save moved.
    deleteAssemblyNote(number);
    EXPECT_EQ(stockNow(), stockMoved({}));
  }
}

TEST_F(AssemblyNoteTest, LinesTypedByHandMoveByTheCodeAndLevelTheirTextShows) {
  // The path stays unset, as nothing was exploded. F leaves stock although a level-three line
  // stands below it, unlike B and C in the exploded three-level notes; F has no bill of its own in
  // the fixture.
  std::vector<AssemblyLine> lines(3);
  lines[0].item = QStringLiteral("A　A名");
  lines[0].quantity = 1;
  lines[1].item = QStringLiteral("└ F　F名");
  lines[1].quantity = 2;
  lines[2].item = QStringLiteral("　└ E　E名");
  lines[2].quantity = 3;
  for (AssemblyLine& l : lines) {
    l.code = codeFromItemText(l.item);
    l.level = levelFromItemText(l.item);
  }
  EXPECT_EQ(lines[2].code, "E");
  EXPECT_EQ(lines[2].level, 3);
  saveAssemblyNote(note(QStringLiteral("N1"), 1, true), lines, true);
  EXPECT_EQ(stockNow(), stockMoved({{'A', 1}, {'F', -2}, {'E', -3}}));
}

TEST_F(AssemblyNoteTest, TheCodeOfATypedItemTextEndsAtTheFullWidthSpaceOrElseAtTheFirstBlank) {
  const std::pair<const char*, const char*> cases[] = {
      {"A　A名", "A"},         {"└ B　B名", "B"},    {"　　└ D　D名", "D"}, {"└ Y01 螺柱", "Y01"},
      {"Y01 螺柱", "Y01"},     {"└Y01", "Y01"},      {"AB 01　名", "AB 01"}, {"　無編號", ""},
      {"└ 　無編號", ""},      {"", ""}};
  for (const auto& [text, code] : cases) EXPECT_EQ(codeFromItemText(QString::fromUtf8(text)), code) << text;
}

// A posting line that names no product would drop its stock: the save writes nothing and names the line. A note
// that moves no stock is stored with it.
TEST_F(AssemblyNoteTest, ALineNamingNoProductStopsTheSaveOfANoteThatMovesStock) {
  saveAssemblyNote(note(QStringLiteral("N1"), 2, true), linesOfA(2, 2), true);
  const std::string stored = stockAndNotes();
  std::vector<AssemblyLine> lines = linesOfA(2, 2);
  lines[2].item = QStringLiteral("└ Z9　Z9名");
  lines[2].code = QStringLiteral("Z9");
  EXPECT_EQ(lineWithoutProduct(note(QStringLiteral("N1"), 2, true), lines), std::optional<size_t>(2));
  try {
    saveAssemblyNote(note(QStringLiteral("N1"), 2, true), lines, false);
    ADD_FAILURE() << "a line without a product was posted";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.description(), "第 3 行 └ Z9　Z9名 查無此產品，無法增減庫存，請修正後再存檔！");
  }
  // The edit must fail without giving back the stored note's stock: A stays at 102, B at 96 and C
  // at 98.
  EXPECT_EQ(stockAndNotes(), stored);
  EXPECT_EQ(lineWithoutProduct(note(QStringLiteral("N1"), 2, true, false), lines), std::nullopt);
  saveAssemblyNote(note(QStringLiteral("N1"), 2, true, false), lines, false);
  // The edit still gives back the first save's movement, although its own lines include one
  // without a product.
  EXPECT_EQ(stockNow(), stockMoved({}));
}

TEST_F(AssemblyNoteTest, EditAndDeleteGiveTheStockBackExactly) {
  saveAssemblyNote(note(QStringLiteral("N1"), 2, true), linesOfA(2, 2), true);
  EXPECT_EQ(notes(), "N1 2 2 組 1\nN1 1 A　A名 A 1 2|N1 2 └ B　B名 B 2 4|N1 3 └ C　C名 C 2 2");
  // The same note edited to take apart three: only the new effect stands.
  saveAssemblyNote(note(QStringLiteral("N1"), 3, false), linesOfA(2, 3), false);
  // The first save's effect has to be undone before the new one is applied: A ends at 100 - 3 =
  // 97, where stacking both would give 100 + 2 - 3 = 99.
  EXPECT_EQ(stockNow(), stockMoved({{'A', -3}, {'B', 6}, {'C', 3}}));
  // Edited to move no stock: everything back.
  saveAssemblyNote(note(QStringLiteral("N1"), 3, false, false), linesOfA(2, 3), false);
  EXPECT_EQ(stockNow(), stockMoved({}));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 狀況 FROM 組拆單"), "0");
  saveAssemblyNote(note(QStringLiteral("N1"), 1, true), linesOfA(3, 1), false);
  deleteAssemblyNote(QStringLiteral("N1"));
  EXPECT_EQ(stockNow(), stockMoved({}));
  // The delete takes the lines with the header.
  EXPECT_EQ(notes(), "\n");
}

TEST_F(AssemblyNoteTest, ANoteWithoutLinesIsStoredAsMovingNothing) {
  // Without lines not even the product's own stock moves. The returned note has inStock cleared
  // although it was passed as true, and the finished quantity is stored as 0 beside the ordered 2.
  const AssemblyNote stored = saveAssemblyNote(note(QStringLiteral("N1"), 2, true), {}, true);
  EXPECT_FALSE(stored.inStock);
  EXPECT_EQ(notes(), "N1 2 0 組 0\n");
  EXPECT_EQ(stockNow(), stockMoved({}));
}

TEST_F(AssemblyNoteTest, ADeleteFromAnotherWorkstationDuringAnEditGivesTheStockBackOnce) {
  saveAssemblyNote(note(QStringLiteral("N1"), 2, true), linesOfA(2, 2), true);
  // This workstation starts editing: nothing moves until the save.
  const std::vector<AssemblyLine> edited = linesOfA(2, 5);
  EXPECT_EQ(stockNow(), stockMoved({{'A', 2}, {'B', -4}, {'C', -2}}));
  deleteAssemblyNote(QStringLiteral("N1"));  // the other workstation
  EXPECT_EQ(stockNow(), stockMoved({}));
  try {
    // The save must notice that the note is gone before it touches stock. Giving the old effect
    // back a second time would leave A at 98 instead of 100.
    saveAssemblyNote(note(QStringLiteral("N1"), 5, true), edited, false);
    ADD_FAILURE() << "the edit of a deleted note was stored";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrRowChanged);
  }
  EXPECT_EQ(stockNow(), stockMoved({}));
  EXPECT_EQ(notes(), "\n");
  EXPECT_THROW(deleteAssemblyNote(QStringLiteral("N1")), db::Error);
  EXPECT_EQ(stockNow(), stockMoved({}));
}

TEST_F(AssemblyNoteTest, AFailureAtAnyWriteOfSaveOrDeleteLeavesTheStateBeforeAndTheRetryStoresOnce) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnTrade, {QStringLiteral("組拆單"), QStringLiteral("組拆單明細")}},
                                          {&Session::gConnMaster, {QStringLiteral("產品")}}};
  installWriteCounters(files);
  // Both sets of lines are exploded before any failure is set, so the attempts below cover only
  // the save or delete itself.
  const std::vector<AssemblyLine> three = linesOfA(3, 1);
  const std::vector<AssemblyLine> two = linesOfA(2, 2);
  const auto state = [&] { return stockAndNotes(); };
  // The returned closure holds its own copy of the work, because the std::function bound to the
  // parameter is a temporary made at the call.
  const auto attempt = [](const std::function<void()>& work) { return [work] { return runShowingErrors(work); }; };
  // A note writes its header and lines to one connection and the stock to another, so a failure on
  // either side must undo both.
  for (ConnectionMember file : {&Session::gConnTrade, &Session::gConnMaster}) {
    SCOPED_TRACE(file == &Session::gConnTrade ? "trade file" : "master file");
    backup(files);
    failEachWriteInTurn(file, attempt([&] { saveAssemblyNote(note(QStringLiteral("N1"), 1, true), three, true); }), state,
                        QStringLiteral("錯誤"));
    EXPECT_EQ(stockNow(), stockMoved({{'A', 1}, {'D', -8}, {'E', -2}}));
    failEachWriteInTurn(file, attempt([&] { saveAssemblyNote(note(QStringLiteral("N1"), 2, false), two, false); }), state,
                        QStringLiteral("錯誤"));
    // D and E are back at 100: the edit undid the three-level note before applying the two-level
    // one.
    EXPECT_EQ(stockNow(), stockMoved({{'A', -2}, {'B', 4}, {'C', 2}}));
    failEachWriteInTurn(file, attempt([&] { deleteAssemblyNote(QStringLiteral("N1")); }), state, QStringLiteral("錯誤"));
    EXPECT_EQ(stockAndNotes(), stockMoved({}) + "\n\n");
    failAt(file, 0);
    restore(files);
  }
}

TEST_F(AssemblyNoteTest, TheDaysSerialRunsOnPastNineThousandNineHundredNinetyNine) {
  saveAssemblyNote(note(QStringLiteral("11301159999"), 1, true, false), {}, true);
  // As text, 11301159999 sorts after 113011510000, because 9 is greater than 1. A search for the
  // highest number by text would stick at 9999 and offer 113011510000 again, which the second
  // check would catch.
  EXPECT_EQ(GetNextAssemblyNo(QStringLiteral("組拆單"), QStringLiteral("1130115")), "113011510000");
  saveAssemblyNote(note(QStringLiteral("113011510000"), 1, true, false), {}, true);
  EXPECT_EQ(GetNextAssemblyNo(QStringLiteral("組拆單"), QStringLiteral("1130115")), "113011510001");
}

}  // namespace
}  // namespace ganu::production::test
