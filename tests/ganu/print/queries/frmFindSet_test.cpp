// The column settings of the query dialogs: what the grid holds, how rows and sort keys move, what is stored.
#include "ganu/core/Session.h"
#include "ganu/print/queries/ColumnSettings.h"
#include "ganu/print/queries/frmFindSet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/print/queries/QueryTestSupport.h"

namespace ganu::queries {
namespace {

using Move = ColumnSettings::Move;

// Works the column settings in two stages: first the bare ColumnSettings object, then the
// frmFindSet dialog that stores them. A test loads the available columns with three stored strings
// (column order, shown names, sort keys), changes rows, and compares what save() gives back. The
// rows sit in display order, so an index names a position and not a column, and names() shows the
// order after moves. Refused moves leave their message with the prompter that the session fixture
// supplies.
class ColumnSettingsTest : public ganu::test::SessionTest {
 protected:
  ColumnSettings settings;
  QStringList names() const {
    QStringList list;
    for (const ColumnRow& r : settings.rows) list << r.name;
    return list;
  }
};

TEST_F(ColumnSettingsTest, NoStoredKeysListEveryColumnShownAndStoreThemUnsorted) {
  settings.load({"編號", "名稱", "類別"}, {}, {}, {});
  const auto stored = settings.save();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->fields, QStringLiteral("編號,名稱,類別"));
  EXPECT_EQ(stored->shown, QStringLiteral("編號,名稱,類別"));
  EXPECT_TRUE(stored->sort.isEmpty());
  settings.untickAll();
  // untickAll() leaves row 0 ticked, so save() still has a column to store here, unlike a list in
  // which no row is ticked.
  EXPECT_EQ(settings.save()->shown, QStringLiteral("編號"));
}

TEST_F(ColumnSettingsTest, ShownNamesMatchWholeNamesAndNothingTickedStoresNothing) {
  // 名稱 is the tail of 外語名稱, so a plain substring search of the shown list would wrongly tick row 1
  // too.
  settings.load({"編號", "名稱", "外語名稱"}, QStringLiteral("編號,名稱,外語名稱"), QStringLiteral("外語名稱"), {});
  EXPECT_FALSE(settings.rows[0].shown);
  EXPECT_FALSE(settings.rows[1].shown);
  EXPECT_TRUE(settings.rows[2].shown);
  settings.rows[2].shown = false;
  // The last tick was cleared through the field, not through untickAll(), because untickAll()
  // keeps row 0. With no row shown, save() returns an empty result.
  EXPECT_FALSE(settings.save());
}

TEST_F(ColumnSettingsTest, MovesKeepTheFirstRowPinned) {
  settings.load({"a", "b", "c", "d", "e", "f"}, {}, {}, {});
  // Row 1 is already the highest place a column can move to, since row 0 stays where it is.
  EXPECT_FALSE(settings.move(1, Move::Up));
  EXPECT_EQ(prompter->last().text, QStringLiteral("無法再上移!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法上移"));
  EXPECT_FALSE(settings.move(5, Move::Down));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法下移"));
  EXPECT_FALSE(settings.move(0, Move::Bottom));
  // Top and Bottom return the index the row has left (4 here, 1 below), while Up returns the index
  // it has reached. "e" lands at 1, below the pinned "a".
  EXPECT_EQ(settings.move(4, Move::Top), 4);
  EXPECT_EQ(names(), QStringList({"a", "e", "b", "c", "d", "f"}));
  EXPECT_EQ(settings.move(2, Move::Up), 1);
  EXPECT_EQ(settings.move(1, Move::Bottom), 1);
  EXPECT_EQ(names(), QStringList({"a", "e", "c", "d", "f", "b"}));
}

TEST_F(ColumnSettingsTest, SortKeysTakeTheNextPriorityAndStoreInPriorityOrder) {
  // The stored order sets the priorities: c gets 1 and b gets 2. The name "gone" matches no column
  // and uses up no priority, so 3 is the first free one.
  settings.load({"a", "b", "c", "d"}, {}, {}, QStringLiteral("c DESC,b,gone DESC"));
  EXPECT_EQ(settings.rows[2].sortType, kDescending);
  EXPECT_EQ(settings.rows[2].priority, 1);
  EXPECT_EQ(settings.rows[1].priority, 2);
  EXPECT_EQ(settings.freePriorities(), QStringLiteral("3|4|5|6|7|8|9"));
  // A new direction on the first key moves it to the end.
  settings.setSortType(2, kAscending);
  // The highest priority in use is b's 2, so c goes from 1 to 3. The freed 1 is not handed out
  // again here.
  EXPECT_EQ(settings.rows[2].priority, 3);
  settings.setPriority(3, 5);
  // A priority given to an unsorted row also makes it an ascending key.
  EXPECT_EQ(settings.rows[3].sortType, kAscending);
  settings.setSortType(1, kNoSort);
  EXPECT_EQ(settings.rows[1].priority, 0);
  EXPECT_EQ(settings.save()->sort, QStringLiteral("c,d"));
  // Two keys given one priority are both stored, in the order of their rows.
  settings.setPriority(0, 3);
  // a and c both hold 3 and d holds 5. Row 0 comes before row 2, so the tie is stored as a, then
  // c.
  EXPECT_EQ(settings.save()->sort, QStringLiteral("a,c,d"));
}

TEST_F(ColumnSettingsTest, ATenthSortKeyNeverGoesBeyondNine) {
  QStringList cols;
  for (int i = 0; i < 11; ++i) cols << QStringLiteral("c%1").arg(i);
  settings.load(cols, {}, {}, {});
  for (int i = 0; i < 9; ++i) settings.setSortType(i, kAscending);
  EXPECT_TRUE(settings.freePriorities().isEmpty());
  settings.setSortType(9, kDescending);
  // Rows 0 to 8 hold priorities 1 to 9, so the tenth request is dropped whole: neither a priority
  // nor a direction stays on the row.
  EXPECT_EQ(settings.rows[9].priority, 0);
  EXPECT_TRUE(settings.rows[9].sortType.isEmpty());
  // With a gap, the keys close up and the new one takes the last place.
  settings.setSortType(0, kNoSort);
  // Row 0 gave up priority 1 while 9 is still in use, so counting on from the highest would give
  // 10. Closing up turns 2 to 9 into 1 to 8 and leaves 9 for this row.
  settings.setSortType(9, kDescending);
  EXPECT_EQ(settings.rows[9].priority, 9);
  EXPECT_EQ(settings.save()->sort.split(QLatin1Char(',')).size(), 9);
}

class FindSetWindowTest : public test::QueryWindowTest {};

TEST_F(FindSetWindowTest, StoresUnderTheKindsKeysAndTheResultWidths) {
  const QueryKind& kind = *findDocumentKind(QStringLiteral("出貨單"));
  grid::FlexGrid result;
  result.setCols(6);
  // Columns 1 to 5 get 1100 to 1500. Column 0 is left out, and the stored list and the message's
  // count of 5 leave it out as well.
  for (int c = 1; c < 6; ++c) result.setColWidth(c, 1000 + c * 100);
  frmFindSet dialog(kind, &result);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("出貨單查詢設定"));
  EXPECT_EQ(dialog.fa->TextMatrix(1, frmFindSet::ColName), QStringLiteral("出貨單.編號"));
  dialog.Command6_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("記憶完成，共 5 欄！"));
  EXPECT_EQ(platform::GetSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind4")),
            QStringLiteral("1100,1200,1300,1400,1500,"));
  dialog.Command2_Click();
  dialog.CmdOK_Click();
  // After Command2 a single tick is left, on the first column, and OK stores that one name.
  EXPECT_EQ(platform::GetSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind2")), QStringLiteral("出貨單.編號"));
  // 傳票 shares its key with 發票單; a list stored for another kind keeps only this kind's columns.
  platform::SaveSetting(QStringLiteral("SQLStr"), QStringLiteral("DDvrFind1"), QStringLiteral("發票單.編號,發票金額,品號"));
  // A null result grid is accepted when the columns alone are wanted. Of the three stored names,
  // 發票金額 is gone, and row 0 reads 出貨單.編號 although 發票單.編號 was stored.
  frmFindSet again(kind, nullptr);
  ASSERT_EQ(again.settings().rows.size(), 2u);
  EXPECT_EQ(again.settings().rows[0].name, QStringLiteral("出貨單.編號"));
  EXPECT_EQ(again.settings().rows[1].name, QStringLiteral("品號"));
}

}  // namespace
}  // namespace ganu::queries
