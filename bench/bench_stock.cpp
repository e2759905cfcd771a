// The daily stock report and the shortage analysis over 100,000 products and 1,000,000 document lines, each beside
// a plain SQL aggregate of the same figures on the same files, stepped row by row. The target: each takes at most
// twice its plain aggregate, and the memory stays flat (the peak resident size is reported with each run).
//
// Daily report: a snapshot of every product for the day, and 1,000,000 stock-moving lines of that day spread over
// the four document kinds (ten lines a document). Shortage analysis: half of the products below their safety
// stock, 500,000 open customer-order lines and 500,000 purchase-order lines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/stock/DailyStock.h"
#include "ganu/stock/Shortage.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "tests/support/RecordFixture.h"

namespace {

using namespace ganu;

constexpr int kProducts = 100000;
constexpr int kLines = 1000000;
constexpr int kLinesPerDocument = 10;
constexpr qint64 kDay = 20240115;

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

QString code(int i) { return QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')); }

void fillProducts() {
  db::inTransaction(*folder->current().gConnMaster, [&](db::SaveTransaction& save) {
    db::Statement st = save.prepare(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 安全存量) VALUES (?,?,?,?)"));
    for (int i = 0; i < kProducts; ++i) {
      st.bind(1, code(i));
      st.bind(2, QStringLiteral("產品%1").arg(i));
      st.bind(3, double(i % 100));
      st.bind(4, i % 2 == 0 ? 150.0 : 10.0);
      st.run();
      st.reset();
    }
  });
  db::inTransaction(*folder->current().gConnSubTrade, [&](db::SaveTransaction& save) {
    db::Statement snapshot = save.prepare(QStringLiteral("INSERT INTO 初庫單 (編號, 品號, 庫存) VALUES (?,?,?)"));
    for (int i = 0; i < kProducts; ++i) {
      snapshot.bind(1, kDay);
      snapshot.bind(2, code(i));
      snapshot.bind(3, double(i % 100));
      snapshot.run();
      snapshot.reset();
    }
    for (const char* table : {"訂貨單明細", "採購單明細"}) {
      db::Statement line = save.prepare(QStringLiteral("INSERT INTO %1 (編號, 品號, 數量, 已交量) VALUES (?,?,?,?)").arg(QString::fromUtf8(table)));
      for (int i = 0; i < kLines / 2; ++i) {
        line.bind(1, QStringLiteral("O%1").arg(i / kLinesPerDocument));
        line.bind(2, code((i * 7) % kProducts));
        line.bind(3, double(i % 9 + 1));
        line.bind(4, double(i % 3));
        line.run();
        line.reset();
      }
    }
  });
}

const char* kKinds[4] = {"進貨單", "進退單", "出貨單", "銷退單"};

void fillDocuments() {
  db::inTransaction(*folder->current().gConnTrade, [&](db::SaveTransaction& save) {
    for (int k = 0; k < 4; ++k) {
      const QString table = QString::fromUtf8(kKinds[k]);
      db::Statement header = save.prepare(QStringLiteral("INSERT INTO %1 (編號, 日期, 狀況) VALUES (?,?,1)").arg(table));
      db::Statement line = save.prepare(QStringLiteral("INSERT INTO %1明細 (編號, 品號, 數量, 項次) VALUES (?,?,?,?)").arg(table));
      for (int i = 0; i < kLines / 4; ++i) {
        const QString number = QStringLiteral("D%1").arg(i / kLinesPerDocument, 7, 10, QLatin1Char('0'));
        if (i % kLinesPerDocument == 0) {
          header.bind(1, number);
          header.bind(2, kDay);
          header.run();
          header.reset();
        }
        line.bind(1, number);
        line.bind(2, code((i * 13 + k) % kProducts));
        line.bind(3, double(i % 5 + 1));
        line.bind(4, i % kLinesPerDocument + 1);
        line.run();
        line.reset();
      }
    }
  });
}

void reportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// The figures of the daily report in plain SQL: the day's snapshot and the four kinds' sums per product.
void BM_DailyStockPlainSql(benchmark::State& state) {
  for (auto _ : state) {
    int rows = 0;
    db::Statement snapshot = folder->current().gConnSubTrade->prepare(
        QStringLiteral("SELECT DISTINCT 品號, 庫存 FROM 初庫單 WHERE 編號 = ? ORDER BY 品號"));
    snapshot.bind(1, kDay);
    while (snapshot.step()) {
      benchmark::DoNotOptimize(snapshot.text(0));
      benchmark::DoNotOptimize(snapshot.real(1));
      ++rows;
    }
    for (const char* kind : kKinds) {
      const QString t = QString::fromUtf8(kind);
      db::Statement st = folder->current().gConnTrade->prepare(
          QStringLiteral("SELECT L.品號, SUM(L.數量) FROM %1明細 L JOIN %1 H ON H.編號 = L.編號 WHERE H.日期 = ? AND H.狀況 <> 0 "
                         "GROUP BY L.品號").arg(t));
      st.bind(1, kDay);
      while (st.step()) {
        benchmark::DoNotOptimize(st.text(0));
        benchmark::DoNotOptimize(st.real(1));
      }
    }
    state.counters["rows"] = rows;
  }
  reportMemory(state);
}
BENCHMARK(BM_DailyStockPlainSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The report as the window computes and shows it: the work table filled and read back with the names.
void BM_DailyStockReport(benchmark::State& state) {
  for (auto _ : state) {
    stock::BuildDailyStock(kDay);
    const std::vector<stock::DailyStockRow> rows = stock::ReadDailyStock(true);
    state.counters["rows"] = double(rows.size());
  }
  reportMemory(state);
}
BENCHMARK(BM_DailyStockReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// Its two halves: the work table filled, and read back with the names.
void BM_DailyStockBuild(benchmark::State& state) {
  for (auto _ : state) stock::BuildDailyStock(kDay);
}
BENCHMARK(BM_DailyStockBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DailyStockRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(stock::ReadDailyStock(true));
}
BENCHMARK(BM_DailyStockRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// The figures of the shortage analysis in plain SQL: the products below safety stock and the open quantities.
void BM_ShortagePlainSql(benchmark::State& state) {
  for (auto _ : state) {
    int rows = 0;
    db::Statement products = folder->current().gConnMaster->prepare(
        QStringLiteral("SELECT 編號, 名稱, 庫存, 安全存量, 庫存 - 安全存量 FROM 產品 WHERE 庫存 < 安全存量 ORDER BY 編號"));
    while (products.step()) {
      benchmark::DoNotOptimize(products.text(0));
      benchmark::DoNotOptimize(products.text(1));
      benchmark::DoNotOptimize(products.real(4));
      ++rows;
    }
    for (const char* table : {"訂貨單明細", "採購單明細"}) {
      db::Statement st = folder->current().gConnSubTrade->prepare(
          QStringLiteral("SELECT 品號, SUM(數量 - 已交量) FROM %1 GROUP BY 品號").arg(QString::fromUtf8(table)));
      while (st.step()) {
        benchmark::DoNotOptimize(st.text(0));
        benchmark::DoNotOptimize(st.real(1));
      }
    }
    state.counters["rows"] = rows;
  }
  reportMemory(state);
}
BENCHMARK(BM_ShortagePlainSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The analysis as the window lists it.
void BM_ShortageAnalysis(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<stock::ShortageRow> rows = stock::ListBelowSafety();
    state.counters["rows"] = double(rows.size());
  }
  reportMemory(state);
}
BENCHMARK(BM_ShortageAnalysis)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  fillProducts();
  fillDocuments();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
