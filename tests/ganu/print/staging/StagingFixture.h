#pragma once
#include <QStringList>

#include "platform/db/Connection.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::print::staging::test {

// A data folder with the source tables the stagings read, as small fixtures where the delivered schema does not
// hold them yet (only the columns the stagings read), and readers of the staged rows.
class StagingTest : public ganu::test::DataFolderTest {
 protected:
  void SetUp() override;

  // Every row of a query, each row's values joined with "|"; null as "~".
  static QStringList dump(db::Connection& connection, const QString& sql, const db::Params& params = {});
  QStringList printHeaders();  // 列印: 編號 and the given A columns
  QStringList printLines(int lastColumn = 8);  // 列印明細 by 項次: 編號, B01..B<lastColumn>, 項次

  void addPartner(const QString& table, const QString& code, const QString& name, const QString& person = {});
  void addStatement(const QString& table, const QString& number, const QString& partner);
};

}  // namespace ganu::print::staging::test
