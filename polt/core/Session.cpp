/*
 * Keeps a pointer to the session in force and opens connections from what that session records.
 * SessionScope swaps the pointer and later restores the former one, so nested scopes must end in
 * reverse order.
 */
#include "polt/core/Session.h"

#include "platform/config/DatabaseKey.h"

namespace polt {

namespace {
Session* current = nullptr;
}  // namespace

Session& session() {
  // Serves callers outside any scope; its databaseReady starts false, so openDatabase() throws
  // until that is set.
  static Session fallback;
  return current ? *current : fallback;
}

SessionScope::SessionScope(Session& s) : previous_(current) { current = &s; }
SessionScope::~SessionScope() { current = previous_; }

std::unique_ptr<db::Connection> openDatabase() {
  const Session& s = session();
  if (!s.databaseReady) {
    if (!s.databaseFailure.isEmpty()) throw db::Error(s.databaseFailureNumber, s.databaseFailure);
    throw db::Error(53, QStringLiteral("找不到") + s.gConnStr + QStringLiteral(" 生管資料庫,請檢查!"));
  }
  db::Connection::Options options;
  options.busyTimeoutMs = s.busyWaitMs;
  return db::Connection::open(s.gConnStr, options);
}

db::Connection& windowConnection(std::unique_ptr<db::Connection>& held) {
  if (!held) held = openDatabase();
  return *held;
}

std::unique_ptr<db::Connection> openVerified(const QString& path, const QString& password, crypto::HashCost cost) {
  auto connection = db::Connection::open(path);
  // Stored first, so that a file without a hash has one when the next line verifies it.
  platform::storeDatabasePasswordHashIfNone(*connection, password, cost);
  platform::verifyDatabasePassword(*connection, password);
  return connection;
}

}  // namespace polt
