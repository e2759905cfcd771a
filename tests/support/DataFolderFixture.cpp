#include "tests/support/DataFolderFixture.h"

#include <QDir>
#include <QFile>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"

namespace ganu::test {

const QString DataFolderTest::kDbPassword = QStringLiteral("test-db-password");

QString DataFolderTest::deliveredFolder() { return binFolder(); }

DataFolderTest::DataFolderTest() {
  session.gDbPwd = kDbPassword;
  session.gCompanyNo = QStringLiteral("A0001");
  prepareDataFolder(deliveredFolder(), session.services.userFolder, session.services.userFolder, kDbPassword,
                    crypto::HashCost::Minimal);
}

void DataFolderTest::openDatabases(const QString& companyCode) {
  ResetConnections();
  session.gCompanyNo = companyCode;
  ASSERT_TRUE(OpenCompanyDatabases(companyCode));
}

QString DataFolderTest::dataPath(const QString& relative) const { return ganu::dataFolder() + relative; }

void DataFolderTest::addCompanyFolder(const QString& companyCode) {
  const QString target = dataPath(QStringLiteral("DBS/") + companyCode);
  QDir().mkpath(target);
  const QString source = deliveredFolder() + QStringLiteral("/DBS/NewSDB");
  for (const QString& name : QDir(source).entryList({QStringLiteral("*.db")}, QDir::Files))
    QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name);
}

}  // namespace ganu::test
