/*
 * Runs CompactAllDatabases on real SQLite files in a temporary data folder and checks what it
 * leaves behind. Each test starts with open connections, a fixed clock and a known Rgm row, and
 * the progress window is replaced by a recorder that writes into the fixture. A completed run
 * stamps the Rgm date and shows its steps; a run stopped by an open window or a locked file must
 * leave the row as it was. The row is read through the session's own connection, so these checks
 * also need the databases to be open again afterwards.
 */
#include <sqlite3.h>

#include "ganu/core/Compaction.h"
#include "ganu/core/Databases.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

// The window is handed over as a unique_ptr and may be gone when a test looks at it, so everything
// is written to a Log that the fixture owns. Caption, status and maximum keep the last value only;
// items, percents and values keep the whole sequence.
struct RecordedProgress : ProgressWindow {
  struct Log {
    QString caption, status;
    QStringList items, percents;
    QList<int> values;
    int maximum = 0;
  };
  explicit RecordedProgress(Log& log) : log(log) {}
  void setCaption(const QString& t) override { log.caption = t; }
  void setStatus(const QString& t) override { log.status = t; }
  void setPercent(const QString& t) override { log.percents << t; }
  void setItem(const QString& t) override { log.items << t; }
  void setMaximum(int m) override { log.maximum = m; }
  void setValue(int v) override { log.values << v; }
  Log& log;
};

class CompactionTest : public test::DataFolderTest {
 protected:
  void SetUp() override {
    openDatabases();
    session.ui.openProgress = [this] { return std::make_unique<RecordedProgress>(progress); };
    // The count starts at 30 so that a kept count and one reset to 0 can be told apart.
    session.gConnSys->execute(QStringLiteral("UPDATE Rgm SET RgDate = '2023-12-01 08:00:00', RgCnt = 30"));
    setToday(QDate(2024, 1, 15), QTime(9, 5, 7));
  }
  // Looks the connection up at every call, because a compaction replaces the connections and an
  // older pointer would dangle.
  QVariantList rgm() {
    auto rs = session.gConnSys->query(QStringLiteral("SELECT RgDate, RgCnt FROM Rgm"));
    return {rs.value(0, 0), rs.value(0, 1)};
  }
  RecordedProgress::Log progress;
};

TEST_F(CompactionTest, KeepingTheOtherWindowsOpenCompactsNothing) {
  bool closed = false;
  session.ui.otherWindows = [&] {
    // The assignment sets the flag and also returns true, so the window would agree to close if it
    // were asked to.
    return std::vector<OpenWindow>{{QStringLiteral("出貨單"), [&] { return closed = true; }}};
  };
  prompter->queue(platform::Answer::Cancel);
  CompactAllDatabases();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text,
            QStringLiteral("系統偵測到上有：\n出貨單\n表單尚在使用中，確定強制關閉以備執行本功能？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("執行本功能需關閉全部表單"));
  EXPECT_FALSE(closed);
  EXPECT_TRUE(progress.items.isEmpty());
  EXPECT_EQ(rgm(), (QVariantList{QStringLiteral("2023-12-01 08:00:00"), 30}));
}

TEST_F(CompactionTest, CompactsEveryFileShowsProgressAndRecordsTheDayModeRun) {
  // Leave free pages behind in a shared and a per-company file; compaction must give them back.
  session.gConnOther->execute(QStringLiteral("CREATE TABLE Scratch (x TEXT)"));
  for (int i = 0; i < 200; ++i)
    session.gConnOther->execute(QStringLiteral("INSERT INTO Scratch VALUES (?)"), {QString(500, QLatin1Char('x'))});
  // Deleting 200 rows of 500 characters empties whole pages. SQLite keeps these in the file on its
  // free list, which the count below confirms before the run.
  session.gConnOther->execute(QStringLiteral("DELETE FROM Scratch"));
  // A lock row of this computer, PC-ONE, which must be gone after the run.
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun VALUES (2, 'PC-ONE', 'C00001')"));
  ASSERT_GT(session.gConnOther->scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);

  CompactAllDatabases();

  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM LgFun")).toInt(), 0);
  EXPECT_EQ(progress.caption, QStringLiteral("重整維護及壓縮資料庫 ") + dataFolder());
  EXPECT_EQ(progress.status, QStringLiteral("執行重整維護及壓縮資料庫中，請稍後！"));
  EXPECT_EQ(progress.maximum, 140);
  // Fourteen steps of 10 out of 140, rounded to the nearest percent: 10/140 is 7.1 and gives 7,
  // 40/140 is 28.6 and gives 29, 130/140 is 92.9 and gives 93.
  EXPECT_EQ(progress.percents, (QStringList{"7", "14", "21", "29", "36", "43", "50", "57", "64", "71", "79", "86",
                                            "93", "100"}));
  EXPECT_EQ(progress.values.first(), 10);
  EXPECT_EQ(progress.values.last(), 140);
  EXPECT_EQ(progress.items.at(1), QStringLiteral("壓縮：GanuA.db"));
  // The last item is the closing message, so the last file stands one before it. The first item is
  // an empty text, which is why GanuA.db is at index 1 above.
  EXPECT_EQ(progress.items.at(progress.items.size() - 2), QStringLiteral("壓縮：GanuEp.db"));
  EXPECT_EQ(progress.items.last(), QStringLiteral("重整壓縮資料庫完成！"));
  // Reopened for the same company; day mode keeps the start count.
  EXPECT_TRUE(session.gConnTrade);
  EXPECT_EQ(rgm(), (QVariantList{QStringLiteral("2024-01-15 09:05:07"), 30}));
}

TEST_F(CompactionTest, StartCountModeResetsTheCount) {
  // With this setting at 1 the run sets RgCnt to 0; the test above leaves it unset and keeps 30.
  settings->save(QStringLiteral("Sys"), QStringLiteral("SetCmMdb1"), QStringLiteral("1"));
  CompactAllDatabases();
  EXPECT_EQ(rgm(), (QVariantList{QStringLiteral("2024-01-15 09:05:07"), 0}));
}

TEST_F(CompactionTest, FileInUseByAnotherWorkstationStopsTheRunWithTheInUseMessage) {
  // Another workstation's reader: holds its read lock until its transaction ends.
  sqlite3* otherWorkstation = nullptr;
  ASSERT_EQ(sqlite3_open(dataPath(QStringLiteral("DBS/A0001/Ganu.db")).toUtf8().constData(), &otherWorkstation),
            SQLITE_OK);
  // BEGIN alone takes no lock in SQLite. The SELECT takes the read lock, and the open transaction
  // keeps it after the rows are read.
  ASSERT_EQ(sqlite3_exec(otherWorkstation, "BEGIN; SELECT * FROM DbInfo;", nullptr, nullptr, nullptr), SQLITE_OK);

  CompactAllDatabases();

  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(
      QStringLiteral("資料庫尚被使用中，請確認網路上所有電腦皆無使用。\n")));
  EXPECT_EQ(prompter->last().title, QStringLiteral("重整壓縮錯誤"));
  // Ganu.db is the locked file and gets no item; the list ends with GanuA.db and has no completion
  // message.
  EXPECT_EQ(progress.items, (QStringList{QString(), QStringLiteral("壓縮：GanuA.db")}));
  // A stopped run must still leave the session with open databases, and rgm() below depends on it.
  EXPECT_TRUE(session.gConnSys);
  EXPECT_TRUE(session.gConnExport);
  sqlite3_close(otherWorkstation);
  EXPECT_EQ(rgm(), (QVariantList{QStringLiteral("2023-12-01 08:00:00"), 30}));
}

}  // namespace
}  // namespace ganu
