// The stock engine's speed over a prepared data folder (journal DELETE; synchronous FULL, OFF for the scratch
// file, as the program opens them):
//  - a nine-level bill of materials of 2,551 nodes, as large as the path codes allow (31 of their 32 characters),
//    exploded into 產品分析 by the explosion itself and, for comparison, by one SQLite recursive query that computes
//    the same rows (checked equal before timing). Each pair runs at the level limit of its argument (3 levels: 13
//    rows; 9 levels: 2,551 rows), sets that limit itself and checks its row count after timing;
//  - a 20-line delivery note whose lines explode into 120 component rows, with its stock and its voucher: the
//    posting (analysis, posting plan, one run writing the note, the stock, the component rows and the voucher)
//    against the same rows written directly with sqlite3 (the analysis rows in one commit of the scratch file,
//    the rest in one commit of the note's file with the master and accounting files attached, each file at the
//    durability the program gives it). Both sides are checked after every run to have written the same rows, and
//    every run starts from the same state (restored outside the timing). Each run also counts the disk syncs it
//    made (counter "syncs"), through a counting layer over SQLite's file system;
//  - the reversal (the delete) of the 50-line note with 300 component rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/VoucherPosting.h"
#include "tests/support/DataFolderFixture.h"
#include "bench/RawNoteSide.h"
#include "bench/SyncCounter.h"

