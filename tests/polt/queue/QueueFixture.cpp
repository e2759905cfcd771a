/*
 * Fills the queue with numbered jobs, turns its tables into comparable text, and checks that an
 * operation undoes itself completely when any one of its writes fails. failEveryWrite ties this
 * together: countEveryWrite installs the triggers, failAt chooses the write to break, and
 * queueState is compared before and after. The triggers share their counter and limit through the
 * table 注入.
 */
#include "tests/polt/queue/QueueFixture.h"

namespace polt::test {

void QueueTest::queueJobs(int n) {
  for (qint32 k = 1; k <= n; ++k) {
    Job j{k};
    j.amount = 100 * k;
    j.prtNum = QStringLiteral("P%1").arg(k);
    addJob(j, true);
    addQueueRow(j, k);
  }
}

std::string QueueTest::queueText() {
  QStringList out;
  // SNum breaks ties, so the text stays predictable even when two jobs share a position.
  for (const db::Recordset rs_ = open()->query(QStringLiteral("SELECT SNum, SOp FROM Tmp_Mark ORDER BY SOp, SNum")); const auto& r : rs_.rows())
    out << r[0].toString() + QLatin1Char(':') + r[1].toString();
  return out.join(QLatin1Char(' ')).toStdString();
}

std::string QueueTest::queueState() {
  std::string out = state();
  auto c = open();
  for (const char* sql : {"SELECT * FROM Tmp_Mark2 ORDER BY rowid", "SELECT * FROM Umwork", "SELECT * FROM SAn ORDER BY Num",
                          "SELECT * FROM TmpPrint ORDER BY rowid"}) {
    for (const db::Recordset rs_ = c->query(QString::fromLatin1(sql)); const auto& row : rs_.rows()) {
      for (const QVariant& v : row) out += v.toString().toStdString() + '|';
      out += '\n';
    }
    out += "--\n";
  }
  return out;
}

void QueueTest::countEveryWrite() {
  installWriteCounters();
  auto c = open();
  // One trigger stands for the whole set: if it exists, a second call must not create them again.
  if (c->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = '注入_SAn_UPDATE'")).toInt() > 0) return;
  for (const char* table : {"Tmp_Mark2", "Umwork", "SAn", "TmpPrint"})
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      c->executeScript(QStringLiteral("CREATE TRIGGER \"注入_%1_%2\" BEFORE %2 ON \"%1\" BEGIN "
                                      "UPDATE 注入 SET n = n + 1; "
                                      "SELECT RAISE(ABORT, '注入的寫入失敗') WHERE (SELECT n = 上限 FROM 注入); END;")
                           .arg(QString::fromLatin1(table), QString::fromLatin1(op)));
}

int QueueTest::failEveryWrite(const std::function<void()>& action) {
  countEveryWrite();
  const std::string before = queueState();
  for (int n = 1; n <= 200; ++n) {
    failAt(n);
    try {
      action();
      failAt(0);
      // With three writes, n = 1 to 3 fail, n = 4 succeeds and 3 is returned; the action has then
      // taken effect once.
      return n - 1;
    } catch (const std::exception&) {
      EXPECT_EQ(queueState(), before) << "write " << n;
    }
  }
  failAt(0);
  ADD_FAILURE() << "still failing after 200 writes";
  return 200;
}

}  // namespace polt::test
