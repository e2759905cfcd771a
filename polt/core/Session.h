#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

// The production program's program-wide state. Members keep the names the windows know them by.

namespace polt {

// The wait window of long jobs, as the compaction and the scheduling grid drive it.
class WaitWindow {
 public:
  virtual ~WaitWindow() = default;
  virtual void setMaximum(int maximum) = 0;
  virtual void setValue(int value) = 0;
};

struct Session {
  // The production database the program's windows open: its path once start-up found the file and the
  // installation's password verified against it; the bare path when the file was missing; empty before start-up.
  QString gConnStr;
  // True once start-up (or the settings button's re-check) found the file and verified its password: only then
  // do openDatabase() and the windows that change data reach the file.
  bool databaseReady = false;
  // Why the database is not ready although its file exists (damaged, password refused, in use): the number and
  // the text start-up showed, given again by openDatabase() to every command that needs the database.
  int databaseFailureNumber = 0;
  QString databaseFailure;
  // The installation's database password (configuration, never built in).
  QString dbPassword;
  // 1: dates are shown and typed with Republic-of-China years.
  quint8 gRocDateMode = 0;
  // The cost of the password hashes written for users (tests use the cheap one).
  crypto::HashCost hashCost = crypto::HashCost::Interactive;
  // How long openDatabase()'s connections wait for a file another workstation holds before they fail as busy
  // (tests shorten it).
  int busyWaitMs = db::Connection::Options{}.busyTimeoutMs;
  // Shows the wait window with a message; delyMode 0 = message only, else with a progress bar. Null (tests,
  // no display) shows nothing.
  std::function<std::unique_ptr<WaitWindow>(const QString& message, int delyMode)> openWait;
};

// The current session; the program installs one at start-up, tests one per test.
Session& session();

class SessionScope {
 public:
  explicit SessionScope(Session& s);
  ~SessionScope();
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;

 private:
  Session* previous_;
};

// A connection of its own on the production database, as every window opens one when it needs data. Throws
// db::Error when start-up has not made the database ready (a missing file: the missing-file text; a file that
// failed: the failure start-up reported) or the file cannot be opened.
std::unique_ptr<db::Connection> openDatabase();

// The connection a window keeps on the production database: the one it holds, or one opened now when it holds none
// (its opening could not open the file, which may be back since), so that every command of the window reaches the
// file once it can be opened. Throws as openDatabase() does while it cannot, and the window still holds none.
db::Connection& windowConnection(std::unique_ptr<db::Connection>& held);

// Opens the production database at `path` with the installation's password: a file that holds no password hash
// yet (a delivered copy) takes the hash of `password`; a file whose hash does not verify is refused with
// db::Error(db::ErrBadPassword, ...).
std::unique_ptr<db::Connection> openVerified(const QString& path, const QString& password,
                                             crypto::HashCost cost = crypto::HashCost::Interactive);

}  // namespace polt
