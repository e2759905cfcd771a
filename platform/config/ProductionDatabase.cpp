#include "platform/config/ProductionDatabase.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "platform/config/DatabaseKey.h"
#include "platform/db/Error.h"
#include "platform/db/TemplateSchema.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace platform {

QString productionSettingsPath() {
  return QFileInfo(services().settings->path()).absolutePath() + QStringLiteral("/Polt.ini");
}

QString defaultProductionDatabasePath() { return services().userFolder + QStringLiteral("/Polt.db"); }

QString deliveredProductionDatabasePath() { return services().programFolder + QStringLiteral("/Polt.db"); }

QString productionDatabasePath() {
  const SettingsStore store(productionSettingsPath());
  return store.get(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), defaultProductionDatabasePath());
}

std::unique_ptr<db::Connection> openProductionDatabase(const QString& password) {
  const QString path = productionDatabasePath();
  // Opening never creates a file: a missing one is reported as missing, not as an empty database.
  if (!QFileInfo(path).isFile()) throw db::Error(53, QStringLiteral("找不到檔案：") + path);
  auto connection = db::Connection::open(path);
  verifyDatabasePassword(*connection, password);
  // The main program may reach a production file before the production program has brought it up.
  db::bringToDeliveredTemplate(*connection, deliveredProductionDatabasePath(), QStringLiteral("生管資料庫 "));
  return connection;
}

qint32 nextJobNumber(db::Connection& connection, const QString& schema) {
  // The job columns are integer columns, so MAX compares numbers and reads each table's index.
  const QString s = db::quoteId(schema) + QLatin1Char('.');
  const QVariant highest = connection.scalar(
      QStringLiteral("SELECT MAX(n) FROM (SELECT MAX(SNum) AS n FROM ") + s +
      QStringLiteral("Mark UNION ALL SELECT MAX(SNum) FROM ") + s + QStringLiteral("Tmp_Mark UNION ALL SELECT MAX(SNum) FROM ") +
      s + QStringLiteral("Mark_son)"));
  const qint64 next = highest.isNull() ? 1 : highest.toLongLong() + 1;
  if (next > std::numeric_limits<qint32>::max()) throw db::Error(6, QStringLiteral("溢位"));
  return qint32(std::max<qint64>(next, 1));
}

}  // namespace platform
