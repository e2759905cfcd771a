#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "polt/core/PoltSettings.h"
#include "polt/core/Startup.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt {
namespace {

class StartupTest : public test::PoltTest {
 protected:
  QString setting(const QString& name) { return platform::GetSetting(key::kSection, name, QStringLiteral("-")); }
  int compactions() {
    int n = 0;
    for (const auto& s : prompter->shown) n += s.text == QStringLiteral("資料庫重整完成!");
    return n;
  }
};

TEST_F(StartupTest, FirstStartPreparesTheDefaultDatabaseCountsOneAndDoesNotCompact) {
  const StartupOutcome outcome = startUp();
  EXPECT_TRUE(outcome.databaseFound);
  EXPECT_TRUE(session.databaseReady);
  EXPECT_TRUE(QFileInfo::exists(dbPath()));
  EXPECT_EQ(session.gConnStr, dbPath());
  EXPECT_EQ(session.gRocDateMode, 1);
  EXPECT_EQ(setting(key::kCompactCount), QStringLiteral("1"));
  EXPECT_EQ(outcome.WoUser, QString());
  EXPECT_TRUE(prompter->shown.empty());
  // The installation's password now guards the file: another one is refused.
  session.dbPassword = QStringLiteral("another");
  startUp();
  EXPECT_FALSE(session.databaseReady);
  EXPECT_EQ(prompter->last().text, QStringLiteral("不是有效的密碼。"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法開啟生管資料庫"));
  EXPECT_THROW(openDatabase(), db::Error);
}

TEST_F(StartupTest, TheStartRemovesOldSuperJournalsBesideTheDatabaseThatNoJournalNames) {
  startUp();
  const QString folder = QFileInfo(dbPath()).absolutePath() + QLatin1Char('/');
  const QString stale = folder + QStringLiteral("Polt.db-mj1A2B3C9D4"), named = folder + QStringLiteral("Polt.db-mj00FF009AB");
  for (const QString& path : QStringList{stale, named, folder + QStringLiteral("Polt.db-journal")}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    if (path.endsWith(QStringLiteral("-journal"))) f.write(QByteArray(512, '\0') + named.toUtf8());
    f.flush();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
  }
  startUp();
  EXPECT_FALSE(QFileInfo::exists(stale));
  EXPECT_TRUE(QFileInfo::exists(named));
}

// A file that is no database: start-up says so in words under a title, and every command that needs the database
// later gives that reason again, never that the file was not found.
TEST_F(StartupTest, ADamagedFileIsReportedInWordsAndEveryLaterCommandGivesThatReason) {
  QDir().mkpath(QFileInfo(dbPath()).absolutePath());
  QFile file(dbPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, 'x'));
  file.close();
  const QString damaged = QStringLiteral("生管資料庫 ") + dbPath() + QStringLiteral(" 已損壞或不是生管資料庫檔案,請檢查!");
  const StartupOutcome outcome = startUp();
  EXPECT_TRUE(outcome.databaseFound);
  EXPECT_FALSE(session.databaseReady);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, damaged);
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法開啟生管資料庫"));
  try {
    openDatabase();
    ADD_FAILURE() << "opened";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.description(), damaged);
  }
  // Any other failure is told in words too, with its number for whoever looks into it.
  EXPECT_EQ(databaseFailureText(db::Error(1, QStringLiteral("no such table: CUser")), QStringLiteral("/d/Polt.db")),
            QStringLiteral("生管資料庫 /d/Polt.db 無法開啟或讀取,請檢查!(錯誤代碼 1)"));
}

