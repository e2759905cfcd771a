// The db layer against the raw SQLite C API on the same work: 100,000 rows of five columns inserted in one
// transaction through one prepared statement, then read back into the same C++ types (text as QString).
// Each variant has its own database file in a temporary folder, journal DELETE, synchronous FULL. The rows are
// built before any timing; after timing, each benchmark checks that it wrote (or read) exactly those rows, so that
// both sides of a pair are seen to have done the same work. The named-row writer is measured with and without its
// conversion of texts bound to number columns.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/db/ReadTransaction.h"
#include "platform/db/SaveTransaction.h"

namespace {

constexpr int kRows = 100000;

struct Item {
  qint64 id = 0;
  QString code;
  QString name;
  double qty = 0;
  double price = 0;
};

const std::vector<Item>& items() {
  static const std::vector<Item> all = [] {
    std::vector<Item> v;
    v.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
      v.push_back({i + 1, QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')),
                   QStringLiteral("不鏽鋼六角螺絲 M%1 × %2 公厘").arg(i % 24 + 3).arg(i % 90 + 10), (i % 500) * 0.25,
                   (i % 9973) / 7.0});
    return v;
  }();
  return all;
}

// What the rows add up to: their count, the sums of the numbers and the total length of the texts. Both sides
// of a pair must reach the same digest as the rows themselves.
struct Digest {
  qint64 count = 0;
  qint64 ids = 0;
  double qty = 0;
  double price = 0;
  qint64 textLength = 0;
  void add(const Item& it) {
    ++count;
    ids += it.id;
    qty += it.qty;
    price += it.price;
    textLength += it.code.size() + it.name.size();
  }
  bool operator==(const Digest&) const = default;
};

Digest expectedDigest() {
  Digest d;
  for (const Item& it : items()) d.add(it);
  return d;
}

const char* const kSchema = "CREATE TABLE 品項(id INTEGER, code TEXT, name TEXT, qty REAL, price REAL);";
const char* const kInsert = "INSERT INTO 品項 VALUES (?, ?, ?, ?, ?)";
const char* const kSelect = "SELECT id, code, name, qty, price FROM 品項";

void check(bool ok, sqlite3* db, const char* what) {
  if (!ok) {
    fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "");
    std::abort();
  }
}

void exec(sqlite3* db, const char* sql) { check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK, db, sql); }

// A fresh database file with the table, made once per variant.
QString databaseFile(const char* name) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!QFileInfo::exists(path)) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK,
          db, "create");
    exec(db, kSchema);
    sqlite3_close(db);
  }
  return path;
}

// The digest of the rows a database file holds, read with the raw API (the same reader for both sides).
Digest storedDigest(const QString& path) {
  sqlite3* db = nullptr;
  check(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, db, "open");
  sqlite3_stmt* st = nullptr;
  check(sqlite3_prepare_v2(db, "SELECT id, code, name, qty, price FROM 品項", -1, &st, nullptr) == SQLITE_OK, db,
        "digest");
  Digest d;
  while (sqlite3_step(st) == SQLITE_ROW) {
    Item it;
    it.id = sqlite3_column_int64(st, 0);
    it.code = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1));
    it.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), sqlite3_column_bytes(st, 2));
    it.qty = sqlite3_column_double(st, 3);
    it.price = sqlite3_column_double(st, 4);
    d.add(it);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return d;
}

// ---- through the layer ----

void insertLayer(db::Connection& c, db::Statement& insert) {
  db::inTransaction(c, [&](db::SaveTransaction&) {
    for (const Item& it : items()) {
      insert.bind(1, it.id);
      insert.bind(2, it.code);
      insert.bind(3, it.name);
      insert.bind(4, it.qty);
      insert.bind(5, it.price);
      insert.run();
    }
  });
}

