// Two workstations in processes of their own issue invoices at once, each taking the lowest free number of the
// stock: one through the invoice window, one through the writer a statement's save calls inside its run. No number
// is issued twice, none is lost, and every invoice has its lines.
#include <sys/wait.h>
#include <unistd.h>

#include "ganu/core/Databases.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/Invoices.h"
#include "ganu/finance/invoices/InvoiceStock.h"
#include "ganu/finance/invoices/frmAcPyN.h"
#include "ganu/records/FieldMap.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::invoices::test {
namespace {

namespace keys = records::keys;
constexpr int kEach = 25;

documents::InvoiceLine oneLine() {
  return {.lineNo = 1, .code = QStringLiteral("A"), .name = QStringLiteral("A名"), .quantity = 1,
          .unit = QStringLiteral("個"), .price = 100, .amount = 100};
}

QString lowestFree() {
  const std::vector<StockRow> free = UnissuedNumbers({}, 1);
  if (free.empty()) _exit(4);
  return free.front().number;
}

class InvoiceProcessTest : public ganu::test::RecordTest {
 protected:
  [[noreturn]] void issueThroughWindow(const QString& computer) {
    ganu::test::Workstation ws(session, computer);
    if (!ws.openAsDocumentClerk(session, QStringLiteral("wang"))) _exit(2);
    ws.run([&] {
      frmAcPyN w;
      w.show();
      for (int stored = 0; stored < kEach; ++stored) {
        w.RunToolbarKey(keys::New);
        w.fieldMap()->setText(QStringLiteral("廠商編號"), computer);
        w.insertLines({oneLine()});
        // Refused (the number issued meanwhile, a busy file): the next free number, and save again.
        for (int attempt = 0; w.mode() != records::RecordMode::Browse; ++attempt) {
          if (attempt > 200) _exit(3);
          w.fieldMap()->setText(QStringLiteral("編號"), lowestFree());
          w.RunToolbarKey(keys::Save);
        }
      }
    });
    _exit(0);
  }

  [[noreturn]] void issueThroughWriter(const QString& computer) {
    ganu::test::Workstation ws(session, computer);
    if (!ws.open()) _exit(2);
    ws.run([&] {
      for (int stored = 0; stored < kEach;) {
        documents::InvoiceRecord r;
        r.number = lowestFree();
        r.date = 20240115;
        r.customerCode = computer;
        r.sourceKind = QStringLiteral("應收對帳單");
        r.lines = {oneLine()};
        r.computeAmounts(0.05);
        try {
          inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { documents::WriteInvoice(run, r); });
          ++stored;
        } catch (const std::exception&) {
          // Taken meanwhile, or the file busy: the next free number.
        }
      }
    });
    _exit(0);
  }
};

TEST_F(InvoiceProcessTest, TwoWorkstationsIssuingAtOnceNeverIssueANumberTwice) {
  NumberRange range{QStringLiteral("AB"), QStringLiteral("00000001"), QStringLiteral("00000060")};
  ASSERT_TRUE(AddInvoiceNumberRange(range));
  ResetConnections();  // a forked process must not inherit open files
  const pid_t window = ganu::test::startChild([&] { issueThroughWindow(QStringLiteral("PC-WIN")); });
  const pid_t writer = ganu::test::startChild([&] { issueThroughWriter(QStringLiteral("PC-STMT")); });
  for (pid_t child : {window, writer}) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  openDatabases();
  db::Connection& ck = *session.gConnStmt;
  const auto one = [&](const char* sql) { return ganu::test::rowTexts(ck, QString::fromUtf8(sql)).join(QLatin1Char(' ')); };
  const QString each = QString::number(kEach);
  EXPECT_EQ(one("SELECT 廠商編號 || '=' || COUNT(*) FROM 發票單 GROUP BY 廠商編號 ORDER BY 1"),
            QStringLiteral("PC-STMT=%1 PC-WIN=%1").arg(each));
  // The lowest numbers of the stock, each once, each with its one line.
  EXPECT_EQ(one("SELECT COUNT(DISTINCT upper(編號)) || '/' || MIN(編號) || '/' || MAX(編號) FROM 發票單"),
            QStringLiteral("%1/AB00000001/AB%2").arg(2 * kEach).arg(2 * kEach, 8, 10, QLatin1Char('0')));
  EXPECT_EQ(one("SELECT COUNT(*) FROM 發票單明細"), QString::number(2 * kEach));
  EXPECT_EQ(one("SELECT COUNT(*) FROM 發票單 i LEFT JOIN 發票號 s ON s.發票號碼 = i.編號 WHERE s.發票號碼 IS NULL"), "0");
  EXPECT_EQ(UnissuedNumbers({}, 1).front().number, QStringLiteral("AB%1").arg(2 * kEach + 1, 8, 10, QLatin1Char('0')));
}

}  // namespace
}  // namespace ganu::finance::invoices::test