TEST_F(StartupTest, CompactsWhenTheCountReachesItsLimitWithAutomaticCompactionOn) {
  struct Case {
    const char* automatic;
    const char* limit;
    const char* countBefore;
    const char* countAfter;
    int compacted;
  };
  const Case cases[] = {
      {"1", "20", "19", "0", 1},   // this start writes 20 and compacts, which resets the counter
      {"1", "20", "18", "19", 0},
      {"0", "20", "19", "20", 0},  // off: the counter still grows
      {"1", "0", "5", "0", 1},     // a limit of 0 compacts at every start
      {"1", "x", "0", "0", 1},     // a limit without a number counts as 0
  };
  prepareDatabase();
  for (const Case& c : cases) {
    prompter->clear();
    rememberPoltSetting(key::kCompactAuto, QString::fromLatin1(c.automatic));
    rememberPoltSetting(key::kCompactLimit, QString::fromLatin1(c.limit));
    rememberPoltSetting(key::kCompactCount, QString::fromLatin1(c.countBefore));
    startUp();
    EXPECT_EQ(setting(key::kCompactCount), QString::fromLatin1(c.countAfter)) << c.countBefore << "/" << c.limit;
    EXPECT_EQ(compactions(), c.compacted) << c.countBefore << "/" << c.limit;
    EXPECT_TRUE(session.databaseReady);
  }
}

TEST_F(StartupTest, AMissingFileIsReportedAndNothingElseRuns) {
  const QString missing = tempPath(QStringLiteral("elsewhere/Polt.db"));
  rememberPoltSetting(key::kPoltMDB, missing);
  const StartupOutcome outcome = startUp();
  EXPECT_FALSE(outcome.databaseFound);
  EXPECT_FALSE(session.databaseReady);
  EXPECT_EQ(session.gConnStr, missing);
  EXPECT_EQ(session.gRocDateMode, 0);
  EXPECT_EQ(setting(key::kCompactCount), QStringLiteral("-"));
  // A configured path is never filled with the delivered file.
  EXPECT_FALSE(QFileInfo::exists(missing));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("找不到") + missing + QStringLiteral(" 生管資料庫,請檢查!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("找不到生管資料庫"));
  EXPECT_THROW(openDatabase(), db::Error);

  // The settings button's re-check reports it again, and takes a file that exists from then on.
  prompter->clear();
  EXPECT_FALSE(recheckDatabase());
  EXPECT_EQ(prompter->shown.size(), 1u);
  QDir().mkpath(tempPath(QStringLiteral("elsewhere")));
  QFile::copy(services.programFolder + QStringLiteral("/Polt.db"), missing);
  EXPECT_TRUE(recheckDatabase());
  EXPECT_TRUE(session.databaseReady);
  EXPECT_EQ(session.gConnStr, missing);
}

TEST_F(StartupTest, CollectsEveryUserIdInTableOrder) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("王"), QStringLiteral("pw"), 1);
  addUser(QStringLiteral("B2"), QStringLiteral("李"), QString(), 0);
  EXPECT_EQ(startUp().WoUser, QStringLiteral("A1,B2,"));
}

// A Polt.db made by an earlier build: no unique indexes on the codes, 材質 without 係數, no 進貨.
class EarlierLayoutTest : public StartupTest {
 protected:
  void makeEarlierFile(const QString& rows) {
    QDir().mkpath(QFileInfo(dbPath()).absolutePath());
    ASSERT_TRUE(QFile::copy(services.programFolder + QStringLiteral("/Polt.db"), dbPath()));
    QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
    open()->executeScript(QStringLiteral(
        "DROP INDEX 材質_編號; DROP INDEX 板厚_編號; DROP INDEX 餘料_編號; DROP TABLE 進貨;"
        "ALTER TABLE 材質 DROP COLUMN 係數;") + rows);
  }
  QStringList indexes() {
    QStringList names;
    const db::Recordset rs = open()->query(QStringLiteral(
        "SELECT name FROM sqlite_schema WHERE type = 'index' AND name IN ('材質_編號', '板厚_編號', '餘料_編號') ORDER BY name"));
    for (int r = 0; r < rs.rowCount(); ++r) names << rs.value(r, 0).toString();
    return names;
  }
};

TEST_F(EarlierLayoutTest, TheStartBringsTheFileToTheDeliveredLayoutAndTheCodesAreKeysFromThen) {
  makeEarlierFile(QStringLiteral("INSERT INTO 材質 (編號, 名稱) VALUES ('A', '鐵板'); INSERT INTO 板厚 VALUES ('A', '2T');"));
  ASSERT_TRUE(indexes().isEmpty());
  startUp();
  EXPECT_TRUE(session.databaseReady) << shownTexts().join('\n').toStdString();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(indexes(), (QStringList{"材質_編號", "板厚_編號", "餘料_編號"}));
  auto c = open();
  EXPECT_TRUE(c->tableExists(QStringLiteral("進貨")));
  // The old row keeps its values and takes the new column's default.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT 名稱 || '/' || 係數 FROM 材質")).toString(), QStringLiteral("鐵板/0.0"));
  try {
    c->execute(QStringLiteral("INSERT INTO 材質 (編號, 名稱) VALUES ('a', '不銹鋼板')"));
    ADD_FAILURE() << "a second material under the code A";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::UniqueKey);
  }
}

