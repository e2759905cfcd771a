#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <tuple>

#include "platform/services/FileIdentity.h"
#include "platform/text/CodeKey.h"

namespace db {

namespace {

QString notADatabase(const QString& path) {
  return path + QStringLiteral(": 資料庫檔案已損壞或不是資料庫檔案。");
}

// The error `e` of the file at `path`, named by it as the opening names it, its kind kept.
Error naming(const Error& e, const QString& path) {
  Error named(e.number(), e.description().contains(path) ? e.description() : path + QStringLiteral(": ") +
                                                                                 e.description(),
              e.kind());
  named.withKeyColumns(e.keyColumns());
  named.withPath(path);
  return named;
}

// True when the text after a statement holds another statement (comments, blanks and ";" do not count).
bool holdsStatement(sqlite3* db, const char* tail) {
  while (tail && *tail) {
    sqlite3_stmt* next = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(db, tail, -1, &next, &rest) != SQLITE_OK) return true;
    if (next) {
      sqlite3_finalize(next);
      return true;
    }
    if (rest == tail) break;
    tail = rest;
  }
  return false;
}

}  // namespace

QString quoteId(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::unique_ptr<Connection> Connection::open(const QString& path) { return open(path, Options{}); }

std::unique_ptr<Connection> Connection::open(const QString& path, const Options& options) {
  // Never SQLITE_OPEN_CREATE: the program opens delivered files only, and a missing one is an error.
  const int flags = (options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
  // The connection owns the handle from here: it closes it on every failure below.
  std::unique_ptr<Connection> connection(new Connection(raw, path, options));
  if (rc != SQLITE_OK) throw sqliteError(raw, rc, path);
  sqlite3_extended_result_codes(raw, 1);
  BusyWait::installOn(raw, &connection->busyWait_);
  sqlite3_set_authorizer(raw, &Connection::authorize, connection.get());

  // Probe: SQLite opens a missing page lazily, so a file of random bytes fails only at the first read, and an
  // empty file reads as a valid database without tables. A delivered database always has tables.
  try {
    if (connection->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toLongLong() == 0)
      throw Error(SQLITE_NOTADB, notADatabase(path), ErrorKind::Corrupt).withPath(path);
    if (!options.readOnly) connection->execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    connection->execute(options.durable ? QStringLiteral("PRAGMA synchronous=FULL")
                                        : QStringLiteral("PRAGMA synchronous=OFF"));
    connection->execute(QStringLiteral("PRAGMA foreign_keys=OFF"));
    // Pages kept between reads, up to 16 MB a file: a document query over a year of a busy company's notes reads
    // its pages again and again with SQLite's default of 2 MB. The cache is dropped whenever another workstation
    // changes the file, so it never serves stale pages.
    connection->execute(QStringLiteral("PRAGMA cache_size=-16384"));
  } catch (const Error& e) {
    throw naming(e, path);
  }
  registerFunctions(raw);
  return connection;
}

namespace {
quint64 nextOpening() {
  static std::atomic<quint64> openings{0};
  return ++openings;
}
}  // namespace

Connection::Connection(sqlite3* db, QString path, Options options)
    : options_(options),
      busyTimeoutMs_(options.busyTimeoutMs),
      busyWait_{options.busyTimeoutMs},
      db_(db),
      path_(std::move(path)),
      opening_(nextOpening()) {}

void BusyWait::installOn(sqlite3* db, BusyWait* wait) { sqlite3_busy_handler(db, &BusyWait::tryAgain, wait); }

int BusyWait::tryAgain(void* self, int count) {
  auto* wait = static_cast<BusyWait*>(self);
  // Measured unrounded: a wait gives up only once its whole limit has passed.
  const auto now = std::chrono::steady_clock::now();
  if (count == 0) wait->started = now;  // a new wait for a lock
  if (now - wait->started >= std::chrono::milliseconds(wait->limitMs)) return 0;
  QThread::usleep(static_cast<unsigned long>(pauseUs(count)));
  return 1;
}

int BusyWait::pauseUs(int count) {
  return std::min(kLongestPauseUs, kFirstPauseUs * (1 + std::max(0, count) / kLooksPerStep));
}

int Connection::authorize(void* self, int action, const char* arg1, const char* arg2, const char*, const char*) {
  auto* connection = static_cast<Connection*>(self);
  if (connection->restriction_ && connection->preparing_) {
    const int verdict = connection->authorizeRestricted(action, arg1, arg2);
    if (verdict != SQLITE_OK) return verdict;
  }
  if (action != SQLITE_TRANSACTION && action != SQLITE_SAVEPOINT) return SQLITE_OK;
  // Only the program's own text is judged: SQLite's internal statements (VACUUM's) are prepared while a
  // statement steps.
  return connection->preparing_ && !connection->allowControl_ ? SQLITE_DENY : SQLITE_OK;
}

namespace {
// The functions a restricted statement may call: plain computations on values, none that reaches a file, loads
// code or reads the database's pages.
const QSet<QString>& readingFunctions() {
  static const QSet<QString> names = {
      QStringLiteral("abs"),     QStringLiteral("coalesce"),  QStringLiteral("ifnull"),   QStringLiteral("iif"),
      QStringLiteral("instr"),   QStringLiteral("length"),    QStringLiteral("like"),     QStringLiteral("glob"),
      QStringLiteral("lower"),   QStringLiteral("upper"),     QStringLiteral("ltrim"),    QStringLiteral("rtrim"),
      QStringLiteral("trim"),    QStringLiteral("max"),       QStringLiteral("min"),      QStringLiteral("nullif"),
      QStringLiteral("replace"), QStringLiteral("round"),     QStringLiteral("substr"),   QStringLiteral("substring"),
      QStringLiteral("typeof"),  QStringLiteral("printf"),    QStringLiteral("format"),   QStringLiteral("date"),
      QStringLiteral("time"),    QStringLiteral("datetime"),  QStringLiteral("julianday"), QStringLiteral("strftime"),
      QStringLiteral("count"),   QStringLiteral("sum"),       QStringLiteral("total"),    QStringLiteral("avg"),
      QStringLiteral("likely"),  QStringLiteral("unlikely"),  QStringLiteral("sign"),     QStringLiteral("char"),
      QStringLiteral("unicode"), QStringLiteral("hex"),       QStringLiteral("quote"),    QStringLiteral("group_concat")};
  return names;
}
}  // namespace

int Connection::authorizeRestricted(int action, const char* arg1, const char* arg2) {
  RestrictedReading& r = *restriction_;
  switch (action) {
    case SQLITE_SELECT:
      return SQLITE_OK;
    case SQLITE_READ: {
      const QString table = QString::fromUtf8(arg1 ? arg1 : "");
      for (const QString& allowed : r.tables_)
        if (text::codesEqual(allowed, table)) return SQLITE_OK;
      r.refused_ = QStringLiteral("資料表 ") + table;
      return SQLITE_DENY;
    }
    case SQLITE_FUNCTION: {
      const QString name = text::codeKey(QString::fromUtf8(arg2 ? arg2 : ""));
      if (readingFunctions().contains(name)) return SQLITE_OK;
      r.refused_ = QStringLiteral("函數 ") + name;
      return SQLITE_DENY;
    }
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
      return SQLITE_OK;  // judged by the transaction rule
    case SQLITE_RECURSIVE:
      r.refused_ = QStringLiteral("遞迴查詢");
      return SQLITE_DENY;
    case SQLITE_PRAGMA:
      r.refused_ = QStringLiteral("PRAGMA");
      return SQLITE_DENY;
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
      r.refused_ = QStringLiteral("附加資料庫");
      return SQLITE_DENY;
    default:
      r.refused_ = QStringLiteral("寫入、變更資料庫或其他非讀取的操作");
      return SQLITE_DENY;
  }
}

Connection::RestrictedReading::RestrictedReading(Connection& connection, QStringList tables, int timeLimitMs)
    : connection_(connection), tables_(std::move(tables)) {
  deadlineMs_ = QDateTime::currentMSecsSinceEpoch() + timeLimitMs;
  connection_.restriction_ = this;
  // SQLite calls the handler every thousand virtual-machine steps, a few microseconds apart.
  sqlite3_progress_handler(connection_.db_, 1000, &RestrictedReading::progress, this);
}

Connection::RestrictedReading::~RestrictedReading() {
  sqlite3_progress_handler(connection_.db_, 0, nullptr, nullptr);
  connection_.restriction_ = nullptr;
}

int Connection::RestrictedReading::progress(void* self) {
  auto* r = static_cast<RestrictedReading*>(self);
  if (QDateTime::currentMSecsSinceEpoch() < r->deadlineMs_) return 0;
  r->timedOut_ = true;
  return 1;  // interrupts the statement: its step fails with SQLITE_INTERRUPT
}

void Connection::executeControl(const char* sql) {
  allowControl_ = true;
  try {
    execute(QString::fromLatin1(sql));
  } catch (...) {
    allowControl_ = false;
    throw;
  }
  allowControl_ = false;
}

void Connection::resetStatements() noexcept {
  for (sqlite3_stmt* s = sqlite3_next_stmt(db_, nullptr); s; s = sqlite3_next_stmt(db_, s))
    if (sqlite3_stmt_busy(s)) sqlite3_reset(s);
}

void Connection::reopen() {
  std::unique_ptr<Connection> fresh = open(path_, options_);
  finalizeReusable();
  std::swap(db_, fresh->db_);  // `fresh` now closes the old handle (once its last statement is finished)
  std::swap(reusable_, fresh->reusable_);
  sqlite3_set_authorizer(db_, &Connection::authorize, this);
  BusyWait::installOn(db_, &busyWait_);
  // The old handle may outlive `fresh` until its last statement is finished: it waits SQLite's own way, which
  // points at nothing of `fresh`.
  sqlite3_busy_timeout(fresh->db_, busyTimeoutMs_);
  runAttached_.clear();  // the fresh handle has nothing attached
  opening_ = nextOpening();
}

Connection::~Connection() {
  finalizeReusable();
  sqlite3_close_v2(db_);
}

namespace {
// Enough for every statement a window or a save runs over and over; the rest are prepared afresh.
constexpr size_t kReusableStatements = 96;
// How long a save run that holds some of its files waits for the next before it gives them all back: only a writer
// that takes its files in another order than this program (and so may wait for this run in turn) holds one so long.
constexpr int kHoldingWaitMs = 500;
// The pause after giving way to such a writer: longer than the longest sleep of SQLite's own waiting (100 ms between
// its polls, more on a busy machine), so that it certainly looks in while the files are free.
constexpr int kGiveWayMinMs = 150;
constexpr int kGiveWayMaxMs = 300;
}  // namespace

void Statement::keepWith(Connection* connection, QString sql, sqlite3_stmt* stmt) noexcept {
  connection->keepForReuse(std::move(sql), stmt);
}

void Connection::keepForReuse(QString sql, sqlite3_stmt* stmt) noexcept {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  // A statement of the handle before a reopen, or a second statement of the same text, is not kept.
  if (sqlite3_db_handle(stmt) != db_ || reusable_.size() >= kReusableStatements || reusable_.count(sql)) {
    sqlite3_finalize(stmt);
    return;
  }
  try {
    reusable_.emplace(std::move(sql), stmt);
  } catch (...) {
    sqlite3_finalize(stmt);
  }
}

void Connection::finalizeReusable() noexcept {
  for (auto& [sql, stmt] : reusable_) sqlite3_finalize(stmt);
  reusable_.clear();
}

void Connection::registerFunctions(sqlite3* db) {
  // Each function: sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
  // fn, nullptr, nullptr, nullptr), fn reading sqlite3_value_* and answering with sqlite3_result_*.
  // No statement of the program needs one yet.
  (void)db;
}

Statement Connection::prepareOne(const QString& sql) {
  // Only the program's ordinary statements are reused: a restricted reading judges each statement as it is
  // prepared, and the transaction statements of a save are refused to every other caller at preparing.
  const bool reusable = !restriction_ && !allowControl_;
  if (reusable) {
    const auto kept = reusable_.find(sql);
    if (kept != reusable_.end()) {
      sqlite3_stmt* stmt = kept->second;
      reusable_.erase(kept);
      return Statement(this, stmt, sql);
    }
  }
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  if (restriction_) restriction_->refused_.clear();
  preparing_ = true;
  const int rc = sqlite3_prepare_v2(db_, utf8.constData(), static_cast<int>(utf8.size()) + 1, &stmt, &tail);
  preparing_ = false;
  // SQLite reports some refusals as plain errors ("not authorized"): what the restriction refused names them all.
  if (rc != SQLITE_OK && restriction_ && !restriction_->refused_.isEmpty())
    throw Error(SQLITE_AUTH, QStringLiteral("此查詢只能讀取本查詢的資料表，不允許：") + restriction_->refused_);
  if (rc == SQLITE_AUTH && !allowControl_)
    throw Error(SQLITE_AUTH, QStringLiteral("交易只能由儲存程序開始或結束：") + sql);
  if (rc != SQLITE_OK) throw sqliteError(db_, rc);
  if (stmt && holdsStatement(db_, tail)) {
    sqlite3_finalize(stmt);  // never kept for reuse: its text is refused
    throw Error(SQLITE_ERROR, QStringLiteral("only one statement may run at a time: ") + sql);
  }
  return Statement(this, stmt, reusable ? sql : QString());
}

Statement Connection::prepare(const QString& sql) {
  Statement statement = prepareOne(sql);
  if (!statement.stmt_) throw Error(SQLITE_MISUSE, QStringLiteral("no statement in: ") + sql);
  return statement;
}

namespace {
// Binds every value; a statement given more or fewer values than it has places is refused before it runs, naming
// it: a value left out would bind NULL without a word, and one too many would be lost.
void bindAll(Statement& statement, const Params& params, const QString& sql) {
  const int places = statement.parameterCount();
  if (places != static_cast<int>(params.size()))
    throw Error(SQLITE_RANGE, QStringLiteral("語句有 %1 個參數，卻給了 %2 個值：%3").arg(places).arg(params.size()).arg(sql));
  for (size_t i = 0; i < params.size(); ++i) statement.bind(static_cast<int>(i) + 1, params[i]);
}
}  // namespace

namespace {
// A file's settings (the journal mode set at opening and attaching) change no row: they take no turn at a gate.
bool isPragma(const QString& sql) {
  int i = 0;
  while (i < sql.size() && sql.at(i).isSpace()) ++i;
  return QStringView(sql).mid(i, 6).compare(QLatin1String("PRAGMA"), Qt::CaseInsensitive) == 0;
}
}  // namespace

int Connection::execute(const QString& sql, const Params& params) {
  Statement statement = prepareOne(sql);
  if (!statement.stmt_) return 0;
  bindAll(statement, params, sql);
  // The layer's own transaction statements (BEGIN IMMEDIATE writes) run inside a save run's turn.
  if (allowControl_ || !entered_.empty() || inTransaction() || options_.readOnly ||
      sqlite3_stmt_readonly(statement.stmt_) || isPragma(sql))
    return statement.run();
  // A write of its own (an edit lock taken or given back) takes its turn at the gate of the connection's file as a
  // save run does, within the same busy timeout: at SQLite's lock alone it would look in every few milliseconds and
  // hardly ever find the file free between the saves of busy workstations.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, busyTimeoutMs_));
  if (!enterGates({QStringLiteral("main")}, deadline)) throw sqliteError(nullptr, SQLITE_BUSY);
  struct Turn {  // gives the gate and the whole limit back on every way out
    Connection& connection;
    ~Turn() {
      connection.leaveGates();
      connection.busyWait_.limitMs = connection.busyTimeoutMs_;
    }
  } turn{*this};
  busyWait_.limitMs = static_cast<int>(std::max<qint64>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count()));
  return statement.run();
}

void Connection::executeScript(const QString& sql) {
  char* message = nullptr;
  preparing_ = true;  // every statement of a script is the program's own text
  const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
  preparing_ = false;
  if (rc != SQLITE_OK) {
    Error error = rc == SQLITE_AUTH ? Error(SQLITE_AUTH, QStringLiteral("交易只能由儲存程序開始或結束。"))
                                    : sqliteError(db_, rc);
    sqlite3_free(message);
    throw error;
  }
}

Recordset Connection::query(const QString& sql, const Params& params) {
  Statement statement = prepareOne(sql);
  if (!statement.stmt_) return {};
  bindAll(statement, params, sql);
  // The columns are read after the first step: a statement whose tables changed since it was prepared (a kept
  // one, or one prepared over another connection's older layout) is prepared again by that step.
  bool more = statement.step();
  const int n = statement.columnCount();
  QStringList names;
  names.reserve(n);
  for (int c = 0; c < n; ++c) names.append(statement.columnName(c));
  std::vector<std::vector<QVariant>> rows;
  for (; more; more = statement.step()) {
    std::vector<QVariant> row;
    row.reserve(n);
    for (int c = 0; c < n; ++c) row.push_back(statement.value(c));
    rows.push_back(std::move(row));
  }
  return Recordset(std::move(names), std::move(rows));
}

QVariant Connection::scalar(const QString& sql, const Params& params) {
  Statement statement = prepareOne(sql);
  if (!statement.stmt_) return {};
  bindAll(statement, params, sql);
  if (!statement.step()) return {};
  QVariant value = statement.columnCount() > 0 ? statement.value(0) : QVariant();
  statement.reset();
  return value;
}

void Connection::begin(bool immediate) { executeControl(immediate ? "BEGIN IMMEDIATE" : "BEGIN"); }

std::vector<QString> Connection::writeOrder() const {
  struct File {
    QString name;  // the file's own name, alike on every workstation whatever the folder is mounted as
    QString path;
    QString schema;
  };
  std::vector<File> files;
  for (int i = 0;; ++i) {
    const char* schema = sqlite3_db_name(db_, i);
    if (!schema) break;
    const char* file = sqlite3_db_filename(db_, schema);
    // The temporary schema and files opened for reading only take no write lock.
    if (!file || !*file || sqlite3_db_readonly(db_, schema) == 1) continue;
    const QString path = QString::fromUtf8(file);
    files.push_back({QFileInfo(path).fileName(), path, QString::fromUtf8(schema)});
  }
  std::sort(files.begin(), files.end(),
            [](const File& a, const File& b) { return std::tie(a.name, a.path) < std::tie(b.name, b.path); });
  std::vector<QString> order;
  order.reserve(files.size());
  for (File& f : files) order.push_back(std::move(f.schema));
  return order;
}

bool Connection::enterGates(const std::vector<QString>& files, std::chrono::steady_clock::time_point deadline) {
  for (const QString& schema : files) {
    const char* file = sqlite3_db_filename(db_, schema.toUtf8().constData());
    if (!file || !*file) continue;
    // A scratch file is the workstation's own: no other workstation writes it.
    const bool scratch = schema == QLatin1String("main")
                             ? !options_.durable
                             : std::any_of(runAttached_.begin(), runAttached_.end(), [&](const auto& entry) {
                                 return entry.first == schema && !entry.second.durable;
                               });
    if (scratch) continue;
    const QString path = QString::fromUtf8(file);
    auto kept = std::find_if(gates_.begin(), gates_.end(), [&](const auto& entry) { return entry.first == path; });
    if (kept == gates_.end()) kept = gates_.emplace(gates_.end(), path, WriteGate::of(path));
    WriteGate* gate = kept->second.get();
    if (std::find(entered_.begin(), entered_.end(), gate) != entered_.end()) continue;  // one file under two names
    if (!gate->enter(deadline)) {
      leaveGates();
      return false;
    }
    entered_.push_back(gate);
  }
  return true;
}

void Connection::leaveGates() noexcept {
  for (auto gate = entered_.rbegin(); gate != entered_.rend(); ++gate) (*gate)->leave();
  entered_.clear();
}

void Connection::beginWrite() {
  // A run over several files takes their write locks one after the other. Two runs that took them in different
  // orders could each hold one and wait for the other's until one of them failed; so every run takes its files in
  // one order (by the files' names, see writeOrder), and a run waiting for its next file waits only for a run that
  // is further on and never waits for it. It then waits for each file as long as a writer of one file does, looking
  // in as often. A run of one file simply begins with BEGIN IMMEDIATE.
  // Only a writer outside this order (another program) can hold a file this run waits for while it waits for one
  // this run holds: when the next file stays taken for long, the run gives back what it took, pauses so that such a
  // writer certainly finds the files free, and starts again. A take that SQLite refuses without waiting at all is
  // tried again after a moment. All of this until the busy timeout in force has passed.
  // Before all of it, the run takes its turn at the gates of its files, in the same order: the runs and writes of
  // this program's workstations queue there asleep and are let in one after another, a writer that has just had
  // its turn behind every one that waited for it. So a run finds its files free of them, and what follows waits only
  // for what takes no turn at a gate (a reader finishing, another program).
  const qint64 timeoutMs = std::max(0, busyTimeoutMs_);
  const std::vector<QString> files = writeOrder();
  QElapsedTimer waited;
  waited.start();
  if (!enterGates(files, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)))
    throw sqliteError(nullptr, SQLITE_BUSY);
  struct GatesBack {  // the gates stay held until the run ends, unless it never begins
    Connection& connection;
    bool begun = false;
    ~GatesBack() {
      if (!begun) connection.leaveGates();
    }
  } gatesBack{*this};
  const auto left = [&] { return static_cast<int>(std::max<qint64>(0, timeoutMs - waited.elapsed())); };
  struct LimitBack {  // the limit goes back to the timeout on every way out
    BusyWait& wait;
    int limitMs;
    ~LimitBack() { wait.limitMs = limitMs; }
  } limitBack{busyWait_, static_cast<int>(timeoutMs)};
  for (;;) {
    bool holding = false;
    try {
      if (files.size() <= 1) {
        busyWait_.limitMs = left();
        begin(true);
        gatesBack.begun = true;
        return;
      }
      begin(false);
      for (const QString& schema : files) {
        busyWait_.limitMs = holding ? std::min(left(), kHoldingWaitMs) : left();
        // A write statement that changes nothing: it takes the file's write lock and no other.
        execute(QStringLiteral("PRAGMA ") + quoteId(schema) + QStringLiteral(".incremental_vacuum(1)"));
        holding = true;
      }
      gatesBack.begun = true;
      return;
    } catch (const Error& e) {
      if (inTransaction()) rollback();  // gives back the files taken
      if (e.kind() != ErrorKind::Busy || waited.elapsed() >= timeoutMs) throw;
    }
    if (holding)
      QThread::msleep(QRandomGenerator::global()->bounded(kGiveWayMinMs, kGiveWayMaxMs));
    else
      QThread::usleep(static_cast<unsigned long>(BusyWait::kFirstPauseUs));
  }
}