namespace {

using namespace ganu;

// A prepared data folder with the session open over it.
class Folder : public test::DataFolderTest {
 public:
  Folder() { openDatabases(); }
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

const QString kRoot = QStringLiteral("L1-0");

// Levels 1 to 6: three components each; levels 7 and 8: one each. Level counts 1, 3, 9, 27, 81, 243, 729, 729, 729.
void buildNineLevelBill(db::Connection& master) {
  db::inTransaction(master, [&](db::SaveTransaction&) {
    db::Statement product = master.prepare(
        QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 類別, 加工成本) VALUES (?, ?, ?, '零件', ?)"));
    db::Statement line = master.prepare(
        QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES (?, ?, ?, ?, ?, ?)"));
    int count = 1;
    for (int level = 1; level <= 9; ++level) {
      for (int i = 0; i < count; ++i) {
        const QString code = QStringLiteral("L%1-%2").arg(level).arg(i);
        product.bind(1, code);
        product.bind(2, code + QStringLiteral("名"));
        product.bind(3, double(i % 50));
        product.bind(4, level + i * 0.5);
        product.run();
        if (level == 9) continue;
        const int fanOut = level <= 6 ? 3 : 1;
        for (int k = 0; k < fanOut; ++k) {
          const QString child = QStringLiteral("L%1-%2").arg(level + 1).arg(i * fanOut + k);
          line.bind(1, code);
          line.bind(2, child);
          line.bind(3, child + QStringLiteral("名"));
          line.bind(4, double(k + 1));
          line.bind(5, 2.5 * (k + 1));
          line.bind(6, k + 1);
          line.run();
        }
      }
      count *= level <= 6 ? 3 : 1;
    }
  });
}

// The same rows as ExplodeBom, in one INSERT ... WITH RECURSIVE on the scratch connection with the master file
// attached as "m". A node's key is the chain of (項次, rowid) of the bill lines down to it, so that the keys of
// one level sort as the explosion takes its rows; the level counter is the row number within the level, and the
// path code is built down the tree from the parents' path codes.
const char* const kRecursive = R"SQL(
INSERT INTO 產品分析 (Nu, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11)
WITH RECURSIVE
  tree(lvl, key, parentKey, code, name, perParent, price) AS (
    SELECT 1, '', NULL, ?1, (SELECT IFNULL(名稱, '') FROM m.產品 WHERE 編號 = ?1), 1.0, NULL
    UNION ALL
    SELECT t.lvl + 1, t.key || printf('%08d%012d', b.項次, b.rowid), t.key, IFNULL(b.組件號, ''),
           IFNULL(b.組件名, ''), IFNULL(b.組成量, 0), IFNULL(b.價格, 0)
    FROM tree t JOIN m.產品組成件 b ON b.編號 = t.code
    WHERE t.lvl < ?2
  ),
  numbered AS MATERIALIZED (
    SELECT *, row_number() OVER (PARTITION BY lvl ORDER BY key) AS counter,
           row_number() OVER (ORDER BY lvl, key) AS nu
    FROM tree
  ),
  paths(key, path) AS (
    SELECT '', '101'
    UNION ALL
    SELECT n.key, p.path || n.lvl || printf('%02d', n.counter)
    FROM paths p JOIN numbered n ON n.parentKey = p.key
  )
SELECT n.nu, n.code, n.name,
       IFNULL(p.加工成本, 0),
       CASE WHEN n.lvl = 1 THEN IFNULL(p.加工成本, 0) ELSE n.price END,
       IFNULL(p.庫存, 0),
       paths.path, n.lvl,
       CASE WHEN p.編號 IS NULL AND n.lvl > 1 THEN '遺失' ELSE IFNULL(p.類別, '') END,
       n.perParent, '', ''
FROM numbered n JOIN paths ON paths.key = n.key
LEFT JOIN m.產品 p ON p.編號 = n.code
ORDER BY n.nu
)SQL";

void explodeRecursively(db::Connection& scratch, int levels) {
  db::inTransaction(scratch, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM 產品分析"));
    save.execute(QString::fromUtf8(kRecursive), {kRoot, levels});
  });
}

QStringList analysisRows(db::Connection& scratch) {
  QStringList rows;
  const db::Recordset r = scratch.query(QStringLiteral("SELECT * FROM 產品分析 ORDER BY Nu"));
  for (const auto& row : r.rows()) {
    QStringList fields;
    for (const QVariant& v : row) fields << NzStr(v);
    rows << fields.join(QLatin1Char('|'));
  }
  return rows;
}

bool prepareExplosion() {
  Session& s = folder->current();
  s.gPrtLevel = 9;
  buildNineLevelBill(*s.gConnMaster);
  s.gConnTemp->attach(s.gConnMaster->path(), QStringLiteral("m"));
  ExplodeBom(kRoot, QString(), 1);
  const QStringList ours = analysisRows(*s.gConnTemp);
  explodeRecursively(*s.gConnTemp, 9);
  const QStringList recursive = analysisRows(*s.gConnTemp);
  int longest = 0;
  for (const AnalysisRow& r : bom::readAnalysis()) longest = std::max(longest, int(r.path.size()));
  std::fprintf(stderr, "explosion: %lld rows, longest path code %d characters, %s\n", (long long)ours.size(), longest,
               ours == recursive ? "recursive query gives the same rows" : "ROWS DIFFER");
  return ours.size() == 2551 && ours == recursive;
}

int analysisRowCount() {
  return folder->current().gConnTemp->scalar(QStringLiteral("SELECT count(*) FROM 產品分析")).toInt();
}

// The rows a level limit gives over the nine-level bill.
int rowsAtLevels(int levels) {
  int rows = 0, count = 1;
  for (int level = 1; level <= levels; ++level) {
    rows += count;
    count *= level <= 6 ? 3 : 1;
  }
  return rows;
}

void BM_ExplodeBill(benchmark::State& state) {
  const int levels = int(state.range(0));
  folder->current().gPrtLevel = levels;
  for (auto _ : state) ExplodeBom(kRoot, QString(), 1);
  if (analysisRowCount() != rowsAtLevels(levels)) state.SkipWithError("wrong row count");
  state.counters["rows"] = analysisRowCount();
}
BENCHMARK(BM_ExplodeBill)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_ExplodeBillRecursiveQuery(benchmark::State& state) {
  const int levels = int(state.range(0));
  for (auto _ : state) explodeRecursively(*folder->current().gConnTemp, levels);
  if (analysisRowCount() != rowsAtLevels(levels)) state.SkipWithError("wrong row count");
  state.counters["rows"] = analysisRowCount();
}
BENCHMARK(BM_ExplodeBillRecursiveQuery)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

// ---- A 50-line delivery note with components ----

PlainLines noteLines(int count) {
  PlainLines lines;
  for (int i = 0; i < count; ++i) {
    DocLine l;
    l.code = QStringLiteral("M%1").arg(i);
    l.name = l.code;
    l.quantity = 1 + i % 4;
    l.stock = 1000;
    l.newStock = 1000 - l.quantity;
    lines.lines.push_back(l);
  }
  return lines;
}

// Each line's product holds two parts of two materials each: six component rows a line.
void buildNoteProducts(db::Connection& master) {
  db::inTransaction(master, [&](db::SaveTransaction&) {
    auto product = [&](const QString& code) {
      master.execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存) VALUES (?, ?, 1000)"), {code, code});
    };
    auto billLine = [&](const QString& parent, const QString& part, int item) {
      master.execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 項次) VALUES (?, ?, ?, 2, ?)"),
                     {parent, part, part, item});
    };
    for (int i = 0; i < 50; ++i) {
      const QString code = QStringLiteral("M%1").arg(i);
      product(code);
      for (int k = 0; k < 2; ++k) {
        const QString part = QStringLiteral("M%1-%2").arg(i).arg(k);
        product(part);
        billLine(code, part, k + 1);
        for (int j = 0; j < 2; ++j) {
          const QString material = QStringLiteral("MAT%1").arg((i + k + j) % 20);
          if (i == 0 && k == 0) product(QStringLiteral("MAT%1").arg(j));
          billLine(part, material, j + 1);
        }
      }
    }
    for (int j = 2; j < 20; ++j) product(QStringLiteral("MAT%1").arg(j));
  });
}