// Earlier builds queued a job without a due date or planned start with an empty text there: from the start on, such
// a job holds no dates, as one queued now does, so that no reader takes it for one due on day 0.
TEST_F(EarlierLayoutTest, AnEmptyTextAnEarlierBuildLeftInAQueuedJobsDatesIsTakenBackToNone) {
  makeEarlierFile(QStringLiteral("INSERT INTO Tmp_Mark (SNum, SOp, OrderDate, PlanStart) VALUES (1, 1, '', ''), "
                                 "(2, 2, 1150102, ' '), (3, 3, NULL, 1150105);"));
  startUp();
  EXPECT_TRUE(session.databaseReady) << shownTexts().join('\n').toStdString();
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(typeof(OrderDate) || '/' || typeof(PlanStart), ',') FROM "
                                          "(SELECT * FROM Tmp_Mark ORDER BY SNum)")).toString().toStdString(),
            "null/null,integer/null,null/integer");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT OrderDate FROM Tmp_Mark WHERE SNum = 2")).toInt(), 1150102);
}

// Old rows under one code keep the unique index out: the file is named, nothing of it is written, and every
// command that needs the database gives that reason; the settings button's re-check says it again.
TEST_F(EarlierLayoutTest, AFileWhoseOldRowsShareACodeIsNamedAndLeftAsItWas) {
  makeEarlierFile(QStringLiteral("INSERT INTO 板厚 VALUES ('B', '2T'), ('b', '3T'), ('C', '4T'), ('C', '5T'), ('C', '6T'), "
                                 "('D', '7T');"));
  const QString before = open()->scalar(QStringLiteral("SELECT group_concat(name) FROM sqlite_schema")).toString();
  startUp();
  EXPECT_FALSE(session.databaseReady);
  ASSERT_EQ(prompter->shown.size(), 1u);
  const QString told = prompter->last().text;
  // The text names the table, the key and the codes its rows share.
  EXPECT_EQ(told, QStringLiteral("生管資料庫 ") + dbPath() +
                      QStringLiteral(" 無法更新為本版程式的資料結構，未做任何變更：資料重複：板厚 的 編號 B 有 2 筆、C 有 3 "
                                     "筆，請先將重複的資料改為不同的編號。"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法開啟生管資料庫"));
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(name) FROM sqlite_schema")).toString(), before);
  EXPECT_FALSE(open()->columns(QStringLiteral("材質")).contains(QStringLiteral("係數")));
  try {
    openDatabase();
    ADD_FAILURE() << "opened";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.description(), told);
  }
  prompter->clear();
  EXPECT_TRUE(recheckDatabase());
  EXPECT_FALSE(session.databaseReady);
  EXPECT_EQ(prompter->last().text, told);

  // Once the rows are told apart, the next start brings the file up.
  open()->execute(QStringLiteral("UPDATE 板厚 SET 編號 = 名稱 WHERE 名稱 IN ('3T', '5T', '6T')"));
  prompter->clear();
  startUp();
  EXPECT_TRUE(session.databaseReady);
  EXPECT_EQ(indexes().size(), 3);
}

TEST_F(StartupTest, EveryReaderSharesOneDefaultPerKey) {
  EXPECT_EQ(poltSetting(key::kCompactCount), QStringLiteral("0"));
  EXPECT_EQ(poltSetting(key::kCompactLimit), QStringLiteral("20"));
  EXPECT_EQ(poltSetting(key::kCompactAuto), QStringLiteral("0"));
  EXPECT_EQ(poltSetting(key::kCompactOk), QStringLiteral("0"));
  EXPECT_EQ(poltSetting(key::kCompactDate), QString());
  EXPECT_EQ(poltSetting(key::kPoltMDB), dbPath());
}

}  // namespace
}  // namespace polt