void Connection::commit() { executeControl("COMMIT"); }

void Connection::rollback() { executeControl("ROLLBACK"); }

Connection::ChangeStamp Connection::changeStamp() {
  ChangeStamp stamp;
  stamp.opening = opening_;
  stamp.ownChanges = sqlite3_total_changes64(db_);
  // Each by its own pragma statement, kept prepared: the pragmas' table-valued forms prepare a statement of their own
  // at every reading, several times the cost, and a record window's every move reads the stamp.
  const auto version = [this](const QString& pragma) {
    Statement statement = prepare(pragma);
    const qint64 value = statement.step() ? statement.int64(0) : -1;
    statement.reset();
    return value;
  };
  stamp.othersVersion = version(QStringLiteral("PRAGMA data_version"));
  stamp.schemaVersion = version(QStringLiteral("PRAGMA schema_version"));
  return stamp;
}

bool Connection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

qint64 Connection::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

void Connection::attach(const QString& path, const QString& alias, bool durable) {
  // ATTACH creates a missing file, so the file must be there beforehand.
  const QFileInfo info(path);
  if (!info.isFile())
    throw Error(SQLITE_CANTOPEN, path + QStringLiteral(": unable to open database file")).withPath(path);
  if (info.size() == 0) throw Error(SQLITE_NOTADB, notADatabase(path), ErrorKind::Corrupt).withPath(path);
  // Settings of a file cannot change inside a transaction: files are attached before a save begins.
  if (inTransaction())
    throw Error(SQLITE_MISUSE, path + QStringLiteral(": 儲存進行中，無法再加入檔案。")).withPath(path);

  try {
    execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteId(alias), {path});
  } catch (const Error& e) {
    throw naming(e, path);
  }
  const QString schema = quoteId(alias);
  try {
    if (scalar(QStringLiteral("SELECT count(*) FROM ") + schema + QStringLiteral(".sqlite_master")).toLongLong() == 0)
      throw Error(SQLITE_NOTADB, notADatabase(path), ErrorKind::Corrupt).withPath(path);
    execute(QStringLiteral("PRAGMA ") + schema + QStringLiteral(".journal_mode=DELETE"));
    execute(QStringLiteral("PRAGMA ") + schema +
            (durable ? QStringLiteral(".synchronous=FULL") : QStringLiteral(".synchronous=OFF")));
  } catch (const Error& e) {
    try {
      detach(alias);
    } catch (const Error&) {
    }
    throw naming(e, path);
  }
}

