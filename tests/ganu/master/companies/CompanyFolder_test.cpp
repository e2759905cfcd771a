// A new company's folder: the delivered empty per-company databases, made whole or not at all; companies stay
// apart; the login lists a new company at once.
#include "ganu/master/companies/CompanyFolder.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "ganu/core/Databases.h"
#include "ganu/core/UiHooks.h"
#include "ganu/shell/LoginLogic.h"
#include "platform/db/Error.h"
#include "tests/ganu/master/companies/CompanyFixture.h"

namespace ganu::companies {
namespace {

class CompanyFolderTest : public test::CompanyTest {};

// Keeps caption, percent, maximum in call order and drops status, item and value, so first() and
// last() of the list speak of the recorded calls alone.
struct RecordedProgress : ProgressWindow {
  explicit RecordedProgress(QStringList& log) : log(log) {}
  void setCaption(const QString& t) override { log << QStringLiteral("caption ") + t; }
  void setStatus(const QString&) override {}
  void setPercent(const QString& t) override { log << QStringLiteral("percent ") + t; }
  void setItem(const QString&) override {}
  void setMaximum(int m) override { log << QStringLiteral("maximum %1").arg(m); }
  void setValue(int) override {}
  // Belongs to the test, not to the window: the window is handed over as a unique_ptr and may be
  // gone by the time the list is read.
  QStringList& log;
};

TEST_F(CompanyFolderTest, ANewFolderHoldsTheEmptyDeliveredPerCompanyFilesOnlyAndShowsItsProgress) {
  // The shared folder holds a document of A0001; the new company must not receive it.
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號) VALUES ('D0001')"));
  QStringList progress;
  session.ui.openProgress = [&] { return std::make_unique<RecordedProgress>(progress); };

  EXPECT_EQ(CreateCompanyFolder(QStringLiteral("A0002")), FolderOutcome::Created);

  // The comparison is on the whole list, so a ninth file, such as a database all companies share,
  // fails here as surely as a missing one.
  EXPECT_EQ(filesOf(QStringLiteral("A0002")),
            (QStringList{"Ganu.db", "GanuCk.db", "GanuDv.db", "GanuEp.db", "GanuOd.db", "GanuOt.db", "GanuP.db",
                         "GanuRc.db"}));
  // Opened by its path and not through the session, whose trade connection is still on the files
  // of A0001 with the document just stored.
  auto trade = db::Connection::open(dataPath(QStringLiteral("DBS/A0002/GanuDv.db")));
  EXPECT_EQ(trade->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt(), 0);
  EXPECT_EQ(progress.first(), QStringLiteral("caption 建立公司資料庫 A0002"));
  EXPECT_TRUE(progress.contains(QStringLiteral("maximum 8")));
  EXPECT_EQ(progress.last(), QStringLiteral("percent 100"));
  // Nothing temporary is left beside it.
  EXPECT_EQ(dbsEntries(), (QStringList{"A0001", "A0002"}));

  // A folder that exists is left as it is, whatever it holds.
  QFile::remove(dataPath(QStringLiteral("DBS/A0002/GanuEp.db")));
  // Emptied so that the check below sees the second call only.
  progress.clear();
  EXPECT_EQ(CreateCompanyFolder(QStringLiteral("A0002")), FolderOutcome::Existed);
  // Existed is decided by the folder alone: the file removed above is neither noticed nor put
  // back.
  EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("DBS/A0002/GanuEp.db"))));
  EXPECT_TRUE(progress.isEmpty());
}

