#include <sqlite3.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

using db::Connection;
using db::Error;

class DbConnection : public dbtest::TempFolder {};

// Runs `body`, which must throw db::Error; returns it.
template <typename F>
Error errorOf(F&& body) {
  try {
    body();
  } catch (const Error& e) {
    return e;
  }
  ADD_FAILURE() << "no db::Error thrown";
  return Error(0, {});
}

TEST_F(DbConnection, OpeningAFileThatIsNotADatabaseFailsAndNamesTheFile) {
  struct Case {
    const char* name;
    QByteArray content;  // written as the file; a null array writes no file at all
    int number;
  };
  QByteArray noise(4096, '\0');
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  const Case cases[] = {
      {"missing.db", QByteArray(), SQLITE_CANTOPEN},
      {"empty.db", QByteArray(""), SQLITE_NOTADB},
      {"noise.db", noise, SQLITE_NOTADB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString p = path(QString::fromLatin1(c.name));
    if (!c.content.isNull()) {
      QFile f(p);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.content);
    }
    const Error e = errorOf([&] { Connection::open(p); });
    EXPECT_EQ(e.number(), c.number);
    EXPECT_TRUE(e.description().contains(p)) << e.what();
    if (c.number == SQLITE_NOTADB) {
      EXPECT_TRUE(e.description().endsWith(QStringLiteral("資料庫檔案已損壞或不是資料庫檔案。")));
    }
    // Opening changed nothing: no file made, none grown.
    EXPECT_EQ(QFileInfo::exists(p), !c.content.isNull());
    if (!c.content.isNull()) {
      EXPECT_EQ(QFileInfo(p).size(), c.content.size());
    }
  }
  // A valid SQLite file without a single table is not a delivered database either.
  const QString bare = database(QStringLiteral("bare.db"), QStringLiteral("PRAGMA user_version=1"));
  const Error e = errorOf([&] { Connection::open(bare); });
  EXPECT_EQ(e.number(), SQLITE_NOTADB);
  EXPECT_TRUE(e.description().contains(bare));
}

