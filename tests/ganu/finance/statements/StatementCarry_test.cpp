// The carry-forward along a partner's chain of statements, for both kinds.
#include "ganu/finance/statements/StatementCarry.h"

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::statements::test {
namespace {

// Seeds statement headers straight into the table of either kind, runs the carrier inside a save
// run and compares the whole table as text. Both helpers and the carrier work on one connection,
// so rows must be inserted before the carry and read after it. Expected strings list every
// partner's rows, which also exposes a change to a row that should have stayed.
class StatementCarryTest : public ganu::test::DocumentTest {
 protected:
  // The partner code is derived from the number, so the number alone decides whose chain a row
  // joins.
  void statement(StatementKind kind, const char* number, double forward, double total, double open) {
    const StatementTables& t = tablesOf(kind);
    const QString n = QString::fromUtf8(number);
    session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, %2, 上期款, %3, %4) VALUES (?, ?, ?, ?, ?)")
                                   .arg(t.header, t.partnerCode, t.total, t.open),
                               {n, StatementPartner(n), forward, total, open});
  }
  std::string chain(StatementKind kind) const {
    const StatementTables& t = tablesOf(kind);
    return rows(&Session::gConnStmt, QStringLiteral("SELECT 編號, 上期款, %1, %2 FROM %3 ORDER BY 編號")
                                         .arg(t.total, t.open, t.header)
                                         .toUtf8()
                                         .constData());
  }
  // Hands back the carrier's result: the open amount at the end of the chain.
  double carry(StatementKind kind, const char* number, double outstanding) {
    return inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
      return BalanceCarrier(run, kind).carry(QString::fromUtf8(number), outstanding);
    });
  }
};

// An outstanding 800 replaces the 1000 brought forward, so 1130301-A01 drops by 200 to 1300 open;
// that 1300 replaces 1500 in 1130302-A01, whose 300 open becomes the returned 100. XA01 ends in
// A01, so matching partners by a bare suffix would wrongly move it.
TEST_F(StatementCarryTest, LaterStatementsOfThePartnerFollowAndNoOtherMoves) {
  for (StatementKind kind : {StatementKind::Payable, StatementKind::Receivable}) {
    statement(kind, "1130201-A01", 0, 1000, 1000);
    statement(kind, "1130301-A01", 1000, 1500, 1500);
    statement(kind, "1130302-A01", 1500, 1700, 300);
    statement(kind, "1130301-XA01", 1000, 1500, 1500);
    statement(kind, "1130101-A01", 0, 0, 0);
    EXPECT_DOUBLE_EQ(carry(kind, "1130201-A01", 800), 100);
    // The carried statement itself and the earlier one stay; the next two move by their own difference.
    EXPECT_EQ(chain(kind),
              "1130101-A01 0 0 0|1130201-A01 0 1000 1000|1130301-A01 800 1300 1300|"
              "1130301-XA01 1000 1500 1500|1130302-A01 1300 1500 100");
  }
}

// With no later row to update, the outstanding 200 comes straight back.
TEST_F(StatementCarryTest, TheLastStatementOfAPartnerCarriesNothing) {
  statement(StatementKind::Receivable, "1130301-C1", 0, 500, 500);
  EXPECT_DOUBLE_EQ(carry(StatementKind::Receivable, "1130301-C1", 200), 200);
  EXPECT_EQ(chain(StatementKind::Receivable), "1130301-C1 0 500 500");
}

}  // namespace
}  // namespace ganu::finance::statements::test
