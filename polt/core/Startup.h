#pragma once
#include <QString>

namespace db {
class Connection;
}

namespace polt {

// Start-up of the production program, before its panel is usable:
// - finds the database (setting PoltMDB; at the first start the default place receives the delivered Polt.db);
//   a missing file is reported ("找不到 ... 生管資料庫,請檢查!") and nothing else runs;
// - switches to ROC dates, counts the start (CompactMDB3) and compacts when automatic compaction is on and the
//   count has reached CompactMDB2;
// - opens the file with the installation's password and collects every user ID, each followed by ",".
// Failures after the file was found are reported with their description and an empty title.
struct StartupOutcome {
  bool databaseFound = false;
  QString WoUser;
};
StartupOutcome startUp();

// The settings button's re-check of the database path: true when a file exists at PoltMDB, which then becomes
// the program's database (once its password verifies); otherwise the missing-file message is shown again.
bool recheckDatabase();

// The worker-ID list of the user table on `connection`: every ID in the table's order, each followed by ",".
QString readWorkerIds(db::Connection& connection);

}  // namespace polt