const QString kNote = QStringLiteral("出貨單");

void writeNote(SaveRun& run, const QString& number, const PlainLines& lines) {
  run.execute(QStringLiteral("INSERT INTO 出貨單 (編號, 狀況, Ts) VALUES (?, 1, 2)"), {number});
  db::Statement insert =
      run.prepare(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 數量, 項次) VALUES (?, ?, ?, ?, ?)"));
  int item = 0;
  for (const DocLine& l : lines.lines) {
    insert.bind(1, number);
    insert.bind(2, l.code);
    insert.bind(3, l.name);
    insert.bind(4, l.quantity);
    insert.bind(5, ++item);
    insert.run();
  }
}

bool postNote(const QString& number, const PlainLines& lines) {
  if (AnalyzeStockShortage(lines, 0, 2, 1, QStringLiteral("出")) != 2) return false;
  Posting p;
  p.documentTable = kNote;
  p.writeDocument = [&](SaveRun& run) { writeNote(run, number, lines); };
  p.stock = PostDocStockFromAnalysis(lines, Sign::Minus, kNote, 2, number);
  return CommitPosting(p);
}

bool deleteNote(const QString& number, const PlainLines& lines) {
  Posting p;
  p.documentTable = kNote;
  p.stock = PostGridStock(lines, Sign::Plus, kNote, 2, number);
  p.stock.replaceComponents(kNote, number, {});
  p.writeDocument = [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM 出貨單明細 WHERE 編號 = ?"), {number});
    run.execute(QStringLiteral("DELETE FROM 出貨單 WHERE 編號 = ?"), {number});
  };
  return CommitPosting(p);
}

bool prepareNote() {
  Session& s = folder->current();
  s.gPrtLevel = 3;
  buildNoteProducts(*s.gConnMaster);
  const PlainLines lines = noteLines(50);
  if (!postNote(QStringLiteral("B0"), lines)) return false;
  const int components =
      s.gConnTrade->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細組件 WHERE 編號 = 'B0'")).toInt();
  const bool reversed = deleteNote(QStringLiteral("B0"), lines);
  const double stock = NzNum(s.gConnMaster->scalar(QStringLiteral("SELECT SUM(庫存) FROM 產品 WHERE 編號 LIKE 'M%'")));
  std::fprintf(stderr, "note: 50 lines, %d component rows; after post and reverse every stock is back: %s\n",
               components, reversed && stock == 1000.0 * 170 ? "yes" : "NO");
  return components == 300 && reversed;
}

// ---- The 20-line note with stock and voucher, against the same rows written directly with sqlite3 ----

const QString kNote20 = QStringLiteral("B20");
const QString kVoucherSource = QStringLiteral("出貨單:B20");

// What a note's posting leaves, in every table it writes, as text rows (the analysis rows in the scratch file,
// the note with its lines and component rows, the stock of every product, the voucher with its lines).
QStringList writtenRows() {
  Session& s = folder->current();
  QStringList all;
  all << bench::rowsOf(*s.gConnTemp, QStringLiteral("SELECT * FROM 產品分析 ORDER BY Nu"));
  all << bench::rowsOf(*s.gConnTrade, QStringLiteral("SELECT * FROM 出貨單 WHERE 編號 = 'B20'"));
  all << bench::rowsOf(*s.gConnTrade, QStringLiteral("SELECT * FROM 出貨單明細 WHERE 編號 = 'B20' ORDER BY 項次"));
  all << bench::rowsOf(*s.gConnTrade, QStringLiteral("SELECT * FROM 出貨單明細組件 WHERE 編號 = 'B20' ORDER BY rowid"));
  all << bench::rowsOf(*s.gConnMaster, QStringLiteral("SELECT 編號, 庫存 FROM 產品 ORDER BY 編號"));
  all << bench::rowsOf(*s.gConnAcct, QStringLiteral("SELECT * FROM 傳票 WHERE 傳票來源 = '出貨單:B20'"));
  all << bench::rowsOf(*s.gConnAcct, QStringLiteral("SELECT * FROM 傳票明細 WHERE 編號 IN (SELECT 編號 FROM 傳票 WHERE "
                                           "傳票來源 = '出貨單:B20') ORDER BY 項次"));
  return all;
}

