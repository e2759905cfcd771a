/*
 * Runs a fixed list of schema changes, each paired with a probe that tells whether its change is
 * already there, so repeating the upgrade skips what took effect before. upgradeSchema walks the
 * list on the caller's connection and gathers error texts; UpgradeDatabase opens that connection
 * and turns the gathered list into one message box. Busy failures bypass the list and travel as
 * exceptions.
 */
#include "polt/core/SchemaUpgrade.h"

#include <functional>

#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "polt/core/Session.h"

namespace polt {

namespace {

struct Step {
  std::function<bool(db::Connection&)> done;
  QString statement;
};

// A missing table counts as a missing column: the ALTER TABLE then runs, fails and leaves its
// error in the list, rather than the step passing as done.
bool hasColumn(db::Connection& c, const QString& table, const QString& column) {
  return c.tableExists(table) && text::holdsCode(c.columns(table), column);
}

const std::vector<Step>& steps() {
  static const std::vector<Step> all = {
      {[](db::Connection& c) { return hasColumn(c, QStringLiteral("材質"), QStringLiteral("係數")); },
       QStringLiteral("ALTER TABLE 材質 ADD COLUMN 係數 REAL DEFAULT 0")},
      {[](db::Connection& c) { return hasColumn(c, QStringLiteral("餘料"), QStringLiteral("備註")); },
       QStringLiteral("ALTER TABLE 餘料 ADD COLUMN 備註 TEXT")},
      {[](db::Connection& c) { return c.tableExists(QStringLiteral("進貨")); },
       QStringLiteral("CREATE TABLE 進貨 (\n"
                      "  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(編號) BETWEEN 1 AND 10),\n"
                      "  材質 TEXT COLLATE NOCASE CHECK (材質 IS NULL OR length(材質) <= 16),\n"
                      "  重量 REAL DEFAULT 0,\n"
                      "  日期 INTEGER\n"
                      ")")},
  };
  return all;
}

QString errorText(const platform::NumberedError& e) { return QString::number(e.number()) + QLatin1Char(' ') + e.description(); }

}  // namespace

QStringList upgradeSchema(db::Connection& connection) {
  QStringList failures;
  for (const Step& step : steps()) {
    try {
      // The probe runs inside the try as well, so a db::Error from looking at the schema is listed
      // like one from the statement.
      if (!step.done(connection)) connection.execute(step.statement);
    } catch (const db::Error& e) {
      // A file another workstation holds fails every step alike: the upgrade stops there, to be said once.
      if (platform::isBusyFailure(e)) throw;
      failures << errorText(e);
    }
  }
  return failures;
}

void UpgradeDatabase() {
  QStringList failures;
  try {
    auto connection = openDatabase();
    failures = upgradeSchema(*connection);
  } catch (const db::Error& e) {
    // A true answer ends the command here, before either message box below.
    if (platform::reportBusyFailure(e)) return;
    // Reached when opening fails too: a missing file's error 53 becomes the single line "53
    // 找不到...".
    failures << errorText(e);
  }
  if (failures.isEmpty()) {
    platform::prompter().message(QStringLiteral("建立完成"), QString(), platform::Icon::None, platform::Buttons::Ok);
    return;
  }
  platform::prompter().message(failures.join(QLatin1Char('\n')), QString(), platform::Icon::Information,
                               platform::Buttons::Ok);
}

}  // namespace polt
