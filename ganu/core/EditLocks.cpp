#include "ganu/core/EditLocks.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Statement.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu {

namespace {

void refuse(const QString& recordNumber, const QString& holder) {
  platform::prompter().message(QStringLiteral("編號：") + recordNumber + QStringLiteral(" 正被 ") + holder +
                                   QStringLiteral(" 使用中，請稍後！"),
                               QStringLiteral("重複使用"), platform::Icon::Information, platform::Buttons::Ok);
}

QVariant lockHolder(db::Connection& db, int functionNumber, const QString& recordNumber) {
  return db.scalar(QStringLiteral("SELECT FCmp FROM LgFun WHERE FunNu = ? AND SNum = ?"),
                   {functionNumber, recordNumber});
}

}  // namespace

bool AcquireDocLock(int functionNumber, const QString& recordNumber) {
  const QString& computer = session().gComputerName;
  try {
    db::Connection& db = openConnection(&Session::gConnOther);
    // The key decides between computers: of two inserts at the same moment one writes nothing, and its computer
    // looks again. That look finds the winner, whose name refuses this computer, or, when the winner has given
    // the lock up again in between, a free lock to try once more. A few rounds settle any race of a real office.
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
      const QVariant holder = lockHolder(db, functionNumber, recordNumber);
      if (!holder.isNull()) {
        const QString holderName = holder.toString();
        if (holderName == computer) {  // held by this computer already
          session().heldDocLocks.insert({functionNumber, recordNumber});
          return true;
        }
        refuse(recordNumber, holderName);
        return false;
      }
      if (db.execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (?, ?, ?) ON CONFLICT DO NOTHING"),
                     {functionNumber, computer, recordNumber}) == 1) {
        session().heldDocLocks.insert({functionNumber, recordNumber});
        return true;
      }
    }
    throw db::Error(db::ErrFileInUse, db::busyText(), db::ErrorKind::Busy);
  } catch (const db::Error& e) {
    platform::showError(e);
    return false;
  }
}

bool HoldsDocLock(int functionNumber, const QString& recordNumber) {
  try {
    const QVariant holder = lockHolder(openConnection(&Session::gConnOther), functionNumber, recordNumber);
    return !holder.isNull() && holder.toString() == session().gComputerName;
  } catch (const db::Error&) {
    return false;
  }
}

void ReleaseDocLock(int functionNumber, const QString& recordNumber) {
  ReleaseDocLocksShown({{functionNumber, recordNumber}});
}

void ReleaseDocLocksShown(const std::vector<std::pair<int, QString>>& locks) {
  if (locks.empty()) return;
  // Given up by the program whatever the file says: a row the delete cannot remove is a leftover from now on.
  for (const auto& lock : locks) session().heldDocLocks.erase(lock);
  runShowingErrors([&] {
    inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
      db::Statement release = run.prepare(QStringLiteral("DELETE FROM LgFun WHERE FunNu = ? AND SNum = ? AND FCmp = ?"));
      release.bind(3, session().gComputerName);
      for (const auto& [functionNumber, recordNumber] : locks) {
        release.reset();
        release.bind(1, functionNumber);
        release.bind(2, recordNumber);
        release.run();
      }
    });
  });
}

std::vector<std::pair<QString, QString>> TakeFreeDocLocks(int functionNumber, const QStringList& recordNumbers) {
  const QString& computer = session().gComputerName;
  return inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    std::vector<std::pair<QString, QString>> held;
    QStringList records = recordNumbers;
    records.removeDuplicates();
    // Prepared once: a write-off run takes thousands of locks.
    db::Statement holderOf = run.prepare(QStringLiteral("SELECT FCmp FROM LgFun WHERE FunNu = ? AND SNum = ?"));
    db::Statement take = run.prepare(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (?, ?, ?)"));
    holderOf.bind(1, functionNumber);
    take.bind(1, functionNumber);
    take.bind(2, computer);
    for (const QString& record : records) {
      holderOf.reset();
      holderOf.bind(2, record);
      if (holderOf.step() && !holderOf.isNull(0)) {
        const QString holderName = holderOf.value(0).toString();
        // This computer's leftover row is taken over as it stands; a window of this program keeps its lock.
        if (holderName != computer || session().heldDocLocks.count({functionNumber, record}) > 0)
          held.emplace_back(record, holderName);
        continue;
      }
      take.reset();
      take.bind(3, record);
      take.run();
    }
    return held;
  });
}

void ReleaseDocLocks(int functionNumber, const QStringList& recordNumbers) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) { ReleaseDocLocks(run, functionNumber, recordNumbers); });
}

void ReleaseDocLocks(SaveRun& run, int functionNumber, const QStringList& recordNumbers) {
  db::Statement release = run.prepare(QStringLiteral("DELETE FROM %1 WHERE FunNu = ? AND SNum = ? AND FCmp = ?")
                                          .arg(run.table(&Session::gConnOther, QStringLiteral("LgFun"))));
  release.bind(1, functionNumber);
  release.bind(3, session().gComputerName);
  for (const QString& record : recordNumbers) {
    release.reset();
    release.bind(2, record);
    release.run();
  }
}

void ReleaseAllDocLocks() {
  const QString& computer = session().gComputerName;
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM LgFun WHERE FCmp = ?"), {computer});
  });
  session().heldDocLocks.clear();
}

namespace {
// The function number of the signed-in mark: no window takes a lock under it.
constexpr int kSignedIn = 0;
}  // namespace

void MarkSignedIn() {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString& computer = session().gComputerName;
    run.execute(QStringLiteral("INSERT OR REPLACE INTO LgFun (FunNu, FCmp, SNum) VALUES (?, ?, ?)"),
                {kSignedIn, computer, computer});
  });
}

QStringList OtherComputersSignedIn() {
  const db::Recordset rows = openConnection(&Session::gConnOther)
                                 .query(QStringLiteral("SELECT DISTINCT FCmp FROM LgFun WHERE FCmp <> ? ORDER BY FCmp"),
                                        {session().gComputerName});
  QStringList names;
  for (int i = 0; i < rows.rowCount(); ++i) names << rows.value(i, 0).toString();
  return names;
}

}  // namespace ganu
