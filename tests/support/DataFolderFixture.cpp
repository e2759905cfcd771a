/*
 * Prepares a data folder for tests that need company databases and offers helpers to fill it. The
 * constructor lays out the folder, openDatabases() then opens one company's files, and the other
 * helpers write through short-lived connections of their own. Users and company rows go to the
 * database in A0001's folder, whichever company is current.
 */
#include "tests/support/DataFolderFixture.h"

#include <QDir>
#include <QFile>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/FunctionItems.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/SaveTransaction.h"

namespace ganu::test {

const QString DataFolderTest::kDbPassword = QStringLiteral("test-db-password");

QString DataFolderTest::deliveredFolder() { return binFolder(); }

DataFolderTest::DataFolderTest() {
  session.gDbPwd = kDbPassword;
  session.gCompanyNo = QStringLiteral("A0001");
  // The per-user folder is passed twice, so nothing is prepared outside the test's temporary
  // folder.
  prepareDataFolder(deliveredFolder(), session.services.userFolder, session.services.userFolder, kDbPassword,
                    crypto::HashCost::Minimal);
}

void DataFolderTest::openDatabases(const QString& companyCode) {
  // Connections of the previous company are released before the current company changes, so a test
  // can call this again to switch.
  ResetConnections();
  session.gCompanyNo = companyCode;
  ASSERT_TRUE(OpenCompanyDatabases(companyCode));
}

QString DataFolderTest::dataPath(const QString& relative) const { return ganu::dataFolder() + relative; }

void DataFolderTest::addCompanyFolder(const QString& companyCode) {
  const QString target = dataPath(QStringLiteral("DBS/") + companyCode);
  QDir().mkpath(target);
  const QString source = deliveredFolder() + QStringLiteral("/DBS/NewSDB");
  // QFile::copy does not overwrite, so a second call for the same company keeps the files that are
  // already there.
  for (const QString& name : QDir(source).entryList({QStringLiteral("*.db")}, QDir::Files))
    QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name);
}

void DataFolderTest::onCompanyDb(const QString& sql, const db::Params& params) {
  auto a = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuA.db")));
  a->execute(sql, params);
}

void DataFolderTest::addUser(const QString& recordNo, const QString& userId, const QString& userName,
                             const QString& password, const QString& rule, const QVariant& custom) {
  auto a = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuA.db")));
  a->execute(QStringLiteral("INSERT INTO 密碼表 (編號, 使用者編號, 使用者名稱, 密碼, 登入, 自訂) VALUES (?, ?, ?, ?, ?, ?)"),
             {recordNo, userId, userName, crypto::hashPassword(password, crypto::HashCost::Minimal), rule, custom});
  // The rights rows are written in one transaction, so they are stored together or not at all and
  // need one commit for the whole loop.
  db::inTransaction(*a, [&](db::SaveTransaction& save) {
    // Items are numbered from 1, and the last number is included.
    for (int item = 1; item <= kFunctionItemCount; ++item) {
      const bool heading = functionItemKind(item) == FunctionItemKind::GroupHeading;
      // A heading gets kHeadingRights; an ordinary item gets seven ones, one for each right.
      save.execute(QStringLiteral("INSERT INTO 密碼表明細 (編號, 項次, 權限) VALUES (?, ?, ?)"),
                   {recordNo, item, heading ? kHeadingRights : QStringLiteral("1111111")});
    }
  });
}

void DataFolderTest::addCompany(const QString& code, const QString& name) {
  onCompanyDb(QStringLiteral("INSERT INTO 公司 (編號, 名稱) VALUES (?, ?)"), {code, name});
  addCompanyFolder(code);
}

QStringList DataFolderTest::shownTexts() const {
  QStringList texts;
  for (const auto& s : prompter->shown) texts << s.text;
  return texts;
}

}  // namespace ganu::test
