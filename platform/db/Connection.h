#pragma once
#include <chrono>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/WriteGate.h"

struct sqlite3;

namespace db {

class SaveTransaction;

// Waiting for a file another workstation holds. SQLite's own waiting looks in at growing steps, up to 100 ms apart:
// a workstation that commits one short transaction after another (taking edit locks one by one, a run of small
// saves) holds its file almost all the time, and a reader looking in so seldom nearly never finds the moment between
// two commits, so that it fails after its whole timeout. This one looks in every millisecond at first; a wait that
// goes on looks in a little less often (at most kLongestPauseUs apart), since each look wakes the process.
// The writes of this program meet first at the file's gate (WriteGate), where they wait asleep for their turn; this
// wait is left for what takes no turn there: a reader finishing, another program.
struct BusyWait {
  static constexpr int kFirstPauseUs = 1000;
  static constexpr int kLongestPauseUs = 4000;
  static constexpr int kLooksPerStep = 16;  // looks at each pause before the next is longer
  int limitMs = 5000;
  std::chrono::steady_clock::time_point started{};
  // Installs the wait on a handle; `wait` must outlive the handle or be installed again on it.
  static void installOn(sqlite3* db, BusyWait* wait);
  // SQLite's busy handler: 1 to try again, 0 to give up with SQLITE_BUSY.
  static int tryAgain(void* self, int count);
  // The pause before look `count` + 1 of one wait.
  static int pauseUs(int count);
};

// Values bound to a statement's "?" placeholders, in order. A null QVariant binds NULL; bool binds 0/1;
// integers bind as INTEGER, floating numbers as REAL, QByteArray as BLOB, everything else as TEXT.
using Params = std::vector<QVariant>;

// One open database file. Opened without CREATE: a missing file, an empty file or a file that is not a database
// fails at opening with an Error that names the file. Journal mode DELETE, synchronous FULL (OFF for a scratch
// file, Options::durable false), a busy timeout.
// Statements are finished before a call returns (rows are copied out), so no statement stays open between calls.
//
// Transactions are begun only by db::SaveTransaction (a save) and db::ReadTransaction (reads in a row): the
// statements BEGIN, COMMIT, END, ROLLBACK, SAVEPOINT and RELEASE are refused in the text given to execute(),
// query(), prepare() and executeScript().
class Connection {
 public:
  struct Options {
    int busyTimeoutMs = 5000;
    bool readOnly = false;
    // False for a scratch file whose tables are rebuilt before every use: its commits are not synced to disk
    // (synchronous OFF), so a crash may lose its last rows but never touches another file.
    bool durable = true;
  };

  static std::unique_ptr<Connection> open(const QString& path);
  static std::unique_ptr<Connection> open(const QString& path, const Options& options);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const QString& path() const { return path_; }

  // Runs one statement; returns the number of rows it changed. Text with a second statement after the first is
  // refused (nothing runs).
  int execute(const QString& sql, const Params& params = {});
  // Runs a script of several statements without parameters (schema text written by the program itself).
  void executeScript(const QString& sql);
  // Runs one query and copies every row out.
  Recordset query(const QString& sql, const Params& params = {});
  // The first column of the first row, or a null QVariant when there is no row.
  QVariant scalar(const QString& sql, const Params& params = {});
  // A prepared statement for repeated use (bulk loads, hot loops). It must not outlive the connection.
  Statement prepare(const QString& sql);

  bool inTransaction() const;
  qint64 lastInsertRowId() const;

  // A stamp of the main file's contents as this connection knows them. Two equal stamps mean that nothing was
  // changed through this connection and nothing committed by any other connection between the two readings, so
  // that what was read or written at the first still stands at the second.
  struct ChangeStamp {
    quint64 opening = 0;           // which opening of the file (a reopen is a new one)
    qint64 ownChanges = -1;        // rows changed through this connection since it was opened
    qint64 othersVersion = -1;     // PRAGMA data_version: moves when another connection commits a change
    qint64 schemaVersion = -1;     // PRAGMA schema_version: moves when any connection changes a table's layout
    bool operator==(const ChangeStamp&) const = default;
  };
  ChangeStamp changeStamp();

  // ATTACH another database file under an alias (the file must exist; it is not created; an empty file or one
  // that is not a database is refused as at opening). The attached file gets journal DELETE and synchronous FULL
  // (OFF when `durable` is false, as for a scratch file). Refused inside a transaction, where those settings
  // cannot change: a save attaches its files before it begins.
  void attach(const QString& path, const QString& alias, bool durable = true);
  void detach(const QString& alias);
  // True when a save run attached `alias` to the file now at `path` (the same file on disk, not one put in its
  // place since) with the same durability, and it is still attached.
  bool holdsAttached(const QString& alias, const QString& path, bool durable = true) const;

  // The time a statement waits for a file another workstation holds before it fails as busy.
  void setBusyTimeout(int ms) { busyTimeoutMs_ = busyWait_.limitMs = ms; }
  int busyTimeout() const { return busyTimeoutMs_; }

  bool tableExists(const QString& table, const QString& schema = QStringLiteral("main"));
  QStringList columns(const QString& table, const QString& schema = QStringLiteral("main"));

