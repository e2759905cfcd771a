/*
 * Fills a prepared production database with rows for the report tests. The constructor prepares
 * the database first and then keeps one connection open, through which the helpers write, one
 * INSERT a call. The serial is stored as SNum in Mark, Mark_son and Tmp_Mark alike, which is how a
 * test ties a job to its work records and its queue row.
 */
#include "tests/polt/reports/ReportsFixture.h"

namespace polt::reports::test {

ReportsTest::ReportsTest() {
  prepareDatabase();
  db = open();
}

void ReportsTest::job(qint64 serial, double amount, double quantity, qint32 due, const QString& delivered,
                      const QString& deliverer, const QString& customer) {
  // The texts follow from the serial: 7 gives O7, M7, P7 and 品7. Empty delivery arguments are
  // stored as NULL, not as empty text.
  db->execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, OrderDate, CusName, Amount, "
                             "DvrDate, DvrUser) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {serial, QStringLiteral("O%1").arg(serial), QStringLiteral("M%1").arg(serial), QStringLiteral("P%1").arg(serial),
               QStringLiteral("品%1").arg(serial), quantity, due, customer, amount,
               delivered.isEmpty() ? QVariant() : QVariant(delivered), deliverer.isEmpty() ? QVariant() : QVariant(deliverer)});
}

void ReportsTest::work(qint64 serial, int process, const QString& worker, double quantity, double seconds,
                       const QString& ended, const QString& started) {
  // An empty end is stored as NULL, while an empty start becomes a fixed moment in 2024.
  db->execute(QStringLiteral("INSERT INTO Mark_son (SNum, WorkType, Worker, SDate, EDate, MarkQ, HTime) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {serial, process, worker, started.isEmpty() ? QVariant(QStringLiteral("2024-01-01 08:00:00")) : QVariant(started),
               ended.isEmpty() ? QVariant() : QVariant(ended), quantity, seconds});
}

void ReportsTest::user(const QString& id, const QString& name, double target) {
  db->execute(QStringLiteral("INSERT INTO CUser (ID, Name, Amount) VALUES (?, ?, ?)"), {id, name, target});
}

void ReportsTest::queue(qint64 serial, const QString& route, double quantity, double amount, qint32 due) {
  // The serial doubles as the queue position SOp.
  db->execute(QStringLiteral("INSERT INTO Tmp_Mark (SNum, SOp, MarkQ, Amount, OrderDate, SWork) VALUES (?, ?, ?, ?, ?, ?)"),
              {serial, serial, quantity, amount, due, route});
}

}  // namespace polt::reports::test
