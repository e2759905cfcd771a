// The delivery note on display and the row its set stands on: a note shown at the end that another workstation
// deletes gives way, at the move past the end, to the note before it, and 修改 + 存檔 and 刪除 act on that note as
// stored, its stock and its order's deliveries, and on nothing of the note that is gone; a number not found leaves
// the note on display as it is, its grid's line and scroll with it.
#include <QScrollBar>
#include <QTest>

#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/sales/delivery/DeliverySaveFixture.h"
#include "tests/support/Workstations.h"

namespace ganu::sales::delivery::saving {
namespace {

using platform::Answer;

// The link of an import from the order's second line (B, 5 ordered, `taken` of the 5 open).
QString secondLineLink(double taken) { return QStringLiteral("訂單\nO1\nB\n5\n5\n%1\nPO-9\n2").arg(taken); }

TEST_F(DeliverySaveTest, AfterTheNoteShownIsDeletedElsewhereTheWritesActOnTheNoteShownThenAlone) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelOd"), QStringLiteral("1"));
  frmDDvr* w = newNote({{"A", 4, 10, orderLink(1, 10, 4)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  const QString first = ganu::test::box(*w, "編號")->text();
  w->RunToolbarKey(keys::New);
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
  ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
  putLines(w, {{"B", 3, 10, secondLineLink(3)}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  const QString second = ganu::test::box(*w, "編號")->text();
  ASSERT_NE(first, second);
  ASSERT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 已交量 FROM 訂貨單明細 ORDER BY 項次"), "1 4|2 3");

  // The other workstation deletes the second note through its own window: its stock and delivery come back.
  ganu::test::Workstation other(session, QStringLiteral("PC-TWO"));
  ASSERT_TRUE(other.openAsDocumentClerk(session, QStringLiteral("wang")));
  other.run([&] {
    frmDDvr theirs;
    theirs.show();
    ASSERT_EQ(ganu::test::box(theirs, "編號")->text(), second);
    other.prompter->queue(Answer::Yes);
    theirs.RunToolbarKey(keys::Delete);
  });
  ASSERT_EQ(rows(&Session::gConnTrade, "SELECT 編號 FROM 出貨單"), first.toStdString());
  ASSERT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 已交量 FROM 訂貨單明細 ORDER BY 項次"), "1 4|2 0");

  prompter->clear();
  w->RunToolbarKey(keys::Next);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料已在最末筆!"));
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), first);
  EXPECT_EQ(w->fa->TextMatrix(1, 1), QStringLiteral("A"));
  EXPECT_EQ(w->fa->TextMatrix(1, 4), QStringLiteral("4"));

  // An edit saved as it was shown changes nothing.
  const std::string before = everything();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), records::RecordMode::Editing);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(everything(), before);

  // The delete gives back the first note's stock and delivery, and leaves the second line of the order alone.
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, IFNULL(單號, ''), 已交量 FROM 訂貨單明細 ORDER BY 項次"),
            "1  0|2  0");
  EXPECT_EQ(stock(), "A=1000\nB=1000\nC=1000\nD=1000");
}

TEST_F(DeliverySaveTest, ANumberNotFoundLeavesTheNoteOnDisplayItsLineAndScrollAsTheyWere) {
  std::vector<Line> lines;
  for (int i = 0; i < 40; ++i) lines.push_back({i % 2 ? "A" : "B", 1, 10, {}});
  frmDDvr* w = newNote(lines);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  w->fa->select(30, 4);
  QScrollBar* scroll = w->fa->verticalScrollBar();
  ASSERT_GT(scroll->value(), 0);
  scroll->setValue(scroll->value() - 3);
  const int shownAt = scroll->value();
  const std::vector<std::pair<const char*, std::function<void()>>> lookUps = {
      {"the quick-find box",
       [w] {
         w->TxtFind->setText(QStringLiteral("無此號碼"));
         QTest::keyClick(w->TxtFind, Qt::Key_Return);
       }},
      {"a go-to", [w] { w->goToRecord(QStringLiteral("無此號碼")); }},
  };
  for (const auto& [way, lookUp] : lookUps) {
    SCOPED_TRACE(way);
    prompter->clear();
    lookUp();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->fa->Row(), 30);
    EXPECT_EQ(w->fa->Col(), 4);
    EXPECT_EQ(scroll->value(), shownAt);
    EXPECT_EQ(w->fa->TextMatrix(30, 1), QStringLiteral("A"));
  }
  EXPECT_EQ(w->TxtFind->text(), QStringLiteral("查無無此號碼"));
}

}  // namespace
}  // namespace ganu::sales::delivery::saving
