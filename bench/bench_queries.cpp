// The document search of the query dialogs against the raw SQLite C API on the same work: 100,000 delivery notes
// with 500,000 lines (a generated fixture), one month of one customer. The library side builds the statement from
// the condition row and the period and runs it as the search button does (runQuery, rows read into a
// recordset); the raw side prepares the very same statement text, binds the same values and steps it, reading
// every column. Both check that they found the same number of rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/print/queries/CustomCondition.h"
#include "ganu/print/queries/QueryBuilder.h"
#include "platform/db/Connection.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompter.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kLinesPerNote = 5;
constexpr int kCustomers = 500;

// Members are destroyed in reverse order, so the query context and the connection go before the
// session they were made under, and the temporary folder, declared first, is removed last, once
// the database is closed.
struct Fixture {
  QTemporaryDir dir;
  QString path;
  ganu::Session session;
  std::unique_ptr<ganu::SessionScope> scope;
  std::unique_ptr<db::Connection> connection;
  std::unique_ptr<ganu::queries::QueryContext> context;
  ganu::queries::BuiltQuery built;
  // Row count left by the library benchmark for the raw one to compare with; 0 means no count yet,
  // and -1 stands for a run that gave no result.
  int expectedRows = 0;

  Fixture() {
    session.services.prompter = std::make_shared<platform::ScriptedPrompter>();
    session.services.clock = std::make_shared<platform::FixedClock>(QDateTime(QDate(2024, 6, 30), QTime(9, 0)));
    session.gYMDate = 0;
    scope = std::make_unique<ganu::SessionScope>(session);
    path = dir.filePath(QStringLiteral("GanuDv.db"));
    // The tables must be written and their handle closed before the connection opens the file and
    // the context is read from it.
    generate();
    connection = db::Connection::open(path);
    context = std::make_unique<ganu::queries::QueryContext>(
        ganu::queries::QueryContext::read(*connection, ganu::queries::Variant::Document, QStringLiteral("出貨單")));
    ganu::queries::QueryInput input;
    // Customer 42 owns every 500th note: 42, 542, 1042 and so on. Notes 16439 to 24931 are dated
    // in March, so the search covers 17 of its notes, 16542 to 24542, with 85 lines.
    input.rows[0] = {QStringLiteral("廠商編號"), QStringLiteral("="), QStringLiteral("C0042")};
    input.periodFrom = QStringLiteral("2024/03/01");
    input.periodTo = QStringLiteral("2024/03/31");
    input.shownColumns = QStringLiteral("出貨單.編號,日期,廠商編號,品號,品名,數量,單價,小計");
    built = ganu::queries::BuildQuery(*context, input);
  }

