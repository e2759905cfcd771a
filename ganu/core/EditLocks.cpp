#include "ganu/core/EditLocks.h"

#include "ganu/core/Databases.h"
#include "ganu/core/DocTables.h"
#include "platform/services/Services.h"

namespace ganu {

bool AcquireDocLock(int functionNumber, const QString& recordNumber) {
  const QString& computer = session().gComputerName;
  try {
    db::Connection& db = openConnection(&Session::gConnOther);
    const QVariant holder = db.scalar(QStringLiteral("SELECT FCmp FROM LgFun WHERE FunNu = ? AND SNum = ?"),
                                      {functionNumber, recordNumber});
    if (holder.isNull()) {
      // The key decides between computers: the insert of a computer that comes second fails.
      db.execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (?, ?, ?)"),
                 {functionNumber, computer, recordNumber});
      return true;
    }
    const QString holderName = holder.toString();
    if (holderName == computer) return true;  // held by this computer already
    platform::prompter().message(QStringLiteral("編號：") + recordNumber + QStringLiteral(" 正被 ") + holderName +
                                     QStringLiteral(" 使用中，請稍後！"),
                                 QStringLiteral("重複使用"), platform::Icon::Information, platform::Buttons::Ok);
    return false;
  } catch (const db::Error& e) {
    showDbError(e);
    return false;
  }
}

void ReleaseDocLock(int functionNumber, const QString& recordNumber) {
  db::Connection* db = nullptr;
  try {
    db = &openConnection(&Session::gConnOther);
    db->begin();
    db->execute(QStringLiteral("DELETE FROM LgFun WHERE FunNu = ? AND SNum = ? AND FCmp = ?"),
                {functionNumber, recordNumber, session().gComputerName});
    db->commit();
  } catch (const db::Error& e) {
    if (db && db->inTransaction()) {
      try {
        db->rollback();
      } catch (const db::Error&) {
      }
    }
    showDbError(e);
  }
}

void ReleaseAllDocLocks() {
  db::Connection& db = openConnection(&Session::gConnOther);
  db.begin();
  try {
    db.execute(QStringLiteral("DELETE FROM LgFun WHERE FCmp = ?"), {session().gComputerName});
    db.commit();
  } catch (...) {
    try {
      if (db.inTransaction()) db.rollback();
    } catch (const db::Error&) {
    }
    throw;
  }
}

}  // namespace ganu