  // The plain SQLite handle, for what the layer does not wrap (tracing, backups). Its statements are under the
  // same rule: no transaction statements.
  sqlite3* handle() const { return db_; }

  // Restricted reading, for statements that carry text a user typed in SQL (a query's custom condition). While an
  // object of this class lives, every statement prepared on the connection may only read the listed tables
  // (compared without regard to case) and call plain scalar and aggregate functions: writes, schema changes,
  // PRAGMA, ATTACH/DETACH, recursive queries, other tables and file or extension functions are refused at
  // preparing, and a statement that runs longer than the time limit is interrupted. The transaction rule of the
  // connection stays in force. Not nested: one restriction at a time.
  class RestrictedReading {
   public:
    RestrictedReading(Connection& connection, QStringList tables, int timeLimitMs);
    ~RestrictedReading();
    RestrictedReading(const RestrictedReading&) = delete;
    RestrictedReading& operator=(const RestrictedReading&) = delete;

    // True when the time limit interrupted a statement.
    bool timedOut() const { return timedOut_; }
    // What the restriction refused last ("writing", "table 客戶", "function readfile"); empty when nothing.
    const QString& refused() const { return refused_; }

   private:
    friend class Connection;
    static int progress(void* self);
    Connection& connection_;
    QStringList tables_;
    qint64 deadlineMs_ = 0;
    bool timedOut_ = false;
    QString refused_;
  };

 private:
  friend class SaveTransaction;
  friend class ReadTransaction;
  Connection(sqlite3* db, QString path, Options options);
  // Only SaveTransaction and ReadTransaction begin and end transactions.
  void begin(bool immediate = false);
  // Begins a save run holding the write locks of every file on the connection, waiting for them as long as the
  // busy timeout in force allows (see the definition).
  void beginWrite();
  // The files a save run locks (their schema names), in the one order every run of every workstation takes them.
  std::vector<QString> writeOrder() const;
  // Takes this connection's turn at the gates (WriteGate) of `files` (schema names, in the write order) by
  // `deadline`. False, with no gate held, when a turn did not come by then. A scratch file has no gate.
  bool enterGates(const std::vector<QString>& files, std::chrono::steady_clock::time_point deadline);
  // Gives back every gate the connection holds: after a save run has ended, and after a write of its own.
  void leaveGates() noexcept;
  void commit();
  void rollback();
  // Runs transaction-control text on behalf of SaveTransaction and ReadTransaction.
  void executeControl(const char* sql);
  // Resets every statement of the connection that is still stepping, so that none holds a lock on a file.
  void resetStatements() noexcept;
  // Closes the handle and opens the file afresh with the same options; statements prepared before keep the old
  // handle until they are finished. Throws when the file cannot be opened again (the old handle then stays).
  void reopen();
  // SQLite's authorizer: denies transaction statements in the program's text unless executeControl runs them.
  static int authorize(void* self, int action, const char*, const char*, const char*, const char*);
  // The restricted reading in force, or null.
  RestrictedReading* restriction_ = nullptr;
  // The restriction's judgement of one authorizer call: SQLITE_OK or SQLITE_DENY.
  int authorizeRestricted(int action, const char* arg1, const char* arg2);
  // The save run open on this connection, set by SaveTransaction.
  SaveTransaction* run_ = nullptr;
  // The files save runs attached and left for the next run: which file on disk each alias holds. Files attached
  // by hand are not among them; runs leave those alone.
  struct Attached {
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    bool durable = true;
  };
  std::vector<std::pair<QString, Attached>> runAttached_;
  void attachForRun(const QString& path, const QString& alias, bool durable);
  QStringList runAttachments() const;
  Options options_;
  int busyTimeoutMs_;
  BusyWait busyWait_;  // its limit is the timeout, or what is left of it while a save run takes its files
  // The gates of the files this connection has written, by path, each had at its first write and kept.
  std::vector<std::pair<QString, std::shared_ptr<WriteGate>>> gates_;
  std::vector<WriteGate*> entered_;  // the gates held now, in the order taken
  bool allowControl_ = false;
  bool preparing_ = false;  // the program's own text is being prepared (not SQLite's internal statements)
  // Prepares one statement; null when the text holds no statement. Throws when a second statement follows.
  Statement prepareOne(const QString& sql);
  // Statements of the program's own text, kept reset after use for the next statement of the same text: the
  // program runs the same few statements over and over, and preparing is a good part of a small save's time.
  // Never used while a restricted reading is in force (its statements are judged as they are prepared), nor for
  // the transaction statements that a save runs (every other caller is refused them as they are prepared).
  friend class Statement;
  std::unordered_map<QString, sqlite3_stmt*> reusable_;
  void keepForReuse(QString sql, sqlite3_stmt* stmt) noexcept;
  void finalizeReusable() noexcept;
  // Registers the custom SQL functions that the program's statements use.
  static void registerFunctions(sqlite3* db);
  sqlite3* db_;
  QString path_;
  quint64 opening_;  // a number no other opening of a file in this process has had
};

// Quotes an identifier (table, column, alias) for SQL text: "name" with inner quotes doubled.
QString quoteId(const QString& name);

}  // namespace db
