// The integrated query's ledgers of a period are read from one index in their order: its sums and listed rows need
// no row of the table itself and no sorting, however many years the file holds.
#include <gtest/gtest.h>

#include "tests/support/QueryPlan.h"

#include "ganu/core/Session.h"
#include "tests/ganu/finance/banks/QueryFixture.h"

namespace ganu::finance::banks {
namespace {

TEST_F(QueryFixture, ThePeriodsLedgersAndSumsAreReadFromACoveringIndexInOrder) {
  db::Connection& stmt = *session.gConnStmt;
  const db::Params params{QStringLiteral("01-88-1"), QStringLiteral("02-88-2"), 20240101, 20241231};
  const QString where = QStringLiteral(" FROM 銀行收支 WHERE 帳號 IN (?,?) AND 日期 >= ? AND 日期 <= ? AND 入帳 <> 0");
  const struct {
    const char* what;
    QString sql;
    db::Params params;
  } cases[] = {
      {"the detailed ledgers",
       QStringLiteral("SELECT 帳號, 編號, 日期, 收付, 金額, 摘要, 備註, 單據") + where + QStringLiteral(" ORDER BY 帳號, 日期, 編號"),
       params},
      {"the period's sums",
       QStringLiteral("SELECT 帳號, SUM(CASE WHEN 收付 = ? THEN 金額 ELSE 0 END)") + where + QStringLiteral(" GROUP BY 帳號"),
       db::Params{QStringLiteral("收"), params[0], params[1], params[2], params[3]}},
  };
  for (const auto& c : cases) {
    const QString plan = ganu::test::queryPlan(stmt, c.sql, c.params);
    EXPECT_TRUE(plan.contains(QStringLiteral("COVERING INDEX"))) << c.what << ":\n" << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("TEMP B-TREE FOR ORDER BY"))) << c.what << ":\n" << plan.toStdString();
  }
}

}  // namespace
}  // namespace ganu::finance::banks
