// The settings dialogs' phrase lists: adding, removing the selected phrase with the one above taking its place, the
// last phrase kept, and the notice when nothing is selected.
#include <QListWidget>

#include "ganu/dialogs/PhraseList.h"
#include "tests/support/SessionFixture.h"

namespace ganu::dialogs {
namespace {

class PhraseListTest : public test::SessionTest {
 protected:
  PhraseListTest() { list.addItems({QStringLiteral("經理"), QStringLiteral("主任"), QStringLiteral("專員")}); }
  QListWidget list;
};

TEST_F(PhraseListTest, AddingTakesAnyTextButAnEmptyOne) {
  EXPECT_FALSE(addListPhrase(&list, QString()));
  EXPECT_TRUE(addListPhrase(&list, QStringLiteral("助理")));
  EXPECT_EQ(listPhrases(&list), QStringList({"經理", "主任", "專員", "助理"}));
}

TEST_F(PhraseListTest, RemovingTakesTheSelectedPhraseAndTheOneAboveBecomesCurrent) {
  list.setCurrentRow(1);
  EXPECT_TRUE(removeSelectedPhrase(&list));
  EXPECT_EQ(listPhrases(&list), QStringList({"經理", "專員"}));
  EXPECT_EQ(list.currentRow(), 0);
  EXPECT_TRUE(removeSelectedPhrase(&list));  // the first removed: the new first is current
  EXPECT_EQ(listPhrases(&list), QStringList({"專員"}));
  EXPECT_EQ(list.currentRow(), 0);
  EXPECT_FALSE(removeSelectedPhrase(&list));  // the last phrase stays
  EXPECT_EQ(listPhrases(&list), QStringList({"專員"}));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PhraseListTest, RemovingWithNothingSelectedTellsTheUserAndKeepsTheList) {
  list.setCurrentRow(-1);
  EXPECT_FALSE(removeSelectedPhrase(&list));
  list.setCurrentRow(2);
  list.currentItem()->setSelected(false);
  EXPECT_FALSE(removeSelectedPhrase(&list));
  EXPECT_EQ(list.count(), 3);
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("請先選擇要移除的項目!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("選擇項目錯誤"));
}

}  // namespace
}  // namespace ganu::dialogs