// Everything the raw side writes: the rows the posting wrote, and the stock it left.
struct RawNote {
  std::vector<bench::TableRows> inserts;  // in the order the raw side inserts them
  bench::StockList stock;                 // product and new stock, for the products whose stock moved
};
RawNote g_raw;
QStringList g_expected;            // writtenRows() after a posting
bench::StockList g_stockBefore;

bench::StockList stockOfProducts() { return bench::stockOfProducts(*folder->current().gConnMaster); }

// The state before a posting: no note, no voucher, the stock as it was. Written outside the timing, the same
// way after either side.
void restoreBeforeNote() {
  Session& s = folder->current();
  inSaveRun(&Session::gConnTrade, {&Session::gConnMaster, &Session::gConnAcct}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM 出貨單明細組件 WHERE 編號 = ?"), {kNote20});
    run.execute(QStringLiteral("DELETE FROM 出貨單明細 WHERE 編號 = ?"), {kNote20});
    run.execute(QStringLiteral("DELETE FROM 出貨單 WHERE 編號 = ?"), {kNote20});
    run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票")) +
                    QStringLiteral(" WHERE 傳票來源 = ?"),
                {kVoucherSource});
    db::Statement update = run.prepare(QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, QStringLiteral("產品")) +
                                       QStringLiteral(" SET 庫存 = ? WHERE 編號 = ?"));
    for (const auto& [code, stock] : g_stockBefore) {
      update.bind(1, stock);
      update.bind(2, code);
      update.run();
    }
  });
  s.gConnTemp->execute(QStringLiteral("DELETE FROM 產品分析"));
}

VoucherPlan noteVoucher() {
  const Session& s = folder->current();
  VoucherPlan plan;
  plan.result = 1;
  plan.write = true;
  plan.source = kVoucherSource;
  plan.voucherType = QStringLiteral("轉帳");
  plan.companyNo = s.gCompanyNo;
  plan.userName = QStringLiteral("王小明");
  plan.total = 12345;
  plan.date = 1130115;
  plan.lines = {{true, QStringLiteral("1123"), QStringLiteral("應收帳款"), QStringLiteral("出貨 B20"), 12345},
                {false, QStringLiteral("4111"), QStringLiteral("銷貨收入"), QStringLiteral("出貨 B20"), 11757},
                {false, QStringLiteral("2194"), QStringLiteral("銷項稅額"), QStringLiteral("出貨 B20"), 588}};
  return plan;
}

bool postNoteWithVoucher(const PlainLines& lines, const VoucherPlan& voucher) {
  if (AnalyzeStockShortage(lines, 0, 2, 1, QStringLiteral("出")) != 2) return false;
  Posting p;
  p.documentTable = kNote;
  p.writeDocument = [&](SaveRun& run) { writeNote(run, kNote20, lines); };
  p.stock = PostDocStockFromAnalysis(lines, Sign::Minus, kNote, 2, kNote20);
  p.voucher = voucher;
  return CommitPosting(p);
}

// The raw side: its own sqlite3 handles on the same files, each file at the durability the program gives it.
std::unique_ptr<bench::RawNoteWriter> g_rawSide;

bool openRawSide() {
  Session& s = folder->current();
  g_rawSide = std::make_unique<bench::RawNoteWriter>();
  return g_rawSide->open(*s.gConnTrade, *s.gConnTemp,
                         {{QStringLiteral("Ganu"), s.gConnMaster.get()}, {QStringLiteral("GanuAc"), s.gConnAcct.get()}},
                         g_raw.inserts, g_raw.stock);
}

// The posting's rows written directly: the analysis rows in one commit of the scratch file, then the note, its
// lines and component rows, the stock and the voucher in one commit of the note's file.
bool postNoteRaw() { return g_rawSide->write(); }

