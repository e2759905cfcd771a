// The trading-history tab of a partner editor over 10,000 delivery notes of one partner (among 10,000 of others and
// 2,000 goods receipts): the tab's fill as the window runs it until the list is on screen (the lines read, sorted,
// the running balance and totals written, the grid filled) beside the raw run of the same statements, stepped and
// read column by column. The target: the fill takes no more than twice the raw query. The copy of the lines into
// the workstation's 交易歷史 follows once the list is shown (BM_StageLines, BM_HistoryTabAndStaging).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/master/partners/TradeHistory.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"

namespace {

using namespace ganu;
using namespace ganu::partners;

constexpr int kNotes = 10000;

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

void fillDocuments() {
  db::Connection& trade = *folder->current().gConnTrade;
  db::inTransaction(trade, [&](db::SaveTransaction& save) {
    db::Statement header = save.prepare(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 廠商名稱, 日期) VALUES (?,?,?,?)"));
    db::Statement line = save.prepare(
        QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 數量, 單位, 單價, 小計, 項次) VALUES (?,?,?,?,?,?,?,1)"));
    db::Statement receipt = save.prepare(QStringLiteral("INSERT INTO 進貨單 (編號, 廠商編號, 廠商名稱, 日期) VALUES (?,?,?,?)"));
    db::Statement receiptLine = save.prepare(
        QStringLiteral("INSERT INTO 進貨單明細 (編號, 品號, 品名, 數量, 單位, 單價, 小計, 項次) VALUES (?,?,?,?,?,?,?,1)"));
    for (int i = 0; i < 2 * kNotes + 2000; ++i) {
      const bool isReceipt = i >= 2 * kNotes;
      const QString number = QStringLiteral("D%1").arg(i, 6, 10, QLatin1Char('0'));
      const QString partner = i % 2 == 0 || isReceipt ? QStringLiteral("K1") : QStringLiteral("K%1").arg(i % 97 + 2);
      db::Statement& h = isReceipt ? receipt : header;
      db::Statement& l = isReceipt ? receiptLine : line;
      h.bind(1, number);
      h.bind(2, partner);
      h.bind(3, QStringLiteral("甲客戶"));
      h.bind(4, 20240101 + (i % 28));
      h.run();
      h.reset();
      l.bind(1, number);
      l.bind(2, QStringLiteral("P%1").arg(i % 500));
      l.bind(3, QStringLiteral("產品%1").arg(i % 500));
      l.bind(4, double(i % 7 + 1));
      l.bind(5, QStringLiteral("個"));
      l.bind(6, 12.5);
      l.bind(7, 12.5 * (i % 7 + 1));
      l.run();
      l.reset();
    }
  });
}

// The kinds' statements as the history runs them, every column read, nothing else.
void BM_RawQuery(benchmark::State& state) {
  db::Connection& trade = *folder->current().gConnTrade;
  for (auto _ : state) {
    int rows = 0;
    for (const HistoryKind& kind : customerSide().historyKinds) {
      if (kind.table != QStringLiteral("出貨單") && kind.table != QStringLiteral("進貨單")) continue;
      db::Statement st = trade.prepare(historyStatement(customerSide(), kind));
      st.bind(1, qint64(20240101));
      st.bind(2, qint64(20241231));
      st.bind(3, QStringLiteral("K1"));
      st.bind(4, kind.mark);
      while (st.step()) {
        benchmark::DoNotOptimize(st.int64(0));
        benchmark::DoNotOptimize(st.text(1));
        benchmark::DoNotOptimize(st.text(2));
        benchmark::DoNotOptimize(st.real(3));
        benchmark::DoNotOptimize(st.text(4));
        benchmark::DoNotOptimize(st.real(5));
        benchmark::DoNotOptimize(st.real(6));
        ++rows;
      }
    }
    state.counters["rows"] = rows;
  }
}
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);

// Its parts: the lines read into memory, and the list built from them.
void BM_ReadLines(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readHistoryLines(customerSide(), QStringLiteral("K1"), 20240101, 20241231, {}));
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

void BM_BuildList(benchmark::State& state) {
  const std::vector<HistoryLine> lines = readHistoryLines(customerSide(), QStringLiteral("K1"), 20240101, 20241231, {});
  for (auto _ : state) benchmark::DoNotOptimize(buildHistory(lines));
}
BENCHMARK(BM_BuildList)->Unit(benchmark::kMillisecond);

void BM_StageLines(benchmark::State& state) {
  const std::vector<HistoryLine> lines = readHistoryLines(customerSide(), QStringLiteral("K1"), 20240101, 20241231, {});
  for (auto _ : state) stageHistory(lines);
}
BENCHMARK(BM_StageLines)->Unit(benchmark::kMillisecond);

void BM_FillGrid(benchmark::State& state) {
  const std::vector<HistoryLine> lines = readHistoryLines(customerSide(), QStringLiteral("K1"), 20240101, 20241231, {});
  grid::FlexGrid grid;
  for (auto _ : state) showHistory(grid, lines);
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

// The fill of the tab as the window runs it, until the list is on screen: the lines read, listed and shown.
void BM_HistoryTab(benchmark::State& state) {
  grid::FlexGrid grid;
  for (auto _ : state) {
    const std::vector<HistoryLine> lines =
        readHistoryLines(customerSide(), QStringLiteral("K1"), 20240101, 20241231, {});
    showHistory(grid, lines);
    state.counters["rows"] = grid.Rows() - 2;
  }
}
BENCHMARK(BM_HistoryTab)->Unit(benchmark::kMillisecond);

// The same with the copy into the workstation's 交易歷史 that follows it.
void BM_HistoryTabAndStaging(benchmark::State& state) {
  grid::FlexGrid grid;
  for (auto _ : state) {
    const std::vector<HistoryLine> lines =
        readHistoryLines(customerSide(), QStringLiteral("K1"), 20240101, 20241231, {});
    showHistory(grid, lines);
    stageHistory(lines);
  }
}
BENCHMARK(BM_HistoryTabAndStaging)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  f->current().gQtyFmt = QStringLiteral("0");
  f->current().gPriceFmt = QStringLiteral("0.00");
  fillDocuments();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
