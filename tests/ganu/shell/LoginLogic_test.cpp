/*
 * Exercises the steps of a login: the scaling factor, the company entry and company rule, the user
 * check, the company record, the first administrator and the check that the company database is
 * there and writable. The first three are plain functions from arguments to a result. The others
 * work on real databases under the test's data folder: a test writes rows or changes tables, calls
 * the function with the data path, then reads what it left in the shared session, in the tables or
 * in the recorded prompts. A failed check can leave some session items standing, so several tests
 * call twice and compare.
 */
#include "ganu/shell/LoginLogic.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "ganu/core/Databases.h"
#include "ganu/core/FunctionItems.h"
#include "tests/ganu/shell/ShellFixture.h"

namespace ganu::shell {
namespace {

// Adds nothing to ShellTest but gives the suite its own name: GoogleTest does not let TEST and
// TEST_F share one, so the tests without a session are under LoginLogic.
class LoginLogicTest : public test::ShellTest {};

// The factor is 96 divided by the DPI, so it shrinks as the DPI grows: 96/120 is 0.8 exactly,
// while 96/144 is 0.666… and becomes 0.7.
TEST(LoginLogic, DpiFactorIsRoundedToOneDecimal) {
  EXPECT_EQ(dpiFactorOf(96), 1.0);
  EXPECT_EQ(dpiFactorOf(120), 0.8);
  EXPECT_EQ(dpiFactorOf(144), 0.7);
}

// The name here contains an ordinary blank, which must stay in the entry as it is; the full-width
// space after the code is the separator.
TEST(LoginLogic, CompanyEntryHoldsCodeAndNameApartByAnIdeographicSpace) {
  const QString entry = companyEntryText(QStringLiteral("A0002"), QStringLiteral("台北 分公司"));
  EXPECT_EQ(entry, QStringLiteral("A0002　台北 分公司"));
  EXPECT_EQ(companyCodeOfEntry(entry), QStringLiteral("A0002"));
}

// The rule's first character picks the mode: 0 or no rule at all admits the company, 1 refuses it,
// and 2 looks it up in the comma-separated codes that follow. Codes must match exactly: "2A0001,
// A0003" yields "A0001" and " A0003", so A0003 is not found. The two refusals have separate
// results, NoCompanyAllowed and NotListed.
TEST(LoginLogic, CompanyRule) {
  struct Case {
    const char* rule;
    const char* company;
    CompanyRule expected;
  } cases[] = {
      {"0", "A0002", CompanyRule::Allowed},
      {"", "A0002", CompanyRule::Allowed},
      {"1", "A0001", CompanyRule::NoCompanyAllowed},
      {"2A0001,A0003,", "A0001", CompanyRule::Allowed},
      {"2A0001,A0003,", "A0003", CompanyRule::Allowed},
      {"2A0001,A0003,", "A0002", CompanyRule::NotListed},
      {"2A0001, A0003", "A0003", CompanyRule::NotListed},  // blanks are not trimmed
      {"2A0001, A0003", "A0001", CompanyRule::Allowed},
      {"2a0001,", "A0001", CompanyRule::NotListed},        // letter case counts
      {"2", "A0001", CompanyRule::NotListed},              // an empty list admits nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(applyCompanyRule(QString::fromUtf8(c.rule), QLatin1String(c.company)), c.expected)
        << c.rule << " / " << c.company;
}

TEST_F(LoginLogicTest, UserCheckWritesTheUserItemsAndKeepsOnlyTheStoredHash) {
  addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("s3cret"),
          QStringLiteral("2"), QStringLiteral("A0001,A0003,"));
  // No WHERE, so every user row is changed. The NULL is there to show that an unset right is read
  // as 0.
  onCompanyDb(QStringLiteral("UPDATE 密碼表 SET 紀錄追蹤 = 1, 交易追蹤 = 1, 價格權限 = 2, 機備權限 = NULL, 庫價權限 = 1"));
  // The id is compared without regard to case.
  ASSERT_TRUE(checkUser(dataPath(), QStringLiteral("WANG"), QStringLiteral("s3cret")));
  // The session keeps the id as it was typed, not the stored spelling "wang".
  EXPECT_EQ(session.gUserId, QStringLiteral("WANG"));
  EXPECT_EQ(session.gUserName, QStringLiteral("王小明"));
  EXPECT_TRUE(session.gTrackUse);
  EXPECT_TRUE(session.gTrackTrade);
  EXPECT_EQ(session.gPriceRight, 2);
  EXPECT_EQ(session.gConfNoteRight, 0);
  EXPECT_EQ(session.gStockPriceRight, 1);
  // Mode and company list are joined into one string, the form applyCompanyRule takes.
  EXPECT_EQ(session.gLoginRule, QStringLiteral("2A0001,A0003,"));
  EXPECT_TRUE(session.gUserPwdHash.startsWith(QStringLiteral("$argon2id$")));
  EXPECT_TRUE(crypto::verifyPassword(session.gUserPwdHash, QStringLiteral("s3cret")));

  // A failed check clears the user but leaves the company rule as it was.
  EXPECT_FALSE(checkUser(dataPath(), QStringLiteral("wang"), QStringLiteral("S3CRET")));
  EXPECT_EQ(session.gUserId, QString());
  EXPECT_EQ(session.gUserName, QString());
  EXPECT_EQ(session.gUserPwdHash, QString());
  EXPECT_FALSE(session.gTrackUse);
  EXPECT_FALSE(session.gTrackTrade);
  // The price right falls back to 1 after a failed check, not to 0; it was 2 from the successful
  // one.
  EXPECT_EQ(session.gPriceRight, 1);
  EXPECT_EQ(session.gLoginRule, QStringLiteral("2A0001,A0003,"));
}

TEST_F(LoginLogicTest, OddIdsAreUnknownIds) {
  addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
  // Quotes, SQL fragments, an overlong id and an empty one must all be treated as plain values
  // that match no user.
  const QString ids[] = {QStringLiteral("wang' OR '1'='1"), QStringLiteral("\"wang\""), QString(200, QLatin1Char('w')),
                         QStringLiteral("wang' --"), QString()};
  for (const QString& id : ids) {
    EXPECT_FALSE(checkUser(dataPath(), id, QStringLiteral("pw"))) << id.toStdString();
    EXPECT_FALSE(checkUser(dataPath(), id, QStringLiteral("' OR '1'='1"))) << id.toStdString();
  }
  // A refused id or password is reported by the return value alone; checkUser shows no message for
  // it.
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(LoginLogicTest, OlderTablesWithoutTheOptionalColumnsStillLogIn) {
  addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
  onCompanyDb(QStringLiteral("ALTER TABLE 密碼表 DROP COLUMN 庫價權限"));
  for (const char* column : {"外語名稱", "區碼", "英文地址"})
    onCompanyDb(QStringLiteral("ALTER TABLE 公司 DROP COLUMN ") + QString::fromUtf8(column));
  onCompanyDb(QStringLiteral("UPDATE 公司 SET 名稱 = '甲公司', 電話 = '02-1234', 結帳日 = NULL"));
  // Values set beforehand show the difference between a missing column and a NULL one: without the
  // column the session item keeps its old value, while the NULL 結帳日 becomes 0.
  session.gStockPriceRight = 1;
  session.gCompanyFName = QStringLiteral("Old Name");
  ASSERT_TRUE(checkUser(dataPath(), QStringLiteral("wang"), QStringLiteral("pw")));
  EXPECT_EQ(session.gStockPriceRight, 1);

  // loadCompanyRecord is given no data path, unlike checkUser, so the databases are opened before
  // it is called.
  openDatabases();
  ASSERT_TRUE(loadCompanyRecord(QStringLiteral("A0001")));
  EXPECT_EQ(session.gCompanyName, QStringLiteral("甲公司"));
  EXPECT_EQ(session.gCompanyTel, QStringLiteral("02-1234"));
  EXPECT_EQ(session.gCompanyCloseDay, 0);
  EXPECT_EQ(session.gCompanyFName, QStringLiteral("Old Name"));
  // A code without a row leaves the company items alone.
  EXPECT_FALSE(loadCompanyRecord(QStringLiteral("A0009")));
  EXPECT_EQ(session.gCompanyName, QStringLiteral("甲公司"));
}

TEST_F(LoginLogicTest, FirstAdministratorGetsEveryRightOnceWhatWasTypedHolds) {
  struct Refusal {
    const char* id;
    const char* name;
    const char* password;
    const char* again;
    const char* title;
  } refusals[] = {
      {"", "管理者", "pw", "pw", "編號名稱空白"},
      {"admin", " ", "pw", "pw", "編號名稱空白"},
      {"admin", "管理者", "", "", "密碼空白"},
      {"admin", "管理者", "pw", "pW", "密碼確認"},
  };
  // A name of one blank counts as empty, and the repeated password is compared with regard to
  // case, so "pw" and "pW" differ.
  for (const Refusal& r : refusals) {
    EXPECT_FALSE(createFirstAdministrator(dataPath(), QString::fromUtf8(r.id), QString::fromUtf8(r.name),
                                          QString::fromUtf8(r.password), QString::fromUtf8(r.again),
                                          crypto::HashCost::Minimal));
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(r.title));
  }
  // None of the refusals may leave a user behind, since the creation below succeeds only while
  // there is none.
  EXPECT_FALSE(hasUsers(dataPath()));

  ASSERT_TRUE(createFirstAdministrator(dataPath(), QStringLiteral("admin"), QStringLiteral("管理者"),
                                       QStringLiteral("pw"), QStringLiteral("pw"), crypto::HashCost::Minimal));
  EXPECT_TRUE(hasUsers(dataPath()));
  db::Connection& a = openCompanyDatabase(dataPath());
  const db::Recordset user = a.query(QStringLiteral("SELECT 編號, 使用者名稱, 密碼, 登入 FROM 密碼表"));
  ASSERT_EQ(user.rowCount(), 1);
  EXPECT_EQ(user.value(0, 0).toString(), QStringLiteral("P00001"));
  EXPECT_NE(user.value(0, 2).toString(), QStringLiteral("pw"));
  EXPECT_EQ(user.value(0, 3).toInt(), 0);
  // Sorted by item so that row i must hold item i + 1: the numbers run from 1 to
  // kFunctionItemCount without a gap.
  const db::Recordset rights = a.query(QStringLiteral("SELECT 項次, 權限 FROM 密碼表明細 ORDER BY 項次"));
  ASSERT_EQ(rights.rowCount(), kFunctionItemCount);
  for (int i = 0; i < rights.rowCount(); ++i) {
    const int item = rights.value(i, 0).toInt();
    EXPECT_EQ(item, i + 1);
    // Group headings get a row too, but with all seven flags off; the other items have all seven
    // on.
    EXPECT_EQ(rights.value(i, 1).toString(), functionItemKind(item) == FunctionItemKind::GroupHeading
                                                 ? QStringLiteral("0000000")
                                                 : QStringLiteral("1111111"));
  }
  EXPECT_TRUE(checkUser(dataPath(), QStringLiteral("admin"), QStringLiteral("pw")));

  // A second first administrator (another workstation's, a moment later) is refused.
  EXPECT_FALSE(createFirstAdministrator(dataPath(), QStringLiteral("boss"), QStringLiteral("老闆"),
                                        QStringLiteral("pw"), QStringLiteral("pw"), crypto::HashCost::Minimal));
  EXPECT_EQ(a.scalar(QStringLiteral("SELECT count(*) FROM 密碼表")).toInt(), 1);
}

TEST_F(LoginLogicTest, MissingCompanyDatabaseNamesWhereTheRestoreComesFrom) {
  const QString elsewhere = tempPath(QStringLiteral("elsewhere/"));
  // The result is set when the database is missing, so a false result further down means that it
  // was found.
  auto missing = checkCompanyDatabase(elsewhere);
  ASSERT_TRUE(missing);
  // The program folder of this test holds no delivered shared databases: the new-company set is named.
  EXPECT_EQ(missing->messageText(),
            QStringLiteral("找不到 ") + elsewhere + QStringLiteral("DBS/A0001/GanuA.db  資料庫，無法進入系統！\n"
                                                                   "請問是否還原資料庫預設值？\n") +
                session.services.programFolder + QStringLiteral("/DBS/NewSDB/ 複製到 ") + elsewhere +
                QStringLiteral("DBS/A0001"));
  // An empty file is enough: once the program folder has its own DBS/A0001/GanuA.db, the restore
  // source changes from DBS/NewSDB to DBS/A0001.
  QDir().mkpath(session.services.programFolder + QStringLiteral("/DBS/A0001"));
  QFile f(session.services.programFolder + QStringLiteral("/DBS/A0001/GanuA.db"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(checkCompanyDatabase(elsewhere)->sourceFolder,
            session.services.programFolder + QStringLiteral("/DBS/A0001/"));
  EXPECT_FALSE(checkCompanyDatabase(dataPath()));
}

// A data folder this user cannot write opens for reading, but every save would fail: the login says so at once.
TEST_F(LoginLogicTest, AReadOnlyDataFolderIsNamedAtLogin) {
  const QString folder = dataPath(QStringLiteral("DBS/A0001"));
  const QFile::Permissions before = QFile::permissions(folder);
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  // Puts the permissions back however the test ends, including the early returns of GTEST_SKIP and
  // a failed ASSERT; otherwise the folder would stay read-only.
  struct Restore {
    QString folder;
    QFile::Permissions permissions;
    ~Restore() { QFile::setPermissions(folder, permissions); }
  } restore{folder, before};
  // Root can write despite the permission bits, so the condition under test cannot be produced for
  // that user.
  if (access(QFile::encodeName(folder).constData(), W_OK) == 0) GTEST_SKIP() << "this user writes any folder (root)";

  prompter->clear();
  // False because the database is not missing; the unwritable folder is reported through the
  // prompter instead, in exactly one message.
  EXPECT_FALSE(checkCompanyDatabase(dataPath()));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QDir(folder).absolutePath()));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("無法寫入")));

  // Restored ahead of the guard to show that the same call is silent once the folder is writable;
  // the guard later sets the same permissions again.
  QFile::setPermissions(folder, before);
  prompter->clear();
  EXPECT_FALSE(checkCompanyDatabase(dataPath()));
  EXPECT_TRUE(prompter->shown.empty());
}

}  // namespace
}  // namespace ganu::shell
