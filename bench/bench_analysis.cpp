// The trade analyses over 1,000,000 document lines spread evenly over four months (deliveries, sales returns,
// goods receipts, purchase returns, requisitions and stock-ins): the gross profit, the trade details and the
// product movement, each beside the plain SQL aggregate of the same figures on the same files, over one month
// (about 250,000 lines) and over all four. The target: each analysis takes no more than twice its plain
// aggregate, and its peak memory (peakRssMB, the process's peak resident size during the run) does not grow with
// the number of lines it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <memory>

#include "ganu/analysis/GrossProfit.h"
#include "ganu/analysis/StockMovement.h"
#include "ganu/analysis/TradeDetail.h"
#include "ganu/core/Session.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "tests/support/RecordFixture.h"
#include "bench/PeakMemory.h"

namespace {

using namespace ganu;
using namespace ganu::analysis;

constexpr int kLines = 1000000;
constexpr int kProducts = 1000;
constexpr int kCustomers = 2000;
constexpr int kLinesPerNote = 4;

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

// Day d (0 to 121) of September to December 2023.
qint32 dateOf(int day) {
  static const int starts[4] = {20230901, 20231001, 20231101, 20231201};
  static const int lengths[4] = {30, 31, 30, 31};
  int month = 0;
  while (month < 3 && day >= lengths[month]) day -= lengths[month++];
  return starts[month] + std::min(day, lengths[month] - 1);
}

// Share of the lines per kind: 50 % deliveries, 10 % sales returns, 25 % receipts, 5 % purchase returns, 5 %
// requisitions, 5 % stock-ins.
void fill() {
  struct Kind {
    const char* table;
    ConnectionMember file;
    int share;  // percent
    bool priced;
  };
  const Kind kinds[] = {{"出貨單", &Session::gConnTrade, 50, true},  {"銷退單", &Session::gConnTrade, 10, true},
                        {"進貨單", &Session::gConnTrade, 25, true},  {"進退單", &Session::gConnTrade, 5, true},
                        {"領料單", &Session::gConnAddDoc, 5, false}, {"入庫單", &Session::gConnAddDoc, 5, false}};
  Session& s = folder->current();
  db::inTransaction(*s.gConnMaster, [&](db::SaveTransaction& save) {
    db::Statement p = save.prepare(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 合計成本, 庫存, 類別) VALUES (?, ?, ?, ?, '材料')"));
    for (int i = 0; i < kProducts; ++i) {
      p.bind(1, QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
      p.bind(2, QStringLiteral("產品%1").arg(i));
      p.bind(3, 1.5 + i % 13);
      p.bind(4, 1000.0);
      p.run();
      p.reset();
    }
  });
  int serial = 0;
  for (const Kind& k : kinds) {
    const QString table = QString::fromUtf8(k.table);
    db::inTransaction(*(s.*k.file), [&](db::SaveTransaction& save) {
      db::Statement h = save.prepare(
          k.priced ? QStringLiteral("INSERT INTO ") + table +
                         QStringLiteral(" (編號, 日期, 廠商編號, 廠商名稱, 業務員, 合計, 總計, 狀況) VALUES (?, ?, ?, ?, ?, ?, ?, 1)")
                   : QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (編號, 日期, 狀況) VALUES (?, ?, 1)"));
      db::Statement l = save.prepare(
          k.priced ? QStringLiteral("INSERT INTO ") + table +
                         QStringLiteral("明細 (編號, 品號, 品名, 數量, 單位, 單價, 小計, 項次) VALUES (?, ?, ?, ?, '個', ?, ?, ?)")
                   : QStringLiteral("INSERT INTO ") + table + QStringLiteral("明細 (編號, 品號, 品名, 數量, 單位, 項次) VALUES (?, ?, ?, ?, '個', ?)"));
      const int notes = kLines * k.share / 100 / kLinesPerNote;
      for (int n = 0; n < notes; ++n) {
        const QString number = QStringLiteral("N%1").arg(++serial, 8, 10, QLatin1Char('0'));
        const int party = (n * 7919) % kCustomers;
        h.bind(1, number);
        h.bind(2, qint64(dateOf(n * 122 / notes)));
        if (k.priced) {
          h.bind(3, QStringLiteral("K%1").arg(party, 4, 10, QLatin1Char('0')));
          h.bind(4, QStringLiteral("客戶%1").arg(party));
          h.bind(5, QStringLiteral("業務%1").arg(party % 20));
          h.bind(6, 400.0);
          h.bind(7, 420.0);
        }
        h.run();
        h.reset();
        for (int item = 1; item <= kLinesPerNote; ++item) {
          const int product = (n * 31 + item * 17) % kProducts;
          l.bind(1, number);
          l.bind(2, QStringLiteral("P%1").arg(product, 4, 10, QLatin1Char('0')));
          l.bind(3, QStringLiteral("產品%1").arg(product));
          l.bind(4, double(item));
          if (k.priced) {
            l.bind(5, 25.0);
            l.bind(6, 25.0 * item);
            l.bind(7, item);
          } else {
            l.bind(5, item);
          }
          l.run();
          l.reset();
        }
      }
    });
  }
  for (ConnectionMember f : {&Session::gConnTrade, &Session::gConnAddDoc}) (s.*f)->execute(QStringLiteral("ANALYZE"));
}

// The period of the last `months` months of the four.
std::pair<qint32, qint32> period(int months) { return {dateOf(122 - (months == 4 ? 122 : 31)), 20231231}; }

using bench::peakMb;
using bench::resetPeak;

// Steps a statement over the period, reading every column as a number or text.
qint64 stepAll(db::Connection& c, const QString& sql, qint32 from, qint32 to) {
  db::Statement st = c.prepare(sql);
  st.bind(1, qint64(from));
  st.bind(2, qint64(to));
  qint64 rows = 0;
  while (st.step()) {
    benchmark::DoNotOptimize(st.text(0));
    benchmark::DoNotOptimize(st.real(st.columnCount() - 1));
    ++rows;
  }
  return rows;
}

void BM_GrossProfit(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  size_t groups = 0;
  for (auto _ : state) {
    resetPeak();
    groups = grossProfitGroups({from, to, false, {}, {}, false}).size();
    state.counters["peakRssMB"] = peakMb();
  }
  state.counters["groups"] = double(groups);
}
BENCHMARK(BM_GrossProfit)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The same figures in plain SQL: the amounts per customer, the quantities per customer and product (the cost
// looked up per product), for deliveries and sales returns.
void BM_GrossProfitSql(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  db::Connection& trade = *folder->current().gConnTrade;
  for (auto _ : state) {
    resetPeak();
    for (const char* t : {"出貨單", "銷退單"}) {
      const QString table = QString::fromUtf8(t);
      stepAll(trade, QStringLiteral("SELECT 廠商編號, TOTAL(合計) FROM ") + table +
                         QStringLiteral(" WHERE 日期 BETWEEN ?1 AND ?2 GROUP BY 廠商編號"), from, to);
      stepAll(trade, QStringLiteral("SELECT h.廠商編號, l.品號, TOTAL(l.數量) FROM ") + table + QStringLiteral(" h JOIN ") + table +
                         QStringLiteral("明細 l ON l.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2 GROUP BY 1, 2"), from, to);
    }
    state.counters["peakRssMB"] = peakMb();
  }
}
BENCHMARK(BM_GrossProfitSql)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_TradeDetails(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  TradeDetailQuery q;
  q.from = from;
  q.to = to;
  for (auto _ : state) {
    resetPeak();
    double sum = 0;
    const TradeDetailTotals t = walkTradeDetail(q, [&](const DetailRow& r) { sum += r.amount; });
    benchmark::DoNotOptimize(sum);
    state.counters["lines"] = double(t.lines);
    state.counters["peakRssMB"] = peakMb();
  }
}
BENCHMARK(BM_TradeDetails)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The same figures in plain SQL: the quantity and amount per customer of the deliveries and of the returns.
void BM_TradeDetailsSql(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  db::Connection& trade = *folder->current().gConnTrade;
  for (auto _ : state) {
    resetPeak();
    for (const char* t : {"出貨單", "銷退單"}) {
      const QString table = QString::fromUtf8(t);
      stepAll(trade, QStringLiteral("SELECT h.廠商編號, TOTAL(l.數量), TOTAL(l.小計) FROM ") + table + QStringLiteral(" h JOIN ") +
                         table + QStringLiteral("明細 l ON l.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2 GROUP BY 1"), from, to);
    }
    state.counters["peakRssMB"] = peakMb();
  }
}
BENCHMARK(BM_TradeDetailsSql)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_Movement(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  for (auto _ : state) {
    resetPeak();
    const std::vector<MovementRow> rows = stockMovement({true, QStringLiteral("材料"), from, to});
    benchmark::DoNotOptimize(rows.data());
    state.counters["products"] = double(rows.size());
    state.counters["peakRssMB"] = peakMb();
  }
}
BENCHMARK(BM_Movement)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The same figures in plain SQL: every posted movement per product and kind within the period and after it,
// and the products of the category.
void BM_MovementSql(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  Session& s = folder->current();
  const QStringList ledger = ledgerStatements();
  const ConnectionMember files[3] = {&Session::gConnTrade, &Session::gConnSubTrade, &Session::gConnAddDoc};
  for (auto _ : state) {
    resetPeak();
    db::Statement products = s.gConnMaster->prepare(QStringLiteral("SELECT 編號, 名稱, 庫存 FROM 產品 WHERE 類別 = '材料'"));
    while (products.step()) benchmark::DoNotOptimize(products.text(0));
    for (int i = 0; i < 3; ++i) {
      stepAll(*(s.*files[i]), ledger[i], from, to);
      stepAll(*(s.*files[i]), ledger[i], to + 1, 99991231);
    }
    state.counters["peakRssMB"] = peakMb();
  }
}
BENCHMARK(BM_MovementSql)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  f->current().gQtyFmt = QStringLiteral("0");
  f->current().gPriceFmt = QStringLiteral("0");
  fill();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