TEST_F(DbConnection, BusyAndDuplicateKeyCarryTheInUseNumberOtherErrorsSqlitesCode) {
  const QString p = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE 品號(代號 TEXT PRIMARY KEY)"));
  auto first = Connection::open(p, {.busyTimeoutMs = 50});
  first->execute(QStringLiteral("INSERT INTO 品號 VALUES (?)"), {QStringLiteral("A")});

  const Error duplicate = errorOf([&] { first->execute(QStringLiteral("INSERT INTO 品號 VALUES ('A')")); });
  EXPECT_EQ(duplicate.number(), db::ErrDuplicateKey);

  const Error syntax = errorOf([&] { first->query(QStringLiteral("SELECT * FROM 不存在")); });
  EXPECT_EQ(syntax.number(), SQLITE_ERROR);
  EXPECT_EQ(syntax.description(), QStringLiteral("no such table: 不存在"));
  EXPECT_STREQ(syntax.what(), "1 no such table: 不存在");

  // A second workstation's writer: the write lock is refused, and an exclusive lock makes even opening fail.
  auto second = Connection::open(p, {.busyTimeoutMs = 50});
  {
    db::SaveTransaction writing(*first);
    const Error refused = errorOf([&] { db::SaveTransaction(*second).commit(); });
    EXPECT_EQ(refused.number(), db::ErrFileInUse);
    EXPECT_EQ(refused.kind(), db::ErrorKind::Busy);
    EXPECT_EQ(refused.description(), QStringLiteral("資料庫正被其他電腦使用中，請稍後再試。"));
    EXPECT_FALSE(second->inTransaction());
  }
  sqlite3* plain = nullptr;  // another program's plain connection, holding the file exclusively
  ASSERT_EQ(sqlite3_open(p.toUtf8().constData(), &plain), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(plain, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const Error busy = errorOf([&] { Connection::open(p, {.busyTimeoutMs = 50}); });
  EXPECT_EQ(busy.number(), db::ErrFileInUse);
  EXPECT_EQ(busy.kind(), db::ErrorKind::Busy);
  EXPECT_TRUE(busy.description().contains(p));
  sqlite3_close(plain);
}

// A statement is given exactly as many values as it has places: one value too few or too many is refused before
// anything runs, naming the statement, for every way of running one. Numbered places count by their largest number.
TEST_F(DbConnection, AStatementGivenMoreOrFewerValuesThanItsPlacesIsRefusedNamingIt) {
  const QString p = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE 品號(代號 TEXT, 數量 REAL)"));
  auto c = Connection::open(p);
  const QString insert = QStringLiteral("INSERT INTO 品號 VALUES (?, ?)");
  const QString select = QStringLiteral("SELECT count(*) FROM 品號 WHERE 代號 = ?");
  const struct {
    const char* what;
    std::function<void()> run;
  } cases[] = {
      {"execute, one too few", [&] { c->execute(insert, {QStringLiteral("A")}); }},
      {"execute, one too many", [&] { c->execute(insert, {QStringLiteral("A"), 1, 2}); }},
      {"execute, none", [&] { c->execute(insert); }},
      {"query, one too many", [&] { c->query(select, {QStringLiteral("A"), QStringLiteral("B")}); }},
      {"scalar, none", [&] { c->scalar(select); }},
      {"no places, a value", [&] { c->scalar(QStringLiteral("SELECT 1"), {1}); }},
      {"numbered places", [&] { c->scalar(QStringLiteral("SELECT ?2 + ?1"), {1}); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const Error e = errorOf(k.run);
    EXPECT_EQ(e.number(), SQLITE_RANGE);
    EXPECT_TRUE(e.description().contains(QStringLiteral("FROM 品號")) || e.description().contains(QStringLiteral("INTO 品號")) ||
                e.description().contains(QStringLiteral("SELECT ")))
        << e.description().toStdString();
  }
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM 品號")).toInt(), 0);  // nothing ran
  // The right count runs; a numbered place used twice counts once.
  EXPECT_EQ(c->execute(insert, {QStringLiteral("A"), 2}), 1);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM 品號 WHERE 代號 = ?1 OR 代號 = lower(?1)"), {QStringLiteral("A")}).toInt(), 1);
}

// A connection waiting for a file looks in every millisecond at first, so that it finds the moment between two
// commits of a busy workstation, and less often as the wait goes on (each look wakes the process), but never
// more than a few milliseconds apart; it gives up at its limit.
TEST(DbBusyWait, LooksInEveryMillisecondAtFirstThenLessOftenAndGivesUpAtItsLimit) {
  // The schedule itself: a millisecond apart for the first looks, a millisecond longer after each step of looks,
  // never more than four apart.
  const int step = db::BusyWait::kLooksPerStep;
  const std::initializer_list<std::pair<int, int>> schedule{{0, 1000},        {step - 1, 1000}, {step, 2000},
                                                            {2 * step, 3000}, {3 * step, 4000}, {100 * step, 4000}};
  for (const auto& [look, pauseUs] : schedule)
    EXPECT_EQ(db::BusyWait::pauseUs(look), pauseUs) << "look " << look;
  // The wait gives up once its limit has passed, and not before.
  db::BusyWait wait{.limitMs = 200};
  QElapsedTimer timer;
  timer.start();
  int looks = 0;
  while (db::BusyWait::tryAgain(&wait, looks)) ++looks;
  EXPECT_GE(timer.elapsed(), 200);
  EXPECT_GT(looks, 0);
}

// Callers choose their message by the kind, never by SQLite's English text.
TEST_F(DbConnection, ErrorsCarryTheirKindTheKeyColumnsAndTheDamagedFile) {
  const QString p = database(QStringLiteral("鎖.db"),
                             QStringLiteral("CREATE TABLE LgFun(FunNu INTEGER, FCmp TEXT, SNum TEXT, "
                                            "PRIMARY KEY (FunNu, SNum)); CREATE TABLE 產品(編號 TEXT UNIQUE, n);"
                                            "INSERT INTO LgFun VALUES (2, 'PC', 'C1'); INSERT INTO 產品 VALUES ('A', 1);"));
  auto c = Connection::open(p);
  const Error lock = errorOf([&] { c->execute(QStringLiteral("INSERT INTO LgFun VALUES (2, 'PC-2', 'C1')")); });
  EXPECT_EQ(lock.number(), db::ErrDuplicateKey);
  EXPECT_EQ(lock.kind(), db::ErrorKind::UniqueKey);
  EXPECT_EQ(lock.keyColumns(), QStringList({"LgFun.FunNu", "LgFun.SNum"}));
  EXPECT_TRUE(lock.isUniqueKeyOn(QStringLiteral("lgfun")));
  EXPECT_FALSE(lock.isUniqueKeyOn(QStringLiteral("產品")));
  // The user reads the house's words, never SQLite's English text.
  EXPECT_EQ(lock.description(), QStringLiteral("資料重複，已有相同鍵值的資料，無法存入。"));
  const Error code = errorOf([&] { c->execute(QStringLiteral("INSERT INTO 產品 VALUES ('A', 2)")); });
  EXPECT_EQ(code.keyColumns(), QStringList({"產品.編號"}));
  EXPECT_EQ(errorOf([&] { c->execute(QStringLiteral("SELECT * FROM 無此表")); }).kind(), db::ErrorKind::Other);
  EXPECT_EQ(Error(db::ErrRowChanged, QStringLiteral("changed")).kind(), db::ErrorKind::RowChanged);

  auto reading = Connection::open(p, {.readOnly = true});
  const Error readOnly = errorOf([&] { reading->execute(QStringLiteral("DELETE FROM 產品")); });
  EXPECT_EQ(readOnly.kind(), db::ErrorKind::ReadOnly);
  EXPECT_EQ(readOnly.description(), QStringLiteral("資料庫無法寫入，請檢查檔案及資料夾的權限。"));
  reading.reset();
  c.reset();

  // Damage found after the file was opened names the file, as the opening does.
  const QString big = database(QStringLiteral("損壞.db"), QStringLiteral("CREATE TABLE t(x);"
                                                                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                                                       "SELECT i + 1 FROM n WHERE i < 2000) "
                                                                       "INSERT INTO t SELECT hex(randomblob(50)) FROM n;"));
  auto damaged = Connection::open(big);
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    ASSERT_GT(f.size(), 4 * pageSize);
    f.seek(2 * pageSize);  // a page of the table, not the schema page the opening reads
    f.write(QByteArray(pageSize, '\x5a'));
  }
  const Error corrupt = errorOf([&] { damaged->query(QStringLiteral("SELECT count(*), max(x) FROM t")); });
  EXPECT_EQ(corrupt.kind(), db::ErrorKind::Corrupt);
  EXPECT_EQ(corrupt.path(), big);
  EXPECT_EQ(corrupt.description(), big + QStringLiteral(": 資料庫檔案已損壞或不是資料庫檔案。"));
}

// A disk or share that fails and a file that cannot be opened read in the house's words with SQLite's number.
TEST(DbErrors, DiskAndOpeningFailuresReadInTheUsersWords) {
  const struct {
    int code;
    db::ErrorKind kind;
    const char* text;
  } cases[] = {
      {SQLITE_IOERR_WRITE, db::ErrorKind::Io, "磁碟讀寫錯誤，資料無法存取，請檢查磁碟或網路連線。"},
      {SQLITE_IOERR_READ, db::ErrorKind::Io, "磁碟讀寫錯誤，資料無法存取，請檢查磁碟或網路連線。"},
      {SQLITE_CANTOPEN, db::ErrorKind::CantOpen, "無法開啟資料庫檔案，請檢查檔案及所在資料夾是否存在、可否存取。"},
  };
  for (const auto& c : cases) {
    const Error e = db::sqliteError(nullptr, c.code);
    EXPECT_EQ(e.kind(), c.kind) << c.code;
    EXPECT_EQ(e.number(), c.code);
    EXPECT_EQ(e.description(), QString::fromUtf8(c.text));
  }
}

TEST_F(DbConnection, ParametersBindAsTheirTypesAndReadBackTyped) {
  const QString p = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE v(k INTEGER, x)"));
  auto c = Connection::open(p);
  struct Case {
    QVariant bound;
    const char* storage;  // SQLite's storage class of the stored value
    QVariant read;
  };
  const Case cases[] = {
      {QVariant(), "null", QVariant()},
      {QVariant::fromValue(nullptr), "null", QVariant()},
      {true, "integer", qlonglong(1)},
      {42, "integer", qlonglong(42)},
      {qlonglong(1) << 40, "integer", qlonglong(1) << 40},
      {4000000000u, "integer", qlonglong(4000000000)},
      {2.5, "real", 2.5},
      {QByteArray("a\0b", 3), "blob", QByteArray("a\0b", 3)},
      {QStringLiteral("中文 Ab"), "text", QStringLiteral("中文 Ab")},
      {QString(QLatin1String("")), "text", QString(QLatin1String(""))},
      {QDate(2024, 2, 29), "text", QStringLiteral("2024-02-29")},
      {QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), "text", QStringLiteral("2024-02-29 13:05:09")},
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    c->execute(QStringLiteral("INSERT INTO v VALUES (?, ?)"), {i, cases[i].bound});

  const db::Recordset rs = c->query(QStringLiteral("SELECT k, x, typeof(x) AS storage FROM v ORDER BY k"));
  ASSERT_EQ(rs.rowCount(), static_cast<int>(std::size(cases)));
  for (int i = 0; i < rs.rowCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rs.value(i, QStringLiteral("storage")).toString(), QLatin1String(cases[i].storage));
    const QVariant& x = rs.value(i, QStringLiteral("x"));
    EXPECT_EQ(x.typeId(), cases[i].read.typeId());
    EXPECT_EQ(x, cases[i].read);
  }
  // A value bound into a query's condition finds its row: the Chinese text matches byte for byte.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT k FROM v WHERE x = ?"), {QStringLiteral("中文 Ab")}), QVariant(qlonglong(8)));
  EXPECT_FALSE(c->scalar(QStringLiteral("SELECT k FROM v WHERE x = ?"), {QStringLiteral("無")}).isValid());
}

TEST_F(DbConnection, ExecuteCountsChangedRowsAndRunsOnlyOneStatement) {
  const QString p = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE t(n); INSERT INTO t VALUES (1),(2),(3);"));
  auto c = Connection::open(p);
  EXPECT_EQ(c->execute(QStringLiteral("UPDATE t SET n = n + 1")), 3);
  // Neither a statement that changes no rows nor a schema change reports the count of the previous update.
  EXPECT_EQ(c->execute(QStringLiteral("UPDATE t SET n = 0 WHERE n > 99")), 0);
  EXPECT_EQ(c->execute(QStringLiteral("CREATE TABLE u(x)")), 0);
  EXPECT_EQ(c->execute(QStringLiteral("DELETE FROM t WHERE n = ?;  -- one row\n"), {4}), 1);

  // A statement smuggled behind the first is refused before anything runs.
  EXPECT_THROW(c->execute(QStringLiteral("DELETE FROM t; DROP TABLE u")), Error);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
  EXPECT_TRUE(c->tableExists(QStringLiteral("U")));
}

// The connection keeps the statements of its text for reuse; reuse must never let through what preparing the text
// afresh would refuse, nor run a statement over a table that changed since.
TEST_F(DbConnection, AReusedStatementIsJudgedAndReadsAsAFreshlyPreparedOne) {
  const QString p = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE t(n); CREATE TABLE secret(s); "
                                                                   "INSERT INTO t VALUES (1),(2); INSERT INTO secret VALUES ('x');"));
  auto c = Connection::open(p);
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THROW(c->execute(QStringLiteral("DELETE FROM t; DROP TABLE secret")), Error) << attempt;
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);

  // Read freely first, then under a restriction to t: the same text is refused.
  const QString readSecret = QStringLiteral("SELECT s FROM secret");
  EXPECT_EQ(c->scalar(readSecret).toString(), QStringLiteral("x"));
  {
    Connection::RestrictedReading restriction(*c, {QStringLiteral("t")}, 5000);
    EXPECT_THROW(c->scalar(readSecret), Error);
  }
  EXPECT_EQ(c->scalar(readSecret).toString(), QStringLiteral("x"));

  // The same text while its first statement still steps, and after its table was rebuilt with other columns.
  const QString all = QStringLiteral("SELECT * FROM t ORDER BY 1");
  db::Statement first = c->prepare(all);
  ASSERT_TRUE(first.step());
  EXPECT_EQ(c->query(all).rowCount(), 2);
  EXPECT_EQ(first.int64(0), 1);
  first.reset();
  c->execute(QStringLiteral("DROP TABLE t"));
  c->execute(QStringLiteral("CREATE TABLE t(a, b)"));
  c->execute(QStringLiteral("INSERT INTO t VALUES (7, 8)"));
  const db::Recordset rebuilt = c->query(all);
  EXPECT_EQ(rebuilt.columnNames(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(rebuilt.value(0, 1).toInt(), 8);
}

TEST_F(DbConnection, TransactionsCommitOrRollBackOnlyThroughASaveTransaction) {
  const QString p = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE t(n)"));
  auto c = Connection::open(p);
  {
    db::SaveTransaction save(*c);
    EXPECT_TRUE(c->inTransaction());
    c->execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    EXPECT_EQ(c->lastInsertRowId(), 1);
    save.rollback();
  }
  EXPECT_FALSE(c->inTransaction());
  {
    db::SaveTransaction save(*c);
    c->execute(QStringLiteral("INSERT INTO t VALUES (2)"));
    // Transaction statements in the text are refused, so no caller can end the save behind its back.
    for (const char* control : {"COMMIT", "  rollback", "END", "SAVEPOINT s", "RELEASE s", "BEGIN"}) {
      SCOPED_TRACE(control);
      EXPECT_THROW(c->execute(QString::fromLatin1(control)), Error);
      EXPECT_THROW(c->executeScript(QStringLiteral("SELECT 1; ") + QString::fromLatin1(control)), Error);
    }
    EXPECT_TRUE(c->inTransaction());
    save.commit();
  }
  {
    // Also the very texts the saves themselves ran (a statement kept for reuse never skips the refusal).
    db::SaveTransaction save(*c);
    for (const char* control : {"COMMIT", "ROLLBACK", "BEGIN IMMEDIATE"}) {
      SCOPED_TRACE(control);
      EXPECT_THROW(c->execute(QString::fromLatin1(control)), Error);
    }
    EXPECT_TRUE(c->inTransaction());
    save.rollback();
  }
  auto other = Connection::open(p);
  EXPECT_EQ(other->scalar(QStringLiteral("SELECT group_concat(n) FROM t")).toString(), QStringLiteral("2"));
}

TEST_F(DbConnection, AttachesOnlyExistingDatabases) {
  const QString main = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE t(n)"));
  const QString other = database(QStringLiteral("庫存 b.db"),
                                 QStringLiteral("CREATE TABLE \"產品 \"\"庫存\"\"\"(品號 TEXT, 數量 REAL)"));
  auto c = Connection::open(main);

  const QString missing = path(QStringLiteral("missing.db"));
  const Error e = errorOf([&] { c->attach(missing, QStringLiteral("m")); });
  EXPECT_TRUE(e.description().contains(missing));
  EXPECT_FALSE(QFileInfo::exists(missing));
  QFile empty(path(QStringLiteral("empty.db")));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  EXPECT_THROW(c->attach(empty.fileName(), QStringLiteral("e")), Error);

  const QString table = QStringLiteral("產品 \"庫存\"");
  c->attach(other, QStringLiteral("b b"));
  EXPECT_TRUE(c->tableExists(table, QStringLiteral("b b")));
  EXPECT_FALSE(c->tableExists(table));
  EXPECT_EQ(c->columns(table, QStringLiteral("b b")), QStringList({QStringLiteral("品號"), QStringLiteral("數量")}));
  EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA \"b b\".journal_mode")).toString(), QStringLiteral("delete"));
  c->execute(QStringLiteral("INSERT INTO \"b b\".") + db::quoteId(table) + QStringLiteral(" VALUES ('A', 1)"));
  c->detach(QStringLiteral("b b"));
  EXPECT_THROW(c->tableExists(table, QStringLiteral("b b")), Error);  // no such schema any more
  EXPECT_EQ(Connection::open(other)->scalar(QStringLiteral("SELECT count(*) FROM ") + db::quoteId(table)).toInt(), 1);
}

}  // namespace
