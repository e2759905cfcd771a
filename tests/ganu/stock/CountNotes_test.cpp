// Count notes: the list, the stored lines, the save in one run and the posting, which moves each counted
// product's figure by the line's difference so that a movement posted meanwhile elsewhere is kept.
#include "ganu/stock/CountNotes.h"

#include "platform/settings/Settings.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/StockPosting.h"
#include "tests/ganu/stock/StockFixture.h"

namespace ganu::stock::test {
namespace {

// The tests call the note functions directly, with no window, and read the note tables and 產品 back
// as text. The products are chosen so that a wrong selection shows: M1 has two different figures,
// 7 in stock and 5 defective, OLD is withdrawn, and S1 holds NULL in both. The expected strings
// rest on these starting figures, so a change to them reaches every test below.
class CountNotesTest : public StockTest {
 protected:
  CountNotesTest() {
    addProduct(QStringLiteral("A1"), 100);
    addProduct(QStringLiteral("A10"), 5);
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 產品 (編號, 名稱, 庫存, 類別, 不堪品量, 暫停使用) VALUES ('M1', '料', 7, '材料', 5, 0), "
        "('OLD', '舊', 3, '材料', 1, 1), ('S1', '半', NULL, '半成品', NULL, 0)"));
  }
  // An empty quantity is written as "-", so that a NULL figure (S1) can be told from a real 0 (A1
  // in the defective list).
  static std::string listed(const std::vector<ListedProduct>& list) {
    QStringList out;
    for (const ListedProduct& p : list) out << p.code + QLatin1Char('=') + (p.quantity.isNull() ? QStringLiteral("-") : p.quantity.toString());
    return out.join(QLatin1Char(' ')).toStdString();
  }
  CountHeader header(const char* number, bool posted) {
    return {QString::fromUtf8(number), QStringLiteral("王小明"), QStringLiteral("李盤點"), QStringLiteral("年終"), 20240115, posted};
  }
  // Joins the note heads, their lines and both figures of every product into one text. Used as the
  // state compared after a failed write, it shows a leftover in either database, also in the
  // figure that this kind of note does not move.
  std::string notes(const CountNoteKind& kind) const {
    const std::string t = kind.table.toStdString();
    return rows(&Session::gConnSubTrade, ("SELECT 編號, 日期, 製單員, 盤點員, 備註, 入帳 FROM " + t + " ORDER BY 編號").c_str()) + "\n" +
           rows(&Session::gConnSubTrade,
                ("SELECT 編號, 品號, 庫存量, 盤點量, 調整量, 調整備註 FROM " + t + "明細 ORDER BY 編號, 品號").c_str()) +
           "\n" + rows(&Session::gConnMaster, "SELECT 編號, IFNULL(庫存, '-'), IFNULL(不堪品量, '-') FROM 產品 ORDER BY 編號");
  }
};

TEST_F(CountNotesTest, TheListFollowsTheChosenCategoriesAndNeverHoldsWithdrawnProducts) {
  const CountNoteKind& count = CountNoteKind::stockCount();
  struct Case {
    const char* categories;
    const char* choice;
    const char* expected;
  };
  // Each digit of the choice answers to the category at the same place: "0011" takes 零件 and 材料, so
  // S1 (半成品) drops out. With no category names at all, the digits select nothing and the whole
  // list comes back.
  const Case cases[] = {
      {"成品,半成品,零件,材料", "0011", "A1=100 A10=5 M1=7"},
      {"成品,半成品,零件,材料", "0000", "A1=100 A10=5 M1=7 S1=-"},  // none chosen: every category
      {"成品,半成品,零件,材料,其他", "01", "S1=-"},                 // shorter: padded with "0"
      {"", "1111", "A1=100 A10=5 M1=7 S1=-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet7"), QString::fromUtf8(c.categories));
    platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("StkvSet"), QString::fromUtf8(c.choice));
    EXPECT_EQ(listed(CountList(count, ChosenCategories())), c.expected);
  }
  {
    // The choice goes through a SettingsSave, and its writeFile has to succeed before the setting
    // is read back below. Three flags give three digits.
    platform::SettingsSave held;
    SaveCategoryChoice(held, {true, false, true});
    ASSERT_TRUE(held.writeFile());
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("StkvSet")), "101");
  // The defective list ignores categories and lists the defective quantity.
  EXPECT_EQ(listed(CountList(CountNoteKind::defective(), {QStringLiteral("成品")})), "A1=0 A10=0 M1=5 S1=-");
}

