/*
 * Fills a test database with plain SQL inserts and checks that a failed operation leaves it
 * untouched. Each helper calls open() for itself, so what they share lives in the database, the
 * write counter included. failEachWriteInTurn ties the parts together: it installs the triggers,
 * takes a snapshot with state(), then lets failAt() move the failing write one further on each run
 * and compares snapshots. failAt() needs the counter table, so installWriteCounters() has to come
 * first.
 */
#include "tests/polt/scheduling/SchedulingFixture.h"

namespace polt::test {


// queued only sets CWork; the Tmp_Mark row of a queued job has to be added with addQueueRow. An
// empty picKy is stored as NULL, not as an empty string.
void SchedulingTest::addJob(const Job& j, bool queued) {
  open()->execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, SWork, Amount, "
                                 "PicKy, OrderDate, PlanStart, CusName, CWork) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "'甲乙', ?)"),
                  {j.sNum, j.orderNum, j.markNum, j.prtNum, j.prtName, j.quantity, j.flow, j.amount,
                   j.picKy.isEmpty() ? QVariant() : QVariant(j.picKy), j.orderDate, j.planStart, queued ? 1 : 0});
}

void SchedulingTest::addQueueRow(const Job& j, qint64 sOp) {
  open()->execute(QStringLiteral("INSERT INTO Tmp_Mark (SNum, SOp, OrderNum, PrtNum, MarkQ, OrderDate, CusName, "
                                 "PlanStart, Amount, SWork) VALUES (?, ?, ?, ?, ?, ?, '甲乙', ?, ?, ?)"),
                  {j.sNum, sOp, QString(j.orderNum + CR + j.markNum), QString(j.prtNum + CR + j.prtName), j.quantity, j.orderDate,
                   j.planStart, j.amount, j.flow});
}

void SchedulingTest::addRecord(qint32 sNum, int process, const QString& worker, const QString& sDate,
                               const QString& eDate, bool paused, double quantity, qint64 seconds) {
  open()->execute(QStringLiteral("INSERT INTO Mark_son (SNum, WorkType, Worker, SDate, EDate, Pause, MarkQ, HTime) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {sNum, process, worker, sDate.isEmpty() ? QVariant() : QVariant(sDate),
                   eDate.isEmpty() ? QVariant() : QVariant(eDate), paused ? 1 : 0, quantity, seconds});
}

void SchedulingTest::addReport(const QString& number, const QString& issue, const QString& product,
                               const QString& units) {
  open()->execute(QStringLiteral("INSERT INTO 異常單 (編號, 發料單號, 貨品編號, 相關單位) VALUES (?, ?, ?, ?)"),
                  {number, issue, product, units});
}

std::string SchedulingTest::state() {
  auto c = open();
  QString out;
  // The fixed order makes equal tables give equal text. The rowid of Mark_son also reveals a
  // record that was deleted and inserted again under another number. NULL and an empty string read
  // alike here.
  for (const char* sql : {"SELECT * FROM Mark ORDER BY SNum", "SELECT * FROM Tmp_Mark ORDER BY SNum",
                          "SELECT rowid, * FROM Mark_son ORDER BY rowid", "SELECT * FROM AbNormal ORDER BY rowid"}) {
    for (const db::Recordset rs_ = c->query(QString::fromLatin1(sql)); const auto& row : rs_.rows()) {
      for (const QVariant& v : row) out += v.toString() + QLatin1Char('|');
      out += QLatin1Char('\n');
    }
    out += QStringLiteral("--\n");
  }
  return out.toStdString();
}

void SchedulingTest::installWriteCounters() {
  auto c = open();
  if (c->tableExists(QStringLiteral("注入"))) return;
  c->executeScript(QStringLiteral("CREATE TABLE 注入 (n INTEGER, 上限 INTEGER); INSERT INTO 注入 VALUES (0, 0);"));
  // The triggers fire per row: an UPDATE of two rows counts as two, one that matches none as
  // nothing. The count is raised before it is compared, so it is at least 1 there and a limit of 0
  // never fails a write.
  for (const char* table : {"Mark", "Tmp_Mark", "Mark_son", "AbNormal"})
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      c->executeScript(QStringLiteral("CREATE TRIGGER \"注入_%1_%2\" BEFORE %2 ON \"%1\" BEGIN "
                                      "UPDATE 注入 SET n = n + 1; "
                                      "SELECT RAISE(ABORT, '注入的寫入失敗') WHERE (SELECT n = 上限 FROM 注入); END;")
                           .arg(QString::fromLatin1(table), QString::fromLatin1(op)));
}

void SchedulingTest::failAt(int n) { open()->execute(QStringLiteral("UPDATE 注入 SET n = 0, 上限 = ?"), {n}); }

int SchedulingTest::failEachWriteInTurn(const std::function<void()>& action) {
  installWriteCounters();
  const std::string before = state();
  for (int n = 1; n <= 50; ++n) {
    failAt(n);
    try {
      action();
      failAt(0);
      // An action of two writes fails at n = 1 and n = 2 and passes at n = 3, which gives 2.
      return n - 1;
    } catch (const std::exception&) {
      EXPECT_EQ(state(), before) << "write " << n;
    }
  }
  failAt(0);
  ADD_FAILURE() << "still failing after 50 writes";
  return 50;
}

}  // namespace polt::test
