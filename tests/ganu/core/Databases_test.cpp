/*
 * Checks how OpenCompanyDatabases finds, opens and verifies the database files of a company, and
 * how they are released. Missing files are collected into one message while the rest still open,
 * but a damaged file, a wrong password or a failed layout change throws and stops at that file,
 * leaving the earlier ones open. The connections live in the session, so a test that opens twice
 * has to release them in between. The later tests set the files back to an earlier layout and
 * check that opening brings them up to the delivered templates.
 */
#include <QCryptographicHash>
#include <map>
#include <QDir>
#include <QFile>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "platform/db/TemplateSchema.h"
#include "platform/settings/Settings.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/PreviousLayout.h"
#include "tests/support/Workstations.h"

namespace ganu {
namespace {

using test::DataFolderTest;

class DatabasesTest : public DataFolderTest {
 protected:
  // Each entry of databaseFiles() holds a pointer to a Session member, so session.*(f.connection)
  // is that file's connection; a null one counts as closed.
  int openCount() const {
    int n = 0;
    for (const DatabaseFile& f : databaseFiles()) n += (session.*(f.connection)) ? 1 : 0;
    return n;
  }
  // Returns an empty string for a closed connection. The path is cleaned because it is compared as
  // text, where a doubled separator would make equal paths differ.
  QString pathOf(std::unique_ptr<db::Connection> Session::*conn) const {
    const auto& c = session.*conn;
    return c ? QDir::cleanPath(c->path()) : QString();
  }
  void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
};

TEST_F(DatabasesTest, AllFilesPresentOpenFourteenConnectionsWithoutMessage) {
  EXPECT_TRUE(OpenCompanyDatabases(QStringLiteral("A0001")));
  // Thirteen files come from the data folder and one, GanuTmp.db, from the workstation's own
  // folder.
  EXPECT_EQ(openCount(), 14);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(QDir::cleanPath(session.gConnStrStmt), dataPath(QStringLiteral("DBS/A0001/GanuCk.db")));
  EXPECT_EQ(QDir::cleanPath(session.gConnStrTemp), tempPath(QStringLiteral("user/GanuTmp.db")));
}

TEST_F(DatabasesTest, FolderRulesFollowCompanyAndSharedMasterDataSetting) {
  addCompanyFolder(QStringLiteral("A0002"));
  // MdbMode 1 takes the master files from A0001 for every company here, and 0 takes them from the
  // company's own folder. For A0001 both modes give the same result; the third row is the one
  // where the two folders differ: A0002 with mode 1 reads Ganu.db from A0001 but GanuDv.db from
  // A0002.
  struct Case {
    QString mdbMode;
    QString company;
    QString masterFolder;  // Ganu.db and the other switchable files
    QString tradeFolder;   // GanuDv.db
  } cases[] = {
      {QStringLiteral("1"), QStringLiteral("A0001"), QStringLiteral("DBS/A0001"), QStringLiteral("DBS/A0001")},
      {QStringLiteral("0"), QStringLiteral("A0001"), QStringLiteral("DBS/A0001"), QStringLiteral("DBS/A0001")},
      {QStringLiteral("1"), QStringLiteral("A0002"), QStringLiteral("DBS/A0001"), QStringLiteral("DBS/A0002")},
      {QStringLiteral("0"), QStringLiteral("A0002"), QStringLiteral("DBS/A0002"), QStringLiteral("DBS/A0002")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mdbMode.toStdString() + " " + c.company.toStdString());
    settings->save(QStringLiteral("Sys"), QStringLiteral("MdbMode"), c.mdbMode);
    // Opening over connections that are still open throws, so each case has to release those of
    // the case before.
    ResetConnections();
    ASSERT_TRUE(OpenCompanyDatabases(c.company));
    EXPECT_EQ(pathOf(&Session::gConnMaster), dataPath(c.masterFolder + QStringLiteral("/Ganu.db")));
    EXPECT_EQ(pathOf(&Session::gConnOther), dataPath(c.masterFolder + QStringLiteral("/GanuOt.db")));
    EXPECT_EQ(pathOf(&Session::gConnLog), dataPath(c.masterFolder + QStringLiteral("/GanuRc.db")));
    EXPECT_EQ(pathOf(&Session::gConnStmt), dataPath(c.masterFolder + QStringLiteral("/GanuCk.db")));
    EXPECT_EQ(pathOf(&Session::gConnTrade), dataPath(c.tradeFolder + QStringLiteral("/GanuDv.db")));
    EXPECT_EQ(pathOf(&Session::gConnExport), dataPath(c.tradeFolder + QStringLiteral("/GanuEp.db")));
    // These two files stay in A0001 in all four cases, whatever the company or the mode.
    EXPECT_EQ(pathOf(&Session::gConnCompany), dataPath(QStringLiteral("DBS/A0001/GanuA.db")));
    EXPECT_EQ(pathOf(&Session::gConnAcct), dataPath(QStringLiteral("DBS/A0001/GanuAc.db")));
  }
}

TEST_F(DatabasesTest, DataFolderSettingWithoutTrailingSeparator) {
  const QString elsewhere = tempPath(QStringLiteral("office"));
  // Prepared with the password the session uses, because opening checks it against the hash stored
  // in the folder.
  prepareDataFolder(deliveredFolder(), elsewhere, session.services.userFolder, kDbPassword,
                    crypto::HashCost::Minimal);
  settings->save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), elsewhere);
  // The setting has no separator at its end, so sharedFolder() has to put one in; plain joining
  // would give officeDBS.
  EXPECT_EQ(sharedFolder(), elsewhere + QStringLiteral("/DBS/A0001/"));
  ASSERT_TRUE(OpenCompanyDatabases(QStringLiteral("A0001")));
  EXPECT_EQ(pathOf(&Session::gConnCompany), elsewhere + QStringLiteral("/DBS/A0001/GanuA.db"));
}