void BM_InsertLayer(benchmark::State& state) {
  auto c = db::Connection::open(databaseFile("layer.db"));
  db::Statement insert = c->prepare(QString::fromUtf8(kInsert));
  for (auto _ : state) {
    state.PauseTiming();
    c->execute(QStringLiteral("DELETE FROM 品項"));
    state.ResumeTiming();
    insertLayer(*c, insert);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  if (!(storedDigest(c->path()) == expectedDigest())) state.SkipWithError("the stored rows differ");
}

// The named-row writer, each value bound as its column takes it (a text in a number column as its number: the
// quantity comes as a text here), against the same named inserts bound as they come.
db::NamedValues namedRow(const Item& it) {
  return {{QStringLiteral("id"), it.id},
          {QStringLiteral("code"), it.code},
          {QStringLiteral("name"), it.name},
          {QStringLiteral("qty"), QString::number(it.qty)},
          {QStringLiteral("price"), it.price}};
}

void BM_InsertNamedRow(benchmark::State& state) {
  auto c = db::Connection::open(databaseFile("named.db"));
  for (auto _ : state) {
    state.PauseTiming();
    c->execute(QStringLiteral("DELETE FROM 品項"));
    state.ResumeTiming();
    db::inTransaction(*c, [&](db::SaveTransaction& save) {
      for (const Item& it : items()) db::insertRow(save, QStringLiteral("\"main\".\"品項\""), namedRow(it));
    });
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  if (!(storedDigest(c->path()) == expectedDigest())) state.SkipWithError("the stored rows differ");
}

void BM_InsertNamedRowUnconverted(benchmark::State& state) {
  auto c = db::Connection::open(databaseFile("named.db"));
  for (auto _ : state) {
    state.PauseTiming();
    c->execute(QStringLiteral("DELETE FROM 品項"));
    state.ResumeTiming();
    db::inTransaction(*c, [&](db::SaveTransaction& save) {
      for (const Item& it : items()) {
        const db::NamedInsert insert = db::namedInsert(QStringLiteral("\"main\".\"品項\""), namedRow(it));
        save.execute(insert.sql, insert.params);
      }
    });
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  if (!(storedDigest(c->path()) == expectedDigest())) state.SkipWithError("the stored rows differ");
}

void BM_ReadLayer(benchmark::State& state) {
  auto c = db::Connection::open(databaseFile("layer.db"));
  if (c->scalar(QStringLiteral("SELECT count(*) FROM 品項")).toInt() != kRows) {
    c->execute(QStringLiteral("DELETE FROM 品項"));
    db::Statement insert = c->prepare(QString::fromUtf8(kInsert));
    insertLayer(*c, insert);
  }
  db::Statement select = c->prepare(QString::fromUtf8(kSelect));
  Digest read;
  for (auto _ : state) {
    db::ReadTransaction reading(*c);
    read = Digest{};
    Item it;
    while (select.step()) {
      it.id = select.int64(0);
      it.code = select.text(1);
      it.name = select.text(2);
      it.qty = select.real(3);
      it.price = select.real(4);
      benchmark::DoNotOptimize(it);
      read.add(it);
    }
  }
  if (!(read == expectedDigest())) state.SkipWithError("the rows read differ");
  state.SetItemsProcessed(state.iterations() * kRows);
}

// ---- through the raw C API ----

sqlite3* openRaw() {
  sqlite3* db = nullptr;
  check(sqlite3_open_v2(databaseFile("raw.db").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK,
        db, "open");
  sqlite3_busy_timeout(db, 5000);
  exec(db, "PRAGMA journal_mode=DELETE");
  exec(db, "PRAGMA synchronous=FULL");
  return db;
}

sqlite3_stmt* prepareRaw(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK, db, sql);
  return st;
}

void insertRaw(sqlite3* db, sqlite3_stmt* st) {
  exec(db, "BEGIN IMMEDIATE");
  for (const Item& it : items()) {
    sqlite3_bind_int64(st, 1, it.id);
    const QByteArray code = it.code.toUtf8();
    sqlite3_bind_text(st, 2, code.constData(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
    const QByteArray name = it.name.toUtf8();
    sqlite3_bind_text(st, 3, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 4, it.qty);
    sqlite3_bind_double(st, 5, it.price);
    check(sqlite3_step(st) == SQLITE_DONE, db, "insert");
    sqlite3_reset(st);
  }
  exec(db, "COMMIT");
}

void BM_InsertRaw(benchmark::State& state) {
  sqlite3* db = openRaw();
  sqlite3_stmt* insert = prepareRaw(db, kInsert);
  for (auto _ : state) {
    state.PauseTiming();
    exec(db, "DELETE FROM 品項");
    state.ResumeTiming();
    insertRaw(db, insert);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  sqlite3_finalize(insert);
  sqlite3_close(db);
  if (!(storedDigest(databaseFile("raw.db")) == expectedDigest())) state.SkipWithError("the stored rows differ");
}

void BM_ReadRaw(benchmark::State& state) {
  sqlite3* db = openRaw();
  sqlite3_stmt* count = prepareRaw(db, "SELECT count(*) FROM 品項");
  sqlite3_step(count);
  const int rows = sqlite3_column_int(count, 0);
  sqlite3_finalize(count);
  if (rows != kRows) {
    exec(db, "DELETE FROM 品項");
    sqlite3_stmt* insert = prepareRaw(db, kInsert);
    insertRaw(db, insert);
    sqlite3_finalize(insert);
  }
  sqlite3_stmt* select = prepareRaw(db, kSelect);
  Digest read;
  for (auto _ : state) {
    exec(db, "BEGIN");
    read = Digest{};
    Item it;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      it.id = sqlite3_column_int64(select, 0);
      it.code = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                  sqlite3_column_bytes(select, 1));
      it.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                                  sqlite3_column_bytes(select, 2));
      it.qty = sqlite3_column_double(select, 3);
      it.price = sqlite3_column_double(select, 4);
      benchmark::DoNotOptimize(it);
      read.add(it);
    }
    check(rc == SQLITE_DONE, db, "select");
    sqlite3_reset(select);
    exec(db, "COMMIT");
  }
  if (!(read == expectedDigest())) state.SkipWithError("the rows read differ");
  state.SetItemsProcessed(state.iterations() * kRows);
  sqlite3_finalize(select);
  sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_InsertLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertNamedRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertNamedRowUnconverted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  items();  // the rows are built before any timed run
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
