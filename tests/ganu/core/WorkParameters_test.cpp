/*
 * Checks the settings kept as rows of the Reg table behind gConnOther. A fresh data folder must
 * hold each listed key at its default, a missing or NULL value must read as that default, and a
 * write must change an existing row without ever creating one. The fixture opens the databases
 * first, and the tests then alter the table by plain SQL and read it back through the parameter
 * functions.
 */
#include "ganu/core/WorkParameters.h"

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

class WorkParametersTest : public test::DataFolderTest {
 protected:
  WorkParametersTest() { openDatabases(); }
  db::Connection& other() { return *session.gConnOther; }
};

TEST_F(WorkParametersTest, TheDeliveredFileHoldsEveryKeyWithItsDefault) {
  for (const WorkParameter& key : workParameters()) {
    const std::optional<QString> stored = readStoredWorkParameter(other(), key.name);
    ASSERT_TRUE(stored.has_value()) << key.name.toStdString();
    EXPECT_EQ(*stored, key.defaultValue) << key.name.toStdString();
  }
  // The loop can't notice a row whose name is not in the list; the count does.
  EXPECT_EQ(other().scalar(QStringLiteral("SELECT COUNT(*) FROM Reg")).toInt(), 33);
}

TEST_F(WorkParametersTest, AMissingOrNullRowReadsAsTheDefaultAndIsNeverInserted) {
  other().execute(QStringLiteral("UPDATE Reg SET 數值 = NULL WHERE 名稱 = '伙食費'"));
  other().execute(QStringLiteral("DELETE FROM Reg WHERE 名稱 = '勞保費率'"));
  EXPECT_EQ(readWorkParameter(QStringLiteral("伙食費")), QStringLiteral("100"));
  EXPECT_EQ(readWorkParameter(QStringLiteral("勞保費率")), QStringLiteral("6.5"));

  // The NULL row still exists, so its write succeeds; the deleted row has nothing to update, and
  // its refusal is what the run returns.
  const bool written = inSaveRun(&Session::gConnOther, {}, [](SaveRun& run) {
    EXPECT_TRUE(writeWorkParameter(run, QStringLiteral("伙食費"), QStringLiteral("120")));
    return writeWorkParameter(run, QStringLiteral("勞保費率"), QStringLiteral("7"));
  });
  EXPECT_FALSE(written);
  // The first write stays in force although the run as a whole answered false.
  EXPECT_EQ(readWorkParameter(QStringLiteral("伙食費")), QStringLiteral("120"));
  EXPECT_FALSE(readStoredWorkParameter(other(), QStringLiteral("勞保費率")).has_value());
}

}  // namespace
}  // namespace ganu
