#pragma once
#include "tests/support/SessionFixture.h"

namespace ganu::test {

// A session over a data folder prepared from the delivered databases, in the test's temporary folder: the
// per-user folder (the default data folder) holds DBS/A0001 and the scratch database, and the database
// password of the installation is "test-db-password". Company A0001 is current; nothing is opened until
// openDatabases().
class DataFolderTest : public SessionTest {
 protected:
  DataFolderTest();

  // Releases the connections and opens the company's fourteen files; fails the test when one is missing.
  void openDatabases(const QString& companyCode = QStringLiteral("A0001"));
  // The data folder (with a trailing "/"), and paths below it.
  QString dataPath(const QString& relative = {}) const;
  // Gives a company its own folder with the delivered per-company files.
  void addCompanyFolder(const QString& companyCode);

  static QString deliveredFolder();
  static const QString kDbPassword;
};

}  // namespace ganu::test
