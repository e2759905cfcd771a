// The postal-table maintenance: the right it needs, the marks written on OK only (and seen after a restart), and
// street names added and deleted at once.
#include "ganu/master/partners/frmCusMailE.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "ganu/master/partners/PostalTables.h"
#include "tests/ganu/master/partners/PostalFixture.h"
#include "tests/support/KeyInput.h"

namespace ganu::partners {
namespace {

using platform::Answer;

// Drives the maintenance window through its widgets and compares what it shows with what the
// tables hold. Ticks stay in the window until OK writes them, while street names are added and
// deleted in the table at once, so the tests check the two separately. A trigger logs each mark
// written to mark_writes, and a second computer reads the marks afresh to show that they were
// stored. Messages go to the fixture's prompter, whose queued answers must be in place before the
// click that asks.
class PostalMaintenanceTest : public test::PostalTest {
 protected:
  PostalMaintenanceTest() {
    // Every mark written is counted.
    other().execute(QStringLiteral("CREATE TABLE mark_writes (code INTEGER)"));
    // The trigger fires for each updated row, even if M4 keeps its value, so rewriting an
    // unchanged mark would show up in the count.
    other().execute(QStringLiteral(
        "CREATE TRIGGER count_marks AFTER UPDATE OF M4 ON MailNo BEGIN INSERT INTO mark_writes VALUES (NEW.M3); END"));
  }
  std::unique_ptr<frmCusMailE> open() {
    auto w = std::make_unique<frmCusMailE>();
    // Replaces the modal name box, which would otherwise wait for input: it records the area asked
    // for and answers with nextName.
    w->askStreetName = [this](QWidget*, const QString& city, const QString& district) {
      askedFor << city + district;
      return nextName;
    };
    w->show();
    return w;
  }
  static int rowOf(QTreeWidget* list, const QString& district) {
    for (int r = 0; r < list->topLevelItemCount(); ++r)
      if (list->topLevelItem(r)->text(3) == district) return r;
    // tick and select need a district that is listed, as -1 names no row.
    return -1;
  }
  static void tick(frmCusMailE* w, const QString& district, bool on) {
    w->ListView1->topLevelItem(rowOf(w->ListView1, district))->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }
  static void select(frmCusMailE* w, const QString& district) {
    const int row = rowOf(w->ListView1, district);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(row));
    // Making the item current does not stand in for the click, so the click handler is called
    // directly.
    w->clickArea(row);
  }
  static QStringList streets(QTreeWidget* list) {
    QStringList out;
    for (int r = 0; r < list->topLevelItemCount(); ++r) out << list->topLevelItem(r)->text(0);
    return out;
  }
  int markWrites() const { return other().scalar(QStringLiteral("SELECT count(*) FROM mark_writes")).toInt(); }
  // The common areas as a workstation that opens the files afresh reads them.
  QStringList commonAfterRestart() {
    // Runs as another workstation, so the list comes from the files and not from anything this
    // window holds.
    return secondComputer().run([] {
      QStringList out;
      for (const PostalArea& a : areasOfClass(AreaClass::Common)) out << a.district;
      return out;
    });
  }

  QStringList askedFor;
  QString nextName;
};

TEST_F(PostalMaintenanceTest, OpensWithEveryAreaByCodeAndTheStreetsOf100) {
  auto w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("郵遞區號編輯"));
  QStringList rows;
  for (int r = 0; r < w->ListView1->topLevelItemCount(); ++r) {
    const QTreeWidgetItem* item = w->ListView1->topLevelItem(r);
    rows << QStringLiteral("%1%2%3%4").arg(item->checkState(0) == Qt::Checked ? "v" : "-", item->text(1), item->text(2),
                                           item->text(3));
  }
  // Each text is tick, city, code and district. Rows are sorted by code, and the two areas of 300
  // keep their table order.
  EXPECT_EQ(rows, (QStringList{"v臺北市100中正區", "v臺北市106大安區", "-新竹市300東區", "-新竹市300北區",
                               "-嘉義市600嘉義市", "-高雄市830鳳山區"}));
  EXPECT_EQ(streets(w->ListView2), (QStringList{"忠孝西路", "重慶南路", "館前路"}));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PostalMaintenanceTest, OpensWithoutAMessageWhen100HasNoStreets) {
  // At opening, a first area without streets is passed over silently; clicking such an area later
  // does bring a message.
  other().execute(QStringLiteral("DELETE FROM Street WHERE M3 = 100"));
  auto w = open();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->ListView2->topLevelItemCount(), 0);
}

TEST_F(PostalMaintenanceTest, OkWritesOnlyChangedMarksForEveryAreaOfTheCodeAndTheySurviveARestart) {
  auto w = open();
  tick(w.get(), QStringLiteral("北區"), true);  // shares 300 with 東區
  tick(w.get(), QStringLiteral("中正區"), false);
  tick(w.get(), QStringLiteral("鳳山區"), true);
  tick(w.get(), QStringLiteral("鳳山區"), false);  // ticked and cleared: nothing written
  w->CmdOK->click();
  // Ticking 北區 writes code 300 and so touches two rows; clearing 中正區 touches one. 鳳山區 ended as it
  // began and adds none.
  EXPECT_EQ(markWrites(), 3);  // 東區 and 北區 by their code, 中正區
  EXPECT_EQ(commonAfterRestart(), (QStringList{"東區", "大安區", "北區"}));
}