bool prepareNoteWithVoucher() {
  Session& s = folder->current();
  s.gPrtLevel = 3;
  const PlainLines lines = noteLines(20);
  g_stockBefore = stockOfProducts();
  if (!postNoteWithVoucher(lines, noteVoucher())) return false;
  g_expected = writtenRows();
  // What the raw side writes again: every row the posting wrote, in the order of its files.
  g_raw.inserts.push_back(bench::readRows(*s.gConnTemp, QStringLiteral("tmp"), QStringLiteral("產品分析"), QStringLiteral("1")));
  g_raw.inserts.push_back(bench::readRows(*s.gConnTrade, QStringLiteral("main"), QStringLiteral("出貨單"), QStringLiteral("編號 = 'B20'")));
  g_raw.inserts.push_back(bench::readRows(*s.gConnTrade, QStringLiteral("main"), QStringLiteral("出貨單明細"), QStringLiteral("編號 = 'B20'")));
  g_raw.inserts.push_back(bench::readRows(*s.gConnTrade, QStringLiteral("main"), QStringLiteral("出貨單明細組件"), QStringLiteral("編號 = 'B20'")));
  g_raw.inserts.push_back(bench::readRows(*s.gConnAcct, QStringLiteral("GanuAc"), QStringLiteral("傳票"), QStringLiteral("傳票來源 = '出貨單:B20'")));
  g_raw.inserts.push_back(bench::readRows(*s.gConnAcct, QStringLiteral("GanuAc"), QStringLiteral("傳票明細"),
                                   QStringLiteral("編號 IN (SELECT 編號 FROM 傳票 WHERE 傳票來源 = '出貨單:B20')")));
  g_raw.stock = bench::changedStock(g_stockBefore, stockOfProducts());
  const int components = g_raw.inserts[3].rows.size();
  restoreBeforeNote();
  if (!openRawSide() || !postNoteRaw()) return false;
  const bool same = writtenRows() == g_expected;
  restoreBeforeNote();
  std::fprintf(stderr, "note: 20 lines, %d component rows, %d products' stock, %d voucher lines; "
                       "the raw side writes the same rows: %s\n",
               components, int(g_raw.stock.size()), int(g_raw.inserts[5].rows.size()), same ? "yes" : "NO");
  return components == 120 && same;
}

// Times one side's postings; after each, outside the timing, checks the rows and restores the state before it.
template <class Post>
void timeNotePosting(benchmark::State& state, Post post) {
  long syncs = 0;
  for (auto _ : state) {
    const long before = g_syncs;
    const bool posted = post();
    syncs += g_syncs - before;
    state.PauseTiming();
    const bool same = posted && writtenRows() == g_expected;
    restoreBeforeNote();
    state.ResumeTiming();
    if (!same) {
      state.SkipWithError(posted ? "the rows differ from the posting's" : "the posting failed");
      break;
    }
  }
  state.counters["syncs"] = benchmark::Counter(double(syncs), benchmark::Counter::kAvgIterations);
}

void BM_PostNote20LinesWithVoucher(benchmark::State& state) {
  folder->current().gPrtLevel = 3;
  const PlainLines lines = noteLines(20);
  const VoucherPlan voucher = noteVoucher();  // planned before the save, as a window asks before it saves
  timeNotePosting(state, [&] { return postNoteWithVoucher(lines, voucher); });
}
// Wall time: the disk syncs are most of a note's time and no CPU time.
BENCHMARK(BM_PostNote20LinesWithVoucher)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PostNote20LinesRawSqlite(benchmark::State& state) { timeNotePosting(state, postNoteRaw); }
BENCHMARK(BM_PostNote20LinesRawSqlite)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReverseNote50Lines(benchmark::State& state) {
  const PlainLines lines = noteLines(50);
  for (auto _ : state) {
    state.PauseTiming();
    postNote(QStringLiteral("B2"), lines);
    state.ResumeTiming();
    if (!deleteNote(QStringLiteral("B2"), lines)) state.SkipWithError("reversal failed");
  }
}
BENCHMARK(BM_ReverseNote50Lines)->Unit(benchmark::kMillisecond);

}  // namespace

// For counting the system's own disk syncs from outside (bench/count_syncs.sh runs it under strace): each side
// posts the note `n` times, each posting between two marker lines on the error output, each followed by the
// restore outside the markers.
int postWithMarkers(int n) {
  const PlainLines lines = noteLines(20);
  const VoucherPlan voucher = noteVoucher();
  for (int i = 0; i < n; ++i) {
    std::fputs("<<posting\n", stderr);
    const bool ours = postNoteWithVoucher(lines, voucher);
    std::fputs(">>posting\n", stderr);
    restoreBeforeNote();
    std::fputs("<<raw\n", stderr);
    const bool raw = postNoteRaw();
    std::fputs(">>raw\n", stderr);
    restoreBeforeNote();
    if (!ours || !raw) return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool markers = argc == 3 && std::strcmp(argv[1], "--sync-markers") == 0;
  if (markers) argc = 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  installSyncCounter();
  auto f = std::make_unique<Folder>();
  folder = f.get();
  if (!prepareExplosion() || !prepareNote() || !prepareNoteWithVoucher()) {
    std::fprintf(stderr, "bench_posting: the set-up failed\n");
    return 1;
  }
  if (markers) {
    const int rc = postWithMarkers(std::atoi(argv[2]));
    g_rawSide.reset();
    return rc;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_rawSide.reset();
  return 0;
}
