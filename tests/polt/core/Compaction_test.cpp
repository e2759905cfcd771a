/*
 * Runs CompactDatabase through a success, a file in use, a missing path and a wrong password, and
 * kills compactFile part-way. Each test fills or blocks the database first, makes the run, then
 * reads the outcome from the stored settings, the messages the prompter recorded, or the file
 * through a newly opened connection. The settings are seeded beforehand with values a successful
 * run replaces, so an untouched setting can be told from a written one.
 */
#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <random>

#include "platform/db/Error.h"
#include "polt/core/Compaction.h"
#include "polt/core/PoltSettings.h"
#include "tests/polt/support/PoltFixture.h"
#include "tests/support/ChildProcess.h"

namespace polt {
namespace {

class CompactionTest : public test::PoltTest {
 protected:
  void SetUp() override {
    prepareDatabase();
    // A success records 0 here and 1 in the next setting, the reverse of these seeds.
    rememberPoltSetting(key::kCompactCount, QStringLiteral("20"));
    rememberPoltSetting(key::kCompactOk, QStringLiteral("0"));
  }
  // Jobs with long texts, half of them deleted, so that the file has pages to give back.
  void fillWithFreePages(int jobs) {
    auto c = open();
    c->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "INSERT INTO Mark (SNum, PrtName) SELECT i, printf('%.400c', 'x') FROM n"),
               {jobs});
    // Only odd numbers stay: 500 jobs leave 250, numbered 1, 3, ... 499.
    c->execute(QStringLiteral("DELETE FROM Mark WHERE SNum % 2 = 0"));
  }
  // The "-" stands for a setting that was never written.
  QString setting(const QString& name) { return platform::GetSetting(key::kSection, name, QStringLiteral("-")); }
};

TEST_F(CompactionTest, CompactsInPlaceKeepsTheDataAndRecordsTheRun) {
  fillWithFreePages(500);
  // Without free pages beforehand, the zero expected after the run would prove nothing.
  ASSERT_GT(open()->scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
  clock->set(QDateTime(QDate(2024, 1, 15), QTime(9, 5, 7)));
  std::vector<QString> waits;
  // Notes text and mode as "text|mode" and hands back a null window, so nothing is put on the
  // screen.
  session.openWait = [&](const QString& message, int mode) {
    waits.push_back(message + QLatin1Char('|') + QString::number(mode));
    return std::unique_ptr<WaitWindow>();
  };

  CompactDatabase();

  auto c = open();
  EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM Mark")).toInt(), 250);
  EXPECT_EQ(waits, std::vector<QString>{QStringLiteral("資料庫壓縮中，請稍後 . . .|0")});
  EXPECT_EQ(setting(key::kCompactCount), QStringLiteral("0"));
  EXPECT_EQ(setting(key::kCompactOk), QStringLiteral("1"));
  EXPECT_EQ(setting(key::kCompactDate), QStringLiteral("2024/01/15 09:05:07"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料庫重整完成!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("重整完成"));
  // No temporary file is left beside the database.
  EXPECT_FALSE(QFileInfo::exists(dbPath().chopped(1) + QLatin1Char('~')));
}

TEST_F(CompactionTest, AFileInUseIsRefusedAndChangesNoSetting) {
  // A reader is enough to have the compaction refused; the lock lasts until this object goes at
  // the end of the test.
  ganu::test::LockHolder other(dbPath(), ganu::test::LockHolder::Reader);
  ASSERT_TRUE(other.held());
  CompactDatabase();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料庫尚被使用中,請關閉所有系統後,再進行!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("壓縮重整錯誤"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Critical);
  EXPECT_EQ(setting(key::kCompactCount), QStringLiteral("20"));
  EXPECT_EQ(setting(key::kCompactOk), QStringLiteral("0"));
  EXPECT_EQ(setting(key::kCompactDate), QStringLiteral("-"));
}

TEST_F(CompactionTest, AFailureIsReportedAndRecordedWithoutResettingTheCounter) {
  // Seeded as a success, so that the 0 expected below can only come from the failed run.
  rememberPoltSetting(key::kCompactOk, QStringLiteral("1"));
  rememberPoltSetting(key::kPoltMDB, tempPath(QStringLiteral("gone/Polt.db")));
  CompactDatabase();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("執行錯誤，代碼:  "))) << prompter->last().text.toStdString();
  EXPECT_TRUE(prompter->last().text.endsWith(QStringLiteral("請記下錯誤代碼後聯絡系統供應商或試試重新啟動程式")));
  EXPECT_EQ(prompter->last().title, QStringLiteral("不明錯誤"));
  EXPECT_EQ(setting(key::kCompactOk), QStringLiteral("0"));
  EXPECT_EQ(setting(key::kCompactCount), QStringLiteral("20"));
  // The failed run must not leave a new, empty database at the wrong path.
  EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("gone/Polt.db"))));
}

TEST_F(CompactionTest, AWrongDatabasePasswordCompactsNothing) {
  fillWithFreePages(100);
  session.dbPassword = QStringLiteral("another");
  CompactDatabase();
  EXPECT_EQ(prompter->last().title, QStringLiteral("不明錯誤"));
  // Pages still free show that the file was not rewritten.
  EXPECT_GT(open()->scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
}

// A compaction killed at any moment leaves the database whole: the same jobs, an intact file, and nothing in
// the way of the next compaction.
TEST_F(CompactionTest, KilledAtRandomNeverLosesOrDamagesTheFile) {
  fillWithFreePages(4000);
  const QString path = dbPath();
  // The fixed seed repeats the same delays, up to 60 ms, on each run; where in a compaction the
  // kill lands still varies.
  std::mt19937 random(20240115);
  std::uniform_int_distribution<int> delayUs(0, 60000);
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ganu::test::startChild([&] {
      // Never returns, so the child is still compacting however late the kill comes.
      for (;;) compactFile(path, kDbPassword);
    });
    // Must stop here on a failed start: kill with -1 would signal every process this user may
    // signal.
    ASSERT_GT(child, 0);
    usleep(delayUs(random));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that its file locks are released before the checks
    // open the database.
    waitpid(child, &status, 0);

    auto c = open();
    EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok")) << round;
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM Mark")).toInt(), 2000) << round;
    // The first n odd numbers add up to n squared: 2000 jobs give 4000000. A lost job replaced by
    // another would pass the count but not this.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT sum(SNum) FROM Mark")).toLongLong(), 4000000LL) << round;
  }
  EXPECT_NO_THROW(compactFile(path, kDbPassword));
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT count(*) FROM Mark")).toInt(), 2000);
}

}  // namespace
}  // namespace polt