TEST_F(DatabasesTest, MissingFilesAreListedTogetherAndTheOthersStayOpen) {
  QFile::remove(dataPath(QStringLiteral("DBS/A0001/GanuA.db")));
  QFile::remove(dataPath(QStringLiteral("DBS/A0001/Ganu.db")));
  EXPECT_FALSE(OpenCompanyDatabases(QStringLiteral("A0001")));
  ASSERT_EQ(prompter->shown.size(), 1u);
  // Both files are named in a single message, one line each, before the closing line.
  EXPECT_EQ(prompter->last().text, QStringLiteral("找不到公司和密碼資料庫，\n基本資料庫，\n請檢查!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫錯誤"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
  // Fourteen less the two removed. GanuEp.db being open below shows that opening went on after the
  // missing files.
  EXPECT_EQ(openCount(), 12);
  EXPECT_FALSE(session.gConnCompany);
  EXPECT_TRUE(session.gConnExport);
}

TEST_F(DatabasesTest, OnlyScratchDatabaseMissing) {
  QFile::remove(tempPath(QStringLiteral("user/GanuTmp.db")));
  EXPECT_FALSE(OpenCompanyDatabases(QStringLiteral("A0001")));
  EXPECT_EQ(prompter->last().text, QStringLiteral("找不到暫存資料庫，\n請檢查!"));
  EXPECT_EQ(openCount(), 13);
}

TEST_F(DatabasesTest, DataFolderThatDoesNotExistReportsThirteenFiles) {
  settings->save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), tempPath(QStringLiteral("nowhere")));
  EXPECT_FALSE(OpenCompanyDatabases(QStringLiteral("A0001")));
  const QString text = prompter->last().text;
  // Each missing file's name ends with a line break and the closing line has none, so thirteen
  // breaks mean thirteen files.
  EXPECT_EQ(text.count(QLatin1Char('\n')), 13);
  EXPECT_TRUE(text.startsWith(QStringLiteral("找不到系統資料庫，\n公司和密碼資料庫，\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("暫存資料庫")));
  // The scratch database lies in the user folder, which the PoltMDB setting does not move.
  EXPECT_EQ(openCount(), 1);
  EXPECT_TRUE(session.gConnTemp);
}

TEST_F(DatabasesTest, OpeningTwiceWithoutReleasingFailsAtTheFirstFile) {
  ASSERT_TRUE(OpenCompanyDatabases(QStringLiteral("A0001")));
  EXPECT_THROW(OpenCompanyDatabases(QStringLiteral("A0001")), db::Error);
}

TEST_F(DatabasesTest, DamagedFileIsNamedAndOpeningStopsThere) {
  // Two kinds of damage: an empty file and one without a SQLite header. The empty one needs its
  // own case because SQLite itself accepts a file of zero length as a new, empty database.
  for (const QByteArray& content : {QByteArray(), QByteArray("\x13\x99 not a database at all \x01\x02", 28)}) {
    SCOPED_TRACE(content.size());
    writeFile(dataPath(QStringLiteral("DBS/A0001/GanuDv.db")), content);
    ResetConnections();
    try {
      OpenCompanyDatabases(QStringLiteral("A0001"));
      // Reached only if nothing was thrown; without it a successful opening would pass the test
      // unnoticed.
      ADD_FAILURE() << "a damaged file opened";
    } catch (const db::Error& e) {
      EXPECT_TRUE(e.description().contains(QStringLiteral("GanuDv.db"))) << e.what();
    }
    // Files that come before GanuDv.db in the opening order keep their connections; GanuDv.db and
    // the one after it have none.
    EXPECT_TRUE(session.gConnSys && session.gConnCompany && session.gConnMaster);
    EXPECT_FALSE(session.gConnTrade);
    EXPECT_FALSE(session.gConnSubTrade);
  }
}

TEST_F(DatabasesTest, FileReplacedByAFolderIsNamedAsDamageNotReportedAsMissing) {
  const QString path = dataPath(QStringLiteral("DBS/A0001/GanuRc.db"));
  ASSERT_TRUE(QFile::remove(path));
  // The path still exists but is a folder now. That has to end in an error naming the file, not in
  // the message for missing files, so the prompter must stay empty.
  ASSERT_TRUE(QDir().mkpath(path));
  try {
    OpenCompanyDatabases(QStringLiteral("A0001"));
    ADD_FAILURE() << "a folder opened as a database";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.description().contains(QStringLiteral("GanuRc.db"))) << e.what();
  }
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_FALSE(session.gConnLog);
}

TEST_F(DatabasesTest, SecondWorkstationHasItsOwnScratchDatabaseAndSettingsOverTheSameDataFolder) {
  openDatabases();
  settings->save(QStringLiteral("Settings"), QStringLiteral("Kept"), QStringLiteral("first"));
  test::Workstation other(session, QStringLiteral("PC-TWO"));
  ASSERT_TRUE(other.open());
  // Both computers work on the same trade file, while the scratch files checked next must have
  // different paths.
  EXPECT_EQ(pathOf(&Session::gConnTrade), QDir::cleanPath(other.session.gConnTrade->path()));
  EXPECT_NE(pathOf(&Session::gConnTemp), QDir::cleanPath(other.session.gConnTemp->path()));

  // Its settings start as the first computer's and go their own way from there.
  EXPECT_EQ(other.settings->get(QStringLiteral("Settings"), QStringLiteral("Kept")), QStringLiteral("first"));
  // SaveSetting is given no settings object, so the call goes through the second workstation's run
  // to reach that computer's settings. The first computer's value must not change.
  other.run([] { platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("Kept"), QStringLiteral("second")); });
  EXPECT_EQ(settings->get(QStringLiteral("Settings"), QStringLiteral("Kept")), QStringLiteral("first"));

  // Emptied first, so that a count of 0 below can only mean that the first computer's row did not
  // arrive here.
  other.session.gConnTemp->execute(QStringLiteral("DELETE FROM 交易歷史"));
  session.gConnTemp->execute(QStringLiteral("INSERT INTO 交易歷史 (A1) VALUES ('X1')"));
  EXPECT_EQ(other.session.gConnTemp->scalar(QStringLiteral("SELECT count(*) FROM 交易歷史")).toInt(), 0);
}

TEST_F(DatabasesTest, WrongDatabasePasswordStopsAtTheCompanyFile) {
  session.gDbPwd = QStringLiteral("not-the-password");
  try {
    OpenCompanyDatabases(QStringLiteral("A0001"));
    ADD_FAILURE() << "opened with a wrong password";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrBadPassword);
    // The error may reach the screen or a log, so its text must not repeat the password that was
    // tried.
    EXPECT_FALSE(e.description().contains(QStringLiteral("not-the-password")));
  }
  // The system file is opened before GanuA.db, whose DbKey table holds the password hash, so it is
  // already open when the check fails.
  EXPECT_TRUE(session.gConnSys);
  EXPECT_FALSE(session.gConnCompany);
}

