#include "ganu/core/EditLocks.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/ErrorText.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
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
    const QVariant holder = lockHolder(db, functionNumber, recordNumber);
    if (holder.isNull()) {
      // The key decides between computers: the insert of a computer that comes second fails, and that computer
      // is refused as if its look had found the winner's row.
      try {
        db.execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (?, ?, ?)"),
                   {functionNumber, computer, recordNumber});
        return true;
      } catch (const db::Error& e) {
        if (!e.isUniqueKeyOn(QStringLiteral("LgFun"))) throw;
        const QVariant winner = lockHolder(db, functionNumber, recordNumber);
        if (winner.isNull()) throw;
        if (winner.toString() == computer) return true;
        refuse(recordNumber, winner.toString());
        return false;
      }
    }
    const QString holderName = holder.toString();
    if (holderName == computer) return true;  // held by this computer already
    refuse(recordNumber, holderName);
    return false;
  } catch (const db::Error& e) {
    showError(e);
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
  runShowingErrors([&] {
    inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
      run.execute(QStringLiteral("DELETE FROM LgFun WHERE FunNu = ? AND SNum = ? AND FCmp = ?"),
                  {functionNumber, recordNumber, session().gComputerName});
    });
  });
}

void ReleaseAllDocLocks() {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM LgFun WHERE FCmp = ?"), {session().gComputerName});
  });
}

}  // namespace ganu
