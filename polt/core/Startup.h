#pragma once
#include <QString>

#include "platform/db/Error.h"

namespace db {
class Connection;
}

namespace polt {

// Start-up of the production program, before its panel is usable:
// - finds the database (setting PoltMDB; at the first start the default place receives the delivered Polt.db);
//   a missing file is reported ("找不到 ... 生管資料庫,請檢查!") and nothing else runs;
// - removes the old super-journals beside it that no journal names (left by saves killed while they committed);
// - switches to ROC dates, counts the start (CompactMDB3) and compacts when automatic compaction is on and the
//   count has reached CompactMDB2;
// - opens the file with the installation's password, brings it to the delivered layout (bringToDeliveredLayout)
//   and collects every user ID, each followed by ",".
// Failures after the file was found are reported in words (databaseFailureText) titled "無法開啟生管資料庫", and
// kept in the session for the commands that need the database.
struct StartupOutcome {
  bool databaseFound = false;
  QString WoUser;
};
StartupOutcome startUp();

// The settings button's re-check of the database path: true when a file exists at PoltMDB, which then becomes
// the program's database (once its password verifies); otherwise the missing-file message is shown again.
bool recheckDatabase();

// What the user is told when the production database at `path` fails to open or to be read: a damaged file, one in
// use, one that cannot be written, a refused password, or any other failure with its error number.
QString databaseFailureText(const std::exception& e, const QString& path);
inline const QString kDatabaseFailureTitle = QStringLiteral("無法開啟生管資料庫");

// A file made by an earlier build gains what the delivered Polt.db of the program folder has and it lacks (tables,
// columns, the unique indexes of the codes), in one transaction, before any window reads it. A file that cannot be
// brought up (old rows with duplicate codes refuse a unique index, a read-only file) is left as it was and refused
// with db::LayoutNotBroughtUp, whose text names the file. An empty text that an earlier build left in a queued job's
// due date or planned start is then taken back to no value.
void bringToDeliveredLayout(db::Connection& connection);

// The worker-ID list of the user table on `connection`: every ID in the table's order, each followed by ",".
QString readWorkerIds(db::Connection& connection);

}  // namespace polt