TEST_F(CountNotesTest, ASaveStoresOnlyChangedLinesAndPostsTheDifferenceOfEach) {
  const CountNoteKind& count = CountNoteKind::stockCount();
  // A10 has a difference of 0 and must leave no line. GONE has no row in 產品: its line is stored
  // all the same, and it does not stop the posting of the others.
  const std::vector<CountEntry> entries = {{QStringLiteral("A1"), 100, 90, -10, QStringLiteral("破損")},
                                           {QStringLiteral("A10"), 5, 5, 0, {}},
                                           {QStringLiteral("M1"), 7, 12, 5, {}},
                                           {QStringLiteral("GONE"), 2, 0, -2, {}}};
  SaveCountNote(count, true, {}, header("1130115001", false), entries);
  // A1 is still at 100 and M1 at 7, because the header was saved unposted.
  EXPECT_EQ(notes(count),
            "1130115001 20240115 王小明 李盤點 年終 0\n"
            "1130115001 A1 100 90 -10 破損|1130115001 GONE 2 0 -2 |1130115001 M1 7 12 5 \n"
            "A1 100 0|A10 5 0|M1 7 5|OLD 3 1|S1 - -");
  // Posted at an edit: the lines are replaced and each product moves by its difference, once.
  SaveCountNote(count, false, QStringLiteral("1130115001"), header("1130115001", true), entries);
  // 100 - 10 = 90 and 7 + 5 = 12. Had the unposted save moved stock as well, A1 would stand at 80.
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 編號, 庫存 FROM 產品 WHERE 編號 IN ('A1', 'M1') ORDER BY 編號"), "A1 90|M1 12");
  // A posted note is never written again.
  EXPECT_THROW(SaveCountNote(count, false, QStringLiteral("1130115001"), header("1130115001", true), entries), std::exception);
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品 WHERE 編號 = 'A1'"), "90");
  // A number stored already is refused by the key.
  EXPECT_THROW(SaveCountNote(count, true, {}, header("1130115001", false), {}), db::Error);
  // The note is posted by now and DeleteCountNote still takes it: the refusal to delete a posted
  // note comes from the window.
  DeleteCountNote(count, QStringLiteral("1130115001"));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 盤點單明細"), "0");
}

TEST_F(CountNotesTest, DefectivePostingMovesOnlyTheDefectiveQuantity) {
  const CountNoteKind& bad = CountNoteKind::defective();
  SaveCountNote(bad, true, {}, header("1130115001", true),
                {{QStringLiteral("M1"), 5, 0, -5, {}}, {QStringLiteral("A1"), 0, 3, 3, {}}});
  // 不堪品量 goes 0 + 3 = 3 for A1 and 5 - 5 = 0 for M1, while 庫存 stays at 100 and 7.
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 編號, 庫存, 不堪品量 FROM 產品 WHERE 編號 IN ('A1', 'M1') ORDER BY 編號"),
            "A1 100 3|M1 7 0");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 庫存量, 盤點量, 調整量 FROM 堪盤單明細 ORDER BY 品號"), "A1 0 3 3|M1 5 0 -5");
}

