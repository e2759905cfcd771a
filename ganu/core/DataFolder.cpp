#include "ganu/core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageAuthenticationCode>
#include <QSettings>

#include "platform/db/SaveTransaction.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu {

namespace {

const QString kShared = QStringLiteral("DBS/A0001");
const QString kScratch = QStringLiteral("GanuTmp.db");
// Where the workstation keeps the proof of its last verified database password (one data folder at a time).
const QString kProofSection = QStringLiteral("DbKey");
const QString kProofKey = QStringLiteral("DbPasswordProof");

QString userConfigPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/Ganu/ganu.conf"));
}

constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerDir = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

void makeOwnerOnlyFolder(const QString& path) {
  if (!QDir().mkpath(path))
    throw db::Error(75, QStringLiteral("無法建立資料夾：") + path);
  QFile::setPermissions(path, kOwnerDir);
}

// Copies under a temporary name and renames into place, so that no workstation ever opens a half-copied file;
// the rename never replaces a file another workstation put there meanwhile.
void copyIfMissing(const QString& from, const QString& to) {
  if (QFileInfo::exists(to)) return;
  const QString part = to + QStringLiteral(".part-") + crypto::randomSecret(6);
  if (!QFile::copy(from, part)) {
    QFile::remove(part);
    throw db::Error(75, QStringLiteral("無法複製資料庫：") + from + QStringLiteral(" → ") + to);
  }
  QFile::setPermissions(part, kOwnerFile);
  const bool placed = QFile::rename(part, to);
  if (!placed) QFile::remove(part);
  if (!placed && !QFileInfo::exists(to))
    throw db::Error(75, QStringLiteral("無法複製資料庫：") + from + QStringLiteral(" → ") + to);
}

// Writes the hash of `password` into GanuA unless it holds one, in the transaction that looks: of several
// workstations preparing one folder, exactly one stores its hash. True when this call stored it.
bool storeHashIfNone(db::Connection& ganuA, const QString& password, crypto::HashCost cost) {
  const QString noHash = QStringLiteral("SELECT count(*) FROM DbKey");
  if (ganuA.scalar(noHash).toInt() != 0) return false;
  const QString hash = crypto::hashPassword(password, cost);  // before the transaction: it takes a moment
  return db::inTransaction(ganuA, [&](db::SaveTransaction& save) {
    if (save.scalar(noHash).toInt() != 0) return false;
    save.execute(QStringLiteral("INSERT INTO DbKey (Hash) VALUES (?)"), {hash});
    return true;
  });
}

// Several workstations may prepare one new shared folder at the same moment; they take turns.
constexpr int kPrepareWaitMs = 120000;

}  // namespace

bool isPlainName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
      return false;
  }
  return true;
}

void requirePlainName(const QString& name) {
  if (!isPlainName(name)) throw db::Error(52, QStringLiteral("名稱不可做為檔名或資料夾名稱：") + name);
}

QString installationConfigPath() {
  const QString fromEnv = qEnvironmentVariable("GANU_CONFIG");
  if (!fromEnv.isEmpty()) return fromEnv;
  const QString user = userConfigPath();
  if (QFileInfo::exists(user)) return user;
  const QString system = QStringLiteral("/etc/ganu/ganu.conf");
  if (QFileInfo::exists(system)) return system;
  return user;
}

