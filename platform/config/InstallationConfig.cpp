/*
 * Finds the installation's configuration file, reads or creates the database password in it, and
 * copies delivered files into place. ensureDatabasePassword() joins the steps: locate, read, and
 * only when nothing is found make a secret and write it. Failures to write or copy are thrown as
 * db::Error 75.
 */
#include "platform/config/InstallationConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Error.h"
#include "platform/services/OwnerOnly.h"

namespace platform {

namespace {

QString userConfigPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/Ganu/ganu.conf"));
}

}  // namespace

void requireOwnerOnlyFolder(const QString& path) {
  if (!makeOwnerOnlyFolder(path)) throw db::Error(75, QStringLiteral("無法建立資料夾：") + path);
}

void copyIfMissing(const QString& from, const QString& to) {
  if (QFileInfo::exists(to)) return;
  // The random suffix keeps two programs copying at once out of each other's partial file. It lies
  // beside the target, so the rename stays within one folder.
  const QString part = to + QStringLiteral(".part-") + crypto::randomSecret(6);
  if (!QFile::copy(from, part)) {
    QFile::remove(part);
    throw db::Error(75, QStringLiteral("無法複製資料庫：") + from + QStringLiteral(" → ") + to);
  }
  // Restricted before the rename, so the file never appears under its final name with wider
  // access.
  makeOwnerOnlyFile(part);
  const bool placed = QFile::rename(part, to);
  if (!placed) QFile::remove(part);
  // QFile::rename refuses an existing target. If another program placed the file first, this copy
  // is dropped and the call still succeeds.
  if (!placed && !QFileInfo::exists(to))
    throw db::Error(75, QStringLiteral("無法複製資料庫：") + from + QStringLiteral(" → ") + to);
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
  requireOwnerOnlyFolder(QFileInfo(configPath).absolutePath());
  {
    QFile touch(configPath);
    // Append creates a missing file but leaves the contents of an existing one, so its other
    // settings survive.
    if (!touch.open(QIODevice::WriteOnly | QIODevice::Append))
      throw db::Error(75, QStringLiteral("無法寫入設定檔：") + configPath);
  }
  // The mode is narrowed while the password is not yet written; QSettings writes it afterwards.
  makeOwnerOnlyFile(configPath);
  QSettings conf(configPath, QSettings::IniFormat);
  conf.setValue(QStringLiteral("Database/Password"), password);
  // QSettings delays its writing; without the sync, status() could not report a failed write here.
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

}  // namespace platform