TEST_F(CountNotesTest, ALineCountingBelowZeroStopsTheSaveBeforeAnythingIsWritten) {
  for (const CountNoteKind* kind : {&CountNoteKind::stockCount(), &CountNoteKind::defective()}) {
    SCOPED_TRACE(kind->table.toStdString());
    // The valid M1 line stands before A1's count of -5, so a save that wrote line by line and
    // checked as it went would leave a trace of M1.
    EXPECT_THROW(SaveCountNote(*kind, true, {}, header("1130115001", true),
                               {{QStringLiteral("M1"), 5, 0, -5, {}}, {QStringLiteral("A1"), 2, -5, -7, {}}}),
                 RuntimeError);
    EXPECT_EQ(rows(&Session::gConnSubTrade, ("SELECT COUNT(*) FROM " + kind->table.toStdString()).c_str()), "0");
    EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 編號, 庫存, 不堪品量 FROM 產品 WHERE 編號 IN ('A1', 'M1') ORDER BY 編號"),
              "A1 100 0|M1 7 5");
  }
}

TEST_F(CountNotesTest, AFailureAtEveryWriteLeavesTheNoteUnwrittenAndTheStockUnmoved) {
  const CountNoteKind& count = CountNoteKind::stockCount();
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnSubTrade, {"盤點單", "盤點單明細"}},
                                                      {&Session::gConnMaster, {"產品"}}};
  installWriteCounters(files);
  // Counts only the saves that returned without throwing. Every failed attempt is thus repeated
  // under the same number, and the second file's round takes the next one, since 1130115001 is
  // stored by then and would be refused.
  int saves = 0;
  for (const auto& file : files) {
    const int n = failEachWriteInTurn(file.member, [&] {
      return runShowingErrors([&] {
        // Each note is listed after the one before it posted.
        const qint64 mark = PostedCountMark(count);
        SaveCountNote(count, true, {}, header(saves == 0 ? "1130115001" : "1130115002", true),
                      {{QStringLiteral("A1"), 100, 90, -10, {}, mark}, {QStringLiteral("M1"), 7, 12, 5, {}, mark}});
        ++saves;
      });
    }, [&] { return notes(count); }, QStringLiteral("錯誤"));
    // Pinning the number keeps the test from passing when the counters catch no write. A change in
    // what the save writes has to be followed here.
    EXPECT_EQ(n, file.member == &Session::gConnMaster ? 3 : 5);
    failAt(file.member, 0);
  }
  // One save got through for each file, two in all: 100 - 10 - 10 = 80 and 7 + 5 + 5 = 17.
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 編號, 庫存 FROM 產品 WHERE 編號 IN ('A1', 'M1') ORDER BY 編號"), "A1 80|M1 17");
}

TEST_F(CountNotesTest, ACountPostedWhileAnotherWorkstationDeliversKeepsBothMovements) {
  const CountNoteKind& count = CountNoteKind::stockCount();
  // The list is read with A1 at 100 and the counter finds 90.
  const std::vector<ListedProduct> list = CountList(count, {});
  ASSERT_EQ(list.front().quantity.toDouble(), 100);
  // Meanwhile another workstation's delivery takes 5 of A1 out of stock in its own save.
  std::unique_ptr<ganu::test::ChildStep> delivery = anotherProcess([](Session& other) {
    // The delivery note's posting of its line, as its save writes it.
    StockPlan plan;
    // The movement is gathered in the plan first and written by plan.write inside the save run, on
    // the other process's own session.
    PostLineStock(plan, Sign::Minus, 5, QStringLiteral("出貨單"), QStringLiteral("A1"), QStringLiteral("A1名"));
    inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& run) { plan.write(run); });
  });
  ASSERT_TRUE(delivery->run());
  // The entry still carries the 100 that was listed, although A1 is at 95 by now. Storing the
  // counted 90 would wipe out the delivery; applying the difference gives 95 - 10 = 85.
  SaveCountNote(count, true, {}, header("1130115001", true), {{QStringLiteral("A1"), 100, 90, -10, {}}});
  // Neither movement is lost: the count's -10 and the delivery's -5.
  EXPECT_EQ(stock(QStringLiteral("A1")), 85);
}

}  // namespace
}  // namespace ganu::stock::test