TEST_F(CompanyFolderTest, TheDataFoldersDBSKeepsItsModeAndOnlyTheNewCompanysFolderIsTheOwners) {
  // DBS shared by a group: every account of the group keeps its way in.
  const QString dbs = dataPath(QStringLiteral("DBS"));
  // 02770 is the setgid bit plus full access for owner and group. The result is asserted because
  // the comparison below would prove nothing on a folder with another mode.
  ASSERT_EQ(::chmod(QFile::encodeName(dbs).constData(), 02770), 0);
  EXPECT_EQ(CreateCompanyFolder(QStringLiteral("A0002")), FolderOutcome::Created);
  // The mask 07777 drops the file type and keeps the permission, setuid, setgid and sticky bits. A
  // path that cannot be read gives -1, which equals no mode.
  const auto modeOf = [](const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
  };
  EXPECT_EQ(modeOf(dbs), 02770);
  // An exact 0700 also excludes the setgid bit, which Linux passes on to a directory made inside a
  // setgid one.
  EXPECT_EQ(modeOf(dataPath(QStringLiteral("DBS/A0002"))), 0700);
}

TEST_F(CompanyFolderTest, TheFilesComeFromTheDataFoldersNewSDBWhereItHoldsThem) {
  // The data folder's own empty databases (shared by every workstation) win over those beside the program.
  QDir().mkpath(dataPath(QStringLiteral("DBS/NewSDB")));
  const QString own = dataPath(QStringLiteral("DBS/NewSDB/GanuDv.db"));
  ASSERT_TRUE(QFile::copy(deliveredFolder() + QStringLiteral("/DBS/NewSDB/GanuDv.db"), own));
  // QFile::copy takes the source's permissions along, so a delivered file that is read-only would
  // refuse the CREATE TABLE that follows.
  QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner);
  // The marker table exists in this copy alone; finding it in the new company proves which source
  // was used. The other seven files are absent here, so the choice has to be made file by file.
  db::Connection::open(own)->execute(QStringLiteral("CREATE TABLE 本資料夾 (x)"));

  EXPECT_EQ(CreateCompanyFolder(QStringLiteral("A0002")), FolderOutcome::Created);
  auto trade = db::Connection::open(dataPath(QStringLiteral("DBS/A0002/GanuDv.db")));
  EXPECT_TRUE(trade->tableExists(QStringLiteral("本資料夾")));
  EXPECT_EQ(filesOf(QStringLiteral("A0002")).size(), 8);  // the others from beside the program
}

struct StoppingProgress : RecordedProgress {
  using RecordedProgress::RecordedProgress;
  void offerStop() override { log << QStringLiteral("stop offered"); }
  // Turns true at the seventh recorded entry and stays true, as the list only grows. The moment of
  // the stop therefore depends on how many calls are recorded: recording one more kind of call
  // would move it.
  bool stopRequested() const override { return log.count() > 6; }  // pressed while the files are copied
};

TEST_F(CompanyFolderTest, ACopyTheUserStopsSaysSoAndLeavesNoFolder) {
  QStringList progress;
  session.ui.openProgress = [&] { return std::make_unique<StoppingProgress>(progress); };
  // A stop is an outcome and not an error: it is returned, with one message shown, and the files
  // copied so far are gone again.
  EXPECT_EQ(CreateCompanyFolder(QStringLiteral("A0002")), FolderOutcome::Stopped);
  EXPECT_TRUE(progress.contains(QStringLiteral("stop offered")));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("操作中止"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("Orlune"));
  EXPECT_EQ(dbsEntries(), QStringList{"A0001"});
}

TEST_F(CompanyFolderTest, ACopyFailingAtAnyFileLeavesNoFolderBehind) {
  // Each round uses the same code, so a folder left by one round would make the next return
  // Existed and reach ADD_FAILURE.
  for (int failAt = 1; failAt <= 8; ++failAt) {
    int copied = 0;
    // A copier reports failure by returning false. With failAt 3, two files are really copied and
    // the third call fails, so there is something to clear away.
    const FileCopier failing = [&](const QString& from, const QString& to) {
      if (++copied == failAt) return false;  // a full disk or a folder without write permission
      return QFile::copy(from, to);
    };
    try {
      CreateCompanyFolder(QStringLiteral("A0002"), failing);
      ADD_FAILURE() << "no failure at file " << failAt;
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 75);
    }
    EXPECT_EQ(dbsEntries(), QStringList{"A0001"}) << "failing at file " << failAt;
  }
  // A later attempt finds no half folder in its way.
  EXPECT_EQ(CreateCompanyFolder(QStringLiteral("A0002")), FolderOutcome::Created);
  EXPECT_EQ(filesOf(QStringLiteral("A0002")).size(), 8);
}

