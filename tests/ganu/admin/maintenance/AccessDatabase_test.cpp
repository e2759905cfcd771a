#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ganu/admin/maintenance/Conversion.h"
#include "ganu/admin/maintenance/OldDatabase.h"
#include "platform/db/Error.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::admin::maintenance {
namespace {

// A small Access (Jet 4) file that Debian ships as an example with its network-monitoring add-ons (package
// mrtg-contrib, installed with the build's packages): one table of one row.
const QString kSample = QStringLiteral("/usr/share/doc/mrtg-contrib/examples/contrib/monitor/Monitor.mdb");

class AccessDatabaseTest : public test::DataFolderTest {};

TEST_F(AccessDatabaseTest, ASmallAccessFileIsReadThroughMdbtools) {
  if (!QFileInfo::exists(kSample)) GTEST_SKIP() << "the example Access file of mrtg-contrib is not installed";
  std::unique_ptr<OldDatabase> old = openAccessDatabase(kSample);
  EXPECT_EQ(old->tables(), QStringList{QStringLiteral("Monitor_Authenticate")});
  const std::vector<OldRow> rows = old->rows(QStringLiteral("Monitor_Authenticate"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text(QStringLiteral("EMail_Address")), QStringLiteral("nobody@sunnyline.co.za"));
  EXPECT_EQ(rows[0].number(QStringLiteral("LineSpeed")), 33600);
  EXPECT_EQ(rows[0].text(QStringLiteral("LinePassword")), QStringLiteral("12345678"));
  EXPECT_THROW(rows[0].at(QStringLiteral("客戶名稱")), db::Error);
  EXPECT_THROW(old->rows(QStringLiteral("客戶")), db::Error);

  // Through the converters: a file of another layout converts nothing and every converter names its missing table.
  openDatabases();
  const ConversionReport report = convertPreviousVersion(*old);
  EXPECT_EQ(report.failed.size(), 8);
  EXPECT_TRUE(report.lines.value(0).contains(QStringLiteral("客戶"))) << report.lines.value(0).toStdString();
}

TEST_F(AccessDatabaseTest, AFileThatIsNoAccessDatabaseIsRefusedByName) {
  EXPECT_THROW(openAccessDatabase(tempPath(QStringLiteral("missing.mdb"))), db::Error);
  const QString notMdb = tempPath(QStringLiteral("text.mdb"));
  QFile f(notMdb);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  try {
    openAccessDatabase(notMdb);
    ADD_FAILURE() << "opened";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.description().contains(notMdb)) << e.description().toStdString();
  }
}

}  // namespace
}  // namespace ganu::admin::maintenance
