#pragma once
#include <QString>
#include <memory>

#include "platform/db/Connection.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::reports::test {

// A prepared production database with helpers that write jobs, work records and users as the shop floor and the
// delivery leave them. Moments are "YYYY-MM-DD HH:MM:SS".
class ReportsTest : public polt::test::PoltTest {
 protected:
  ReportsTest();

  // A job: amount for one item, quantity, due date (ROC date number), delivered at `delivered` (empty: not yet)
  // by `deliverer`.
  void job(qint64 serial, double amount, double quantity, qint32 due = 0, const QString& delivered = {},
           const QString& deliverer = {}, const QString& customer = QStringLiteral("甲客戶"));
  // A work record of `worker` on a job and process, ended at `ended` (empty: running).
  void work(qint64 serial, int process, const QString& worker, double quantity, double seconds, const QString& ended,
            const QString& started = {});
  void user(const QString& id, const QString& name, double target = 0);
  void queue(qint64 serial, const QString& route, double quantity, double amount, qint32 due);

  std::unique_ptr<db::Connection> db;
};

}  // namespace polt::reports::test