  void generate() {
    sqlite3* raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    // The script ends in BEGIN, so all 600,000 inserts share one transaction, ended by the COMMIT
    // after the loops. Without it each insert would be a commit of its own.
    const char* ddl = R"(
      CREATE TABLE 出貨單 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 廠商編號 TEXT COLLATE NOCASE, 廠商名稱 TEXT COLLATE NOCASE,
                          合計 REAL DEFAULT 0, 備註 TEXT COLLATE NOCASE, 日期 INTEGER DEFAULT 0);
      CREATE TABLE 出貨單明細 (編號 TEXT COLLATE NOCASE, 品號 TEXT COLLATE NOCASE, 品名 TEXT COLLATE NOCASE,
                              數量 REAL DEFAULT 0, 單價 REAL DEFAULT 0, 小計 REAL DEFAULT 0, 明細備註 TEXT COLLATE NOCASE,
                              項次 REAL DEFAULT 0);
      CREATE INDEX 出貨單明細_編號 ON 出貨單明細 (編號, 項次);
      BEGIN;)";
    sqlite3_exec(raw, ddl, nullptr, nullptr, nullptr);
    sqlite3_stmt* note = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO 出貨單 VALUES (?, ?, ?, 0, '', ?)", -1, &note, nullptr);
    sqlite3_prepare_v2(raw, "INSERT INTO 出貨單明細 VALUES (?, ?, ?, ?, ?, ?, '', ?)", -1, &line, nullptr);
    for (int n = 0; n < kNotes; ++n) {
      const QByteArray number = QStringLiteral("D%1").arg(n, 7, 10, QLatin1Char('0')).toUtf8();
      const QByteArray customer = QStringLiteral("C%1").arg(n % kCustomers, 4, 10, QLatin1Char('0')).toUtf8();
      // Multiplying before dividing spreads the notes evenly, about 274 a day, over days 0 to 364.
      // Note 16542 gives 6037830 / 100000 = 60, which is 1 March 2024.
      const int day = n * 365 / kNotes;  // one year of notes
      const QDate date = QDate(2024, 1, 1).addDays(day);
      // Dates are stored as yyyymmdd integers, 1 March 2024 as 20240301, so comparing the numbers
      // compares the dates.
      const int dateNumber = date.year() * 10000 + date.month() * 100 + date.day();
      sqlite3_bind_text(note, 1, number.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(note, 2, customer.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(note, 3, "客戶名稱", -1, SQLITE_STATIC);
      sqlite3_bind_int(note, 4, dateNumber);
      sqlite3_step(note);
      // A stepped statement must be reset before it can be bound and run again for the next note.
      sqlite3_reset(note);
      for (int l = 0; l < kLinesPerNote; ++l) {
        // The lines of a note take five consecutive products, wrapping at 5000: note 42 gets
        // P00294 to P00298.
        const QByteArray product = QStringLiteral("P%1").arg((n * 7 + l) % 5000, 5, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(line, 1, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 2, product.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 3, "不鏽鋼六角螺絲", -1, SQLITE_STATIC);
        sqlite3_bind_double(line, 4, l + 1);
        sqlite3_bind_double(line, 5, 12.5);
        sqlite3_bind_double(line, 6, (l + 1) * 12.5);
        sqlite3_bind_double(line, 7, l + 1);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
    }
    // Both statements are finalized before the close, since sqlite3_close refuses a handle that
    // still has statements.
    sqlite3_finalize(note);
    sqlite3_finalize(line);
    sqlite3_exec(raw, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
};

// Built on the first call and shared by both benchmarks, so the data is generated once, ahead of
// the timed loops.
Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_DocumentSearch_Library(benchmark::State& state) {
  Fixture& f = fixture();
  int rows = 0;
  for (auto _ : state) {
    // The statement was built once in the fixture, so this times running it and reading its rows,
    // not building it.
    const auto result = ganu::queries::runQuery(*f.connection, *f.context, f.built, QString());
    rows = result ? result->rowCount() : -1;
    benchmark::DoNotOptimize(rows);
  }
  f.expectedRows = rows;
  state.counters["rows"] = rows;
}

void BM_DocumentSearch_RawSqlite(benchmark::State& state) {
  Fixture& f = fixture();
  sqlite3* raw = nullptr;
  sqlite3_open_v2(f.path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
  const QByteArray sql = f.built.statement.text.toUtf8();
  int rows = 0;
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    // Prepared anew in each iteration, so parsing and planning count in the raw time, while
    // opening the handle does not.
    sqlite3_prepare_v2(raw, sql.constData(), -1, &stmt, nullptr);
    int index = 1;
    for (const QVariant& value : f.built.statement.params) {
      if (value.metaType().id() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        // SQLite has to copy the bytes, because text is gone at the end of this block, before the
        // first step.
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
      } else if (value.metaType().id() == QMetaType::Double) {
        sqlite3_bind_double(stmt, index, value.toDouble());
      } else {
        sqlite3_bind_int64(stmt, index, value.toLongLong());
      }
      ++index;
    }
    std::vector<std::vector<QVariant>> result;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<QVariant> row;
      row.reserve(size_t(columns));
      for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER: row.emplace_back(sqlite3_column_int64(stmt, c)); break;
          case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt, c)); break;
          case SQLITE_NULL: row.emplace_back(); break;
          default:
            row.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                               sqlite3_column_bytes(stmt, c)));
        }
      }
      result.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    rows = int(result.size());
    benchmark::DoNotOptimize(rows);
  }
  sqlite3_close(raw);
  // With no count from the library side, as when a filter runs this benchmark alone, the
  // comparison is skipped.
  if (f.expectedRows && rows != f.expectedRows) std::abort();  // both sides must find the same rows
  state.counters["rows"] = rows;
}

// Benchmarks run in the order registered, so the library side comes first and leaves its count for
// the raw side.
BENCHMARK(BM_DocumentSearch_Library)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentSearch_RawSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