std::optional<QString> readDatabasePassword(const QString& configPath) {
  if (!QFileInfo::exists(configPath)) return std::nullopt;
  QSettings conf(configPath, QSettings::IniFormat);
  const QVariant v = conf.value(QStringLiteral("Database/Password"));
  if (!v.isValid()) return std::nullopt;
  // A password holding a comma reads back as a list from a hand-written file.
  if (v.userType() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
  return v.toString();
}

void writeDatabasePassword(const QString& configPath, const QString& password) {
  makeOwnerOnlyFolder(QFileInfo(configPath).absolutePath());
  {
    QFile touch(configPath);
    if (!touch.open(QIODevice::WriteOnly | QIODevice::Append))
      throw db::Error(75, QStringLiteral("無法寫入設定檔：") + configPath);
  }
  QFile::setPermissions(configPath, kOwnerFile);
  QSettings conf(configPath, QSettings::IniFormat);
  conf.setValue(QStringLiteral("Database/Password"), password);
  conf.sync();
  if (conf.status() != QSettings::NoError) throw db::Error(75, QStringLiteral("無法寫入設定檔：") + configPath);
}

QString ensureDatabasePassword() {
  const QString path = installationConfigPath();
  if (auto password = readDatabasePassword(path)) return *password;
  const QString password = crypto::randomSecret();
  writeDatabasePassword(path, password);
  return password;
}

void storeDatabasePasswordHash(db::Connection& ganuA, const QString& password, crypto::HashCost cost) {
  const QString hash = crypto::hashPassword(password, cost);
  db::inTransaction(ganuA, [&](db::SaveTransaction& save) {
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

void verifyDatabasePassword(db::Connection& ganuA, const QString& password) {
  const QString hash = ganuA.tableExists(QStringLiteral("DbKey"))
                           ? ganuA.scalar(QStringLiteral("SELECT Hash FROM DbKey LIMIT 1")).toString()
                           : QString();
  if (hash.isEmpty()) throw db::Error(db::ErrBadPassword, QStringLiteral("不是有效的密碼。"));
  // The full check would hold up every start (the login window waits for it) and every reopening of the file:
  // the proof of an earlier success on this workstation stands in for it.
  const QString proof = databasePasswordProof(ganuA.path(), hash, password);
  if (platform::GetSetting(kProofSection, kProofKey) == proof) return;
  if (!crypto::verifyPassword(hash, password))
    throw db::Error(db::ErrBadPassword, QStringLiteral("不是有效的密碼。"));
  platform::SaveSetting(kProofSection, kProofKey, proof);
}

void prepareWorkstationFolder(const QString& deliveredFolder, const QString& workstationFolder) {
  makeOwnerOnlyFolder(workstationFolder);
  copyIfMissing(deliveredFolder + QLatin1Char('/') + kScratch, workstationFolder + QLatin1Char('/') + kScratch);
}

bool prepareDataFolder(const QString& deliveredFolder, const QString& dataFolder, const QString& workstationFolder,
                       const QString& dbPassword, crypto::HashCost cost) {
  const QString sourceShared = deliveredFolder + QLatin1Char('/') + kShared;
  const QString targetShared = dataFolder + QLatin1Char('/') + kShared;
  const QStringList delivered = QDir(sourceShared).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
  if (delivered.isEmpty())
    throw db::Error(53, QStringLiteral("找不到程式附帶的資料庫：") + sourceShared);
  makeOwnerOnlyFolder(dataFolder);
  QLockFile lock(dataFolder + QStringLiteral("/.ganu-prepare.lock"));
  lock.setStaleLockTime(kPrepareWaitMs);
  if (!lock.tryLock(kPrepareWaitMs))
    throw db::Error(75, QStringLiteral("資料夾正由另一部電腦準備中，請稍後再試：") + dataFolder);

  makeOwnerOnlyFolder(dataFolder + QStringLiteral("/DBS"));
  makeOwnerOnlyFolder(targetShared);
  for (const QString& name : delivered) copyIfMissing(sourceShared + QLatin1Char('/') + name,
                                                      targetShared + QLatin1Char('/') + name);
  prepareWorkstationFolder(deliveredFolder, workstationFolder);

  auto ganuA = db::Connection::open(targetShared + QStringLiteral("/GanuA.db"));
  const bool stored = storeHashIfNone(*ganuA, dbPassword, cost);
  auto ganu2 = db::Connection::open(targetShared + QStringLiteral("/Ganu2.db"));
  ganu2->execute(QStringLiteral("UPDATE Rgm SET RgDate = ? WHERE RgDate IS NULL"),
                 {platform::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
  return stored;
}

}  // namespace ganu