TEST_F(PostalMaintenanceTest, CancelDiscardsTheTicksButKeepsStreetChanges) {
  auto w = open();
  tick(w.get(), QStringLiteral("嘉義市"), true);
  select(w.get(), QStringLiteral("大安區"));
  nextName = QStringLiteral("復興南路");
  w->Command2->click();
  EXPECT_EQ(askedFor, QStringList{"臺北市大安區"});
  // The window appends the new name at the end, whereas streetsOf sorts it before 忠孝東路, as the
  // check after closing shows.
  EXPECT_EQ(streets(w->ListView2), (QStringList{"忠孝東路", "復興南路"}));
  w->Command1->click();
  EXPECT_EQ(markWrites(), 0);
  EXPECT_EQ(streetsOf(QStringLiteral("106")), (QStringList{"復興南路", "忠孝東路"}));
}

TEST_F(PostalMaintenanceTest, StreetNamesAddedToTheSelectedAreaAndDeletedFromItAlone) {
  other().execute(QStringLiteral("INSERT INTO Street (M3, M5) VALUES (106, '中山路'), (300, '中山路')"));
  auto w = open();
  // An area without streets: the message, and the list keeps the streets shown before.
  select(w.get(), QStringLiteral("嘉義市"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("查無資料，請重新設定查詢條件!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("查無資料"));
  EXPECT_EQ(streets(w->ListView2), (QStringList{"忠孝西路", "重慶南路", "館前路"}));
  nextName = QStringLiteral("民族路");
  // 嘉義市 is the selected area even though the list still shows the streets of 100, so the names are
  // stored under 600.
  w->Command2->click();
  w->Command2->click();  // the same name twice
  nextName.clear();
  w->Command2->click();  // an empty name adds nothing
  EXPECT_EQ(streetsOf(QStringLiteral("600")), (QStringList{"民族路", "民族路"}));
  EXPECT_EQ(streets(w->ListView2), (QStringList{"忠孝西路", "重慶南路", "館前路", "民族路", "民族路"}));

  // Clicking the area shown does not reload; deleting asks, and touches that code only.
  select(w.get(), QStringLiteral("大安區"));
  prompter->clear();
  select(w.get(), QStringLiteral("大安區"));
  EXPECT_TRUE(prompter->shown.empty());
  // Row 0 is 中山路, which sorts before 忠孝東路. The same name also exists under 300 and must survive
  // the deletion.
  w->ListView2->setCurrentItem(w->ListView2->topLevelItem(0));
  prompter->queue(Answer::Cancel);
  w->Command3->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定刪除 106臺北市大安區的街道名：中山路?"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("確認刪除"));
  EXPECT_EQ(streetsOf(QStringLiteral("106")), (QStringList{"中山路", "忠孝東路"}));
  prompter->queue(Answer::Ok);
  w->Command3->click();
  EXPECT_EQ(streetsOf(QStringLiteral("106")), QStringList{"忠孝東路"});
  EXPECT_EQ(streets(w->ListView2), QStringList{"忠孝東路"});
  EXPECT_EQ(streetsOf(QStringLiteral("300")), (QStringList{"中山路", "光復路"}));
}

TEST_F(PostalMaintenanceTest, AFailedInsertShowsTheErrorAndAppendsNothing) {
  auto w = open();
  other().execute(QStringLiteral(
      "CREATE TRIGGER fail_street BEFORE INSERT ON Street BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  nextName = QStringLiteral("新路");
  select(w.get(), QStringLiteral("中正區"));
  w->Command2->click();
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("注入的寫入失敗")));
  // The list may grow only after the insert succeeded; otherwise it would show a street the table
  // does not have.
  EXPECT_EQ(streets(w->ListView2), (QStringList{"忠孝西路", "重慶南路", "館前路"}));
}

TEST_F(PostalMaintenanceTest, TheNameBoxTakesEightCharactersAndGivesNothingWhenCancelled) {
  frmCusMailEa box(QStringLiteral("臺北市"), QStringLiteral("中正區"));
  EXPECT_EQ(box.Label1->text(), QStringLiteral("請輸入 臺北市 中正區 的街道名稱："));
  box.show();
  test::typeText(box.Text1, QStringLiteral("一二三四五六七八九十"));
  // Ten characters are typed and the last two are dropped by the box, so the text never exceeds
  // eight.
  EXPECT_EQ(box.Text1->text(), QStringLiteral("一二三四五六七八"));
  box.CmdOK->click();
  EXPECT_EQ(box.StreetNa, QStringLiteral("一二三四五六七八"));
  frmCusMailEa cancelled(QStringLiteral("臺北市"), QStringLiteral("中正區"));
  cancelled.show();
  cancelled.Text1->setText(QStringLiteral("路"));
  cancelled.CmdCan->click();
  // The box held 路 when it was cancelled, so the empty StreetNa shows that only OK hands the text
  // over.
  EXPECT_EQ(cancelled.StreetNa, QString());
}

TEST_F(PostalMaintenanceTest, TheWindowNeedsTheRightToTheSharedSetupData) {
  setRights(QStringLiteral("P00001"), 141, QStringLiteral("0000000"));
  EXPECT_FALSE(openPostalMaintenance(nullptr));
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("無此權限"))) << prompter->last().text.toStdString();

  setRights(QStringLiteral("P00001"), 141, QStringLiteral("1111111"));
  // openPostalMaintenance blocks until its window closes. The timer must therefore be set first;
  // it fires inside the modal event loop and presses OK there.
  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<frmCusMailE*>(QApplication::activeModalWidget());
    ASSERT_TRUE(w);
    w->CmdOK->click();
  });
  EXPECT_TRUE(openPostalMaintenance(nullptr));
}

}  // namespace
}  // namespace ganu::partners
