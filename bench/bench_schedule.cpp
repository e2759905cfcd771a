// The production schedule and the shop-floor terminal over generated jobs (a copy of the delivered Polt.db).
// - FillJobGrid: the scheduling grid's rows (all cell texts, progress cells with their history, abnormality marks)
//   for every job, against PlainJobQuery: raw sqlite3 stepping the same jobs joined with their process records,
//   reading every column. The grid's figure should stay within twice the plain query's.
// - TerminalRefresh: the terminal's list of one process with the worker's output, for a work queue of 200 jobs
//   while the job table and its process records grow; its figure should stay flat.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/MadeOnce.h"
#include "platform/db/Connection.h"
#include "polt/scheduling/JobGrid.h"
#include "polt/scheduling/ShopFloor.h"

namespace {

// The newest 200 jobs get a Tmp_Mark row each, and TerminalRefresh expects exactly this many in
// its list. A fixture of fewer jobs than this would queue fewer rows and fail that check.
constexpr int kQueue = 200;
// Each job gets records of WorkType 1 to 3. PlainJobQuery multiplies by this to know its row
// count: 100,000 jobs join to 300,000 rows.
constexpr int kRecordsPerJob = 3;

// Owns a temporary folder with one filled database in it. The folder goes when the fixture is
// destroyed, so the fixture has to outlive the connections opened on `path`.
struct Fixture {
  QTemporaryDir dir;
  QString path;