TEST_F(DatabasesTest, CompanyCodeThatIsNotAPlainFolderNameOpensNothing) {
  for (const QString& code : {QStringLiteral("../A0001"), QStringLiteral("A/1"), QStringLiteral("..")}) {
    EXPECT_THROW(OpenCompanyDatabases(code), db::Error) << code.toStdString();
    // The code is refused before any file is opened, even those whose folder does not depend on
    // the company.
    EXPECT_EQ(openCount(), 0);
  }
}

TEST_F(DatabasesTest, CloseReleasesEverythingAndOnlyThisComputersLocks) {
  openDatabases();
  // PC-ONE is this computer. The second row stands for another workstation whose lock must survive
  // the closing.
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun VALUES (2, 'PC-ONE', 'C00001'), (2, 'PC-TWO', 'C00002')"));
  CloseAllConnections();
  EXPECT_EQ(openCount(), 0);
  auto other = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuOt.db")));
  // The session has no connection left, so the file is opened directly. One text covers both
  // outcomes: with nothing deleted it would hold both names, with everything deleted it would be
  // null.
  EXPECT_EQ(other->scalar(QStringLiteral("SELECT group_concat(FCmp) FROM LgFun")).toString(),
            QStringLiteral("PC-TWO"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DatabasesTest, ReloginToAnotherCompanyLeavesNoConnectionOnThePreviousFolder) {
  addCompanyFolder(QStringLiteral("A0002"));
  openDatabases(QStringLiteral("A0001"));
  CloseAllConnections();
  openDatabases(QStringLiteral("A0002"));
  for (const DatabaseFile& f : databaseFiles()) {
    // Only files kept per company have to follow the new code; the others may stay in the shared
    // folder.
    if (f.location != DbLocation::Company) continue;
    EXPECT_TRUE((session.*(f.connection))->path().contains(QStringLiteral("/DBS/A0002/"))) << f.fileName.toStdString();
  }
}

// A data folder made by an earlier build: its files lack what this build's templates add.
class PreviousLayoutTest : public DatabasesTest {
 protected:
  // The rows go in before the rewind, so they are old data that a later opening must carry over.
  // The inner block closes both connections before the files are set back.
  PreviousLayoutTest() {
    session.services.programFolder = deliveredFolder();
    {
      auto sa = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuSa.db")));
      sa->execute(QStringLiteral("INSERT INTO 薪資單 (編號, 姓名) VALUES ('1121201-S00001', '陳一')"));
      auto p = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuP.db")));
      p->execute(QStringLiteral("INSERT INTO 請採單明細 (編號, 項次, 品號) VALUES ('P001', 1, 'A01')"));
    }
    test::rewindToPreviousLayout(dataPath(QStringLiteral("DBS/A0001")));
  }
  // Hashes the file's bytes, so any write to the content shows up. Call it while the connections
  // are closed, when no change is still on its way to the file.
  QByteArray digest(const QString& file) const {
    QFile f(dataPath(QStringLiteral("DBS/A0001/") + file));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }
  QString declared(db::Connection& c, const QString& table, const QString& column) const {
    const db::Recordset r = c.query(
        QStringLiteral("SELECT type, \"notnull\", dflt_value FROM pragma_table_info(?) WHERE name = ?"), {table, column});
    return r.isEmpty() ? QStringLiteral("<none>")
                       : r.value(0, 0).toString() + QLatin1Char(' ') + r.value(0, 1).toString() + QLatin1Char(' ') +
                             r.value(0, 2).toString();
  }
};

TEST_F(PreviousLayoutTest, OpeningBringsEveryFileToTheDeliveredLayoutAndKeepsItsRows) {
  openDatabases();
  EXPECT_TRUE(prompter->shown.empty());
  // The column as the template declares it; the old row takes its default.
  EXPECT_EQ(declared(*session.gConnPayroll, QStringLiteral("薪資單"), QStringLiteral("人工修改")),
            QStringLiteral("INTEGER 1 0"));
  EXPECT_EQ(session.gConnPayroll->scalar(QStringLiteral("SELECT 姓名 || '/' || 人工修改 FROM 薪資單")).toString(),
            QStringLiteral("陳一/0"));
  EXPECT_TRUE(session.gConnStmt->tableExists(QStringLiteral("已開發票號")));
  // The added text column compares without regard to case, and its index is there.
  db::Connection& p = *session.gConnAddDoc;
  // Stored in lower case and looked up in upper case below, so the row is found only if the added
  // column ignores case.
  p.execute(QStringLiteral("UPDATE 請採單明細 SET 明細對帳單號 = 'ap-001'"));
  EXPECT_EQ(p.scalar(QStringLiteral("SELECT 品號 FROM 請採單明細 WHERE 明細對帳單號 = 'AP-001'")).toString(),
            QStringLiteral("A01"));
  EXPECT_EQ(p.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = '請採單明細_明細對帳單號'")).toInt(), 1);
  // Every file now matches its template.
  for (const DatabaseFile& f : databaseFiles())
    EXPECT_TRUE(db::schemaGap(*(session.*(f.connection)), deliveredTemplatePath(f)).empty()) << f.fileName.toStdString();
}

TEST_F(PreviousLayoutTest, AFileAlreadyCurrentIsNotWrittenAtOpening) {
  // The first opening brings the files up to date and may write to them. The hashes are taken
  // after it, so they cover only what the second opening does.
  openDatabases();
  ResetConnections();
  std::map<QString, QByteArray> before;
  for (const char* f : {"GanuSa.db", "GanuCk.db", "GanuP.db", "Ganu.db", "GanuA.db"}) before[QString::fromUtf8(f)] = digest(QString::fromUtf8(f));
  openDatabases();
  ResetConnections();
  for (const auto& [file, hash] : before) EXPECT_EQ(digest(file), hash) << file.toStdString();
}

TEST_F(PreviousLayoutTest, AFileThatCannotBeBroughtUpIsNamedAndNothingOfItIsWritten) {
  {
    // The name of the index the template adds is taken by a view: the column would go in, the index cannot.
    auto p = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuP.db")));
    p->execute(QStringLiteral("CREATE VIEW 請採單明細_明細對帳單號 AS SELECT 1"));
  }
  ResetConnections();
  try {
    OpenCompanyDatabases(QStringLiteral("A0001"));
    ADD_FAILURE() << "a file that cannot be brought up opened";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.description().contains(QStringLiteral("GanuP.db"))) << e.what();
  }
  EXPECT_FALSE(session.gConnAddDoc);
  auto p = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuP.db")));
  // The column could have been added by itself, so its absence shows that the failed index took
  // the column back with it: a file is changed completely or not at all.
  EXPECT_FALSE(p->columns(QStringLiteral("請採單明細")).contains(QStringLiteral("明細對帳單號")));
  // The files before it stay open; the opening stops there.
  EXPECT_TRUE(session.gConnMaster && session.gConnSubTrade);
  // The payroll file comes after GanuP.db in the opening order and is never reached.
  EXPECT_FALSE(session.gConnPayroll);
}

TEST(DataFolderNames, PlainNames) {
  EXPECT_TRUE(isPlainName(QStringLiteral("A0001")));
  EXPECT_TRUE(isPlainName(QStringLiteral("P-01.圖")));
  // A dot inside a name is allowed, as in P-01.圖 above, but "." and ".." alone are folder
  // references. Both kinds of slash and the colon are refused, since each could lead out of the
  // intended folder on some platform.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:x", "../etc"}) EXPECT_FALSE(isPlainName(QString::fromUtf8(bad))) << bad;
}

}  // namespace
}  // namespace ganu