void Connection::detach(const QString& alias) {
  execute(QStringLiteral("DETACH DATABASE ") + quoteId(alias));
  runAttached_.erase(std::remove_if(runAttached_.begin(), runAttached_.end(),
                                    [&](const auto& entry) { return entry.first == alias; }),
                     runAttached_.end());
}

void Connection::attachForRun(const QString& path, const QString& alias, bool durable) {
  // The identity is taken first: a file renamed into place during the attach then reads as replaced.
  const auto identity = platform::fileIdentity(path);
  attach(path, alias, durable);
  runAttached_.push_back({alias, Attached{path, identity.first, identity.second, durable}});
}

bool Connection::holdsAttached(const QString& alias, const QString& path, bool durable) const {
  for (const auto& [name, file] : runAttached_) {
    if (name != alias) continue;
    if (file.durable != durable) return false;
    if (QFileInfo(file.path).absoluteFilePath() != QFileInfo(path).absoluteFilePath()) return false;
    const auto identity = platform::fileIdentity(path);
    // A file replaced since (a restore, a copy renamed into place) is another file under the same name.
    return identity.first != 0 && identity == std::make_pair(file.device, file.inode);
  }
  return false;
}

QStringList Connection::runAttachments() const {
  QStringList aliases;
  for (const auto& entry : runAttached_) aliases.append(entry.first);
  return aliases;
}

bool Connection::tableExists(const QString& table, const QString& schema) {
  return scalar(QStringLiteral("SELECT count(*) FROM ") + quoteId(schema) +
                    QStringLiteral(".sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                {table})
             .toLongLong() > 0;
}

QStringList Connection::columns(const QString& table, const QString& schema) {
  const Recordset rs =
      query(QStringLiteral("PRAGMA ") + quoteId(schema) + QStringLiteral(".table_info(") + quoteId(table) + ')');
  QStringList names;
  const int nameColumn = rs.columnIndex(QStringLiteral("name"));
  for (int r = 0; r < rs.rowCount(); ++r) names.append(rs.value(r, nameColumn).toString());
  return names;
}

}  // namespace db
