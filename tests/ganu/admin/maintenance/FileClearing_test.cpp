/*
 * Checks the two ways of emptying database files, clearFiles and deleteFileData, and the question
 * asked beforehand. The fixture puts rows into a file's tables, runs one of the functions on the
 * delivered files and compares three things: which tables are empty, which kept their rows, and
 * what was logged. clearedOf and deletedOf state the expected rule for each file, and the two
 * rules differ for the same file. The files are opened directly by path, so the counts show what
 * was really stored.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "ganu/admin/maintenance/FileClearing.h"
#include "platform/db/Error.h"
#include "ganu/core/Databases.h"
#include "ganu/core/EditLocks.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/Workstations.h"

namespace ganu::admin::maintenance {
namespace {

using Tables = std::set<QString>;

class FileClearingTest : public test::DataFolderTest {
 protected:
  QString shared() const { return dataPath(QStringLiteral("DBS/A0001")); }
  // The temporary database lies in the user's own folder and the others in the company folder,
  // which is why clearFiles is given both paths.
  QString pathOf(const QString& file) const {
    if (file == QLatin1String("GanuTmp.db")) return session.services.userFolder + QStringLiteral("/GanuTmp.db");
    return shared() + QLatin1Char('/') + file;
  }
  // Puts a row into every table of the file that takes a row of defaults; the tables that hold one.
  Tables fill(const QString& file) {
    auto c = db::Connection::open(pathOf(file));
    Tables filled;
    for (const QString& t : userTables(*c)) {
      // A table with a required column refuses a row of defaults. That is no failure here: the
      // table simply stays out of the result unless it already holds rows.
      try {
        c->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::quoteId(t)));
      } catch (const db::Error&) {
      }
      if (c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoteId(t))).toInt() > 0) filled.insert(t);
    }
    return filled;
  }
  // The table name is quoted but the condition goes into the statement as it stands, so changing
  // values belong in the bound parameters.
  int rows(const QString& file, const QString& table, const QString& where = {}, const db::Params& values = {}) {
    auto c = db::Connection::open(pathOf(file));
    return c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(db::quoteId(table), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where), values).toInt();
  }
  QStringList log;
  // Appends to log, which grows over several calls; tests that compare the whole log empty it
  // before each run.
  std::function<void(const QString&)> logger = [this](const QString& l) { log << l; };
};

// The tables each file's clearing empties; every other table keeps its rows.
Tables clearedOf(const QString& file, const Tables& filled) {
  // A fixed list may name a table that fill() could not fill. That does no harm, since the test
  // walks through the filled tables and only looks them up here.
  if (file == QLatin1String("GanuOt.db")) return {QStringLiteral("公佈欄"), QStringLiteral("片語表"), QStringLiteral("匯率表")};
  if (file == QLatin1String("GanuSa.db")) return {QStringLiteral("出勤"), QStringLiteral("出勤明細"), QStringLiteral("出勤設定")};
  return filled;
}

TEST_F(FileClearingTest, EachOfTheNineFilesIsClearedByItsRuleAndEveryTableIsLogged) {
  // An explicit row makes sure that LgFun holds something; without it the check at the end would
  // depend on whether the table accepts a row of defaults.
  db::Connection::open(pathOf(QStringLiteral("GanuOt.db")))
      ->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (1, 'OTHER-PC', 'X1')"));
  for (int index = 0; index < 9; ++index) {
    const ClearingFile& file = clearingFiles()[size_t(index)];
    SCOPED_TRACE(file.fileName.toStdString());
    const Tables filled = fill(file.fileName);
    // Without a filled table the loop below would check nothing and the test would pass for no
    // reason.
    ASSERT_FALSE(filled.empty());
    log.clear();
    clearFiles(shared(), session.services.userFolder, {index}, logger);
    const Tables cleared = clearedOf(file.fileName, filled);
    // The comparison works both ways: a table of the rule must be empty, and any other filled
    // table must still have rows.
    for (const QString& t : filled)
      EXPECT_EQ(rows(file.fileName, t) == 0, cleared.count(t) > 0) << t.toStdString();
    auto c = db::Connection::open(pathOf(file.fileName));
    QStringList expected;
    // Every table of the file is logged in the order of userTables, including those that were
    // empty or that the rule keeps.
    for (const QString& t : userTables(*c)) expected << file.logLabel + t;
    EXPECT_EQ(log, expected);
  }
  // The edit locks of the other database are never among the cleared tables.
  EXPECT_GT(rows(QStringLiteral("GanuOt.db"), QStringLiteral("LgFun")), 0);
}

TEST_F(FileClearingTest, TheDefaultCompanyRowGoesBackIntoTheCompanyFile) {
  onCompanyDb(QStringLiteral("DELETE FROM 公司"));
  // Index 0 is Ganu.db, but the company row belongs in GanuA.db. Clearing the one file therefore
  // writes to another, and must not create a 公司 table in Ganu.db on the way.
  clearFiles(shared(), session.services.userFolder, {0}, logger);
  EXPECT_EQ(rows(QStringLiteral("GanuA.db"), QStringLiteral("公司"), QStringLiteral("編號 = 'A0001' AND 名稱 = '預設公司名稱'")), 1);
  auto master = db::Connection::open(pathOf(QStringLiteral("Ganu.db")));
  EXPECT_FALSE(master->tableExists(QStringLiteral("公司")));
  // A second run does not add it twice.
  clearFiles(shared(), session.services.userFolder, {0}, logger);
  EXPECT_EQ(rows(QStringLiteral("GanuA.db"), QStringLiteral("公司")), 1);
}

TEST_F(FileClearingTest, AFailureHalfWayLeavesEachFileClearedOrUntouched) {
  // The order has to match the first four entries of clearingFiles(), because the run below picks
  // them by index while the checks go by name.
  const QStringList files = {QStringLiteral("Ganu.db"), QStringLiteral("GanuDv.db"), QStringLiteral("GanuOd.db"),
                             QStringLiteral("GanuMr.db")};
  std::map<QString, Tables> filled;
  for (const QString& f : files) filled[f] = fill(f);
  // The third file refuses the deletion of its last filled table.
  const QString refusing = *filled[files[2]].rbegin();
  {
    auto c = db::Connection::open(pathOf(files[2]));
    c->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                   .arg(db::quoteId(refusing)));
  }
  EXPECT_THROW(clearFiles(shared(), session.services.userFolder, {0, 1, 2, 3}, logger), db::Error);
  for (int i = 0; i < 4; ++i) {
    const QString& f = files[i];
    // Files 0 and 1 were finished before the refusal and stay cleared. File 2 is rolled back as a
    // whole, and file 3 is never reached.
    for (const QString& t : filled[f]) EXPECT_EQ(rows(f, t) == 0, i < 2) << f.toStdString() << " " << t.toStdString();
  }
  // Lines about the third file may not show up, even for tables whose deletion had gone through
  // before the refusal, since that deletion was undone.
  for (const QString& line : log) EXPECT_TRUE(line.startsWith(QLatin1String("Ganu.db - ")) || line.startsWith(QLatin1String("GanuDv.db - ")));
}

// The deletion's rules over the delivered files.
Tables deletedOf(const QString& file, const QStringList& tables) {
  // These five are emptied completely. Compared with clearing, GanuOt.db here loses LgFun and 表尾條文
  // as well but keeps 匯率表, so the two rules cannot share one list.
  if (QStringList{"Ganu.db", "GanuCk.db", "GanuDv.db", "GanuOd.db", "GanuRc.db"}.contains(file))
    return Tables(tables.begin(), tables.end());
  if (file == QLatin1String("GanuAc.db")) return {QStringLiteral("傳票"), QStringLiteral("傳票明細")};
  if (file == QLatin1String("GanuOt.db"))
    return {QStringLiteral("LgFun"), QStringLiteral("公佈欄"), QStringLiteral("片語表"), QStringLiteral("表尾條文")};
  return {};
}

TEST_F(FileClearingTest, DeletionEmptiesEachOfferedFileByItsRule) {
  const QStringList offered = offeredDatabaseFiles(shared());
  EXPECT_FALSE(offered.contains(QStringLiteral("Ganu2.db")));
  EXPECT_TRUE(offered.contains(QStringLiteral("GanuA.db")));
  for (const QString& file : offered) {
    // The company file keeps one row by its own rule and is covered by the next test.
    if (file == QLatin1String("GanuA.db")) continue;
    SCOPED_TRACE(file.toStdString());
    const Tables filled = fill(file);
    log.clear();
    deleteFileData(shared(), {file}, logger);
    auto c = db::Connection::open(pathOf(file));
    const QStringList tables = userTables(*c);
    const Tables deleted = deletedOf(file, tables);
    QStringList expectedLog;
    for (const QString& t : tables)
      if (deleted.count(t)) expectedLog << QStringLiteral("刪除") + t;
    EXPECT_EQ(log, expectedLog);
    for (const QString& t : filled) {
      // Which locks go depends on the computer named in the row, so an empty or filled table
      // proves nothing here.
      if (t == QLatin1String("LgFun")) continue;
      EXPECT_EQ(rows(file, t) == 0, deleted.count(t) > 0) << t.toStdString();
    }
  }
}

TEST_F(FileClearingTest, DeletionKeepsTheDefaultCompanyAndOtherComputersLocks) {
  addCompany(QStringLiteral("A0002"), QStringLiteral("甲公司"));
  addCompany(QStringLiteral("A0003"), QStringLiteral("乙公司"));
  {
    auto c = db::Connection::open(pathOf(QStringLiteral("GanuOt.db")));
    c->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (1, ?, 'X1'), (1, 'OTHER-PC', 'X2')"),
               {session.gComputerName});
  }
  // Another name in upper case still gets the rule of its file.
  QFile::rename(pathOf(QStringLiteral("GanuOt.db")), shared() + QStringLiteral("/GANUOT.DB"));
  deleteFileData(shared(), {QStringLiteral("GanuA.db"), QStringLiteral("GANUOT.DB")}, logger);
  // Two companies are removed, but the log has one line for the table, not one for each row.
  EXPECT_EQ(log.count(QStringLiteral("刪除公司")), 1);
  EXPECT_EQ(rows(QStringLiteral("GanuA.db"), QStringLiteral("公司")), 1);
  EXPECT_EQ(rows(QStringLiteral("GanuA.db"), QStringLiteral("公司"), QStringLiteral("編號 = 'A0001'")), 1);
  // Back to the usual name, because rows() opens the file through that path.
  QFile::rename(shared() + QStringLiteral("/GANUOT.DB"), pathOf(QStringLiteral("GanuOt.db")));
  EXPECT_EQ(rows(QStringLiteral("GanuOt.db"), QStringLiteral("LgFun")), 1);
  EXPECT_EQ(rows(QStringLiteral("GanuOt.db"), QStringLiteral("LgFun"), QStringLiteral("FCmp = 'OTHER-PC'")), 1);
}

TEST_F(FileClearingTest, TheQuestionNamesTheFolderTheCompanyAndEveryFile) {
  const QString q = clearingQuestion(shared(), {QStringLiteral("Ganu.db"), QStringLiteral("GanuDv.db")});
  EXPECT_TRUE(q.contains(QStringLiteral("A0001"))) << q.toStdString();
  EXPECT_TRUE(q.contains(QStringLiteral("Ganu.db\nGanuDv.db")));
  // Nobody is signed in and neither file touches bank balances, so both optional remarks have to
  // be absent.
  EXPECT_FALSE(q.contains(QStringLiteral("使用系統"))) << q.toStdString();
  EXPECT_FALSE(q.contains(QStringLiteral("餘額")));
}

TEST_F(FileClearingTest, TheQuestionNamesTheOtherComputersSignedInAndThatBankBalancesStay) {
  openDatabases();
  MarkSignedIn();
  // A second workstation with its own name; run() executes in its context, so this sign-in is
  // recorded for PC-TWO and not for the test's own computer.
  test::Workstation other(session, QStringLiteral("PC-TWO"));
  ASSERT_TRUE(other.open());
  other.run([] { MarkSignedIn(); });
  const QString q = clearingQuestion(shared(), {QStringLiteral("GanuCk.db"), QStringLiteral("GanuAc.db")});
  // The line break directly after the name shows that the list ends there. The asking computer,
  // PC-ONE, is signed in too but is not listed.
  EXPECT_TRUE(q.contains(QStringLiteral("下列電腦仍在使用系統：PC-TWO\n"))) << q.toStdString();
  EXPECT_FALSE(q.contains(QStringLiteral("PC-ONE")));
  EXPECT_TRUE(q.contains(QStringLiteral("往來銀行的餘額不會變更")));
  EXPECT_TRUE(q.endsWith(QStringLiteral("確定要刪除嗎？")));
  // Closing the other workstation's connections is enough to end its sign-in, and the question
  // asked next no longer names it.
  other.run([] { CloseAllConnections(); });
  EXPECT_FALSE(clearingQuestion(shared(), {QStringLiteral("GanuAc.db")}).contains(QStringLiteral("PC-TWO")));
}

}  // namespace
}  // namespace ganu::admin::maintenance
