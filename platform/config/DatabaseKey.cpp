#include "platform/config/DatabaseKey.h"

#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include "platform/db/SaveTransaction.h"
#include "platform/settings/Settings.h"

namespace platform {

namespace {

// Where the workstation keeps the proof of its last verified database password (one data folder at a time).
const QString kProofSection = QStringLiteral("DbKey");
const QString kProofKey = QStringLiteral("DbPasswordProof");

}  // namespace

bool storeDatabasePasswordHashIfNone(db::Connection& keyFile, const QString& password, crypto::HashCost cost) {
  const QString noHash = QStringLiteral("SELECT count(*) FROM DbKey");
  if (keyFile.scalar(noHash).toInt() != 0) return false;
  const QString hash = crypto::hashPassword(password, cost);  // before the transaction: it takes a moment
  return db::inTransaction(keyFile, [&](db::SaveTransaction& save) {
    if (save.scalar(noHash).toInt() != 0) return false;
    save.execute(QStringLiteral("INSERT INTO DbKey (Hash) VALUES (?)"), {hash});
    return true;
  });
}


void storeDatabasePasswordHash(db::Connection& keyFile, const QString& password, crypto::HashCost cost) {
  const QString hash = crypto::hashPassword(password, cost);
  db::inTransaction(keyFile, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM DbKey"));
    save.execute(QStringLiteral("INSERT INTO DbKey (Hash) VALUES (?)"), {hash});
  });
}

QString databasePasswordProof(const QString& databasePath, const QString& hash, const QString& password) {
  const QString canonical = QFileInfo(databasePath).canonicalFilePath();
  const QByteArray message = QByteArrayLiteral("ganu-db-password-proof\n") + canonical.toUtf8() + '\n' + hash.toUtf8();
  return QString::fromLatin1(
      QMessageAuthenticationCode::hash(message, password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void verifyDatabasePassword(db::Connection& keyFile, const QString& password) {
  const QString hash = keyFile.tableExists(QStringLiteral("DbKey"))
                           ? keyFile.scalar(QStringLiteral("SELECT Hash FROM DbKey LIMIT 1")).toString()
                           : QString();
  if (hash.isEmpty()) throw db::Error(db::ErrBadPassword, QStringLiteral("不是有效的密碼。"));
  // The full check would hold up every start (the login window waits for it) and every reopening of the file:
  // the proof of an earlier success on this workstation stands in for it.
  const QString proof = databasePasswordProof(keyFile.path(), hash, password);
  if (GetSetting(kProofSection, kProofKey) == proof) return;
  if (!crypto::verifyPassword(hash, password))
    throw db::Error(db::ErrBadPassword, QStringLiteral("不是有效的密碼。"));
  RememberSetting(kProofSection, kProofKey, proof);
}

}  // namespace platform
