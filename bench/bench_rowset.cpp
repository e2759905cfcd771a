// The delivery-note window's row set on 1,000, 100,000 and 1,000,000 notes: opening it and showing the last note
// (what the window does when it opens), beside the least a window needs in plain sqlite3 (the count of the rows
// and the one row shown, every column read, statements prepared once); moving next and previous from the last
// note, with a page read and without; and 第一筆 and 末筆 after another workstation wrote. Memory per size: the heap
// the row set holds once open on its last note (glibc's count of bytes in use), the most SQLite memory in use while
// it opens, and the process's peak resident size once the size has been run (run one size per process to compare
// those: --benchmark_filter=.../1000000).
//
// The files are made once (the delivered GanuDv template filled in one transaction with a prepared insert) and
// kept beside the benchmark for the next run (bench-data/); delete that folder to make them again.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Snapshot.h"

namespace {

const QString kTable = QStringLiteral("出貨單");

// --- The files ---------------------------------------------------------------------------------------------------

QString dataFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/bench-data"); }

bool holdsNotes(const QString& path, int notes) {
  if (!QFile::exists(path)) return false;
  try {
    auto c = db::Connection::open(path);
    return c->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt() == notes;
  } catch (const std::exception&) {
    return false;
  }
}

void check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
}

// Notes as the window stores them: numbers of a date prefix and a serial, in the order they were written, a
// customer of 500, totals, dates, the statement mark, a remark.
void fill(const QString& path, int notes) {
  sqlite3* db = nullptr;
  check(sqlite3_open(path.toUtf8().constData(), &db), db);
  check(sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* insert = nullptr;
  check(sqlite3_prepare_v2(db,
                           "INSERT INTO 出貨單 (編號, 廠商編號, 廠商名稱, 製單員, 業務員, 單據附註, 合計, 稅金, 總計, "
                           "應款, 發票號碼, 對帳單號, 送貨地址, 收貨人, 日期, 請款日期, 付款方式, 狀況, 幣別, 稅金種類, "
                           "Nu, Ts) VALUES (?, ?, ?, '王小明', '李業務', '請於上午送達', ?, ?, ?, ?, ?, '未入帳', "
                           "'台北市中山區松江路100號', '陳先生', ?, ?, '月結', 1, 'NT$', 1, 10, 0)",
                           -1, &insert, nullptr),
        db);
  for (int n = 0; n < notes; ++n) {
    const int day = n / 40;  // forty notes a day
    const int date = 20100101 + (day / 336) * 10000 + ((day / 28) % 12) * 100 + day % 28;
    const QByteArray number = (QString::number(date / 10000 - 1911) + QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0')))
                                  .toUtf8();
    const QByteArray customer = QStringLiteral("C%1").arg(n % 500, 5, 10, QLatin1Char('0')).toUtf8();
    const QByteArray name = (QStringLiteral("客戶公司") + QString::number(n % 500)).toUtf8();
    const QByteArray invoice = QStringLiteral("AB%1").arg(n, 8, 10, QLatin1Char('0')).toUtf8();
    const double total = 1000 + n % 9000;
    sqlite3_bind_text(insert, 1, number.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, customer.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, name.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert, 4, total);
    sqlite3_bind_double(insert, 5, total * 0.05);
    sqlite3_bind_double(insert, 6, total * 1.05);
    sqlite3_bind_double(insert, 7, total * 1.05);
    sqlite3_bind_text(insert, 8, invoice.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 9, date);
    sqlite3_bind_int(insert, 10, date);
    check(sqlite3_step(insert), db);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_close(db);
}

QString notesFile(int notes) {
  const QString path = dataFolder() + QStringLiteral("/GanuDv-%1.db").arg(notes);
  if (holdsNotes(path, notes)) return path;
  QDir().mkpath(dataFolder());
  QFile::remove(path);
  const QString tmpl = QCoreApplication::applicationDirPath() + QStringLiteral("/DBS/NewSDB/GanuDv.db");
  if (!QFile::copy(tmpl, path)) {
    std::fprintf(stderr, "cannot copy the delivered %s\n", qPrintable(tmpl));
    std::exit(1);
  }
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  std::fprintf(stderr, "making %d notes in %s\n", notes, qPrintable(path));
  fill(path, notes);
  return path;
}

// One open connection per file, as a session keeps its files open.
db::Connection& connectionFor(int notes) {
  static std::map<int, std::unique_ptr<db::Connection>> open;
  auto& c = open[notes];
  if (!c) c = db::Connection::open(notesFile(notes));
  return *c;
}

// What the window shows of the current note: every column.
qsizetype showCurrent(const db::Snapshot& notes) {
  qsizetype shown = 0;
  for (const QString& column : notes.columnNames()) shown += notes.value(column).toString().size();
  return shown;
}

long long heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

void reportMemory(benchmark::State& state, int notes) {
  // One opening outside the timing, measured for what it holds.
  db::Connection& c = connectionFor(notes);
  sqlite3_int64 current = 0, high = 0;
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &high, 1);
  const long long sqliteBefore = current;
  const long long heapBefore = heapInUse();
  {
    db::Snapshot set = db::Snapshot::open(c, kTable);
    set.moveLast();
    benchmark::DoNotOptimize(showCurrent(set));
    if (set.rowCount() != notes) state.SkipWithError("the row set counts another number of notes");
    state.counters["held_kB"] = double(heapInUse() - heapBefore) / 1024.0;
  }
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &high, 0);
  state.counters["sqlite_peak_kB"] = double(high - sqliteBefore) / 1024.0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["process_peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// --- Opening on the last note --------------------------------------------------------------------------------------

void BM_RowSetOpenAtLastNote(benchmark::State& state) {
  const int notes = int(state.range(0));
  db::Connection& c = connectionFor(notes);
  for (auto _ : state) {
    db::Snapshot set = db::Snapshot::open(c, kTable);
    set.moveLast();
    benchmark::DoNotOptimize(showCurrent(set));
    benchmark::DoNotOptimize(set.rowCount());
  }
  reportMemory(state, notes);
}
BENCHMARK(BM_RowSetOpenAtLastNote)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The least a window needs in plain sqlite3: the count and the one row shown, each column read as text or number.
void BM_PlainCountAndLastRow(benchmark::State& state) {
  const int notes = int(state.range(0));
  sqlite3* db = connectionFor(notes).handle();
  sqlite3_stmt* count = nullptr;
  sqlite3_stmt* last = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM 出貨單", -1, &count, nullptr);
  sqlite3_prepare_v2(db, "SELECT * FROM 出貨單 ORDER BY rowid DESC LIMIT 1", -1, &last, nullptr);
  for (auto _ : state) {
    sqlite3_step(count);
    const int rows = sqlite3_column_int(count, 0);
    sqlite3_reset(count);
    long long shown = 0;
    if (sqlite3_step(last) == SQLITE_ROW) {
      const int n = sqlite3_column_count(last);
      for (int i = 0; i < n; ++i) {
        if (sqlite3_column_type(last, i) == SQLITE_TEXT)
          shown += sqlite3_column_bytes(last, i) + (sqlite3_column_text(last, i) != nullptr);
        else
          shown += static_cast<long long>(sqlite3_column_double(last, i));
      }
    }
    sqlite3_reset(last);
    if (rows != notes) state.SkipWithError("the count is another number of notes");
    benchmark::DoNotOptimize(shown);
  }
  sqlite3_finalize(count);
  sqlite3_finalize(last);
}
BENCHMARK(BM_PlainCountAndLastRow)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// --- Moving ------------------------------------------------------------------------------------------------------

// Previous and next, a note each, walking 200 notes back from the last and forward again, each note shown: one
// page read in 32 moves.
void BM_RowSetPreviousAndNext(benchmark::State& state) {
  const int notes = int(state.range(0));
  db::Snapshot set = db::Snapshot::open(connectionFor(notes), kTable);
  set.moveLast();
  int step = -1, walked = 0;
  for (auto _ : state) {
    if (step < 0)
      set.movePrevious();
    else
      set.moveNext();
    benchmark::DoNotOptimize(showCurrent(set));
    if (++walked == 200) {
      walked = 0;
      step = -step;
    }
  }
  if (set.position() < notes - 201 || set.position() > notes - 1) state.SkipWithError("the walk went astray");
}
BENCHMARK(BM_RowSetPreviousAndNext)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The dearer move: previous right after the set opened on its last note, which reads the page before it.
void BM_RowSetPreviousReadingAPage(benchmark::State& state) {
  const int notes = int(state.range(0));
  db::Connection& c = connectionFor(notes);
  for (auto _ : state) {
    state.PauseTiming();
    db::Snapshot set = db::Snapshot::open(c, kTable);
    set.moveLast();
    state.ResumeTiming();
    set.movePrevious();
    benchmark::DoNotOptimize(showCurrent(set));
    state.PauseTiming();
    if (set.position() != notes - 2) state.SkipWithError("previous went astray");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RowSetPreviousReadingAPage)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Find by number (the find key's choice), alternately a note in the middle and one at a quarter, so that every
// find searches the stored table and counts the position of the note it finds.
void BM_RowSetFindFarAway(benchmark::State& state) {
  const int notes = int(state.range(0));
  db::Snapshot set = db::Snapshot::open(connectionFor(notes), kTable);
  const int rows[] = {notes / 2, notes / 4};
  QVariant numbers[2];
  for (int i = 0; i < 2; ++i) {
    set.moveTo(rows[i]);
    numbers[i] = set.value(QStringLiteral("編號"));
  }
  int which = 0;
  for (auto _ : state) {
    if (!set.find(QStringLiteral("編號"), numbers[which]) || set.position() != rows[which])
      state.SkipWithError("not found at its place");
    benchmark::DoNotOptimize(showCurrent(set));
    which = 1 - which;
  }
}
BENCHMARK(BM_RowSetFindFarAway)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Find of a recent note (fifty before the last) from the last note, where the window opens.
void BM_RowSetFindARecentNote(benchmark::State& state) {
  const int notes = int(state.range(0));
  db::Snapshot set = db::Snapshot::open(connectionFor(notes), kTable);
  set.moveTo(notes - 50);
  const QVariant number = set.value(QStringLiteral("編號"));
  for (auto _ : state) {
    state.PauseTiming();
    set.moveLast();
    set.moveFirst();
    set.moveLast();  // only the last note held
    state.ResumeTiming();
    if (!set.find(QStringLiteral("編號"), number) || set.position() != notes - 50) state.SkipWithError("not found");
    benchmark::DoNotOptimize(showCurrent(set));
  }
}
BENCHMARK(BM_RowSetFindARecentNote)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// 第一筆 or 末筆 (the second argument: 0 first, 1 last) right after another workstation stored a note or deleted
// it again, so that every press has to find out how many notes are stored.
void BM_RowSetEndKeyAfterAWriteElsewhere(benchmark::State& state) {
  const int notes = int(state.range(0));
  const bool last = state.range(1) != 0;
  db::Connection& c = connectionFor(notes);
  const std::unique_ptr<db::Connection> other = db::Connection::open(notesFile(notes));
  db::Snapshot set = db::Snapshot::open(c, kTable);
  bool stored = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (stored)
      other->execute(QStringLiteral("DELETE FROM 出貨單 WHERE 編號 = 'X0000000'"));
    else
      other->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 廠商名稱, 日期) VALUES ('X0000000', 'C00001', "
                                    "'客戶公司1', '2026/12/31')"));
    stored = !stored;
    state.ResumeTiming();
    last ? set.moveLast() : set.moveFirst();
    benchmark::DoNotOptimize(showCurrent(set));
    state.PauseTiming();
    const int count = notes + (stored ? 1 : 0);
    if (set.rowCount() != count || set.position() != (last ? count - 1 : 0))
      state.SkipWithError("the end is not at its place among the notes stored");
    state.ResumeTiming();
  }
  if (stored) other->execute(QStringLiteral("DELETE FROM 出貨單 WHERE 編號 = 'X0000000'"));
}
BENCHMARK(BM_RowSetEndKeyAfterAWriteElsewhere)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// --- A session at the window -----------------------------------------------------------------------------------

// What a record window does over a busy file: it opens on the last note; another workstation stores 1,000 notes;
// then 末筆, 10,000 notes back and 10,000 forward, each note shown, and a find of a note near the start, one in the
// middle and one near the end. The two steps of the window are functions of their own, so that a count of
// instructions can take them alone, without the other workstation's writing:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*windowOpens*'
//            --toggle-collect='*windowBrowses*' bench_rowset --benchmark_filter=WindowSession/1000000
constexpr int kStoredElsewhere = 1000;
constexpr int kMoves = 10000;

[[gnu::noinline]] db::Snapshot windowOpens(db::Connection& c) {
  db::Snapshot set = db::Snapshot::open(c, kTable);
  set.moveLast();
  benchmark::DoNotOptimize(showCurrent(set));
  return set;
}

[[gnu::noinline]] qsizetype windowBrowses(db::Snapshot& set, const QVariant (&numbers)[3]) {
  qsizetype shown = 0;
  set.moveLast();
  for (int i = 0; i < kMoves; ++i) {
    set.movePrevious();
    shown += showCurrent(set);
  }
  for (int i = 0; i < kMoves; ++i) {
    set.moveNext();
    shown += showCurrent(set);
  }
  for (const QVariant& number : numbers) {
    if (!set.find(QStringLiteral("編號"), number)) return -1;
    shown += showCurrent(set);
  }
  return shown;
}

void storeElsewhere(db::Connection& other) {
  db::SaveTransaction save(other);
  for (int i = 0; i < kStoredElsewhere; ++i)
    other.execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 廠商名稱, 日期) VALUES (?, 'C00001', '客戶公司1', "
                                 "'2026/12/31')"),
                  {QStringLiteral("X%1").arg(i, 7, 10, QLatin1Char('0'))});
  save.commit();
}

void BM_RowSetWindowSession(benchmark::State& state) {
  const int notes = int(state.range(0));
  db::Connection& c = connectionFor(notes);
  const std::unique_ptr<db::Connection> other = db::Connection::open(notesFile(notes));
  QVariant numbers[3];
  {
    const int rows[] = {100, notes / 2, notes - 100};
    db::Snapshot set = db::Snapshot::open(c, kTable);
    for (int i = 0; i < 3; ++i) {
      set.moveTo(rows[i]);
      numbers[i] = set.value(QStringLiteral("編號"));
    }
  }
  for (auto _ : state) {
    db::Snapshot set = windowOpens(c);
    state.PauseTiming();
    storeElsewhere(*other);
    state.ResumeTiming();
    if (windowBrowses(set, numbers) < 0) state.SkipWithError("a note was not found");
    state.PauseTiming();
    other->execute(QStringLiteral("DELETE FROM 出貨單 WHERE 編號 LIKE 'X%'"));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RowSetWindowSession)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