  explicit Fixture(int jobs) {
    path = dir.filePath(QStringLiteral("Polt.db"));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Polt.db"), path);
    // QFile::copy carries the source's permissions over, so a read-only template would otherwise
    // give a copy that refuses the inserts.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3* raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    // One transaction spans all the inserts; without it SQLite would commit each row by itself,
    // which is far slower at 100,000 jobs.
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* job = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, ListAcc, OrderDate, "
                       "CusName, PicKy, PlanStart, Amount, SWork, CWork) VALUES (?, ?, '1', ?, '不銹鋼機架', 20, 3, "
                       "1130305, '甲乙', '新圖', 1130301, 1250, '11111111', ?)",
                       -1, &job, nullptr);
    sqlite3_stmt* record = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO Mark_son (SNum, WorkType, Worker, SDate, EDate, Pause, MarkQ, HTime) "
                       "VALUES (?, ?, ?, ?, ?, 0, 20, 10800)",
                       -1, &record, nullptr);
    sqlite3_stmt* queue = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO Tmp_Mark (SNum, SOp, OrderNum, PrtNum, MarkQ, OrderDate, CusName, PlanStart, "
                       "Amount, SWork) VALUES (?, ?, 'S1', 'P1', 20, 1130305, '甲乙', 1130301, 1250, '11111111')",
                       -1, &queue, nullptr);
    const char* workers[] = {"AB", "CD", "EF", "GH"};
    for (int n = 1; n <= jobs; ++n) {
      const QByteArray order = QByteArray("S") + QByteArray::number(1130000 + n);
      const QByteArray product = QByteArray("P-") + QByteArray::number(n % 5000);
      sqlite3_bind_int(job, 1, n);
      sqlite3_bind_text(job, 2, order.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(job, 3, product.constData(), -1, SQLITE_TRANSIENT);
      // CWork is 1 for the queued jobs and 0 for the others, by the same test that adds the
      // Tmp_Mark row below.
      sqlite3_bind_int(job, 4, n > jobs - kQueue ? 1 : 0);
      sqlite3_step(job);
      sqlite3_reset(job);
      // Older jobs were made earlier: about twenty jobs a day up to 10 January 2024.
      const QDate day = QDate(2024, 1, 10).addDays(-(jobs - n) / 20);
      // The division truncates toward zero, so the newest twenty jobs fall on 10 January; of 1,000
      // jobs, the first is -999 / 20 = -49 days away, on 22 November 2023. The newest 200 jobs
      // fill 1 to 10 January at any size, so the records of that month do not grow with the table.
      // Start and end are three hours apart, matching the HTime of 10800 seconds.
      const QByteArray start = day.toString(QStringLiteral("yyyy-MM-dd 08:00:00")).toUtf8();
      const QByteArray end = day.toString(QStringLiteral("yyyy-MM-dd 11:00:00")).toUtf8();
      for (int p = 1; p <= kRecordsPerJob; ++p) {
        sqlite3_bind_text(record, 4, start.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(record, 5, end.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(record, 1, n);
        sqlite3_bind_int(record, 2, p);
        // The worker rotates with job and process: AB gets a record where n + p divides by 4, so
        // three jobs in four have one of AB's, 150 among the newest 200. The names are literals
        // that outlive the statement, hence SQLITE_STATIC.
        sqlite3_bind_text(record, 3, workers[(n + p) % 4], -1, SQLITE_STATIC);
        sqlite3_step(record);
        sqlite3_reset(record);
      }
      // The queue holds the newest jobs, the ones still in production.
      if (n > jobs - kQueue) {
        sqlite3_bind_int(queue, 1, n);
        // Numbers the queue from 1: of 1,000 jobs, job 801 gets 1 and job 1,000 gets 200.
        sqlite3_bind_int(queue, 2, n - (jobs - kQueue));
        sqlite3_step(queue);
        sqlite3_reset(queue);
      }
    }
    // Statements are finalized before the close, since sqlite3_close refuses a connection that
    // still has some open.
    sqlite3_finalize(job);
    sqlite3_finalize(record);
    sqlite3_finalize(queue);
    // AB is the worker TerminalRefresh asks for. ANALYZE runs after the commit, over the full
    // tables, so that the query planner has statistics for them.
    sqlite3_exec(raw, "INSERT INTO CUser (ID, Name, Amount) VALUES ('AB', '甲', 50000); COMMIT; ANALYZE;", nullptr,
                 nullptr, nullptr);
    sqlite3_close(raw);
  }
};

Fixture& fixture(int jobs) { return madeOnce<Fixture>(jobs); }

void FillJobGrid(benchmark::State& state) {
  const int jobs = int(state.range(0));
  auto connection = db::Connection::open(fixture(jobs).path);
  for (auto _ : state) {
    const auto rows = polt::readJobRows(*connection, {});
    if (int(rows.size()) != jobs) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(rows.data());
  }
  // Counts jobs, as PlainJobQuery does although it steps three rows a job, so that the two rates
  // compare directly.
  state.SetItemsProcessed(state.iterations() * jobs);
}

void PlainJobQuery(benchmark::State& state) {
  const int jobs = int(state.range(0));
  sqlite3* raw = nullptr;
  sqlite3_open_v2(fixture(jobs).path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(raw,
                     "SELECT m.*, s.* FROM Mark m LEFT JOIN Mark_son s ON s.SNum = m.SNum ORDER BY m.rowid, s.rowid",
                     -1, &s, nullptr);
  for (auto _ : state) {
    int rows = 0;
    qint64 bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      ++rows;
      for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) {
        // Asking for text makes SQLite convert numbers too, so every column costs a real read. The
        // text is null for an SQL NULL, which adds nothing to the sum.
        const unsigned char* text = sqlite3_column_text(s, c);
        bytes += text ? sqlite3_column_bytes(s, c) : 0;
      }
    }
    // Rewinds the statement, prepared once outside the timing, so that the next iteration steps
    // from the first row again.
    sqlite3_reset(s);
    if (rows != jobs * kRecordsPerJob) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(bytes);
  }
  sqlite3_finalize(s);
  sqlite3_close(raw);
  state.SetItemsProcessed(state.iterations() * jobs);
}

void TerminalRefresh(benchmark::State& state) {
  const int jobs = int(state.range(0));
  auto connection = db::Connection::open(fixture(jobs).path);
  // A fixed time in the month of the newest records keeps the output independent of the day the
  // benchmark runs.
  const QDateTime now(QDate(2024, 1, 15), QTime(10, 30));
  for (auto _ : state) {
    // The fixture writes no Mark_son record with WorkType 4, so no queued job has one for the
    // process asked for here.
    const polt::WorkList list = polt::listWorkQueue(*connection, 4, QStringLiteral("AB"));
    const polt::WorkerOutput output = polt::workerOutput(*connection, QStringLiteral("AB"), now);
    if (list.rows.size() != size_t(kQueue)) state.SkipWithError("wrong list");
    benchmark::DoNotOptimize(output.month);
  }
}

}  // namespace

BENCHMARK(FillJobGrid)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainJobQuery)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TerminalRefresh)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Must exist before the benchmarks run, because the fixture finds its template through
  // applicationDirPath().
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
