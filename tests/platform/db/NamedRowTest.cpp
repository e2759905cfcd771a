#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

class NamedRow : public dbtest::TempFolder {};

// Each value lands in the column it names, whatever order the table and the row give; a column the row leaves
// out takes its default, and a name with a blank or a Chinese name is quoted.
TEST_F(NamedRow, ValuesLandInTheirNamedColumnsThroughATransaction) {
  auto c = db::Connection::open(
      database(QStringLiteral("r.db"), QStringLiteral("CREATE TABLE 餘料 (編號 TEXT, \"建檔 日期\" INTEGER, 數量 REAL, "
                                                      "備註 TEXT DEFAULT 'none');")));
  db::inTransaction(*c, [](db::SaveTransaction& save) {
    db::insertRow(save, QStringLiteral("餘料"),
                  {{QStringLiteral("數量"), 2.5},
                   {QStringLiteral("編號"), QStringLiteral("R01")},
                   {QStringLiteral("建檔 日期"), 1130315}});
  });
  const db::Recordset r = c->query(QStringLiteral("SELECT 編號, \"建檔 日期\", 數量, 備註 FROM 餘料"));
  ASSERT_EQ(r.rowCount(), 1);
  EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("R01"));
  EXPECT_EQ(r.value(0, 1).toInt(), 1130315);
  EXPECT_EQ(r.value(0, 2).toDouble(), 2.5);
  EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("none"));
}

TEST_F(NamedRow, ARowWithoutValuesAndAnUnknownColumnAreRefused) {
  auto c = db::Connection::open(database(QStringLiteral("r.db"), QStringLiteral("CREATE TABLE t (a INTEGER);")));
  EXPECT_THROW(db::insertRow(*c, QStringLiteral("t"), {}), std::invalid_argument);
  EXPECT_THROW(db::insertRow(*c, QStringLiteral("t"), {{QStringLiteral("b"), 1}}), db::Error);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
}

}  // namespace
