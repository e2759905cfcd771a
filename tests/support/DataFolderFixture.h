#pragma once
#include <QStringList>
#include <QVariant>

#include "platform/db/Connection.h"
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

  // Stores a user in the data folder's 密碼表 (hash of `password`), company rule `rule` + `custom`, with every
  // right of every function item (headings "0000000").
  void addUser(const QString& recordNo, const QString& userId, const QString& userName, const QString& password,
               const QString& rule = QStringLiteral("0"), const QVariant& custom = {});
  // Adds a company row (and its own folder of per-company databases).
  void addCompany(const QString& code, const QString& name);
  // Runs one statement on the data folder's company-and-user database.
  void onCompanyDb(const QString& sql, const db::Params& params = {});
  // The texts of the boxes shown so far.
  QStringList shownTexts() const;

  static QString deliveredFolder();
  static const QString kDbPassword;
};

}  // namespace ganu::test