TEST_F(CompanyFolderTest, ACodeThatIsNoPlainFolderNameIsRefusedBeforeAnythingIsMade) {
  // The backslash and drive forms are refused on Unix as well, where they would be ordinary
  // characters of a name.
  for (const char* code : {"../A0002", "..", "A/B", "A\\B", "C:", "C:A0002", "/tmp", ""}) {
    EXPECT_THROW(CreateCompanyFolder(QString::fromUtf8(code)), db::Error) << code;
  }
  EXPECT_EQ(dbsEntries(), QStringList{"A0001"});
  // "../A0002" taken from DBS would end in the data folder itself, which the check of DBS cannot
  // see.
  EXPECT_FALSE(QDir(dataPath()).exists(QStringLiteral("A0002")));
}

TEST_F(CompanyFolderTest, AMissingDeliveredFileStopsBeforeAnyFolderIsMade) {
  session.services.programFolder = tempPath(QStringLiteral("elsewhere"));
  EXPECT_THROW(CreateCompanyFolder(QStringLiteral("A0002")), db::Error);
  EXPECT_EQ(dbsEntries(), QStringList{"A0001"});
}

TEST_F(CompanyFolderTest, ANewCompanyOpensWithItsOwnDocumentsAndASecondDoesNotSeeThem) {
  for (const QString& code : {QStringLiteral("A0002"), QStringLiteral("A0003")}) {
    companies().execute(QStringLiteral("INSERT INTO 公司 (編號, 名稱) VALUES (?, ?)"), {code, code});
    CreateCompanyFolder(code);
  }
  openDatabases(QStringLiteral("A0002"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號) VALUES ('D0001')"));
  // Without this check a connection that never moved could still give the expected counts.
  EXPECT_EQ(session.gConnTrade->path(), dataPath(QStringLiteral("DBS/A0002/GanuDv.db")));

  openDatabases(QStringLiteral("A0003"));
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt(), 0);
  openDatabases(QStringLiteral("A0001"));
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt(), 0);
  // Going back to A0002 shows that the document was really stored, so the zeros before come from
  // separate files and not from a lost insert.
  openDatabases(QStringLiteral("A0002"));
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt(), 1);
}

TEST_F(CompanyFolderTest, TheLoginListsANewCompanyAtOnceOnEveryWorkstation) {
  // Fills a new vector at each call, so a difference in size can only come from the company table.
  const auto listed = [&] {
    std::vector<QString> entries;
    shell::readCompanyList(dataFolder(), entries);
    return entries;
  };
  const size_t before = listed().size();
  ganu::test::Workstation& other = secondComputer();
  // The other workstation has its login list open already.
  const size_t otherBefore = other.run([&] { return listed().size(); });

  companies().execute(QStringLiteral("INSERT INTO 公司 (編號, 名稱) VALUES ('A0002', '新公司')"));
  CreateCompanyFolder(QStringLiteral("A0002"));

  EXPECT_EQ(listed().size(), before + 1);
  EXPECT_EQ(listed().back(), shell::companyEntryText(QStringLiteral("A0002"), QStringLiteral("新公司")));
  // Its next login reads the list again and opens the new company's files.
  EXPECT_EQ(other.run([&] { return listed().size(); }), otherBefore + 1);
  // The session is fetched inside run() so that the paths checked are those of the other
  // workstation and not of this test's own session.
  other.run([&] {
    ResetConnections();
    EXPECT_TRUE(OpenCompanyDatabases(QStringLiteral("A0002")));
    EXPECT_EQ(ganu::session().gConnTrade->path(), dataPath(QStringLiteral("DBS/A0002/GanuDv.db")));
  });
}

}  // namespace
}  // namespace ganu::companies
