// The books of a period or of one account find their voucher lines through the delivered indexes: no query of
// theirs reads the whole voucher file to list one month or one account.
#include <gtest/gtest.h>

#include "tests/support/QueryPlan.h"

#include "tests/ganu/accounting/books/BooksFixture.h"
#include "platform/db/Connection.h"

namespace ganu::books::test {
namespace {

const QString kLines = QStringLiteral(
    "SELECT h.日期, h.編號, h.傳票別, d.項次, d.科目編號, d.科目名稱, d.摘要欄, d.借貸欄, d.金額 FROM 傳票 h "
    "JOIN 傳票明細 d ON d.編號 = h.編號 WHERE h.日期 BETWEEN ? AND ?");

TEST_F(BooksTest, APeriodAndAnAccountAreSearchedByIndexNotScanned) {
  db::Connection& acct = *session.gConnAcct;
  struct Case {
    const char* what;
    QString sql;
    db::Params params;
    const char* index;
  } cases[] = {
      {"the journal of a month", kLines + QStringLiteral(" ORDER BY h.日期, h.編號, d.項次, d.rowid"),
       {20230101, 20230131}, "傳票_日期"},
      {"one account's ledger", kLines + QStringLiteral(" AND d.科目編號 = ? ORDER BY h.日期, h.編號, d.項次, d.rowid"),
       {20230101, 20230131, QStringLiteral("1101")}, "傳票明細_科目編號"},
      {"the cash book's vouchers",
       kLines + QStringLiteral(" AND h.編號 IN (SELECT 編號 FROM 傳票明細 WHERE 科目編號 = ?)"),
       {20230101, 20230131, QStringLiteral("1101")}, "傳票明細_科目編號"},
  };
  for (const Case& c : cases) {
    const QString plan = ganu::test::queryPlan(acct, c.sql, c.params);
    EXPECT_TRUE(plan.contains(QString::fromUtf8(c.index))) << c.what << ":\n" << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("SCAN h")) || plan.contains(QStringLiteral("SCAN d")))
        << c.what << ":\n" << plan.toStdString();
  }
}

}  // namespace
}  // namespace ganu::books::test
