#include "polt/core/PoltSettings.h"

#include <QDir>

#include "platform/config/ProductionDatabase.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace polt {

namespace {

QString defaultOf(const QString& name) {
  using namespace key;
  if (name == kPoltMDB) return defaultDatabasePath();
  if (name == kCompactLimit) return QStringLiteral("20");
  // The start counter counts from 0 for every reader: start-up adds one to it, the settings window shows it.
  if (name == kCompactCount) return QStringLiteral("0");
  // Until a compaction has run there is no date of one, and nothing that says one ended normally.
  if (name == kCompactDate) return {};
  if (name == kCompactOk) return QStringLiteral("0");
  if (name == kCompactAuto) return QStringLiteral("0");
  // The CSV files' default places lie in the user's home folder (the root of the drive is no user's place here).
  if (name == kExcelFile) return QDir::homePath() + QStringLiteral("/~tmp.csv");
  if (name == kAmountFile) return QDir::homePath() + QStringLiteral("/~金額.csv");
  if (name == kCusNaFile) return QDir::homePath() + QStringLiteral("/~客戶簡稱.csv");
  if (name == kExcelInS) return QStringLiteral("6");
  if (name == kExcelInK) return QStringLiteral("*");
  if (name == kInMrpS) return QStringLiteral("0");
  if (name == kWksmrg) return QStringLiteral("1");
  if (name == kDelDvrData) return QStringLiteral("0");
  return {};
}

}  // namespace

QString poltSetting(const QString& name) { return platform::GetSetting(key::kSection, name, defaultOf(name)); }

void savePoltSetting(platform::SettingsSave&, const QString& name, const QString& value) {
  platform::SaveSetting(key::kSection, name, value);
}

void rememberPoltSetting(const QString& name, const QString& value) {
  platform::RememberSetting(key::kSection, name, value);
}

QString defaultDatabasePath() { return platform::defaultProductionDatabasePath(); }

QString databasePath() { return poltSetting(key::kPoltMDB); }

QString compactionStamp() {
  return platform::clock().now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

}  // namespace polt
