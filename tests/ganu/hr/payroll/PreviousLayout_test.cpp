// A data folder made by an earlier build, opened by this one: the month's run and the retired invoice numbers work
// on it as on a new folder.
#include "ganu/core/Databases.h"
#include "ganu/documents/Invoices.h"
#include "ganu/hr/payroll/PayrollRun.h"
#include "tests/ganu/hr/payroll/PayrollFixture.h"
#include "tests/support/PreviousLayout.h"

namespace ganu::payroll {
namespace {

class PreviousLayoutPayrollTest : public test::PayrollTest {
 protected:
  PreviousLayoutPayrollTest() {
    ResetConnections();
    ganu::test::rewindToPreviousLayout(dataPath(QStringLiteral("DBS/A0001")));
    session.services.programFolder = deliveredFolder();
    openDatabases();
  }
};

TEST_F(PreviousLayoutPayrollTest, TheMonthsRunAndTheRetiredInvoiceNumbersWorkOnAnOldFolder) {
  addEmployee({QStringLiteral("S00001"), QStringLiteral("陳一"), 20200301});
  addPayItem(QStringLiteral("S00001"), QStringLiteral("本薪"), QStringLiteral("+"), 30000);
  EXPECT_EQ(executeRun(planRun(january(), PayrollParameters::read(), QDate(2024, 1, 30), QDate(2024, 1, 15)), true), 1);
  EXPECT_EQ(payslip(QStringLiteral("1130101-S00001")), QStringLiteral("陳一|薪資|4|22|30000|0|30000|0|1:本薪 30000/ 0"));
  EXPECT_TRUE(prompter->shown.empty());

  EXPECT_FALSE(documents::InvoiceNumberIssued(QStringLiteral("AB12345678")));
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 已開發票號 (發票號碼) VALUES ('AB12345678')"));
  EXPECT_TRUE(documents::InvoiceNumberIssued(QStringLiteral("AB12345678")));
}

}  // namespace
}  // namespace ganu::payroll
